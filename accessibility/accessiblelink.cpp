#include "accessibility/accessiblelink_p.h"

#include "ui/assistiveactions.h"

namespace zelk {

AccessibleLink::AccessibleLink(QLabel *link)
    : QAccessibleWidget(link, QAccessible::Link)
{ }

// A link is named by what it shows, or, for a picture, by the name it was given.
QString AccessibleLink::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<QLabel *>(widget())->text();
    return QAccessibleWidget::text(t);
}

// As Qt's own buttons: a disabled link can be neither pressed nor followed.
QStringList AccessibleLink::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void AccessibleLink::doAction(const QString &action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // Followed as by a click on it.
    if (auto *link = qobject_cast<Followable *>(widget()); link && widget()->isEnabled())
        link->activate();
}

} // namespace zelk
