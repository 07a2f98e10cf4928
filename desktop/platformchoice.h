// The windowing platform Zelk asks Qt for, where it does not leave the choice to Qt.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>

namespace zelk {

// On GNOME's Wayland session Zelk runs on Xwayland, unless the user chose a platform
// (QT_QPA_PLATFORM, or -platform): there GNOME draws the window's frame itself, with only the
// buttons the fixed window allows, and plays the bell as set in its settings. On Wayland, GNOME
// leaves the frame to the program, and Qt 6.4 draws one with a maximise button.
//
// Given the program's arguments and a reader of the environment, returns the platforms to ask
// for, as -platform takes them ("xcb;wayland": Wayland should Xwayland not start), or nothing to
// leave the choice to Qt.
template<typename Environment>
QByteArray preferredPlatforms(const QByteArrayList &arguments, Environment environment)
{
    if (!environment("QT_QPA_PLATFORM").isNull() || environment("DISPLAY").isEmpty())
        return {};
    if (arguments.contains("-platform") || arguments.contains("--platform"))
        return {};
    if (environment("XDG_SESSION_TYPE") != "wayland" && environment("WAYLAND_DISPLAY").isEmpty())
        return {};
    if (!environment("XDG_CURRENT_DESKTOP").toLower().split(':').contains("gnome"))
        return {};
    return QByteArrayLiteral("xcb;wayland");
}

} // namespace zelk
