<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Billentyűzetes játék babáknak és kisgyerekeknek. Minden billentyű egy nagy, színes betűt mutat egy hanggal,
minden egérkattintás egy pattogó csillagot. A Ctrl+M elrejti a menüt, a Ctrl+S az állapotsort; az Alt+F4 kilép.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Megjeleníti ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Megjeleníti a verziót, és kilép.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>A Plimzy grafikus munkamenetet igényel: indítsa el egy X11 vagy Wayland asztali környezetből (sem a DISPLAY, sem a WAYLAND_DISPLAY nincs beállítva).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Teljes grafikus munkamenetként fut (a bejelentkezési képernyőn választható): az Alt+F4 befejezi a munkamenetet.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Ebben a munkamenetben nincs webböngésző a következő cím megnyitásához: %1.</translation>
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
        <translation>A %1 névjegye</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Közreműködők...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Eltávolítás módja...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licenc...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenc</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>A fájl nem található!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>KILÉPÉS: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Nézet</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menü	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Állapotsor	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online súgó</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Visszajelzés küldése...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Névjegy...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>A billentyűk nincsenek zárolva</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Betűk kimondása</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>A betűk nem tudnak beszélni: az eSpeak NG beszédszintetizátor vagy a hangadatai (espeak-ng-data csomag) nincsenek telepítve.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>A betűk nem tudnak beszélni: a beszédszintetizátornak nincs hangja ehhez a nyelvhez.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Az érintés nincs zárolva</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>A Plimzy GNOME-kiterjesztése letiltja az asztal érintéses gesztusait (csúsztatások, húzás a felső szélről), amíg a játék fut. Bekapcsolja?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>A GNOME nem ismeri a Plimzy kiterjesztését: nincs telepítve, vagy a GNOME csak a következő bejelentkezés után látja majd.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>A Plimzy GNOME-kiterjesztése nem tudja letiltani a GNOME ezen verziójának érintéses gesztusait.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>A KDE Plasma érintőpados és érintőképernyős csúsztatásai nem tilthatók le, amíg a játék fut. A bejelentkezési képernyő Plimzy munkamenetében nincsenek ilyenek.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Visszajelzés – %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Nagyon örülnénk a véleményének.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Mi tetszett, és mi nem?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>E-mail-címem csatolása:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Tetszik!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Nem tetszik!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Érvénytelen e-mail-cím!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Visszajelzését megkaptuk.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Köszönjük!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Hiba történt. Visszajelzését nem sikerült elküldeni.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Kérjük, próbálja újra később.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Elküldve</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Sikertelen</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>FRISSÍTÉS ÉRHETŐ EL</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Kattintson a %1 %2 letöltéséhez</translation>
    </message>
</context>
</TS>
