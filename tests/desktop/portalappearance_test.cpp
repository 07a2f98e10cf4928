// The desktop's appearance read from a stand-in for the settings portal on a private session
// bus, shown in the real windows: at the start, before the first paint, and live; and what a
// desktop that answers badly, late or not at all does to the start.

#include "about/focusring.h"
#include "desktop/portalappearance.h"
#include "tests/support/converterwindow.h"
#include "tests/support/testmain.h"
#include "ui/appearance.h"
#include "ui/readablecolour.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QMutex>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusMetaType>
#include <QtDBus/QDBusVariant>
#include <QtGui/QAction>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#include <memory>

using zelk::Appearance;
using zelk::ColourScheme;
using zelk::PortalAppearance;
using namespace zelk::testing;

namespace {

// The portal's own namespace for color-scheme, contrast and accent-color.
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
// The namespace that holds the boolean high-contrast key, read as "GNOME 43's high contrast".
const QString kGnome = QStringLiteral("org.gnome.desktop.a11y.interface");

// The accent colour as the portal sends it: a structure of three doubles.
struct Rgb
{
    // All three default to zero, so Rgb{} is a valid structure; badChangesCountAsDefaults sends it
    // as a color-scheme of the wrong type.
    double red = 0, green = 0, blue = 0;
};

// Marshals the accent as one D-Bus structure of three doubles, "(ddd)", which is how accent-color
// travels.
QDBusArgument &operator<<(QDBusArgument &argument, const Rgb &rgb)
{
    argument.beginStructure();
    argument << rgb.red << rgb.green << rgb.blue;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, Rgb &rgb)
{
    argument.beginStructure();
    argument >> rgb.red >> rgb.green >> rgb.blue;
    argument.endStructure();
    return argument;
}

} // namespace

// Lets QVariant::fromValue hold an Rgb, which accent() and the bad color-scheme change use.
Q_DECLARE_METATYPE(Rgb)

namespace {

using Settings = QMap<QString, QVariantMap>;

// A session bus of the test's own, with nothing to start on demand: no real portal answers on it.
class PrivateBus
{
public:
    // Writes a session-bus config that listens on a socket in the temporary folder and lets anyone
    // send, receive and own any name. It then starts dbus-daemon with that config and keeps the
    // address the daemon prints. It returns false if the config cannot be written, the daemon does
    // not start, or no address is read.
    bool start()
    {
        QFile config(folder_.filePath(QStringLiteral("bus.conf")));
        if (!config.open(QIODevice::WriteOnly))
            return false;
        config.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                     "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/"
                     "busconfig.dtd\">\n<busconfig><type>session</type><listen>unix:dir="
                     + QFile::encodeName(folder_.path())
                     + "</listen><policy context=\"default\"><allow send_destination=\"*\"/>"
                       "<allow receive_sender=\"*\"/>"
                       "<allow own=\"*\"/></policy></busconfig>\n");
        config.close();
        // With --nofork the daemon stays this QProcess's child, so the destructor can stop it.
        // --print-address makes it write its address as the first line on stdout.
        daemon_.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--config-file=") + config.fileName(),
                       QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        if (!daemon_.waitForStarted() || !daemon_.waitForReadyRead())
            return false;
        address_ = QString::fromLocal8Bit(daemon_.readLine().trimmed());
        // An empty first line also counts as a failure, because connect() would have nowhere to
        // go.
        return !address_.isEmpty();
    }
    // Stops the daemon before the temporary folder that holds its socket and config is removed.
    ~PrivateBus()
    {
        daemon_.terminate();
        daemon_.waitForFinished();
    }
    // Qt keeps named connections: asking for the same name again gives back the open connection.
    // For that reason cleanup() disconnects "portal" and "zelk", so that each test gets a new one.
    QDBusConnection connect(const QString &name) const
    {
        return QDBusConnection::connectToBus(address_, name);
    }

private:
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

// The portal's settings interface as the test sets it up. It lives on a thread of its own, so
// that it answers while the program waits for it.
class StandInPortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    // AtOnce replies straight away. After300Ms replies later than the start's 100 ms time-out.
    // Never keeps the caller waiting until it gives up. NotTheSettings replies with a string,
    // where a map of settings is expected.
    enum class Answer { AtOnce, After300Ms, Never, NotTheSettings };
    // Registers the enum so it can be a QTest data column.
    Q_ENUM(Answer)

    explicit StandInPortal(const QDBusConnection &bus)
        : bus_(bus)
    {
        // Exports the slots at the portal's object path and takes its well-known name, so ReadAll
        // is a D-Bus method the program can call. This runs in init() on the test's thread, before
        // the object moves to the portal thread.
        bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                            QDBusConnection::ExportAllSlots);
        bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
    }
    ~StandInPortal() override
    {
        bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus_.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
    }

    // Takes the mutex because ReadAll reads these fields on the portal thread.
    void set(const Settings &settings, Answer answer)
    {
        const QMutexLocker lock(&mutex_);
        settings_ = settings;
        answer_ = answer;
    }

    // Emits SettingChanged(group, key, value) from the caller's thread. The value is wrapped in
    // QDBusVariant so it goes out as a D-Bus variant whatever its own type, which lets tests send
    // the wrong types on purpose.
    void change(const QString &group, const QString &key, const QVariant &value) const
    {
        QDBusMessage signal =
                QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/portal/desktop"),
                                           QStringLiteral("org.freedesktop.portal.Settings"),
                                           QStringLiteral("SettingChanged"));
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        bus_.send(signal);
    }

public slots:
    // The trailing QDBusMessage parameter makes Qt hand over the call itself. setDelayedReply
    // stops Qt from answering the void slot on its own, so this code decides whether, when and
    // with what to reply.
    void ReadAll(const QStringList &groups, const QDBusMessage &call)
    {
        const QMutexLocker lock(&mutex_);
        call.setDelayedReply(true);
        QDBusMessage reply;
        if (answer_ == Answer::NotTheSettings) {
            reply = call.createReply(QStringLiteral("dark"));
        } else {
            Settings asked;
            // Only the groups that are both asked for and set go into the reply. An asked group
            // that is not set is left out instead of sent empty, so "no namespace" gets back an
            // empty map.
            for (const QString &group : groups) {
                if (settings_.contains(group))
                    asked.insert(group, settings_.value(group));
            }
            reply = call.createReply(QVariant::fromValue(asked));
        }
        switch (answer_) {
        case Answer::Never:
            return;
        case Answer::After300Ms:
            // The timer belongs to this object, so it fires on the portal thread's event loop,
            // which initTestCase starts. The lambda keeps its own copy of the reply.
            QTimer::singleShot(300, this, [this, reply] { bus_.send(reply); });
            return;
        default:
            bus_.send(reply);
        }
    }

private:
    // A connection of its own, named "portal", so the program's calls on "zelk" go through the
    // daemon just as they would to a real portal.
    QDBusConnection bus_;
    // Guards settings_ and answer_, which the test thread writes and the portal thread reads.
    QMutex mutex_;
    Settings settings_;
    Answer answer_ = Answer::AtOnce;
};

// Builds an accent-color value that marshals as "(ddd)".
QVariant accent(double red, double green, double blue)
{
    return QVariant::fromValue(Rgb{red, green, blue});
}

// The converter window's background at its first paint.
class FirstPaintColour : public QObject
{
public:
    // An application-wide filter, so it sees the converter window's paint without knowing the
    // window in advance.
    FirstPaintColour() { qApp->installEventFilter(this); }
    QColor background;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first paint of a Form1 is kept, since later paints find background already
        // valid. Returning false lets every event go on as usual.
        if (event->type() == QEvent::Paint && !background.isValid()) {
            if (auto *form = qobject_cast<zelk::Form1 *>(watched))
                background = form->palette().color(QPalette::Window);
        }
        return false;
    }
};

// The Window colour of the palette Qt builds from that grey; this is what a start with no dark
// scheme and no high contrast must show.
const QColor kLight = QPalette(QColor(0xef, 0xef, 0xef)).color(QPalette::Window);

// Dark means the window's background lightness is below one half.
bool isDark(const QWidget *window)
{
    return window->palette().color(QPalette::Window).lightnessF() < 0.5;
}

} // namespace

class PortalAppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    // First: a program's first connection to the portal's signal is the one that can fail.
    void followsChangesInBothWindows();
    void startsWithTheDesktopsAppearance_data();
    void startsWithTheDesktopsAppearance();
    void startsLightAndOnTimeWithoutAnAnswer_data();
    void startsLightAndOnTimeWithoutAnAnswer();
    void lateAnswerIsShownWhenItComes();
    void burstOfChangesShowsTheLast();
    void badChangesCountAsDefaults();
    void focusRingStandsOut_data();
    void focusRingStandsOut();

private:
    // Reads the portal as the program's start does, then shows the converter; returns the
    // window's background at its first paint.
    QColor start();

    // One daemon for the whole run. Declared first, it is destroyed last, after everything that
    // talks to it.
    PrivateBus bus_;
    QThread portalThread_;
    std::unique_ptr<StandInPortal> portal_;
    std::unique_ptr<PortalAppearance> appearance_;
    ConverterUnderTest converter_;
    // Kept so that cleanup() can cut live updates before the appearance object goes away.
    QMetaObject::Connection applying_;
};

// Rgb is registered both as a meta-type and for D-Bus marshalling, and Settings as the a{sa{sv}}
// reply. The portal thread is started here because delayed replies need its event loop.
void PortalAppearanceTest::initTestCase()
{
    qRegisterMetaType<Rgb>();
    qDBusRegisterMetaType<Rgb>();
    qDBusRegisterMetaType<Settings>();
    QVERIFY(bus_.start());
    portalThread_.start();
}

// The thread must be stopped before the fixture is destroyed with it.
void PortalAppearanceTest::cleanupTestCase()
{
    portalThread_.quit();
    portalThread_.wait();
}

void PortalAppearanceTest::init()
{
    // Whatever the desktop says, Zelk prints nothing outside its debug output. The offscreen
    // platform's notes on what it cannot do are not Zelk's.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^(?!This plugin does not support)")));
    // The object is built and registered on the test's thread, then moved, so its slots and timers
    // run on the portal thread.
    portal_ = std::make_unique<StandInPortal>(bus_.connect(QStringLiteral("portal")));
    portal_->moveToThread(&portalThread_);
}

void PortalAppearanceTest::cleanup()
{
    QVERIFY(converter_.finish().isEmpty());
    QObject::disconnect(applying_);
    appearance_.reset();
    portal_.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("zelk"));
    zelk::applyAppearance(Appearance());
}

// Building PortalAppearance reads the portal and may wait up to its time-out. The result is
// applied before any window exists, and only then are live changes hooked up. The first-paint
// watcher is set up before the converter starts. If the converter fails to start, an invalid
// colour is returned.
QColor PortalAppearanceTest::start()
{
    appearance_ = std::make_unique<PortalAppearance>(bus_.connect(QStringLiteral("zelk")));
    zelk::applyAppearance(appearance_->appearance());
    applying_ = QObject::connect(appearance_.get(), &PortalAppearance::changed, qApp,
                                 &zelk::applyAppearance);
    const FirstPaintColour firstPaint;
    if (!converter_.start())
        return {};
    return firstPaint.background;
}

void PortalAppearanceTest::startsWithTheDesktopsAppearance_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("highContrast");
    QTest::addColumn<QColor>("highlight"); // invalid: the palette's own

    // Wraps one color-scheme value in the portal's namespace.
    const auto scheme = [](const QVariant &value) {
        return Settings{{kAppearance, {{QStringLiteral("color-scheme"), value}}}};
    };
    QTest::newRow("prefer dark") << scheme(1u) << true << false << QColor();
    QTest::newRow("prefer light") << scheme(2u) << false << false << QColor();
    QTest::newRow("no preference") << scheme(0u) << false << false << QColor();
    QTest::newRow("unknown scheme") << scheme(7u) << false << false << QColor();
    QTest::newRow("scheme of the wrong type")
            << scheme(QStringLiteral("dark")) << false << false << QColor();
    // The int 1 goes out as a signed 32-bit value; only the unsigned type counts, so this row
    // starts light.
    QTest::newRow("signed scheme") << scheme(1) << false << false << QColor();
    QTest::newRow("no key") << Settings{{kAppearance, {}}} << false << false << QColor();
    QTest::newRow("no namespace") << Settings() << false << false << QColor();
    QTest::newRow("higher contrast") << Settings{{kAppearance, {{QStringLiteral("contrast"), 1u}}}}
                                     << false << true << QColor();
    QTest::newRow("GNOME 43's high contrast")
            << Settings{{kGnome, {{QStringLiteral("high-contrast"), true}}}} << false << true
            << QColor();
    // The older key counts only as a boolean; an unsigned 1 leaves contrast at normal.
    QTest::newRow("GNOME 43's high contrast of the wrong type")
            << Settings{{kGnome, {{QStringLiteral("high-contrast"), 1u}}}} << false << false
            << QColor();
    // An accent with every component in 0..1 becomes the palette's Highlight exactly.
    QTest::newRow("dark, accent") << Settings{{kAppearance,
                                               {{QStringLiteral("color-scheme"), 1u},
                                                {QStringLiteral("accent-color"),
                                                 accent(0.2, 0.6, 0.2)}}}}
                                  << true << false << QColor::fromRgbF(0.2f, 0.6f, 0.2f);
    // One component out of range rejects the whole accent, and the palette keeps its own
    // highlight.
    QTest::newRow("accent out of range")
            << Settings{{kAppearance, {{QStringLiteral("accent-color"), accent(-1, 2, 0.5)}}}}
            << false << false << QColor();
    QTest::newRow("accent of the wrong type")
            << Settings{{kAppearance, {{QStringLiteral("accent-color"), 0.5}}}} << false << false
            << QColor();
}

// The first paint already has the desktop's colours.
void PortalAppearanceTest::startsWithTheDesktopsAppearance()
{
    QFETCH(Settings, settings);
    QFETCH(bool, dark);
    QFETCH(bool, highContrast);
    QFETCH(QColor, highlight);
    portal_->set(settings, StandInPortal::Answer::AtOnce);
    const QColor firstPaint = start();
    QCOMPARE(firstPaint.lightnessF() < 0.5, dark);
    if (!dark && !highContrast)
        QCOMPARE(firstPaint, kLight);
    QCOMPARE(zelk::appearanceShown().highContrast, highContrast);
    const QPalette shown = converter_.form()->palette();
    if (highContrast)
        QVERIFY(zelk::contrastRatio(shown.color(QPalette::WindowText),
                                    shown.color(QPalette::Window))
                >= 7.0);
    if (highlight.isValid())
        QCOMPARE(shown.color(QPalette::Highlight), highlight);
}

// With no portal, the name has no owner and the call fails at once. Never makes the start wait the
// whole time-out. NotTheSettings gets an answer of the wrong type back without waiting.
void PortalAppearanceTest::startsLightAndOnTimeWithoutAnAnswer_data()
{
    QTest::addColumn<bool>("portal");
    QTest::addColumn<StandInPortal::Answer>("answer");
    QTest::addColumn<bool>("waits"); // for the whole of the start's time-out
    QTest::newRow("no portal") << false << StandInPortal::Answer::AtOnce << false;
    QTest::newRow("never answers") << true << StandInPortal::Answer::Never << true;
    QTest::newRow("not the settings") << true << StandInPortal::Answer::NotTheSettings << false;
}

void PortalAppearanceTest::startsLightAndOnTimeWithoutAnAnswer()
{
    QFETCH(bool, portal);
    QFETCH(StandInPortal::Answer, answer);
    QFETCH(bool, waits);
    if (!portal)
        portal_.reset();
    else
        portal_->set({{kAppearance, {{QStringLiteral("color-scheme"), 1u}}}}, answer);
    // Pins the time-out at 100 ms, so the 95 ms lower bound and the 1 s upper bound below keep
    // their meaning.
    QCOMPARE(PortalAppearance::kStartTimeoutMs, 100);
    QElapsedTimer clock;
    clock.start();
    // Only the constructor is timed, because that is where the start waits for the portal.
    appearance_ = std::make_unique<PortalAppearance>(bus_.connect(QStringLiteral("zelk")));
    const qint64 waited = clock.elapsed();
    // The start waits for the portal's time-out and no longer; the margin is for a busy machine.
    if (waits)
        QVERIFY2(waited >= PortalAppearance::kStartTimeoutMs - 5,
                 qPrintable(QString::number(waited)));
    QVERIFY2(waited < 1000, qPrintable(QString::number(waited)));
    // Whatever went wrong, the start falls back to the default appearance, and the window paints
    // light.
    QCOMPARE(appearance_->appearance(), Appearance());
    QVERIFY(converter_.start());
    QVERIFY(!isDark(converter_.form()));
}

// The reply comes at about 300 ms, after the 100 ms time-out, so the first paint is light. The
// late reply must still turn the window dark within 2 s.
void PortalAppearanceTest::lateAnswerIsShownWhenItComes()
{
    portal_->set({{kAppearance, {{QStringLiteral("color-scheme"), 1u}}}},
                 StandInPortal::Answer::After300Ms);
    QCOMPARE(start(), kLight);
    QTRY_VERIFY_WITH_TIMEOUT(isDark(converter_.form()), 2000);
}

// Starts light with empty settings, then changes the desktop while the modal About window is open.
// Dark, then an accent, then high contrast (a black window), then back to light with no high
// contrast. Each step must reach both windows.
void PortalAppearanceTest::followsChangesInBothWindows()
{
    portal_->set({}, StandInPortal::Answer::AtOnce);
    QCOMPARE(start(), kLight);
    QWidget *form = converter_.form();
    // The About window, open while the desktop changes.
    QVERIFY(whileModal([form] { form->findChild<QAction *>("mnuAbout")->trigger(); },
                       [this, form](QWidget *about) {
                           portal_->change(kAppearance, QStringLiteral("color-scheme"), 1u);
                           QTRY_VERIFY_WITH_TIMEOUT(isDark(about) && isDark(form), 1000);
                           portal_->change(kAppearance, QStringLiteral("accent-color"),
                                           accent(1, 0.5, 0));
                           QTRY_COMPARE_WITH_TIMEOUT(about->palette().color(QPalette::Highlight),
                                                     QColor::fromRgbF(1, 0.5, 0), 1000);
                           portal_->change(kGnome, QStringLiteral("high-contrast"), true);
                           QTRY_VERIFY_WITH_TIMEOUT(zelk::appearanceShown().highContrast, 1000);
                           QCOMPARE(form->palette().color(QPalette::Window), QColor(Qt::black));
                           portal_->change(kGnome, QStringLiteral("high-contrast"), false);
                           // Both changes are sent before waiting, so the check covers the two
                           // arriving together.
                           portal_->change(kAppearance, QStringLiteral("color-scheme"), 2u);
                           QTRY_VERIFY_WITH_TIMEOUT(!isDark(about) && !isDark(form), 1000);
                           QVERIFY(!zelk::appearanceShown().highContrast);
                           about->close();
                       }));
}

// Sends 1000 color-scheme changes cycling through 0, 1 and 2 (unsigned, so each one is valid),
// then a final 1. The window must end dark. The extra 100 ms lets late changed signals be counted
// before the limit is checked.
void PortalAppearanceTest::burstOfChangesShowsTheLast()
{
    portal_->set({}, StandInPortal::Answer::AtOnce);
    start();
    QSignalSpy shown(appearance_.get(), &PortalAppearance::changed);
    for (uint i = 0; i < 1000; ++i)
        portal_->change(kAppearance, QStringLiteral("color-scheme"), i % 3);
    portal_->change(kAppearance, QStringLiteral("color-scheme"), 1u);
    QTRY_VERIFY_WITH_TIMEOUT(isDark(converter_.form()), 5000);
    QTest::qWait(100);
    // Far fewer palettes than changes: the window is not repainted a thousand times.
    QVERIFY2(shown.count() < 100, qPrintable(QString::number(shown.count())));
    QVERIFY(isDark(converter_.form()));
}

// Starts dark with higher contrast. A key in another namespace and an unknown key change nothing.
// A contrast string resets only contrast, so the window stays dark. A structure sent as
// color-scheme resets the scheme to its default, which is light.
void PortalAppearanceTest::badChangesCountAsDefaults()
{
    portal_->set({{kAppearance,
                   {{QStringLiteral("color-scheme"), 1u}, {QStringLiteral("contrast"), 1u}}}},
                 StandInPortal::Answer::AtOnce);
    start();
    QVERIFY(isDark(converter_.form()));
    portal_->change(QStringLiteral("org.example.other"), QStringLiteral("color-scheme"), 2u);
    portal_->change(kAppearance, QStringLiteral("unknown-key"), QStringLiteral("x"));
    portal_->change(kAppearance, QStringLiteral("contrast"), QStringLiteral("high"));
    QTRY_VERIFY_WITH_TIMEOUT(!zelk::appearanceShown().highContrast, 1000);
    QVERIFY(isDark(converter_.form()));
    portal_->change(kAppearance, QStringLiteral("color-scheme"), QVariant::fromValue(Rgb{}));
    QTRY_VERIFY_WITH_TIMEOUT(!isDark(converter_.form()), 1000);
}

void PortalAppearanceTest::focusRingStandsOut_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("width");
    // Builds a full set of settings; an invalid colour leaves accent-color out.
    const auto look = [](uint scheme, uint contrast, const QVariant &colour) {
        QVariantMap values{{QStringLiteral("color-scheme"), scheme},
                           {QStringLiteral("contrast"), contrast}};
        if (colour.isValid())
            values.insert(QStringLiteral("accent-color"), colour);
        return Settings{{kAppearance, values}};
    };
    // The expected ring width is 2 pixels, or 4 with higher contrast.
    QTest::newRow("light") << look(0, 0, {}) << 2;
    QTest::newRow("dark") << look(1, 0, {}) << 2;
    QTest::newRow("dark, dark blue accent") << look(1, 0, accent(0.1, 0.2, 0.5)) << 2;
    QTest::newRow("light, pale yellow accent") << look(2, 0, accent(0.96, 0.83, 0.18)) << 2;
    QTest::newRow("high contrast") << look(0, 1, {}) << 4;
    QTest::newRow("high contrast, dark") << look(1, 1, accent(0.1, 0.2, 0.5)) << 4;
}

// The About window's focus ring, as drawn around the banner, against the window behind it.
void PortalAppearanceTest::focusRingStandsOut()
{
    QFETCH(Settings, settings);
    QFETCH(int, width);
    portal_->set(settings, StandInPortal::Answer::AtOnce);
    start();
    QWidget *form = converter_.form();
    QVERIFY(whileModal([form] { form->findChild<QAction *>("mnuAbout")->trigger(); },
                       [width](QWidget *about) {
                           auto *ring = about->findChild<zelk::FocusRing *>();
                           QTRY_VERIFY(ring->isVisible());
                           QCOMPARE(ring->width(),
                                    about->findChild<QWidget *>("Picture1")->width() + 2 * width);
                           const QImage drawn = about->grab().toImage();
                           const QColor window = about->palette().color(QPalette::Window);
                           // Every pixel across the ring's width, on its left side.
                           for (int x = 0; x < width; ++x) {
                               const QColor pixel = drawn.pixelColor(ring->geometry().left() + x,
                                                                     ring->geometry().center().y());
                               QVERIFY2(zelk::contrastRatio(pixel, window) >= 3.0,
                                        qPrintable(pixel.name() + QStringLiteral(" on ")
                                                   + window.name()));
                           }
                           about->close();
                       }));
}

// Zelk's own test main, used for a test that shows real windows.
ZELK_GUI_TEST_MAIN(PortalAppearanceTest)
#include "portalappearance_test.moc"
