#include "main/tpagefocus.h"

#include "main/activetab.h"
#include "main/tedgsheet.h"
#include "main/tfindbar.h"
#include "util/textentry.h"
#include "webview/twvbrowser.h"

#include <QApplication>
#include <QEvent>
#include <QTabWidget>

TPageFocus::TPageFocus(QWidget *window, QTabWidget *pages, std::initializer_list<QWidget *> surfaces)
    : QObject(window), FWindow(window), FPages(pages)
{
    for (QWidget *surface : surfaces) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
}

void TPageFocus::MoveToPage()
{
    TEDGSheet *sheet = ActiveSheetOf(FPages);
    if (FPages->count() == 0 || !sheet || !sheet->Ready() || !sheet->WVB()
        || !sheet->WVB()->Initialized())
        return;
    sheet->WVB()->setIsVisible(true);
    sheet->WVB()->MoveFocus(0);
}

bool TPageFocus::MayMoveToPage(const QWidget *focus) const
{
    if (!focus)
        return true;
    if (focus->window() != FWindow)
        return false;
    for (const QWidget *w = focus; w; w = w->parentWidget())
        if (qobject_cast<const TFindBar *>(w))
            return false;
    return !IsTextEntry(focus);
}

bool TPageFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && MayMoveToPage(QApplication::focusWidget()))
        MoveToPage();
    return QObject::eventFilter(watched, event);
}
