// zelk.exe's Qt is built without style sheets, yet Qt 6.8's Windows 11 style, in one plug-in with
// the Vista style, asks the application for its style sheet whenever it polishes a palette. A Qt
// without style sheets never has one: this gives that answer, so that the plug-in links.
#include <QtWidgets/qtwidgetsglobal.h>

// This Qt's headers leave the function out with the feature: declare it.
#undef QT_FEATURE_style_stylesheet
#define QT_FEATURE_style_stylesheet 1
#include <QtWidgets/QApplication>

QString QApplication::styleSheet() const
{
    return {};
}
