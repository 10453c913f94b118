#include "main/ttabsleeper.h"

#include "main/tedgsheet.h"
#include "webview/twvbrowser.h"

#include <QTabWidget>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <algorithm>

namespace {
using State = QWebEnginePage::LifecycleState;

// Kept on the tab itself, so that they go with it.
const char HiddenSince[] = "zabHiddenSince"; // clock ms when it was last seen on show
const char SleepZoom[] = "zabSleepZoom";     // zoom step of a discarded tab
const char Asking[] = "zabAskingTyping";     // the page is being asked about typing

// True when the focused element is a text field or an editable area that
// holds text: a half-written post must not be lost or held up.
const QString TypingProbe = QStringLiteral(
    "(function () {"
    " var e = document.activeElement;"
    " if (!e) return false;"
    " if (e.isContentEditable) return (e.textContent || '').trim().length > 0;"
    " if (e.tagName === 'TEXTAREA') return e.value.length > 0;"
    " if (e.tagName === 'INPUT') {"
    "  var t = (e.type || 'text').toLowerCase();"
    "  return ['checkbox', 'radio', 'button', 'submit', 'reset', 'file', 'range', 'color',"
    "          'image', 'hidden'].indexOf(t) < 0 && e.value.length > 0;"
    " }"
    " return false;"
    "})()");

bool NeverSleeps(const TEDGSheet *sheet)
{
    const TSection *section = sheet->Section();
    return sheet->FAdHoc || (section && !section->MaySleep);
}
}

TTabSleeper::TTabSleeper(QTabWidget *tabs, QObject *parent) : QObject(parent), FTabs(tabs)
{
    FClock.start();
    FTimer = new QTimer(this);
    connect(FTimer, &QTimer::timeout, this, &TTabSleeper::Tick);
    connect(tabs, &QTabWidget::currentChanged, this, &TTabSleeper::Wake);
}

void TTabSleeper::SetDelays(qint64 freezeMs, qint64 discardMs)
{
    FFreezeMs = freezeMs;
    FDiscardMs = discardMs;
    qint64 shortest = 0;
    for (qint64 delay : {FFreezeMs, FDiscardMs})
        if (delay > 0)
            shortest = shortest > 0 ? std::min(shortest, delay) : delay;
    if (shortest <= 0) {
        FTimer->stop(); // never
        return;
    }
    // Checked a few times per delay: a tab sleeps at most a quarter late.
    FTimer->start(int(std::clamp<qint64>(shortest / 4, 250, 30000)));
}

void TTabSleeper::SetDelayMinutes(int freezeMinutes, int discardMinutes)
{
    qint64 freezeMs = qint64(std::max(0, freezeMinutes)) * 60000;
    qint64 discardMs = qint64(std::max(0, discardMinutes)) * 60000;
    const QList<QByteArray> seconds = qgetenv("ZAB_TAB_SLEEP_SECONDS").split(',');
    bool freezeOk = false, discardOk = false;
    const double freeze = seconds.value(0).trimmed().toDouble(&freezeOk);
    const double discard = seconds.value(1).trimmed().toDouble(&discardOk);
    if (freezeOk && discardOk) {
        freezeMs = qint64(std::max(0.0, freeze) * 1000);
        discardMs = qint64(std::max(0.0, discard) * 1000);
    }
    SetDelays(freezeMs, discardMs);
}

void TTabSleeper::Wake()
{
    if (!FTabs)
        return;
    auto *sheet = qobject_cast<TEDGSheet *>(FTabs->currentWidget());
    if (!sheet)
        return;
    sheet->setProperty(HiddenSince, QVariant());
    QWebEnginePage *page = sheet->WVB() ? sheet->WVB()->Page() : nullptr;
    if (!page || page->lifecycleState() == State::Active)
        return;
    const bool discarded = page->lifecycleState() == State::Discarded;
    // A discarded page loads its last address again by itself on waking.
    page->setLifecycleState(State::Active);
    if (discarded && sheet->property(SleepZoom).isValid())
        sheet->WVB()->setZoomStep(sheet->property(SleepZoom).toInt());
    sheet->setProperty(SleepZoom, QVariant());
}

void TTabSleeper::Tick()
{
    if (!FTabs)
        return;
    const qint64 now = FClock.elapsed();
    QObject *current = FTabs->currentWidget();
    for (int i = 0; i < FTabs->count(); ++i) {
        auto *sheet = qobject_cast<TEDGSheet *>(FTabs->widget(i));
        if (!sheet || sheet == current)
            continue;
        if (!sheet->property(HiddenSince).isValid())
            sheet->setProperty(HiddenSince, now);
        Consider(sheet, now - sheet->property(HiddenSince).toLongLong());
    }
}

void TTabSleeper::Consider(TEDGSheet *sheet, qint64 hiddenMs)
{
    if (NeverSleeps(sheet) || (KeepAwake && KeepAwake(sheet)) || !sheet->Ready() || !sheet->WVB() || sheet->property(Asking).toBool())
        return;
    QWebEnginePage *page = sheet->WVB()->Page();
    if (!page || page->isVisible())
        return;
    const State state = page->lifecycleState();
    State wanted = state;
    if (FDiscardMs > 0 && hiddenMs >= FDiscardMs)
        wanted = State::Discarded;
    else if (FFreezeMs > 0 && hiddenMs >= FFreezeMs && state == State::Active)
        wanted = State::Frozen;
    if (wanted == state)
        return;
    // Sound or a full-screen element: the user still takes part. The engine
    // knows more reasons (tools attached) and says so in its recommendation.
    if (page->recentlyAudible() || sheet->WVB()->ContainsFullScreenElement()
        || page->recommendedState() == State::Active)
        return;
    if (state == State::Frozen) {
        // Typed text was looked for before it froze; a frozen page runs nothing.
        Sleep(sheet, int(wanted));
        return;
    }
    sheet->setProperty(Asking, true);
    QPointer<TEDGSheet> guard(sheet);
    QPointer<TTabSleeper> self(this);
    page->runJavaScript(TypingProbe, QWebEngineScript::ApplicationWorld,
                        [self, guard, wanted](const QVariant &typing) {
                            if (guard)
                                guard->setProperty(Asking, QVariant());
                            if (!self || !guard || typing.toBool() || !self->FTabs
                                || self->FTabs->currentWidget() == guard)
                                return;
                            self->Sleep(guard, int(wanted));
                        });
}

void TTabSleeper::Sleep(TEDGSheet *sheet, int state)
{
    QWebEnginePage *page = sheet->WVB() ? sheet->WVB()->Page() : nullptr;
    if (!page || page->isVisible())
        return;
    if (State(state) == State::Discarded)
        sheet->setProperty(SleepZoom, sheet->WVB()->ZoomStep());
    page->setLifecycleState(State(state));
    if (page->lifecycleState() == State::Discarded)
        emit Discarded();
}
