<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Bebekler ve küçük çocuklar için bir klavye oyuncağı. Her tuş, bir sesle birlikte büyük ve rengârenk bir harf,
her fare tıklaması zıplayan bir yıldız gösterir. Ctrl+M menüyü, Ctrl+S durum çubuğunu gizler; Alt+F4 çıkar.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Bu yardımı gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Sürümü gösterir ve çıkar.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy bir masaüstü oturumu gerektirir: X11 ya da Wayland masaüstünden başlatın (DISPLAY de WAYLAND_DISPLAY de tanımlı değil).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Tam bir masaüstü oturumu olarak çalışır (giriş ekranında seçilir): Alt+F4 oturumu sonlandırır.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Bu oturumda %1 adresini açacak bir web tarayıcısı yok.</translation>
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
        <translation>%1 Hakkında</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Emeği Geçenler...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Nasıl kaldırılır...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lisans...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Dosya bulunamadı!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>ÇIKIŞ: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Çıkış</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menü	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Durum Çubuğu	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Çevrimiçi Yardım</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Geri Bildirim Gönder...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Hakkında...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tuşlar kilitli değil</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Harfleri Seslendir</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Harfler konuşamıyor: eSpeak NG konuşma motoru ya da ses verileri (espeak-ng-data paketi) kurulu değil.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Harfler konuşamıyor: konuşma motorunda bu dil için bir ses yok.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Dokunma kilitli değil</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Plimzy GNOME uzantısı, oyuncak çalışırken masaüstünün parmak hareketlerini (kaydırmalar, üst kenardan sürükleme) durdurur. Açılsın mı?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME, Plimzy uzantısını tanımıyor: uzantı kurulu değil ya da GNOME onu ancak bir sonraki oturum açışta görecek.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Plimzy GNOME uzantısı, bu GNOME sürümünün parmak hareketlerini engelleyemiyor.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Oyuncak çalışırken KDE Plasma’nın dokunmatik yüzey ve dokunmatik ekrandaki kaydırma hareketleri durdurulamaz. Giriş ekranındaki Plimzy oturumunda bunlar yoktur.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>%1 Geri Bildirimi</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Görüşlerinizi duymaktan mutluluk duyarız.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Neyi beğendiniz, neyi beğenmediniz?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>E-posta adresimi ekle:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Beğendim!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Beğenmedim!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Geçersiz e-posta adresi!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Geri bildiriminiz alındı.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Teşekkürler!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Bir şeyler ters gitti. Geri bildiriminiz iletilemedi.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Lütfen daha sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gönderildi</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Hata</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>GÜNCELLEME VAR</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>%1 %2 sürümünü indirmek için tıklayın</translation>
    </message>
</context>
</TS>
