// What assistive technology gets from the converter through Qt's accessibility interfaces: the
// announcements a screen reader speaks at once, why a key or paste was refused, each field's
// text as it reads and navigates it, and text written into a field by dictation, voice control
// or automation.

#include "tests/support/convertertest.h"
#include "tests/support/testmain.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QKeyEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

using zelk::Form1;
using namespace zelk::testing;

namespace {

// Records what the window announces: the names of the notifications it shows.
class Announcements
{
public:
    Announcements()
    {
        // Widgets tell of what they show only while assistive technology listens, as the
        // platform's bridge says; here the test listens in its place.
        platformAccessibility()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(&Announcements::record);
    }
    ~Announcements()
    {
        QAccessible::installUpdateHandler(previous_);
        platformAccessibility()->setActive(false);
    }
    Announcements(const Announcements &) = delete;
    Announcements &operator=(const Announcements &) = delete;

    // What was announced since the last call.
    QStringList take() { return std::exchange(heard(), {}); }

private:
    static QPlatformAccessibility *platformAccessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static QStringList &heard()
    {
        static QStringList said;
        return said;
    }
    static void record(QAccessibleEvent *event)
    {
        if (event->type() != QAccessible::ObjectShow)
            return;
        QAccessibleInterface *shown = event->accessibleInterface();
        if (shown && shown->role() == QAccessible::Notification)
            heard().append(shown->text(QAccessible::Name));
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

QAccessibleInterface *accessible(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

} // namespace

class AccessibleTest : public ConverterTest
{
    Q_OBJECT

private slots:
    void announcements();
    void refusalsSayWhy_data();
    void refusalsSayWhy();
    void refusalsInARowAreSaidOnce();
    void readingAField();
    void writingAField_data();
    void writingAField();
    void writingWhileLocked();
    void disabledFieldTakesNothing();
};

// The overflow is announced when it locks the converter and again for each key it refuses;
// CE and Escape announce that everything was cleared. Hints and conversions say nothing.
void AccessibleTest::announcements()
{
    Announcements announced;
    converter_.replaceWith(2, "255");
    QTest::mouseMove(converter_.field(3));
    QCOMPARE(announced.take(), QStringList());

    converter_.replaceWith(2, "3000000000");
    QCOMPARE(announced.take(), QStringList{kOverflow});
    converter_.typeInto(1, "7");
    converter_.typeInto(4, "1");
    converter_.typeInto(2, "G"); // no digit either, but the lock is what refuses it
    QCOMPARE(announced.take(), (QStringList{kOverflow, kOverflow, kOverflow}));

    QTest::mouseClick(form_->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    QCOMPARE(announced.take(), QStringList{"Cleared"});
    converter_.replaceWith(2, "3000000000");
    announced.take();
    QTest::keyClick(converter_.field(2), Qt::Key_Escape);
    QCOMPARE(announced.take(), QStringList{"Cleared"});
    QVERIFY(!form_->locked());
}

// A refused key or paste says why, once, and nothing else: not the status line, which keeps the
// hint shown, nor the fields. The beep is as before: none for a typed character, one for a
// paste or a full field.
void AccessibleTest::refusalsSayWhy_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("typed"); // else pasted
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("decimal"); // what the decimal field holds before
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("beeps");

    const QString full(1 << 16, u'0'); // as many digits as a field holds
    // clang-format off
    QTest::newRow("letter into hexadecimal")  << 1 << true  << "G"      << "255" << "G is not a hexadecimal digit"   << 0;
    QTest::newRow("letter into decimal")      << 2 << true  << "a"      << "255" << "a is not a decimal digit"       << 0;
    QTest::newRow("8 into octadecimal")       << 3 << true  << "8"      << "255" << "8 is not an octadecimal digit"  << 0;
    QTest::newRow("2 into binary")            << 4 << true  << "2"      << "255" << "2 is not a binary digit"        << 0;
    QTest::newRow("space")                    << 2 << true  << " "      << "255" << "Space is not a decimal digit"   << 0;
    QTest::newRow("Return")                   << 1 << true  << "\r"     << "255" << "Return is not a hexadecimal digit" << 0;
    QTest::newRow("beyond the first 65,536")  << 4 << true  << "\U0001F600" << "255" << "\U0001F600 is not a binary digit" << 0;
    QTest::newRow("digit into a full field")  << 2 << true  << "1"      << full  << "The field holds no more digits" << 1;
    QTest::newRow("pasted letter")            << 2 << false << "12a"    << "255" << "a is not a decimal digit"       << 1;
    QTest::newRow("pasted prefix of another") << 2 << false << "0x12"   << "255" << "x is not a decimal digit"       << 1;
    QTest::newRow("pasted second prefix")     << 3 << false << "0o0o7"  << "255" << "o is not an octadecimal digit"  << 1;
    QTest::newRow("pasted invisible")         << 2 << false << "1\u200B2" << "255" << "U+200B is not a decimal digit" << 1;
    QTest::newRow("pasted no digits")         << 1 << false << " 0x "   << "255" << "The pasted text has no digits"  << 1;
    QTest::newRow("pasted too many")          << 4 << false << QString((1 << 16) + 1, u'1') << "255"
                                                                                   << "The pasted text has more digits than the field holds" << 1;
    // clang-format on
}

void AccessibleTest::refusalsSayWhy()
{
    QFETCH(int, number);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, decimal);
    QFETCH(QString, reason);
    QFETCH(int, beeps);

    converter_.pasteInto(2, decimal);
    QTest::mouseMove(converter_.field(number)); // its hint on the status line
    const QString line = converter_.status();
    QVERIFY(!line.isEmpty());
    const Texts before = converter_.texts();

    Announcements announced;
    QSignalSpy beeped(form_, &Form1::beeped);
    if (typed) {
        // One key event, as the window system sends it: a character beyond the first 65,536
        // comes whole, as two code units.
        const Qt::Key key = text == u"\r" ? Qt::Key_Return
                : text == u" "            ? Qt::Key_Space
                                          : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, converter_.field(number), key, text, Qt::NoModifier);
    } else
        converter_.pasteInto(number, text);
    QCOMPARE(announced.take(), QStringList{reason});
    QCOMPARE(converter_.texts(), before);
    QCOMPARE(converter_.status(), line);
    QCOMPARE(beeped.size(), beeps);
}

// Refusals in a row, as of a held key, are said once, not queued: the same reason again is said
// only after another reason, an accepted key, or a pause; accepted keys say nothing.
void AccessibleTest::refusalsInARowAreSaidOnce()
{
    const QString g = QStringLiteral("G is not a hexadecimal digit");
    QLineEdit *hexadecimal = converter_.field(1);
    hexadecimal->setFocus();
    auto holdG = [hexadecimal] {
        for (int repeat = 0; repeat <= 30; ++repeat) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_G, Qt::ShiftModifier, "G", repeat > 0);
            QApplication::sendEvent(hexadecimal, &press);
        }
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_G, Qt::ShiftModifier, "G");
        QApplication::sendEvent(hexadecimal, &release);
    };
    Announcements announced;
    QElapsedTimer held;
    held.start();
    holdG();
    QCOMPARE(announced.take(), QStringList{g});
    QTest::keyClicks(hexadecimal, "H");
    holdG();
    QCOMPARE(announced.take(), (QStringList{"H is not a hexadecimal digit", g}));
    QTest::keyClicks(hexadecimal, "1F");
    QCOMPARE(announced.take(), QStringList());
    holdG();
    QCOMPARE(announced.take(), QStringList{g});
    // Holding Ctrl+V with a letter on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("g"));
    for (int repeat = 0; repeat <= 30; ++repeat) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, "\x16", repeat > 0);
        QApplication::sendEvent(hexadecimal, &press);
    }
    QCOMPARE(announced.take(), QStringList{"g is not a hexadecimal digit"});
    QCOMPARE(converter_.texts(), (Texts{"01F", "31", "37", "11111"}));

    holdG();
    QCOMPARE(announced.take(), QStringList{g});
    QVERIFY2(held.elapsed() < 1000, "too slow to be in a row");

    // Let go for a moment, and the same refusal is said again.
    QTest::qWait(1600);
    QTest::keyClicks(hexadecimal, "G");
    QCOMPARE(announced.take(), QStringList{g});
}

// Cursor, selection, the place of each character on the screen and the character at a point,
// as a screen reader moves through a field and a magnifier follows it.
void AccessibleTest::readingAField()
{
    // The program's factory leaves to Qt what is not one of its widgets, the application first.
    QCOMPARE(QAccessible::queryAccessibleInterface(qApp)->role(), QAccessible::Application);
    converter_.replaceWith(2, "123456");
    QLineEdit *field = converter_.field(2);
    QAccessibleTextInterface *text = accessible(field)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), 6);
    QCOMPARE(text->text(2, 4), QStringLiteral("34"));

    text->setCursorPosition(2);
    QCOMPARE(field->cursorPosition(), 2);
    QCOMPARE(text->cursorPosition(), 2);

    QCOMPARE(text->selectionCount(), 0);
    text->addSelection(1, 3);
    QCOMPARE(field->selectedText(), QStringLiteral("23"));
    int start = -1, end = -1;
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(1, 3));
    text->setSelection(0, 0, 6);
    QCOMPARE(field->selectedText(), QStringLiteral("123456"));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(0, 0));

    // Each character's box lies on the field, left to right, and the point at its middle is
    // that character's offset.
    const QRect onScreen(field->mapToGlobal(QPoint()), field->size());
    int left = onScreen.left();
    for (int offset = 0; offset < 6; ++offset) {
        const QRect box = text->characterRect(offset);
        QVERIFY2(onScreen.contains(box),
                 qPrintable(QStringLiteral("%1: %2,%3 %4x%5 on %6,%7 %8x%9")
                                    .arg(offset)
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())
                                    .arg(onScreen.x())
                                    .arg(onScreen.y())
                                    .arg(onScreen.width())
                                    .arg(onScreen.height())));
        QVERIFY(box.width() > 0);
        QVERIFY(box.left() >= left);
        left = box.right();
        QCOMPARE(text->offsetAtPoint(QPoint(box.left() + 1, box.center().y())), offset);
    }
    text->scrollToSubstring(4, 5);
    QCOMPARE(field->cursorPosition(), 4);

    // A screen reader moves the keyboard focus with the field's own action.
    QAccessibleActionInterface *actions = accessible(converter_.field(4))->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(QApplication::focusWidget(), converter_.field(4));
}

// What assistive technology writes goes through the paste rules: a number of the field's base
// converts at once, anything else is refused with the beep and changes nothing, and a deletion
// that empties the field is reported as the user's own would be.
void AccessibleTest::writingAField_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("edit"); // replace, insert or delete
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Texts>("expected");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<QString>("message");

    const Texts start{"FF", "255", "377", "11111111"};
    QTest::newRow("whole decimal replaced")
            << 2 << "replace" << 0 << 3 << "4096" << Texts{"1000", "4096", "10000", "1000000000000"}
            << 0 << "";
    QTest::newRow("hex with prefix") << 1 << "replace" << 0 << 2 << "0x7f"
                                     << Texts{"7f", "127", "177", "1111111"} << 0 << "";
    QTest::newRow("digit inserted") << 2 << "insert" << 3 << 3 << "0"
                                    << Texts{"9F6", "2550", "4766", "100111110110"} << 0 << "";
    QTest::newRow("digit deleted")
            << 3 << "delete" << 0 << 1 << "" << Texts{"3F", "63", "77", "111111"} << 0 << "";
    QTest::newRow("replaced by nothing")
            << 2 << "replace" << 1 << 3 << "" << Texts{"2", "2", "2", "10"} << 0 << "";
    QTest::newRow("letters refused") << 2 << "replace" << 0 << 3 << "twelve" << start << 1 << "";
    QTest::newRow("digit of another base refused")
            << 4 << "insert" << 0 << 0 << "2" << start << 1 << "";
    QTest::newRow("out of range changes nothing")
            << 2 << "delete" << 2 << 9 << "" << start << 0 << "";
    QTest::newRow("decimal emptied")
            << 2 << "delete" << 0 << 3 << "" << Texts{"FF", "", "377", "11111111"} << 0
            << "An unexpected error has occured. 13 - Type mismatch";
    QTest::newRow("binary emptied")
            << 4 << "delete" << 0 << 8 << "" << Texts{"FF", "255", "377", ""} << 0
            << "An unexpected error has occured. 5 - Invalid argument";
}

void AccessibleTest::writingAField()
{
    QFETCH(int, number);
    QFETCH(QString, edit);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, text);
    QFETCH(Texts, expected);
    QFETCH(int, beeps);
    QFETCH(QString, message);

    converter_.replaceWith(2, "255");
    QAccessibleInterface *field = accessible(converter_.field(number));
    QAccessibleEditableTextInterface *editable = field->editableTextInterface();
    QVERIFY(editable);
    QVERIFY(field->state().editable);

    QSignalSpy beeped(form_, &Form1::beeped);
    const auto boxes = answeringMessageBoxes([&] {
        if (edit == u"replace")
            editable->replaceText(start, end, text);
        else if (edit == u"insert")
            editable->insertText(start, text);
        else
            editable->deleteText(start, end);
    });
    QCOMPARE(converter_.texts(), expected);
    QCOMPARE(beeped.size(), beeps);
    QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
        QCOMPARE(boxes.constFirst().text, message);
    QVERIFY(!form_->locked());
}

// Written while the converter is locked, text resets it as a typed key does.
void AccessibleTest::writingWhileLocked()
{
    converter_.replaceWith(2, "3000000000");
    QVERIFY(form_->locked());
    QSignalSpy beeped(form_, &Form1::beeped);
    accessible(converter_.field(1))->editableTextInterface()->replaceText(0, 1, "12");
    QCOMPARE(converter_.texts(), (Texts{"0", "0", "0", "0"}));
    QCOMPARE(beeped.size(), 1);
    QCOMPARE(converter_.status(), kOverflow);
    QVERIFY(form_->locked());
}

// A disabled field takes no text from assistive technology, as it takes no keys.
void AccessibleTest::disabledFieldTakesNothing()
{
    converter_.replaceWith(2, "255");
    converter_.field(2)->setEnabled(false);
    QSignalSpy beeped(form_, &Form1::beeped);
    QAccessibleEditableTextInterface *editable =
            accessible(converter_.field(2))->editableTextInterface();
    editable->replaceText(0, 3, "4096");
    editable->insertText(0, "1");
    editable->deleteText(0, 3);
    QCOMPARE(converter_.texts(), (Texts{"FF", "255", "377", "11111111"}));
    QCOMPARE(beeped.size(), 0);
}

ZELK_GUI_TEST_MAIN(AccessibleTest)
#include "accessible_test.moc"
