// What assistive technology gets from the converter through Qt's accessibility interfaces: the
// announcements a screen reader speaks at once, each field's text as it reads and navigates
// it, and text written into a field by dictation, voice control or automation.

#include "tests/support/convertertest.h"
#include "tests/support/testmain.h"

#include <QtGui/QAccessible>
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
    QCOMPARE(announced.take(), (QStringList{kOverflow, kOverflow}));

    QTest::mouseClick(form_->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    QCOMPARE(announced.take(), QStringList{"Cleared"});
    converter_.replaceWith(2, "3000000000");
    announced.take();
    QTest::keyClick(converter_.field(2), Qt::Key_Escape);
    QCOMPARE(announced.take(), QStringList{"Cleared"});
    QVERIFY(!form_->locked());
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
