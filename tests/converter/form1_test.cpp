// The converter window driven as a user drives it: keys into the real fields, clicks on the
// real button, the real message box.

#include "tests/support/convertertest.h"
#include "tests/support/testmain.h"
#include "ui/dialogfont.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QFontInfo>
#include <QtGui/QInputMethodEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>

#include <array>
#include <memory>

#ifdef Q_OS_WIN
#include <QtCore/qt_windows.h>
#endif

using zelk::Form1;
using namespace zelk::testing;

namespace {

// How a value reaches its field.
enum class Input { Typed, Pasted };

// Whether the tests run under Wine on its own windows, which leave minimising to the X window
// manager and answer at once that the window is restored.
bool onWinesOwnWindows()
{
#ifdef Q_OS_WIN
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return QGuiApplication::platformName() == QLatin1String("windows") && ntdll
            && GetProcAddress(ntdll, "wine_get_version");
#else
    return false;
#endif
}

} // namespace

Q_DECLARE_METATYPE(Input)

class Form1Test : public ConverterTest
{
    Q_OBJECT

private slots:
    void startsEmptyAndIdle();
    void windowLayout();
    void drawnInTheDialogFont();
    void frameCannotMaximise();
    void captionsFitTheirLabels();
    void tabOrderAndAccessKeys();

    void typingRewritesTheOtherFields_data();
    void typingRewritesTheOtherFields();
    void ownWritesStartNoSecondUpdate();
    void clicksInAField();
    void nonLatinAndInputMethodCharactersAreFiltered();

    void edgesOfTheRange_data();
    void edgesOfTheRange();
    void lockedKeyResetsAndDiscards();
    void emptiedFieldShowsTheMessageBox_data();
    void emptiedFieldShowsTheMessageBox();

    void clearingInEveryState_data();
    void clearingInEveryState();
    void discardedCharacterChangesNothing();

    void editsOtherThanTypingConvert();
    void editWhileLockedResets();
    void paste_data();
    void paste();
    void dropConvertsLikeAPaste();
    void contextMenuEditsConvert();
    void copyWithPrefix_data();
    void copyWithPrefix();
    void copyAllBases();
    void copyCommandsGreyed_data();
    void copyCommandsGreyed();

    void hints_data();
    void hints();
    void statusStripKeepsItsLine();
    void screenReaderSeesNamesAndStatus();
    void exitClosesTheWindow();
};

void Form1Test::startsEmptyAndIdle()
{
    QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
    QCOMPARE(converter_.statusAtStart(), QString());
    QCOMPARE(form_->sourceField(), std::optional<zelk::Base>());
    QVERIFY(!form_->updatePending());
    QVERIFY(!form_->locked());
    QCOMPARE(QApplication::focusWidget(), field(1));
}

void Form1Test::windowLayout()
{
    QCOMPARE(form_->windowTitle(), QStringLiteral("Zelk"));
#ifdef Q_OS_WIN
    // The measures below are the Vista style's, whatever Qt would choose (on Windows 11 its
    // Windows 11 style; on the offscreen platform Fusion).
    QCOMPARE(form_->style()->name(), QStringLiteral("windowsvista"));
#endif
    QCOMPARE(form_->centralWidget()->size(), QSize(313, 121));
    QCOMPARE(form_->minimumSize(), form_->maximumSize());
    QVERIFY(!(form_->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(field(1)->geometry(), QRect(80, 8, 177, 19));
    QCOMPARE(field(4)->geometry(), QRect(80, 80, 177, 19));
    QCOMPARE(form_->findChild<QWidget *>("btnCE")->geometry(), QRect(264, 8, 41, 25));
    QCOMPARE(form_->findChild<QWidget *>("s")->geometry(), QRect(0, 104, 313, 17));
    const auto menus = form_->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QStringLiteral("&Menu"));
    QStringList entries;
    for (const QAction *entry : menus[0]->menu()->actions())
        entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
    QCOMPARE(entries, (QStringList{"&About Zelk", "-", "E&xit Zelk"}));
    // The menu's popup is a window of its own, in the converter's font all the same.
    QCOMPARE(menus[0]->menu()->font(), form_->font());
    // Title and task bars find a sharp icon at each size they draw, on dense screens too.
    const QList<QSize> sizes = form_->windowIcon().availableSizes();
    for (int side : {ZELK_WINDOW_ICON_SIZES}) {
        QVERIFY2(sizes.contains(QSize(side, side)), qPrintable(QString::number(side)));
        QCOMPARE(form_->windowIcon().pixmap(side).size(), QSize(side, side));
    }
    // The calculator as drawn, to the pixel: the icon's raw pixels are the picture's.
    const auto premultiplied = QImage::Format_ARGB32_Premultiplied;
    QCOMPARE(form_->windowIcon().pixmap(32).toImage().convertToFormat(premultiplied),
             QImage(":/pictures/zelk-32.png").convertToFormat(premultiplied));
}

// The window is drawn in the font its layout was measured in, not in one the system put in the
// place of a family it lacks: a misspelt family would leave the captions in the next narrow
// font, or in the system's default.
void Form1Test::drawnInTheDialogFont()
{
    const QStringList meant = zelk::dialogFont().families();
#ifdef Q_OS_WIN
    // Qt's offscreen platform on Windows finds only fonts in Qt's own folder, none of the
    // system's; the window tests on the Windows platform (ctest --preset windows-platform)
    // check this under Wine, which has no Microsoft Sans Serif and shows Tahoma.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        QSKIP("the offscreen platform on Windows has none of the system's fonts");
    const QString expected = meant.value(onWinesOwnWindows() ? 1 : 0);
#else
    // The first: the build needs it installed (scripts/packages.sh), the package depends on it.
    const QString expected = meant.value(0);
#endif
    const QString drawnIn = QFontInfo(form_->font()).family();
    QVERIFY2(drawnIn == expected,
             qPrintable(QStringLiteral("the window is drawn in %1, not in %2 (the fonts meant: %3)")
                                .arg(drawnIn, expected, meant.join(u", "))));
    QCOMPARE(QFontInfo(field(1)->font()).family(), drawnIn);
}

// A frame that maximises whatever the window allows (Qt 6.8's own on GNOME, on a double-click on
// its title) leaves the window as it was; it still minimises.
void Form1Test::frameCannotMaximise()
{
    const QSize size = form_->size();
    form_->setWindowState(Qt::WindowMaximized);
    QTRY_VERIFY(!form_->isMaximized());
    QCOMPARE(form_->size(), size);
    if (onWinesOwnWindows()) {
        qInfo("not minimised: Wine's windows leave it to the X window manager");
        return;
    }
    // A real window system may minimise a moment later.
    form_->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(form_->isMinimized());
    form_->setWindowState(Qt::WindowNoState);
    QTRY_VERIFY(!form_->isMinimized());
}

// Clipped captions are a defect even when everything else works.
void Form1Test::captionsFitTheirLabels()
{
    const auto labels = form_->findChildren<QLabel *>();
    QCOMPARE(labels.size(), 4);
    for (const QLabel *label : labels) {
        const QString shown = QString(label->text()).remove(u'&');
        QVERIFY2(label->fontMetrics().horizontalAdvance(shown) <= label->contentsRect().width(),
                 qPrintable(shown));
        QVERIFY(label->fontMetrics().height() <= label->contentsRect().height());
    }
    const auto *button = form_->findChild<QPushButton *>("btnCE");
    QVERIFY(button->fontMetrics().horizontalAdvance("CE") < button->width() - 8);
    const QWidget *strip = form_->findChild<QWidget *>("s");
    QVERIFY(strip->fontMetrics().horizontalAdvance(kOverflow) <= strip->contentsRect().width());
    QVERIFY(strip->fontMetrics().height() <= strip->contentsRect().height());
    QVERIFY(field(1)->fontMetrics().height() <= field(1)->height() - 4);
}

void Form1Test::tabOrderAndAccessKeys()
{
    QWidget *ce = form_->findChild<QWidget *>("btnCE");
    const QList<QWidget *> order{field(2), field(3), field(4), ce, field(1)};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }

    const std::array<std::pair<Qt::Key, int>, 4> keys{
            {{Qt::Key_O, 3}, {Qt::Key_B, 4}, {Qt::Key_D, 2}, {Qt::Key_H, 1}}};
    for (const auto &[key, number] : keys) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), field(number));
    }

    // Alt+C clears at once: a digit typed right after it stays, even once the button's
    // animated press would have ended.
    typeInto(2, "42");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    QTest::qWait(300);
    QCOMPARE(texts(), (Texts{"5", "05", "5", "101"}));

    // Enter presses no button: it is a typed character no field keeps.
    typeInto(2, "7");
    QTest::keyClick(field(2), Qt::Key_Return);
    QCOMPARE(texts(), (Texts{"39", "057", "71", "111001"}));
}

void Form1Test::typingRewritesTheOtherFields_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Texts>("expected");

    // clang-format off
    QTest::newRow("hex lower")               << 1 << "ff"     << Texts{"ff", "255", "377", "11111111"};
    QTest::newRow("hex upper")               << 1 << "FF"     << Texts{"FF", "255", "377", "11111111"};
    QTest::newRow("hex mixed")               << 1 << "fF"     << Texts{"fF", "255", "377", "11111111"};
    QTest::newRow("hex keeps leading zeros") << 1 << "00ff"   << Texts{"00ff", "255", "377", "11111111"};
    QTest::newRow("decimal leading zero")    << 2 << "007"    << Texts{"7", "007", "7", "111"};
    QTest::newRow("octal")                   << 3 << "177"    << Texts{"7F", "127", "177", "1111111"};
    QTest::newRow("binary")                  << 4 << "101"    << Texts{"5", "5", "5", "101"};
    QTest::newRow("zero")                    << 2 << "0"      << Texts{"0", "0", "0", "0"};
    // Characters outside a field's set are dropped as they are typed.
    QTest::newRow("hex drops g")             << 1 << "1g2"    << Texts{"12", "18", "22", "10010"};
    QTest::newRow("decimal drops letters and signs")
                                             << 2 << "-1a.2 " << Texts{"C", "12", "14", "1100"};
    QTest::newRow("octal drops 8 and 9")     << 3 << "1893"   << Texts{"B", "11", "13", "1011"};
    QTest::newRow("binary drops 2")          << 4 << "1021"   << Texts{"5", "5", "5", "101"};
    // clang-format on
}

void Form1Test::typingRewritesTheOtherFields()
{
    QFETCH(int, source);
    QFETCH(QString, keys);
    QFETCH(Texts, expected);
    replaceWith(source, keys);
    QCOMPARE(texts(), expected);
    QCOMPARE(status(), QString());
    QVERIFY(!form_->locked());
    QVERIFY(!form_->updatePending());
}

void Form1Test::nonLatinAndInputMethodCharactersAreFiltered()
{
    field(2)->clear();
    for (const QString &typed : {QStringLiteral("4"), QString(QChar(0x0663)), QString(QChar(0xE9)),
                                 QString(QChar(0xFF12)), QStringLiteral("2")})
        QTest::sendKeyEvent(QTest::Click, field(2), Qt::Key_unknown, typed, Qt::NoModifier);
    QCOMPARE(texts(), (Texts{"2A", "42", "52", "101010"}));

    // An input method's committed text passes the same filter, character by character.
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromUtf8("1\u0661x7"));
    QApplication::sendEvent(field(2), &committed);
    QCOMPARE(texts(), (Texts{"1079", "4217", "10171", "1000001111001"}));

    // A key that brings several characters at once keeps those the field takes.
    QTest::sendKeyEvent(QTest::Click, field(2), Qt::Key_unknown, QStringLiteral("x5y"),
                        Qt::NoModifier);
    QCOMPARE(texts(), (Texts{"A4BF", "42175", "122277", "1010010010111111"}));

    // A letter held with Alt that is no access key types nothing, not even a digit of the base.
    for (Qt::Key key : {Qt::Key_Z, Qt::Key_Q, Qt::Key_A, Qt::Key_1})
        QTest::keyClick(field(1), key, Qt::AltModifier);
    QCOMPARE(texts(), (Texts{"A4BF", "42175", "122277", "1010010010111111"}));
}

// A click puts the cursor where it lands and converts nothing; the middle button pastes the
// selection only on systems that keep one (not Qt's offscreen platform), and changes nothing
// elsewhere.
void Form1Test::clicksInAField()
{
    replaceWith(2, "1234");
    QTest::mouseClick(field(2), Qt::LeftButton, {}, QPoint(3, field(2)->height() / 2));
    QCOMPARE(field(2)->cursorPosition(), 0);
    QTest::keyClick(field(2), Qt::Key_9);
    QCOMPARE(texts(), (Texts{"16462", "91234", "262142", "10110010001100010"}));

    QApplication::clipboard()->setText(QStringLiteral("77"), QClipboard::Selection);
    QSignalSpy beeps(form_, &Form1::beeped);
    QTest::mouseClick(field(3), Qt::MiddleButton, {}, QPoint(3, field(3)->height() / 2));
    if (!QApplication::clipboard()->supportsSelection())
        QCOMPARE(texts(), (Texts{"16462", "91234", "262142", "10110010001100010"}));
    QCOMPARE(beeps.count(), 0);
}

// Each typed key rewrites each other field once, and the source never.
void Form1Test::ownWritesStartNoSecondUpdate()
{
    std::array<std::unique_ptr<QSignalSpy>, 4> changes;
    for (int i = 0; i < 4; ++i)
        changes[i] = std::make_unique<QSignalSpy>(field(i + 1), &QLineEdit::textChanged);
    typeInto(2, "5"); // "05"
    typeInto(2, "9"); // "059"
    QCOMPARE(texts(), (Texts{"3B", "059", "73", "111011"}));
    for (const auto &spy : changes)
        QCOMPARE(spy->count(), 2);
}

void Form1Test::edgesOfTheRange_data()
{
    QTest::addColumn<Input>("input");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Texts>("expected");

    const QString ones31(31, u'1');
    const Texts largest{"7FFFFFFF", "2147483647", "17777777777", ones31};
    const QString twoTo31Binary = "1" + QString(31, u'0');
    struct Row
    {
        const char *name;
        int source;
        QString text;
        Texts typed; // every key but the last converts
        Texts pasted; // from four zeros, in one edit
    };
    const QList<Row> rows{
            {"2^31 - 1 hexadecimal", 1, "7FFFFFFF", largest, largest},
            {"2^31 - 1 decimal", 2, "2147483647", largest, largest},
            {"2^31 - 1 octal", 3, "17777777777", largest, largest},
            {"2^31 - 1 binary", 4, ones31, largest, largest},
            // Beyond the range the last edit overflows: fields written before the failure keep
            // their new text, the others what they showed before it. From hexadecimal, the decimal
            // text comes before the hexadecimal one fails.
            {"2^31 hexadecimal",
             1,
             "80000000",
             {"80000000", "2147483648", "1000000000", "1" + QString(27, u'0')},
             {"80000000", "2147483648", "0", "0"}},
            {"2^31 decimal",
             2,
             "2147483648",
             {"CCCCCCC", "2147483648", "1463146314", "1100110011001100110011001100"},
             {"0", "2147483648", "0", "0"}},
            {"2^31 octal",
             3,
             "20000000000",
             {"10000000", "268435456", "20000000000", "1" + QString(28, u'0')},
             {"0", "0", "20000000000", "0"}},
            {"2^31 binary",
             4,
             twoTo31Binary,
             {"40000000", "1073741824", "10000000000", twoTo31Binary},
             {"0", "0", "0", twoTo31Binary}},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s typed", row.name) << Input::Typed << row.source << row.text << row.typed;
        QTest::addRow("%s pasted", row.name)
                << Input::Pasted << row.source << row.text << row.pasted;
    }
}

// The largest value converts; one more locks the converter, silently, until CE.
void Form1Test::edgesOfTheRange()
{
    QFETCH(Input, input);
    QFETCH(int, source);
    QFETCH(QString, text);
    QFETCH(Texts, expected);
    QSignalSpy beeps(form_, &Form1::beeped);
    if (input == Input::Typed)
        replaceWith(source, text);
    else
        converter_.pasteInto(source, text);
    QCOMPARE(texts(), expected);
    QCOMPARE(beeps.count(), 0);
    QVERIFY(!form_->updatePending());
    const bool overflows = expected.decimal != QLatin1String("2147483647");
    QCOMPARE(form_->locked(), overflows);
    QCOMPARE(status(), overflows ? kOverflow : QString());
    if (!overflows)
        return;

    QTest::mouseClick(form_->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
    QCOMPARE(status(), QString());
    QVERIFY(!form_->locked());
    typeInto(4, "11");
    QCOMPARE(texts(), (Texts{"3", "3", "3", "011"}));
}

void Form1Test::lockedKeyResetsAndDiscards()
{
    replaceWith(2, "9999999999");
    QVERIFY(form_->locked());
    QSignalSpy beeps(form_, &Form1::beeped);
    for (int number = 1; number <= 4; ++number) {
        typeInto(number, "1");
        QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
        QCOMPARE(status(), kOverflow);
        QVERIFY(form_->locked());
    }
    typeInto(1, "z"); // even a character the field would refuse
    QCOMPARE(beeps.count(), 5);
    QVERIFY(form_->locked());
}

void Form1Test::emptiedFieldShowsTheMessageBox_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("message");
    QTest::newRow("hex") << 1 << "An unexpected error has occured. 5 - Invalid argument";
    QTest::newRow("decimal") << 2 << "An unexpected error has occured. 13 - Type mismatch";
    QTest::newRow("octal") << 3 << "An unexpected error has occured. 13 - Type mismatch";
    QTest::newRow("binary") << 4 << "An unexpected error has occured. 5 - Invalid argument";
}

void Form1Test::emptiedFieldShowsTheMessageBox()
{
    QFETCH(int, source);
    QFETCH(QString, message);
    replaceWith(source, "10");
    const auto boxes = answeringMessageBoxes([&] {
        QTest::keyClick(field(source), Qt::Key_Backspace);
        QTest::keyClick(field(source), Qt::Key_Backspace);
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, message);
    QCOMPARE(boxes[0].title, QStringLiteral("Zelk"));
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].buttonCount, 1);

    // The first Backspace converted "1"; the second emptied the field and changed nothing else.
    Texts expected{"1", "1", "1", "1"};
    expected[source] = QString();
    QCOMPARE(texts(), expected);
    QVERIFY(!form_->locked());
    typeInto(source, "1");
    QCOMPARE(texts()[1], QStringLiteral("1"));
}

void Form1Test::clearingInEveryState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("byEscape");
    for (const char *state : {"idle", "pending", "locked"}) {
        QTest::addRow("%s by CE", state) << QString::fromLatin1(state) << false;
        QTest::addRow("%s by Escape", state) << QString::fromLatin1(state) << true;
    }
}

void Form1Test::clearingInEveryState()
{
    QFETCH(QString, state);
    QFETCH(bool, byEscape);
    replaceWith(3, "17");
    if (state == "pending") { // a Backspace at the start: kept, but it changed nothing
        QTest::keyClick(field(3), Qt::Key_Home);
        QTest::keyClick(field(3), Qt::Key_Backspace);
    }
    if (state == "locked")
        replaceWith(1, "FFFFFFFFF");
    QCOMPARE(form_->locked(), state == "locked");

    if (byEscape)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else
        QTest::mouseClick(form_->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
    QCOMPARE(status(), QString());
    QVERIFY(!form_->locked());
    QVERIFY(!form_->updatePending());
}

void Form1Test::discardedCharacterChangesNothing()
{
    replaceWith(2, "25");
    QCOMPARE(form_->sourceField(), std::optional(zelk::Base::Decimal));
    typeInto(4, "2"); // refused by the binary field
    QCOMPARE(form_->sourceField(), std::optional(zelk::Base::Decimal));
    QVERIFY(!form_->updatePending());
    QCOMPARE(texts(), (Texts{"19", "25", "31", "11001"}));
    // CE right after it leaves no stale value behind.
    QTest::mouseClick(form_->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
}

void Form1Test::editsOtherThanTypingConvert()
{
    replaceWith(2, "255");
    QTest::keyClick(field(2), Qt::Key_Home);
    QTest::keyClick(field(2), Qt::Key_Delete); // "55"
    QCOMPARE(texts(), (Texts{"37", "55", "67", "110111"}));

    field(2)->setSelection(0, 1);
    QTest::keyClick(field(2), Qt::Key_X, Qt::ControlModifier); // cut: "5"
    QCOMPARE(texts(), (Texts{"5", "5", "5", "101"}));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5"));

    QTest::keyClick(field(2), Qt::Key_Z, Qt::ControlModifier); // undo the cut: "55"
    QCOMPARE(texts(), (Texts{"37", "55", "67", "110111"}));

    // An edit in another field makes that field the source.
    field(4)->setCursorPosition(0);
    QTest::keyClick(field(4), Qt::Key_Delete); // "10111"
    QCOMPARE(texts(), (Texts{"17", "23", "27", "10111"}));
    QCOMPARE(form_->sourceField(), std::optional(zelk::Base::Binary));
}

void Form1Test::editWhileLockedResets()
{
    replaceWith(4, "1" + QString(32, u'0'));
    QVERIFY(form_->locked());
    QSignalSpy beeps(form_, &Form1::beeped);
    field(4)->setCursorPosition(0);
    QTest::keyClick(field(4), Qt::Key_Delete);
    QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
    QCOMPARE(status(), kOverflow);
    QCOMPARE(beeps.count(), 1);
    QTest::keyClick(field(4), Qt::Key_Right); // moving the cursor is no edit
    QCOMPARE(beeps.count(), 1);
    QVERIFY(form_->locked());
}

void Form1Test::paste_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Texts>("expected"); // empty: the paste is refused

    // clang-format off
    QTest::newRow("hex with prefix")            << 1 << "0x1F"        << Texts{"1F", "31", "37", "11111"};
    QTest::newRow("hex upper prefix")           << 1 << "0XfF"        << Texts{"fF", "255", "377", "11111111"};
    QTest::newRow("decimal with spaces and underscores")
                                                << 2 << " 1_000\n"    << Texts{"3E8", "1000", "1750", "1111101000"};
    QTest::newRow("octal with prefix")          << 3 << "0o17"        << Texts{"F", "15", "17", "1111"};
    QTest::newRow("binary with prefix")         << 4 << "0b1010_1010" << Texts{"AA", "170", "252", "10101010"};
    QTest::newRow("hex beyond the range")       << 1 << "FFFFFFFFFFFFFFFF"
                                                                      << Texts{"FFFFFFFFFFFFFFFF", "1.84467440737096E+19", "0", "0"};
    QTest::newRow("decimal refuses letters")    << 2 << "12a"         << Texts{};
    QTest::newRow("decimal refuses a prefix")   << 2 << "0x12"        << Texts{};
    QTest::newRow("binary refuses 2")           << 4 << "102"         << Texts{};
    QTest::newRow("octal refuses two prefixes") << 3 << "0o0o7"       << Texts{};
    QTest::newRow("nothing left")               << 1 << " 0x "        << Texts{};
    // clang-format on
}

void Form1Test::paste()
{
    QFETCH(int, target);
    QFETCH(QString, clipboard);
    QFETCH(Texts, expected);
    QSignalSpy beeps(form_, &Form1::beeped);
    converter_.pasteInto(target, clipboard);
    if (expected.hex.isEmpty()) {
        QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
        QCOMPARE(beeps.count(), 1);
    } else {
        QCOMPARE(texts(), expected);
        QCOMPARE(beeps.count(), 0);
    }
}

void Form1Test::dropConvertsLikeAPaste()
{
    auto dropData = [this](const QMimeData &data) {
        const QPointF at = field(1)->rect().center();
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field(1), &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field(1), &dropped);
        return dropped.isAccepted();
    };
    auto drop = [&dropData](const QString &text) {
        QMimeData data;
        data.setText(text);
        return dropData(data);
    };
    field(1)->clear();
    drop("0xAB");
    QCOMPARE(texts(), (Texts{"AB", "171", "253", "10101011"}));
    QSignalSpy beeps(form_, &Form1::beeped);
    drop("xyz");
    QCOMPARE(texts(), (Texts{"AB", "171", "253", "10101011"}));
    QCOMPARE(beeps.count(), 1);

    // Something that is not text is no drop at all.
    QMimeData picture;
    picture.setData(QStringLiteral("image/png"), QByteArray("\x89PNG"));
    QVERIFY(!dropData(picture));
    QCOMPARE(texts(), (Texts{"AB", "171", "253", "10101011"}));
    QCOMPARE(beeps.count(), 1);
}

// The field's own menu: its Paste follows the paste rules, its other edits convert.
void Form1Test::contextMenuEditsConvert()
{
    // Picks a command of the menu by its caption, as a user reads it.
    auto choose = [this](int number, const char *caption) {
        QTimer::singleShot(0, [caption] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (QAction *action : menu->actions()) {
                if (action->text().startsWith(QLatin1String(caption)))
                    action->trigger();
            }
            menu->close();
        });
        QContextMenuEvent opened(QContextMenuEvent::Mouse, QPoint(5, 5),
                                 field(number)->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(field(number), &opened);
    };
    QSignalSpy beeps(form_, &Form1::beeped);
    QApplication::clipboard()->setText(QStringLiteral("0b1_0000"));
    field(4)->selectAll();
    choose(4, "&Paste");
    QCOMPARE(texts(), (Texts{"10", "16", "20", "10000"}));

    QApplication::clipboard()->setText(QStringLiteral("0x10"));
    field(2)->selectAll();
    choose(2, "&Paste"); // refused: the decimal field takes no prefix
    QCOMPARE(texts(), (Texts{"10", "16", "20", "10000"}));
    QCOMPARE(beeps.count(), 1);

    field(3)->setSelection(0, 1);
    choose(3, "Delete"); // "0"
    QCOMPARE(texts(), (Texts{"0", "0", "0", "0"}));
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(form_->sourceField(), std::optional(zelk::Base::Octal));
}

namespace {

// The menu's entry of that name, or null.
QAction *entry(QMenu *menu, const char *name)
{
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

} // namespace

// Copy with Prefix puts the base's prefix before the digits, and what it copies, pasted back
// after CE, gives the same value. The decimal field has no prefix and no such entry.
void Form1Test::copyWithPrefix_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("copied");
    QTest::newRow("hexadecimal") << 1 << "0xFF";
    QTest::newRow("octal") << 3 << "0o377";
    QTest::newRow("binary") << 4 << "0b11111111";
    QTest::newRow("decimal") << 2 << "";
}

void Form1Test::copyWithPrefix()
{
    QFETCH(int, number);
    QFETCH(QString, copied);
    replaceWith(2, "255");
    const Texts value = texts();
    QApplication::clipboard()->clear();
    inContextMenu(field(number), [&copied](QMenu *menu) {
        QAction *copy = entry(menu, "copyWithPrefix");
        QCOMPARE(copy != nullptr, !copied.isEmpty());
        if (copy) {
            QCOMPARE(copy->text(), QStringLiteral("Copy with Prefix"));
            QVERIFY(copy->isEnabled());
            copy->trigger();
        }
    });
    if (copied.isEmpty())
        return;
    QCOMPARE(QApplication::clipboard()->text(), copied);

    QTest::mouseClick(form_->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    converter_.pasteInto(number, QApplication::clipboard()->text());
    QCOMPARE(texts(), value);
}

// Copy All Bases copies a line for each field, in field order, with its caption as shown; a
// paste of that into a field is refused like any other text that is not a number.
void Form1Test::copyAllBases()
{
    replaceWith(1, "a4bF");
    for (int number = 1; number <= 4; ++number) {
        QApplication::clipboard()->clear();
        inContextMenu(field(number), [](QMenu *menu) {
            QAction *copy = entry(menu, "copyAllBases");
            QVERIFY(copy);
            QCOMPARE(copy->text(), QStringLiteral("Copy All Bases"));
            QVERIFY(copy->isEnabled());
            // After Qt's own entries.
            QVERIFY(menu->actions().indexOf(copy) > 5);
            copy->trigger();
        });
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Hexadecimal: a4bF\nDecimal: 42175\nOctadecimal: 122277\n"
                                "Binary: 1010010010111111"));
    }
    QSignalSpy beeps(form_, &Form1::beeped);
    const Texts before = texts();
    converter_.pasteInto(2, QApplication::clipboard()->text());
    QCOMPARE(texts(), before);
    QCOMPARE(beeps.count(), 1);
}

// While the fields do not hold one value, locked or with one of them empty, both are greyed.
void Form1Test::copyCommandsGreyed_data()
{
    QTest::addColumn<QString>("typed"); // into the decimal field
    QTest::newRow("locked") << "3000000000";
    QTest::newRow("decimal empty") << "";
}

void Form1Test::copyCommandsGreyed()
{
    QFETCH(QString, typed);
    answeringMessageBoxes([&] {
        replaceWith(2, typed.isEmpty() ? QStringLiteral("1") : typed);
        if (typed.isEmpty())
            QTest::keyClick(field(2), Qt::Key_Backspace);
    });
    for (int number : {1, 2}) {
        inContextMenu(field(number), [number](QMenu *menu) {
            QVERIFY(!entry(menu, "copyAllBases")->isEnabled());
            if (number == 1)
                QVERIFY(!entry(menu, "copyWithPrefix")->isEnabled());
        });
    }
}

void Form1Test::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<QString>("shown"); // empty: the strip keeps what it showed

    const QList<std::pair<const char *, const char *>> controls{
            {"Text1", "Enter a hexadecimal amount here"},
            {"Text2", "Enter a decimal amount here"},
            {"Text3", "Enter an octadecimal amount here"},
            {"Text4", "Enter a binary amount here"},
            {"btnCE", "Clear"},
            {"Label1", ""},
            {"Label2", ""},
            {"Label3", ""},
            {"Label4", ""},
            {"s", ""},
            {"menu bar", ""},
    };
    for (bool locked : {false, true}) {
        for (const auto &[control, shown] : controls)
            QTest::addRow("%s%s", control, locked ? " locked" : "") << control << locked << shown;
        QTest::addRow("background%s", locked ? " locked" : "") << "background" << locked << "-";
    }
}

// Over a field or CE the strip says what it is for; over the bare background it clears; over
// anything else it keeps its line.
void Form1Test::hints()
{
    QFETCH(QString, control);
    QFETCH(bool, locked);
    QFETCH(QString, shown);

    auto pointOf = [this](const QWidget *widget) {
        return widget->mapTo(form_, widget->rect().center());
    };
    if (locked)
        replaceWith(3, "77777777777");
    else
        QTest::mouseMove(form_, pointOf(field(2)));
    const QString before = status();
    QVERIFY(!before.isEmpty());

    QPoint at;
    if (control == "background")
        at = form_->centralWidget()->mapTo(form_, QPoint(300, 60));
    else if (control == "menu bar")
        at = QPoint(form_->width() - 5, form_->menuBar()->height() / 2);
    else
        at = pointOf(form_->findChild<QWidget *>(control));
    QTest::mouseMove(form_, at);

    if (shown == "-")
        QCOMPARE(status(), QString());
    else
        QCOMPARE(status(), shown.isEmpty() ? before : shown);
    QCOMPARE(form_->locked(), locked);
}

void Form1Test::statusStripKeepsItsLine()
{
    QWidget *strip = form_->findChild<QWidget *>("s");
    const QImage empty = strip->grab().toImage();
    replaceWith(1, "100000000");
    const QImage shown = strip->grab().toImage();
    QVERIFY(shown != empty);
    form_->hide();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_));
    QCOMPARE(strip->grab().toImage(), shown);
}

void Form1Test::screenReaderSeesNamesAndStatus()
{
    // Each field is read by its name and its whole value: one run of text attributes over all
    // of it, wherever the screen reader asks.
    const QStringList names{"Hexadecimal", "Decimal", "Octadecimal", "Binary"};
    replaceWith(2, "255");
    const QStringList values{"FF", "255", "377", "11111111"};
    for (int number = 1; number <= 4; ++number) {
        QAccessibleInterface *a11y = QAccessible::queryAccessibleInterface(field(number));
        QCOMPARE(a11y->text(QAccessible::Name), names[number - 1]);
        QCOMPARE(a11y->text(QAccessible::Value), values[number - 1]);
        QAccessibleTextInterface *text = a11y->textInterface();
        QVERIFY(text);
        QCOMPARE(text->text(0, text->characterCount()), values[number - 1]);
        for (int offset : {0, 1, int(values[number - 1].size())}) {
            int start = -1, end = -1;
            text->attributes(offset, &start, &end);
            QCOMPARE(std::pair(start, end), std::pair(0, int(values[number - 1].size())));
        }
    }
    QWidget *strip = form_->findChild<QWidget *>("s");
    QAccessibleInterface *status = QAccessible::queryAccessibleInterface(strip);
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("Status"));
    QCOMPARE(status->role(), QAccessible::StatusBar);

    replaceWith(2, "3000000000");
    QCOMPARE(status->text(QAccessible::Description), kOverflow);
    QTest::mouseClick(form_->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    QCOMPARE(status->text(QAccessible::Description), QString());
}

void Form1Test::exitClosesTheWindow()
{
    form_->findChild<QAction *>("mnuExit")->trigger();
    QVERIFY(!form_->isVisible());
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
}

ZELK_GUI_TEST_MAIN(Form1Test)
#include "form1_test.moc"
