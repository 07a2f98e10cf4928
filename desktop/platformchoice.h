// The windowing platform Zelk asks Qt for, where it does not leave the choice to Qt.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QByteArrayList>
#include <QtCore/QVersionNumber>

namespace zelk {

// On GNOME's Wayland session Zelk runs on Xwayland with a Qt before 6.8, unless the user chose a
// platform (QT_QPA_PLATFORM, or -platform): there GNOME draws the window's frame itself, with
// only the buttons the fixed window allows, and plays the bell as set in its settings. On
// Wayland, GNOME leaves the frame to the program, and Qt 6.4 draws one with a maximise button.
//
// Qt 6.8 draws a frame of GNOME's own style there, with the buttons GNOME's settings name (close
// alone, by default; the window refuses to be maximised, ui/onesize.h), Zelk rings GNOME 47's
// bell through the compositor, and the window stays sharp at every scale: at 150 % GNOME
// enlarges an Xwayland window drawn at 100 %. With Qt 6.8 and later Qt chooses, which on
// GNOME's Wayland session is Wayland.
//
// Given the program's arguments, a reader of the environment and the version of the running Qt,
// returns the platforms to ask for, as -platform takes them ("xcb;wayland": Wayland should
// Xwayland not start), or nothing to leave the choice to Qt.
template<typename Environment>
QByteArray preferredPlatforms(const QByteArrayList &arguments, Environment environment,
                              const QVersionNumber &qt)
{
    if (qt >= QVersionNumber(6, 8))
        return {};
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
