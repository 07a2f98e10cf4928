#include "accessibility/accessiblenumberfield_p.h"

#include "ui/assistiveactions.h"

namespace zelk {

AccessibleNumberField::AccessibleNumberField(QLineEdit *field)
    : QAccessibleWidget(field, QAccessible::EditableText)
{ }

QLineEdit *AccessibleNumberField::field() const
{
    return static_cast<QLineEdit *>(widget());
}

void *AccessibleNumberField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleNumberField::text(QAccessible::Text t) const
{
    return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
}

QAccessible::State AccessibleNumberField::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    state.hasPopup = true; // its context menu
    return state;
}

// One run without attributes over the whole text.
QString AccessibleNumberField::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

int AccessibleNumberField::characterCount() const
{
    return int(field()->text().size());
}

QString AccessibleNumberField::text(int startOffset, int endOffset) const
{
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleNumberField::cursorPosition() const
{
    return field()->cursorPosition();
}

void AccessibleNumberField::setCursorPosition(int position)
{
    field()->setCursorPosition(position);
}

int AccessibleNumberField::selectionCount() const
{
    return field()->hasSelectedText() ? 1 : 0;
}

void AccessibleNumberField::selection(int index, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (index == 0 && field()->hasSelectedText()) {
        *startOffset = field()->selectionStart();
        *endOffset = field()->selectionEnd();
    }
}

void AccessibleNumberField::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleNumberField::setSelection(int index, int startOffset, int endOffset)
{
    if (index == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

void AccessibleNumberField::removeSelection(int index)
{
    if (index == 0)
        field()->deselect();
}

QRect AccessibleNumberField::characterRect(int offset) const
{
    // Measured from the cursor, which knows how far the text is scrolled; the cursor line runs
    // down the middle of its rectangle.
    const QString &text = field()->text();
    const QFontMetrics metrics = field()->fontMetrics();
    const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = cursor.x() + cursor.width() / 2 + metrics.horizontalAdvance(text, offset)
            - metrics.horizontalAdvance(text, field()->cursorPosition());
    const QRect rect(x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
                     cursor.height());
    return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
}

int AccessibleNumberField::offsetAtPoint(const QPoint &point) const
{
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void AccessibleNumberField::scrollToSubstring(int startIndex, int)
{
    field()->setCursorPosition(startIndex);
}

// Text written by assistive technology is taken as a paste: digits of the field's base convert
// at once, anything else is refused with the beep and changes nothing.
void AccessibleNumberField::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

void AccessibleNumberField::replaceText(int startOffset, int endOffset, const QString &text)
{
    if (text.isEmpty()) {
        deleteText(startOffset, endOffset);
        return;
    }
    auto *target = qobject_cast<PasteTarget *>(field());
    // A disabled field takes no text, as it takes no keys.
    if (!target || !field()->isEnabled())
        return;
    select(startOffset, endOffset);
    // The field's own paste, with its rules for digits, prefixes and the beep.
    target->pasteText(text);
}

// A deletion is the user's own: it converts, and a field left empty says so.
void AccessibleNumberField::deleteText(int startOffset, int endOffset)
{
    if (field()->isEnabled() && select(startOffset, endOffset))
        field()->del();
}

// Selects the range, or puts the cursor at its start when it is empty; false when it lies
// outside the text.
bool AccessibleNumberField::select(int startOffset, int endOffset)
{
    if (startOffset < 0 || endOffset < startOffset || endOffset > characterCount())
        return false;
    if (startOffset == endOffset)
        field()->setCursorPosition(startOffset);
    else
        field()->setSelection(startOffset, endOffset - startOffset);
    return startOffset != endOffset;
}

} // namespace zelk
