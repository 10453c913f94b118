#pragma once
// One ZAB per data folder: the browser data beside the executable must not be
// opened by two processes, whatever their environment. The lock lives in the
// folder itself; a second start hands over to the first, with the addresses
// it was given, and ends.

#include <QLockFile>
#include <QObject>
#include <QStringList>
#include <memory>

class QLocalServer;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // folder: the data folder, i.e. the executable's folder.
    explicit TSingleInstance(const QString &folder, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first for the folder; otherwise the
    // first one has been asked to come forward (and to open the addresses)
    // and this one should end. When the first did not answer,
    // HandOverError() says so.
    bool TryBecomePrimary(const QStringList &addresses = {});
    QString HandOverError() const { return FHandOverError; }

    // Where the lock is: in the folder, or (folder not writable) in a place
    // of the user's that does not depend on the environment.
    QString LockPath() const;
    // The names the first process may listen on, in the order tried: in the
    // folder, else in the user's runtime folder; named after the folder only.
    QStringList ServerNames() const { return FServerNames; }

signals:
    // Another start asked to come forward and to open these addresses.
    void ActivationRequested(const QStringList &addresses);

private:
    static bool Usable(const QString &name);
    bool HandOver(const QStringList &addresses);
    void Listen();

    QString FFolder;
    QString FHandOverError;
    QString FFallbackStem;
    QStringList FServerNames;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer *FServer = nullptr;
};
