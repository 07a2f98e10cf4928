// One of the converter's four number fields: a line edit that reports each typed character
// before it is inserted, and every other edit by the user after it happened.
#pragma once

#include "fieldrules.h"

#include <QClipboard>
#include <QLineEdit>

namespace zelk {

class NumberField : public QLineEdit
{
    Q_OBJECT

public:
    // Room for any number a user may paste, far beyond the range; a line edit's own limit of
    // 32767 would cut a longer paste short without a word.
    static constexpr int kCapacity = 1 << 20;

    NumberField(Field field, QWidget *parent);

    Field field() const { return field_; }

signals:
    // A character is typed, before the field inserts it. Setting the code to 0 discards it.
    void keyPress(int &keyAscii);
    // A typed character was kept but changed no text (Backspace at the start, say).
    void keyPressChangedNothing();
    // The user changed the text other than by typing a character: Delete, cut, paste, undo,
    // redo, a drop or the context menu.
    void edited();
    // A paste or drop held something other than the field's digits, or more than the field
    // holds; the field kept its text.
    void pasteRefused();

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool typeCharacters(QEvent *event, const QString &typed);
    template<typename Handle>
    bool handleWatchingText(Handle handle, bool &changed);
    void pasteText(const QString &text);
    void pasteFrom(QClipboard::Mode mode);

    Field field_;
    bool textChanged_ = false; // the text changed while the current event was handled
};

} // namespace zelk
