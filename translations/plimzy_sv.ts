<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>En tangentbordsleksak för bebisar och småbarn. Varje tangent visar en stor, färgglad bokstav med ett ljud,
varje musklick en studsande stjärna. Ctrl+M döljer menyn, Ctrl+S statusfältet; Alt+F4 avslutar.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Visar den här hjälpen och avslutar.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Visar versionen och avslutar.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy behöver en skrivbordssession: starta det från ett X11- eller Wayland-skrivbord (varken DISPLAY eller WAYLAND_DISPLAY är satt).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Körs som hela skrivbordssessionen (väljs på inloggningsskärmen): Alt+F4 avslutar den.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Det finns ingen webbläsare i den här sessionen som kan öppna %1.</translation>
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
        <translation>Medverkande...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Så avinstallerar du...</translation>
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
        <translation>Filen hittades inte!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>AVSLUTA: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Meny	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Statusfält	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hjälp på webben</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Skicka synpunkter...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Om...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tangenterna är inte låsta</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Säg bokstäverna</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Bokstäverna kan inte tala: talsyntesen eSpeak NG eller dess röstdata (paketet espeak-ng-data) är inte installerade.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Bokstäverna kan inte tala: talsyntesen har ingen röst för det här språket.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Pekskärmen är inte låst</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>GNOME-tillägget för Plimzy stoppar skrivbordets fingergester (svepningar, dragning från överkanten) medan leksaken är igång. Vill du slå på det?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME känner inte till tillägget för Plimzy: det är inte installerat, eller så ser GNOME det först efter nästa inloggning.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>GNOME-tillägget för Plimzy kan inte stoppa fingergesterna i den här GNOME-versionen.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>KDE Plasmas svepningar på styrplattan och pekskärmen går inte att stoppa medan leksaken är igång. Plimzy-sessionen på inloggningsskärmen har inga.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Synpunkter på %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Vi vill gärna höra vad du tycker.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Vad tyckte du om, och vad tyckte du inte om?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Skicka med min e-postadress:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Skicka</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Jag gillar det!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Jag gillar det inte!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Ogiltig e-postadress!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Dina synpunkter har tagits emot.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Tack!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Något gick fel. Dina synpunkter kunde inte skickas.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Försök igen senare.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Skickat</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Misslyckades</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NY VERSION FINNS</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klicka för att hämta %1 %2</translation>
    </message>
</context>
</TS>
