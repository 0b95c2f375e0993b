<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Een toetsenbordspeeltje voor baby’s en peuters. Elke toets toont een grote, felgekleurde letter met een geluid,
elke muisklik een stuiterende ster. Ctrl+M verbergt het menu, Ctrl+S de statusbalk; Alt+F4 sluit af.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Toont deze hulp en sluit af.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Toont de versie en sluit af.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy heeft een bureaubladsessie nodig: start het vanuit een X11- of Wayland-bureaublad (DISPLAY en WAYLAND_DISPLAY zijn geen van beide ingesteld).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Draait als volledige bureaubladsessie (te kiezen in het aanmeldscherm): Alt+F4 beëindigt die.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Er is in deze sessie geen webbrowser om %1 te openen.</translation>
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
        <translation>Over %1</translation>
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
        <translation>Met dank aan...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Verwijderinstructies...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licentie...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licentie</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Bestand niet gevonden!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>AFSLUITEN: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Beeld</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Statusbalk	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Feedback sturen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Over...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Toetsen niet vergrendeld</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Letters uitspreken</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Letters kunnen niet praten: de spraaksynthese eSpeak NG of de stemgegevens ervan (pakket espeak-ng-data) zijn niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Letters kunnen niet praten: de spraaksynthese heeft geen stem voor deze taal.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Aanraakscherm niet vergrendeld</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>De GNOME-uitbreiding van Plimzy blokkeert de aanraakgebaren van het bureaublad (vegen, slepen vanaf de bovenrand) zolang het speeltje actief is. Inschakelen?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME kent de uitbreiding van Plimzy niet: ze is niet geïnstalleerd, of GNOME ziet ze pas na de volgende aanmelding.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>De GNOME-uitbreiding van Plimzy kan de aanraakgebaren van deze GNOME-versie niet blokkeren.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>De veegbewegingen van KDE Plasma op het touchpad en het aanraakscherm zijn niet te blokkeren zolang het speeltje actief is. De Plimzy-sessie op het aanmeldscherm heeft ze niet.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Feedback over %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>We horen graag wat je ervan vindt.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Wat vond je leuk en wat niet?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Mijn e-mailadres meesturen:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Versturen</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Leuk!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Niet leuk!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Ongeldig e-mailadres!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Je feedback is ontvangen.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Bedankt!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Er ging iets mis. Je feedback kon niet worden verstuurd.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Probeer het later opnieuw.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Verstuurd</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Mislukt</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>UPDATE BESCHIKBAAR</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klik om %1 %2 te downloaden</translation>
    </message>
</context>
</TS>
