#include "main/ttabstarter.h"

#include "main/tedgsheet.h"
#include "webview/twvbrowser.h"

#include <QTabWidget>
#include <QTimer>
#include <QWebEnginePage>

#include <algorithm>
#include <vector>

TTabStarter::TTabStarter(QTabWidget *tabs, QObject *parent) : QObject(parent), FTabs(tabs)
{
    // Tests that must catch a tab before it starts make the bound longer.
    bool ok = false;
    const double seconds = qEnvironmentVariable("ZAB_TAB_START_SECONDS").toDouble(&ok);
    if (ok && seconds >= 0)
        BoundMs = int(seconds * 1000);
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
    QPointer<TTabStarter> self(this);
    QPointer<TEDGSheet> first = FTabs ? qobject_cast<TEDGSheet *>(FTabs->currentWidget()) : nullptr;
    if (!first) {
        StartRest(generation);
        return;
    }
    // Waits for the engine's environment in a loop of its own: anything may
    // happen meanwhile, the window close included.
    first->Loaded();
    if (!self || generation != FGeneration)
        return;
    if (first && first->WVB() && first->WVB()->Page())
        // From the loop, once the load's own signal handlers have run; waiting
        // longer buys the page little and holds the other tabs back.
        connect(first->WVB()->Page(), &QWebEnginePage::loadFinished, this,
                [this, generation] {
                    QTimer::singleShot(0, this, [this, generation] { StartRest(generation); });
                }, Qt::SingleShotConnection);
    FBound->start(BoundMs);
}

void TTabStarter::StartRest(unsigned generation)
{
    if (generation != FGeneration || FHolding || !FTabs)
        return;
    ++FGeneration; // once per release
    FBound->stop();
    std::vector<QPointer<TEDGSheet>> waiting;
    for (int i = 0; i < FTabs->count(); ++i)
        if (auto *sheet = qobject_cast<TEDGSheet *>(FTabs->widget(i)); sheet && !sheet->Started())
            waiting.emplace_back(sheet);
    // The badge tabs first, so that their badges show within seconds.
    std::stable_sort(waiting.begin(), waiting.end(), [](const auto &a, const auto &b) {
        if (a->IsBadgeTab() != b->IsBadgeTab())
            return a->IsBadgeTab();
        return a->FTabIDX < b->FTabIDX;
    });
    const unsigned generation2 = FGeneration;
    QPointer<TTabStarter> self(this);
    for (const QPointer<TEDGSheet> &sheet : waiting) {
        if (sheet)
            sheet->Loaded();
        if (!self || generation2 != FGeneration)
            return; // the tabs were rebuilt meanwhile
    }
}
