#pragma once
// The section and ad-hoc tabs in the window's tab widget, as code changes
// them: a tab shown, added or taken away by code is not the user's choice,
// which alone raises UserChanged.

#include <QObject>

class QTabWidget;
class TEDGSheet;

class TTabPages : public QObject {
    Q_OBJECT
public:
    explicit TTabPages(QTabWidget *pages);

    void SetActive(int index);
    // At the end of the strip, not shown.
    void Add(TEDGSheet *sheet);
    // Taken off the strip and deleted.
    void Remove(TEDGSheet *sheet);
    // The tab of the section of row TabIDX (never an ad-hoc tab), or -1.
    int IndexOfSection(int TabIDX) const;

signals:
    void UserChanged();

private:
    QTabWidget *FPages;
    bool FSettingPage = false; // the active page is being set by code
};
