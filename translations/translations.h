// The user's language: the program's own texts and Qt's, chosen once at start-up.
#pragma once

#include <QtCore/QLocale>

namespace zelk {

// Installs the translations of the first of the locale's languages (for the system's locale,
// the user's languages, most preferred first) that Zelk speaks: its own texts and Qt's, which
// also turn the windows right to left for a right-to-left language. That language becomes the
// default locale. English, or no language Zelk speaks, leaves every text as it is. Returns the
// language installed as its translation names it ("de", "pt_BR", "zh_TW", ...), or an empty
// string for English. A later call replaces the earlier one.
QString installTranslations(const QLocale &locale = QLocale::system());

// The languages Zelk speaks besides English, as their translations name them.
QStringList translatedLanguages();

} // namespace zelk
