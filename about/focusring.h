// A ring around whichever control of a window has the keyboard focus: the About window's
// banner, notice and link show none by themselves, and the style's own mark on a button is
// faint.
#pragma once

#include <QtWidgets/QWidget>

namespace zelk {

class FocusRing : public QWidget
{
    Q_OBJECT

public:
    explicit FocusRing(QWidget *window);

    // Moves the ring around the control, or hides it when the control is in another window.
    void follow(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zelk
