#include "main/texternalappprompt.h"

#include "main/handoffreport.h"
#include "settings/zabopst.h"
#include "webview/openwithsystemhandler.h"
#include "webview/schemepolicy.h"

#include <QPushButton>

QPointer<TExternalAppPrompt> TExternalAppPrompt::FCurrent;

namespace {
constexpr int ShownAddressLength = 300;
}

TExternalAppPrompt *TExternalAppPrompt::Ask(QWidget *parent, const QUrl &url,
                                            const TOption &options)
{
    if (options.UseOSBrowser >= 2 || FCurrent
        || SchemeAction(url, TNavigationFacts{}) != TSchemeAction::AskSystem)
        return nullptr;
    auto *prompt = new TExternalAppPrompt(parent, url, options);
    FCurrent = prompt;
    prompt->show();
    prompt->raise();
    prompt->activateWindow();
    return prompt;
}

TExternalAppPrompt::TExternalAppPrompt(QWidget *parent, const QUrl &url, const TOption &options)
    : QMessageBox(parent), FOptions(options), FURL(url)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setIcon(QMessageBox::Question);
    setWindowTitle(tr("外部のプログラムで開く"));
    // Spelt in ASCII: a right-to-left override or a look-alike host would
    // make the address read as another.
    QString shown = url.toString(QUrl::EncodeUnicode);
    if (shown.size() > ShownAddressLength)
        shown = shown.left(ShownAddressLength) + QStringLiteral("…");
    setTextFormat(Qt::PlainText);
    setText(tr("このアドレスを外部のプログラム (%1) で開きますか?\n\n%2")
                .arg(SchemeProgramKind(url), shown));
    FOpen = addButton(tr("開く"), QMessageBox::AcceptRole);
    QPushButton *cancel = addButton(QMessageBox::Cancel);
    cancel->setText(tr("キャンセル"));
    setDefaultButton(cancel);
    setEscapeButton(cancel);
    connect(this, &QMessageBox::finished, this, &TExternalAppPrompt::Answered);
}

void TExternalAppPrompt::Answered()
{
    // The setting may have changed while the question was open.
    if (clickedButton() == FOpen && FOptions.UseOSBrowser < 2)
        ReportFailedHandOff(OpenWithSystemHandler(FURL.toString(QUrl::FullyEncoded)), parentWidget(),
                            tr("アドレスを渡すプログラムを起動できませんでした"));
}
