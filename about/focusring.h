// A ring around whichever control of a window has the keyboard focus: the About window's
// banner, notice and link show none by themselves, and the style's own mark on a button is
// faint. It is drawn in the highlight, wider in high contrast (ui/appearance.h).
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

    // What a focus mark needs against the window behind it.
    static constexpr double kFocusMarkContrast = 3.0;

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zelk
