// The interface through which assistive technology reads and writes a converter field.
#pragma once

#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QLineEdit>

namespace zelk {

// What a screen reader reads of a field: its name, its whole text, cursor and selection. Qt's
// own line-edit interface reports an empty run of text attributes, from which screen readers
// speak nothing or the value one digit short. Dictation, voice control and automation write
// through it too, under the rules of a paste.
class AccessibleNumberField : public QAccessibleWidget,
                              public QAccessibleTextInterface,
                              public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleNumberField(QLineEdit *field)
        : QAccessibleWidget(field, QAccessible::EditableText)
    { }

    QLineEdit *field() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.selectableText = true;
        state.hasPopup = true; // its context menu
        return state;
    }

    // One run without attributes over the whole text.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int characterCount() const override { return int(field()->text().size()); }
    QString text(int startOffset, int endOffset) const override
    {
        return field()->text().mid(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }

    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *startOffset = field()->selectionStart();
            *endOffset = field()->selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override
    {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int index, int startOffset, int endOffset) override
    {
        if (index == 0)
            field()->setSelection(startOffset, endOffset - startOffset);
    }
    void removeSelection(int index) override
    {
        if (index == 0)
            field()->deselect();
    }

    QRect characterRect(int offset) const override
    {
        // Measured from the cursor, which knows how far the text is scrolled; the cursor line
        // runs down the middle of its rectangle.
        const QString &text = field()->text();
        const QFontMetrics metrics = field()->fontMetrics();
        const QRect cursor = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int x = cursor.x() + cursor.width() / 2 + metrics.horizontalAdvance(text, offset)
                - metrics.horizontalAdvance(text, field()->cursorPosition());
        const QRect rect(x, cursor.y(), metrics.horizontalAdvance(text.mid(offset, 1)),
                         cursor.height());
        return QRect(field()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return field()->cursorPositionAt(field()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int) override { field()->setCursorPosition(startIndex); }

    // Text written by assistive technology is taken as a paste: digits of the field's base
    // convert at once, anything else is refused with the beep and changes nothing.
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (text.isEmpty()) {
            deleteText(startOffset, endOffset);
            return;
        }
        select(startOffset, endOffset);
        // The field's own paste, with its rules for digits, prefixes and the beep.
        QMetaObject::invokeMethod(field(), "pasteText", Q_ARG(QString, text));
    }
    // A deletion is the user's own: it converts, and a field left empty says so.
    void deleteText(int startOffset, int endOffset) override
    {
        if (select(startOffset, endOffset))
            field()->del();
    }

private:
    // Selects the range, or puts the cursor at its start when it is empty; false when it lies
    // outside the text.
    bool select(int startOffset, int endOffset)
    {
        if (startOffset < 0 || endOffset < startOffset || endOffset > characterCount())
            return false;
        if (startOffset == endOffset)
            field()->setCursorPosition(startOffset);
        else
            field()->setSelection(startOffset, endOffset - startOffset);
        return startOffset != endOffset;
    }
};

} // namespace zelk
