#include "app/startup.h"

#include "accessibility/accessibility.h"
#include "translations/translations.h"
#include "ui/dialogfont.h"

#include <QtWidgets/QApplication>

namespace zelk {

QString prepareApplication(const QLocale &locale)
{
    QGuiApplication::setDesktopFileName(QStringLiteral(ZELK_APP_ID));
    const QString language = installTranslations(locale);
    installAccessibleInterfaces();
    // After the language: the font's shaping follows the language's script.
    QApplication::setFont(dialogFont());
    return language;
}

} // namespace zelk
