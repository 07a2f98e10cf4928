#include "about/focusring.h"

#include "ui/appearance.h"
#include "ui/readablecolour.h"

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
    const int width = focusRingWidth();
    setGeometry(QRect(control->mapTo(window, QPoint()), control->size())
                        .adjusted(-width, -width, width, width));
    raise();
    show();
}

void FocusRing::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // High contrast comes and goes with the palette, and with it the ring's width.
    if (event->type() == QEvent::PaletteChange && isVisible())
        follow(QApplication::focusWidget());
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The highlight, made to stand out from the window where it is too close to it.
    const QColor colour = withContrast(palette().color(QPalette::Highlight),
                                       palette().color(QPalette::Window), kFocusMarkContrast);
    const int width = focusRingWidth();
    painter.setPen(QPen(colour, width));
    painter.drawRect(QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0));
}

} // namespace zelk
