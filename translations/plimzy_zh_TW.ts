<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>一款給嬰兒和幼兒玩的鍵盤玩具。每按一個鍵，螢幕上就會出現一個色彩鮮豔的大字母，並發出聲音；
每按一下滑鼠，就會出現一顆跳動的星星。Ctrl+M 隱藏選單，Ctrl+S 隱藏狀態列，Alt+F4 結束。</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>顯示此說明並結束。</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>顯示版本並結束。</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy 需要桌面工作階段：請從 X11 或 Wayland 桌面啟動（DISPLAY 和 WAYLAND_DISPLAY 皆未設定）。</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>作為完整的桌面工作階段執行（於登入畫面選擇）：Alt+F4 結束工作階段。</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>此工作階段中沒有可開啟 %1 的網頁瀏覽器。</translation>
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
        <translation>關於 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>資訊</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>致謝...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>如何解除安裝...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>授權條款...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>授權條款</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>找不到檔案！</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>結束：Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>檔案</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>View</source>
        <translation>檢視</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>選單	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>狀態列	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>線上說明</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>傳送意見回饋...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>關於...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>按鍵未鎖定</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>朗讀字母</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>字母無法發聲：未安裝語音合成引擎 eSpeak NG 或其語音資料（espeak-ng-data 套件）。</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>字母無法發聲：語音合成引擎沒有這個語言的語音。</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>觸控未鎖定</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Plimzy 的 GNOME 擴充功能會在玩具執行期間阻擋桌面的手指手勢（滑動、從頂端邊緣下拉）。要啟用嗎？</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME 無法辨識 Plimzy 的擴充功能：擴充功能未安裝，或 GNOME 要到下次登入後才能辨識。</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Plimzy 的 GNOME 擴充功能無法阻擋此版本 GNOME 的手指手勢。</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>玩具執行期間無法阻擋 KDE Plasma 在觸控板和觸控螢幕上的滑動手勢。登入畫面中的 Plimzy 工作階段沒有這些手勢。</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>%1 意見回饋</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>非常期待聽到您的意見。</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>您喜歡什麼，不喜歡什麼？</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>附上我的電子郵件：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>傳送</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>喜歡！</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>不喜歡！</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>電子郵件地址無效！</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>已收到您的意見回饋。</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>謝謝！</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>發生問題，無法送出您的意見回饋。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>請稍後再試。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>傳送成功</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>傳送失敗</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>有新版本可用</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>按一下即可下載 %1 %2</translation>
    </message>
</context>
</TS>
