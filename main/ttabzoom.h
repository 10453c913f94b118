#pragma once
// The zoom of the active tab, one step of the browsers' scale at a time,
// shown as a short note over the page and remembered per section tab in the
// list that the settings file is written from.

#include <QObject>

class QTabWidget;
class TEDGSheet;
class TZoomIndicator;

class TTabZoom : public QObject {
    Q_OBJECT
public:
    explicit TTabZoom(QTabWidget *pages);

    void In();
    void Out();
    void Reset();
    // Keeps the tab's zoom in the list the settings file is written from.
    void Remember(TEDGSheet *sheet);
    TZoomIndicator *Indicator() const { return FIndicator; }

signals:
    // A zoom command ran: the settings are due to be written.
    void Changed();

private:
    void Show();

    QTabWidget *FPages;
    TZoomIndicator *FIndicator;
};
