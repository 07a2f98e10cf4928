#include "ui/twips.h"

#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace zelk {

void place(QWidget *control, const QRect &geometry)
{
    const QWidget *parent = control->parentWidget();
    control->setGeometry(QStyle::visualRect(parent->layoutDirection(), parent->rect(), geometry));
}

} // namespace zelk
