// Giving a widget an accessible interface of its own, as screen readers should read it.
#pragma once

#include <QAccessible>
#include <QWidget>

namespace zelk {

// Installs the factory once, however many widgets ask for it.
template<QAccessible::InterfaceFactory factory>
void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

// An interface asked for while the widget was still being built is its base class's, which a
// factory checking the widget's own class could not recognise: drop it, so that the next
// question, after the constructor, gets the widget's own.
inline void forgetEarlyAccessibleInterface(QWidget *widget)
{
    QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(widget)));
}

} // namespace zelk
