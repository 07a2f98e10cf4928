// Not part of the bell's interface: what the tests of the bell need of it.
#pragma once

namespace zelk {

// On Qt's offscreen platform, where ringBell() rings nothing: from now on it rings the sound
// theme's bell there, as on a platform with no bell of its own.
void ringThemeBellOffscreen();

} // namespace zelk
