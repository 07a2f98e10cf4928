// Hostile input through the real converter window: enormous pastes, very long fields, values at
// every edge of the range, characters from other scripts and control characters. Each has one
// clear outcome, and the four fields never disagree unless the overflow lock or a message says
// why.

#include "converter/numberfield.h"
#include "tests/support/convertertest.h"
#include "tests/support/testmain.h"

#include <QtGui/QClipboard>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>
#include <optional>

using zelk::Form1;
using zelk::NumberField;
using namespace zelk::testing;

namespace {

// A field's value, read independently of the program; nothing when it is not a whole number
// of that base within 64 bits.
std::optional<quint64> valueOf(const QString &text, int base)
{
    qsizetype first = 0;
    while (first < text.size() - 1 && text[first] == u'0')
        ++first;
    bool ok = false;
    const quint64 value = text.sliced(first).toULongLong(&ok, base);
    return ok ? std::optional(value) : std::nullopt;
}

enum class Outcome { Converts, Locks, Refused };

} // namespace

class HostileTest : public ConverterTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enormousPaste_data();
    void enormousPaste();
    void nothingBeyondTheFieldsRoom();
    void longFieldEditedFurther_data();
    void longFieldEditedFurther();
    void valuesAtTheEdges_data();
    void valuesAtTheEdges();
    void foreignAndControlCharactersTyped();
    void foreignAndControlCharactersPasted_data();
    void foreignAndControlCharactersPasted();

private:
    void verifyFieldsAgree() const;

    std::unique_ptr<QSignalSpy> beeps_;
};

// Unless the window is locked, the four fields show one value.
void HostileTest::verifyFieldsAgree() const
{
    if (form_->locked()) {
        QCOMPARE(status(), kOverflow);
        return;
    }
    const auto hex = valueOf(field(1)->text(), 16);
    QVERIFY2(hex && *hex <= 2147483647u, qPrintable(field(1)->text().left(40)));
    for (int number = 2; number <= 4; ++number)
        QCOMPARE(valueOf(field(number)->text(), radixOf(zelk::kBases[number - 1])), hex);
}

void HostileTest::init()
{
    ConverterTest::init();
    beeps_ = std::make_unique<QSignalSpy>(form_, &Form1::beeped);
}

void HostileTest::cleanup()
{
    beeps_.reset();
    ConverterTest::cleanup();
}

void HostileTest::enormousPaste_data()
{
    QTest::addColumn<int>("target");
    for (int number = 1; number <= 4; ++number)
        QTest::addRow("field %d", number) << number;
}

// A field filled to the most it holds is far beyond the range: it keeps every digit and the
// window locks. A mebibyte is more than it holds, and refused whole.
void HostileTest::enormousPaste()
{
    QFETCH(int, target);
    const QString full(NumberField::kCapacity, u'1');
    paste(target, QString(1 << 20, u'1'));
    QCOMPARE(field(target)->text(), QStringLiteral("0"));
    QCOMPARE(beeps_->count(), 1);
    QVERIFY(!form_->locked());

    const auto boxes = answeringMessageBoxes([&] { paste(target, full); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(field(target)->text().size(), full.size());
    QVERIFY(form_->locked());
    QCOMPARE(status(), kOverflow);
    QCOMPARE(beeps_->count(), 1);

    // The next key is the overflow reset, as always when locked.
    QTest::keyClick(field(target), Qt::Key_Backspace);
    for (int number = 1; number <= 4; ++number)
        QCOMPARE(field(number)->text(), QStringLiteral("0"));
    QCOMPARE(beeps_->count(), 2);
}

// A paste the field cannot hold whole is refused rather than cut short; so is a digit typed
// into a full field.
void HostileTest::nothingBeyondTheFieldsRoom()
{
    paste(2, "42");
    field(2)->setCursorPosition(2);
    QApplication::clipboard()->setText(QString(NumberField::kCapacity - 1, u'7'));
    QTest::keyClick(field(2), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(field(2)->text(), QStringLiteral("42"));
    QCOMPARE(beeps_->count(), 1);
    QVERIFY(!form_->locked());
    verifyFieldsAgree();

    // Full of zeros but for the last place, which the 5 takes; the next digit finds no room.
    const QString nearlyFull(NumberField::kCapacity - 1, u'0');
    paste(2, nearlyFull);
    QTest::keyClick(field(2), Qt::Key_End);
    QTest::keyClicks(field(2), "56");
    QCOMPARE(field(2)->text(), nearlyFull + "5");
    QCOMPARE(field(1)->text(), QStringLiteral("5"));
    QCOMPARE(beeps_->count(), 2);
    // Typing over a selection still fits.
    field(2)->setSelection(0, 1);
    QTest::keyClicks(field(2), "1");
    QVERIFY(form_->locked());
    QCOMPARE(beeps_->count(), 2);
}

void HostileTest::longFieldEditedFurther_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("digit"); // typed at the end of 40,000 zeros
    QTest::addColumn<Outcome>("outcome");
    // Leading zeros do not change a decimal, octal or binary value.
    QTest::newRow("decimal") << 2 << "9" << Outcome::Converts;
    QTest::newRow("octal") << 3 << "7" << Outcome::Converts;
    QTest::newRow("binary") << 4 << "1" << Outcome::Converts;
    // Reading hexadecimal weighs every position, zeros too: 16^256 is beyond a double.
    QTest::newRow("hexadecimal") << 1 << "F" << Outcome::Locks;
}

void HostileTest::longFieldEditedFurther()
{
    QFETCH(int, target);
    QFETCH(QString, digit);
    QFETCH(Outcome, outcome);
    QLineEdit *edited = field(target);
    paste(target, QString(40000, u'0'));
    QCOMPARE(edited->text().size(), 40000);
    QCOMPARE(form_->locked(), outcome == Outcome::Locks);
    verifyFieldsAgree();

    if (outcome == Outcome::Locks) {
        QTest::keyClicks(edited, digit); // the overflow reset
        QCOMPARE(edited->text(), QStringLiteral("0"));
        QCOMPARE(beeps_->count(), 1);
        return;
    }

    QTest::keyClick(edited, Qt::Key_End);
    QTest::keyClicks(edited, digit);
    QCOMPARE(edited->text().size(), 40001);
    QCOMPARE(field(1)->text(), QString::number(digit.toInt(), 16).toUpper());
    verifyFieldsAgree();

    edited->setCursorPosition(20000); // Delete in the middle of the zeros
    QTest::keyClick(edited, Qt::Key_Delete);
    QCOMPARE(edited->text().size(), 40000);
    verifyFieldsAgree();

    QTest::keyClick(edited, Qt::Key_End);
    QTest::keyClick(edited, Qt::Key_Backspace);
    QCOMPARE(field(1)->text(), QStringLiteral("0"));
    verifyFieldsAgree();
    QCOMPARE(beeps_->count(), 0);
}

void HostileTest::valuesAtTheEdges_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("locks");
    QTest::addColumn<QString>("decimal"); // what the decimal field shows afterwards

    // The largest value and one beyond it, typed and pasted, are in the window's own tests;
    // here the values far beyond.
    QTest::newRow("16^8") << 1 << "100000000" << true << "4294967296";
    QTest::newRow("8^11") << 3 << "100000000000" << true << "0";
    QTest::newRow("10^15 - 1 from hexadecimal")
            << 1 << "38D7EA4C67FFF" << true << "999999999999999";
    QTest::newRow("10^15 from hexadecimal") << 1 << "38D7EA4C68000" << true << "1E+15";
    QTest::newRow("10^15 decimal") << 2 << "1000000000000000" << true << "1000000000000000";
    QTest::newRow("16^255") << 1 << "1" + QString(255, u'0') << true << "1.12355820928895E+307";
    QTest::newRow("16^256") << 1 << "1" + QString(256, u'0') << true << "0";
    QTest::newRow("32,767 hexadecimal digits") << 1 << QString(32767, u'F') << true << "0";
    QTest::newRow("decimal beyond a double")
            << 2 << "1" + QString(400, u'0') << true << QString("1" + QString(400, u'0'));
}

void HostileTest::valuesAtTheEdges()
{
    QFETCH(int, source);
    QFETCH(QString, text);
    QFETCH(bool, locks);
    QFETCH(QString, decimal);
    const auto boxes = answeringMessageBoxes([&] { paste(source, text); });
    QVERIFY(boxes.isEmpty());
    QCOMPARE(field(source)->text(), text);
    QCOMPARE(field(2)->text(), decimal);
    QCOMPARE(form_->locked(), locks);
    verifyFieldsAgree();
    QCOMPARE(beeps_->count(), 0);
}

// Characters no field takes are dropped silently: nothing changes and nothing converts later.
void HostileTest::foreignAndControlCharactersTyped()
{
    paste(2, "42");
    const QStringList typed{
            QString(QChar(0x0663)), // Arabic-Indic three
            QString(QChar(0xFF17)), // fullwidth seven
            QString(QChar(0x0410)), // Cyrillic A, which looks like a hex digit
            QString::fromUtf8("\xF0\x9F\x98\x80"), // a face outside the basic plane
            QString(QChar(0x202E)), // right-to-left override
            QString(QChar(0x00A0)), // no-break space
            QString(QChar(1)),
            QString(QChar(0x7F)), // control characters
            QStringLiteral("\r"), // Enter presses nothing
    };
    for (int number = 1; number <= 4; ++number) {
        for (const QString &text : typed)
            QTest::sendKeyEvent(QTest::Click, field(number), Qt::Key_unknown, text, Qt::NoModifier);
    }
    QCOMPARE(field(1)->text(), QStringLiteral("2A"));
    QCOMPARE(field(2)->text(), QStringLiteral("42"));
    verifyFieldsAgree();
    QCOMPARE(form_->updatePending(), false);
    QCOMPARE(beeps_->count(), 0);
}

void HostileTest::foreignAndControlCharactersPasted_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected"); // empty: refused with a beep

    QTest::newRow("Arabic-Indic digits") << 2 << QString::fromUtf8("\u0661\u0662") << "";
    QTest::newRow("fullwidth digits") << 2 << QString::fromUtf8("\uFF11\uFF12") << "";
    QTest::newRow("Cyrillic look-alike") << 1 << QString::fromUtf8("\u0410B") << "";
    QTest::newRow("zero-width space") << 2 << QString::fromUtf8("1\u200B2") << "";
    QTest::newRow("NUL inside") << 2 << QString("12") + QChar(0) + "3" << "";
    QTest::newRow("emoji") << 4 << QString::fromUtf8("1\U0001F600") << "";
    QTest::newRow("right-to-left mark") << 2 << QString::fromUtf8("\u200F12") << "";
    QTest::newRow("tabs and line ends") << 1 << "\t0x1F\r\n"
                                        << "1F";
    QTest::newRow("no-break and thin spaces")
            << 2 << QString::fromUtf8("1\u00A0000\u2009000") << "1000000";
}

void HostileTest::foreignAndControlCharactersPasted()
{
    QFETCH(int, target);
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);
    paste(1, "7");
    paste(target, clipboard);
    if (expected.isEmpty()) {
        QCOMPARE(field(1)->text(), QStringLiteral("7"));
        QCOMPARE(beeps_->count(), 1);
    } else {
        QCOMPARE(field(target)->text(), expected);
        QCOMPARE(beeps_->count(), 0);
    }
    verifyFieldsAgree();
}

ZELK_GUI_TEST_MAIN(HostileTest)
#include "hostile_test.moc"
