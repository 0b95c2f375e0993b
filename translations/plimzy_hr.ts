<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Igračka s tipkovnicom za bebe i malu djecu. Svaka tipka prikazuje veliko, šareno slovo uz zvuk,
svaki klik mišem zvjezdicu koja skakuće. Ctrl+M skriva izbornik, Ctrl+S traku stanja; Alt+F4 izlazi.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Prikazuje ovu pomoć i izlazi.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Prikazuje verziju i izlazi.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy treba grafičku sesiju: pokrenite ga iz radne površine X11 ili Wayland (nije postavljena ni varijabla DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Radi kao cijela grafička sesija (odabire se na zaslonu za prijavu): Alt+F4 je završava.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>U ovoj sesiji nema web-preglednika koji bi otvorio adresu %1.</translation>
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
        <translation>O programu %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacije</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Zasluge...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Kako deinstalirati...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencija...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencija</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datoteka nije pronađena!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>IZLAZ: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datoteka</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Prikaz</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Izbornik	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Traka stanja	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoć na internetu</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Pošalji povratne informacije...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tipke nisu zaključane</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Izgovaraj slova</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Slova ne mogu govoriti: sintetizator govora eSpeak NG ili njegovi glasovni podaci (paket espeak-ng-data) nisu instalirani.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Slova ne mogu govoriti: sintetizator govora nema glas za ovaj jezik.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Dodir nije zaključan</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>GNOME proširenje za Plimzy zaustavlja dodirne geste radne površine (prelaske prstom, povlačenje s gornjeg ruba) dok igračka radi. Želite li ga uključiti?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME ne prepoznaje proširenje za Plimzy: nije instalirano ili će ga GNOME vidjeti tek nakon sljedeće prijave.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>GNOME proširenje za Plimzy ne može zaustaviti dodirne geste u ovoj GNOME verziji.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Prelaske prstom po dodirnoj pločici i dodirnom zaslonu u KDE Plasmi nije moguće zaustaviti dok igračka radi. Sesija Plimzy na zaslonu za prijavu nema ih.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>%1 – povratne informacije</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Jako nas zanima vaše mišljenje.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Što vam se svidjelo, a što ne?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Priloži moju e-poštu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Pošalji</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Sviđa mi se!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Ne sviđa mi se!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Neispravna adresa e-pošte!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Vaše povratne informacije su primljene.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Hvala!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Nešto je pošlo po zlu. Vaše povratne informacije nije bilo moguće poslati.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Pokušajte ponovno kasnije.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Poslano</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Pogreška</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>DOSTUPNO AŽURIRANJE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Kliknite za preuzimanje %1 %2</translation>
    </message>
</context>
</TS>
