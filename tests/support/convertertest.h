// The fixture of the window tests: a converter window, shown and active, for each test function,
// closed after it; a modal window nobody expected, closed by the watchdog, fails the test.
#pragma once

#include "tests/support/converterwindow.h"

#include <QtCore/QObject>
#include <QtTest/QTest>

namespace zelk::testing {

class ConverterTest : public QObject
{
    Q_OBJECT

protected slots:
    void init()
    {
        QVERIFY(converter_.start());
        form_ = converter_.form();
    }
    void cleanup()
    {
        const QString unexpected = converter_.finish();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    }

protected:
    QLineEdit *field(int number) const { return converter_.field(number); }
    QString status() const { return converter_.status(); }
    Texts texts() const { return converter_.texts(); }
    void typeInto(int number, const QString &keys) const { converter_.typeInto(number, keys); }
    void replaceWith(int number, const QString &keys) const
    {
        converter_.replaceWith(number, keys);
    }
    void paste(int number, const QString &text) const { converter_.pasteInto(number, text); }

    ConverterUnderTest converter_;
    Form1 *form_ = nullptr;
};

} // namespace zelk::testing
