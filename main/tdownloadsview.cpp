#include "main/tdownloadsview.h"

#include "controls/trsbutton.h"
#include "main/handoffreport.h"
#include "util/systemopener.h"
#include "webview/twvdownloadmanager.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QString SizeText(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}
}

TDownloadsView::TDownloadsView(TWVDownloadManager *manager, QWidget *window)
    : QWidget(window, Qt::Tool), FManager(manager), FWindow(window)
{
    setObjectName(QStringLiteral("DownloadsView"));
    setWindowTitle(tr("ダウンロード"));
    // It comes up while the user types in a page: leave the focus there.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(360, 220);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 6);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    auto *inner = new QWidget(scroll);
    inner->setAccessibleName(tr("ダウンロードの一覧"));
    FList = new QVBoxLayout(inner);
    FList->setContentsMargins(0, 0, 0, 0);
    FList->addStretch(1);
    scroll->setWidget(inner);
    outer->addWidget(scroll);
    auto *close = new QPushButton(tr("閉じる"), this);
    close->setObjectName(QStringLiteral("btClose"));
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    outer->addWidget(close, 0, Qt::AlignRight);

    // The same key as in other browsers opens it from the main window.
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_J), window);
    connect(shortcut, &QShortcut::activated, this, [this] { ShowView(true); });

    connect(FManager, &TWVDownloadManager::Added, this, [this](int id) {
        AddRow(id);
        ShowView(false);
    });
    connect(FManager, &TWVDownloadManager::Progress, this, &TDownloadsView::UpdateRow);
    connect(FManager, &TWVDownloadManager::Finished, this, [this](int id) {
        UpdateRow(id);
        // A file that waits for the user's answer brings the view up.
        if (const auto *e = FManager->Entry(id); e && e->State == TWVDownloadManager::Unconfirmed)
            ShowView(false);
    });
}

void TDownloadsView::PlaceIndicator(QWidget *bar, int x, int y)
{
    FIndicator = new TRSButton(bar);
    FIndicator->setObjectName(QStringLiteral("rsbDownloads"));
    FIndicator->setGeometry(x, y, 26, 26);
    QFont font(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(14);
    font.setBold(true);
    FIndicator->setFont(font);
    FIndicator->setCaption(QStringLiteral("\u2193"));
    FIndicator->setFont3D(false);
    FIndicator->setToolTip(tr("ダウンロード"));
    FIndicator->setVisible(!FParts.isEmpty());
    connect(FIndicator, &TRSButton::clicked, this, &TDownloadsView::ToggleView);
}

void TDownloadsView::ShowView(bool focus)
{
    if (!isVisible() && FWindow) {
        const QPoint corner = FWindow->mapToGlobal(QPoint(FWindow->width(), 40));
        move(corner.x() - width() - 8, corner.y());
    }
    show();
    raise();
    if (focus) {
        activateWindow();
        // The newest entry's first action that can be taken, else "close";
        // for a file that waits, the answer that keeps nothing.
        QWidget *target = findChild<QPushButton *>(QStringLiteral("btClose"));
        const auto &entries = FManager->Entries();
        for (auto it = entries.crbegin(); it != entries.crend(); ++it) {
            const TRow row = FParts.value(it->Id);
            if (row.Discard && !row.Discard->isHidden()) {
                target = row.Discard;
                break;
            }
            if (row.Open && row.Open->isEnabled()) {
                target = row.Open;
                break;
            }
        }
        target->setFocus(Qt::ShortcutFocusReason);
    }
}

void TDownloadsView::ToggleView()
{
    if (isVisible())
        hide();
    else
        ShowView(true);
}

void TDownloadsView::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        if (FWindow)
            FWindow->activateWindow();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TDownloadsView::AddRow(int id)
{
    auto *frame = new QFrame(FList->parentWidget());
    frame->setObjectName(QStringLiteral("download%1").arg(id));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    TRow row{frame, new QLabel(frame), new QProgressBar(frame), new QLabel(frame),
             new QPushButton(tr("開く"), frame),
             new QPushButton(tr("フォルダを表示"), frame), new QLabel(frame),
             new QPushButton(tr("保存する"), frame), new QPushButton(tr("破棄する"), frame)};
    row.Name->setObjectName(QStringLiteral("name"));
    row.Name->setTextFormat(Qt::PlainText);
    row.Bar->setObjectName(QStringLiteral("progress"));
    row.Bar->setTextVisible(false);
    row.Bar->setMaximumHeight(8);
    row.Status->setObjectName(QStringLiteral("status"));
    row.Status->setTextFormat(Qt::PlainText);
    row.Status->setWordWrap(true);
    row.Open->setObjectName(QStringLiteral("open"));
    row.Folder->setObjectName(QStringLiteral("folder"));
    row.Site->setObjectName(QStringLiteral("site"));
    row.Site->setTextFormat(Qt::PlainText);
    row.Keep->setObjectName(QStringLiteral("keep"));
    row.Discard->setObjectName(QStringLiteral("discard"));
    layout->addWidget(row.Name);
    layout->addWidget(row.Site);
    layout->addWidget(row.Bar);
    layout->addWidget(row.Status);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(row.Open);
    buttons->addWidget(row.Folder);
    buttons->addWidget(row.Keep);
    buttons->addWidget(row.Discard);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(row.Open, &QPushButton::clicked, this, [this, id] { OpenFile(id); });
    connect(row.Folder, &QPushButton::clicked, this, [this, id] { ShowFolder(id); });
    connect(row.Keep, &QPushButton::clicked, FManager, [this, id] { FManager->Keep(id); });
    connect(row.Discard, &QPushButton::clicked, FManager, [this, id] { FManager->Discard(id); });
    // Newest first.
    FList->insertWidget(0, frame);
    FParts.insert(id, row);
    if (FIndicator)
        FIndicator->show();
    UpdateRow(id);
}

void TDownloadsView::UpdateRow(int id)
{
    const TWVDownloadManager::TEntry *e = FManager->Entry(id);
    if (!e || !FParts.contains(id))
        return;
    const TRow &row = FParts[id];
    row.Name->setText(e->FileName);
    row.Name->setToolTip(e->Path());
    row.Site->setText(e->Site.isEmpty() ? QString() : tr("%1 から").arg(e->Site));
    row.Site->setVisible(!e->Site.isEmpty());
    // A reader tells the rows apart by their files.
    row.Bar->setAccessibleName(e->FileName);
    row.Open->setAccessibleName(tr("%1 を開く").arg(e->FileName));
    row.Folder->setAccessibleName(tr("%1 のフォルダを表示").arg(e->FileName));
    row.Keep->setAccessibleName(tr("%1 を保存する").arg(e->FileName));
    row.Discard->setAccessibleName(tr("%1 を破棄する").arg(e->FileName));
    const bool done = e->State == TWVDownloadManager::Done;
    const bool waiting = e->State == TWVDownloadManager::Unconfirmed;
    row.Keep->setVisible(waiting);
    row.Discard->setVisible(waiting);
    switch (e->State) {
    case TWVDownloadManager::InProgress:
        row.Bar->setRange(0, e->Total > 0 ? 1000 : 0); // unknown size: busy bar
        if (e->Total > 0)
            row.Bar->setValue(int(e->Received * 1000 / e->Total));
        row.Status->setText(e->Total > 0 ? SizeText(e->Received) + QStringLiteral(" / ")
                                               + SizeText(e->Total)
                                         : SizeText(e->Received));
        break;
    case TWVDownloadManager::Done:
        row.Bar->setRange(0, 1);
        row.Bar->setValue(1);
        row.Status->setText(tr("完了 (%1)").arg(SizeText(e->Received)));
        break;
    case TWVDownloadManager::Failed:
        row.Bar->hide();
        row.Status->setText(tr("失敗: ") + e->Reason);
        break;
    case TWVDownloadManager::Unconfirmed:
        row.Bar->hide();
        row.Status->setText(tr("開くとプログラムとして動く種類のファイルです。保存しますか?"));
        break;
    }
    row.Open->setEnabled(done);
    row.Folder->setEnabled(done);
}

void TDownloadsView::OpenFile(int id)
{
    const QString file = FManager->FinishedFile(id);
    if (!file.isEmpty())
        ReportFailedHandOff(TSystemOpener::Open(QUrl::fromLocalFile(file)), this,
                            tr("ファイルを開くプログラムを起動できませんでした"));
}

void TDownloadsView::ShowFolder(int id)
{
    const QString file = FManager->FinishedFile(id);
    if (!file.isEmpty())
        ReportFailedHandOff(TSystemOpener::Open(QUrl::fromLocalFile(QFileInfo(file).absolutePath())),
                            this, tr("フォルダを開くプログラムを起動できませんでした"));
}
