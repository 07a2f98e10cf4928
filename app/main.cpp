#include "accessibility.h"
#include "dialogfont.h"
#include "form1.h"
#include "translations.h"

#include <QApplication>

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
