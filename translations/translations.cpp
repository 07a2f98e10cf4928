#include "translations/translations.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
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
    for (const QString &file : QDir(kFolder).entryList({QStringLiteral("zelk_*.qm")})) {
        QTranslator translator;
        if (translator.load(file, kFolder) && translator.language() != u"en")
            languages.append(translator.language());
    }
    return languages;
}

QString installTranslations(const QLocale &locale)
{
    removeInstalled();
    QLocale::setDefault(locale);
    // Qt walks the locale's languages in the user's order, each from its most specific form
    // ("de_AT") to its language ("de"); the first with a translation wins. English has an
    // empty one, so that a user who puts it first gets it.
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, QStringLiteral("zelk"), QStringLiteral("_"), kFolder)
        || own->language() == u"en")
        return {};

    // Qt's own texts, from the catalogue found under the same name.
    const QString found = QFileInfo(own->filePath()).completeBaseName().mid(5);
    auto qt = std::make_unique<QTranslator>();
    QCoreApplication::installTranslator(own.get());
    if (qt->load(QStringLiteral("qtbase_") + found, kFolder))
        QCoreApplication::installTranslator(qt.get());
    const QString language = own->language();
    installed() = {std::move(own), std::move(qt)};
    QLocale::setDefault(QLocale(language));
    return language;
}

} // namespace zelk
