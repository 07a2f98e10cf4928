#include "form1.h"

#include "bell.h"
#include "conversion.h"
#include "dialogfont.h"
#include "form2.h"
#include "numberfield.h"
#include "programicon.h"
#include "statusstrip.h"
#include "twips.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>

#include <algorithm>

namespace zelk {

namespace {

// The conversions' failure descriptions as the message box shows them; the numeric core itself
// knows no translations.
[[maybe_unused]] constexpr const char *kFailureDescriptions[] = {
        QT_TRANSLATE_NOOP("zelk::Form1", "Invalid argument"),
        QT_TRANSLATE_NOOP("zelk::Form1", "Overflow"),
        QT_TRANSLATE_NOOP("zelk::Form1", "Type mismatch"),
};

struct FieldLayout
{
    Field field;
    const char *labelName;
    const char *caption;
    const char *accessibleName;
    const char *hint;
    int top;
};

// In tab order; each label's access key moves the focus to the field after it.
constexpr std::array<FieldLayout, 4> kFieldLayout{{
        {Hexadecimal, "Label1", QT_TRANSLATE_NOOP("zelk::Form1", "&Hexadecimal:"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Hexadecimal"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter a hexadecimal amount here"), 120},
        {Decimal, "Label4", QT_TRANSLATE_NOOP("zelk::Form1", "&Decimal:"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Decimal"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter a decimal amount here"), 480},
        {Octal, "Label2", QT_TRANSLATE_NOOP("zelk::Form1", "&Octadecimal:"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Octadecimal"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter an octadecimal amount here"), 840},
        {Binary, "Label3", QT_TRANSLATE_NOOP("zelk::Form1", "&Binary:"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Binary"),
         QT_TRANSLATE_NOOP("zelk::Form1", "Enter a binary amount here"), 1200},
}};

// A caption as the user reads it: "&Hexadecimal:" is "Hexadecimal:", and "16進数(&H):", where
// the key is added in brackets, is "16進数:".
QString withoutAccessKey(QString caption)
{
    static const QRegularExpression bracketedKey(QStringLiteral("\\s*\\(&[^&]\\)"));
    caption.remove(bracketedKey);
    static const QRegularExpression mark(QStringLiteral("&(.)"));
    return caption.replace(mark, QStringLiteral("\\1"));
}

} // namespace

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
    fn = NoField;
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
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Right-aligned, the caption ends where the layout puts it; its box reaches into the
        // margin so that a wider dialog font (Tahoma, where the layout's own font is missing)
        // is not clipped.
        label->setGeometry(twips(0, row.top, 120 + 975, 255));

        auto *field = new NumberField(row.field, client);
        field->setObjectName(QStringLiteral("Text%1").arg(row.field));
        field->setAccessibleName(tr(row.accessibleName));
        field->setGeometry(twips(1200, row.top, 2655, 285));
        label->setBuddy(field);
        hints_.insert(field, tr(row.hint));

        field->setKeyPressHandler(
                [this, number = row.field](int &keyAscii) { Text_KeyPress(number, keyAscii); });
        connect(field, &QLineEdit::textEdited, this,
                [this, number = row.field] { Text_Edited(number); });
        connect(field, &QLineEdit::textChanged, this, &Form1::Text_Change);
        connect(field, &NumberField::refused, this, &Form1::beep);

        field->setContextMenuHandler(
                [this, number = row.field](QMenu &menu) { Text_ContextMenu(number, menu); });

        fields_[static_cast<std::size_t>(row.field) - 1] = field;
        captions_[static_cast<std::size_t>(row.field) - 1] = label;
    }

    btnCE = new QPushButton(QStringLiteral("&CE"), client);
    btnCE->setObjectName(QStringLiteral("btnCE"));
    btnCE->setGeometry(twips(3960, 120, 615, 375));
    connect(btnCE, &QPushButton::clicked, this, &Form1::btnCE_Click);
    // Alt+C clicks at once, so that a digit typed right after it is not cleared away.
    btnCE->installEventFilter(this);
    hints_.insert(btnCE, tr("Clear"));

    s = new StatusStrip(client);
    s->setObjectName(QStringLiteral("s"));
    s->setGeometry(twips(0, 1560, 4695, 255));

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
    QMenu *mnuMenu = menuBar()->addMenu(tr("&Menu"));
    mnuMenu->setAttribute(Qt::WA_WindowPropagation); // the window's font, though a window itself
    mnuMenu->setObjectName(QStringLiteral("mnuMenu"));
    mnuAbout = mnuMenu->addAction(tr("&About Zelk"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    connect(mnuAbout, &QAction::triggered, this, &Form1::mnuAbout_Click);
    mnuMenu->addSeparator()->setObjectName(QStringLiteral("mnuLine1"));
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
        s->showLine(*hint);
}

void Form1::Text_ContextMenu(Field field, QMenu &menu)
{
    // While locked, or with a field empty, the four fields do not hold one value.
    const bool oneValue = !of
            && std::none_of(fields_.begin(), fields_.end(),
                            [](const NumberField *f) { return f->text().isEmpty(); });
    menu.addSeparator();
    if (const QString prefix = basePrefix(field); !prefix.isEmpty()) {
        QAction *copyWithPrefix =
                menu.addAction(tr("Copy with Prefix"), this, [this, field, prefix] {
                    QApplication::clipboard()->setText(prefix + this->field(field)->text());
                });
        copyWithPrefix->setObjectName(QStringLiteral("copyWithPrefix"));
        copyWithPrefix->setEnabled(oneValue);
    }
    QAction *copyAllBases = menu.addAction(tr("Copy All Bases"), this, [this] {
        QApplication::clipboard()->setText(allBasesText());
    });
    copyAllBases->setObjectName(QStringLiteral("copyAllBases"));
    copyAllBases->setEnabled(oneValue);
}

// One line a field, in field order: its caption as shown, without the access key's mark, and
// its text.
QString Form1::allBasesText() const
{
    QStringList lines;
    for (std::size_t i = 0; i < fields_.size(); ++i)
        lines.append(withoutAccessKey(captions_[i]->text()) + u' ' + fields_[i]->text());
    return lines.join(u'\n');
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

void Form1::Text_KeyPress(Field field, int &keyAscii)
{
    if (of) {
        poo();
        keyAscii = 0; // the reset leaves zeros; the character does not land on them
        return;
    }
    // A refused character is silently dropped and leaves the state as it was.
    if (!acceptsKey(field, keyAscii)) {
        keyAscii = 0;
        return;
    }
    setSource(field);
}

void Form1::setSource(Field field)
{
    fn = field;
    kb = true;
}

void Form1::Text_Change()
{
    updateStuff(fn);
}

// Every edit by the user converts from the edited field, typed or not; a typed key has already
// set the same source. It runs before the field's own change handler, which then finds nothing
// pending.
void Form1::Text_Edited(Field field)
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
    if (bfn == NoField)
        return;
    try {
        // The other three are written in field order; each write is seen as it lands.
        const Base source = baseOf(static_cast<Field>(bfn));
        const double v = readNumber(source, field(static_cast<Field>(bfn))->text().toStdString());
        for (const Base target : kBases) {
            if (target != source)
                write(fieldOf(target), writeNumber(target, v));
        }
    } catch (const ConversionError &failure) {
        if (failure.code() == FailureCode::Overflow) {
            of = true;
            showOverflow();
            return;
        }
        QMessageBox box(QMessageBox::Warning, QStringLiteral("Zelk"),
                        tr("An unexpected error has occured. %1 - %2")
                                .arg(failure.number())
                                .arg(tr(describe(failure.code()))),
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
    // What a screen reader says when CE or Escape has cleared the converter.
    s->announce(tr("Cleared"));
}

NumberField *Form1::field(Field field) const
{
    return fields_[static_cast<std::size_t>(field) - 1];
}

void Form1::write(Field field, const std::string &text)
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
    const QString overflow = tr("OVERFLOW - Press CE to continue");
    s->showLine(overflow);
    s->announce(overflow);
}

void Form1::beep()
{
    ringBell(this);
    emit beeped();
}

} // namespace zelk
