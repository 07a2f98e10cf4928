/*
 * Starts Zelk: puts a "-platform" option chosen from the arguments, the environment and the
 * running Qt's version into the argument list, then creates the application, prepares it and shows
 * the converter window until the event loop ends.
 */
#include "app/startup.h"
#include "converter/form1.h"
#include "desktop/appearance.h"
#include "desktop/platformchoice.h"

#include <QtWidgets/QApplication>

#include <vector>

int main(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    char platformOption[] = "-platform";
    QByteArray platforms = zelk::preferredPlatforms(
            QByteArrayList(argv, argv + argc), [](const char *name) { return qgetenv(name); },
            QVersionNumber::fromString(QLatin1StringView(qVersion())));
    if (!platforms.isEmpty())
        arguments.insert(arguments.begin() + 1, {platformOption, platforms.data()});
    int count = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);

    QApplication app(count, arguments.data());
    zelk::prepareApplication();
    // Before the first window: its first paint already has the desktop's colours.
    zelk::followDesktopAppearance();
    zelk::Form1 form1;
    form1.show();
    return app.exec();
}
