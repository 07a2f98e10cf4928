// Zelk follows the desktop's dark style, high contrast and accent colour: through Qt where Qt's
// platform theme follows them, else through the settings portal.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QString>

namespace zelk {

// Whether Qt's own platform theme gives the desktop's colours, so that Zelk leaves the palette
// to Qt: on Windows and macOS, and under Plasma's theme (Qt's KDE theme, or Plasma's own plug-in,
// which QT_QPA_PLATFORMTHEME or a KDE session chooses) or a palette the user set up in qt5ct or
// qt6ct. Qt's GNOME and generic themes keep a light palette on a dark desktop, and Qt 6.4 has no
// dark palette at all.
//
// Given the windowing platform's name (QGuiApplication::platformName()) and a reader of the
// environment, as in desktop/platformchoice.h.
template<typename Environment>
bool qtFollowsDesktopColours(const QString &platform, Environment environment)
{
    if (platform == u"windows" || platform == u"cocoa")
        return true;
    const QByteArray chosenTheme =
            environment("QT_QPA_PLATFORMTHEME").toLower().split(';').value(0).trimmed();
    if (!chosenTheme.isEmpty())
        return chosenTheme.startsWith("kde") || chosenTheme == "qt5ct" || chosenTheme == "qt6ct";
    return environment("XDG_CURRENT_DESKTOP").toLower().split(':').contains("kde");
}

// From now on shows the desktop's appearance in every window, and follows its changes, where Qt
// does not (qtFollowsDesktopColours). On Linux it reads the settings portal's
// org.freedesktop.appearance, and GNOME 43's high contrast, waiting at most 100 ms for the
// answer; without an answer, or with none usable, Zelk stays light. Call it before the first
// window is shown, so that its first paint has the desktop's colours.
void followDesktopAppearance();

} // namespace zelk
