#include "main/ttabzoom.h"

#include "controls/tintlist.h"
#include "main/activetab.h"
#include "main/tedgsheet.h"
#include "main/tzoomindicator.h"
#include "webview/twvbrowser.h"

#include <QTabWidget>

namespace {
// 100 %, where a new tab starts.
constexpr int ResetStep = 6;
}

TTabZoom::TTabZoom(QTabWidget *pages, TIntList &zoomSteps)
    : QObject(pages), FPages(pages), FZoomSteps(zoomSteps), FIndicator(new TZoomIndicator(pages))
{
}

void TTabZoom::In()
{
    if (TWVBrowser *browser = ActiveBrowserOf(FPages))
        browser->IncZoomStep();
    Show();
}

void TTabZoom::Out()
{
    if (TWVBrowser *browser = ActiveBrowserOf(FPages))
        browser->DecZoomStep();
    Show();
}

void TTabZoom::Reset()
{
    if (TWVBrowser *browser = ActiveBrowserOf(FPages))
        browser->setZoomStep(ResetStep);
    Show();
}

void TTabZoom::Show()
{
    TWVBrowser *browser = ActiveBrowserOf(FPages);
    if (browser && browser->Initialized())
        FIndicator->ShowPercent(TWVBrowser::ZoomPercent[browser->ZoomStep()]);
    Remember(ActiveSheetOf(FPages));
    emit Changed();
}

void TTabZoom::Remember(TEDGSheet *sheet)
{
    // A browser that never started has no zoom of its own to remember.
    if (sheet && sheet->FTabIDX >= 0 && sheet->FTabIDX < FZoomSteps.Count()
        && sheet->WVB() && sheet->WVB()->Initialized())
        FZoomSteps.SetItems(sheet->FTabIDX, sheet->WVB()->ZoomStep());
}
