// The desktop's appearance as the XDG settings portal tells it, on the session bus.
#pragma once

#include "ui/appearance.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QObject>
#include <QtCore/QTimer>
#include <QtDBus/QDBusConnection>
#include <QtDBus/QDBusError>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

namespace zelk {

Q_DECLARE_LOGGING_CATEGORY(lcAppearance)

class PortalAppearance : public QObject
{
    Q_OBJECT

public:
    // How long the start waits for the portal: the first paint waits as long.
    static constexpr int kStartTimeoutMs = 100;

    // Reads the settings through `bus`, waiting at most kStartTimeoutMs; an answer that comes
    // later is taken when it comes, as a change. Listens for changes from then on.
    explicit PortalAppearance(QDBusConnection bus, QObject *parent = nullptr);

    // What the portal said last; the default appearance where it said nothing usable.
    Appearance appearance() const { return appearance_; }

signals:
    // The appearance changed. A burst of changes makes one signal, on the next pass of the event
    // loop.
    void changed(const zelk::Appearance &appearance);

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);
    void readLate(const QDBusMessage &reply);
    void readFailedLate(const QDBusError &error);

private:
    // Takes the settings of a ReadAll answer; false when the answer is not one.
    bool read(const QDBusMessage &reply);
    void take(const QString &group, const QString &key, const QVariant &value);

    Appearance appearance_;
    Appearance announced_;
    // Two keys give high contrast: the portal's own, and GNOME 43's, which has no other.
    bool portalContrast_ = false;
    bool gnomeHighContrast_ = false;
    QTimer settling_;
};

} // namespace zelk
