// Both windows are laid out in twips, 1440 to the inch: 15 to a device-independent pixel.
#pragma once

#include <QtCore/QRect>
#include <QtCore/Qt>

class QLabel;
class QWidget;

namespace zelk {

constexpr int px(int twips)
{
    return twips / 15;
}

constexpr QRect twips(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

// Where a drawn line from (x1, y1) to (x2, y2), vertical or horizontal, shows as a sunken rule
// two pixels thick, centred on the line.
constexpr QRect twipsRule(int x1, int y1, int x2, int y2)
{
    if (x1 == x2)
        return {px(x1) - 1, px(y1), 2, px(y2 - y1)};
    return {px(x1), px(y1) - 1, px(x2 - x1), 2};
}

// Gives the control its place in its parent as the layout has it, left to right; in a
// right-to-left window mirrored, so that x becomes the parent's width - x - w.
void place(QWidget *control, const QRect &geometry);

// Aligns a label's text, centred vertically, to the side it has in a left-to-right window; in a
// right-to-left window to the other side, whatever the direction of the text itself.
void alignInLine(QLabel *label, Qt::AlignmentFlag leftToRightSide);

} // namespace zelk
