#pragma once

#include <QString>

namespace zelk {

// The version as the About window shows it: the major number, a point, and the minor number
// in at least two digits (1.1 reads "1.01", 1.10 reads "1.10").
QString versionText(int major, int minor);

} // namespace zelk
