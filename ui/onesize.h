// Both windows have one size, whatever their frame offers.
#pragma once

class QEvent;
class QWidget;

namespace zelk {

// Call from a window's changeEvent(): a window of one size that was maximised goes back to its
// size at once. Some frames maximise a window on a double-click on their title whatever it
// allows (Qt 6.8's own frame on GNOME's Wayland, drawn by the program), which leaves the fixed
// controls in a corner of an empty screen.
void refuseMaximised(QWidget *window, QEvent *event);

} // namespace zelk
