/*
 * Builds the version text from its two numbers, the minor one zero-padded.
 */
#include "versiontext.h"

namespace zelk {

QString versionText(int major, int minor)
{
    // Width 2 is a minimum in base 10, so 3 and 123 give "3.123".
    return QStringLiteral("%1.%2").arg(major).arg(minor, 2, 10, QLatin1Char('0'));
}

} // namespace zelk
