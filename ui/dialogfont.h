// The program's dialog font.
#pragma once

#include <QtGui/QFont>

namespace zelk {

// Small enough for the fixed layout, as on the systems the layout was made for. The converter
// window uses it whatever the application's font; the program makes it the application's font
// too, so that nothing is laid out in a font it never shows.
QFont dialogFont();

} // namespace zelk
