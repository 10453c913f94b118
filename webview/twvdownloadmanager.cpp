#include "webview/twvdownloadmanager.h"

#include "util/sitename.h"
#include "webview/safedownloadname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>

TWVDownloadManager::TWVDownloadManager(QObject *parent)
    : QObject(parent),
      StandardFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
{
}

TWVDownloadManager::~TWVDownloadManager()
{
    for (const TEntry &e : std::as_const(FEntries)) {
        if (e.State == Unconfirmed)
            QFile::remove(e.SavedPath());
    }
}

QString TWVDownloadManager::FolderProblem(const QString &folder)
{
    if (folder.isEmpty())
        return tr("保存先のフォルダが決まっていません");
    const QFileInfo info(folder);
    if (!info.exists())
        return tr("保存先のフォルダがありません: %1").arg(folder);
    if (!info.isDir())
        return tr("保存先がフォルダではありません: %1").arg(folder);
    // The permission bits do not tell (a read-only mount, or root, for
    // whom every folder looks writable): try it.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".zab-probe-XXXXXX")));
    if (!probe.open())
        return tr("保存先のフォルダに書き込めません: %1").arg(folder);
    return QString();
}

QString TWVDownloadManager::FreeName(const QString &folder, const QString &name) const
{
    const QDir dir(folder);
    for (int n = 0;; ++n) {
        const QString candidate = NumberedDownloadName(name, n);
        const QString path = dir.filePath(candidate);
        // A dangling link counts as taken: writing through it would land
        // wherever it points.
        if (!FReserved.contains(path) && !QFileInfo(path).exists()
            && !QFileInfo(path).isSymLink())
            return candidate;
    }
}

const TWVDownloadManager::TEntry &TWVDownloadManager::Place(const QString &suggestedName,
                                                          const QString &folder,
                                                          const QString &refusal,
                                                          const QString &site,
                                                          const QString &mimeType)
{
    TEntry entry;
    entry.Id = FNextId++;
    entry.Site = site;
    entry.Folder = QDir::cleanPath(QDir(folder).absolutePath());
    entry.FileName = SafeDownloadName(suggestedName);
    entry.Reason = refusal;
    if (entry.Reason.isEmpty()) {
        if (!folder.isEmpty() && entry.Folder == QDir::cleanPath(StandardFolder)
            && !QFileInfo::exists(entry.Folder))
            QDir().mkdir(entry.Folder); // one level only: its parent must be there
        entry.Reason = FolderProblem(folder.isEmpty() ? QString() : entry.Folder);
    }
    if (!entry.Reason.isEmpty()) {
        entry.State = Failed;
    } else {
        entry.FileName = FreeName(entry.Folder, entry.FileName);
        // Written under a hidden name that does not run, until the user says.
        if (RunsWhenOpened(entry.FileName, mimeType))
            entry.HeldAs = FreeName(entry.Folder, QLatin1Char('.') + entry.FileName
                                                      + QStringLiteral(".unconfirmed"));
        FReserved.insert(entry.SavedPath());
    }
    FEntries.append(entry);
    emit Added(entry.Id);
    return FEntries.last();
}

void TWVDownloadManager::Handle(QWebEngineDownloadRequest *download, const QString &folder)
{
    // Saving the page is the user's own command from the menu.
    const bool allowed = download->isSavePageDownload() || FLimiter.Allow(download->page());
    const TEntry &entry = Place(download->suggestedFileName(), folder,
                                allowed ? QString()
                                        : tr("ページが操作なしで続けて始めたダウンロードを止めました"),
                                StartingSite(download), download->mimeType());
    const int id = entry.Id;
    if (entry.State == Failed) {
        download->cancel();
        qWarning("download refused: %s", qPrintable(entry.Reason));
        emit Finished(id);
        return;
    }
    download->setDownloadDirectory(entry.Folder);
    download->setDownloadFileName(entry.HeldAs.isEmpty() ? entry.FileName : entry.HeldAs);
    QPointer<QWebEngineDownloadRequest> request(download);
    connect(download, &QWebEngineDownloadRequest::receivedBytesChanged, this, [this, id, request] {
        if (TEntry *e = Find(id); e && request) {
            e->Received = request->receivedBytes();
            e->Total = request->totalBytes();
            emit Progress(id);
        }
    });
    connect(download, &QWebEngineDownloadRequest::stateChanged, this,
            [this, id, request](QWebEngineDownloadRequest::DownloadState state) {
                if (!request)
                    return;
                if (state == QWebEngineDownloadRequest::DownloadCompleted)
                    Finish(id, Done, QString());
                else if (state == QWebEngineDownloadRequest::DownloadCancelled)
                    Finish(id, Failed, tr("中止されました"));
                else if (state == QWebEngineDownloadRequest::DownloadInterrupted)
                    Finish(id, Failed, request->interruptReasonString());
            });
    download->accept();
}

void TWVDownloadManager::Finish(int id, TState state, const QString &reason)
{
    TEntry *e = Find(id);
    if (!e || e->State != InProgress)
        return;
    e->State = state == Done && !e->HeldAs.isEmpty() ? Unconfirmed : state;
    e->Reason = reason;
    if (state == Done) // what was saved, whatever the progress said last
        e->Received = e->Total = QFileInfo(e->SavedPath()).size();
    else if (!e->HeldAs.isEmpty())
        QFile::remove(e->SavedPath());
    FReserved.remove(e->SavedPath());
    emit Finished(id);
}

void TWVDownloadManager::Keep(int id)
{
    TEntry *e = Find(id);
    if (!e || e->State != Unconfirmed)
        return;
    // The name may have been taken while the user thought about it.
    const QString held = e->SavedPath();
    const QString name = FreeName(e->Folder, e->FileName);
    if (QFileInfo(held).isSymLink() || !QFile::rename(held, e->Folder + QLatin1Char('/') + name)) {
        QFile::remove(held);
        e->State = Failed;
        e->Reason = tr("保存できませんでした");
    } else {
        e->FileName = name;
        e->HeldAs.clear();
        e->State = Done;
    }
    emit Finished(id);
}

void TWVDownloadManager::Discard(int id)
{
    TEntry *e = Find(id);
    if (!e || e->State != Unconfirmed)
        return;
    QFile::remove(e->SavedPath());
    e->State = Failed;
    e->Reason = tr("破棄しました");
    emit Finished(id);
}

QString TWVDownloadManager::StartingSite(QWebEngineDownloadRequest *download)
{
    // The page that started it; a download without one names its address.
    return SiteName(download->page() ? download->page()->url() : download->url());
}

QString TWVDownloadManager::SiteName(const QUrl &url)
{
    if (url.host().isEmpty())
        return url.scheme();
    return ::SiteName(url);
}

TWVDownloadManager::TEntry *TWVDownloadManager::Find(int id)
{
    for (TEntry &e : FEntries)
        if (e.Id == id)
            return &e;
    return nullptr;
}

const TWVDownloadManager::TEntry *TWVDownloadManager::Entry(int id) const
{
    return const_cast<TWVDownloadManager *>(this)->Find(id);
}

QString TWVDownloadManager::FinishedFile(int id) const
{
    const TEntry *e = Entry(id);
    if (!e || e->State != Done)
        return QString();
    const QFileInfo file(e->Path());
    // Still a plain file, and still inside the folder it was saved in
    // (not swapped for a link to somewhere else).
    if (!file.isFile() || file.isSymLink()
        || file.canonicalPath() != QFileInfo(e->Folder).canonicalFilePath())
        return QString();
    return file.absoluteFilePath();
}
