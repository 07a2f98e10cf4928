// The interface through which screen readers announce the About window's link to the maker's
// site as a link, and follow it.
#pragma once

#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QLabel>

namespace zelk {

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(QLabel *link)
        : QAccessibleWidget(link, QAccessible::Link)
    { }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override
    {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction())
            QMetaObject::invokeMethod(widget(), "activated"); // as a click on it
        else
            QAccessibleWidget::doAction(action);
    }
};

} // namespace zelk
