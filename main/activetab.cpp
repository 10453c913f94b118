#include "main/activetab.h"

#include "main/tedgsheet.h"

#include <QTabWidget>

TEDGSheet *ActiveSheetOf(const QTabWidget *pages)
{
    return qobject_cast<TEDGSheet *>(pages->currentWidget());
}

TWVBrowser *ActiveBrowserOf(const QTabWidget *pages)
{
    TEDGSheet *sheet = ActiveSheetOf(pages);
    return sheet ? sheet->WVB() : nullptr;
}
