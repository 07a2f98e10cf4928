// How screen readers and other assistive technology see Zelk's own widgets.
#pragma once

namespace zelk {

// Installs the program's accessibility factory, once however often it is called. Widgets not
// named in it keep Qt's own interfaces.
void installAccessibleInterfaces();

} // namespace zelk
