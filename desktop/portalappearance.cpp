/*
 * Reads the desktop's appearance from the XDG settings portal over D-Bus and keeps it current. The
 * constructor subscribes to SettingChanged first, then asks ReadAll for the appearance and GNOME
 * accessibility groups, blocking for at most kStartTimeoutMs; an answer that comes later arrives
 * through readLate. Both read() and settingChanged() hand each key to take(), which folds it into
 * appearance_. A zero-interval single-shot timer then emits changed once, and only if the result
 * differs from what was last announced.
 */
#include "desktop/portalappearance.h"

#include <QtDBus/QDBusArgument>
#include <QtDBus/QDBusError>
#include <QtDBus/QDBusMessage>
#include <QtDBus/QDBusVariant>

namespace zelk {

Q_LOGGING_CATEGORY(lcAppearance, "zelk.appearance", QtInfoMsg)

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
// GNOME's own high contrast, which the GNOME and GTK back ends pass on; on GNOME 43 the only one.
const QString kGnomeAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");

// A uint32, or nothing for any other type.
std::optional<uint> unsignedValue(const QVariant &value)
{
    // Only an exact uint32 counts: a signed int or any other numeric type gives nothing rather
    // than being converted.
    if (value.metaType() != QMetaType::fromType<uint>())
        return std::nullopt;
    return value.toUInt();
}

// The portal's accent colour: three doubles from 0 to 1; any other value means none.
std::optional<QColor> accentValue(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<QDBusArgument>())
        return std::nullopt;
    const auto argument = value.value<QDBusArgument>();
    // The structure arrives still marshalled; checking its signature first keeps the three reads
    // below from meeting other types.
    if (argument.currentSignature() != u"(ddd)")
        return std::nullopt;
    double red = 0, green = 0, blue = 0;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    // One component outside 0 to 1 makes the whole colour none, rather than a clamped colour.
    const auto inRange = [](double c) { return c >= 0.0 && c <= 1.0; };
    if (!inRange(red) || !inRange(green) || !inRange(blue))
        return std::nullopt;
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

} // namespace

PortalAppearance::PortalAppearance(QDBusConnection bus, QObject *parent)
    : QObject(parent)
{
    // A burst of changes is shown once.
    settling_.setSingleShot(true);
    // With interval zero the timeout runs on the next pass of the event loop, after every queued
    // change of the burst has been taken.
    settling_.setInterval(0);
    connect(&settling_, &QTimer::timeout, this, [this] {
        // Comparing with announced_ drops a burst that ends where it began, such as dark, then
        // light, then dark again.
        if (appearance_ != announced_) {
            announced_ = appearance_;
            emit changed(appearance_);
        }
    });
    // Without a bus the object keeps the default appearance and never emits.
    if (!bus.isConnected()) {
        qCDebug(lcAppearance) << "No session bus:" << bus.lastError().message();
        return;
    }
    // QtDBus finds the slot by its arguments' type names, and knows this one only once it is
    // registered; without it the connection fails, silently.
    qRegisterMetaType<QDBusVariant>();
    // Before the read: a change meanwhile comes after its answer, and wins.
    if (!bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                     SLOT(settingChanged(QString, QString, QDBusVariant))))
        qCDebug(lcAppearance) << "Changes of the settings cannot be followed";

    QDBusMessage readAll =
            QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
    readAll << QStringList{kAppearance, kGnomeAccessibility};
    const QDBusMessage reply = bus.call(readAll, QDBus::Block, kStartTimeoutMs);
    // Only a timeout leads to waiting for a late answer. Any other error, such as a missing portal
    // service, goes to read(), which logs it and keeps the default.
    if (reply.type() == QDBusMessage::ErrorMessage
        && reply.errorName() == QDBusError::errorString(QDBusError::NoReply)) {
        qCDebug(lcAppearance) << "No answer from the settings portal within" << kStartTimeoutMs
                              << "ms; its answer is shown when it comes";
        bus.callWithCallback(readAll, this, SLOT(readLate(QDBusMessage)),
                             SLOT(readFailedLate(QDBusError)));
        // announced_ stays the default here, so the settling after a late read emits whatever the
        // portal said that differs from it.
        return;
    }
    if (!read(reply))
        return;
    // The first answer counts as already shown: the caller applies appearance() itself, so no
    // signal follows for it.
    announced_ = appearance_;
}

bool PortalAppearance::read(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.signature() != u"a{sa{sv}}") {
        qCDebug(lcAppearance) << "The settings portal answered" << reply.errorName()
                              << reply.errorMessage() << reply.signature();
        return false;
    }
    // The signature checked above guarantees that the first argument is the a{sa{sv}} map of
    // groups.
    const auto groups = reply.arguments().constFirst().value<QDBusArgument>();
    groups.beginMap();
    while (!groups.atEnd()) {
        QString group;
        QVariantMap values;
        groups.beginMapEntry();
        groups >> group >> values;
        groups.endMapEntry();
        for (auto value = values.cbegin(); value != values.cend(); ++value)
            take(group, value.key(), value.value());
    }
    groups.endMap();
    return true;
}

void PortalAppearance::readLate(const QDBusMessage &reply)
{
    if (read(reply))
        settling_.start();
}

void PortalAppearance::readFailedLate(const QDBusError &error)
{
    qCDebug(lcAppearance) << "The settings portal never answered:" << error.message();
}

void PortalAppearance::settingChanged(const QString &group, const QString &key,
                                      const QDBusVariant &value)
{
    take(group, key, value.variant());
    settling_.start();
}

// A value that is not what the portal's description says counts as the key's default.
void PortalAppearance::take(const QString &group, const QString &key, const QVariant &value)
{
    if (group == kAppearance && key == u"color-scheme") {
        // A missing or mistyped value counts as 0. For example, 1 gives Dark, 2 gives Light, and 0
        // or any other number gives NoPreference.
        switch (unsignedValue(value).value_or(0)) {
        case 1:
            appearance_.scheme = ColourScheme::Dark;
            break;
        case 2:
            appearance_.scheme = ColourScheme::Light;
            break;
        default:
            appearance_.scheme = ColourScheme::NoPreference;
        }
    } else if (group == kAppearance && key == u"contrast") {
        // Only the value 1 turns the portal's contrast on; 0, any other number or a wrong type
        // turns it off.
        portalContrast_ = unsignedValue(value) == 1u;
    } else if (group == kAppearance && key == u"accent-color") {
        appearance_.accent = accentValue(value);
    } else if (group == kGnomeAccessibility && key == u"high-contrast") {
        gnomeHighContrast_ = value.metaType() == QMetaType::fromType<bool>() && value.toBool();
    } else {
        // Any other key leaves the appearance untouched and is not logged.
        return;
    }
    // Each source keeps its own latest value, so one turning off does not cancel the other still
    // on.
    appearance_.highContrast = portalContrast_ || gnomeHighContrast_;
    qCDebug(lcAppearance) << group << key << value;
}

} // namespace zelk
