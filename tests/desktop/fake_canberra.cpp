// A stand-in for libcanberra, found by the bell before the real one: it writes each event it is
// asked to play, a line each, to the file named by ZELK_FAKE_CANBERRA_LOG; with
// ZELK_FAKE_CANBERRA_BROKEN set it cannot make a context, as without a sound system.
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" {

struct ca_context
{
    int unused;
};

int ca_context_create(ca_context **context)
{
    if (std::getenv("ZELK_FAKE_CANBERRA_BROKEN"))
        return -1;
    static ca_context one{};
    *context = &one;
    return 0;
}

int ca_context_change_props(ca_context *, ...)
{
    return 0;
}

// The properties come as name, value pairs, ended by a null name.
int ca_context_play(ca_context *, std::uint32_t, ...)
{
    std::va_list properties;
    va_start(properties, 0);
    const char *event = nullptr;
    while (const char *name = va_arg(properties, const char *)) {
        const char *value = va_arg(properties, const char *);
        if (std::strcmp(name, "event.id") == 0)
            event = value;
    }
    va_end(properties);
    if (const char *path = std::getenv("ZELK_FAKE_CANBERRA_LOG")) {
        if (std::FILE *log = std::fopen(path, "a")) {
            std::fprintf(log, "%s\n", event ? event : "(no event)");
            std::fclose(log);
        }
    }
    return 0;
}

} // extern "C"
