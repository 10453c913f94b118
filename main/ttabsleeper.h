#pragma once
// Puts fixed tabs that have been hidden for a while to sleep: first frozen (no
// timers, no scripts run), later discarded (the renderer's memory is freed).
// Showing a tab wakes it; a discarded tab loads its last address again at the
// zoom it had. Tabs whose work the user would miss never sleep.

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

#include <functional>

class QTabWidget;
class QTimer;
class TEDGSheet;

class TTabSleeper : public QObject {
    Q_OBJECT
public:
    explicit TTabSleeper(QTabWidget *tabs, QObject *parent = nullptr);
    // Delays in minutes; 0 leaves that stage out. Nothing sleeps before.
    // ZAB_TAB_SLEEP_SECONDS ("freeze,discard" in seconds) overrides them, for
    // benchmarks and tests that cannot wait for minutes.
    void SetDelayMinutes(int freezeMinutes, int discardMinutes);
    // A tab that must stay awake for now besides those that never sleep (the
    // page the unread counts are read from).
    std::function<bool(const TEDGSheet *)> KeepAwake;

signals:
    // A tab's renderer is being let go.
    void Discarded();

private:
    void SetDelays(qint64 freezeMs, qint64 discardMs);
    void Tick();
    void Consider(TEDGSheet *sheet, qint64 hiddenMs);
    void Sleep(TEDGSheet *sheet, int state);
    void Wake();

    QPointer<QTabWidget> FTabs;
    QTimer *FTimer = nullptr;
    qint64 FFreezeMs = 0;
    qint64 FDiscardMs = 0;
    QElapsedTimer FClock;
};
