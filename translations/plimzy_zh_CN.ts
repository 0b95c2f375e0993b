<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>一款给婴儿和幼儿玩的键盘玩具。每按一个键，屏幕上就会出现一个色彩鲜艳的大字母，并伴有声音；
每点一下鼠标，就会出现一颗跳动的星星。Ctrl+M 隐藏菜单，Ctrl+S 隐藏状态栏，Alt+F4 退出。</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy 需要桌面会话：请从 X11 或 Wayland 桌面启动（DISPLAY 和 WAYLAND_DISPLAY 均未设置）。</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>作为完整的桌面会话运行（在登录界面选择）：Alt+F4 结束会话。</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>此会话中没有可打开 %1 的网页浏览器。</translation>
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
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>致谢...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>如何卸载...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>许可协议...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>许可协议</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>找不到文件！</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>退出：Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>View</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>菜单	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>状态栏	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>在线帮助</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>发送反馈...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>按键未锁定</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>朗读字母</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>字母无法发声：未安装语音合成引擎 eSpeak NG 或其语音数据（espeak-ng-data 软件包）。</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>字母无法发声：语音合成引擎没有该语言的语音。</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>触摸未锁定</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Plimzy 的 GNOME 扩展会在玩具运行期间阻止桌面的手指手势（滑动、从顶部边缘下拉）。要启用吗？</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME 无法识别 Plimzy 的扩展：扩展未安装，或者 GNOME 要到下次登录后才能识别它。</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Plimzy 的 GNOME 扩展无法阻止此版本 GNOME 的手指手势。</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>玩具运行期间无法阻止 KDE Plasma 在触摸板和触摸屏上的滑动手势。登录界面中的 Plimzy 会话没有这些手势。</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>%1 反馈</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>非常期待您的反馈。</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>您喜欢什么，不喜欢什么？</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>附上我的电子邮箱：</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>喜欢！</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>不喜欢！</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>电子邮箱地址无效！</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>已收到您的反馈。</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>谢谢！</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>出了点问题，您的反馈未能发送。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后再试。</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>发送成功</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>发送失败</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>有可用更新</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>点击下载 %1 %2</translation>
    </message>
</context>
</TS>
