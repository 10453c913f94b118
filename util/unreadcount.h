#pragma once

#include <QString>

// The unread count of one badge or of several added up. A badge such as "(3)"
// counts 3; "(99+)" counts 99 and marks the sum as open-ended, as does a badge
// whose content is no number at all (it still says something is unread: it
// counts 1).
struct TUnreadCount {
    int Count = 0;
    bool More = false; // the real number is higher than Count

    static TUnreadCount OfBadge(const QString &badge);
    TUnreadCount operator+(const TUnreadCount &other) const;
    bool IsEmpty() const { return Count == 0 && !More; }
    // "4", "99+", or "" when there is nothing unread.
    QString Text() const;
};
