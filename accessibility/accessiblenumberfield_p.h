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
    explicit AccessibleNumberField(QLineEdit *field);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // QAccessibleTextInterface
    QString attributes(int offset, int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    QString text(int startOffset, int endOffset) const override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    int selectionCount() const override;
    void selection(int index, int *startOffset, int *endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void setSelection(int index, int startOffset, int endOffset) override;
    void removeSelection(int index) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // QAccessibleEditableTextInterface
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;
    void deleteText(int startOffset, int endOffset) override;

private:
    QLineEdit *field() const;
    bool select(int startOffset, int endOffset);
};

} // namespace zelk
