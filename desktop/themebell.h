// The sound theme's bell, for desktops whose compositor has no bell of its own.
#pragma once

namespace zelk {

// Plays the sound theme's "bell-window-system" through libcanberra, on a thread of its own made
// at the first bell: the sound server may be slow to answer, and the window never waits for it.
// Bells asked for while one plays make one more bell, not one each. Plays nothing when the user
// turned event sounds off (GNOME's org.gnome.desktop.sound event-sounds, which GTK programs honour
// on any desktop), or when libcanberra is missing. Call it from the program's main thread.
void ringThemeBell();

} // namespace zelk
