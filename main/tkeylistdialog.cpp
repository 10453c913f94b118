#include "main/tkeylistdialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TKeyListDialog::TKeyListDialog(const TRows &rows, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("キー一覧"));
    auto *layout = new QVBoxLayout(this);
    FTable = new QTableWidget(int(rows.size()), 2, this);
    FTable->setAccessibleName(tr("キー一覧"));
    FTable->setHorizontalHeaderLabels({tr("キー"), tr("操作")});
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTable->setSelectionMode(QAbstractItemView::SingleSelection);
    FTable->setTabKeyNavigation(false);
    for (int row = 0; row < rows.size(); ++row) {
        FTable->setItem(row, 0, new QTableWidgetItem(rows.at(row).first));
        FTable->setItem(row, 1, new QTableWidgetItem(rows.at(row).second));
    }
    FTable->resizeColumnsToContents();
    FTable->horizontalHeader()->setStretchLastSection(true);
    if (!rows.isEmpty())
        FTable->setCurrentCell(0, 0);
    layout->addWidget(FTable);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton *close = buttons->button(QDialogButtonBox::Close);
    close->setText(tr("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // Tall enough for every row without scrolling on a laptop screen.
    resize(460, 560);
}

TKeyListDialog::TRows TKeyListDialog::AllKeys(const QStringList &functionKeyCaptions)
{
    TRows rows;
    for (int i = 0; i < functionKeyCaptions.size(); ++i)
        if (!functionKeyCaptions.at(i).isEmpty())
            rows.append({QStringLiteral("F%1").arg(i + 1), functionKeyCaptions.at(i)});
    const std::pair<const char *, const char *> keys[] = {
        {"F11", QT_TR_NOOP("全画面表示の切り替え")},
        {"Ctrl+R", QT_TR_NOOP("リロード")},
        {"Ctrl+F5, Shift+F5, Ctrl+Shift+R", QT_TR_NOOP("キャッシュを使わずにリロード")},
        {"Ctrl+W", QT_TR_NOOP("タブ削除")},
        {"Ctrl+Tab, Ctrl+Shift+Tab", QT_TR_NOOP("次のタブ、前のタブ")},
        {"Alt+←, Alt+→", QT_TR_NOOP("戻る、進む")},
        {"Ctrl+F", QT_TR_NOOP("ページ内検索")},
        {"Ctrl++, Ctrl+-, Ctrl+0", QT_TR_NOOP("拡大、縮小、100%")},
        {"Ctrl+J", QT_TR_NOOP("ダウンロード")},
        {"Ctrl+,", QT_TR_NOOP("環境設定")},
        {"Alt+T", QT_TR_NOOP("タブメニュー")},
        {"Shift+F10, Menu", QT_TR_NOOP("フォーカスのある場所のメニュー")},
        {"Tab, Shift+Tab", QT_TR_NOOP("次のボタン、前のボタンへ")},
        {"Space, Enter", QT_TR_NOOP("フォーカスのあるボタンを押す")},
        {"Ctrl+/", QT_TR_NOOP("キー一覧")},
    };
    for (const auto &[key, text] : keys)
        rows.append({QString::fromUtf8(key), tr(text)});
    return rows;
}
