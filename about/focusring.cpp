#include "about/focusring.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

namespace zelk {

FocusRing::FocusRing(QWidget *window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

void FocusRing::follow(QWidget *control)
{
    QWidget *window = parentWidget();
    if (!control || control->window() != window) {
        hide();
        return;
    }
    setGeometry(QRect(control->mapTo(window, QPoint()), control->size()).adjusted(-2, -2, 2, 2));
    raise();
    show();
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

} // namespace zelk
