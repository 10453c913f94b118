#pragma once
// The top bar's round buttons as the form names them: their fonts, and the
// last four (zoom, full screen, settings) keeping their distance to the
// right edge of the 707-pixel-wide design as the window widens.

#include <QObject>

class QWidget;

class TTopBar : public QObject {
    Q_OBJECT
public:
    explicit TTopBar(QWidget *panel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void AnchorRight();

    QWidget *FPanel;
};
