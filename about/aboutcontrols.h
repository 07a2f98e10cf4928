// The About window's controls that behave, and are read by screen readers, in a way of their
// own.
#pragma once

#include "ui/assistiveactions.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>

namespace zelk {

// The banner: a picture that takes the focus when the window opens.
class Banner : public QFrame
{
    Q_OBJECT

public:
    using QFrame::QFrame;
};

// A link, shown as text or as a picture: followed by a left click on it, by Enter or Space
// while it has the focus, or by assistive technology; each emits `activated`.
class LinkLabel : public QLabel, public Followable
{
    Q_OBJECT
    Q_INTERFACES(zelk::Followable)

public:
    using QLabel::QLabel;

    void activate() override;

signals:
    void activated();
    // The pointer moved over the link.
    void hovered();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace zelk
