#include "main/ttabmenu.h"

#include <QMenu>
#include <QTabBar>
#include <QTabWidget>

TTabMenu::TTabMenu(QWidget *window, QTabWidget *pages, std::function<void(int)> activate,
                   const TCommands &commands)
    : QObject(window), FPages(pages), FActivate(std::move(activate)), FMenu(new QMenu(window))
{
    FMenu->setObjectName(QStringLiteral("PMenu"));
    auto add = [this](const char *name, const char *caption, const std::function<void()> &command) {
        QAction *item = FMenu->addAction(tr(caption));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, command);
    };
    add("N1", QT_TR_NOOP("このタブを リロードする"), commands.Reload);
    add("N5", QT_TR_NOOP("このタブの URL だけを コピーする"), commands.CopyURL);
    add("N4", QT_TR_NOOP("このタブの URL を 標準ブラウザで開き直す"), commands.OpenWithOSBrowser);
    add("N6", QT_TR_NOOP("このタブを 標準ブラウザで開き直して 削除する"),
        commands.OpenWithOSBrowserAndClose);
    FMenu->addSeparator()->setObjectName(QStringLiteral("N3"));
    add("N2", QT_TR_NOOP("このタブを 削除する"), commands.Close);
}

void TTabMenu::PopupAt(const QPoint &mousePos)
{
    QTabBar *tabBar = FPages->tabBar();
    const int index = tabBar->tabAt(mousePos);
    if (index < 0)
        return;
    FActivate(index);
    FMenu->popup(tabBar->mapToGlobal(mousePos));
}

void TTabMenu::OpenBelowActiveTab()
{
    QTabBar *tabBar = FPages->tabBar();
    const int index = tabBar->currentIndex();
    if (index < 0 || !tabBar->isVisible())
        return;
    FMenu->popup(tabBar->mapToGlobal(tabBar->tabRect(index).bottomLeft()));
    FMenu->setActiveAction(FMenu->actions().value(0));
}
