#pragma once
// One ZAB per folder: the browser data folder beside the executable must not
// be opened by two processes. A second start hands over to the first.

#include <QLockFile>
#include <QObject>
#include <memory>

class QLocalServer;

class TSingleInstance : public QObject {
    Q_OBJECT
public:
    // key names the folder, e.g. the executable's folder.
    explicit TSingleInstance(const QString &key, QObject *parent = nullptr);
    ~TSingleInstance() override;

    // True when this process is the first for the key; otherwise the first
    // one has been asked to come forward and this one should end.
    bool TryBecomePrimary();

signals:
    void ActivationRequested();

private:
    QString FName;
    std::unique_ptr<QLockFile> FLock;
    QLocalServer *FServer = nullptr;
};
