/*
 * Places controls and aligns label text by their parent's layout direction, mirroring
 * left-to-right positions and sides when the parent runs right to left.
 */
#include "ui/twips.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

namespace zelk {

void place(QWidget *control, const QRect &geometry)
{
    // The control must already have a parent, since that parent's direction and rect decide the
    // mirroring.
    const QWidget *parent = control->parentWidget();
    control->setGeometry(QStyle::visualRect(parent->layoutDirection(), parent->rect(), geometry));
}

void alignInLine(QLabel *label, Qt::AlignmentFlag leftToRightSide)
{
    // The label's text direction plays no part; only its parent's layout direction flips the side.
    const Qt::LayoutDirection direction = label->parentWidget()->layoutDirection();
    label->setAlignment(QStyle::visualAlignment(direction, leftToRightSide) | Qt::AlignVCenter);
}

} // namespace zelk
