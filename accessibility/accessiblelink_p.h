// The interface through which screen readers announce the About window's links (the maker's
// site, the globe, the envelope) as links, and follow them.
#pragma once

#include <QtWidgets/QAccessibleWidget>
#include <QtWidgets/QLabel>

namespace zelk {

class AccessibleLink : public QAccessibleWidget
{
public:
    explicit AccessibleLink(QLabel *link);

    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
};

} // namespace zelk
