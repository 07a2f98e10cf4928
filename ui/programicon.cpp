#include "ui/programicon.h"

namespace zelk {

QIcon programIcon()
{
    QIcon icon;
    // Given their sizes, the pictures are read only when one of them is drawn.
    for (int side : {ZELK_WINDOW_ICON_SIZES})
        icon.addFile(QStringLiteral(":/pictures/zelk-%1.png").arg(side), QSize(side, side));
    return icon;
}

} // namespace zelk
