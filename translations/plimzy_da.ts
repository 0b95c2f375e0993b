<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Et tastaturlegetøj til babyer og småbørn. Hver tast viser et stort, farverigt bogstav med en lyd,
hvert museklik en hoppende stjerne. Ctrl+M skjuler menuen, Ctrl+S statuslinjen; Alt+F4 afslutter.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Viser denne hjælp og afslutter.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Viser versionen og afslutter.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy kræver en skrivebordssession: start det fra et X11- eller Wayland-skrivebord (hverken DISPLAY eller WAYLAND_DISPLAY er sat).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Kører som hele skrivebordssessionen (vælges på loginskærmen): Alt+F4 afslutter den.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Der er ingen webbrowser i denne session, som kan åbne %1.</translation>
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
        <translation>Om %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Medvirkende...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Sådan afinstallerer du...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licens...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licens</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Filen blev ikke fundet!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>AFSLUT: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Statuslinje	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hjælp på nettet</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Send feedback...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tasterne er ikke låst</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Sig bogstaverne</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Bogstaverne kan ikke tale: talesyntesen eSpeak NG eller dens stemmedata (pakken espeak-ng-data) er ikke installeret.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Bogstaverne kan ikke tale: talesyntesen har ingen stemme til dette sprog.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Berøringsskærmen er ikke låst</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>GNOME-udvidelsen til Plimzy stopper skrivebordets fingerbevægelser (strøg, træk fra den øverste kant), mens legetøjet kører. Slå den til?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME kender ikke udvidelsen til Plimzy: den er ikke installeret, eller GNOME ser den først efter næste login.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>GNOME-udvidelsen til Plimzy kan ikke stoppe fingerbevægelserne i denne GNOME-version.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>KDE Plasmas strøg på touchpladen og berøringsskærmen kan ikke stoppes, mens legetøjet kører. Plimzy-sessionen på login-skærmen har ingen.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Feedback om %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Vi vil meget gerne høre din mening.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Hvad kunne du lide, og hvad kunne du ikke lide?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Send min e-mailadresse med:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Synes godt om!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Synes ikke om!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Ugyldig e-mailadresse!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Din feedback er modtaget.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Tak!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Noget gik galt. Din feedback kunne ikke sendes.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Prøv igen senere.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sendt</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fejl</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NY VERSION KLAR</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klik for at hente %1 %2</translation>
    </message>
</context>
</TS>
