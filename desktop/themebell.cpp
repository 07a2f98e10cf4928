#include "desktop/themebell.h"

#include <QtGui/QGuiApplication>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include <dlfcn.h>

namespace zelk {

namespace {

// The few functions of libcanberra and GIO the bell calls, by their C signatures: both
// libraries are loaded at the first bell, not with the program.
struct ca_context;
using CaContextCreate = int (*)(ca_context **);
using CaContextChangeProps = int (*)(ca_context *, ...);
using CaContextPlay = int (*)(ca_context *, std::uint32_t, ...);

struct GSettingsSchemaSource;
struct GSettingsSchema;
struct GSettings;
using SchemaSourceGetDefault = GSettingsSchemaSource *(*)();
using SchemaSourceLookup = GSettingsSchema *(*)(GSettingsSchemaSource *, const char *, int);
using SchemaHasKey = int (*)(GSettingsSchema *, const char *);
using SettingsNewFull = GSettings *(*)(GSettingsSchema *, void *, const char *);
using SettingsGetBoolean = int (*)(GSettings *, const char *);

template<typename Function>
Function symbol(void *library, const char *name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

// GNOME's switch for event sounds, read anew at each bell. Where its schema is not installed
// nobody can have turned it off.
class EventSoundsSetting
{
public:
    EventSoundsSetting()
    {
        void *gio = dlopen("libgio-2.0.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!gio)
            return;
        const auto getDefault =
                symbol<SchemaSourceGetDefault>(gio, "g_settings_schema_source_get_default");
        const auto lookup = symbol<SchemaSourceLookup>(gio, "g_settings_schema_source_lookup");
        const auto hasKey = symbol<SchemaHasKey>(gio, "g_settings_schema_has_key");
        const auto newFull = symbol<SettingsNewFull>(gio, "g_settings_new_full");
        getBoolean_ = symbol<SettingsGetBoolean>(gio, "g_settings_get_boolean");
        if (!getDefault || !lookup || !hasKey || !newFull || !getBoolean_)
            return;
        GSettingsSchemaSource *source = getDefault();
        GSettingsSchema *schema = source ? lookup(source, "org.gnome.desktop.sound", 1) : nullptr;
        if (schema && hasKey(schema, kKey))
            settings_ = newFull(schema, nullptr, nullptr);
    }

    bool soundsOn() const { return !settings_ || getBoolean_(settings_, kKey); }

private:
    static constexpr const char *kKey = "event-sounds";
    GSettings *settings_ = nullptr;
    SettingsGetBoolean getBoolean_ = nullptr;
};

// libcanberra's context for the program, made at the first sound.
class Canberra
{
public:
    Canberra(const std::string &name, const std::string &id)
    {
        void *library = dlopen("libcanberra.so.0", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return;
        const auto create = symbol<CaContextCreate>(library, "ca_context_create");
        const auto changeProps = symbol<CaContextChangeProps>(library, "ca_context_change_props");
        play_ = symbol<CaContextPlay>(library, "ca_context_play");
        if (!create || !changeProps || !play_ || create(&context_) != 0) {
            context_ = nullptr;
            return;
        }
        changeProps(context_, "application.name", name.c_str(), "application.id", id.c_str(),
                    nullptr);
    }

    void playBell()
    {
        if (context_) {
            // Kept by the sound server after the first time, as desktops keep their bell.
            play_(context_, 0, "event.id", "bell-window-system", "event.description", "Bell",
                  "canberra.cache-control", "permanent", nullptr);
        }
    }

private:
    ca_context *context_ = nullptr;
    CaContextPlay play_ = nullptr;
};

// The thread that plays the bells. It and its state are never freed: the process may end while
// it waits for a bell or for the sound server.
class BellThread
{
public:
    BellThread(std::string name, std::string id)
        : name_(std::move(name))
        , id_(std::move(id))
    {
        std::thread([this] { run(); }).detach();
    }

    void ring()
    {
        {
            const std::lock_guard lock(mutex_);
            wanted_ = true; // bells asked for while one plays make one more, not a queue
        }
        wake_.notify_one();
    }

private:
    void run()
    {
        EventSoundsSetting setting;
        Canberra canberra(name_, id_);
        for (;;) {
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return wanted_; });
                wanted_ = false;
            }
            if (setting.soundsOn())
                canberra.playBell();
        }
    }

    const std::string name_;
    const std::string id_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool wanted_ = false;
};

} // namespace

void ringThemeBell()
{
    static BellThread *thread =
            new BellThread(QGuiApplication::applicationDisplayName().toStdString(),
                           QGuiApplication::desktopFileName().toStdString());
    thread->ring();
}

} // namespace zelk
