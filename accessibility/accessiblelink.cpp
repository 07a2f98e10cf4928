#include "accessibility/accessiblelink_p.h"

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

QStringList AccessibleLink::actionNames() const
{
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleLink::doAction(const QString &action)
{
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    // Followed as by a click on it.
    const bool followed = QMetaObject::invokeMethod(widget(), "activated");
    Q_ASSERT_X(followed, "AccessibleLink", "the link has no activated signal");
}

} // namespace zelk
