#pragma once
// Runs an action at most once per interval however often it is asked for:
// the first request after a quiet interval runs it at once, the rest of a
// burst run it once at the end of the interval. The action reads the latest
// state itself, so the last request always wins.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class TThrottle : public QObject {
    Q_OBJECT
public:
    TThrottle(int intervalMs, std::function<void()> action, QObject *parent = nullptr);

    void Request();
    bool Pending() const { return FTimer.isActive(); }

private:
    void Run();

    int FInterval;
    std::function<void()> FAction;
    QElapsedTimer FLastRun;
    QTimer FTimer;
};
