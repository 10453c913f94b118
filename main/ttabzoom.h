#pragma once
// The zoom of the active tab, one step of the browsers' scale at a time,
// shown as a short note over the page and remembered per section tab in the
// list that the settings file is written from.

#include <QObject>

class QTabWidget;
class TEDGSheet;
class TIntList;
class TZoomIndicator;

class TTabZoom : public QObject {
    Q_OBJECT
public:
    // The list outlives the zoom (both belong to the main window).
    TTabZoom(QTabWidget *pages, TIntList &zoomSteps);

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
    TIntList &FZoomSteps;
    TZoomIndicator *FIndicator;
};
