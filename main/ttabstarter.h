#pragma once
// Starts the browsers of the start tabs in the order the user needs them: the
// tab on show first, the others once its page has loaded (or a short bound has
// passed, so one slow page holds nobody back), the badge tabs before the rest.
// A tab that has not started yet starts as soon as it is shown.

#include <QObject>
#include <QPointer>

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

private:
    void StartRest(unsigned generation);
    void StartShown();

    QPointer<QTabWidget> FTabs;
    QTimer *FBound = nullptr;
    bool FHolding = false;
    unsigned FGeneration = 0;
};
