// Model-based test of the converter window: seeded random sequences of user events go to the
// real window and to a small reference model of what the user should see; after every event
// the two must agree. On a disagreement it prints the seed and a short sequence that shows it.
//
// ZELK_MODEL_SEED=n runs that seed alone; ZELK_MODEL_EVENTS=n sets the events per seed.

#include "tests/support/converterwindow.h"
#include "tests/support/testmain.h"

#include <QtCore/QRandomGenerator>
#include <QtGui/QClipboard>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenuBar>

#include <array>
#include <optional>

using zelk::Form1;
using namespace zelk::testing;

namespace {

constexpr std::uint64_t kLargest = 2147483647;

// ---- The reference model ----------------------------------------------------------------

// What the user sees: the four texts, the status line, the lock, message boxes and beeps.
struct Screen
{
    std::array<QString, 4> texts{"0", "0", "0", "0"};
    QString status;
    bool locked = false;
    QStringList messages; // every message box shown so far
    int beeps = 0;

    bool operator==(const Screen &) const = default;
};

bool isDigitOf(int field, QChar c)
{
    const int value = QStringLiteral("0123456789abcdef").indexOf(c.toLower());
    return c.unicode() < 128 && value >= 0 && value < radixOf(zelk::kBases[field]);
}

QString inBase(std::uint64_t value, int base)
{
    return QString::number(value, base).toUpper();
}

struct Model
{
    Screen screen;
    std::array<int, 4> cursors{1, 1, 1, 1};

    void write(int field, const QString &text)
    {
        screen.texts[field] = text;
        cursors[field] = text.size();
    }

    void reset() // the overflow reset
    {
        ++screen.beeps;
        for (int field = 0; field < 4; ++field)
            write(field, "0");
        screen.status = kOverflow;
    }

    void clear()
    {
        for (int field = 0; field < 4; ++field)
            write(field, "0");
        screen.locked = false;
        screen.status.clear();
    }

    // The source field's text changed: rewrite the others, or fail as the program does.
    void convert(int source)
    {
        const QString &text = screen.texts[source];
        if (text.isEmpty()) {
            const int code = (source == 0 || source == 3) ? 5 : 13;
            screen.messages << QStringLiteral("An unexpected error has occured. %1 - %2")
                                       .arg(code)
                                       .arg(code == 5 ? "Invalid argument" : "Type mismatch");
            return;
        }
        const std::uint64_t value = text.toULongLong(nullptr, radixOf(zelk::kBases[source]));
        if (value > kLargest) {
            if (source == 0) // the decimal text comes before the hexadecimal one fails
                write(1, QString::number(value));
            screen.locked = true;
            screen.status = kOverflow;
            return;
        }
        for (int field = 0; field < 4; ++field) {
            if (field != source)
                write(field, inBase(value, radixOf(zelk::kBases[field])));
        }
    }

    // An edit of the field's text; replacing a selection counts even when the text stays.
    void edit(int field, const QString &text, int cursor, bool replacesSelection = false)
    {
        if (text == screen.texts[field] && !replacesSelection) {
            cursors[field] = cursor;
            return;
        }
        if (screen.locked)
            return reset();
        screen.texts[field] = text;
        cursors[field] = cursor;
        convert(field);
    }
};

// ---- Events ---------------------------------------------------------------------------------

enum class Kind { Type, Backspace, DeleteAt, ReplaceAll, Paste, ClearButton, Escape, Hover };

struct Event
{
    Kind kind = Kind::Type;
    int field = 0; // 0-3
    QChar character; // Type, ReplaceAll
    int position = 0; // DeleteAt
    QString text; // Paste
    QString target; // Hover: a control's name or "background"

    QString describe() const
    {
        const QString in = QStringLiteral(" in field %1").arg(field + 1);
        switch (kind) {
        case Kind::Type:
            return QStringLiteral("type '%1' at the end").arg(character) + in;
        case Kind::Backspace:
            return QStringLiteral("Backspace at the end") + in;
        case Kind::DeleteAt:
            return QStringLiteral("Delete at %1").arg(position) + in;
        case Kind::ReplaceAll:
            return QStringLiteral("select all, type '%1'").arg(character) + in;
        case Kind::Paste:
            return QStringLiteral("select all, paste \"%1\"").arg(text) + in;
        case Kind::ClearButton:
            return QStringLiteral("click CE");
        case Kind::Escape:
            return QStringLiteral("Escape") + in;
        case Kind::Hover:
            return QStringLiteral("move the pointer over ") + target;
        }
        return {};
    }
};

const QString kCharacters =
        QStringLiteral("0123456789abcdefABCDEFgxz-. ") + QChar(0xE9) + QChar(0x0663);
const QStringList kHoverTargets{"Text1",  "Text2",  "Text3",  "Text4", "btnCE",      "Label1",
                                "Label2", "Label3", "Label4", "s",     "background", "menu bar"};

Event randomEvent(QRandomGenerator &random, const Model &model)
{
    Event event;
    event.kind = static_cast<Kind>(random.bounded(8));
    event.field = static_cast<int>(random.bounded(4));
    event.character = kCharacters[static_cast<int>(random.bounded(kCharacters.size()))];
    const int length = model.screen.texts[event.field].size();
    event.position = static_cast<int>(random.bounded(length + 1));
    event.target = kHoverTargets[static_cast<int>(random.bounded(kHoverTargets.size()))];
    // Keep texts short enough that every value is an exact whole number in the model.
    if (event.kind == Kind::Type && length >= 11)
        event.kind = Kind::Backspace;
    static const QStringList prefixes{"", "", "0x", "0o", "0b", " ", "_"};
    QString digits;
    for (int i = static_cast<int>(random.bounded(1, 9)); i > 0; --i)
        digits += kCharacters[static_cast<int>(random.bounded(kCharacters.size()))];
    event.text = prefixes[static_cast<int>(random.bounded(prefixes.size()))] + digits;
    return event;
}

// What the model expects of a paste: the field's digits once spaces, underscores and one
// prefix of its base are gone, or nothing when anything else is left.
std::optional<QString> pastedDigits(int field, QString text)
{
    text.remove(u' ').remove(u'_');
    const QString prefix = field == 0 ? "0x" : field == 2 ? "0o" : field == 3 ? "0b" : "";
    if (!prefix.isEmpty() && text.startsWith(prefix, Qt::CaseInsensitive))
        text.remove(0, 2);
    if (text.isEmpty())
        return std::nullopt;
    for (const QChar c : text) {
        if (!isDigitOf(field, c))
            return std::nullopt;
    }
    return text;
}

void applyToModel(Model &model, const Event &event)
{
    Screen &screen = model.screen;
    const int f = event.field;
    const QString &text = screen.texts[f];
    switch (event.kind) {
    case Kind::Type:
    case Kind::ReplaceAll: {
        if (screen.locked)
            return model.reset();
        if (!isDigitOf(f, event.character))
            return;
        if (event.kind == Kind::ReplaceAll)
            return model.edit(f, QString(event.character), 1, true);
        return model.edit(f, text + event.character, text.size() + 1);
    }
    case Kind::Backspace:
        if (screen.locked)
            return model.reset();
        return model.edit(f, text.left(text.size() - 1), std::max<int>(0, text.size() - 1));
    case Kind::DeleteAt:
        if (event.position >= text.size())
            return;
        return model.edit(f, QString(text).remove(event.position, 1), event.position);
    case Kind::Paste: {
        const auto digits = pastedDigits(f, event.text);
        if (!digits) {
            ++screen.beeps;
            return;
        }
        return model.edit(f, *digits, digits->size(), true);
    }
    case Kind::ClearButton:
    case Kind::Escape:
        return model.clear();
    case Kind::Hover: {
        static const QHash<QString, QString> hints{{"Text1", "Enter a hexadecimal amount here"},
                                                   {"Text2", "Enter a decimal amount here"},
                                                   {"Text3", "Enter an octadecimal amount here"},
                                                   {"Text4", "Enter a binary amount here"},
                                                   {"btnCE", "Clear"},
                                                   {"background", ""}};
        if (hints.contains(event.target))
            screen.status = hints[event.target];
        return;
    }
    }
}

// ---- The real window ----------------------------------------------------------------------------

class Harness
{
public:
    Harness()
    {
        form_.show();
        if (!QTest::qWaitForWindowActive(&form_))
            qWarning("the converter did not become active");
        QObject::connect(&form_, &Form1::beeped, [this] { ++screen_.beeps; });
        // Start the pointer over the menu bar's empty end, where no hover event goes.
        lastPointer_ = QPoint(form_.width() - 2, 2);
        QTest::mouseMove(&form_, lastPointer_);
    }

    Screen screen()
    {
        for (int field = 0; field < 4; ++field)
            screen_.texts[field] = field_(field)->text();
        screen_.status = statusLine(&form_);
        screen_.locked = form_.locked();
        return screen_;
    }

    void apply(const Event &event)
    {
        QLineEdit *field = field_(event.field);
        const auto boxes = answeringMessageBoxes([&] { send(event, field); });
        for (const SeenMessageBox &box : boxes)
            screen_.messages << box.text;
        if (!boxes.isEmpty()) {
            // As a window manager does, give the converter the focus back from the closed box.
            form_.activateWindow();
            if (!QTest::qWaitFor([this] { return form_.isActiveWindow(); }))
                qWarning("the converter did not become active again");
        }
    }

private:
    QLineEdit *field_(int index) { return numberField(&form_, index + 1); }

    void send(const Event &event, QLineEdit *field)
    {
        field->setFocus();
        switch (event.kind) {
        case Kind::Type:
            QTest::keyClick(field, Qt::Key_End);
            typeCharacter(field, event.character);
            break;
        case Kind::Backspace:
            QTest::keyClick(field, Qt::Key_End);
            QTest::keyClick(field, Qt::Key_Backspace);
            break;
        case Kind::DeleteAt:
            QTest::keyClick(field, Qt::Key_Home);
            for (int i = 0; i < event.position; ++i)
                QTest::keyClick(field, Qt::Key_Right);
            QTest::keyClick(field, Qt::Key_Delete);
            break;
        case Kind::ReplaceAll:
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typeCharacter(field, event.character);
            break;
        case Kind::Paste:
            pasteInto(&form_, event.field + 1, event.text);
            break;
        case Kind::ClearButton: {
            // The click takes the pointer to the button's centre, as a hover would.
            QWidget *button = form_.findChild<QWidget *>("btnCE");
            QTest::mouseClick(button, Qt::LeftButton);
            lastPointer_ = button->mapTo(&form_, button->rect().center());
            break;
        }
        case Kind::Escape:
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        case Kind::Hover:
            hover(event.target);
            break;
        }
    }

    static void typeCharacter(QLineEdit *field, QChar c)
    {
        if (c.unicode() < 128)
            QTest::keyClick(field, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    void hover(const QString &target)
    {
        QRect area;
        if (target == "background")
            area = QRect(form_.centralWidget()->mapTo(&form_, QPoint(262, 40)), QSize(48, 50));
        else if (target == "menu bar")
            area = QRect(60, 2, form_.width() - 70, form_.menuBar()->height() - 4);
        else {
            const QWidget *control = form_.findChild<QWidget *>(target);
            area = QRect(control->mapTo(&form_, QPoint(3, 3)), control->size() - QSize(6, 6));
        }
        // A move to where the pointer already is reports nothing; always go somewhere new.
        QPoint at = area.center() + QPoint(moves_ % 5 - 2, moves_ % 3 - 1);
        if (at == lastPointer_)
            at += QPoint(1, 0);
        ++moves_;
        lastPointer_ = at;
        QTest::mouseMove(&form_, at);
    }

    Form1 form_;
    Screen screen_;
    QPoint lastPointer_;
    int moves_ = 0;
};

QString describe(const Screen &screen)
{
    return QStringLiteral("[%1] status \"%2\"%3, %4 message boxes, %5 beeps")
            .arg(QStringList(screen.texts.begin(), screen.texts.end()).join(u" | "), screen.status,
                 screen.locked ? " locked" : "")
            .arg(screen.messages.size())
            .arg(screen.beeps);
}

// Runs events on a fresh window and model; returns the index of the first disagreement.
std::optional<int> firstDisagreement(const QList<Event> &events, QString *detail = nullptr)
{
    Harness window;
    Model model;
    for (int i = 0; i < events.size(); ++i) {
        window.apply(events[i]);
        applyToModel(model, events[i]);
        const Screen seen = window.screen();
        if (!(seen == model.screen)) {
            if (detail)
                *detail = QStringLiteral("window: %1\nmodel:  %2")
                                  .arg(describe(seen), describe(model.screen));
            return i;
        }
    }
    return std::nullopt;
}

// A short sequence that still disagrees: drops ever smaller runs of events while the
// disagreement stays, then cuts what follows it.
QList<Event> trimmed(QList<Event> events)
{
    for (qsizetype run = events.size() / 2; run >= 1; run /= 2) {
        for (qsizetype start = 0; start < events.size() - 1;) {
            QList<Event> shorter = events;
            shorter.remove(start, std::min(run, events.size() - 1 - start));
            if (const auto at = firstDisagreement(shorter)) {
                shorter.resize(*at + 1);
                events = shorter;
            } else {
                start += run;
            }
        }
    }
    return events;
}

} // namespace

class ModelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void windowAgreesWithTheModel_data();
    void windowAgreesWithTheModel();
};

void ModelTest::initTestCase()
{
    // Each message box makes the offscreen platform warn that it cannot pass size hints; a
    // thousand of those would hide the test's own output.
    static const QtMessageHandler toolkit = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
                if (!text.contains(QLatin1String("does not support propagateSizeHints")))
                    toolkit(type, context, text);
            });
}

void ModelTest::windowAgreesWithTheModel_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    // A count that is not a positive number would run nothing and pass.
    bool valid = true;
    const int count = qEnvironmentVariableIsSet("ZELK_MODEL_EVENTS")
            ? qEnvironmentVariableIntValue("ZELK_MODEL_EVENTS", &valid)
            : 1000;
    if (!valid || count <= 0)
        QFAIL("ZELK_MODEL_EVENTS must be a positive number of events");
    if (qEnvironmentVariableIsSet("ZELK_MODEL_SEED")) {
        const auto seed = qgetenv("ZELK_MODEL_SEED").toUInt(&valid);
        if (!valid)
            QFAIL("ZELK_MODEL_SEED must be a seed number");
        QTest::addRow("seed %u", seed) << seed << count;
        return;
    }
    for (quint32 seed = 1; seed <= 20; ++seed) // 20 seeds x 1000 events
        QTest::addRow("seed %u", seed) << seed << count;
}

void ModelTest::windowAgreesWithTheModel()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QRandomGenerator random(seed);
    QList<Event> events;
    Harness window;
    Model model;
    for (int i = 0; i < count; ++i) {
        events << randomEvent(random, model);
        window.apply(events.last());
        applyToModel(model, events.last());
        if (window.screen() == model.screen)
            continue;

        QString detail;
        const QList<Event> shortest = trimmed(events);
        firstDisagreement(shortest, &detail);
        QStringList steps;
        for (const Event &event : shortest)
            steps << "  " + event.describe();
        QFAIL(qPrintable(
                QStringLiteral("seed %1 disagrees after event %2; a shortest sequence:\n%3\n%4")
                        .arg(seed)
                        .arg(i + 1)
                        .arg(steps.join(u'\n'), detail)));
    }
}

ZELK_GUI_TEST_MAIN(ModelTest)
#include "model_test.moc"
