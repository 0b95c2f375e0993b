<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Et tastaturleketøy for babyer og småbarn. Hver tast viser en stor, fargerik bokstav med en lyd,
hvert museklikk en sprettende stjerne. Ctrl+M skjuler menyen, Ctrl+S statuslinjen; Alt+F4 avslutter.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Viser denne hjelpen og avslutter.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Viser versjonen og avslutter.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy trenger en skrivebordsøkt: start det fra et X11- eller Wayland-skrivebord (verken DISPLAY eller WAYLAND_DISPLAY er satt).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Kjører som hele skrivebordsøkten (velges på innloggingsskjermen): Alt+F4 avslutter den.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Det finnes ingen nettleser i denne økten som kan åpne %1.</translation>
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
        <translation>Slik avinstallerer du...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lisens...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisens</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fant ikke filen!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>AVSLUTT: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Meny	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Statuslinje	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hjelp på nettet</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Send tilbakemelding...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tastene er ikke låst</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Si bokstavene</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Bokstavene kan ikke snakke: talesyntesen eSpeak NG eller stemmedataene (pakken espeak-ng-data) er ikke installert.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Bokstavene kan ikke snakke: talesyntesen har ingen stemme for dette språket.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Berøringsskjermen er ikke låst</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>GNOME-utvidelsen til Plimzy stopper skrivebordets fingerbevegelser (sveip, dra fra øvre kant) mens leketøyet er i gang. Slå den på?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME kjenner ikke utvidelsen til Plimzy: den er ikke installert, eller GNOME ser den først etter neste innlogging.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>GNOME-utvidelsen til Plimzy kan ikke stoppe fingerbevegelsene i denne GNOME-versjonen.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>KDE Plasmas sveip på styreflaten og berøringsskjermen kan ikke stoppes mens leketøyet er i gang. Plimzy-økta på innloggingsskjermen har ingen.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Tilbakemelding om %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Vi vil gjerne høre hva du synes.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Hva likte du, og hva likte du ikke?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Ta med e-postadressen min:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Jeg liker det!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Jeg liker det ikke!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Ugyldig e-postadresse!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Tilbakemeldingen din er mottatt.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Takk!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Noe gikk galt. Tilbakemeldingen din kunne ikke sendes.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Prøv igjen senere.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sendt</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Mislyktes</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NY VERSJON FINNES</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klikk for å laste ned %1 %2</translation>
    </message>
</context>
</TS>
