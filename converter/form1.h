// The converter window: four number fields, CE, the status strip and the menu. Typing into a
// field rewrites the other three from it.
//
// Names from the window's design: the controls (Text1 ... Text4 as the fields' object names,
// btnCE, s, mnuAbout, mnuExit), the state fn, kb and of, and the handlers named after their
// control and event (Text_KeyPress, Text_Change, btnCE_Click, ...), updateStuff and poo.
// Everything else (fields_, hints_, form2_, the helpers) is the program's own.
#pragma once

#include "conversion/base.h"
#include "conversion/conversion.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>
#include <QtWidgets/QMainWindow>

#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QMenu;
class QPushButton;

namespace zelk {

class Form2;
class NumberField;
class StatusStrip;
struct Refusal;

class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The converter's state, for whoever needs to look at it: the base of the field last typed
    // into, if any; whether a typed key waits to convert; whether an overflow locked it.
    std::optional<Base> sourceField() const { return baseNumbered(fn); }
    bool updatePending() const { return kb; }
    bool locked() const { return of; }

signals:
    // The converter sounded the system beep.
    void beeped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void createControls();
    void createMenu();

    // A character typed into a field, before the field inserts it: resets the converter while
    // it is locked, else records the field as the source; a code set to 0 is discarded.
    void Text_KeyPress(Base field, int &keyAscii);
    // A typed character that is no digit of the field: only a screen reader hears of it.
    void refuseCharacter(Base field, int code);
    // Has screen readers say why the field refused a key or a paste.
    void tellRefusal(Base field, const Refusal &refusal);
    QString refusalReason(Base field, const Refusal &refusal) const;
    // Records a user's edit of the field: the next conversion reads it.
    void setSource(Base field);
    // Any change of a field's text, the program's own writes included.
    void Text_Change();
    // The user changed a field's text, by a typed key or otherwise (Delete, cut, paste, undo, a
    // drop): it converts from that field, or resets the converter while it is locked.
    void Text_Edited(Base field);
    // Rewrites the other three fields from field `bfn` when a user's edit is pending; an
    // overflow locks the converter, any other failure is shown in a message box.
    void updateStuff(std::int16_t bfn);
    // The reset for a key typed while locked: beep, zeros everywhere, the overflow line again.
    void poo();
    void btnCE_Click();
    void mnuAbout_Click();
    void showHint(const QObject *control);
    // Adds Copy with Prefix and Copy All Bases to a field's context menu.
    void Text_ContextMenu(Base field, QMenu &menu);
    QString allBasesText() const;
    static QString failureDescription(FailureCode code);

    NumberField *field(Base field) const;
    void write(Base field, const std::string &text);
    void writeZeros();
    void showOverflow();
    void beep();

    std::array<NumberField *, 4> fields_{}; // Text1 ... Text4, by field number - 1
    QPushButton *btnCE = nullptr;
    StatusStrip *s = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuExit = nullptr;
    Form2 *form2_ = nullptr; // made by the first About command, then only hidden
    QHash<const QObject *, QString> hints_; // what the status strip says over each control
    QElapsedTimer sinceRefusal_; // since the last refusal told, while refusals come in a row
    QChar highSurrogate_; // the first half of a refused character beyond the first 65,536

    // Set by the load step.
    std::int16_t fn; // source selector: the number of the field last typed into, or 0
    bool kb; // pending: a key was typed and the next change of a field converts
    bool of; // overflow lock: every key resets the converter until CE
};

} // namespace zelk
