// The converter window as the GUI tests drive it: started and shown, its fields and status line
// read, typed into and pasted into as a user does.
#pragma once

#include "converter/form1.h"
#include "tests/support/modals.h"

#include <QtCore/QStringList>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>

#include <functional>

#include <array>
#include <memory>

namespace zelk::testing {

inline const QString kOverflow = QStringLiteral("OVERFLOW - Press CE to continue");

// The radix of a base, for the tests' own arithmetic.
constexpr int radixOf(Base base)
{
    switch (base) {
    case Base::Hexadecimal:
        return 16;
    case Base::Decimal:
        return 10;
    case Base::Octal:
        return 8;
    case Base::Binary:
        return 2;
    }
    return 0;
}

// Text1 (hexadecimal) to Text4 (binary); any other number ends the test program.
QLineEdit *numberField(const QWidget *form, int number);
// The status strip's line, as a screen reader reads it.
QString statusLine(const QWidget *form);

// Clicks into nothing: focuses the field and types the keys where its cursor is.
void typeInto(const QWidget *form, int number, const QString &keys);
// Select all, then type: what a user does to enter a new number.
void replaceWith(const QWidget *form, int number, const QString &keys);
// Select all, then paste the text from the clipboard with Ctrl+V.
void pasteInto(const QWidget *form, int number, const QString &text);

// Opens the field's context menu as a right click does and runs `inspect` on it while it is up;
// the menu is closed after, unless `inspect` triggered an entry.
void inContextMenu(QLineEdit *field, const std::function<void(QMenu *)> &inspect);

// What the four fields show.
struct Texts
{
    QString hex, decimal, octal, binary;

    // By field number, 1 (hexadecimal) to 4 (binary); any other ends the test program.
    QString &operator[](int number);
    bool operator==(const Texts &) const = default;
};
Texts textsOf(const QWidget *form);
char *toString(const Texts &texts);

// A converter window, shown and active, and a watchdog that closes any modal window left open.
class ConverterUnderTest
{
public:
    // Makes and shows a new window; false when it never became active.
    bool start();
    // Closes the window and any modal window left open; names the modal windows nobody
    // expected, if any, else returns an empty string.
    QString finish();

    Form1 *form() const { return form_.get(); }
    // The status line when the window had just become active, before any move of the pointer.
    const QString &statusAtStart() const { return statusAtStart_; }
    QLineEdit *field(int number) const { return numberField(form_.get(), number); }
    QString status() const { return statusLine(form_.get()); }
    Texts texts() const { return textsOf(form_.get()); }
    void typeInto(int number, const QString &keys) const
    {
        testing::typeInto(form(), number, keys);
    }
    void replaceWith(int number, const QString &keys) const
    {
        testing::replaceWith(form(), number, keys);
    }
    void pasteInto(int number, const QString &text) const
    {
        testing::pasteInto(form(), number, text);
    }

private:
    std::unique_ptr<Form1> form_;
    std::unique_ptr<ModalWatchdog> watchdog_;
    QString statusAtStart_;
};

} // namespace zelk::testing

Q_DECLARE_METATYPE(zelk::testing::Texts)
