#include "accessibility/accessibility.h"
#include "converter/form1.h"
#include "translations/translations.h"
#include "ui/dialogfont.h"

#include <QtWidgets/QApplication>

#include <cstring>
#include <vector>

namespace {

// On GNOME's Wayland session Zelk runs on Xwayland, unless the user chose a platform
// (QT_QPA_PLATFORM, or -platform): there GNOME draws the window's frame itself, with only the
// buttons the fixed window allows, and plays the bell as set in its settings. On Wayland, GNOME
// leaves the frame to the program, and Qt 6.4 draws one with a maximise button. Where Xwayland
// cannot start, Qt goes on to Wayland.
bool prefersXwayland(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || !qEnvironmentVariableIsSet("DISPLAY"))
        return false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return false;
    }
    if (qgetenv("XDG_SESSION_TYPE") != "wayland" && !qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return false;
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    return desktops.contains("gnome");
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    char platforms[] = "xcb;wayland";
    if (prefersXwayland(argc, argv))
        arguments.insert(arguments.begin() + 1, {platformOption, platforms});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    QApplication app(count, arguments.data());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELK_APP_ID));
    zelk::installTranslations();
    zelk::installAccessibleInterfaces();
    QApplication::setFont(zelk::dialogFont());
    zelk::Form1 form1;
    form1.show();
    return app.exec();
}
