#include "ui/programicon.h"

#include <QtCore/QResource>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

namespace zelk {

QIcon programIcon()
{
    // Each size as raw RGBA, used in place: a picture file would bring Qt's image decoders in,
    // and Qt 6 reads each file of an icon as it is added, before the window's first paint.
    QIcon icon;
    for (int side : {ZELK_WINDOW_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/icon/zelk-%1.rgba").arg(side));
        const QImage image(pixels.data(), side, side, QImage::Format_RGBA8888);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace zelk
