#pragma once
// Hands the heap's free pages back to the system a moment after the program
// has let go of much memory at once: pages loaded, tabs discarded or closed.
// The engine's browser side allocates through the C library here, which keeps
// what was freed for later unless asked; a browser left open all day would
// otherwise hold its peak for good.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class TMemoryTrim : public QObject {
    Q_OBJECT
public:
    explicit TMemoryTrim(QObject *parent = nullptr);

    // Trims once things have been quiet for DelayMs, or at the latest MaxWaitMs
    // after the first request of a burst.
    void Request();
    bool Pending() const { return FTimer.isActive(); }

    // Gives the free pages of every heap arena back; false where the C library
    // cannot.
    static bool ReleaseFreeMemory();

    int DelayMs = 2000;
    int MaxWaitMs = 10000;

signals:
    void Trimmed();

private:
    void Run();

    QTimer FTimer;
    QElapsedTimer FFirstRequest;
};
