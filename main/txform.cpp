#include "main/txform.h"

#include "ui_txform.h"

#include "controls/tfunckey.h"
#include "controls/tintlist.h"
#include "controls/trsbutton.h"
#include "controls/tstatusled.h"
#include "controls/tstringlist.h"
#include "main/activetab.h"
#include "main/addressroute.h"
#include "main/tabcaption.h"
#include "main/tdownloadsview.h"
#include "main/tedgsheet.h"
#include "main/telluser.h"
#include "main/tfindbar.h"
#include "main/tfullscreen.h"
#include "main/tkeycommands.h"
#include "main/openmodal.h"
#include "main/pagescripts.h"
#include "main/tnavunreadreader.h"
#include "main/tnotificationsendertab.h"
#include "main/tpagefocus.h"
#include "main/tpagerules.h"
#include "main/ttabmenu.h"
#include "main/ttabpages.h"
#include "main/ttabsleeper.h"
#include "main/ttabhandoff.h"
#include "main/ttabstarter.h"
#include "main/ttabzoom.h"
#include "main/ttopbar.h"
#include "main/tunreadindicator.h"
#include "settings/tcform.h"
#include "settings/zabopst.h"
#include "util/japanesefont.h"
#include "util/memorytrim.h"
#include "util/openwithosbrowser.h"
#include "util/restarter.h"
#include "util/sections.h"
#include "util/tabbaraccessible.h"
#include "util/zabdatalocation.h"
#include "webview/tdialogguard.h"
#include "webview/tenginestart.h"
#include "webview/tpermissionstore.h"
#include "webview/twvbrowser.h"
#include "webview/twvloader.h"
#include "webview/twvnotificationpresenter.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QTimer>

TXFORM::TXFORM(TWVLoader *Loader, QWidget *parent)
    : QMainWindow(parent), FSettings(this), Options(FSettings.Options()), Status(FSettings.Status()),
      ZoomStepList(FSettings.ZoomSteps()), ui(new Ui::TXFORM), FLoader(Loader)
{
    InstallTabBarAccessibility(); // before the first tab bar, the dialog's too
    ui->setupUi(this);
    // Maximisable: the state is kept from run to run.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    setFont(JapaneseSansFont(11, false));
    SetUpTopBar();
    resize(707, 699);
    setWindowIcon(QIcon(QStringLiteral(":/icons/zab.png")));

    FPages = new TTabPages(ui->PBASE);
    connect(FPages, &TTabPages::UserChanged, this, &TXFORM::PBASEChange);
    QTabBar *tabBar = ui->PBASE->tabBar();
    tabBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabBar, &QWidget::customContextMenuRequested, this, &TXFORM::PBASEContextPopup);
    FPageFocus = new TPageFocus(this, ui->PBASE, {ui->centralwidget, ui->PanelTOP, tabBar});
    FStarter = new TTabStarter(ui->PBASE, this);
    FSleeper = new TTabSleeper(ui->PBASE, this);
    FNavUnread = new TNavUnreadReader(ui->PBASE, this);
    FSleeper->KeepAwake = [this](const TEDGSheet *sheet) { return sheet == FNavUnread->Source(); };
    FTrim = new TMemoryTrim(this);
    connect(FSleeper, &TTabSleeper::Discarded, FTrim, &TMemoryTrim::Request);
    ui->FuncKey->Loaded();
    ui->FuncKey->setOnClick([this](QObject *sender, int key) { FuncKeyClick(sender, key); });
    FTabMenu = new TTabMenu(this, ui->PBASE, [this](int index) { FPages->SetActive(index); },
                            {[this] { rsbReLoadClick(); }, [this] { CopyTABURLToClip(); },
                             [this] { OpenTABwithOSBrowser(); }, [this] { OpenAndDelTABwithOSBrowser(); },
                             [this] { rsbCloseClick(); }});
    SetUpDailyUse();
}

TXFORM::~TXFORM()
{
    if (!FClosed) {
        bool canClose = true;
        FormCloseQuery(canClose);
    }
    delete ui;
}

void TXFORM::SetUpTopBar()
{
    new TTopBar(ui->PanelTOP);
    connect(ui->rsbReLoad, &TRSButton::clicked, this, &TXFORM::rsbReLoadClick);
    connect(ui->rsbClose, &TRSButton::clicked, this, &TXFORM::rsbCloseClick);
    connect(ui->rsbPost, &TRSButton::clicked, this, &TXFORM::rsbPostClick);
    connect(ui->rsbZoomDN, &TRSButton::clicked, this, &TXFORM::rsbZoomDNClick);
    connect(ui->rsbZoomUP, &TRSButton::clicked, this, &TXFORM::rsbZoomUPClick);
    connect(ui->rsbFullSCR, &TRSButton::clicked, this, &TXFORM::rsbFullSCRClick);
    connect(ui->rsbCust, &TRSButton::clicked, this, &TXFORM::rsbCustClick);
    ui->SLED->setStateTexts(tr("未読あり"), tr("未読なし"));
}

void TXFORM::FormCreate()
{
    TABList.clear();
    URLList.clear();
    setWindowTitle(QStringLiteral(" ＺＡＢ  ver 0.43"));
    FSettings.Load();
    FSleeper->SetDelayMinutes(Options.FreezeMinutes, Options.DiscardMinutes);

    auto *engine = new TEngineStart(FLoader,
                                    {tr("ブラウザエンジン 環境の初期化に失敗しました: "),
                                     tr("サイトの許可を保存できませんでした: %1")},
                                    this);
    connect(engine, &TEngineStart::Failed, this, [this](const QString &message) {
        auto *box = new QMessageBox(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    connect(engine, &TEngineStart::PermissionsProblem, this,
            [this](const QString &message) { TellUser(this, message); });
    connect(FLoader->NotificationPresenter(), &TWVNotificationPresenter::NotificationClicked, this,
            &TXFORM::ShowNotificationSender);
    engine->Start({Status.ZABCache, Options.UserAgent, Options.DisableGPU, Options.ColorScheme});
    // Downloads show up beside the window, with an indicator on the top bar.
    (new TDownloadsView(FLoader->Downloads(), this))->PlaceIndicator(ui->PanelTOP, 152, 5);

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
    FSettings.CancelSave();
    DeleteAllTabSheets();
    FSettings.SaveAtClose();
    TABList.clear();
    URLList.clear();
}

void TXFORM::CloseUnattended()
{
    FSettings.SetUnattended();
    close();
}

void TXFORM::closeEvent(QCloseEvent *event)
{
    // A page's dialog is waiting on the stack of the engine's call: end it
    // (and every later one), then close from the event loop once it has
    // returned, never with the pages still inside that call.
    if (TDialogGuard::IsOpen()) {
        event->ignore();
        TDialogGuard::Refuse();
        TDialogGuard::WhenClosed(nullptr, this, [this] { close(); });
        return;
    }
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    event->accept();
    // Messages left open over the window go with it: a window of their own
    // would keep the program running with no main window.
    for (QMessageBox *box : findChildren<QMessageBox *>(Qt::FindDirectChildrenOnly))
        box->close();
}

// Read when the tabs are (re)built: a mended rules file takes effect by
// confirming the settings, as ZAB.css and ZAB.js do.
void TXFORM::LoadPageRules()
{
    QString error;
    SetPageRules(TPageRules::Load(ZabDataLocation().ConfigDir, &error));
    if (error.isEmpty())
        return;
    TellUser(this, tr("ページ調整のルールファイルを使えません: %1").arg(error));
}

void TXFORM::BuildTabTable()
{
    LoadPageRules();
    TABList.clear();
    URLList.clear();
    // The function keys are captioned after the table, row by row.
    TStringList *captions = ui->FuncKey->CapList();
    captions->Clear();
    for (const TSection &section : TSections::All()) {
        TABList << section.NameText();
        URLList << section.Address(Options.UserID);
        captions->Add(section.Caption());
    }
    captions->Add(tr("終了"));
}

void TXFORM::CreateEDGSheet(int TabIDX)
{
    if (TabIDX < 0 || TabIDX >= TABList.size())
        return;
    FFullScreen->EndPage();
    const QString name = TABList.at(TabIDX);
    const int found = FPages->IndexOfSection(TabIDX);
    QPointer<TEDGSheet> sheet;
    if (found >= 0) {
        FPages->SetActive(found);
        sheet = qobject_cast<TEDGSheet *>(ui->PBASE->widget(found));
    } else {
        sheet = NewSheet(TabIDX, name, TabCaption(name));
        FPages->SetActive(ui->PBASE->indexOf(sheet));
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
    FPages->SetActive(TSections::At(TSectionId::Home).Index);
    FStarter->Release();
}

TEDGSheet *TXFORM::OpenAdHocTab(const QString &URL)
{
    return NewAdHocTab(URL, true);
}

TEDGSheet *TXFORM::OpenBackgroundTab(const QString &URL)
{
    return NewAdHocTab(URL, false);
}

TEDGSheet *TXFORM::NewAdHocTab(const QString &URL, bool Activate)
{
    if (Activate)
        FFullScreen->EndPage();
    TEDGSheet *sheet = NewSheet(-1, QString(), AdHocTabCaption(tr("読み込み中...")));
    if (Activate)
        FPages->SetActive(ui->PBASE->indexOf(sheet));
    QPointer<TEDGSheet> guard(sheet);
    sheet->Loaded();
    if (guard)
        sheet->NavigateTo(URL);
    return guard;
}

TEDGSheet *TXFORM::NewSheet(int TabIDX, const QString &name, const QString &caption)
{
    auto *sheet = new TEDGSheet(this, Options, ZoomStepList, FLoader);
    connect(sheet, &TEDGSheet::OpenAdHocTabRequested, this, &TXFORM::OpenAdHocTab);
    connect(sheet, &TEDGSheet::ContainsFullScreenElementChanged, this,
            &TXFORM::WVBContainsFullScreenElementChanged);
    connect(sheet, &TEDGSheet::LedStatusChanged, ui->SLED, &TStatusLED::setStatus);
    connect(sheet, &TEDGSheet::PageLoadFinished, FTrim, &TMemoryTrim::Request);
    connect(sheet, &TEDGSheet::OpenBackgroundTabRequested, this, &TXFORM::OpenBackgroundTab);
    connect(sheet, &TEDGSheet::BadgeChanged, FUnread,
            [this, sheet](const QString &tabName, const QString &badge, bool fromNav) {
                FUnread->SetBadge(sheet, tabName, badge, fromNav);
            });
    // Known before the tab widget has it: its change events ask for them.
    sheet->FTabIDX = TabIDX;
    sheet->FAdHoc = TabIDX < 0;
    sheet->FTabName = name;
    sheet->setCaption(caption);
    FPages->Add(sheet);
    return sheet;
}

TEDGSheet *TXFORM::ActiveSheet() const
{
    return ActiveSheetOf(ui->PBASE);
}

TWVBrowser *TXFORM::ActiveBrowser() const
{
    return ActiveBrowserOf(ui->PBASE);
}

bool TXFORM::DeleteActiveTabSheet()
{
    if (ui->PBASE->count() == 0)
        return false;
    TEDGSheet *sheet = ActiveSheet();
    if (!sheet)
        return false;
    FZoom->Remember(sheet);
    FPages->Remove(sheet);
    FTrim->Request();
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
    // The new tabs come a second later, from the event loop, which goes on
    // meanwhile: the engine lets the old pages go first. A second rebuild
    // asked for in the pause makes one.
    if (!FRemake) {
        FRemake = new QTimer(this);
        FRemake->setSingleShot(true);
        connect(FRemake, &QTimer::timeout, this, [this] {
            if (!FClosed) // the window may have been closed in the pause
                OpenFirstTabSheets();
        });
    }
    FRemake->start(1000);
}

void TXFORM::PBASEChange()
{
    TEDGSheet *sheet = ActiveSheet();
    if (!sheet)
        return;
    if (const TSection *section = sheet->Section(); section && section->Index < URLList.size())
        sheet->NavigateTo(URLList.at(section->Index));
    sheet->FViewed = !FTabsInitializing && sheet->Badge() == TBadgeKind::Notifications;
}

void TXFORM::CustomPanelOpen()
{
    const TOption before = Options;
    auto *dialog = new TCFORM(Options, Status, this);
    if (TPermissionStore *store = FLoader->PermissionStore())
        dialog->SetSitePermissions(!store->IsEmpty(), [store](QString *error) {
            const bool forgotten = store->ForgetAll();
            *error = store->LastError();
            return forgotten;
        });
    const bool confirmed = dialog->exec() == QDialog::Accepted;
    delete dialog;
    if (!confirmed || FClosed)
        return;
    // The engine takes these only when it starts.
    if ((Options.ColorScheme != before.ColorScheme || Options.DisableGPU != before.DisableGPU)
        && OfferRestart())
        return;
    FLoader->SetUserAgent(Options.UserAgent);
    FSleeper->SetDelayMinutes(Options.FreezeMinutes, Options.DiscardMinutes);
    FSettings.RequestSave();
    BuildTabTable();
    ReMakeAllTabSheets();
}

bool TXFORM::OfferRestart()
{
    const auto answer = QMessageBox::question(
        this, windowTitle(),
        tr("変更した設定は ＺＡＢ の再起動後に有効になります。\n今すぐ再起動しますか?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes && !FClosed) {
        // Closed the orderly way, so the settings are saved before the new start.
        TRestarter::Request();
        close();
    }
    return FClosed; // also when the window was closed while asking
}

void TXFORM::OpenAddresses(const QStringList &addresses)
{
    OpenAddressesWith(addresses, URLList, Options.UseOSBrowser,
                      {[this](int section) { CreateEDGSheet(section); },
                       [this](const QString &url) { OpenAdHocTab(url); },
                       [](const QString &url) { return OpenWithOSBrowser(url) != nullptr; }});
}

void TXFORM::ShowNotificationSender(const QUrl &origin)
{
    BringForward();
    const int found = TNotificationSenderTab::IndexIn(ui->PBASE, origin);
    if (found >= 0 && found != ui->PBASE->currentIndex()) {
        FPages->SetActive(found);
        PBASEChange(); // as if the user had picked the tab
    }
}

void TXFORM::BringForward()
{
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// ---- function keys and tab commands

void TXFORM::FuncKeyClick(QObject *, int Key)
{
    // The bar's keys are tagged with their numbers, 1 for F1.
    const int key = Qt::Key_F1 + Key - 1;
    if (const TSection *section = TSections::ByFunctionKey(key))
        CreateEDGSheet(section->Index);
    else if (key == Qt::Key_F10)
        close();
}

void TXFORM::PBASEContextPopup(const QPoint &MousePos)
{
    FTabMenu->PopupAt(MousePos);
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
    CreateEDGSheet(TSections::At(TSectionId::Post).Index);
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
    FHandOff->Open();
}

void TXFORM::OpenAndDelTABwithOSBrowser()
{
    FHandOff->OpenAndClose([this] {
        if (!FClosed)
            rsbCloseClick();
    });
}

// ---- window chrome, zoom and full screen

void TXFORM::rsbZoomUPClick()
{
    FZoom->In();
}

void TXFORM::rsbZoomDNClick()
{
    FZoom->Out();
}

void TXFORM::rsbFullSCRClick()
{
    ToggleFullScreen();
}

void TXFORM::ToggleFullScreen()
{
    FFullScreen->Toggle();
}

void TXFORM::WVBContainsFullScreenElementChanged()
{
    FFullScreen->FollowPage();
}

void TXFORM::MoveFocusToEDG()
{
    FPageFocus->MoveToPage();
}

// ---- daily use: keys, find in page, zoom note, unread counts

void TXFORM::SetUpDailyUse()
{
    FZoom = new TTabZoom(ui->PBASE, ZoomStepList);
    connect(FZoom, &TTabZoom::Changed, &FSettings, &TSettingsSession::RequestSave);
    FFullScreen = new TFullScreen(this, ui->PBASE, ui->PanelTOP, ui->FuncKey);
    FHandOff = new TTabHandOff(this, ui->PBASE, tr("標準ブラウザを起動できませんでした"));
    FFindBar = new TFindBar(ui->PBASE);
    connect(FFindBar, &TFindBar::Closed, this, &TXFORM::MoveFocusToEDG);
    // The bar belongs to the page it was opened on.
    connect(ui->PBASE, &QTabWidget::currentChanged, FFindBar, &TFindBar::Close);
    new TKeyCommands(this, ui->PBASE, ui->FuncKey, FFindBar,
                     {{TBrowserKeys::Reload, [this] { rsbReLoadClick(); }},
                      {TBrowserKeys::CloseTab, [this] { rsbCloseClick(); }},
                      {TBrowserKeys::ZoomIn, [this] { rsbZoomUPClick(); }},
                      {TBrowserKeys::ZoomOut, [this] { rsbZoomDNClick(); }},
                      {TBrowserKeys::ZoomReset, [this] { FZoom->Reset(); }},
                      {TBrowserKeys::FullScreen, [this] { ToggleFullScreen(); }},
                      {TBrowserKeys::Settings, [this] { rsbCustClick(); }},
                      {TBrowserKeys::TabMenu, [this] { FTabMenu->OpenBelowActiveTab(); }}});

    FUnread = new TUnreadIndicator(this, windowIcon());
    connect(FUnread, &TUnreadIndicator::ShowRequested, this, &TXFORM::BringForward);
    // One settings dialog at a time: an open one comes forward.
    connect(FUnread, &TUnreadIndicator::SettingsRequested, this, [this] {
        if (!RaiseOpenModal())
            rsbCustClick();
    });
    connect(FUnread, &TUnreadIndicator::QuitRequested, this, [this] {
        CloseOpenModal();
        close();
    });
}