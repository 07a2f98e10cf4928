/*
 * Clears the maximised flag as soon as a window reports it, so a window of one size goes back to
 * that size.
 */
#include "ui/onesize.h"

#include <QtCore/QEvent>
#include <QtWidgets/QWidget>

namespace zelk {

void refuseMaximised(QWidget *window, QEvent *event)
{
    // Only the maximised bit is masked off; the window's other state flags stay as they were.
    if (event->type() == QEvent::WindowStateChange && window->isMaximized())
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
}

} // namespace zelk
