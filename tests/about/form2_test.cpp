// The About window, opened the way a user opens it: from the converter's menu.

#include "about/form2.h"
#include "about/maker.h"
#include "tests/support/convertertest.h"
#include "tests/support/testmain.h"
#include "ui/readablecolour.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAccessible>
#include <QtGui/QDesktopServices>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <cmath>
#include <memory>

#ifdef Q_OS_WIN
#include <QtCore/qt_windows.h>
#endif

using zelk::Form1;
using zelk::Form2;
using namespace zelk::testing;

namespace {

// Stands in for the desktop's browser and mail program.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
    Q_INVOKABLE void open(const QUrl &url) { opened.append(url); }
};

QColor linkColour(const QWidget *about)
{
    return about->findChild<QLabel *>("lblWebsite")->palette().color(QPalette::WindowText);
}

void hover(QWidget *window, QPoint at)
{
    QTest::mouseMove(window, at);
}

void hoverOver(QWidget *window, const char *control)
{
    const QWidget *widget = window->findChild<QWidget *>(control);
    hover(window, widget->mapTo(window, widget->rect().center()));
}

// The pixels in which two looks of a window differ. Under Wine the Windows theme draws the four
// corners of the notice box's frame (16 pixels) one way or the other from one paint to the next;
// what shows the focus, or a focus mark left behind, changes hundreds.
int differingPixels(const QImage &one, const QImage &other)
{
    if (one.size() != other.size())
        return one.width() * one.height();
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return differing;
}
constexpr int kThemeNoise = 16;

} // namespace

class Form2Test : public ConverterTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void opensOnceAndShowsAgain();
    void layoutAndFocus();
    void frameCannotMaximise();
    void linkTurnsRedAndBlueAgain();
    void linksOpenTheirAddress();
    void linkFollowedByKeyboard();
    void screenReaderSeesWhatIsShown();
    void contrastRatio_data();
    void contrastRatio();
    void linkReadableOnDarkWindows_data();
    void linkReadableOnDarkWindows();
    void closingTheConverterClosesIt();

private:
    // Opens the About window from the menu and runs `inspect` on it while it is up; `inspect`
    // closes it.
    void inAbout(const std::function<void(QWidget *)> &inspect);

    UrlCatcher catcher_;
};

void Form2Test::init()
{
    ConverterTest::init();
    catcher_.opened.clear();
    QDesktopServices::setUrlHandler("https", &catcher_, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher_, "open");
}

void Form2Test::cleanup()
{
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    ConverterTest::cleanup();
}

void Form2Test::inAbout(const std::function<void(QWidget *)> &inspect)
{
    // The window manager gives the converter the focus back from a closed About window.
    form_->activateWindow();
    QVERIFY(QTest::qWaitFor([this] { return form_->isActiveWindow(); }));
    QAction *about = form_->findChild<QAction *>("mnuAbout");
    QVERIFY(whileModal([about] { about->trigger(); },
                       [&inspect](QWidget *window) {
                           // The converter stays active until the window system's events
                           // are through.
                           if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }))
                               qWarning("the About window did not become active");
                           inspect(window);
                       }));
}

void Form2Test::opensOnceAndShowsAgain()
{
    QVERIFY(!form_->findChild<Form2 *>());
    QWidget *first = nullptr;
    inAbout([&](QWidget *about) {
        first = about;
        QVERIFY(qobject_cast<Form2 *>(about));
        QCOMPARE(about->windowTitle(), QStringLiteral("About Zelk"));
        QCOMPARE(about->findChild<QLabel *>("lblVersion")->text(),
                 QStringLiteral(ZELK_VERSION_TEXT));
        // The year and the maker filled in, whatever year the release is of.
        QCOMPARE(about->findChild<QLabel *>("Label2")->text(),
                 QStringLiteral("Copyright © %1 %2. All rights reserved.")
                         .arg(QLatin1String(zelk::kCopyrightYear), QLatin1String(zelk::kMaker)));
        QCOMPARE(QString::fromLatin1(zelk::kCopyrightYear).size(), 4);
        // What the window system is told: a tool window, owned by the converter's window and
        // modal to the whole program, so that no desktop lets the converter take input under it.
        const QWindow *shown = about->windowHandle();
        QVERIFY(shown);
        QCOMPARE(shown->type(), Qt::Tool);
        QCOMPARE(shown->modality(), Qt::ApplicationModal);
        QCOMPARE(shown->transientParent(), form_->windowHandle());
        hoverOver(about, "lblWebsite"); // the link's colour outlives hiding
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK is the default
    });
    QVERIFY(!first->isVisible());

    inAbout([&](QWidget *about) {
        QCOMPARE(about, first);
        QCOMPARE(linkColour(about), QColor(255, 0, 0));
        QTest::mouseClick(about->findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    });
    QCOMPARE(form_->findChildren<Form2 *>().size(), 1);

    // Back at the converter, typing converts again.
    QTest::keyClicks(form_->findChild<QWidget *>("Text2"), "9");
    QCOMPARE(form_->findChild<QLineEdit *>("Text4")->text(), QStringLiteral("1001"));
}

// As the converter: a frame's double-click leaves the About window its one size.
void Form2Test::frameCannotMaximise()
{
    inAbout([](QWidget *about) {
        const QSize size = about->size();
        about->setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(!about->isMaximized());
        QCOMPARE(about->size(), size);
        QTest::keyClick(about, Qt::Key_Escape);
    });
}

void Form2Test::layoutAndFocus()
{
#ifdef Q_OS_WIN
    // While Windows animates inside windows, as it does unless told not to, the Vista style
    // fades each change of focus in and out and pulses the default button: the looks compared
    // below are the still ones.
    BOOL animated = FALSE;
    SystemParametersInfoW(SPI_GETCLIENTAREAANIMATION, 0, &animated, 0);
    SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, nullptr, 0);
    const auto restore = qScopeGuard([animated] {
        SystemParametersInfoW(SPI_SETCLIENTAREAANIMATION, 0, reinterpret_cast<void *>(animated), 0);
    });
#endif
    inAbout([](QWidget *about) {
        QCOMPARE(about->size(), QSize(345, 305));
        QVERIFY(about->windowFlags() & Qt::Tool);
        QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
        // The banner, the notice, the link, OK; each shows that it has the focus.
        QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget *>("Picture1"));
        QList<QImage> shown{about->grab().toImage()};
        for (const char *next : {"Text1", "lblWebsite", "btnOK", "Picture1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget *>(next));
            const QImage now = about->grab().toImage();
            if (QLatin1String(next) != "Picture1") {
                for (const QImage &before : std::as_const(shown))
                    QVERIFY2(differingPixels(now, before) > kThemeNoise, next);
            }
            shown << now;
        }
        QVERIFY2(differingPixels(shown.last(), shown.first()) <= kThemeNoise,
                 qPrintable(QStringLiteral("%1 pixels differ")
                                    .arg(differingPixels(shown.last(), shown.first()))));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);

        for (const char *link : {"imgWebsite", "lblWebsite", "imgEmail"})
            QCOMPARE(about->findChild<QWidget *>(link)->cursor().shape(), Qt::PointingHandCursor);
        // Every text shows in full at this size.
        for (const QLabel *label : about->findChildren<QLabel *>()) {
            if (label->text().isEmpty() || label->wordWrap())
                continue;
            QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                     qPrintable(label->text()));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // presses OK
    });
}

void Form2Test::linkTurnsRedAndBlueAgain()
{
    inAbout([](QWidget *about) {
        const QColor blue(0, 0, 255), red(255, 0, 0);
        QCOMPARE(linkColour(about), blue);
        hoverOver(about, "lblWebsite");
        QCOMPARE(linkColour(about), red);
        hoverOver(about, "Frame1"); // another control: it stays red
        QCOMPARE(linkColour(about), red);
        hoverOver(about, "Label7");
        QCOMPARE(linkColour(about), red);
        hover(about, QPoint(about->width() - 3, about->height() - 3)); // the bare background
        QCOMPARE(linkColour(about), blue);
        about->findChild<QPushButton *>("btnOK")->click();
    });
}

void Form2Test::linksOpenTheirAddress()
{
    inAbout([](QWidget *about) {
        for (const char *link : {"lblWebsite", "imgWebsite", "imgEmail"})
            QTest::mouseClick(about->findChild<QWidget *>(link), Qt::LeftButton);
        about->findChild<QPushButton *>("btnOK")->click();
    });
    QCOMPARE(catcher_.opened,
             (QList<QUrl>{QUrl(ZELK_HOMEPAGE), QUrl(ZELK_HOMEPAGE), QUrl("mailto:" ZELK_MAIL)}));
}

// The link is reached with Tab and followed with Enter or Space, and OK still takes Enter
// everywhere else.
void Form2Test::linkFollowedByKeyboard()
{
    inAbout([](QWidget *about) {
        QWidget *link = about->findChild<QWidget *>("lblWebsite");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), link);
        QTest::keyClick(link, Qt::Key_A); // any other key follows nothing
        QTest::keyClick(link, Qt::Key_Return);
        QTest::keyClick(link, Qt::Key_Space);
        QVERIFY(about->isVisible());
        QTest::keyClick(link, Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // OK
    });
    QCOMPARE(catcher_.opened, (QList<QUrl>{QUrl(ZELK_HOMEPAGE), QUrl(ZELK_HOMEPAGE)}));
}

// What a screen reader finds: the banner as a picture, the version with its caption, the title
// in words enough to be read out, the notice whole, the link as a link it can follow.
void Form2Test::screenReaderSeesWhatIsShown()
{
    inAbout([this](QWidget *about) {
        auto a11y = [about](const char *name) {
            return QAccessible::queryAccessibleInterface(about->findChild<QWidget *>(name));
        };
        QCOMPARE(a11y("Picture1")->role(), QAccessible::Graphic);
        QCOMPARE(a11y("Picture1")->text(QAccessible::Name), QStringLiteral("Calvenor"));
        QCOMPARE(a11y("lblVersion")->text(QAccessible::Name),
                 QStringLiteral("Current Version: " ZELK_VERSION_TEXT));
        QVERIFY(a11y("Label1")->text(QAccessible::Name).startsWith("Calvenor Zelk "));
        QVERIFY(a11y("Text1")->text(QAccessible::Description).startsWith("Zelk is free to use"));
        QAccessibleInterface *link = a11y("lblWebsite");
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral(ZELK_HOMEPAGE_HOST));
        QVERIFY(link->state().focusable);
        // The globe and the envelope are links too, named by what they do.
        QCOMPARE(a11y("imgWebsite")->role(), QAccessible::Link);
        QCOMPARE(a11y("imgWebsite")->text(QAccessible::Name),
                 QStringLiteral("Visit the Calvenor Website"));
        QCOMPARE(a11y("imgEmail")->text(QAccessible::Name), QStringLiteral("Mail Calvenor"));
        // Its actions: follow it, or move the focus to it.
        const QStringList actions = link->actionInterface()->actionNames();
        QCOMPARE(actions.value(0), QAccessibleActionInterface::pressAction());
        QVERIFY(actions.contains(QAccessibleActionInterface::setFocusAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QCOMPARE(QApplication::focusWidget(), about->findChild<QWidget *>("lblWebsite"));
        QVERIFY(catcher_.opened.isEmpty());
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // Disabled, as Qt's own buttons are, it offers no press and follows nothing.
        about->findChild<QWidget *>("lblWebsite")->setEnabled(false);
        QVERIFY(!link->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::pressAction()));
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        about->findChild<QPushButton *>("btnOK")->click();
    });
    QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(ZELK_HOMEPAGE)});
}

void Form2Test::contrastRatio_data()
{
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.59;
    QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 4.00;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("blue on black") << QColor(0, 0, 255) << QColor(Qt::black) << 2.44;
    QTest::newRow("grey on itself") << QColor(0x80, 0x80, 0x80) << QColor(0x80, 0x80, 0x80) << 1.0;
}

void Form2Test::contrastRatio()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, ratio);
    QVERIFY2(std::abs(zelk::contrastRatio(text, background) - ratio) < 0.005,
             qPrintable(QString::number(zelk::contrastRatio(text, background))));
}

// On a light window the link is exactly blue, and red under the pointer; on a dark one it takes
// the same hues, light enough that the text as drawn reads at 4.5:1 at least.
void Form2Test::linkReadableOnDarkWindows_data()
{
    QTest::addColumn<QColor>("window");
    QTest::newRow("Breeze Dark") << QColor(0x31, 0x36, 0x3b);
    QTest::newRow("Adwaita dark") << QColor(0x35, 0x35, 0x35);
    QTest::newRow("black") << QColor(Qt::black);
}

void Form2Test::linkReadableOnDarkWindows()
{
    QFETCH(QColor, window);
    // The contrast the eye gets: the link's most contrasting pixel against the window, as drawn.
    auto drawnContrast = [&window](QWidget *about) {
        const QImage drawn = about->findChild<QLabel *>("lblWebsite")->grab().toImage();
        double strongest = 1.0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                strongest =
                        std::max(strongest, zelk::contrastRatio(drawn.pixelColor(x, y), window));
        }
        return strongest;
    };
    inAbout([&](QWidget *about) {
        QPalette dark = about->palette();
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, Qt::white);
        about->setPalette(dark);
        QVERIFY2(drawnContrast(about) >= 4.5, qPrintable(QString::number(drawnContrast(about))));
        QCOMPARE(linkColour(about).hslHue(), 240);
        hoverOver(about, "lblWebsite");
        QVERIFY2(drawnContrast(about) >= 4.5, qPrintable(QString::number(drawnContrast(about))));
        QCOMPARE(linkColour(about).hslHue(), 0);

        about->setPalette(QPalette(QColor(0xef, 0xef, 0xef))); // light again
        QCOMPARE(linkColour(about), QColor(255, 0, 0));
        hover(about, QPoint(about->width() - 3, about->height() - 3));
        QCOMPARE(linkColour(about), QColor(0, 0, 255));
        about->findChild<QPushButton *>("btnOK")->click();
    });
}

void Form2Test::closingTheConverterClosesIt()
{
    inAbout([this](QWidget *about) {
        // Whatever closes the converter (the session ending, say) takes the About window along.
        form_->close();
        QVERIFY(!about->isVisible());
    });
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
}

ZELK_GUI_TEST_MAIN(Form2Test)
#include "form2_test.moc"
