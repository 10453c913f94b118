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

    // Reads the file; a missing or unreadable file gives an empty store. A
    // damaged file is kept aside under a dated name, and a file that cannot
    // be read is never written over; LoadProblem() then says what happened.
    explicit TPermissionStore(const QString &path, QObject *parent = nullptr);

    QString Path() const { return FPath; }
    QString LoadProblem() const { return FLoadProblem; }
    // Why the last write failed.
    QString LastError() const { return FLastError; }
    // scheme://host[:port] in lower case: the unit a decision belongs to.
    static QString OriginKey(const QUrl &origin);

    Decision Lookup(const QUrl &origin, TPermissionKind kind) const;
    // Returns false when the file could not be written (SaveFailed tells
    // why); the answer is still remembered for this run.
    bool Remember(const QUrl &origin, TPermissionKind kind, bool allow);
    // False when the file could not be written: then nothing is forgotten,
    // neither here nor in the file.
    bool ForgetAll();
    bool IsEmpty() const { return FDecisions.isEmpty(); }
    // Every remembered answer of a kind this program knows.
    QList<Entry> Entries() const;

signals:
    // All answers are gone; `forgotten` held them.
    void Forgotten(const QList<TPermissionStore::Entry> &forgotten);
    // The file could not be written; `reason` says why.
    void SaveFailed(const QString &reason);

private:
    void Load();
    void KeepAside(const QString &why);
    bool Save();

    QString FPath;
    QString FLoadProblem;
    QString FLastError;
    bool FKeepFile = false; // it could not be read: never written over
    // origin -> kind name -> allowed. Kinds of a later version are kept.
    QMap<QString, QMap<QString, bool>> FDecisions;
};
