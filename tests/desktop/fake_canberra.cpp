// A stand-in for libcanberra, found by the bell before the real one (LD_LIBRARY_PATH). It writes
// what the bell asks of it, a line each, to the file named by ZELK_FAKE_CANBERRA_LOG: "play EVENT"
// for a sound played, "disabled EVENT" for one that canberra.enable refused, "no context" where
// it cannot make a context, as without a sound system (ZELK_FAKE_CANBERRA_BROKEN set).
// With ZELK_FAKE_CANBERRA_HOLD naming a file, each sound plays until that file exists, as a sound
// server slow to answer holds the bell, then writes "let go"; after 10 s it writes "gave up"
// instead, so that a test whose window waits for the bell fails rather than hangs.
#include <canberra.h>

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

struct ca_context
{
    int unused;
};

namespace {

void writeDown(const std::string &line)
{
    if (const char *path = std::getenv("ZELK_FAKE_CANBERRA_LOG"))
        std::ofstream(path, std::ios::app) << line << '\n' << std::flush;
}

void hold()
{
    const char *release = std::getenv("ZELK_FAKE_CANBERRA_HOLD");
    if (!release)
        return;
    using namespace std::chrono;
    const auto giveUp = steady_clock::now() + seconds(10);
    while (!std::filesystem::exists(release)) {
        if (steady_clock::now() > giveUp) {
            writeDown("gave up");
            return;
        }
        std::this_thread::sleep_for(milliseconds(10));
    }
    writeDown("let go");
}

} // namespace

int ca_context_create(ca_context **context)
{
    if (std::getenv("ZELK_FAKE_CANBERRA_BROKEN")) {
        writeDown("no context");
        return CA_ERROR_NOTAVAILABLE;
    }
    *context = new ca_context{};
    return CA_SUCCESS;
}

int ca_context_destroy(ca_context *context)
{
    delete context;
    return CA_SUCCESS;
}

int ca_context_change_props(ca_context *, ...)
{
    return CA_SUCCESS;
}

// The properties come as name, value pairs, ended by a null name.
int ca_context_play(ca_context *, uint32_t id, ...)
{
    std::va_list properties;
    va_start(properties, id);
    std::string event = "(no event)";
    bool enabled = true;
    while (const char *name = va_arg(properties, const char *)) {
        const char *value = va_arg(properties, const char *);
        if (std::strcmp(name, CA_PROP_EVENT_ID) == 0)
            event = value;
        else if (std::strcmp(name, CA_PROP_CANBERRA_ENABLE) == 0)
            enabled = std::strcmp(value, "0") != 0;
    }
    va_end(properties);
    if (!enabled) {
        writeDown("disabled " + event);
        return CA_ERROR_DISABLED;
    }
    writeDown("play " + event);
    hold();
    return CA_SUCCESS;
}
