#pragma once
// Reads the unread counts that X's side navigation shows per kind (the
// notifications and the chat entries carry marks of their own) from one awake
// page of X, and shows them on the 通知 and チャット tabs, so that those tabs
// may sleep: the tab on show, or, while an ad-hoc tab is on show, the section
// tab shown last. Where the navigation has no such entry, the tabs go back to
// their page titles.

#include <QObject>
#include <QPointer>
#include <QString>

#include "util/sections.h"

#include <optional>

class QTabWidget;
class QTimer;
class QUrl;
class TEDGSheet;

class TNavUnreadReader : public QObject {
    Q_OBJECT
public:
    explicit TNavUnreadReader(QTabWidget *tabs, QObject *parent = nullptr);

    // The page read from: it must stay awake.
    TEDGSheet *Source() const;

    // The only way a count enters: the text of a navigation mark as a badge
    // ("(3)", "(99+)"), or "" for a mark that says nothing is unread.
    static QString BadgeOfMark(const QString &markText);
    static bool IsXPage(const QUrl &url);

    // A reading: per kind, the mark's text ("" for an entry without a mark),
    // or nothing where the navigation has no entry of that kind.
    void Show(const std::optional<QString> &notifications, const std::optional<QString> &chat);

    int IntervalMs = 1000;

private:
    void Read();
    void Shown();
    TEDGSheet *SheetOf(TSectionId section) const;

    QPointer<QTabWidget> FTabs;
    QPointer<TEDGSheet> FLastShown;
    QTimer *FTimer = nullptr;
    bool FAsking = false;
};
