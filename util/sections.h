#pragma once
// The sections of X that ZAB shows as its fixed tabs, in their order: what
// each is called, where it lives, which function key opens it, which unread
// badge its page title carries and whether it may sleep while hidden.
// Whatever tells one section from another asks this table.

#include <QString>

#include <span>

enum class TSectionId { Home, Profile, Notifications, Search, Chat, Lists, Bookmarks, Grok, Post };

// The unread count a section's page title carries, if any.
enum class TBadgeKind {
    None,
    Notifications, // kept after the title drops it, until the user has seen the tab
    Chat,
};

struct TSection {
    TSectionId Id;
    // The place in the tab table: of its settings (start tab, zoom step) too.
    int Index;
    // The Japanese caption, the section's identity in every language; shown
    // through the translation (context "TabNames").
    const char *Name;
    // The path of its address on X; "%1" stands for the user id.
    const char *Path;
    int FunctionKey; // a Qt::Key
    TBadgeKind Badge;
    // Frozen and discarded while hidden for long; not where the user would
    // miss what comes in.
    bool MaySleep;

    QString NameText() const { return QString::fromUtf8(Name); }
    QString Caption() const; // in the user's language
    QString Address(const QString &userId) const;
};

class TSections {
public:
    static QString Origin(); // the site every section lives on
    static std::span<const TSection> All();
    static int Count() { return int(All().size()); }
    static const TSection &At(TSectionId id);
    // nullptr when nothing matches: an ad-hoc tab, a key of no section.
    static const TSection *ByIndex(int index);
    static const TSection *ByName(const QString &name);
    static const TSection *ByFunctionKey(int key);
};
