#include "converter/numberfield.h"

#include "ui/accessiblesubclass.h"

#include <QtCore/QMimeData>
#include <QtGui/QAction>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QInputMethodEvent>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>

#include <memory>

namespace zelk {

namespace {

// The characters a key press types, as a text field would receive them; empty for keys that
// type nothing: Delete, arrows, function keys, Tab, Escape, and shortcuts held with Ctrl or Alt.
QString typedText(const QKeyEvent &key)
{
    const auto modifiers =
            key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+Alt together is AltGr on some systems, which types characters.
    const bool shortcut =
            modifiers != Qt::NoModifier && modifiers != (Qt::ControlModifier | Qt::AltModifier);
    if (shortcut)
        return {};
    switch (key.key()) {
    case Qt::Key_Backspace:
        return QString(QChar(kBackspace));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QStringLiteral("\r");
    case Qt::Key_Escape:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    default:
        return key.text();
    }
}

} // namespace

NumberField::NumberField(Base base, QWidget *parent)
    : QLineEdit(parent)
    , base_(base)
{
    // Numbers read left to right in every language, and the caret moves through them so.
    setLayoutDirection(Qt::LeftToRight);
    setMaxLength(kCapacity);
    // Laid out only now, in the window's font: text given to the line edit's constructor is
    // laid out at once in the default font, which the window never shows.
    setText(QStringLiteral("0"));
    forgetEarlyAccessibleInterface(this);
}

bool NumberField::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (const QString typed = typedText(*key); !typed.isEmpty())
            return typeCharacters(event, typed);
        // Only a key that types nothing can be Paste; asking the theme costs more than the
        // rest of a keystroke, so typed keys never do.
        if (key->matches(QKeySequence::Paste)) {
            pasteFrom(QClipboard::Clipboard);
            event->accept();
            return true;
        }
        // A shortcut no one took (Alt with a letter that is no access key) still carries its
        // letter, which the line edit would insert past the key handler: it types nothing.
        if (!key->text().isEmpty()) {
            QKeyEvent withoutText(key->type(), key->key(), key->modifiers(), QString(),
                                  key->isAutoRepeat());
            const bool handled = QLineEdit::event(&withoutText);
            event->setAccepted(withoutText.isAccepted());
            return handled;
        }
    } else if (event->type() == QEvent::InputMethod) {
        // Characters an input method commits are typed characters too.
        const QString typed = static_cast<QInputMethodEvent *>(event)->commitString();
        if (!typed.isEmpty())
            return typeCharacters(event, typed);
    }
    return QLineEdit::event(event);
}

// Each character goes to the key handler first; only the ones it keeps reach the field.
bool NumberField::typeCharacters(QEvent *event, const QString &typed)
{
    QString kept;
    for (const QChar c : typed) {
        int code = c.unicode();
        if (keyPress_)
            keyPress_(code);
        if (code != 0)
            kept.append(QChar(code));
    }
    if (kept.isEmpty()) {
        event->accept();
        return true;
    }
    if (!fits(kept)) {
        emit refused({Refusal::Full, {}});
        event->accept();
        return true;
    }
    if (kept == typed)
        return QLineEdit::event(event);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        QKeyEvent filtered(key->type(), key->key(), key->modifiers(), kept, key->isAutoRepeat());
        return QLineEdit::event(&filtered);
    }
    const auto *input = static_cast<QInputMethodEvent *>(event);
    QInputMethodEvent filtered(input->preeditString(), input->attributes());
    filtered.setCommitString(kept, input->replacementStart(), input->replacementLength());
    return QLineEdit::event(&filtered);
}

// Whether the text still fits once `inserted` replaces the selection. Backspace adds nothing.
bool NumberField::fits(const QString &inserted) const
{
    const qsizetype added = inserted.size() - inserted.count(QChar(kBackspace));
    return text().size() - selectedText().size() + added <= maxLength();
}

void NumberField::pasteText(const QString &text)
{
    const auto digits = pastedDigits(base_, text);
    if (const auto *refusal = std::get_if<Refusal>(&digits)) {
        emit refused(*refusal);
        return;
    }
    const QString &kept = std::get<QString>(digits);
    if (!fits(kept)) {
        emit refused({Refusal::PasteTooLong, {}});
        return;
    }
    insert(kept);
}

void NumberField::pasteFrom(QClipboard::Mode mode)
{
    pasteText(QApplication::clipboard()->text(mode));
}

void NumberField::contextMenuEvent(QContextMenuEvent *event)
{
    // Run the menu to its end inside this event, so that the edit it makes is seen as one.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu is the window's, in its language's direction; only the numbers read left to right.
    menu->setLayoutDirection(window()->layoutDirection());
    // The menu's Paste goes through the same rules as Ctrl+V. Older Qt leaves the action
    // unnamed; its caption is the line edit's own translated "&Paste" and its shortcut.
    // (Named through constants, so that the program's own translations leave Qt's text alone.)
    static constexpr char lineEdit[] = "QLineEdit", paste[] = "&Paste";
    const QString pasteCaption = QCoreApplication::translate(lineEdit, paste);
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")
            || action->text().section(u'\t', 0, 0) == pasteCaption) {
            action->disconnect(this);
            connect(action, &QAction::triggered, this,
                    [this] { pasteFrom(QClipboard::Clipboard); });
        }
    }
    if (contextMenu_)
        contextMenu_(*menu);
    menu->exec(event->globalPos());
}

void NumberField::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    deselect();
    pasteText(event->mimeData()->text());
    event->acceptProposedAction();
}

void NumberField::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection on systems that have one.
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        pasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

} // namespace zelk
