#include "webview/twvdownloadmanager.h"

#include "webview/safedownloadname.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QWebEngineDownloadRequest>

TWVDownloadManager::TWVDownloadManager(QObject *parent)
    : QObject(parent),
      StandardFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
{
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
                                                          const QString &refusal)
{
    TEntry entry;
    entry.Id = FNextId++;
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
        FReserved.insert(entry.Path());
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
                                        : tr("ページが操作なしで続けて始めたダウンロードを止めました"));
    const int id = entry.Id;
    if (entry.State == Failed) {
        download->cancel();
        qWarning("download refused: %s", qPrintable(entry.Reason));
        emit Finished(id);
        return;
    }
    download->setDownloadDirectory(entry.Folder);
    download->setDownloadFileName(entry.FileName);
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
    e->State = state;
    e->Reason = reason;
    if (state == Done) // what was saved, whatever the progress said last
        e->Received = e->Total = QFileInfo(e->Path()).size();
    FReserved.remove(e->Path());
    emit Finished(id);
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
