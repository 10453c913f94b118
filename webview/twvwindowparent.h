#pragma once
// The widget that hosts a browser's view and fills its tab.

#include <QWidget>

class TWVBrowser;

class TWVWindowParent : public QWidget {
    Q_OBJECT
public:
    explicit TWVWindowParent(QWidget *parent = nullptr);

    void setBrowser(TWVBrowser *browser) { FBrowser = browser; }

    // Fits the hosted view to the whole client area.
    void UpdateSize();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    TWVBrowser *FBrowser = nullptr;
};
