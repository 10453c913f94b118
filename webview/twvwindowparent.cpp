#include "webview/twvwindowparent.h"

#include "webview/twvbrowser.h"

#include <QWebEngineView>

TWVWindowParent::TWVWindowParent(QWidget *parent) : QWidget(parent) {}

void TWVWindowParent::UpdateSize()
{
    if (FBrowser && FBrowser->View())
        FBrowser->View()->setGeometry(rect());
}

void TWVWindowParent::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    UpdateSize();
}
