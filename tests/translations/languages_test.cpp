// Zelk in each language it speaks: every text translated, each fitting its box in the window's
// own font, access keys unique, Qt's own texts in the same language, and the numbers untouched.

#include "tests/support/converterwindow.h"
#include "tests/support/testmain.h"
#include "translations/translations.h"
#include "ui/dialogfont.h"

#include <QtCore/QTranslator>
#include <QtGui/QAccessible>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <limits>
#include <memory>

using zelk::Form1;
using namespace zelk::testing;

namespace {

const QStringList kLanguages{"de", "fr", "es", "it", "pt_BR", "nl",
                             "pl", "ru", "uk", "ja", "zh_CN", "ko"};

// What a window shows and says, by control and kind of text.
using TextsShown = QMap<QString, QString>;

QString nameOf(const QObject *object)
{
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                          : object->objectName();
}

void collectWidgetTexts(QWidget *window, TextsShown &shown)
{
    shown.insert(QStringLiteral("window title"), window->windowTitle());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        const QString name = nameOf(widget);
        if (!widget->accessibleName().isEmpty())
            shown.insert(name + QStringLiteral(" accessible name"), widget->accessibleName());
        if (!widget->accessibleDescription().isEmpty())
            shown.insert(name + QStringLiteral(" accessible description"),
                         widget->accessibleDescription());
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->text().isEmpty())
            shown.insert(name + QStringLiteral(" text"), label->text());
        if (auto *button = qobject_cast<QPushButton *>(widget))
            shown.insert(name + QStringLiteral(" text"), button->text());
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            shown.insert(name + QStringLiteral(" title"), frame->title());
        if (auto *notice = qobject_cast<QTextEdit *>(widget))
            shown.insert(name + QStringLiteral(" text"), notice->toPlainText());
    }
}

// Everything the converter shows and says: captions, menu, hints, the overflow line, the
// context menu's own entries, accessible names; then the About window's.
TextsShown textsOf(ConverterUnderTest &converter)
{
    Form1 *form = converter.form();
    TextsShown shown;
    collectWidgetTexts(form, shown);
    for (QAction *menu : form->menuBar()->actions()) {
        shown.insert(menu->objectName() + QStringLiteral(" menu"), menu->text());
        for (QAction *entry : menu->menu()->actions()) {
            if (!entry->isSeparator())
                shown.insert(entry->objectName() + QStringLiteral(" entry"), entry->text());
        }
    }
    for (const char *control : {"Text1", "Text2", "Text3", "Text4", "btnCE"}) {
        QTest::mouseMove(form->findChild<QWidget *>(control));
        shown.insert(QString::fromLatin1(control) + QStringLiteral(" hint"), converter.status());
    }
    inContextMenu(converter.field(1), [&shown](QMenu *menu) {
        for (QAction *entry : menu->actions()) {
            if (!entry->isSeparator())
                shown.insert(QStringLiteral("context menu ") + entry->text(), entry->text());
        }
    });
    converter.replaceWith(2, QStringLiteral("3000000000"));
    shown.insert(QStringLiteral("overflow"), converter.status());
    QTest::keyClick(converter.field(2), Qt::Key_Escape);

    QAction *about = form->findChild<QAction *>(QStringLiteral("mnuAbout"));
    whileModal([about] { about->trigger(); },
               [&shown](QWidget *window) {
                   TextsShown aboutTexts;
                   collectWidgetTexts(window, aboutTexts);
                   for (auto text = aboutTexts.cbegin(); text != aboutTexts.cend(); ++text)
                       shown.insert(QStringLiteral("About ") + text.key(), text.value());
                   window->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
               });
    return shown;
}

// The text as the user reads it, without the access key's mark.
QString readable(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
}

// The access key a caption gives, or 0.
QChar accessKey(const QString &caption)
{
    const QKeySequence key = QKeySequence::mnemonic(caption);
    return key.isEmpty() ? QChar() : QChar(key[0].key()).toUpper();
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void everyLanguageIsBuiltIn();
    void languageFromTheSystem_data();
    void languageFromTheSystem();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void accessKeysUnique_data();
    void accessKeysUnique();
    void numbersStayAscii_data();
    void numbersStayAscii();

private:
    void startIn(const QString &language);

    TextsShown english_;
    ConverterUnderTest converter_;
};

void LanguagesTest::initTestCase()
{
    zelk::installTranslations({QStringLiteral("en")});
    QVERIFY(converter_.start());
    english_ = textsOf(converter_);
    QVERIFY(!converter_.finish().size());
}

void LanguagesTest::cleanup()
{
    const QString unexpected = converter_.finish();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    zelk::installTranslations({QStringLiteral("en")});
}

void LanguagesTest::startIn(const QString &language)
{
    QCOMPARE(zelk::installTranslations({language}), language);
    QApplication::setFont(zelk::dialogFont());
    QVERIFY(converter_.start());
}

void LanguagesTest::everyLanguageIsBuiltIn()
{
    QStringList built = zelk::translatedLanguages();
    QStringList expected = kLanguages;
    built.sort();
    expected.sort();
    QCOMPARE(built, expected);
}

// The first of the user's languages that Zelk speaks wins; English is one of them.
void LanguagesTest::languageFromTheSystem_data()
{
    QTest::addColumn<QString>("uiLanguages"); // as the system lists them, most preferred first
    QTest::addColumn<QString>("installed");
    QTest::newRow("German") << "de-DE"
                            << "de";
    QTest::newRow("Austrian German") << "de-AT"
                                     << "de";
    QTest::newRow("Brazilian") << "pt-BR"
                               << "pt_BR";
    QTest::newRow("Chinese, simplified") << "zh-Hans-CN"
                                         << "zh_CN";
    QTest::newRow("Japanese") << "ja-JP"
                              << "ja";
    QTest::newRow("English") << "en-US"
                             << "";
    QTest::newRow("English before German") << "en-GB,de-DE"
                                           << "";
    QTest::newRow("unknown, then French") << "sw-KE,fr-FR"
                                          << "fr";
    QTest::newRow("unknown only") << "sw-KE"
                                  << "";
    QTest::newRow("C") << "C"
                       << "";
}

void LanguagesTest::languageFromTheSystem()
{
    QFETCH(QString, uiLanguages);
    QFETCH(QString, installed);
    QCOMPARE(zelk::installTranslations(uiLanguages.split(u',')), installed);
    if (!installed.isEmpty()) {
        QCOMPARE(QLocale().name().left(2), installed.left(2));
        QVERIFY(QCoreApplication::translate("zelk::Form1", "&Binary:") != "&Binary:");
    } else {
        QCOMPARE(QCoreApplication::translate("zelk::Form1", "&Binary:"), "&Binary:");
    }
}

// No text is left in English, except where that language writes it the same (Menu, OK...),
// which its translation then says; names (Zelk, Calvenor, CE) stay as they are.
void LanguagesTest::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::everyTextTranslated()
{
    QFETCH(QString, language);
    startIn(language);
    const TextsShown shown = textsOf(converter_);
    QCOMPARE(shown.keys().size(), english_.keys().size());

    // Loaded again here, to ask it which texts it translates as they are.
    QTranslator own, qt;
    QVERIFY(own.load(QStringLiteral("zelk_") + language, QStringLiteral(":/i18n")));
    QVERIFY(qt.load(QStringLiteral("qtbase_") + language, QStringLiteral(":/i18n")));
    const QStringList names{"&CE",  "Calvenor Zelk",   "Calvenor", "calvenor.example",
                            "Zelk", ZELK_VERSION_TEXT, "00.00"};
    for (auto text = english_.cbegin(); text != english_.cend(); ++text) {
        if (text.key().startsWith(u"context menu"))
            continue; // Qt's own, checked below by its translation
        QVERIFY2(shown.contains(text.key()), qPrintable(text.key()));
        const QString &translated = shown[text.key()];
        if (translated != text.value() || names.contains(text.value()))
            continue;
        bool kept = false;
        for (const char *context : {"zelk::Form1", "zelk::Form2", "zelk::StatusStrip"}) {
            kept = kept
                    || own.translate(context, text.value().toUtf8().constData()) == text.value();
        }
        QVERIFY2(kept, qPrintable(text.key() + QStringLiteral(": ") + text.value()));
    }
    // Qt's own entries of the context menu, in the same language.
    QString paste;
    for (auto text = shown.cbegin(); text != shown.cend(); ++text) {
        if (text.value().startsWith(qt.translate("QLineEdit", "&Paste")))
            paste = text.value();
    }
    QVERIFY2(!paste.isEmpty() && !paste.startsWith(u"&Paste"), qPrintable(paste));
    QVERIFY(shown.contains(QStringLiteral("context menu ")
                           + QCoreApplication::translate("zelk::Form1", "Copy All Bases")));
}

// Each caption, button, hint, the overflow line and each About label fits its box, measured
// with the font the window shows it in; the wrapped copyright line fits its label's height.
void LanguagesTest::textsFitTheirBoxes_data()
{
    everyTextTranslated_data();
}

void LanguagesTest::textsFitTheirBoxes()
{
    QFETCH(QString, language);
    startIn(language);
    // The text with the least room to spare, reported for whoever checks a translation.
    QString tightest;
    int spare = std::numeric_limits<int>::max();
    auto fitsWidth = [&tightest, &spare](const QWidget *widget, const QString &text, int room) {
        const int width = widget->fontMetrics().horizontalAdvance(readable(text));
        if (room - width < spare) {
            spare = room - width;
            tightest = QStringLiteral("\"%1\" %2 of %3 px in %4")
                               .arg(readable(text))
                               .arg(width)
                               .arg(room)
                               .arg(widget->font().family());
        }
        return width <= room
                ? QString()
                : QStringLiteral("%1 is %2 px wide in %3 px").arg(text).arg(width).arg(room);
    };
    auto check = [&](const QWidget *window) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const QRect needed = label->fontMetrics().boundingRect(
                        room, Qt::TextWordWrap | label->alignment(), label->text());
                QVERIFY2(needed.height() <= room.height() && needed.width() <= room.width(),
                         qPrintable(label->text()));
                continue;
            }
            const QString failure = fitsWidth(label, label->text(), room.width());
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
            QVERIFY(label->fontMetrics().height() <= room.height());
        }
        for (const QPushButton *button : window->findChildren<QPushButton *>()) {
            const QString failure = fitsWidth(button, button->text(), button->width() - 8);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
        for (const QGroupBox *frame : window->findChildren<QGroupBox *>()) {
            const QString failure = fitsWidth(frame, frame->title(), frame->width() - 16);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }
    };
    check(converter_.form());

    const QWidget *strip = converter_.form()->findChild<QWidget *>(QStringLiteral("s"));
    QStringList lines;
    for (const char *control : {"Text1", "Text2", "Text3", "Text4", "btnCE"}) {
        QTest::mouseMove(converter_.form()->findChild<QWidget *>(control));
        lines << converter_.status();
    }
    converter_.replaceWith(2, QStringLiteral("3000000000"));
    lines << converter_.status();
    for (const QString &line : lines) {
        // The strip draws its line clear of its sunken edge.
        const QString failure = fitsWidth(strip, line, strip->contentsRect().width() - 2);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    QAction *about = converter_.form()->findChild<QAction *>(QStringLiteral("mnuAbout"));
    QVERIFY(whileModal([about] { about->trigger(); },
                       [&check](QWidget *window) {
                           check(window);
                           window->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
                       }));
    qInfo("%s: the tightest text is %s", qPrintable(language), qPrintable(tightest));
}

// In the converter the four captions, CE and the menu each have their own key, and so do the
// menu's entries; each key still moves to its field.
void LanguagesTest::accessKeysUnique_data()
{
    everyTextTranslated_data();
}

void LanguagesTest::accessKeysUnique()
{
    QFETCH(QString, language);
    startIn(language);
    Form1 *form = converter_.form();
    QStringList window{form->findChild<QPushButton *>(QStringLiteral("btnCE"))->text()};
    for (const QLabel *label : form->findChildren<QLabel *>())
        window << label->text();
    QStringList menu;
    for (QAction *title : form->menuBar()->actions()) {
        window << title->text();
        for (QAction *entry : title->menu()->actions()) {
            if (!entry->isSeparator())
                menu << entry->text();
        }
    }
    for (const QStringList &captions : {window, menu}) {
        QSet<QChar> keys;
        for (const QString &caption : captions) {
            const QChar key = accessKey(caption);
            QVERIFY2(!key.isNull(), qPrintable(caption + QStringLiteral(" has no access key")));
            QVERIFY2(
                    !keys.contains(key),
                    qPrintable(caption + QStringLiteral(": ") + key + QStringLiteral(" is taken")));
            keys.insert(key);
        }
    }
    for (int number = 1; number <= 4; ++number) {
        const auto *label = form->findChild<QLabel *>(QStringLiteral("Label%1").arg(number));
        QVERIFY(label && label->buddy());
        const QChar key = accessKey(label->text());
        // Qt names a letter's key by its capital, Latin or not.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key.unicode()),
                            QString(key.toLower()), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), label->buddy());
    }
}

// Digits in the fields, the overflow, the error box's number and the version stay ASCII and
// ungrouped, and the overflow line and the warning box speak the language.
void LanguagesTest::numbersStayAscii_data()
{
    everyTextTranslated_data();
}

void LanguagesTest::numbersStayAscii()
{
    QFETCH(QString, language);
    startIn(language);
    converter_.replaceWith(2, QStringLiteral("2147483647"));
    QCOMPARE(converter_.texts(),
             (Texts{"7FFFFFFF", "2147483647", "17777777777", QString(31, u'1')}));
    converter_.replaceWith(1, QStringLiteral("80000000"));
    QCOMPARE(converter_.texts().decimal, QStringLiteral("2147483648"));
    const QString overflow =
            QCoreApplication::translate("zelk::Form1", "OVERFLOW - Press CE to continue");
    QVERIFY(overflow != kOverflow);
    QCOMPARE(converter_.status(), overflow);
    QTest::keyClick(converter_.field(2), Qt::Key_Escape);

    const auto boxes = answeringMessageBoxes([this] {
        converter_.field(2)->selectAll();
        QTest::keyClick(converter_.field(2), Qt::Key_Backspace);
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Zelk"));
    QCOMPARE(boxes[0].text,
             QCoreApplication::translate("zelk::Form1", "An unexpected error has occured. %1 - %2")
                     .arg(13)
                     .arg(QCoreApplication::translate("zelk::Form1", "Type mismatch")));
    QVERIFY(boxes[0].text.contains(u"13"));
    QVERIFY(!boxes[0].text.startsWith(u"An unexpected"));

    QAction *about = converter_.form()->findChild<QAction *>(QStringLiteral("mnuAbout"));
    QVERIFY(whileModal(
            [about] { about->trigger(); },
            [](QWidget *window) {
                QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
                         QStringLiteral(ZELK_VERSION_TEXT));
                window->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            }));
}

ZELK_GUI_TEST_MAIN(LanguagesTest)
#include "languages_test.moc"
