// One of the converter's four number fields: a line edit that hands each typed character to the
// window's key handler before inserting it, and takes pastes and drops only as digits of its
// base.
#pragma once

#include "converter/fieldrules.h"
#include "ui/assistiveactions.h"

#include <QtGui/QClipboard>
#include <QtWidgets/QLineEdit>

#include <functional>

class QMenu;

namespace zelk {

class NumberField : public QLineEdit, public PasteTarget
{
    Q_OBJECT
    Q_INTERFACES(zelk::PasteTarget)

public:
    // The most characters a field holds. Far beyond any number in the range, and small enough
    // that every keystroke in a full field is handled well within one frame.
    static constexpr int kCapacity = 1 << 16;

    // Called with each typed character's code before the field inserts it; setting the code
    // to 0 discards the character.
    using KeyPressHandler = std::function<void(int &keyAscii)>;
    // Called with the field's context menu, holding Qt's own entries, before it is shown.
    using ContextMenuHandler = std::function<void(QMenu &menu)>;

    NumberField(Base base, QWidget *parent);

    void setKeyPressHandler(KeyPressHandler handler) { keyPress_ = std::move(handler); }
    void setContextMenuHandler(ContextMenuHandler handler) { contextMenu_ = std::move(handler); }

    // Inserts the text in place of the selection as a paste does: only as digits of the field's
    // base, with a prefix, spaces and underscores allowed; otherwise refused. Assistive
    // technology writes through it too.
    void pasteText(const QString &text) override;

signals:
    // A paste, drop or typed digit that the field cannot take, and why: something other than
    // its digits, or more than it holds. The field kept its text. (A typed character that is no
    // digit is the key handler's to refuse.)
    void refused(const zelk::Refusal &refusal);

protected:
    bool event(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool typeCharacters(QEvent *event, const QString &typed);
    bool fits(const QString &inserted) const;
    void pasteFrom(QClipboard::Mode mode);

    Base base_;
    KeyPressHandler keyPress_;
    ContextMenuHandler contextMenu_;
};

} // namespace zelk
