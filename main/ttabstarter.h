#pragma once
// Starts the browsers of the start tabs in the order the user needs them: the
// tab on show first; as soon as its page has its document (a moment later
// when some must wait anyway), as many of the others as there are cores to
// spare beside it; the rest once its page has
// loaded (or a short bound has passed, so one slow page holds nobody back).
// The badge tabs go before the others. A tab that has not started yet starts
// as soon as it is shown.

#include <QObject>
#include <QPointer>

#include <vector>

class QTabWidget;
class QTimer;
class TEDGSheet;

class TTabStarter : public QObject {
    Q_OBJECT
public:
    explicit TTabStarter(QTabWidget *tabs, QObject *parent = nullptr);

    // Tabs added from now on wait instead of starting.
    void Hold();
    // Starts the tab on show now and queues the others that wait.
    void Release();
    bool Holding() const { return FHolding; }

    // How long the others wait at most for the first page, in milliseconds;
    // ZAB_TAB_START_SECONDS sets it for tests.
    int BoundMs = 1500;
    // How many others start beside the first page while it is still loading:
    // one per core the process may use beyond the first page's own. More
    // would take the first page's core from it.
    int SpareCores = 0;
    // How far apart those start, in milliseconds.
    int SpacingMs = 20;
    // How long after the first page's document they start when there are
    // fewer cores to spare than tabs waiting, in milliseconds.
    int HeldBackDelayMs = 150;

private:
    std::vector<QPointer<TEDGSheet>> Waiting() const;
    int EarlyDelayMs() const;
    void StartSome(unsigned generation, int left);
    void StartRest(unsigned generation);
    void StartShown();

    QPointer<QTabWidget> FTabs;
    QTimer *FBound = nullptr;
    bool FHolding = false;
    unsigned FGeneration = 0;
};
