// The program's icon, the same for both windows.
#pragma once

#include <QtGui/QIcon>

namespace zelk {

// Every size a title or task bar draws, and twice that for dense screens.
QIcon programIcon();

} // namespace zelk
