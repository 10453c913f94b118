#include "webview/twvview.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QWebEngineContextMenuRequest>

TWVView::TWVView(QWidget *parent) : QWebEngineView(parent) {}

void TWVView::contextMenuEvent(QContextMenuEvent *event)
{
    if (!DefaultContextMenusEnabled) {
        event->accept();
        return;
    }
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    AddSpellingSuggestions(menu);
    emit ContextMenuRequested(menu);
    menu->popup(event->globalPos());
}

void TWVView::AddSpellingSuggestions(QMenu *menu)
{
    const QWebEngineContextMenuRequest *request = lastContextMenuRequest();
    if (!request || request->misspelledWord().isEmpty())
        return;
    const QStringList suggestions = request->spellCheckerSuggestions().mid(0, 5);
    // Some engine versions put them into the standard menu themselves.
    const QList<QAction *> present = menu->actions();
    for (const QAction *action : present)
        if (!suggestions.isEmpty() && action->text() == suggestions.first())
            return;
    QAction *first = present.value(0);
    if (suggestions.isEmpty()) {
        QAction *none = new QAction(QStringLiteral("(候補なし)"), menu);
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    for (const QString &word : suggestions) {
        QAction *action = new QAction(word, menu);
        QFont font = action->font();
        font.setBold(true);
        action->setFont(font);
        connect(action, &QAction::triggered, this, [this, word] {
            page()->replaceMisspelledWord(word);
        });
        menu->insertAction(first, action);
    }
    if (first)
        menu->insertSeparator(first);
}
