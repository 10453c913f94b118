#pragma once

#include <QObject>
#include <QUrl>

class QProcess;
class QTimer;

// Hands an address or a file to the system's program for it (xdg-open; for a
// web address without it, the program named by $BROWSER) and tells how that
// went, which the desktop's own call does not: it counts a helper that starts
// and then fails as a success. Answers once, Opened or Failed, and goes when
// the helper has ended; one that still runs after SettleMs (a browser kept in
// the foreground) has opened the address.
class TSystemOpener : public QObject {
    Q_OBJECT
public:
    static TSystemOpener *Open(const QUrl &target);
    static constexpr int SettleMs = 3000;

signals:
    void Opened();
    void Failed(const QString &reason);

private:
    explicit TSystemOpener(const QUrl &target);
    void Answer(bool opened, const QString &reason = {});

    QProcess *FProcess = nullptr;
    QTimer *FSettle = nullptr;
    QString FProgram;
    bool FAnswered = false;
};
