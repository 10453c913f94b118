#include "main/ttabstarter.h"

#include "main/tedgsheet.h"

#include <QTabWidget>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <vector>

TTabStarter::TTabStarter(QTabWidget *tabs, QObject *parent) : QObject(parent), FTabs(tabs)
{
    // Tests that must catch a tab before it starts make the bound longer.
    bool ok = false;
    const double seconds = qEnvironmentVariable("ZAB_TAB_START_SECONDS").toDouble(&ok);
    if (ok && seconds >= 0)
        BoundMs = int(seconds * 1000);
    // The cores of this process's affinity, not of the machine.
    SpareCores = qMax(0, QThread::idealThreadCount() - 1);
    FBound = new QTimer(this);
    FBound->setSingleShot(true);
    connect(FBound, &QTimer::timeout, this, [this] { StartRest(FGeneration); });
    // Shown by the user or by code: a tab on show must not stay empty. Started
    // from the loop, not inside the tab widget's own signal.
    connect(tabs, &QTabWidget::currentChanged, this, [this] {
        QTimer::singleShot(0, this, &TTabStarter::StartShown);
    });
}

void TTabStarter::Hold()
{
    ++FGeneration;
    FBound->stop();
    FHolding = true;
}

void TTabStarter::StartShown()
{
    if (FHolding || !FTabs)
        return;
    if (auto *sheet = qobject_cast<TEDGSheet *>(FTabs->currentWidget()); sheet && !sheet->Started())
        sheet->Loaded();
}

void TTabStarter::Release()
{
    FHolding = false;
    const unsigned generation = ++FGeneration;
    QPointer<TEDGSheet> first = FTabs ? qobject_cast<TEDGSheet *>(FTabs->currentWidget()) : nullptr;
    if (!first) {
        StartRest(generation);
        return;
    }
    // From the loop, once the load's own signal handlers have run. The first
    // page's document comes from the network long before it has been parsed
    // and run: cores it cannot use meanwhile load other tabs.
    connect(first, &TEDGSheet::PageCommitted, this, [this, generation] {
        QTimer::singleShot(EarlyDelayMs(), this, [this, generation] {
            StartSome(generation, SpareCores);
        });
    }, Qt::SingleShotConnection);
    connect(first, &TEDGSheet::PageLoadFinished, this, [this, generation] {
        QTimer::singleShot(0, this, [this, generation] { StartRest(generation); });
    }, Qt::SingleShotConnection);
    // The bound counts from the first browser's creation, which waits for the
    // engine's environment, or from the first tab's end.
    auto startBound = [this, generation] {
        if (generation == FGeneration)
            FBound->start(BoundMs);
    };
    if (first->BrowserAsked()) {
        startBound();
        return;
    }
    connect(first, &TEDGSheet::BrowserCreated, this, startBound, Qt::SingleShotConnection);
    connect(first, &QObject::destroyed, this, startBound, Qt::SingleShotConnection);
    first->Loaded();
}

int TTabStarter::EarlyDelayMs() const
{
    // When every other tab starts now, the last of them to load is what the
    // user waits for, and each moment held back adds to it. When some wait for
    // the first page's load anyway, those come last; the early ones then keep
    // off the first page's few cores until it is under way.
    if (!FTabs)
        return 0;
    return int(Waiting().size()) > SpareCores ? HeldBackDelayMs : 0;
}

std::vector<QPointer<TEDGSheet>> TTabStarter::Waiting() const
{
    std::vector<QPointer<TEDGSheet>> waiting;
    for (int i = 0; i < FTabs->count(); ++i)
        if (auto *sheet = qobject_cast<TEDGSheet *>(FTabs->widget(i)); sheet && !sheet->Started())
            waiting.emplace_back(sheet);
    // The badge tabs first: their badges, now read from the page on show, are
    // what invites the user to them.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto &a, const auto &b) {
        if (a->IsBadgeTab() != b->IsBadgeTab())
            return a->IsBadgeTab();
        return a->FTabIDX < b->FTabIDX;
    });
    return waiting;
}

void TTabStarter::StartSome(unsigned generation, int left)
{
    if (left <= 0 || generation != FGeneration || FHolding || !FTabs)
        return;
    const std::vector<QPointer<TEDGSheet>> waiting = Waiting();
    if (waiting.empty())
        return;
    QPointer<TTabStarter> self(this);
    waiting.front()->Loaded();
    // One at a time, a moment apart: a burst of browser creations would hold
    // the main thread, and the first page's own messages with it.
    if (self)
        QTimer::singleShot(SpacingMs, this, [this, generation, left] {
            StartSome(generation, left - 1);
        });
}

void TTabStarter::StartRest(unsigned generation)
{
    if (generation != FGeneration || FHolding || !FTabs)
        return;
    ++FGeneration; // once per release
    FBound->stop();
    const std::vector<QPointer<TEDGSheet>> waiting = Waiting();
    const unsigned generation2 = FGeneration;
    QPointer<TTabStarter> self(this);
    for (const QPointer<TEDGSheet> &sheet : waiting) {
        if (sheet)
            sheet->Loaded();
        if (!self || generation2 != FGeneration)
            return; // the tabs were rebuilt meanwhile
    }
}
