#include "accessibility/accessibility.h"

#include "accessibility/accessiblelink_p.h"
#include "accessibility/accessiblenumberfield_p.h"

#include <QtGui/QAccessible>
#include <QtWidgets/QAccessibleWidget>

namespace zelk {

namespace {

// Zelk's widgets are known by their class names, as Qt's own factory knows its widgets: this
// folder needs none of the windows' code.
QAccessibleInterface *zelkAccessibleInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // The converter's fields are read and written as text.
    if (className == QLatin1String("zelk::NumberField"))
        return new AccessibleNumberField(static_cast<QLineEdit *>(widget));
    // The converter's strip is a status bar, which screen readers read out on request; its
    // announcement a notification, which they speak as soon as it shows.
    if (className == QLatin1String("zelk::StatusStrip"))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    if (className == QLatin1String("zelk::Announcement"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // The About window's banner is a picture, its link a link that can be followed.
    if (className == QLatin1String("zelk::Banner"))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String("zelk::LinkLabel"))
        return new AccessibleLink(static_cast<QLabel *>(widget));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(zelkAccessibleInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace zelk
