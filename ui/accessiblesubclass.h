// A widget subclass that screen readers should read through an interface of its own.
#pragma once

#include <QtGui/QAccessible>
#include <QtWidgets/QWidget>

namespace zelk {

// An interface asked for while the widget was still being built is its base class's, which the
// program's accessibility factory could not recognise: drop it, so that the next question,
// after the constructor, gets the widget's own.
inline void forgetEarlyAccessibleInterface(QWidget *widget)
{
    QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

} // namespace zelk
