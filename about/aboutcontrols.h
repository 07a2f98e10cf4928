// The About window's controls that screen readers read in a way of their own.
#pragma once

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

// The link to the maker's site: reached by Tab, opened by a click, Enter or Space, or by
// assistive technology through its activated signal.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

signals:
    void activated();
};

} // namespace zelk
