// The sound theme's bell, where the desktop's compositor has none: rung through libcanberra
// (here a stand-in that writes down what it is asked), and refused by libcanberra's own switch
// when the user turned event sounds off in the desktop's settings; without a sound system it
// plays nothing and breaks nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Case
{
    const char *name;
    const char *eventSounds; // the user's setting; null: never set
    bool schemaInstalled;
    bool soundSystem;
    const char *asked; // what libcanberra was asked, as the stand-in writes it down
};

void PrintTo(const Case &row, std::ostream *out)
{
    *out << row.name;
}

class ThemeBell : public testing::TestWithParam<Case>
{
};

TEST_P(ThemeBell, PlaysAsTheDesktopSays)
{
    const Case &row = GetParam();
    const fs::path home = fs::temp_directory_path() / ("zelk-themebell-" + std::string(row.name));
    fs::remove_all(home);
    fs::create_directories(home / "settings" / "glib-2.0" / "settings");
    if (row.eventSounds) {
        std::ofstream(home / "settings" / "glib-2.0" / "settings" / "keyfile")
                << "[org/gnome/desktop/sound]\nevent-sounds=" << row.eventSounds << "\n";
    }
    const fs::path log = home / "asked";
    std::ostringstream command;
    command << "env -i PATH=/usr/bin:/bin HOME=" << home << " XDG_CONFIG_HOME=" << home / "settings"
            << " XDG_DATA_DIRS=" << home / "nothing" << " GSETTINGS_BACKEND=keyfile"
            << " GSETTINGS_SCHEMA_DIR="
            << (row.schemaInstalled ? fs::path(ZELK_TEST_SCHEMAS) : home / "nothing")
            << " LD_LIBRARY_PATH=" << ZELK_FAKE_CANBERRA_DIR << " ZELK_FAKE_CANBERRA_LOG=" << log
            << (row.soundSystem ? "" : " ZELK_FAKE_CANBERRA_BROKEN=1") << " "
            << ZELK_THEMEBELL_PROBE;
    ASSERT_EQ(std::system(command.str().c_str()), 0) << command.str();

    std::ifstream asked(log);
    const std::string lines((std::istreambuf_iterator<char>(asked)),
                            std::istreambuf_iterator<char>());
    EXPECT_EQ(lines, row.asked);
    fs::remove_all(home);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
        Settings, ThemeBell,
        testing::Values(
            Case{"soundsOnByDefault",   nullptr, true,  true,  "play bell-window-system\n"},
            Case{"soundsOn",            "true",  true,  true,  "play bell-window-system\n"},
            Case{"soundsOff",           "false", true,  true,  "disabled bell-window-system\n"},
            Case{"noSuchSetting",       nullptr, false, true,  "play bell-window-system\n"},
            Case{"noSoundSystem",       "true",  true,  false, "no context\n"}),
        [](const auto &info) { return std::string(info.param.name); });
// clang-format on

} // namespace
