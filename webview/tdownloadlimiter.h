#pragma once
// Lets a page start one download on its own; another one from the same page
// needs the user's hand on that page in between (a click or a key in its
// view). A page cannot fill the download folder by itself.

#include <QHash>
#include <QObject>

class QWebEnginePage;

class TDownloadLimiter : public QObject {
    Q_OBJECT
public:
    explicit TDownloadLimiter(QObject *parent = nullptr);

    // Whether a download `page` asks for now may go ahead; counts it when so.
    bool Allow(const QWebEnginePage *page);
    // The user acted on `page` (called by the event filter; tests call it).
    void NoteInput(const QWebEnginePage *page);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<const QObject *, bool> FWaitingForInput; // page -> a download since its last input
};
