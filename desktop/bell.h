// The bell for a refused key: both windows ask for it here, and this decides how the desktop
// under the window rings it.
#pragma once

class QWidget;

namespace zelk {

// Rings the bell for `window`: on Wayland through the compositor's bell (xdg_system_bell_v1, or
// GNOME's gtk_shell1), else the sound theme's bell; on X11 the X bell, which the desktop plays;
// on Windows the system beep.
// Returns at once, never waits for an answer, and prints nothing.
void ringBell(QWidget *window);

} // namespace zelk
