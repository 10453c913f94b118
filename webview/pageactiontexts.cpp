#include "webview/pageactiontexts.h"

#include "util/uilanguage.h"

#include <QAction>
#include <QWebEnginePage>

namespace {

struct ActionText {
    QWebEnginePage::WebAction action;
    const char *text;
};

// Worded as the Japanese desktop browsers word them.
const ActionText JapaneseTexts[] = {
    {QWebEnginePage::Back, "戻る"},
    {QWebEnginePage::Forward, "進む"},
    {QWebEnginePage::Stop, "中止"},
    {QWebEnginePage::Reload, "再読み込み"},
    {QWebEnginePage::ReloadAndBypassCache, "キャッシュを無視して再読み込み"},
    {QWebEnginePage::Cut, "切り取り"},
    {QWebEnginePage::Copy, "コピー"},
    {QWebEnginePage::Paste, "貼り付け"},
    {QWebEnginePage::PasteAndMatchStyle, "書式なしで貼り付け"},
    {QWebEnginePage::Undo, "元に戻す"},
    {QWebEnginePage::Redo, "やり直し"},
    {QWebEnginePage::SelectAll, "すべて選択"},
    {QWebEnginePage::Unselect, "選択を解除"},
    {QWebEnginePage::OpenLinkInThisWindow, "リンクをこのウィンドウで開く"},
    {QWebEnginePage::OpenLinkInNewWindow, "リンクを新しいウィンドウで開く"},
    {QWebEnginePage::OpenLinkInNewTab, "リンクを新しいタブで開く"},
    {QWebEnginePage::OpenLinkInNewBackgroundTab, "リンクを新しいタブで開く (バックグラウンド)"},
    {QWebEnginePage::CopyLinkToClipboard, "リンクのアドレスをコピー"},
    {QWebEnginePage::DownloadLinkToDisk, "名前を付けてリンク先を保存"},
    {QWebEnginePage::CopyImageToClipboard, "画像をコピー"},
    {QWebEnginePage::CopyImageUrlToClipboard, "画像アドレスをコピー"},
    {QWebEnginePage::DownloadImageToDisk, "名前を付けて画像を保存"},
    {QWebEnginePage::CopyMediaUrlToClipboard, "メディアのアドレスをコピー"},
    {QWebEnginePage::ToggleMediaControls, "コントロールを表示"},
    {QWebEnginePage::ToggleMediaLoop, "ループ再生"},
    {QWebEnginePage::ToggleMediaPlayPause, "再生 / 一時停止"},
    {QWebEnginePage::ToggleMediaMute, "ミュート / ミュート解除"},
    {QWebEnginePage::DownloadMediaToDisk, "名前を付けてメディアを保存"},
    {QWebEnginePage::InspectElement, "検証"},
    {QWebEnginePage::ExitFullScreen, "全画面表示を終了"},
    {QWebEnginePage::RequestClose, "ページを閉じる"},
    {QWebEnginePage::SavePage, "名前を付けてページを保存"},
    {QWebEnginePage::ViewSource, "ページのソースを表示"},
    {QWebEnginePage::ToggleBold, "太字"},
    {QWebEnginePage::ToggleItalic, "斜体"},
    {QWebEnginePage::ToggleUnderline, "下線"},
    {QWebEnginePage::ToggleStrikethrough, "取り消し線"},
    {QWebEnginePage::AlignLeft, "左揃え"},
    {QWebEnginePage::AlignCenter, "中央揃え"},
    {QWebEnginePage::AlignRight, "右揃え"},
    {QWebEnginePage::AlignJustified, "両端揃え"},
    {QWebEnginePage::Indent, "インデント"},
    {QWebEnginePage::Outdent, "インデント解除"},
    {QWebEnginePage::InsertOrderedList, "番号付きリスト"},
    {QWebEnginePage::InsertUnorderedList, "箇条書き"},
};

} // namespace

void ApplyPageActionTexts(QWebEnginePage *page)
{
    if (!page || ChooseUiLanguage() != TUiLanguage::Japanese)
        return;
    for (const ActionText &entry : JapaneseTexts) {
        if (QAction *action = page->action(entry.action))
            action->setText(QString::fromUtf8(entry.text));
    }
}
