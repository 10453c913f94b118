#include "util/singleinstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QUrl>

#include <memory>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
const QString LockName = QStringLiteral("ZAB.lock");
const QString SocketName = QStringLiteral("ZAB.sock");
// Longest path a local socket can be bound to (sun_path without its NUL).
constexpr int MaxSocketPath = 107;
// A second start may come while the first is still setting up its server.
constexpr int HandOverMs = 3000;
// The message: "raise", then one "open <address>" a line, then "end"; the
// first answers "ok" once it has it all. Earlier versions look for "raise"
// only.
const QByteArray RaiseLine = "raise";
const QByteArray OpenPrefix = "open ";
const QByteArray EndLine = "end";
const QByteArray RaiseAnswer = "ok";
// The first acknowledges the request; one that does not is hung.
constexpr int AnswerMs = 3000;
// More than any command line can carry: a peer that sends more is no start of ours.
constexpr qint64 MaxMessage = 1 << 20;
}

#ifdef Q_OS_UNIX
namespace {
QString OwnTmpFolder()
{
    return QStringLiteral("/tmp/zab-%1").arg(::getuid());
}

// Made when missing; usable only as a real folder of this user's that
// nobody else may enter.
bool IsPrivateFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::getuid() && (info.st_mode & 077) == 0;
}
}
#endif

TSingleInstance::TSingleInstance(const QString &folder, QObject *parent) : QObject(parent)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    FFolder = canonical.isEmpty() ? QDir(folder).absolutePath() : canonical;
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(FFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
#ifdef Q_OS_UNIX
    // Not TMPDIR: every start from this folder must find the same lock.
    FFallbackStem = QStringLiteral("/tmp/zab-%1-%2").arg(::getuid()).arg(hash);
    // In the folder; a folder path too long for a socket (or a folder that
    // takes none): the user's runtime folder, else a folder of the user's
    // alone in /tmp; never a name in /tmp itself that anyone could take first.
    FServerNames << FFolder + QLatin1Char('/') + SocketName;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        FServerNames << runtime + QStringLiteral("/zab-%1.sock").arg(hash);
    FServerNames << OwnTmpFolder() + QStringLiteral("/%1.sock").arg(hash);
    FServerNames.erase(std::remove_if(FServerNames.begin(), FServerNames.end(),
                                      [](const QString &name) {
                                          return QFile::encodeName(name).size() > MaxSocketPath;
                                      }),
                       FServerNames.end());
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

bool TSingleInstance::TryBecomePrimary(const QStringList &addresses)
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
            return HandOver(addresses);
        // The lock cannot be made here (a read-only folder): the next place.
    }
    // Nowhere to lock: better to start than to refuse the user for ever.
    qWarning("ZAB: no instance lock could be taken");
    FLock.reset();
    Listen();
    return true;
}

bool TSingleInstance::Usable(const QString &name)
{
#ifdef Q_OS_UNIX
    // The folder in /tmp is made when first needed, and used only while it
    // is the user's alone.
    const QString folder = QFileInfo(name).absolutePath();
    if (folder == OwnTmpFolder())
        return IsPrivateFolder(folder);
#else
    Q_UNUSED(name);
#endif
    return true;
}

bool TSingleInstance::HandOver(const QStringList &addresses)
{
    FLock.reset();
    QByteArray message = RaiseLine + '\n';
    // Encoded, an address holds no line break.
    for (const QString &address : addresses)
        message += OpenPrefix + QUrl(address).toEncoded() + '\n';
    message += EndLine + '\n';
    const QDeadlineTimer deadline(HandOverMs);
    do {
        for (const QString &name : FServerNames) {
            if (!Usable(name))
                continue;
            QLocalSocket socket;
            socket.connectToServer(name);
            if (!socket.waitForConnected(500))
                continue;
            socket.write(message);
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
            // Taken whole once the end line came, or (an earlier sender) once
            // the other start has hung up; answered in the first case.
            auto received = std::make_shared<QByteArray>();
            auto handled = std::make_shared<bool>(false);
            auto take = [this, received, handled] {
                *handled = true;
                const QByteArray message = *received;
                if (message.size() > MaxMessage || !message.startsWith(RaiseLine))
                    return false;
                QStringList addresses;
                for (const QByteArray &line : message.split('\n'))
                    if (line.startsWith(OpenPrefix))
                        addresses << QUrl::fromEncoded(line.mid(OpenPrefix.size())).toString();
                emit ActivationRequested(addresses);
                return true;
            };
            connect(peer, &QLocalSocket::readyRead, this, [peer, received, handled, take] {
                if (*handled)
                    return;
                *received += peer->readAll();
                if (received->size() > MaxMessage) {
                    *handled = true;
                    peer->abort();
                    return;
                }
                if (received->endsWith('\n' + EndLine + '\n') && take()) {
                    peer->write(RaiseAnswer);
                    peer->flush();
                }
            });
            connect(peer, &QLocalSocket::disconnected, this, [peer, received, handled, take] {
                if (!*handled) {
                    *received += peer->readAll();
                    take();
                }
                peer->deleteLater();
            });
        }
    });
    // A name left by a process that crashed is ours to take: we hold the lock.
    for (const QString &name : FServerNames) {
        if (!Usable(name))
            continue;
        QLocalServer::removeServer(name);
        if (FServer->listen(name))
            return;
    }
    qWarning("ZAB: %s", qPrintable(FServer->errorString()));
}
