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
#ifdef Q_OS_WIN
    // The window's fixed layout is measured in the Vista style. On Windows 11 Qt 6.8 chooses its
    // Windows 11 style instead, whose taller menu bar pushes the window down and whose wider
    // padding in the fields hides the first digits of a 32-digit binary number.
    QApplication::setStyle(QStringLiteral("windowsvista"));
#endif
    return language;
}

} // namespace zelk
