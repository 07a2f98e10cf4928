// What a test reads off the converter window: its number fields and its status line.
#pragma once

#include <QLineEdit>
#include <QWidget>

namespace zelk::testing {

// Text1 (hexadecimal) to Text4 (binary).
inline QLineEdit *numberField(const QWidget *form, int number)
{
    return form->findChild<QLineEdit *>(QStringLiteral("Text%1").arg(number));
}

// The status strip's line, as a screen reader reads it.
inline QString statusLine(const QWidget *form)
{
    return form->findChild<QWidget *>(QStringLiteral("s"))->accessibleDescription();
}

} // namespace zelk::testing
