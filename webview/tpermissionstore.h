#pragma once
// The user's remembered answers to sites' permission requests, one per
// origin and kind, kept in a small JSON file inside the browser data folder.
// Loaded once when made; every change is written at once, atomically.

#include <QMap>
#include <QObject>
#include <QString>
#include <QUrl>

// What a site may ask for and the user decides on.
enum class TPermissionKind {
    Notifications,
    Geolocation,
    Camera,
    Microphone,
    CameraAndMicrophone,
    ScreenCapture,
    ScreenCaptureWithAudio,
};

// The kind's name in the file.
QString PermissionKindName(TPermissionKind kind);
// The inverse; false for a name this program does not know.
bool PermissionKindFromName(const QString &name, TPermissionKind *kind);

class TPermissionStore : public QObject {
    Q_OBJECT
public:
    enum class Decision { None, Allow, Block };
    struct Entry {
        QString Origin;
        TPermissionKind Kind;
        bool Allow;
    };

    // Reads the file; a missing or unreadable file gives an empty store.
    explicit TPermissionStore(const QString &path, QObject *parent = nullptr);

    QString Path() const { return FPath; }
    // scheme://host[:port] in lower case: the unit a decision belongs to.
    static QString OriginKey(const QUrl &origin);

    Decision Lookup(const QUrl &origin, TPermissionKind kind) const;
    // Returns false when the file could not be written; the answer is still
    // remembered for this run.
    bool Remember(const QUrl &origin, TPermissionKind kind, bool allow);
    bool ForgetAll();
    bool IsEmpty() const { return FDecisions.isEmpty(); }
    // Every remembered answer of a kind this program knows.
    QList<Entry> Entries() const;

signals:
    // All answers are gone; `forgotten` held them.
    void Forgotten(const QList<TPermissionStore::Entry> &forgotten);

private:
    void Load();
    bool Save() const;

    QString FPath;
    // origin -> kind name -> allowed. Kinds of a later version are kept.
    QMap<QString, QMap<QString, bool>> FDecisions;
};
