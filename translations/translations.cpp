#include "translations/translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTranslator>

#include <memory>

namespace zelk {

namespace {

const QString kFolder = QStringLiteral(":/i18n");

// The translators in use; replaced as a whole when another language is installed.
struct Installed
{
    std::unique_ptr<QTranslator> own, qt;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

void removeInstalled()
{
    for (auto *translator : {&installed().own, &installed().qt}) {
        if (*translator)
            QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
}

} // namespace

QStringList translatedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(kFolder).entryList({QStringLiteral("zelk_*.qm")}, QDir::Files))
        languages.append(file.mid(5, file.size() - 8));
    return languages;
}

QString installTranslations(const QStringList &uiLanguages)
{
    removeInstalled();
    QLocale::setDefault(QLocale::system());
    const QStringList spoken = translatedLanguages();
    // The first that Zelk speaks wins, and English is one of them.
    for (QString language : uiLanguages) {
        language.replace(u'-', u'_');
        if (language == u"C" || language.startsWith(QLatin1String("en")))
            return {};
        // "zh_Hans_CN" is spoken as "zh_CN", "de_AT" as "de".
        const QLocale wanted(language);
        QString match;
        for (const QString &candidate :
             {wanted.name(), QLocale::languageToCode(wanted.language())}) {
            if (spoken.contains(candidate)) {
                match = candidate;
                break;
            }
        }
        if (match.isEmpty())
            continue;

        auto own = std::make_unique<QTranslator>();
        auto qt = std::make_unique<QTranslator>();
        if (!own->load(QStringLiteral("zelk_") + match, kFolder))
            continue;
        QCoreApplication::installTranslator(own.get());
        if (qt->load(QStringLiteral("qtbase_") + match, kFolder))
            QCoreApplication::installTranslator(qt.get());
        installed() = {std::move(own), std::move(qt)};
        QLocale::setDefault(QLocale(match));
        return match;
    }
    return {};
}

} // namespace zelk
