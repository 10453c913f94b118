#include "util/launcherentry.h"

#include "util/unreadcount.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFileInfo>
#include <QVariantMap>

namespace {

// Only a bus that is there: asking for the session bus without one can make
// the bus library start a bus of its own for the display.
bool SessionBusConfigured()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

} // namespace

TLauncherEntry::TLauncherEntry(const QString &appUri) : FAppUri(appUri)
{
    // Any object path will do; one that stays the same from run to run.
    const QByteArray uri = appUri.toUtf8();
    FPath = QString::fromLatin1(PathPrefix) + QString::number(qChecksum(uri));
}

bool TLauncherEntry::Publish(const TUnreadCount &count)
{
    if (!SessionBusConfigured())
        return false;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusMessage signal =
        QDBusMessage::createSignal(FPath, QString::fromLatin1(Interface), QStringLiteral("Update"));
    QVariantMap properties;
    properties.insert(QStringLiteral("count"), qint64(count.Count));
    properties.insert(QStringLiteral("count-visible"), !count.IsEmpty());
    signal << FAppUri << properties;
    return bus.send(signal);
}
