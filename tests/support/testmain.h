// main() of a GUI test: on Qt's offscreen platform unless another is chosen, so that a test
// binary run by hand needs no display, exactly as under ctest; started as the program starts,
// in English whatever the machine's language.
#pragma once

#include "app/startup.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#define ZELK_GUI_TEST_MAIN(TestObject) \
    int main(int argc, char *argv[]) \
    { \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) \
            qputenv("QT_QPA_PLATFORM", "offscreen"); \
        QApplication app(argc, argv); \
        app.setAttribute(Qt::AA_Use96Dpi, true); \
        zelk::prepareApplication(QLocale(QLocale::English)); \
        TestObject test; \
        return QTest::qExec(&test, argc, argv); \
    }
