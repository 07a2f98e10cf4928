// The user's language: the program's own texts and Qt's, chosen once at start-up.
#pragma once

#include <QtCore/QLocale>

namespace zelk {

// Installs the translations of the first of the user's languages (most preferred first, as
// "de-AT" or "zh-Hans-CN") that Zelk speaks, its own texts and Qt's, and makes that language
// the default locale. English before any such language leaves every text as it is. Returns the
// language installed ("de", "pt_BR", ...), or an empty string for English. A later call
// replaces the earlier one.
QString installTranslations(const QStringList &uiLanguages = QLocale::system().uiLanguages());

// The languages Zelk speaks besides English, as their translation files name them.
QStringList translatedLanguages();

} // namespace zelk
