#include "desktop/themebell.h"

// Before Qt's headers: Qt's `signals` keyword would rename a member of GIO's structures.
#include <canberra.h>
#include <gio/gio.h>

#include "desktop/lazylibrary.h"

#include <QtGui/QGuiApplication>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace zelk {

namespace {

// GNOME's switch for event sounds, read anew at each bell. Where its schema is not installed
// nobody can have turned it off.
class EventSoundsSetting
{
public:
    EventSoundsSetting()
    {
        QLibrary gio(QStringLiteral("gio-2.0"), 0);
        decltype(&g_settings_schema_source_get_default) defaultSource;
        decltype(&g_settings_schema_source_lookup) lookup;
        decltype(&g_settings_schema_has_key) hasKey;
        decltype(&g_settings_schema_unref) unrefSchema;
        decltype(&g_settings_new_full) newSettings;
        if (!resolve(gio, defaultSource, "g_settings_schema_source_get_default")
            || !resolve(gio, lookup, "g_settings_schema_source_lookup")
            || !resolve(gio, hasKey, "g_settings_schema_has_key")
            || !resolve(gio, unrefSchema, "g_settings_schema_unref")
            || !resolve(gio, newSettings, "g_settings_new_full")
            || !resolve(gio, getBoolean_, "g_settings_get_boolean")
            || !resolve(gio, unref_, "g_object_unref"))
            return;
        GSettingsSchemaSource *source = defaultSource();
        GSettingsSchema *schema =
                source ? lookup(source, "org.gnome.desktop.sound", true) : nullptr;
        if (!schema)
            return;
        if (hasKey(schema, kKey))
            settings_ = newSettings(schema, nullptr, nullptr);
        unrefSchema(schema);
    }
    ~EventSoundsSetting()
    {
        if (settings_)
            unref_(settings_);
    }
    EventSoundsSetting(const EventSoundsSetting &) = delete;
    EventSoundsSetting &operator=(const EventSoundsSetting &) = delete;

    bool on() const { return !settings_ || getBoolean_(settings_, kKey); }

private:
    static constexpr const char *kKey = "event-sounds";
    GSettings *settings_ = nullptr;
    decltype(&g_settings_get_boolean) getBoolean_ = nullptr;
    decltype(&g_object_unref) unref_ = nullptr;
};

// libcanberra's context for the program.
class Canberra
{
public:
    Canberra(const std::string &name, const std::string &id)
    {
        QLibrary canberra(QStringLiteral("canberra"), 0);
        decltype(&ca_context_create) create;
        decltype(&ca_context_change_props) changeProps;
        if (!resolve(canberra, create, "ca_context_create")
            || !resolve(canberra, changeProps, "ca_context_change_props")
            || !resolve(canberra, play_, "ca_context_play")
            || !resolve(canberra, destroy_, "ca_context_destroy")
            || create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
            return;
        }
        changeProps(context_, CA_PROP_APPLICATION_NAME, name.c_str(), CA_PROP_APPLICATION_ID,
                    id.c_str(), nullptr);
    }
    ~Canberra()
    {
        if (context_)
            destroy_(context_);
    }
    Canberra(const Canberra &) = delete;
    Canberra &operator=(const Canberra &) = delete;

    // With event sounds off, libcanberra's own switch refuses the bell before it reaches for the
    // sound server, as it does for GTK's programs.
    void playBell(bool eventSounds)
    {
        if (!context_)
            return;
        // Kept by the sound server after the first time, as desktops keep their bell.
        play_(context_, 0, CA_PROP_EVENT_ID, "bell-window-system", CA_PROP_EVENT_DESCRIPTION,
              "Bell", CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", CA_PROP_CANBERRA_ENABLE,
              eventSounds ? "1" : "0", nullptr);
    }

private:
    ca_context *context_ = nullptr;
    decltype(&ca_context_play) play_ = nullptr;
    decltype(&ca_context_destroy) destroy_ = nullptr;
};

// The thread that plays the bells, and its owner, which ends it at the program's exit.
class BellThread
{
public:
    BellThread(std::string name, std::string id)
        : state_(std::make_shared<State>())
        , thread_(&BellThread::run, state_, std::move(name), std::move(id))
    { }

    ~BellThread()
    {
        std::unique_lock lock(state_->mutex);
        state_->stopping = true; // a bell asked for and not begun is dropped
        if (state_->busy) {
            // In GIO or libcanberra, which wait as long as the desktop's settings or its sound
            // server do: a hung sound server would hang the program's exit. The thread is left to
            // end with the process; it holds the state it shares.
            lock.unlock();
            thread_.detach();
            return;
        }
        lock.unlock();
        state_->wake.notify_one();
        thread_.join();
    }

    void ring()
    {
        {
            const std::lock_guard lock(state_->mutex);
            // However many bells come while one plays, they make one more, never a queue.
            state_->wanted = true;
        }
        state_->wake.notify_one();
    }

private:
    struct State
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool wanted = false;
        bool stopping = false;
        bool busy = true; // until the libraries are loaded
    };

    static void run(std::shared_ptr<State> state, std::string name, std::string id)
    {
        EventSoundsSetting eventSounds;
        Canberra canberra(name, id);
        std::unique_lock lock(state->mutex);
        for (;;) {
            state->busy = false;
            state->wake.wait(lock, [&state] { return state->wanted || state->stopping; });
            if (state->stopping)
                return;
            state->wanted = false;
            state->busy = true;
            lock.unlock();
            canberra.playBell(eventSounds.on());
            lock.lock();
        }
    }

    std::shared_ptr<State> state_;
    std::thread thread_;
};

} // namespace

void ringThemeBell()
{
    static BellThread thread(QGuiApplication::applicationDisplayName().toStdString(),
                             QGuiApplication::desktopFileName().toStdString());
    thread.ring();
}

} // namespace zelk
