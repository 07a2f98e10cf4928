#include "accessibility/accessibility.h"
#include "converter/form1.h"
#include "translations/translations.h"
#include "ui/dialogfont.h"

#include <QtWidgets/QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELK_APP_ID));
    zelk::installTranslations();
    zelk::installAccessibleInterfaces();
    QApplication::setFont(zelk::dialogFont());
    zelk::Form1 form1;
    form1.show();
    return app.exec();
}
