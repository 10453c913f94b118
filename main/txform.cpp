#include "main/txform.h"

#include "ui_txform.h"

#include "controls/tfkeybutton.h"
#include "controls/tfunckey.h"
#include "controls/tintlist.h"
#include "controls/trsbutton.h"
#include "controls/tstatusled.h"
#include "controls/tstringlist.h"
#include "main/tdownloadsview.h"
#include "main/tedgsheet.h"
#include "main/ttabsleeper.h"
#include "main/ttabstarter.h"
#include "settings/tcform.h"
#include "settings/zabopst.h"
#include "util/openwithosbrowser.h"
#include "util/waitwithmessages.h"
#include "webview/twvbrowser.h"
#include "webview/twvloader.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFontDatabase>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTabBar>

TXFORM *XFORM = nullptr;

namespace {
QFont MeiryoFont(int pixelSize, bool bold)
{
    QFont font(QStringList{QStringLiteral("Meiryo"), QStringLiteral("Noto Sans CJK JP")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

const QString XOrigin = QStringLiteral("https://x.com");
const QString HomeCaption = QStringLiteral("ホーム");
const QString PostCaption = QStringLiteral("ポスト");
const QString NotifyCaption = QStringLiteral("通知");

struct TabRow {
    const char *caption;
    const char *path;
};
const TabRow TabTable[] = {
    {"ホーム", "/home"},          {"プロフ", "/%1"},      {"通知", "/notifications"},
    {"検索", "/explore"},         {"チャット", "/messages"}, {"リスト", "/%1/lists"},
    {"履歴", "/i/bookmarks"},     {"Ｇｒｏｋ", "/i/grok"}, {"ポスト", "/compose/post"},
};
}

TXFORM::TXFORM(QWidget *parent) : QMainWindow(parent), ui(new Ui::TXFORM)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint
                   | Qt::CustomizeWindowHint);
    setFont(MeiryoFont(11, false));
    SetUpTopBar();
    resize(707, 699);
    setWindowIcon(QIcon(QStringLiteral(":/icons/zab.png")));

    // Only the user changes the page through the change event.
    connect(ui->PBASE, &QTabWidget::currentChanged, this, [this] {
        if (!FSettingPage)
            PBASEChange();
    });
    QTabBar *tabBar = ui->PBASE->tabBar();
    tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar, &QWidget::customContextMenuRequested, this, &TXFORM::PBASEContextPopup);
    for (QWidget *surface : {static_cast<QWidget *>(ui->centralwidget),
                             static_cast<QWidget *>(ui->PanelTOP),
                             static_cast<QWidget *>(tabBar)}) {
        surface->setMouseTracking(true);
        surface->installEventFilter(this);
    }
    FStarter = new TTabStarter(ui->PBASE, this);
    FSleeper = new TTabSleeper(ui->PBASE, this);
    ui->FuncKey->Loaded();
    ui->FuncKey->setOnClick([this](QObject *sender, int key) { FuncKeyClick(sender, key); });
    BuildPMenu();
    XFORM = this;
    FormCreate();
}

TXFORM::~TXFORM()
{
    if (!FClosed) {
        bool canClose = true;
        FormCloseQuery(canClose);
    }
    if (XFORM == this)
        XFORM = nullptr;
    delete ui;
}

QTabWidget *TXFORM::PBASE() const
{
    return ui->PBASE;
}

TFuncKey *TXFORM::FuncKey() const
{
    return ui->FuncKey;
}

void TXFORM::SetUpTopBar()
{
    // The reload symbol is "Q" in the Wingdings 3 symbol font; without that
    // font the same circular arrow comes from Unicode.
    if (QFontDatabase::families().contains(QStringLiteral("Wingdings 3"))) {
        QFont symbol(QStringLiteral("Wingdings 3"));
        symbol.setPixelSize(12);
        symbol.setBold(true);
        ui->rsbReLoad->setFont(symbol);
    } else {
        QFont symbol(QStringList{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP")});
        symbol.setPixelSize(14);
        symbol.setBold(true);
        ui->rsbReLoad->setFont(symbol);
        ui->rsbReLoad->setCaption(QStringLiteral("\u21BB"));
    }
    for (TRSButton *button : {ui->rsbClose, ui->rsbPost, ui->rsbFullSCR, ui->rsbCust})
        button->setFont(MeiryoFont(12, true));
    for (TRSButton *button : {ui->rsbZoomDN, ui->rsbZoomUP})
        button->setFont(MeiryoFont(11, true));
    connect(ui->rsbReLoad, &TRSButton::clicked, this, &TXFORM::rsbReLoadClick);
    connect(ui->rsbClose, &TRSButton::clicked, this, &TXFORM::rsbCloseClick);
    connect(ui->rsbPost, &TRSButton::clicked, this, &TXFORM::rsbPostClick);
    connect(ui->rsbZoomDN, &TRSButton::clicked, this, &TXFORM::rsbZoomDNClick);
    connect(ui->rsbZoomUP, &TRSButton::clicked, this, &TXFORM::rsbZoomUPClick);
    connect(ui->rsbFullSCR, &TRSButton::clicked, this, &TXFORM::rsbFullSCRClick);
    connect(ui->rsbCust, &TRSButton::clicked, this, &TXFORM::rsbCustClick);
    ui->PanelTOP->installEventFilter(this);
}

void TXFORM::AnchorTopBarRight()
{
    // The last four buttons keep their distance to the right edge of the
    // 707-pixel-wide design.
    constexpr int designWidth = 707;
    const int shift = ui->PanelTOP->width() - designWidth;
    const std::pair<TRSButton *, int> anchored[] = {
        {ui->rsbZoomDN, 578}, {ui->rsbZoomUP, 607}, {ui->rsbFullSCR, 636}, {ui->rsbCust, 673}};
    for (const auto &[button, left] : anchored)
        button->move(left + shift, button->y());
}

TStatusLED *TXFORM::SLED() const
{
    return ui->SLED;
}

void TXFORM::FormCreate()
{
    Options = TOption();
    Status = TStatus();
    TABList.clear();
    URLList.clear();
    delete ZoomStepList;
    ZoomStepList = new TIntList;
    ZoomStepList->SetCount(9);
    setWindowTitle(QStringLiteral(" ＺＡＢ  ver 0.43"));
    Status.ZABCache = QCoreApplication::applicationDirPath() + QStringLiteral("/ZABCache");

    LoadOptions(this);
    FSleeper->SetDelayMinutes(Options.FreezeMinutes, Options.DiscardMinutes);

    auto *loader = new TWVLoader;
    GlobalWebView2Loader = loader;
    QStringList arguments;
    if (Options.DisableGPU)
        arguments << QStringLiteral("--disable-gpu");
    // The engine takes the colour scheme only as a start switch.
    if (Options.ColorScheme == 1)
        arguments << QStringLiteral("--blink-settings=preferredColorScheme=1");
    else if (Options.ColorScheme == 2)
        arguments << QStringLiteral("--blink-settings=preferredColorScheme=0");
    loader->AdditionalBrowserArguments = arguments.join(QLatin1Char(' '));
    connect(loader, &TWVLoader::OnInitializationError, this, [this, loader] {
        auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(),
                                    QStringLiteral("WebView2 環境の初期化に失敗しました: ")
                                        + loader->ErrorMessage(),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    loader->UserDataFolder = Status.ZABCache;
    loader->StartWebView2();
    // Downloads show up beside the window, with an indicator on the top bar.
    (new TDownloadsView(loader->Downloads(), this))->PlaceIndicator(ui->PanelTOP, 152, 5);

    if (!Options.UserID.isEmpty() && QFileInfo(Status.ZABCache).isDir()) {
        BuildTabTable();
        OpenFirstTabSheets();
    } else {
        Options.OpenTabs = QStringLiteral("10000000");
        CustomPanelOpen();
    }
}

void TXFORM::FormCloseQuery(bool &CanClose)
{
    CanClose = true;
    if (FClosed)
        return;
    FClosed = true;
    DeleteAllTabSheets();
    QString error;
    if (!SaveOptions(this, &error)) {
        // Report, then close all the same: a window that cannot be closed
        // would be worse than settings that were not kept.
        qWarning("%s", qPrintable(error));
        if (!FUnattended)
            QMessageBox::warning(this, windowTitle(), error);
    }
    TABList.clear();
    URLList.clear();
    delete ZoomStepList;
    ZoomStepList = nullptr;
}

void TXFORM::CloseUnattended()
{
    FUnattended = true;
    close();
}

void TXFORM::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TXFORM::BuildTabTable()
{
    TABList.clear();
    URLList.clear();
    // The function keys are captioned after the table, row by row.
    TStringList *captions = ui->FuncKey->CapList();
    captions->Clear();
    for (const TabRow &row : TabTable) {
        TABList << QString::fromUtf8(row.caption);
        URLList << XOrigin + QString::fromUtf8(row.path).replace(QStringLiteral("%1"), Options.UserID);
        captions->Add(TABList.last());
    }
    captions->Add(QStringLiteral("終了"));
}

void TXFORM::SetActivePage(int index)
{
    FSettingPage = true;
    ui->PBASE->setCurrentIndex(index);
    FSettingPage = false;
}

void TXFORM::CreateEDGSheet(int TabIDX)
{
    if (TabIDX < 0 || TabIDX >= TABList.size())
        return;
    const QString name = TABList.at(TabIDX);
    int found = -1;
    for (int i = 0; i < ui->PBASE->count(); ++i) {
        auto *sheet = qobject_cast<TEDGSheet *>(ui->PBASE->widget(i));
        if (sheet && sheet->FTabName == name)
            found = i;
    }
    QPointer<TEDGSheet> sheet;
    if (found >= 0) {
        SetActivePage(found);
        sheet = qobject_cast<TEDGSheet *>(ui->PBASE->widget(found));
    } else {
        sheet = new TEDGSheet(this);
        WireSheet(sheet);
        sheet->FTabIDX = TabIDX;
        sheet->FTabName = name;
        sheet->setCaption(name);
        FSettingPage = true;
        sheet->setPageControl(ui->PBASE);
        FSettingPage = false;
        SetActivePage(ui->PBASE->indexOf(sheet));
        // Start tabs wait for their turn; the address waits in the tab.
        if (!FStarter->Holding())
            sheet->Loaded();
    }
    if (sheet)
        sheet->NavigateTo(URLList.at(TabIDX));
}

void TXFORM::OpenFirstTabSheets()
{
    FTabsInitializing = true;
    FStarter->Hold();
    const QString flags = Options.OpenTabs;
    for (int position = 1; position <= 8; ++position) {
        // Positions missing from a short value count as "0".
        if (position <= flags.size() && flags.at(position - 1) == QLatin1Char('1'))
            CreateEDGSheet(position - 1);
    }
    FTabsInitializing = false;
    const int home = TABList.indexOf(HomeCaption);
    SetActivePage(home >= 0 ? home : 0);
    FStarter->Release();
}

TEDGSheet *TXFORM::OpenAdHocTab(const QString &URL)
{
    auto *sheet = new TEDGSheet(this);
    WireSheet(sheet);
    sheet->FAdHoc = true;
    sheet->setCaption(QStringLiteral("読み込み中..."));
    sheet->FTabName.clear();
    FSettingPage = true;
    sheet->setPageControl(ui->PBASE);
    FSettingPage = false;
    SetActivePage(ui->PBASE->indexOf(sheet));
    QPointer<TEDGSheet> guard(sheet);
    sheet->Loaded();
    if (guard)
        sheet->NavigateTo(URL);
    return guard;
}

void TXFORM::WireSheet(TEDGSheet *sheet)
{
    connect(sheet, &TEDGSheet::OpenAdHocTabRequested, this, &TXFORM::OpenAdHocTab);
    connect(sheet, &TEDGSheet::ContainsFullScreenElementChanged, this,
            &TXFORM::WVBContainsFullScreenElementChanged);
    connect(sheet, &TEDGSheet::LedStatusChanged, ui->SLED, &TStatusLED::setStatus);
}

TEDGSheet *TXFORM::ActiveSheet() const
{
    return qobject_cast<TEDGSheet *>(ui->PBASE->currentWidget());
}

TWVBrowser *TXFORM::ActiveBrowser() const
{
    TEDGSheet *sheet = ActiveSheet();
    return sheet ? sheet->WVB() : nullptr;
}

bool TXFORM::DeleteActiveTabSheet()
{
    if (ui->PBASE->count() == 0)
        return false;
    TEDGSheet *sheet = ActiveSheet();
    if (!sheet)
        return false;
    // A browser that never started has no zoom of its own to remember.
    if (ZoomStepList && sheet->FTabIDX >= 0 && sheet->FTabIDX < ZoomStepList->Count()
        && sheet->WVB() && sheet->WVB()->Initialized())
        ZoomStepList->SetItems(sheet->FTabIDX, sheet->WVB()->ZoomStep());
    FSettingPage = true;
    sheet->setPageControl(nullptr);
    FSettingPage = false;
    delete sheet;
    return true;
}

void TXFORM::DeleteAllTabSheets()
{
    for (int n = ui->PBASE->count(); n > 0; --n)
        DeleteActiveTabSheet();
}

void TXFORM::ReMakeAllTabSheets()
{
    DeleteAllTabSheets();
    WaitWithMessages(1000);
    if (FClosed)
        return; // the window was closed during the pause
    OpenFirstTabSheets();
}

void TXFORM::PBASEChange()
{
    TEDGSheet *sheet = ActiveSheet();
    if (!sheet)
        return;
    const int i = TABList.indexOf(sheet->FTabName);
    if (i >= 0 && !sheet->FTabName.isEmpty())
        sheet->NavigateTo(URLList.at(i));
    sheet->FViewed = !FTabsInitializing && sheet->FTabName == NotifyCaption;
}

void TXFORM::CustomPanelOpen()
{
    auto *dialog = new TCFORM(this);
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (confirmed && !FClosed) {
        FSleeper->SetDelayMinutes(Options.FreezeMinutes, Options.DiscardMinutes);
        BuildTabTable();
        ReMakeAllTabSheets();
    }
}

// ---- function keys and tab commands

void TXFORM::BuildPMenu()
{
    FPMenu = new QMenu(this);
    FPMenu->setObjectName(QStringLiteral("PMenu"));
    auto add = [this](const char *name, const char *caption, void (TXFORM::*handler)()) {
        QAction *item = FPMenu->addAction(QString::fromUtf8(caption));
        item->setObjectName(QString::fromLatin1(name));
        connect(item, &QAction::triggered, this, handler);
    };
    add("N1", "このタブを リロードする", &TXFORM::rsbReLoadClick);
    add("N5", "このタブの URL だけを コピーする", &TXFORM::CopyTABURLToClip);
    add("N4", "このタブの URL を 標準ブラウザで開き直す", &TXFORM::OpenTABwithOSBrowser);
    add("N6", "このタブを 標準ブラウザで開き直して 削除する", &TXFORM::OpenAndDelTABwithOSBrowser);
    FPMenu->addSeparator()->setObjectName(QStringLiteral("N3"));
    add("N2", "このタブを 削除する", &TXFORM::rsbCloseClick);
}

void TXFORM::FuncKeyClick(QObject *, int Key)
{
    if (Key >= 112 && Key <= 120)
        CreateEDGSheet(Key - 112);
    else if (Key == 121)
        close();
}

void TXFORM::PBASEContextPopup(const QPoint &MousePos)
{
    QTabBar *tabBar = ui->PBASE->tabBar();
    const int index = tabBar->tabAt(MousePos);
    if (index < 0)
        return;
    SetActivePage(index);
    FPMenu->popup(tabBar->mapToGlobal(MousePos));
}

void TXFORM::rsbReLoadClick()
{
    if (TWVBrowser *browser = ActiveBrowser())
        browser->Refresh();
}

void TXFORM::rsbCloseClick()
{
    if (ActiveBrowser())
        DeleteActiveTabSheet();
}

void TXFORM::rsbPostClick()
{
    CreateEDGSheet(TABList.indexOf(PostCaption));
}

void TXFORM::rsbCustClick()
{
    CustomPanelOpen();
}

void TXFORM::CopyTABURLToClip()
{
    if (TWVBrowser *browser = ActiveBrowser())
        QGuiApplication::clipboard()->setText(browser->Source());
}

void TXFORM::OpenTABwithOSBrowser()
{
    if (TWVBrowser *browser = ActiveBrowser())
        OpenWithOSBrowser(browser->Source());
}

void TXFORM::OpenAndDelTABwithOSBrowser()
{
    if (ActiveBrowser()) {
        OpenTABwithOSBrowser();
        rsbCloseClick();
    }
}

// ---- window chrome, zoom and full screen

void TXFORM::rsbZoomUPClick()
{
    if (TWVBrowser *browser = ActiveBrowser())
        browser->IncZoomStep();
}

void TXFORM::rsbZoomDNClick()
{
    if (TWVBrowser *browser = ActiveBrowser())
        browser->DecZoomStep();
}

void TXFORM::rsbFullSCRClick()
{
    ToggleFullScreen();
}

void TXFORM::ApplyFullScreen()
{
    // Either mode keeps the window full screen; the border comes back only
    // when both have ended.
    const bool wanted = FIsFullScreen || FPageFullScreen;
    if (wanted && !isFullScreen())
        showFullScreen();
    else if (!wanted && isFullScreen())
        showNormal();
}

void TXFORM::ToggleFullScreen()
{
    // No quitting by F10 while the window covers the screen.
    ui->FuncKey->Items(9)->setEnabled(FIsFullScreen);
    FIsFullScreen = !FIsFullScreen;
    ApplyFullScreen();
}

void TXFORM::WVBContainsFullScreenElementChanged()
{
    TWVBrowser *browser = ActiveBrowser();
    FPageFullScreen = browser && browser->ContainsFullScreenElement();
    ui->PBASE->tabBar()->setVisible(!FPageFullScreen);
    ui->PanelTOP->setVisible(!FPageFullScreen);
    ui->FuncKey->setVisible(!FPageFullScreen);
    ApplyFullScreen();
}

void TXFORM::MoveFocusToEDG()
{
    TEDGSheet *sheet = ActiveSheet();
    if (ui->PBASE->count() == 0 || !sheet || !sheet->Ready() || !sheet->WVB()
        || !sheet->WVB()->Initialized())
        return;
    sheet->WVB()->setIsVisible(true);
    sheet->WVB()->MoveFocus(0);
}

bool TXFORM::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->PanelTOP && event->type() == QEvent::Resize)
        AnchorTopBarRight();
    if (event->type() == QEvent::MouseMove)
        MoveFocusToEDG();
    return QMainWindow::eventFilter(watched, event);
}
