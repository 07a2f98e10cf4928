#include "desktop/appearance.h"

#include "ui/appearance.h"

#include <QtWidgets/QApplication>

#ifdef ZELK_PORTAL_APPEARANCE
#include "desktop/portalappearance.h"
#endif

namespace zelk {

void followDesktopAppearance()
{
#ifdef ZELK_PORTAL_APPEARANCE
    if (qtFollowsDesktopColours(QGuiApplication::platformName(),
                                [](const char *name) { return qgetenv(name); }))
        return;
    auto *portal = new PortalAppearance(QDBusConnection::sessionBus(), qApp);
    applyAppearance(portal->appearance());
    QObject::connect(portal, &PortalAppearance::changed, qApp, &applyAppearance);
#endif
}

} // namespace zelk
