// Whether Zelk leaves the colours to Qt, by platform and session, and the palettes it shows for
// each appearance of the desktop: every text readable on its background, the accent as the
// highlight.

#include "desktop/appearance.h"
#include "ui/appearance.h"
#include "ui/readablecolour.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

namespace {

using zelk::Appearance;
using zelk::ColourScheme;

// One session the check is asked about: the platform plug-in's name, the environment it would
// read, and whether Qt's own palette is expected to be kept (leftToQt true) rather than replaced.
struct Session
{
    const char *name;
    const char *platform;
    std::map<std::string, std::string> environment;
    bool leftToQt;
};

// Lets GoogleTest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const Session &session, std::ostream *out)
{
    *out << session.name;
}

class ColourSource : public testing::TestWithParam<Session>
{
};

TEST_P(ColourSource, LeavesThePaletteToQtWhereItsThemeFollowsTheDesktop)
{
    const Session &session = GetParam();
    // Stands in for reading the process environment, so each case sees only its own map; a name
    // not in the map reads as an empty QByteArray, the same as an unset variable.
    const auto environment = [&session](const char *name) {
        const auto found = session.environment.find(name);
        return found == session.environment.end() ? QByteArray()
                                                  : QByteArray(found->second.c_str());
    };
    EXPECT_EQ(zelk::qtFollowsDesktopColours(QString::fromLatin1(session.platform), environment),
              session.leftToQt);
}

// The cases pin the order of the rules: QT_QPA_PLATFORMTHEME naming kde, in any case, or qt6ct
// keeps Qt's palette even under GNOME, while gtk3 gives it up even under Plasma. A desktop list
// such as "ubuntu:GNOME" counts as GNOME. With no desktop named, or on the offscreen platform, the
// palette is not left to Qt.
INSTANTIATE_TEST_SUITE_P(
        Sessions, ColourSource,
        testing::Values(
                Session{"Windows", "windows", {}, true}, Session{"macOS", "cocoa", {}, true},
                Session{"Plasma on Wayland", "wayland", {{"XDG_CURRENT_DESKTOP", "KDE"}}, true},
                Session{"Plasma's plug-in",
                        "wayland",
                        {{"XDG_CURRENT_DESKTOP", "KDE"}, {"QT_QPA_PLATFORMTHEME", "kde"}},
                        true},
                Session{"Plasma's plug-in chosen on GNOME",
                        "xcb",
                        {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"QT_QPA_PLATFORMTHEME", "KDE"}},
                        true},
                Session{"qt6ct",
                        "xcb",
                        {{"XDG_CURRENT_DESKTOP", "GNOME"}, {"QT_QPA_PLATFORMTHEME", "qt6ct"}},
                        true},
                Session{"GNOME on Wayland", "wayland", {{"XDG_CURRENT_DESKTOP", "GNOME"}}, false},
                Session{"GNOME on Xwayland", "xcb", {{"XDG_CURRENT_DESKTOP", "GNOME"}}, false},
                Session{"Ubuntu's GNOME",
                        "wayland",
                        {{"XDG_CURRENT_DESKTOP", "ubuntu:GNOME"}},
                        false},
                Session{"GTK's theme chosen on Plasma",
                        "wayland",
                        {{"XDG_CURRENT_DESKTOP", "KDE"}, {"QT_QPA_PLATFORMTHEME", "gtk3"}},
                        false},
                Session{"sway", "wayland", {{"XDG_CURRENT_DESKTOP", "sway"}}, false},
                Session{"no desktop named", "xcb", {}, false},
                Session{"the test platform", "offscreen", {}, false}),
        [](const testing::TestParamInfo<Session> &info) {
            // Test names may hold only letters, digits and underscores, so every other character
            // becomes '_'; "Plasma's plug-in" turns into "Plasma_s_plug_in".
            std::string name = info.param.name;
            for (char &c : name)
                c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
            return name;
        });

// The palette Qt's Fusion style gives on a light desktop.
QPalette lightPalette()
{
    // QPalette's one-colour constructor derives every role from that button colour, so each run
    // starts from the same light palette whichever desktop runs the test.
    return QPalette(QColor(0xef, 0xef, 0xef));
}

// A named appearance to build a palette for. The name doubles as the test's suffix, so it is
// already written with underscores.
struct Look
{
    const char *name;
    Appearance appearance;
};

void PrintTo(const Look &look, std::ostream *out)
{
    *out << look.name;
}

class Palettes : public testing::TestWithParam<Look>
{
};

// Accents to highlight with. The pale yellow is close to white, so the contrast test only passes
// if the highlighted text drawn on it is dark enough.
const QColor kGnomeBlue = QColor::fromRgbF(0.21f, 0.52f, 0.89f);
const QColor kGnomeYellow = QColor::fromRgbF(0.78f, 0.53f, 0.0f);
const QColor kPaleYellow = QColor::fromRgbF(0.96f, 0.83f, 0.18f);

// Each text role against the background it is drawn on.
TEST_P(Palettes, EveryTextReadsOnItsBackground)
{
    const Appearance &appearance = GetParam().appearance;
    const QPalette palette = zelk::paletteFor(appearance, lightPalette());
    // These are the WCAG contrast thresholds, 4.5:1 normally and 7:1 for high contrast; ratios run
    // from 1 for equal colours to 21 for black on white.
    const double needed = appearance.highContrast ? 7.0 : 4.5;
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
            {QPalette::WindowText, QPalette::Window},
            {QPalette::Text, QPalette::Base},
            {QPalette::ButtonText, QPalette::Button},
            {QPalette::ToolTipText, QPalette::ToolTipBase},
            {QPalette::HighlightedText, QPalette::Highlight},
            {QPalette::Text, QPalette::Button}, // the About window's notice
    };
    for (const auto &[text, background] : pairs) {
        // An unfocused window draws with the Inactive group, so both groups must meet the
        // threshold.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const double ratio = zelk::contrastRatio(palette.color(group, text),
                                                     palette.color(group, background));
            EXPECT_GE(ratio, needed)
                    << "role " << text << " on " << background << ", group " << group;
        }
    }
}

TEST_P(Palettes, DarkOnlyWhenAskedAndTheAccentHighlights)
{
    const Appearance &appearance = GetParam().appearance;
    const QPalette palette = zelk::paletteFor(appearance, lightPalette());
    const bool dark = appearance.scheme == ColourScheme::Dark;
    // Lightness runs from 0 to 1; the Fusion grey 0xef gives about 0.94, so a palette passes as
    // dark only if its window falls below the midpoint.
    EXPECT_EQ(palette.color(QPalette::Window).lightnessF() < 0.5, dark);
    if (!appearance.highContrast && !dark) {
        EXPECT_EQ(palette.color(QPalette::Window), lightPalette().color(QPalette::Window));
    }
    if (appearance.accent && !appearance.highContrast) {
        EXPECT_EQ(palette.color(QPalette::Highlight), *appearance.accent);
    }
    // High contrast may make the accent darker or lighter, but its HSL hue, on a 0 to 1 scale,
    // must stay within 0.01 of the original, about 3.6 degrees.
    if (appearance.accent && appearance.highContrast) { // darker or lighter, the same hue
        EXPECT_NEAR(palette.color(QPalette::Highlight).hslHueF(), appearance.accent->hslHueF(),
                    0.01);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    // The Accent role exists only from Qt 6.6; where it exists, it must match the highlight
    // whenever an accent is given.
    if (appearance.accent) {
        EXPECT_EQ(palette.color(QPalette::Accent), palette.color(QPalette::Highlight));
    }
#endif
}

INSTANTIATE_TEST_SUITE_P(
        Appearances, Palettes,
        testing::Values(
                Look{"light", {}}, Look{"prefer_light", {ColourScheme::Light, false, {}}},
                Look{"dark", {ColourScheme::Dark, false, {}}},
                Look{"dark_blue_accent", {ColourScheme::Dark, false, kGnomeBlue}},
                Look{"dark_pale_yellow_accent", {ColourScheme::Dark, false, kPaleYellow}},
                Look{"light_yellow_accent", {ColourScheme::NoPreference, false, kGnomeYellow}},
                Look{"light_pale_yellow_accent", {ColourScheme::Light, false, kPaleYellow}},
                Look{"high_contrast", {ColourScheme::NoPreference, true, {}}},
                Look{"high_contrast_dark", {ColourScheme::Dark, true, {}}},
                Look{"high_contrast_blue_accent", {ColourScheme::Light, true, kGnomeBlue}},
                Look{"high_contrast_dark_yellow_accent", {ColourScheme::Dark, true, kGnomeYellow}}),
        [](const testing::TestParamInfo<Look> &info) { return std::string(info.param.name); });

TEST(Palettes, TheDefaultAppearanceKeepsQtsPalette)
{
    // With nothing asked of it, paletteFor must return the base palette unchanged, role for role.
    EXPECT_EQ(zelk::paletteFor(Appearance(), lightPalette()), lightPalette());
}

} // namespace
