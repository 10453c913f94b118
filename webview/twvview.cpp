#include "webview/twvview.h"

#include "webview/pageactiontexts.h"

#include <QContextMenuEvent>
#include <QMenu>

TWVView::TWVView(QWidget *parent) : QWebEngineView(parent) {}

void TWVView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!DefaultContextMenusEnabled) {
        event->accept();
        return;
    }
    ApplyPageActionTexts(page());
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    emit ContextMenuRequested(menu);
    menu->popup(event->globalPos());
}
