<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>赤ちゃんと幼児のためのキーボードおもちゃです。キーを押すたびに大きくカラフルな文字が音とともに現れ、
マウスを押すと星が弾みます。Ctrl+M でメニューを、Ctrl+S でステータスバーを隠し、Alt+F4 で終了します。</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy にはデスクトップセッションが必要です。X11 または Wayland のデスクトップから起動してください（DISPLAY も WAYLAND_DISPLAY も設定されていません）。</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>デスクトップセッション全体として動作します（ログイン画面で選択）。Alt+F4 で終了します。</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>このセッションには %1 を開く Web ブラウザーがありません。</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>クレジット...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>アンインストール方法...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>ライセンス...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>終了：Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>メニュー	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>ステータスバー	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>オンラインヘルプ</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>フィードバックを送信...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>バージョン情報...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>キーはロックされていません</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>文字を読み上げる</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>文字がしゃべれません：音声合成エンジン eSpeak NG またはその音声データ（espeak-ng-data パッケージ）がインストールされていません。</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>文字がしゃべれません：音声合成エンジンにこの言語の音声がありません。</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>タッチはロックされていません</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Plimzy の GNOME 拡張機能は、おもちゃの動作中、デスクトップの指ジェスチャー（スワイプ、上端からのドラッグ）を止めます。有効にしますか？</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME が Plimzy の拡張機能を認識していません。拡張機能がインストールされていないか、次回のログインまで GNOME に認識されません。</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Plimzy の GNOME 拡張機能では、このバージョンの GNOME の指ジェスチャーを止められません。</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>おもちゃの動作中も、KDE Plasma のタッチパッドとタッチスクリーンのスワイプは止められません。ログイン画面の Plimzy セッションにはスワイプがありません。</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>%1 へのフィードバック</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>ぜひご意見をお聞かせください。</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>気に入った点、気に入らなかった点を教えてください。</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>メールアドレスを添える：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>送信</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>気に入った！</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>気に入らない！</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>メールアドレスが正しくありません。</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>フィードバックを受け取りました。</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>ありがとうございます！</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>問題が発生しました。フィードバックを送信できませんでした。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>送信完了</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>送信失敗</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>アップデートがあります</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>クリックして %1 %2 をダウンロード</translation>
    </message>
</context>
</TS>
