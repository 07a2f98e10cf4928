// Which platform Zelk asks Qt for, by the session it starts in and what the user chose.

#include "desktop/platformchoice.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

// One row of the table: the variables the session's environment holds, the arguments that follow
// the program's name, the platform list Zelk is expected to ask for, and the Qt version it runs
// on.
struct Session
{
    const char *name;
    std::map<std::string, std::string> environment;
    QByteArrayList arguments;
    const char *asked; // empty: Qt chooses
    // The default, 6.4.2, is before 6.8, so every row that gives no version checks the case where
    // Xwayland can still be asked for; the last three rows set 6.7.3, 6.8.0 and 6.10.1 to find the
    // edge.
    QVersionNumber qt = QVersionNumber(6, 4, 2);
};

// Lets googletest show a failing row by its name instead of dumping the struct's bytes.
void PrintTo(const Session &session, std::ostream *out)
{
    *out << session.name;
}

class PlatformChoice : public testing::TestWithParam<Session>
{
};

// Each row runs preferredPlatforms once, with the row's environment and arguments, and compares
// its answer to the expected list.
TEST_P(PlatformChoice, AsksForXwaylandOnGnomesWaylandBeforeQt68UnlessTheUserChose)
{
    const Session &session = GetParam();
    // Reads the environment from the row instead of the process. A variable the row lacks comes
    // back as a default-constructed QByteArray. userSetPlatformEmpty expects nothing even though
    // QT_QPA_PLATFORM is empty, so a variable that is set but empty must still count as the user's
    // choice.
    const auto environment = [&session](const char *name) {
        const auto found = session.environment.find(name);
        return found == session.environment.end() ? QByteArray()
                                                  : QByteArray(found->second.c_str());
    };
    // "zelk" is put first as the program's name, so the row's arguments sit where a real command
    // line puts them. For example, userPassedPlatform passes {"zelk", "-platform", "wayland"}.
    EXPECT_EQ(zelk::preferredPlatforms(QByteArrayList{"zelk"} + session.arguments, environment,
                                       session.qt),
              QByteArray(session.asked));
}

// The base session: GNOME on Wayland, with an X display that Xwayland provides. The rows show that
// either XDG_SESSION_TYPE or WAYLAND_DISPLAY alone marks Wayland, that "ubuntu:GNOME" counts as
// GNOME, and that without DISPLAY nothing is asked for.
const std::map<std::string, std::string> kGnomeWayland{{"XDG_SESSION_TYPE", "wayland"},
                                                       {"XDG_CURRENT_DESKTOP", "GNOME"},
                                                       {"WAYLAND_DISPLAY", "wayland-0"},
                                                       {"DISPLAY", ":0"}};

// A copy of the base session with one variable added or replaced; the shared base itself is never
// changed.
std::map<std::string, std::string> gnomeWaylandWith(const std::string &name,
                                                    const std::string &value)
{
    auto environment = kGnomeWayland;
    environment[name] = value;
    return environment;
}

// A copy of the base session with one variable removed. Removing a variable it does not hold
// leaves the copy equal to the base.
std::map<std::string, std::string> gnomeWaylandWithout(const std::string &name)
{
    auto environment = kGnomeWayland;
    environment.erase(name);
    return environment;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
        Sessions, PlatformChoice,
        testing::Values(
            Session{"gnomeWayland",            kGnomeWayland,                                     {}, "xcb;wayland"},
            Session{"ubuntuGnome",             gnomeWaylandWith("XDG_CURRENT_DESKTOP", "ubuntu:GNOME"), {}, "xcb;wayland"},
            Session{"waylandDisplayOnly",      gnomeWaylandWithout("XDG_SESSION_TYPE"),           {}, "xcb;wayland"},
            Session{"sessionTypeOnly",         gnomeWaylandWithout("WAYLAND_DISPLAY"),            {}, "xcb;wayland"},
            Session{"userChoseWayland",        gnomeWaylandWith("QT_QPA_PLATFORM", "wayland"),    {}, ""},
            Session{"userSetPlatformEmpty",    gnomeWaylandWith("QT_QPA_PLATFORM", ""),           {}, ""},
            Session{"userPassedPlatform",      kGnomeWayland,                            {"-platform", "wayland"}, ""},
            Session{"userPassedPlatformLong",  kGnomeWayland,                            {"--platform", "wayland"}, ""},
            Session{"noXwayland",              gnomeWaylandWithout("DISPLAY"),                    {}, ""},
            Session{"gnomeOnX11",              {{"XDG_SESSION_TYPE", "x11"}, {"XDG_CURRENT_DESKTOP", "GNOME"},
                                                {"DISPLAY", ":0"}},                               {}, ""},
            Session{"plasmaWayland",           gnomeWaylandWith("XDG_CURRENT_DESKTOP", "KDE"),    {}, ""},
            Session{"sway",                    gnomeWaylandWith("XDG_CURRENT_DESKTOP", "sway"),   {}, ""},
            Session{"nothingKnown",            {},                                                {}, ""},
            Session{"gnomeWaylandQt67",        kGnomeWayland,                                     {}, "xcb;wayland", {6, 7, 3}},
            Session{"gnomeWaylandQt68",        kGnomeWayland,                                     {}, "",            {6, 8, 0}},
            Session{"gnomeWaylandQt610",       kGnomeWayland,                                     {}, "",            {6, 10, 1}}),
        [](const auto &info) { return std::string(info.param.name); });
// clang-format on

} // namespace
