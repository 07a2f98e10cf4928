// The converter window: four number fields, CE, the status strip and the menu. Typing into a
// field rewrites the other three from it.
#pragma once

#include "fieldrules.h"

#include <QHash>
#include <QMainWindow>

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QPushButton;

namespace zelk {

class Form2;
class NumberField;
class StatusStrip;

class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // The converter's state, for whoever needs to look at it.
    Field sourceField() const { return static_cast<Field>(fn); }
    bool updatePending() const { return kb; }
    bool locked() const { return of; }

signals:
    // The converter sounded the system beep.
    void beeped();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void createControls();
    void createMenu();

    void Text_KeyPress(Field field, int &keyAscii);
    void Text_Change();
    void Text_Edited(Field field);
    void updateStuff(std::int16_t bfn);
    void poo();
    void btnCE_Click();
    void mnuAbout_Click();
    void showHint(const QObject *control);

    QString textOf(Field field) const;
    void write(Field field, const std::string &text);
    void showOverflow();
    void beep();

    std::array<NumberField *, 4> fields_{}; // Text1 ... Text4, by field number - 1
    std::array<QLabel *, 4> labels_{};
    QPushButton *btnCE = nullptr;
    StatusStrip *s = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuExit = nullptr;
    Form2 *form2_ = nullptr; // made by the first About command, then only hidden
    QHash<const QObject *, QString> hints_; // what the status strip says over each control

    std::int16_t fn = NoField; // source selector: the field last typed into
    bool kb = false;           // pending: a key was typed and the next change is to convert
    bool of = false;           // overflow lock: every key resets the converter until CE
};

} // namespace zelk
