#include "converter/form1.h"

#include "about/form2.h"
#include "conversion/conversion.h"
#include "converter/fieldrules.h"
#include "converter/numberfield.h"
#include "converter/statusstrip.h"
#include "desktop/bell.h"
#include "ui/dialogfont.h"
#include "ui/onesize.h"
#include "ui/programicon.h"
#include "ui/twips.h"

#include <QtGui/QClipboard>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

#include <algorithm>

namespace zelk {

namespace {

struct FieldLayout
{
    Base base;
    const char *labelName;
    const char *caption;
    const char *accessibleName;
    const char *hint;
    const char *notADigit;
    int top;
};

// In tab order; each label's access key moves the focus to the field after it.
// clang-format off
constexpr std::array<FieldLayout, 4> kFieldLayout{{
        {Base::Hexadecimal, "Label1",
         //: Caption of the hexadecimal field, right-aligned in about 70 pixels of an 8-point
         //: narrow font. The letter after & is its access key (Alt+letter); the four captions, CE
         //: and Menu need four different ones.
         QT_TRANSLATE_NOOP("zelk::Form1", "&Hexadecimal:"),
         //: The hexadecimal field's name, as screen readers say it and as Copy All Bases writes
         //: it before the number.
         QT_TRANSLATE_NOOP("zelk::Form1", "Hexadecimal"),
         //: Status-strip hint while the pointer is over the hexadecimal field.
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter a hexadecimal amount here"),
         //: What screen readers say when a key or a paste brings a character the hexadecimal
         //: field refuses: %1 is the character (G, x, ...) or the key's name (Space). Use your
         //: language's usual word for a hexadecimal digit (0-9, A-F).
         QT_TRANSLATE_NOOP("zelk::Form1", "%1 is not a hexadecimal digit"), 120},
        {Base::Decimal, "Label4",
         //: Caption of the decimal field; see the hexadecimal caption.
         QT_TRANSLATE_NOOP("zelk::Form1", "&Decimal:"),
         //: The decimal field's name, for screen readers and Copy All Bases.
         QT_TRANSLATE_NOOP("zelk::Form1", "Decimal"),
         //: Status-strip hint while the pointer is over the decimal field.
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter a decimal amount here"),
         //: What screen readers say when the decimal field refuses a character; see the
         //: hexadecimal one.
         QT_TRANSLATE_NOOP("zelk::Form1", "%1 is not a decimal digit"), 480},
        {Base::Octal, "Label2",
         //: Caption of the octal (base 8) field; see the hexadecimal caption. The English
         //: "Octadecimal" is the program's own word for octal.
         QT_TRANSLATE_NOOP("zelk::Form1", "&Octadecimal:"),
         //: The octal field's name, for screen readers and Copy All Bases.
         QT_TRANSLATE_NOOP("zelk::Form1", "Octadecimal"),
         //: Status-strip hint while the pointer is over the octal field.
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter an octadecimal amount here"),
         //: What screen readers say when the octal field refuses a character (8, 9, a letter);
         //: see the hexadecimal one. "octadecimal" is the program's own word for octal: use
         //: your language's usual word for an octal digit.
         QT_TRANSLATE_NOOP("zelk::Form1", "%1 is not an octadecimal digit"), 840},
        {Base::Binary, "Label3",
         //: Caption of the binary field; see the hexadecimal caption.
         QT_TRANSLATE_NOOP("zelk::Form1", "&Binary:"),
         //: The binary field's name, for screen readers and Copy All Bases.
         QT_TRANSLATE_NOOP("zelk::Form1", "Binary"),
         //: Status-strip hint while the pointer is over the binary field.
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter a binary amount here"),
         //: What screen readers say when the binary field refuses a character (2 to 9, a
         //: letter); see the hexadecimal one.
         QT_TRANSLATE_NOOP("zelk::Form1", "%1 is not a binary digit"), 1200},
}};
// clang-format on

// Unicode's directional isolates: the text between an isolate and its end is laid out on its
// own, left to right or right to left, whatever surrounds it.
constexpr QChar kLeftToRightIsolate(0x2066), kRightToLeftIsolate(0x2067),
        kFirstStrongIsolate(0x2068), kEndOfIsolate(0x2069);

// How long the same refusal goes unrepeated after the last key it refused: longer than the
// wait before a held key repeats, about as long as a screen reader takes to say it.
constexpr qint64 kRefusalRepeatMs = 1500;

const FieldLayout &layoutOf(Base base)
{
    return *std::find_if(kFieldLayout.begin(), kFieldLayout.end(),
                         [base](const FieldLayout &row) { return row.base == base; });
}

// A refused character as a screen reader is to say it: itself where it shows, the key's name
// for a space or Return, else its code point. In a right-to-left window it is isolated, so that
// a Latin letter does not turn the sentence left to right, nor the sentence mirror a bracket.
QString spokenCharacter(const QString &character, Qt::LayoutDirection direction)
{
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character[0].unicode();
    QString spoken = character;
    if (code == u' ')
        spoken = QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText);
    else if (code == u'\r')
        spoken = QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText);
    else if (!QChar::isPrint(code) || QChar::isSpace(code))
        spoken = QStringLiteral("U+%1").arg(uint(code), 4, 16, QChar(u'0')).toUpper();
    return direction == Qt::RightToLeft ? kFirstStrongIsolate + spoken + kEndOfIsolate : spoken;
}

} // namespace

// The conversions' failure descriptions as the message box shows them; the numeric core itself
// knows no translations.
QString Form1::failureDescription(FailureCode code)
{
    switch (code) {
    case FailureCode::InvalidArgument:
        //: Shown after failure number 5 in the unexpected-error message.
        return tr("Invalid argument");
    case FailureCode::Overflow:
        //: Shown after failure number 6 in the unexpected-error message.
        return tr("Overflow");
    case FailureCode::TypeMismatch:
        //: Shown after failure number 13 in the unexpected-error message.
        return tr("Type mismatch");
    }
    return QString::fromLatin1(describe(code));
}

Form1::Form1(QWidget *parent)
    : QMainWindow(parent)
{
    Form_Load();
    setWindowTitle(QStringLiteral("Zelk"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    setFont(dialogFont());
    createControls();
    createMenu();
    // The client area is fixed; the window is that plus its menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Form1::Form_Load()
{
    fn = 0; // no field typed into yet
    kb = false;
    of = false;
}

void Form1::createControls()
{
    auto *client = new QWidget(this);
    client->setFixedSize(px(4695), px(1815));
    setCentralWidget(client);

    for (const FieldLayout &row : kFieldLayout) {
        auto *label = new QLabel(tr(row.caption), client);
        label->setObjectName(QString::fromLatin1(row.labelName));
        // Against its field, on the left in a right-to-left window, whatever the caption's script.
        alignInLine(label, Qt::AlignRight);
        // Right-aligned, the caption ends where the layout puts it; its box reaches into the
        // margin so that a wider dialog font (Tahoma, where the layout's own font is missing)
        // is not clipped.
        place(label, twips(0, row.top, 120 + 975, 255));

        // Screen readers name a field by the caption that labels it: by the field's name, then,
        // without the colon or the access key a caption may spell out, as "(&H)".
        label->setAccessibleName(tr(row.accessibleName));

        auto *field = new NumberField(row.base, client);
        field->setObjectName(QStringLiteral("Text%1").arg(fieldNumber(row.base)));
        field->setAccessibleName(tr(row.accessibleName));
        place(field, twips(1200, row.top, 2655, 285));
        label->setBuddy(field);
        hints_.insert(field, tr(row.hint));

        field->setKeyPressHandler(
                [this, base = row.base](int &keyAscii) { Text_KeyPress(base, keyAscii); });
        connect(field, &QLineEdit::textEdited, this,
                [this, base = row.base] { Text_Edited(base); });
        connect(field, &QLineEdit::textChanged, this, &Form1::Text_Change);
        connect(field, &NumberField::refused, this, &Form1::beep);
        connect(field, &NumberField::refused, this,
                [this, base = row.base](const Refusal &refusal) { tellRefusal(base, refusal); });

        field->setContextMenuHandler(
                [this, base = row.base](QMenu &menu) { Text_ContextMenu(base, menu); });

        fields_[fieldNumber(row.base) - 1] = field;
    }

    btnCE = new QPushButton(QStringLiteral("&CE"), client);
    btnCE->setObjectName(QStringLiteral("btnCE"));
    place(btnCE, twips(3960, 120, 615, 375));
    connect(btnCE, &QPushButton::clicked, this, &Form1::btnCE_Click);
    // Alt+C clicks at once, so that a digit typed right after it is not cleared away.
    btnCE->installEventFilter(this);
    //: What screen readers say the CE button does. CE itself is not translated.
    btnCE->setAccessibleDescription(tr("Clears every field"));
    //: Status-strip hint while the pointer is over the CE button.
    hints_.insert(btnCE, tr("Clear"));

    s = new StatusStrip(client);
    s->setObjectName(QStringLiteral("s"));
    place(s, twips(0, 1560, 4695, 255));

    // Escape clears the converter from anywhere in the window, locked or not.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &Form1::btnCE_Click);

    // The fields and CE show their hints as the pointer moves over them; the window's bare
    // background clears the strip. Moves over the other controls end there.
    client->setMouseTracking(true);
    client->installEventFilter(this);
    for (QWidget *control : client->findChildren<QWidget *>()) {
        control->setAttribute(Qt::WA_NoMousePropagation);
        if (hints_.contains(control)) {
            control->setMouseTracking(true);
            control->installEventFilter(this);
        }
    }

    fields_[0]->setFocus();
}

void Form1::createMenu()
{
    //: The menu bar's only menu. Its access key must differ from the four captions' and CE's.
    QMenu *mnuMenu = menuBar()->addMenu(tr("&Menu"));
    mnuMenu->setAttribute(Qt::WA_WindowPropagation); // the window's font, though a window itself
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    //: Menu entry; Zelk is the program's name. Its access key must differ from Exit's.
    mnuAbout = mnuMenu->addAction(tr("&About Zelk"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
    mnuMenu->addSeparator()->setObjectName(QStringLiteral("mnuLine1"));
    //: Menu entry that ends the program.
    mnuExit = mnuMenu->addAction(tr("E&xit Zelk"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &QWidget::close);
}

bool Form1::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove)
        showHint(watched);
    if (watched == btnCE && event->type() == QEvent::Shortcut) {
        btnCE->click(); // a button's own access key clicks it animated, 100 ms late
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void Form1::showHint(const QObject *control)
{
    const auto hint = hints_.constFind(control);
    if (hint == hints_.constEnd())
        s->clear(); // the window's background
    else
        s->printLine(*hint);
}

void Form1::Text_ContextMenu(Base field, QMenu &menu)
{
    // While locked, or with a field empty, the four fields do not hold one value.
    const bool oneValue = !of
            && std::none_of(fields_.begin(), fields_.end(),
                            [](const NumberField *f) { return f->text().isEmpty(); });
    menu.addSeparator();
    if (const QString prefix = basePrefix(field); !prefix.isEmpty()) {
        //: Context-menu entry of a field: copies its number with the prefix of its base, as
        //: 0xFF, 0o377 or 0b11111111.
        QAction *copyWithPrefix =
                menu.addAction(tr("Copy with Prefix"), this, [this, field, prefix] {
                    QApplication::clipboard()->setText(prefix + this->field(field)->text());
                });
        copyWithPrefix->setObjectName(QStringLiteral("copyWithPrefix"));
        copyWithPrefix->setEnabled(oneValue);
    }
    //: Context-menu entry of a field: copies the number in all four bases, a line each, as
    //: "Hexadecimal: FF".
    QAction *copyAllBases = menu.addAction(tr("Copy All Bases"), this, [this] {
        QApplication::clipboard()->setText(allBasesText());
    });
    copyAllBases->setObjectName(QStringLiteral("copyAllBases"));
    copyAllBases->setEnabled(oneValue);
}

// One line a field, in field order: the field's name, the language's separator, its number.
// In a right-to-left language each line is a right-to-left isolate and its number a
// left-to-right one: pasted into a left-to-right editor or a right-to-left one, the line reads
// the same.
QString Form1::allBasesText() const
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    QStringList lines;
    for (const NumberField *field : fields_) {
        const QString number =
                rightToLeft ? kLeftToRightIsolate + field->text() + kEndOfIsolate : field->text();
        //: A line of what Copy All Bases copies: %1 is a field's name (Hexadecimal, ...), %2
        //: its number. Put your language's separator between them.
        const QString line = tr("%1: %2").arg(field->accessibleName(), number);
        lines.append(rightToLeft ? kRightToLeftIsolate + line + kEndOfIsolate : line);
    }
    return lines.join(u'\n');
}

void Form1::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    refuseMaximised(this, event);
}

void Form1::closeEvent(QCloseEvent *event)
{
    if (form2_)
        form2_->close();
    QMainWindow::closeEvent(event);
}

void Form1::mnuAbout_Click()
{
    if (!form2_)
        form2_ = new Form2(this);
    form2_->exec();
}

void Form1::Text_KeyPress(Base field, int &keyAscii)
{
    if (of) {
        poo();
        keyAscii = 0; // the reset leaves zeros; the character does not land on them
        return;
    }
    // A refused character is dropped without a beep and leaves the state as it was; only a
    // screen reader says why.
    if (!acceptsKey(field, keyAscii)) {
        refuseCharacter(field, keyAscii);
        keyAscii = 0;
        return;
    }
    setSource(field);
}

// A character beyond the first 65,536 reaches the key handler as two halves, one call each: it
// is named whole, at the second.
void Form1::refuseCharacter(Base field, int code)
{
    const QChar c(code);
    if (c.isHighSurrogate()) {
        highSurrogate_ = c;
        return;
    }
    QString character(c);
    if (c.isLowSurrogate() && !highSurrogate_.isNull())
        character.prepend(highSurrogate_);
    highSurrogate_ = QChar();
    tellRefusal(field, {Refusal::NotADigit, character});
}

// Says why through the strip's notification, which interrupts nothing: no focus, field or line
// changes for it. A held key is refused some thirty times a second; its reason is said once,
// and again only after the refusals pause, something else is announced, or an edit is taken.
void Form1::tellRefusal(Base field, const Refusal &refusal)
{
    const QString reason = refusalReason(field, refusal);
    const bool repeated = reason == s->announcement() && sinceRefusal_.isValid()
            && sinceRefusal_.elapsed() < kRefusalRepeatMs;
    sinceRefusal_.start();
    if (!repeated)
        s->announce(reason);
}

QString Form1::refusalReason(Base field, const Refusal &refusal) const
{
    switch (refusal.reason) {
    case Refusal::NotADigit:
        return tr(layoutOf(field).notADigit)
                .arg(spokenCharacter(refusal.character, layoutDirection()));
    case Refusal::NoDigits:
        //: What screen readers say when a paste is refused: without its spaces, underscores
        //: and prefix (0x, 0o, 0b) nothing is left.
        return tr("The pasted text has no digits");
    case Refusal::PasteTooLong:
        //: What screen readers say when a paste is refused: it has more digits than fit in
        //: the field (65,536 at most).
        return tr("The pasted text has more digits than the field holds");
    case Refusal::Full:
        //: What screen readers say when a digit is typed into a field that is full (65,536
        //: digits).
        return tr("The field holds no more digits");
    }
    return {};
}

void Form1::setSource(Base field)
{
    fn = static_cast<std::int16_t>(fieldNumber(field));
    kb = true;
    sinceRefusal_.invalidate(); // the refusals in a row end here
}

void Form1::Text_Change()
{
    updateStuff(fn);
}

// Every edit by the user converts from the edited field, typed or not; a typed key has already
// set the same source. It runs before the field's own change handler, which then finds nothing
// pending.
void Form1::Text_Edited(Base field)
{
    if (of) {
        poo(); // the edit does not stay
        return;
    }
    setSource(field);
    updateStuff(fn);
}

void Form1::updateStuff(std::int16_t bfn)
{
    if (!kb)
        return;
    // The writes below change fields whose change handlers land here again; they find the
    // flag clear and return at once.
    kb = false;
    const std::optional<Base> source = baseNumbered(bfn);
    if (!source)
        return;
    try {
        // The other three are written in field order; each write is seen as it lands.
        const double v = readNumber(*source, field(*source)->text().toStdString());
        for (const Base target : kBases) {
            if (target != *source)
                write(target, writeNumber(target, v));
        }
    } catch (const ConversionError &failure) {
        if (failure.code() == FailureCode::Overflow) {
            of = true;
            showOverflow();
            return;
        }
        //: The message box for a failure other than overflow: %1 is the failure's number, %2
        //: its description. "occured" is the program's own spelling.
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Zelk"),
                        tr("An unexpected error has occured. %1 - %2")
                                .arg(failure.number())
                                .arg(failureDescription(failure.code())),
                        QMessageBox::Ok, this);
        box.exec();
    }
}

void Form1::poo()
{
    beep();
    writeZeros();
    showOverflow();
}

void Form1::btnCE_Click()
{
    kb = false; // nothing typed before CE may convert after it
    writeZeros();
    of = false;
    s->clear();
    //: What screen readers say when CE or Escape has set every field to 0.
    s->announce(tr("Cleared"));
}

NumberField *Form1::field(Base field) const
{
    return fields_[fieldNumber(field) - 1];
}

void Form1::write(Base field, const std::string &text)
{
    this->field(field)->setText(QString::fromStdString(text));
}

void Form1::writeZeros()
{
    for (NumberField *field : fields_)
        field->setText(QStringLiteral("0"));
}

// The overflow line, which a screen reader also speaks at once: the lock, and each key it
// refuses, must be heard without looking.
void Form1::showOverflow()
{
    //: Status-strip line while the converter is locked by a value beyond 2147483647; it must
    //: fit the window's width (about 300 pixels). CE is the button's name, not translated.
    const QString overflow = tr("OVERFLOW - Press CE to continue");
    s->printLine(overflow);
    s->announce(overflow);
}

void Form1::beep()
{
    ringBell(this);
    emit beeped();
}

} // namespace zelk
