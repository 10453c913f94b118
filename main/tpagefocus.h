#pragma once
// The keyboard focus follows the mouse into the active page when it passes
// over the window's own surfaces (the top bar, the tab strip, the window's
// ground), unless the user is typing into one of the program's own fields
// (the find bar, a dialog) or is in another window.

#include <QObject>

#include <initializer_list>

class QTabWidget;
class QWidget;

class TPageFocus : public QObject {
    Q_OBJECT
public:
    TPageFocus(QWidget *window, QTabWidget *pages, std::initializer_list<QWidget *> surfaces);

    // Into the active page, when its browser is there to take it.
    void MoveToPage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool MayMoveToPage(const QWidget *focus) const;

    QWidget *FWindow;
    QTabWidget *FPages;
};
