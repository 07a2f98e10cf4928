// The window never waits for the bell: with the sound theme's bell stuck in libcanberra (a
// stand-in that holds each sound until the test lets it go, as a slow sound server does), a
// refused key returns at once, the next keys are handled and the window repaints; the keys
// refused meanwhile make one more bell, not one each.
#include "desktop/bell_p.h"
#include "tests/support/convertertest.h"
#include "tests/support/testmain.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>

using namespace zelk::testing;

namespace {

// Counts the paint events a widget gets.
class Paints : public QObject
{
public:
    explicit Paints(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

class ThemeBellWindowTest : public ConverterTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refusedKeysNeverWaitForTheBell();

private:
    QString asked() const
    {
        QFile log(folder_.filePath(QStringLiteral("asked")));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    QTemporaryDir folder_;
};

void ThemeBellWindowTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    // ctest runs this with the stand-in first on the library path, and GNOME's setting at its
    // default (on).
    QVERIFY2(qEnvironmentVariable("LD_LIBRARY_PATH").contains(u"fake-canberra"),
             "run it through ctest, which puts the stand-in for libcanberra first");
    qputenv("ZELK_FAKE_CANBERRA_LOG", QFile::encodeName(folder_.filePath(QStringLiteral("asked"))));
    qputenv("ZELK_FAKE_CANBERRA_HOLD",
            QFile::encodeName(folder_.filePath(QStringLiteral("let-go"))));
    zelk::ringThemeBellOffscreen();
}

void ThemeBellWindowTest::refusedKeysNeverWaitForTheBell()
{
    const QString playing = QStringLiteral("play bell-window-system\n");
    replaceWith(2, "9999999999");
    QVERIFY(form_->locked());

    // Each refused key comes back at once while the bell is held: timed, since a key that waited
    // a second or two for the bell would pass everything else here.
    auto refusedAtOnce = [this](int number, const QString &key) {
        QElapsedTimer taken;
        taken.start();
        typeInto(number, key);
        const qint64 ms = taken.elapsed();
        return ms < 500 ? QString()
                        : QStringLiteral("the refused key %1 in field %2 took %3 ms while the bell "
                                         "was held: it waited for the bell")
                                  .arg(key)
                                  .arg(number)
                                  .arg(ms);
    };
    const QString late = refusedAtOnce(1, "1");
    QVERIFY2(late.isEmpty(), qPrintable(late));
    // The stand-in gives up on a held sound after 10 s: a key that came back only then waited.
    QVERIFY2(!asked().contains(u"gave up"),
             "the refused key waited for the bell: it came back only when libcanberra gave up");
    QTRY_COMPARE(asked(), playing);

    // Two more refused keys while the bell plays: they come back at once too, and nothing more
    // plays yet.
    for (const QString &later : {refusedAtOnce(3, "7"), refusedAtOnce(4, "1")})
        QVERIFY2(later.isEmpty(), qPrintable(later));
    QCOMPARE(status(), kOverflow);

    // The window goes on: CE unlocks it, a typed number converts, and it repaints.
    const Paints paints(field(4));
    QTest::keyClick(field(2), Qt::Key_Escape);
    QVERIFY(!form_->locked());
    replaceWith(2, "12");
    QCOMPARE(texts(), (Texts{"C", "12", "14", "1100"}));
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(asked(), playing);

    // Let go: the refused keys make one more bell, then the bell's thread waits for the next.
    QFile letGo(folder_.filePath(QStringLiteral("let-go")));
    QVERIFY(letGo.open(QIODevice::WriteOnly));
    QTRY_COMPARE(asked(),
                 playing + QStringLiteral("let go\n") + playing + QStringLiteral("let go\n"));
}

ZELK_GUI_TEST_MAIN(ThemeBellWindowTest)
#include "themebellwindow_test.moc"
