#include "util/sections.h"

#include <QCoreApplication>

namespace {
using enum TSectionId;
const TSection Table[] = {
    {Home, 0, QT_TRANSLATE_NOOP("TabNames", "ホーム"), "/home", Qt::Key_F1, TBadgeKind::None, true},
    {Profile, 1, QT_TRANSLATE_NOOP("TabNames", "プロフ"), "/%1", Qt::Key_F2, TBadgeKind::None, true},
    {Notifications, 2, QT_TRANSLATE_NOOP("TabNames", "通知"), "/notifications", Qt::Key_F3,
     TBadgeKind::Notifications, true},
    {Search, 3, QT_TRANSLATE_NOOP("TabNames", "検索"), "/explore", Qt::Key_F4, TBadgeKind::None, true},
    {Chat, 4, QT_TRANSLATE_NOOP("TabNames", "チャット"), "/i/chat", Qt::Key_F5, TBadgeKind::Chat, true},
    {Lists, 5, QT_TRANSLATE_NOOP("TabNames", "リスト"), "/%1/lists", Qt::Key_F6, TBadgeKind::None, true},
    {Bookmarks, 6, QT_TRANSLATE_NOOP("TabNames", "履歴"), "/i/bookmarks", Qt::Key_F7, TBadgeKind::None, true},
    {Grok, 7, QT_TRANSLATE_NOOP("TabNames", "Ｇｒｏｋ"), "/i/grok", Qt::Key_F8, TBadgeKind::None, true},
    {Post, 8, QT_TRANSLATE_NOOP("TabNames", "ポスト"), "/compose/post", Qt::Key_F9, TBadgeKind::None, true},
};
}

QString TSection::Caption() const
{
    return QCoreApplication::translate("TabNames", Name);
}

QString TSection::Address(const QString &userId) const
{
    return TSections::Origin() + QString::fromUtf8(Path).replace(QStringLiteral("%1"), userId);
}

QString TSections::Origin()
{
    return QStringLiteral("https://x.com");
}

std::span<const TSection> TSections::All()
{
    return Table;
}

const TSection &TSections::At(TSectionId id)
{
    return Table[int(id)];
}

const TSection *TSections::ByIndex(int index)
{
    return index >= 0 && index < Count() ? &Table[index] : nullptr;
}

const TSection *TSections::ByName(const QString &name)
{
    for (const TSection &section : Table)
        if (name == QString::fromUtf8(section.Name))
            return &section;
    return nullptr;
}

const TSection *TSections::ByFunctionKey(int key)
{
    for (const TSection &section : Table)
        if (section.FunctionKey == key)
            return &section;
    return nullptr;
}
