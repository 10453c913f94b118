#include "util/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

TSingleInstance::TSingleInstance(const QString &key, QObject *parent) : QObject(parent)
{
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    FName = QStringLiteral("zab-%1-%2").arg(QString::fromLatin1(qgetenv("USER")),
                                            QString::fromLatin1(hash));
}

TSingleInstance::~TSingleInstance() = default;

bool TSingleInstance::TryBecomePrimary()
{
    FLock = std::make_unique<QLockFile>(QDir::temp().filePath(FName + QStringLiteral(".lock")));
    FLock->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (!FLock->tryLock(0)) {
        QLocalSocket socket;
        socket.connectToServer(FName);
        if (socket.waitForConnected(2000)) {
            socket.write("raise");
            socket.waitForBytesWritten(2000);
            socket.disconnectFromServer();
        }
        return false;
    }
    QLocalServer::removeServer(FName);
    FServer = new QLocalServer(this);
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    connect(FServer, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *peer = FServer->nextPendingConnection()) {
            connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
            connect(peer, &QLocalSocket::readyRead, this, [this, peer] {
                if (peer->readAll().contains("raise"))
                    emit ActivationRequested();
            });
        }
    });
    FServer->listen(FName);
    return true;
}
