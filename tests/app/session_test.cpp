// One whole session with the program, from start to Exit: what a user does in a minute. Run
// under valgrind's memcheck too, where it must show no bad access and no leak of ours.

#include "tests/support/converterwindow.h"
#include "tests/support/testmain.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using zelk::Form1;
using namespace zelk::testing;

class SessionTest : public QObject
{
    Q_OBJECT

private slots:
    void aMinuteOfUse();
};

void SessionTest::aMinuteOfUse()
{
    ModalWatchdog watchdog(60000); // patient: valgrind makes everything slow
    auto *form = new Form1; // deletes itself on Exit, as the program's window does
    form->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<Form1> alive(form);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form));
    auto field = [form](int number) { return numberField(form, number); };

    replaceWith(form, 1, "1F");
    replaceWith(form, 2, "255");
    replaceWith(form, 3, "17");
    replaceWith(form, 4, "101");
    QCOMPARE(field(1)->text(), QStringLiteral("5"));
    for (int number = 1; number <= 4; ++number)
        QTest::mouseMove(field(number));

    replaceWith(form, 2, "99999999999");
    QVERIFY(form->locked());
    QTest::mouseClick(form->findChild<QPushButton *>("btnCE"), Qt::LeftButton);
    QVERIFY(!form->locked());

    // The About window twice: created the first time, shown again the second.
    for (int time = 0; time < 2; ++time) {
        QVERIFY(whileModal([form] { form->findChild<QAction *>("mnuAbout")->trigger(); },
                           [](QWidget *about) {
                               QTest::mouseMove(about->findChild<QLabel *>("lblWebsite"));
                               QTest::mouseClick(about->findChild<QPushButton *>("btnOK"),
                                                 Qt::LeftButton);
                           }));
        form->activateWindow();
    }

    form->findChild<QAction *>("mnuExit")->trigger();
    QTRY_VERIFY(alive.isNull());
    const QStringList unexpected = watchdog.unexpectedAtEnd();
    QVERIFY2(unexpected.isEmpty(),
             qPrintable(QStringLiteral("modal windows nobody expected: %1")
                                .arg(unexpected.join(u", "))));
}

ZELK_GUI_TEST_MAIN(SessionTest)
#include "session_test.moc"
