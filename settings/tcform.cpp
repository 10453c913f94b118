#include "settings/tcform.h"
#include "ui_tcform.h"

#include "settings/optionstable.h"
#include "settings/tmeminifile.h"
#include "settings/zabopst.h"
#include "util/japanesefont.h"
#include "util/radiogroupindex.h"
#include "util/selectfolder.h"
#include "util/setchildcontrolsenabled.h"
#include "util/useragentline.h"
#include "util/xusername.h"
#include "util/versiontext.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSpinBox>

TCFORM::TCFORM(TOption &options, const TStatus &status, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , FOptions(options)
    , FStatus(status)
    , ui(std::make_unique<Ui::TCFORM>())
{
    ui->setupUi(this);
    setFixedSize(469, 362);
    setFont(JapaneseSansFont(11, false));
    ui->Label1->setFont(JapaneseSansFont(12, true));
    ui->lbVER->setFont(JapaneseSansFont(12, true));
    ui->Label1->adjustSize();
    // The about panel is painted in the information colour of the palette.
    ui->Panel1->setBackgroundRole(QPalette::ToolTipBase);
    ui->Panel1->setAutoFillBackground(true);

    // Opens in the middle of the screen rather than over its owner.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }

    // Single-line fields take no line breaks, however they arrive (typed,
    // pasted, or a chosen folder's name): the settings file keeps one value a line.
    for (QLineEdit *edit : {ui->edUserID, ui->edDownPath})
        connect(edit, &QLineEdit::textChanged, this, [edit](const QString &text) {
            const QString line = TMemIniFile::SingleLine(text);
            if (line == text)
                return;
            const QString before = text.left(edit->cursorPosition());
            edit->setText(line);
            edit->setCursorPosition(int(TMemIniFile::SingleLine(before).size()));
        });
    connect(ui->btOK, &QPushButton::clicked, this, &TCFORM::btOKClick);
    connect(ui->btCancel, &QPushButton::clicked, this, &TCFORM::btCancelClick);
    // Also raised when the text is set in code, as FormCreate relies on.
    connect(ui->edUserID, &QLineEdit::textChanged, this, &TCFORM::edUserIDChange);
    connect(ui->btDownPath, &QPushButton::clicked, this, &TCFORM::btDownPathClick);
    connect(ui->btPermClear, &QPushButton::clicked, this, &TCFORM::btPermClearClick);

    FormCreate();
    ui->btCancel->setFocus();
}

TCFORM::~TCFORM() = default;

void TCFORM::SetSitePermissions(bool anyRemembered, std::function<bool(QString *)> forgetAll)
{
    FForgetPermissions = std::move(forgetAll);
    ui->btPermClear->setEnabled(anyRemembered && FForgetPermissions);
}

// Acts at once, like the dialog's folder chooser, whatever the dialog's
// outcome: the answers are not settings of ZAB.ENV.
void TCFORM::btPermClearClick()
{
    QString error;
    if (FForgetPermissions && !FForgetPermissions(&error)) {
        // Nothing was forgotten: the button stays for another try.
        QMessageBox::warning(this, windowTitle(), tr("サイトの許可を消去できませんでした: %1").arg(error));
        return;
    }
    ui->btPermClear->setEnabled(false);
    ui->btCancel->setFocus();
}

std::array<QCheckBox *, 8> TCFORM::FirstTabBoxes() const
{
    // In the order of the places of OpenTabs.
    return {ui->cbHome, ui->cbProf, ui->cbMess, ui->cbSearch,
            ui->cbDM,   ui->cbList, ui->cbBM,   ui->cbGrok};
}

void TCFORM::FormCreate()
{
    ui->lbVER->setText(QStringLiteral("Version %1").arg(QStringLiteral(ZAB_VERSION)));
    // The foot line names the engine too, for reports of a page's fault.
    ui->lbEngineVER->setText(VersionLines().join(QStringLiteral(" · ")));
    ui->lbVER->adjustSize();
    ui->cbHideADS->setText(tr("ＴＬ上に流れる「広告 / Promoted / Ad 」ポストの表示を 抑止する"));

    for (const TOptionRow &row : OptionRows()) {
        if (row.Control)
            ShowOption(row);
    }
    // A user agent is longer than its field: its start shows.
    ui->edUserAgent->setCursorPosition(0);

    ui->PAGEBASE->setCurrentWidget(ui->Page1);

    // The first tabs can be chosen only once the user id is known and the
    // browser data folder exists; decided when the dialog opens, not while typing.
    SetChildControlsEnabled(ui->gbFirstTAB,
                            !FOptions.UserID.isEmpty() && QFileInfo(FStatus.ZABCache).isDir());
}

void TCFORM::btOKClick()
{
    const QString userID = TypedXUserName(ui->edUserID->text());
    if (!IsXUserName(userID)) {
        // The dialog stays open on the field to be mended.
        QMessageBox::warning(this, windowTitle(), UserIDRule());
        ui->PAGEBASE->setCurrentWidget(ui->Page1);
        ui->edUserID->setFocus();
        ui->edUserID->selectAll();
        return;
    }
    for (const TOptionRow &row : OptionRows()) {
        if (row.Control)
            row.SetValueIn(FOptions, TakenOption(row));
    }

    accept();
}

void TCFORM::ShowOption(const TOptionRow &row)
{
    QObject *control = findChild<QObject *>(QLatin1String(row.Control));
    const QVariant value = row.ValueIn(FOptions);
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        edit->setText(value.toString());
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        box->setChecked(value.toBool());
    } else if (auto *spin = qobject_cast<QSpinBox *>(control)) {
        spin->setValue(value.toInt());
    } else if (auto *group = qobject_cast<QButtonGroup *>(control)) {
        SetRadioGroupItemIndex(group, value.toInt());
    } else if (control == ui->gbFirstTAB) {
        // One place of "1" or "0" a box; a hand-edited value may be shorter
        // than eight: missing places are "0".
        const QString flags = value.toString();
        const auto boxes = FirstTabBoxes();
        for (int i = 0; i < int(boxes.size()); ++i)
            boxes[i]->setChecked(i < flags.size() && flags.at(i) == QLatin1Char('1'));
    } else {
        qFatal("no control %s for the setting %s", row.Control, row.Key);
    }
}

QVariant TCFORM::TakenOption(const TOptionRow &row) const
{
    const QObject *control = findChild<QObject *>(QLatin1String(row.Control));
    if (auto *edit = qobject_cast<const QLineEdit *>(control))
        return row.FromDialog ? row.FromDialog(edit->text()) : edit->text();
    if (auto *box = qobject_cast<const QCheckBox *>(control))
        return box->isChecked();
    if (auto *spin = qobject_cast<const QSpinBox *>(control))
        return spin->value();
    if (auto *group = qobject_cast<const QButtonGroup *>(control))
        return RadioGroupItemIndex(group);
    if (control == ui->gbFirstTAB) {
        const auto boxes = FirstTabBoxes();
        QString flags(int(boxes.size()), QLatin1Char('0'));
        for (int i = 0; i < int(boxes.size()); ++i) {
            if (boxes[i]->isChecked())
                flags[i] = QLatin1Char('1');
        }
        return flags;
    }
    qFatal("no control %s for the setting %s", row.Control, row.Key);
}

QString TCFORM::UserIDRule()
{
    return tr("ユーザーＩＤ には X のユーザー名 (半角の英字・数字・アンダースコア「_」で 15 文字まで) を"
              " @ 無しで入力してください。");
}

void TCFORM::btCancelClick()
{
    reject();
}

void TCFORM::edUserIDChange()
{
    ui->btOK->setEnabled(!ui->edUserID->text().isEmpty());
}

void TCFORM::btDownPathClick()
{
    // Starts from the path stored when the dialog opened, not from the edit.
    const QString stored = FOptions.DownloadPath;
    QString folder;
    if (ChooseFolder(tr("ダウンロード先フォルダをお選びください"), stored, folder,
                     x() + 100, y() + 100))
        ui->edDownPath->setText(folder);
    else
        ui->edDownPath->setText(stored);
}

bool TCFORM::ChooseFolder(const QString &title, const QString &initialPath, QString &folder, int x,
                          int y)
{
    return SelectFolder(title, initialPath, folder, x, y);
}
