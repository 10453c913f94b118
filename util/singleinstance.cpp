#include "util/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace {
const QString LockName = QStringLiteral("ZAB.lock");
const QString SocketName = QStringLiteral("ZAB.sock");
// Longest path a local socket can be bound to (sun_path without its NUL).
constexpr int MaxSocketPath = 107;
// A second start may come while the first is still setting up its server.
constexpr int HandOverMs = 3000;
// The first acknowledges the request; one that does not is hung.
constexpr int AnswerMs = 3000;
const QByteArray RaiseRequest("raise");
const QByteArray RaiseAnswer("ok");
}

TSingleInstance::TSingleInstance(const QString &folder, QObject *parent) : QObject(parent)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    FFolder = canonical.isEmpty() ? QDir(folder).absolutePath() : canonical;
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(FFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
#ifdef Q_OS_UNIX
    // Not TMPDIR: every start from this folder must find the same names.
    FFallbackStem = QStringLiteral("/tmp/zab-%1-%2").arg(::getuid()).arg(hash);
    const QString inFolder = FFolder + QLatin1Char('/') + SocketName;
    if (QFile::encodeName(inFolder).size() <= MaxSocketPath)
        FServerNames << inFolder;
    FServerNames << FFallbackStem + QStringLiteral(".sock");
#else
    FFallbackStem = QDir::temp().filePath(QStringLiteral("zab-") + hash);
    FServerNames << QStringLiteral("zab-") + hash; // a global pipe name
#endif
}

TSingleInstance::~TSingleInstance() = default;

QString TSingleInstance::LockPath() const
{
    return FLock ? FLock->fileName() : QString();
}

bool TSingleInstance::TryBecomePrimary()
{
    for (const QString &path : {FFolder + QLatin1Char('/') + LockName,
                                FFallbackStem + QStringLiteral(".lock")}) {
        FLock = std::make_unique<QLockFile>(path);
        FLock->setStaleLockTime(0); // stale only when its process is gone
        if (FLock->tryLock(0)) {
            Listen();
            return true;
        }
        if (FLock->error() == QLockFile::LockFailedError)
            return HandOver();
        // The lock cannot be made here (a read-only folder): the next place.
    }
    // Nowhere to lock: better to start than to refuse the user for ever.
    qWarning("ZAB: no instance lock could be taken");
    FLock.reset();
    Listen();
    return true;
}

bool TSingleInstance::HandOver()
{
    FLock.reset();
    const QDeadlineTimer deadline(HandOverMs);
    do {
        for (const QString &name : FServerNames) {
            QLocalSocket socket;
            socket.connectToServer(name);
            if (!socket.waitForConnected(500))
                continue;
            socket.write(RaiseRequest);
            socket.waitForBytesWritten(2000);
            QByteArray answer;
            const QDeadlineTimer answerDeadline(AnswerMs);
            while (!answer.contains(RaiseAnswer) && !answerDeadline.hasExpired()
                   && socket.waitForReadyRead(int(answerDeadline.remainingTime())))
                answer += socket.readAll();
            socket.disconnectFromServer();
            if (!answer.contains(RaiseAnswer))
                FHandOverError = tr("ZAB は既に起動していますが、応答がありません (%1)。"
                                    "動いている ZAB を終わらせてから、もう一度起動してください。")
                                     .arg(FFolder);
            return false;
        }
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    FHandOverError = tr("ZAB は既に起動していますが、つながりません (%1)。"
                        "動いている ZAB を終わらせてから、もう一度起動してください。")
                         .arg(FFolder);
    return false;
}

void TSingleInstance::Listen()
{
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = FServer->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (!peer->readAll().contains(RaiseRequest))
                    return;
                peer->write(RaiseAnswer);
                emit ActivationRequested();
            });
        }
    });
    // A name left by a process that crashed is ours to take: we hold the lock.
    for (const QString &name : FServerNames) {
        QLocalServer::removeServer(name);
        if (FServer->listen(name))
            return;
    }
    qWarning("ZAB: %s", qPrintable(FServer->errorString()));
}
