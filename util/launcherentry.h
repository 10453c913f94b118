#pragma once
// Publishes an unread count to the docks that show one on the program's
// launcher (the com.canonical.Unity.LauncherEntry signal that KDE's and
// GNOME's docks listen to). Without a session bus it does nothing.

#include <QString>

struct TUnreadCount;

class TLauncherEntry {
public:
    static constexpr const char *Interface = "com.canonical.Unity.LauncherEntry";
    static constexpr const char *PathPrefix = "/com/canonical/unity/launcherentry/";

    explicit TLauncherEntry(const QString &appUri = QStringLiteral("application://zab.desktop"));

    QString ObjectPath() const { return FPath; }

    // True when the signal went out on the session bus.
    bool Publish(const TUnreadCount &count);

private:
    QString FAppUri;
    QString FPath;
};
