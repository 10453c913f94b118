#include "main/tnavunreadreader.h"

#include "main/pagescripts.h"
#include "main/tedgsheet.h"
#include "util/sections.h"
#include "util/titlebadge.h"
#include "util/xaddress.h"
#include "webview/twvbrowser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <utility>
#include <vector>

namespace {
// Longer marks are no counts X shows ("99+" at most).
constexpr int MarkLimit = 8;

}

TNavUnreadReader::TNavUnreadReader(QTabWidget *tabs, QObject *parent)
    : QObject(parent), FTabs(tabs)
{
    FTimer = new QTimer(this);
    connect(FTimer, &QTimer::timeout, this, &TNavUnreadReader::Read);
    FTimer->start(IntervalMs);
    connect(tabs, &QTabWidget::currentChanged, this, &TNavUnreadReader::Shown);
}

QString TNavUnreadReader::BadgeOfMark(const QString &markText)
{
    QString count;
    for (QChar c : markText)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+'))
            count += c;
    count = count.left(MarkLimit);
    // A mark with no digits at all still says something is unread.
    if (count.isEmpty() || count == QLatin1String("+"))
        return markText.trimmed().isEmpty() ? QString() : QStringLiteral("(1+)");
    bool zero = true;
    for (QChar c : count)
        zero = zero && (c == QLatin1Char('0') || c == QLatin1Char('+'));
    // Bounded as a title's badge is: one rule for the captions, whichever the source.
    return zero ? QString() : TitleBadge(QStringLiteral("(%1)").arg(count));
}

bool TNavUnreadReader::IsXPage(const QUrl &url)
{
    return IsXAddress(url);
}

void TNavUnreadReader::Shown()
{
    auto *sheet = FTabs ? qobject_cast<TEDGSheet *>(FTabs->currentWidget()) : nullptr;
    if (sheet && !sheet->FAdHoc)
        FLastShown = sheet;
}

TEDGSheet *TNavUnreadReader::Source() const
{
    auto *sheet = FTabs ? qobject_cast<TEDGSheet *>(FTabs->currentWidget()) : nullptr;
    if (sheet && !sheet->FAdHoc)
        return sheet;
    return FLastShown;
}

TEDGSheet *TNavUnreadReader::SheetOf(TSectionId section) const
{
    if (!FTabs)
        return nullptr;
    for (int i = 0; i < FTabs->count(); ++i) {
        auto *sheet = qobject_cast<TEDGSheet *>(FTabs->widget(i));
        if (sheet && sheet->IsSection(section))
            return sheet;
    }
    return nullptr;
}

void TNavUnreadReader::Read()
{
    // Nothing to show the counts on: the page is not asked.
    if (!SheetOf(TSectionId::Notifications) && !SheetOf(TSectionId::Chat))
        return;
    TEDGSheet *source = Source();
    QWebEnginePage *page = source && source->WVB() ? source->WVB()->Page() : nullptr;
    if (FAsking || !page || page->lifecycleState() != QWebEnginePage::LifecycleState::Active
        || !IsXPage(page->url()))
        return;
    FAsking = true;
    QPointer<TNavUnreadReader> self(this);
    QPointer<QWebEnginePage> asked(page);
    // Filled anew each time: the rules may have been read again.
    page->runJavaScript(RuledScript(":/scripts/navunread.js", "navunread"),
                        QWebEngineScript::ApplicationWorld,
                        [self, asked](const QVariant &result) {
                            if (!self)
                                return;
                            self->FAsking = false;
                            // Only what an X page said counts.
                            if (!asked || !IsXPage(asked->url()))
                                return;
                            const QJsonObject reading =
                                QJsonDocument::fromJson(result.toString().toUtf8()).object();
                            if (reading.isEmpty())
                                return;
                            auto mark = [&reading](const char *kind) -> std::optional<QString> {
                                const QJsonValue value = reading.value(QLatin1String(kind));
                                if (!value.isString())
                                    return std::nullopt;
                                return value.toString();
                            };
                            self->Show(mark("notifications"), mark("chat"));
                        });
}

void TNavUnreadReader::Show(const std::optional<QString> &notifications,
                            const std::optional<QString> &chat)
{
    // Marks that go come first: one reading that brings a count lights the LED.
    std::vector<std::pair<TEDGSheet *, QString>> changes;
    for (const auto &[section, mark] :
         {std::pair{TSectionId::Notifications, notifications}, {TSectionId::Chat, chat}}) {
        TEDGSheet *sheet = SheetOf(section);
        if (!sheet)
            continue;
        if (!mark) {
            sheet->LoseNavBadge();
            continue;
        }
        const QString badge = BadgeOfMark(*mark);
        if (!sheet->NavBadgeKnown() || sheet->NavBadge() != badge)
            changes.emplace(badge.isEmpty() ? changes.begin() : changes.end(), sheet, badge);
    }
    for (const auto &[sheet, badge] : changes)
        sheet->ShowNavBadge(badge);
}
