<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>OptionsFile</name>
    <message>
        <source>設定ファイルを読み込めませんでした。
%1
%2</source>
        <translation>Could not read the settings file.
%1
%2</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした。
%1
%2</source>
        <translation>Could not save the settings file.
%1
%2</translation>
    </message>
    <message>
        <source>設定ファイルの UserID は X のユーザー名ではありません: %1</source>
        <translation>The UserID in the settings file is not an X user name: %1</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>フォルダです (ファイルではありません)</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>名前付きパイプです (通常のファイルではありません)</source>
        <translation>is a named pipe, not a regular file</translation>
    </message>
    <message>
        <source>デバイスです (通常のファイルではありません)</source>
        <translation>is a device, not a regular file</translation>
    </message>
    <message>
        <source>通常のファイルではありません</source>
        <translation>is not a regular file</translation>
    </message>
</context>
<context>
    <name>ReportFailedHandOff</name>
    <message>
        <source>: このアドレスは渡せません</source>
        <translation>: this address cannot be handed over</translation>
    </message>
</context>
<context>
    <name>SchemePolicy</name>
    <message>
        <source>メール</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>電話</source>
        <translation>phone</translation>
    </message>
</context>
<context>
    <name>TCFORM</name>
    <message>
        <source> 環境設定</source>
        <translation> Settings</translation>
    </message>
    <message>
        <source>決定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>基本設定</source>
        <translation>General</translation>
    </message>
    <message>
        <source> ユーザーＩＤ (@ 無しで入力) </source>
        <translation> User ID (without the @) </translation>
    </message>
    <message>
        <source> 起動時に自動生成して開くタブ </source>
        <translation> Tabs to open at start </translation>
    </message>
    <message>
        <source>ホーム</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>プロフィール</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>チャット</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>リスト</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Grok</source>
        <translation>Grok</translation>
    </message>
    <message>
        <source> オプション </source>
        <translation> Options </translation>
    </message>
    <message>
        <source>ブラウザ画面の 左ペイン (サイドバー) 表示を 抑止する</source>
        <translation>Hide the left pane (side bar) of the pages</translation>
    </message>
    <message>
        <source>ＴＬ上に流れる「広告 / Promoted / Ad 」ポストの表示を 抑止する</source>
        <translation>Hide &quot;Ad / Promoted&quot; posts in the timeline</translation>
    </message>
    <message>
        <source>メディアのカルーセル表示を 以前の「メディア グリッド表示」の 旧仕様に戻す</source>
        <translation>Show media as the former grid instead of the carousel</translation>
    </message>
    <message>
        <source>プロフィールのタブを 以前の「ポスト･返信･メディア」表示の 旧仕様に戻す</source>
        <translation>Restore the former profile tabs (Posts, Replies, Media)</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Advanced</translation>
    </message>
    <message>
        <source> ダウンロード先のパス </source>
        <translation> Download folder </translation>
    </message>
    <message>
        <source>変更</source>
        <translation>Change</translation>
    </message>
    <message>
        <source> 右クリックメニューの 種類 </source>
        <translation> Right-click menu </translation>
    </message>
    <message>
        <source>ブラウザー標準メニュー</source>
        <translation>Standard browser menu</translation>
    </message>
    <message>
        <source>ＺＡＢ 独自メニュー</source>
        <translation>ZAB menu</translation>
    </message>
    <message>
        <source> リンク / 検索 の 開き方 </source>
        <translation> Open links and searches </translation>
    </message>
    <message>
        <source>ＺＡＢ 新規タブで開く</source>
        <translation>In a new ZAB tab</translation>
    </message>
    <message>
        <source>システム標準ブラウザ で開く</source>
        <translation>In the system&apos;s default browser</translation>
    </message>
    <message>
        <source> ダーク / ライト 画面モード切替 (再起動後に有効) </source>
        <translation> Dark / light mode (after a restart) </translation>
    </message>
    <message>
        <source>自動 (ＯＳ設定追従)</source>
        <translation>Automatic (system)</translation>
    </message>
    <message>
        <source>常にライトモード</source>
        <translation>Always light</translation>
    </message>
    <message>
        <source>常にダークモード</source>
        <translation>Always dark</translation>
    </message>
    <message>
        <source>ＧＰＵハードウェアアクセラレーションを無効化する (再起動後に有効)</source>
        <translation>Disable GPU hardware acceleration (after a restart)</translation>
    </message>
    <message>
        <source>ユーザーエージェント</source>
        <translation>User agent</translation>
    </message>
    <message>
        <source>空欄: 既定 (Chrome)</source>
        <translation>Empty: default (Chrome)</translation>
    </message>
    <message>
        <source>タブの休止</source>
        <translation>Tab sleep</translation>
    </message>
    <message>
        <source> 隠れているタブの休止 (ＣＰＵ・メモリの節約) </source>
        <translation> Sleep of hidden tabs (saves CPU and memory) </translation>
    </message>
    <message>
        <source>隠れてから 一時停止するまで (分)</source>
        <translation>Hidden until paused (minutes)</translation>
    </message>
    <message>
        <source>隠れてから メモリを解放するまで (分)</source>
        <translation>Hidden until its memory is freed (minutes)</translation>
    </message>
    <message>
        <source>0 で 休止しません。表示中のタブ、通知・チャットのタブ、音声再生中・全画面表示中・入力中のタブは 休止しません。選ぶと すぐに再開します。</source>
        <translation>0: never. The tab on show, the notifications and chat tabs, and tabs playing sound, showing full screen or being typed in never sleep. Selecting a tab wakes it at once.</translation>
    </message>
    <message>
        <source>サイトの許可をすべて消去</source>
        <translation>Clear all site permissions</translation>
    </message>
    <message>
        <source>サイトごとに記憶した 通知・位置情報・カメラ・マイク・画面共有 の許可とブロックを消去します</source>
        <translation>Clears what was allowed or blocked for each site: notifications, location, camera, microphone and screen sharing</translation>
    </message>
    <message>
        <source>(KS)</source>
        <translation>(KS)</translation>
    </message>
    <message>
        <source>Ｘ専用ブラウザ「ＺＡＢ」for Linux </source>
        <translation>ZAB, the browser dedicated to X, for Linux </translation>
    </message>
    <message>
        <source>Version 0.43</source>
        <translation>Version 0.43</translation>
    </message>
    <message>
        <source>表示調整</source>
        <translation>Display</translation>
    </message>
    <message>
        <source> ページの表示調整 </source>
        <translation> Page adjustments </translation>
    </message>
    <message>
        <source>Grok の ナビ項目・ボタン・メニュー 表示を 抑止する</source>
        <translation>Hide Grok navigation items, buttons and menus</translation>
    </message>
    <message>
        <source>右カラムの「おすすめユーザー・トレンド・プレミアム案内」表示を 抑止する</source>
        <translation>Hide &quot;Who to follow&quot;, trends and Premium offers in the right column</translation>
    </message>
    <message>
        <source>ホームを「おすすめ」ではなく「フォロー中」タブで開く</source>
        <translation>Open Home on &quot;Following&quot; instead of &quot;For you&quot;</translation>
    </message>
    <message>
        <source>ポストの 表示回数・返信･リポスト･いいね 数の 表示を 抑止する</source>
        <translation>Hide the view, reply, repost and like counts of posts</translation>
    </message>
    <message>
        <source>実行ファイルと同じフォルダの ZAB.css / ZAB.js を x.com の全ページに適用します。タブ生成時に読み込みます。</source>
        <translation>ZAB.css / ZAB.js in the folder of the executable apply to every page of x.com. They are read when a tab is created.</translation>
    </message>
    <message>
        <source>ダウンロード先フォルダをお選びください</source>
        <translation>Choose the download folder</translation>
    </message>
    <message>
        <source>ユーザーＩＤ には X のユーザー名 (半角の英字・数字・アンダースコア「_」で 15 文字まで) を @ 無しで入力してください。</source>
        <translation>Enter your X user name as the user ID, without @: letters, digits and underscores (_), at most 15 characters.</translation>
    </message>
    <message>
        <source>サイトの許可を消去できませんでした: %1</source>
        <translation>Could not clear the site permissions: %1</translation>
    </message>
</context>
<context>
    <name>TDownloadsView</name>
    <message>
        <source>ダウンロード</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>フォルダを表示</source>
        <translation>Show in folder</translation>
    </message>
    <message>
        <source>完了 (%1)</source>
        <translation>Done (%1)</translation>
    </message>
    <message>
        <source>失敗: </source>
        <translation>Failed: </translation>
    </message>
    <message>
        <source>保存する</source>
        <translation>Keep</translation>
    </message>
    <message>
        <source>破棄する</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>%1 から</source>
        <translation>From %1</translation>
    </message>
    <message>
        <source>開くとプログラムとして動く種類のファイルです。保存しますか?</source>
        <translation>This kind of file runs as a program when opened. Keep it?</translation>
    </message>
    <message>
        <source>ダウンロードの一覧</source>
        <translation>List of downloads</translation>
    </message>
    <message>
        <source>%1 を開く</source>
        <translation>Open %1</translation>
    </message>
    <message>
        <source>%1 のフォルダを表示</source>
        <translation>Show the folder of %1</translation>
    </message>
    <message>
        <source>%1 を保存する</source>
        <translation>Keep %1</translation>
    </message>
    <message>
        <source>%1 を破棄する</source>
        <translation>Discard %1</translation>
    </message>
    <message>
        <source>ファイルを開くプログラムを起動できませんでした</source>
        <translation>Could not start the program that opens the file</translation>
    </message>
    <message>
        <source>フォルダを開くプログラムを起動できませんでした</source>
        <translation>Could not start the program that opens the folder</translation>
    </message>
</context>
<context>
    <name>TEDGSheet</name>
    <message>
        <source>ブラウザエンジン 初期化エラー: [%1] %2</source>
        <translation>Browser engine initialization error: [%1] %2</translation>
    </message>
    <message>
        <source>選択文字列を Google で検索</source>
        <translation>Search Google for the selection</translation>
    </message>
    <message>
        <source>表示プロセス終了</source>
        <translation>Page process ended</translation>
    </message>
    <message>
        <source>このページを表示していたプロセスが終了しました。</source>
        <translation>The process that showed this page has ended.</translation>
    </message>
    <message>
        <source>再読み込み</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>戻る</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>進む</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>リロード</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>すべて選択</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>標準ブラウザを起動できませんでした</source>
        <translation>Could not start the default browser</translation>
    </message>
</context>
<context>
    <name>TExternalAppPrompt</name>
    <message>
        <source>外部のプログラムで開く</source>
        <translation>Open in another program</translation>
    </message>
    <message>
        <source>このアドレスを外部のプログラム (%1) で開きますか?

%2</source>
        <translation>Open this address in another program (%1)?

%2</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>アドレスを渡すプログラムを起動できませんでした</source>
        <translation>Could not start the program for this address</translation>
    </message>
</context>
<context>
    <name>TFindBar</name>
    <message>
        <source>ページ内検索</source>
        <translation>Find in page</translation>
    </message>
    <message>
        <source>前を検索 (Shift+Enter)</source>
        <translation>Find previous (Shift+Enter)</translation>
    </message>
    <message>
        <source>次を検索 (Enter)</source>
        <translation>Find next (Enter)</translation>
    </message>
    <message>
        <source>閉じる (Esc)</source>
        <translation>Close (Esc)</translation>
    </message>
</context>
<context>
    <name>TFullScreenNotice</name>
    <message>
        <source>Esc で全画面表示を終了</source>
        <translation>Press Esc to exit full screen</translation>
    </message>
</context>
<context>
    <name>TKeyListDialog</name>
    <message>
        <source>キー一覧</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>キー</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>全画面表示の切り替え</source>
        <translation>Full screen on or off</translation>
    </message>
    <message>
        <source>リロード</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>キャッシュを使わずにリロード</source>
        <translation>Reload, bypassing the cache</translation>
    </message>
    <message>
        <source>タブ削除</source>
        <translation>Close the tab</translation>
    </message>
    <message>
        <source>次のタブ、前のタブ</source>
        <translation>Next tab, previous tab</translation>
    </message>
    <message>
        <source>戻る、進む</source>
        <translation>Back, forward</translation>
    </message>
    <message>
        <source>ページ内検索</source>
        <translation>Find in page</translation>
    </message>
    <message>
        <source>拡大、縮小、100%</source>
        <translation>Zoom in, zoom out, 100%</translation>
    </message>
    <message>
        <source>ダウンロード</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>タブメニュー</source>
        <translation>Tab menu</translation>
    </message>
    <message>
        <source>フォーカスのある場所のメニュー</source>
        <translation>Menu of the focused place</translation>
    </message>
    <message>
        <source>次のボタン、前のボタンへ</source>
        <translation>To the next, previous button</translation>
    </message>
    <message>
        <source>フォーカスのあるボタンを押す</source>
        <translation>Press the focused button</translation>
    </message>
</context>
<context>
    <name>TPageDialogs</name>
    <message>
        <source>このページでこれ以上ダイアログを表示しない</source>
        <translation>Don't let this page show more dialogs</translation>
    </message>
</context>
<context>
    <name>TPageRules</name>
    <message>
        <source>「%1」がないか、組み込みのルールと種類が違います</source>
        <translation>“%1” is missing or of another kind than in the built-in rules</translation>
    </message>
    <message>
        <source>読めません</source>
        <translation>cannot be read</translation>
    </message>
    <message>
        <source>JSON の誤り (位置 %1): %2</source>
        <translation>JSON error (at %1): %2</translation>
    </message>
    <message>
        <source>JSON のオブジェクトではありません</source>
        <translation>not a JSON object</translation>
    </message>
    <message>
        <source>%1: %2。組み込みのルールを使います。</source>
        <translation>%1: %2. The built-in rules are used.</translation>
    </message>
</context>
<context>
    <name>TIniFile</name>
    <message>
        <source>文字コードを読み取れません (UTF-16LE でも UTF-8 でもありません)</source>
        <translation>Unreadable encoding (neither UTF-16LE nor UTF-8)</translation>
    </message>
</context>
<context>
    <name>TPermissionPrompt</name>
    <message>
        <source>通知の表示</source>
        <translation>show notifications</translation>
    </message>
    <message>
        <source>位置情報の利用</source>
        <translation>use your location</translation>
    </message>
    <message>
        <source>カメラの使用</source>
        <translation>use your camera</translation>
    </message>
    <message>
        <source>マイクの使用</source>
        <translation>use your microphone</translation>
    </message>
    <message>
        <source>カメラとマイクの使用</source>
        <translation>use your camera and microphone</translation>
    </message>
    <message>
        <source>画面の共有</source>
        <translation>share your screen</translation>
    </message>
    <message>
        <source>画面と音声の共有</source>
        <translation>share your screen and its sound</translation>
    </message>
    <message>
        <source>サイトの許可 - %1</source>
        <translation>Site permission - %1</translation>
    </message>
    <message>
        <source>%1 が「%2」の許可を求めています。</source>
        <translation>%1 asks for permission to %2.</translation>
    </message>
    <message>
        <source>許可</source>
        <translation>Allow</translation>
    </message>
    <message>
        <source>ブロック</source>
        <translation>Block</translation>
    </message>
</context>
<context>
    <name>TPermissionStore</name>
    <message>
        <source>大きすぎます</source>
        <translation>too large</translation>
    </message>
    <message>
        <source>サイトの許可のファイルを読み込めません: %1
%2</source>
        <translation>Cannot read the file of site permissions: %1
%2</translation>
    </message>
    <message>
        <source>オブジェクトではありません</source>
        <translation>not an object</translation>
    </message>
    <message>
        <source>サイトの許可のファイルが壊れていたため、%1 として取っておきました (%2)</source>
        <translation>The file of site permissions was damaged and has been kept as %1 (%2)</translation>
    </message>
    <message>
        <source>サイトの許可のファイルが壊れています (%1): %2</source>
        <translation>The file of site permissions is damaged (%1): %2</translation>
    </message>
    <message>
        <source>読み込めなかったファイルは書き換えません: %1</source>
        <translation>A file that could not be read is not written over: %1</translation>
    </message>
</context>
<context>
    <name>TPopupNotice</name>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>ポップアップをブロックしました: </source>
        <translation>Pop-up blocked: </translation>
    </message>
    <message>
        <source>ポップアップを開く</source>
        <translation>Open the pop-up</translation>
    </message>
    <message>
        <source>ポップアップの通知を閉じる</source>
        <translation>Close the pop-up notice</translation>
    </message>
</context>
<context>
    <name>TSettingsSession</name>
    <message>
        <source>このファイルが読めるようになるまで、設定は保存されません。</source>
        <translation>Settings are not saved until this file can be read.</translation>
    </message>
</context>
<context>
    <name>TSiteLine</name>
    <message>
        <source>⚠ X ではないサイト:</source>
        <translation>⚠ Not X:</translation>
    </message>
</context>
<context>
    <name>TSingleInstance</name>
    <message>
        <source>ZAB は既に起動していますが、応答がありません (%1)。動いている ZAB を終わらせてから、もう一度起動してください。</source>
        <translation>ZAB is already running but does not answer (%1). End the running ZAB, then start it again.</translation>
    </message>
    <message>
        <source>ZAB は既に起動していますが、つながりません (%1)。動いている ZAB を終わらせてから、もう一度起動してください。</source>
        <translation>ZAB is already running but cannot be reached (%1). End the running ZAB, then start it again.</translation>
    </message>
</context>
<context>
    <name>TSystemOpener</name>
    <message>
        <source>xdg-open が見つかりません</source>
        <translation>xdg-open was not found</translation>
    </message>
    <message>
        <source>%1 が異常終了しました</source>
        <translation>%1 crashed</translation>
    </message>
    <message>
        <source>%1 が終了コード %2 で終わりました</source>
        <translation>%1 ended with exit code %2</translation>
    </message>
</context>
<context>
    <name>TTabMenu</name>
    <message>
        <source>このタブを リロードする</source>
        <translation>Reload this tab</translation>
    </message>
    <message>
        <source>このタブの URL だけを コピーする</source>
        <translation>Copy the URL of this tab</translation>
    </message>
    <message>
        <source>このタブの URL を 標準ブラウザで開き直す</source>
        <translation>Open the URL of this tab in the default browser</translation>
    </message>
    <message>
        <source>このタブを 標準ブラウザで開き直して 削除する</source>
        <translation>Open this tab in the default browser and close it</translation>
    </message>
    <message>
        <source>このタブを 削除する</source>
        <translation>Close this tab</translation>
    </message>
</context>
<context>
    <name>TUnreadIndicator</name>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>TWVDownloadManager</name>
    <message>
        <source>保存先のフォルダが決まっていません</source>
        <translation>No download folder is set</translation>
    </message>
    <message>
        <source>保存先のフォルダがありません: %1</source>
        <translation>The download folder does not exist: %1</translation>
    </message>
    <message>
        <source>保存先がフォルダではありません: %1</source>
        <translation>The download folder is not a folder: %1</translation>
    </message>
    <message>
        <source>保存先のフォルダに書き込めません: %1</source>
        <translation>Cannot write to the download folder: %1</translation>
    </message>
    <message>
        <source>中止されました</source>
        <translation>Cancelled</translation>
    </message>
    <message>
        <source>ページが操作なしで続けて始めたダウンロードを止めました</source>
        <translation>Stopped: the page started another download without your click or key</translation>
    </message>
    <message>
        <source>保存できませんでした</source>
        <translation>Could not be kept</translation>
    </message>
    <message>
        <source>破棄しました</source>
        <translation>Discarded</translation>
    </message>
</context>
<context>
    <name>TWVNotificationPresenter</name>
    <message>
        <source>%1 から: %2</source>
        <translation>From %1: %2</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>デスクトップの通知を表示できません: セッションバスにつながりません (%1)</source>
        <translation>Cannot show desktop notifications: no session bus (%1)</translation>
    </message>
    <message>
        <source>デスクトップの通知サービスが通知を受け付けませんでした: %1: %2</source>
        <translation>The desktop notification service refused a notification: %1: %2</translation>
    </message>
</context>
<context>
    <name>TXFORM</name>
    <message>
        <source>ページ調整のルールファイルを使えません: %1</source>
        <translation>The page rules file cannot be used: %1</translation>
    </message>
    <message>
        <source>変更した設定は ＺＡＢ の再起動後に有効になります。
今すぐ再起動しますか?</source>
        <translation>The changed settings take effect when ZAB restarts.
Restart now?</translation>
    </message>
    <message>
        <source> ＺＡＢ</source>
        <translation> ＺＡＢ</translation>
    </message>
    <message>
        <source>↻</source>
        <translation>↻</translation>
    </message>
    <message>
        <source>リロード</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>×</source>
        <translation>×</translation>
    </message>
    <message>
        <source>タブ削除</source>
        <translation>Close tab</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>/</source>
        <translation>/</translation>
    </message>
    <message>
        <source>ポスト</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>－</source>
        <translation>－</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>＋</source>
        <translation>＋</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>□</source>
        <translation>□</translation>
    </message>
    <message>
        <source>全画面</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>≡</source>
        <translation>≡</translation>
    </message>
    <message>
        <source>環境設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>ブラウザエンジン 環境の初期化に失敗しました: </source>
        <translation>The browser engine could not be started: </translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>読み込み中...</source>
        <translation>Loading...</translation>
    </message>
    <message>
        <source>未読あり</source>
        <translation>unread</translation>
    </message>
    <message>
        <source>未読なし</source>
        <translation>nothing unread</translation>
    </message>
    <message>
        <source>標準ブラウザを起動できませんでした</source>
        <translation>Could not start the default browser</translation>
    </message>
    <message>
        <source>サイトの許可を保存できませんでした: %1</source>
        <translation>Could not save the site permission: %1</translation>
    </message>
</context>
<context>
    <name>TabNames</name>
    <message>
        <source>ホーム</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>プロフ</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>通知</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>チャット</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>リスト</source>
        <translation>Lists</translation>
    </message>
    <message>
        <source>履歴</source>
        <translation>Bookmarks</translation>
    </message>
    <message>
        <source>Ｇｒｏｋ</source>
        <translation>Grok</translation>
    </message>
    <message>
        <source>ポスト</source>
        <translation>Post</translation>
    </message>
</context>
</TS>
