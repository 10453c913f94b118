#pragma once
// The engine's view with the standard context menu under the browser's control:
// switched off, or offered to the browser's handlers before it is shown.

#include <QWebEngineView>

#include <QMenu>

class TWVView : public QWebEngineView {
    Q_OBJECT
public:
    explicit TWVView(QWidget *parent = nullptr);

    bool DefaultContextMenusEnabled = true;

signals:
    // The standard menu is about to open; handlers may add items to it.
    void ContextMenuRequested(QMenu *menu);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
