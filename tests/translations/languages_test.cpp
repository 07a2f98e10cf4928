// Zelk in each language it speaks: every text translated, each fitting its box in the window's
// own font, access keys unique, Qt's own texts in the same language, the windows mirrored for a
// right-to-left language, and the numbers untouched.

#include "about/maker.h"
#include "app/startup.h"
#include "converter/form1.h"
#include "converter/numberfield.h"
#include "tests/support/converterwindow.h"
#include "tests/support/testmain.h"
#include "translations/translations.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTranslator>
#include <QtGui/QAccessible>
#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtGui/QRawFont>
#include <QtGui/QTextLayout>
#include <QtTest/QTest>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

using zelk::Form1;
using namespace zelk::testing;

namespace {

const QStringList kLanguages = QStringLiteral(ZELK_LANGUAGES).split(u',');
const QStringList kRightToLeft{"ar", "fa", "he"};

// Characters that steer the direction of text: marks, embeddings, overrides, isolates.
bool hasDirectionControls(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QChar(0x200E) || c == QChar(0x200F)
                || (c >= QChar(0x202A) && c <= QChar(0x202E))
                || (c >= QChar(0x2066) && c <= QChar(0x2069));
    });
}

// What a window shows and says, by control and kind of text.
using TextsShown = QMap<QString, QString>;

// The leftmost and rightmost columns in which a widget draws anything but its background,
// inside a border of `inset` pixels; the background is read at the middle of its lowest row
// inside the border.
std::pair<int, int> inkedColumns(QWidget *widget, int inset)
{
    QImage drawn(widget->size(), QImage::Format_RGB32);
    widget->render(&drawn);
    const QRgb background = drawn.pixel(drawn.width() / 2, drawn.height() - std::max(inset, 1));
    int first = drawn.width(), last = -1;
    for (int x = inset; x < drawn.width() - inset; ++x) {
        for (int y = inset; y < drawn.height() - inset; ++y) {
            if (drawn.pixel(x, y) != background) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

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

// What a screen reader was last told to say at once.
QString announcement(const ConverterUnderTest &converter)
{
    return converter.form()->findChild<QWidget *>(QStringLiteral("announcement"))->accessibleName();
}

// Everything the converter shows and says: captions, menu, hints, the overflow line, the
// context menu's own entries, accessible names, why a key or paste is refused; then the About
// window's.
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
    // Zelk's own entries by their names; Qt's, which have none, by their text.
    inContextMenu(converter.field(1), [&shown](QMenu *menu) {
        for (QAction *entry : menu->actions()) {
            if (entry->isSeparator())
                continue;
            if (entry->objectName().startsWith(u"copy"))
                shown.insert(entry->objectName() + QStringLiteral(" entry"), entry->text());
            else
                shown.insert(QStringLiteral("Qt's context menu ") + entry->text(), entry->text());
        }
    });
    for (int number = 1; number <= 4; ++number) {
        converter.typeInto(number, QStringLiteral("z"));
        shown.insert(QStringLiteral("Text%1 refusing z").arg(number), announcement(converter));
    }
    converter.pasteInto(1, QStringLiteral(" "));
    shown.insert(QStringLiteral("paste of no digits refused"), announcement(converter));
    const QString full(zelk::NumberField::kCapacity, u'0');
    converter.pasteInto(4, full + u'0');
    shown.insert(QStringLiteral("paste too long refused"), announcement(converter));
    converter.pasteInto(4, full);
    converter.typeInto(4, QStringLiteral("1"));
    shown.insert(QStringLiteral("key into a full field refused"), announcement(converter));
    converter.replaceWith(2, QStringLiteral("3000000000"));
    shown.insert(QStringLiteral("overflow"), converter.status());
    QTest::keyClick(converter.field(2), Qt::Key_Escape);
    shown.insert(QStringLiteral("announcement after Escape"), announcement(converter));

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

// The glyph a label draws for the character at `index` of its text, laid out in the label's
// font and the window's direction, and the glyph its font has for `character`.
std::pair<quint32, quint32> drawnGlyph(const QLabel *label, int index, QChar character)
{
    QTextLayout layout(readable(label->text()), label->font());
    QTextOption option;
    option.setTextDirection(label->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns(index, 1);
    if (runs.size() != 1 || runs[0].glyphIndexes().size() != 1)
        return {0, 0};
    return {runs[0].glyphIndexes()[0], runs[0].rawFont().glyphIndexesForString(character)[0]};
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
#ifdef ZELK_CHOSEN_LANGUAGE
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
#endif
    void languageFromTheLocale_data();
    void languageFromTheLocale();
    void everyTextTranslated_data();
    void everyTextTranslated();
    void textsFitTheirBoxes_data();
    void textsFitTheirBoxes();
    void accessKeysUnique_data();
    void accessKeysUnique();
    void numbersStayAscii_data();
    void numbersStayAscii();
    void copiedLinesReadTheSameEverywhere_data();
    void copiedLinesReadTheSameEverywhere();
    void refusedKeyReadsInTheLanguage_data();
    void refusedKeyReadsInTheLanguage();
    void rightToLeftMirrorsTheWindows_data();
    void rightToLeftMirrorsTheWindows();

private:
    void startIn(const QString &language);
    void everyLanguage();

    TextsShown english_;
    ConverterUnderTest converter_;
};

void LanguagesTest::initTestCase()
{
    zelk::installTranslations(QLocale(QStringLiteral("en")));
    QVERIFY(converter_.start());
    english_ = textsOf(converter_);
    QVERIFY(converter_.finish().isEmpty());
}

void LanguagesTest::cleanup()
{
    const QString unexpected = converter_.finish();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
    zelk::prepareApplication(QLocale(QStringLiteral("en")));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

void LanguagesTest::startIn(const QString &language)
{
    QCOMPARE(zelk::prepareApplication(QLocale(language)), language);
    QVERIFY(converter_.start());
}

void LanguagesTest::everyLanguage()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::everyLanguageIsBuiltIn()
{
    QStringList built = zelk::translatedLanguages();
    QStringList expected = kLanguages;
    built.sort();
    expected.sort();
    QCOMPARE(built, expected);
}

#ifdef ZELK_CHOSEN_LANGUAGE
// The first of the user's languages that Zelk speaks wins, English among them, as a program
// started with that environment chooses. Chinese never falls back across its two scripts, and
// Norwegian Bokmal is not Nynorsk.
void LanguagesTest::languageFromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("installed");
    // clang-format off
    const QList<std::tuple<const char *, QStringList, const char *>> rows{
        {"German",                   {"LANG=de_DE.UTF-8"},                 "de"},
        {"Austrian German",          {"LANGUAGE=de_AT"},                   "de"},
        {"LC_ALL before LANG",       {"LC_ALL=fr_FR.UTF-8", "LANG=de_DE.UTF-8"}, "fr"},
        {"Brazilian",                {"LANG=pt_BR.UTF-8"},                 "pt_BR"},
        {"Hebrew",                   {"LC_ALL=he_IL.UTF-8"},               "he"},
        {"Persian",                  {"LANGUAGE=fa_IR"},                   "fa"},
        {"Chinese, Taiwan",          {"LANG=zh_TW.UTF-8"},                 "zh_TW"},
        {"Chinese, Hong Kong",       {"LANG=zh_HK.UTF-8"},                 "zh_TW"},
        {"Chinese, China",           {"LANGUAGE=zh_CN"},                   "zh_CN"},
        {"Chinese, Singapore",       {"LANGUAGE=zh_SG"},                   "zh_CN"},
        {"English",                  {"LANG=en_US.UTF-8"},                 ""},
        {"English before German",    {"LANGUAGE=en_GB:de"},                ""},
        {"unknown, then French",     {"LANGUAGE=sw:fr"},                   "fr"},
        {"unknown only",             {"LANGUAGE=sw"},                      ""},
        {"Bokmal",                   {"LANGUAGE=nb_NO"},                   ""},
        {"Bokmal, then Nynorsk",     {"LANGUAGE=nb:nn"},                   "nn"},
        {"C",                        {"LANG=C"},                           ""},
        {"POSIX",                    {"LC_ALL=POSIX"},                     ""},
        {"C.UTF-8",                  {"LANG=C.UTF-8"},                     ""},
    };
    // clang-format on
    for (const auto &[name, environment, installed] : rows)
        QTest::newRow(name) << environment << QString::fromLatin1(installed);
}

void LanguagesTest::languageFromTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, installed);
    QProcess program;
    program.setEnvironment(environment);
    program.start(QStringLiteral(ZELK_CHOSEN_LANGUAGE), QStringList());
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitCode(), 0);
    const QStringList lines = QString::fromLocal8Bit(program.readAllStandardOutput()).split(u'\n');
    QVERIFY2(lines.size() > 1, qPrintable(lines.join(u'\n')));
    QVERIFY2(lines[0] == installed,
             qPrintable(QStringLiteral("%1 from the languages %2").arg(lines[0], lines[1])));
}
#endif

// The same choice for a locale given directly, as on Windows the display language is.
void LanguagesTest::languageFromTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("installed");
    QTest::newRow("de_CH") << QLocale(QStringLiteral("de_CH")) << "de";
    QTest::newRow("pt_BR") << QLocale(QStringLiteral("pt_BR")) << "pt_BR";
    QTest::newRow("zh_HK") << QLocale(QStringLiteral("zh_HK")) << "zh_TW";
    QTest::newRow("Traditional Chinese")
            << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::AnyTerritory)
            << "zh_TW";
    QTest::newRow("Simplified Chinese")
            << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::AnyTerritory)
            << "zh_CN";
    QTest::newRow("ar_EG") << QLocale(QStringLiteral("ar_EG")) << "ar";
    QTest::newRow("nb") << QLocale(QStringLiteral("nb")) << "";
    QTest::newRow("en_US") << QLocale(QStringLiteral("en_US")) << "";
    QTest::newRow("C") << QLocale::c() << "";
}

void LanguagesTest::languageFromTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, installed);
    QCOMPARE(zelk::installTranslations(locale), installed);
    const QString binary = QCoreApplication::translate("zelk::Form1", "&Binary:");
    if (installed.isEmpty()) {
        QCOMPARE(binary, QStringLiteral("&Binary:"));
    } else {
        QVERIFY(binary != QStringLiteral("&Binary:"));
        QCOMPARE(QLocale().name().left(2), installed.left(2));
    }
}

// No text is left in English, except where that language writes it the same (Menu, OK...),
// which its translation then says; names (Zelk, Calvenor, CE) stay as they are. Qt's own texts
// are in the same language.
void LanguagesTest::everyTextTranslated_data()
{
    everyLanguage();
}

void LanguagesTest::everyTextTranslated()
{
    QFETCH(QString, language);
    startIn(language);
    const TextsShown shown = textsOf(converter_);
    QCOMPARE(shown.keys().size(), english_.keys().size());

    // Loaded again here, to ask it which texts it translates as they are.
    QTranslator own, qt;
    QVERIFY(own.load(QLocale(language), QStringLiteral("zelk"), QStringLiteral("_"),
                     QStringLiteral(":/i18n")));
    const QString found = QFileInfo(own.filePath()).completeBaseName().mid(5);
    QVERIFY(qt.load(QStringLiteral("qtbase_") + found, QStringLiteral(":/i18n")));
    const QStringList names{"&CE",  "Calvenor Zelk",   "Calvenor", ZELK_HOMEPAGE_HOST,
                            "Zelk", ZELK_VERSION_TEXT, "00.00"};
    for (auto text = english_.cbegin(); text != english_.cend(); ++text) {
        if (text.key().startsWith(u"Qt's context menu"))
            continue; // Qt's own, checked below by its translation
        QVERIFY2(shown.contains(text.key()), qPrintable(text.key()));
        const QString &translated = shown[text.key()];
        // The copyright line is translated with its year and maker as placeholders, which
        // every language fills in.
        const bool copyright = text.value()
                == QString::fromUtf8(zelk::kCopyright)
                           .arg(QLatin1String(zelk::kCopyrightYear), QLatin1String(zelk::kMaker));
        QVERIFY2(!copyright
                         || (translated.contains(QLatin1String(zelk::kCopyrightYear))
                             && translated.contains(QLatin1String(zelk::kMaker))),
                 qPrintable(translated));
        if (translated != text.value() || names.contains(text.value()))
            continue;
        const QByteArray source = copyright ? QByteArray(zelk::kCopyright) : text.value().toUtf8();
        bool kept = false;
        for (const char *context : {"zelk::Form1", "zelk::Form2", "zelk::StatusStrip"})
            kept = kept || own.translate(context, source.constData()) == QString::fromUtf8(source);
        QVERIFY2(kept, qPrintable(text.key() + QStringLiteral(": ") + text.value()));
    }
    // Qt's own entries of the context menu, in the same language.
    const QString qtPaste = qt.translate("QLineEdit", "&Paste");
    QVERIFY2(!qtPaste.isEmpty() && qtPaste != u"&Paste", qPrintable(qtPaste));
    QString paste;
    for (auto text = shown.cbegin(); text != shown.cend(); ++text) {
        if (text.key().startsWith(u"Qt's context menu") && text.value().startsWith(qtPaste))
            paste = text.value();
    }
    QVERIFY2(!paste.isEmpty(), qPrintable(qtPaste));
}

// Each caption, button, hint, the overflow line and each About label fits its box, measured
// with the font the window shows it in; the wrapped copyright line fits its label's height.
void LanguagesTest::textsFitTheirBoxes_data()
{
    everyLanguage();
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
                               .arg(QFontInfo(widget->font()).family());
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
// menu's entries; each key moves to its field from anywhere in the window.
void LanguagesTest::accessKeysUnique_data()
{
    everyLanguage();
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
        // From anywhere but the field itself.
        form->findChild<QWidget *>(QStringLiteral("btnCE"))->setFocus();
        const QChar key = accessKey(label->text());
        // Qt names a letter's key by its capital, Latin or not.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key.unicode()),
                            QString(key.toLower()), Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), label->buddy());
    }
}

// Digits in the fields, the overflow, the error box's number and the version stay ASCII and
// ungrouped; the overflow line, the warning box, CE's description and "Cleared" speak the
// language.
void LanguagesTest::numbersStayAscii_data()
{
    everyLanguage();
}

void LanguagesTest::numbersStayAscii()
{
    QFETCH(QString, language);
    startIn(language);
    auto translated = [](const char *english) {
        const QString text = QCoreApplication::translate("zelk::Form1", english);
        if (text == QLatin1String(english))
            qWarning("not translated: %s", english);
        return text;
    };
    converter_.replaceWith(2, QStringLiteral("2147483647"));
    QCOMPARE(converter_.texts(),
             (Texts{"7FFFFFFF", "2147483647", "17777777777", QString(31, u'1')}));
    converter_.replaceWith(1, QStringLiteral("80000000"));
    QCOMPARE(converter_.texts().decimal, QStringLiteral("2147483648"));
    const QString overflow = translated("OVERFLOW - Press CE to continue");
    QVERIFY(overflow != kOverflow);
    QCOMPARE(converter_.status(), overflow);
    QTest::keyClick(converter_.field(2), Qt::Key_Escape);
    const QString cleared = translated("Cleared");
    QVERIFY(cleared != u"Cleared");
    QCOMPARE(announcement(converter_), cleared);
    const QString clears = translated("Clears every field");
    QVERIFY(clears != u"Clears every field");
    QCOMPARE(converter_.form()
                     ->findChild<QWidget *>(QStringLiteral("btnCE"))
                     ->accessibleDescription(),
             clears);

    const auto boxes = answeringMessageBoxes([this] {
        converter_.field(2)->selectAll();
        QTest::keyClick(converter_.field(2), Qt::Key_Backspace);
    });
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].title, QStringLiteral("Zelk"));
    const QString message = translated("An unexpected error has occured. %1 - %2");
    const QString mismatch = translated("Type mismatch");
    QVERIFY(message != u"An unexpected error has occured. %1 - %2");
    QVERIFY(mismatch != u"Type mismatch");
    QCOMPARE(boxes[0].text, message.arg(13).arg(mismatch));
    QVERIFY(boxes[0].text.contains(u"13"));

    QAction *about = converter_.form()->findChild<QAction *>(QStringLiteral("mnuAbout"));
    QVERIFY(whileModal(
            [about] { about->trigger(); },
            [](QWidget *window) {
                QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
                         QStringLiteral(ZELK_VERSION_TEXT));
                window->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
            }));
}

// Copy All Bases writes a line a field: its name, the language's separator, its number. In a
// left-to-right language that is all, no access key's mark, no trailing space, no direction
// controls; in a right-to-left one the line is isolated right to left and the number left to
// right, so that it reads the same pasted into an editor of either direction. Copy with Prefix
// is the number alone, the same everywhere.
void LanguagesTest::copiedLinesReadTheSameEverywhere_data()
{
    everyLanguage();
}

void LanguagesTest::copiedLinesReadTheSameEverywhere()
{
    QFETCH(QString, language);
    startIn(language);
    const bool rightToLeft = kRightToLeft.contains(language);
    converter_.replaceWith(1, QStringLiteral("a4bF"));
    const QStringList numbers{"a4bF", "42175", "122277", "1010010010111111"};
    auto copy = [this](int number, const char *entryName) {
        QApplication::clipboard()->clear();
        inContextMenu(converter_.field(number), [entryName](QMenu *menu) {
            for (QAction *entry : menu->actions()) {
                if (entry->objectName() == QLatin1String(entryName))
                    entry->trigger();
            }
        });
        return QApplication::clipboard()->text();
    };

    const QStringList lines = copy(2, "copyAllBases").split(u'\n');
    QCOMPARE(lines.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QString name = converter_.field(i + 1)->accessibleName();
        QString line = lines[i];
        if (rightToLeft) {
            QVERIFY2(line.startsWith(QChar(0x2067)) && line.endsWith(QChar(0x2069)),
                     qPrintable(line));
            line = line.mid(1, line.size() - 2);
            const QString isolated = QChar(0x2066) + numbers[i] + QChar(0x2069);
            QVERIFY2(line.endsWith(isolated), qPrintable(line));
            line.chop(isolated.size());
        } else {
            QVERIFY2(!hasDirectionControls(line), qPrintable(line));
            QVERIFY2(line.endsWith(numbers[i]), qPrintable(line));
            line.chop(numbers[i].size());
        }
        // What is left is the name and the separator.
        QVERIFY2(line.startsWith(name) && line.size() > name.size(), qPrintable(lines[i]));
        QVERIFY2(!line.contains(u'&') && !hasDirectionControls(line), qPrintable(lines[i]));
        QVERIFY2(!lines[i].endsWith(u' '), qPrintable(lines[i]));
    }
    QCOMPARE(copy(1, "copyWithPrefix"), QStringLiteral("0xa4bF"));
}

// A refused key is named in the sentence of the language's direction. In a left-to-right
// language the key stands in it as it is; in a right-to-left one it is isolated, so that a
// Latin letter does not turn the sentence left to right and a bracket is not mirrored.
void LanguagesTest::refusedKeyReadsInTheLanguage_data()
{
    everyLanguage();
}

void LanguagesTest::refusedKeyReadsInTheLanguage()
{
    QFETCH(QString, language);
    startIn(language);
    const bool rightToLeft = kRightToLeft.contains(language);
    for (const QString &key : {QStringLiteral("G"), QStringLiteral("(")}) {
        converter_.typeInto(1, key);
        const QString said = announcement(converter_);
        if (rightToLeft) {
            QVERIFY2(said.contains(QChar(0x2068) + key + QChar(0x2069)), qPrintable(said));
        } else {
            QVERIFY2(said.contains(key), qPrintable(said));
            QVERIFY2(!hasDirectionControls(said), qPrintable(said));
        }
        QCOMPARE(said.isRightToLeft(), rightToLeft);
        converter_.typeInto(1, QStringLiteral("1")); // the next key is a new refusal
    }
}

// A right-to-left language mirrors both windows: captions right of their fields, CE and OK on
// the left, the status strip's line at its right end. The numbers stay left to right, and the
// caret moves through them so. A left-to-right language, for comparison, does not.
void LanguagesTest::rightToLeftMirrorsTheWindows_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("rightToLeft");
    for (const QString &language : kRightToLeft)
        QTest::newRow(qPrintable(language)) << language << true;
    QTest::newRow("de") << "de" << false;
}

void LanguagesTest::rightToLeftMirrorsTheWindows()
{
    QFETCH(QString, language);
    QFETCH(bool, rightToLeft);
    startIn(language);
    Form1 *form = converter_.form();
    QCOMPARE(form->isRightToLeft(), rightToLeft);
    // Left of the other seen from the window's direction: the start of a line comes first.
    auto before = [rightToLeft](const QWidget *first, const QWidget *second) {
        return rightToLeft ? first->geometry().left() > second->geometry().right()
                           : first->geometry().right() < second->geometry().left();
    };
    const auto *ce = form->findChild<QWidget *>(QStringLiteral("btnCE"));
    // A label's text drawn at the start or the end of its box, seen from the window's direction,
    // whatever the direction of the text itself (a version number or a host name reads left to
    // right).
    auto drawnAt = [rightToLeft](QWidget *label, bool atEnd) {
        const auto [first, last] = inkedColumns(label, 0);
        const bool atRight = rightToLeft != atEnd;
        return atRight ? last >= label->width() - 5 : first <= 4;
    };
    for (int number = 1; number <= 4; ++number) {
        auto *caption = form->findChild<QLabel *>(QStringLiteral("Label%1").arg(number));
        QVERIFY(before(caption, caption->buddy()));
        QVERIFY(before(caption->buddy(), ce));
        QVERIFY2(drawnAt(caption, true), qPrintable(caption->text()));
    }

    // Arabic letters join: lam and alef make one narrower ligature, as only shaping draws them.
    if (language == u"ar" || language == u"fa") {
        const QFontMetrics metrics(form->findChild<QLabel *>(QStringLiteral("Label1"))->font());
        const QString lam(QChar(0x0644)), alef(QChar(0x0627));
        QVERIFY(metrics.horizontalAdvance(lam + alef)
                < metrics.horizontalAdvance(lam) + metrics.horizontalAdvance(alef));
    }
    // Brackets in right-to-left text turn round: the caption's "(H)" is drawn with the closing
    // bracket's glyph first, as only shaping draws it (unshaped, it reads ")H("). Its letters
    // come from a font that has them, the dialog font or one merged with it.
    if (rightToLeft) {
        const auto *caption = form->findChild<QLabel *>(QStringLiteral("Label1"));
        const QString text = readable(caption->text());
        QVERIFY2(drawnGlyph(caption, 0, text[0]).first != 0,
                 qPrintable(text
                            + QStringLiteral(": its first letter is drawn as a missing glyph")));
        for (const auto &[bracket, mirror] : {std::pair(u'(', u')'), std::pair(u')', u'(')}) {
            const auto [drawn, mirrored] = drawnGlyph(caption, text.indexOf(bracket), mirror);
            QVERIFY2(drawn != 0 && drawn == mirrored,
                     qPrintable(QStringLiteral("%1: %2 drawn as glyph %3, not as %4's glyph %5")
                                        .arg(text, QChar(bracket))
                                        .arg(drawn)
                                        .arg(QChar(mirror))
                                        .arg(mirrored)));
        }
    }

    // The fields' context menu is the window's, mirrored with it (a field's own direction would
    // put the shortcuts on the entries' side, over their right-aligned text).
    inContextMenu(converter_.field(1),
                  [rightToLeft](QMenu *menu) { QCOMPARE(menu->isRightToLeft(), rightToLeft); });

    // The line starts at the strip's start.
    auto *strip = form->findChild<QWidget *>(QStringLiteral("s"));
    QTest::mouseMove(converter_.field(1));
    const auto [first, last] = inkedColumns(strip, 3);
    QVERIFY(last > first);
    if (rightToLeft)
        QVERIFY2(last > strip->width() - 10 && first > 10, qPrintable(QString::number(first)));
    else
        QVERIFY2(first < 10 && last < strip->width() - 10, qPrintable(QString::number(last)));

    // The numbers: left to right, the caret moving left towards their start.
    QLineEdit *hex = converter_.field(1);
    QCOMPARE(hex->layoutDirection(), Qt::LeftToRight);
    converter_.replaceWith(1, QStringLiteral("1F"));
    QCOMPARE(converter_.texts(), (Texts{"1F", "31", "37", "11111"}));
    QCOMPARE(hex->cursorPosition(), 2);
    QTest::keyClick(hex, Qt::Key_Left);
    QCOMPARE(hex->cursorPosition(), 1);
    QVERIFY(hex->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() < hex->width() / 2);

    QAction *about = form->findChild<QAction *>(QStringLiteral("mnuAbout"));
    QVERIFY(whileModal([about] { about->trigger(); },
                       [&](QWidget *window) {
                           QCOMPARE(window->isRightToLeft(), rightToLeft);
                           auto *ok = window->findChild<QPushButton *>(QStringLiteral("btnOK"));
                           const auto *caption = window->findChild<QLabel *>("Label4");
                           auto *version = window->findChild<QLabel *>("lblVersion");
                           QVERIFY(before(caption, version));
                           // The version at the line's end; the host name against its caption.
                           QVERIFY(drawnAt(version, true));
                           QVERIFY(drawnAt(window->findChild<QLabel *>("Label7"), true));
                           QVERIFY(drawnAt(window->findChild<QLabel *>("lblWebsite"), false));
                           QCOMPARE(ok->geometry().center().x() < window->width() / 2, rightToLeft);
                           ok->click();
                       }));
}

ZELK_GUI_TEST_MAIN(LanguagesTest)
#include "languages_test.moc"
