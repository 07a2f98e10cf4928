// How Zelk starts once its application object exists, before its first window. The benchmarks
// and the window tests start the same way, so that they measure and test the program as it runs.
#pragma once

#include <QtCore/QLocale>
#include <QtCore/QString>

namespace zelk {

// Names the desktop entry the windows belong to (their name and icon on the desktop), installs
// the locale's language with Qt's own texts (see installTranslations), the accessible interfaces
// of the program's own widgets, the dialog font as the application's and, on Windows, the Vista
// style. Returns the language installed, or an empty string for English.
QString prepareApplication(const QLocale &locale = QLocale::system());

} // namespace zelk
