#pragma once
// The active tab's address handed to the system's browser, a failure said
// over the window; and the same with the tab closed afterwards, once the
// system's browser has it and only while it is still the tab shown (the
// user may have gone on meanwhile).

#include <QObject>
#include <QString>

#include <functional>

class QTabWidget;
class QWidget;
class TSystemOpener;

class TTabHandOff : public QObject {
    Q_OBJECT
public:
    // failed: what the message says went wrong.
    TTabHandOff(QWidget *window, QTabWidget *pages, QString failed);

    // nullptr when there is no tab or the address was refused.
    TSystemOpener *Open();
    void OpenAndClose(std::function<void()> closeTab);

private:
    QWidget *FWindow;
    QTabWidget *FPages;
    QString FFailed;
};
