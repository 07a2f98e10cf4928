#include "ui/programicon.h"

namespace zelk {

QIcon programIcon()
{
    QIcon icon;
    // Given their sizes, the pictures are read only when one of them is drawn.
    for (int side : {16, 32, 48, 64, 96})
        icon.addFile(QStringLiteral(":/pictures/zelk-%1.png").arg(side), QSize(side, side));
    return icon;
}

} // namespace zelk
