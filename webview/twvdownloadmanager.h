#pragma once
// Every download of the profile: named from the page's hint but never placed
// by it, kept inside the download folder, and tracked for the downloads view.

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include "webview/tdownloadlimiter.h"

class QUrl;
class QWebEngineDownloadRequest;

class TWVDownloadManager : public QObject {
    Q_OBJECT
public:
    // Unconfirmed: saved under a holding name, a file that runs when opened;
    // kept under its name only when the user says so (Keep), else removed.
    enum TState { InProgress, Done, Failed, Unconfirmed };
    struct TEntry {
        int Id = 0;
        QString FileName;  // as saved, or the page's hint reduced, when refused
        QString Folder;
        qint64 Received = 0;
        qint64 Total = -1; // -1 while unknown
        TState State = InProgress;
        QString Reason;    // why it failed
        QString Site;      // the origin of the page that started it
        QString HeldAs;    // the holding name of a file that waits for the user
        QString Path() const { return Folder + QLatin1Char('/') + FileName; }
        // Where the engine writes it.
        QString SavedPath() const
        {
            return Folder + QLatin1Char('/') + (HeldAs.isEmpty() ? FileName : HeldAs);
        }
    };

    explicit TWVDownloadManager(QObject *parent = nullptr);
    // Files that still wait for the user's yes are not left behind.
    ~TWVDownloadManager() override;

    // The folder the profile would create on its own when it is missing:
    // the user's standard download folder, which is not the page's choice.
    QString StandardFolder;

    // Names, places and accepts the engine's request in `folder`, or cancels
    // it when nothing can be saved there or its page started one already
    // without the user acting on it since. Must run inside the profile's
    // download signal.
    void Handle(QWebEngineDownloadRequest *download, const QString &folder);

    // The decision of Handle without the engine: a new entry (announced by
    // Added) with a free name in `folder`, or a failed one with the reason
    // (`refusal`, when the caller refuses it already).
    const TEntry &Place(const QString &suggestedName, const QString &folder,
                        const QString &refusal = QString(), const QString &site = QString(),
                        const QString &mimeType = QString());

    // Why nothing can be saved in `folder`; empty when it can.
    static QString FolderProblem(const QString &folder);

    // Records the outcome of a running download and frees its name; one that
    // runs when opened becomes Unconfirmed rather than Done.
    void Finish(int id, TState state, const QString &reason);
    // The user's answer for an Unconfirmed file: under its own name, or gone.
    void Keep(int id);
    void Discard(int id);

    const QList<TEntry> &Entries() const { return FEntries; }
    const TEntry *Entry(int id) const;
    // The saved file of a finished download while it is still in its
    // folder; empty otherwise. Nothing else is handed to the system.
    QString FinishedFile(int id) const;

signals:
    void Added(int id);
    void Progress(int id);
    void Finished(int id);

public:
    // A page's site as the list names it: scheme and host, the host spelt
    // in ASCII so that a look-alike of another site's is told apart.
    static QString SiteName(const QUrl &url);

private:
    static QString StartingSite(QWebEngineDownloadRequest *download);
    TEntry *Find(int id);
    QString FreeName(const QString &folder, const QString &name) const;

    TDownloadLimiter FLimiter;
    QList<TEntry> FEntries;
    QSet<QString> FReserved; // paths of downloads still running
    int FNextId = 1;
};
