#include "main/ttabhandoff.h"

#include "main/activetab.h"
#include "main/handoffreport.h"
#include "main/tedgsheet.h"
#include "util/openwithosbrowser.h"
#include "util/systemopener.h"
#include "webview/twvbrowser.h"

#include <QPointer>
#include <QTabWidget>

TTabHandOff::TTabHandOff(QWidget *window, QTabWidget *pages, QString failed)
    : QObject(window), FWindow(window), FPages(pages), FFailed(std::move(failed))
{
}

TSystemOpener *TTabHandOff::Open()
{
    TWVBrowser *browser = ActiveBrowserOf(FPages);
    if (!browser)
        return nullptr;
    TSystemOpener *opener = OpenWithOSBrowser(browser->Source());
    ReportFailedHandOff(opener, FWindow, FFailed);
    return opener;
}

void TTabHandOff::OpenAndClose(std::function<void()> closeTab)
{
    QPointer<TEDGSheet> sheet(ActiveSheetOf(FPages));
    if (TSystemOpener *opener = Open()) {
        connect(opener, &TSystemOpener::Opened, this, [this, sheet, closeTab = std::move(closeTab)] {
            if (sheet && sheet == ActiveSheetOf(FPages))
                closeTab();
        });
    }
}
