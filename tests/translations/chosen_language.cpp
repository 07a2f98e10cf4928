// Prints the language Zelk installs for the system's locale, as the environment (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) sets it, then the locale's languages as Qt lists them.
#include "translations/translations.h"

#include <QtCore/QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString installed = zelk::installTranslations();
    std::printf("%s\n%s\n", qPrintable(installed),
                qPrintable(QLocale::system().uiLanguages().join(u',')));
    return 0;
}
