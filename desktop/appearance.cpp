#include "desktop/appearance.h"

#include "ui/appearance.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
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
    // Without a session bus there is no portal to ask, and nothing to start one: D-Bus is not
    // even connected. A desktop session names its bus, or keeps it in the runtime folder.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && (runtime.isEmpty() || !QFileInfo::exists(QFile::decodeName(runtime + "/bus"))))
        return;
    auto *portal = new PortalAppearance(QDBusConnection::sessionBus(), qApp);
    applyAppearance(portal->appearance());
    QObject::connect(portal, &PortalAppearance::changed, qApp, &applyAppearance);
#endif
}

} // namespace zelk
