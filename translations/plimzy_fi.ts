<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Näppäimistölelu vauvoille ja taaperoille. Jokainen näppäin näyttää ison, värikkään kirjaimen ja soittaa äänen,
jokainen hiiren painallus pomppivan tähden. Ctrl+M piilottaa valikon, Ctrl+S tilarivin; Alt+F4 lopettaa.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Näyttää tämän ohjeen ja lopettaa.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Näyttää version ja lopettaa.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy tarvitsee työpöytäistunnon: käynnistä se X11- tai Wayland-työpöydältä (kumpaakaan muuttujista DISPLAY ja WAYLAND_DISPLAY ei ole asetettu).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Toimii koko työpöytäistuntona (valitaan kirjautumisruudulla): Alt+F4 lopettaa istunnon.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Tässä istunnossa ei ole verkkoselainta osoitteen %1 avaamiseen.</translation>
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
        <translation>Tietoja: %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Tekijät...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Asennuksen poisto-ohjeet...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lisenssi...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisenssi</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Tiedostoa ei löytynyt!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>LOPETA: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Näytä</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Valikko	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Tilarivi	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ohje verkossa</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Lähetä palautetta...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tietoja...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Näppäimiä ei ole lukittu</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Sano kirjaimet</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Kirjaimet eivät voi puhua: puhesyntetisaattoria eSpeak NG tai sen äänidataa (paketti espeak-ng-data) ei ole asennettu.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Kirjaimet eivät voi puhua: puhesyntetisaattorissa ei ole ääntä tälle kielelle.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Kosketusta ei ole lukittu</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Plimzy-sovelluksen GNOME-laajennus estää työpöydän sormieleet (pyyhkäisyt, vedon yläreunasta) lelun ollessa käynnissä. Otetaanko laajennus käyttöön?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME ei tunne Plimzy-sovelluksen laajennusta: sitä ei ole asennettu, tai GNOME näkee sen vasta seuraavan kirjautumisen jälkeen.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Plimzy-sovelluksen GNOME-laajennus ei pysty estämään tämän GNOME-version sormieleitä.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>KDE Plasman pyyhkäisyjä kosketuslevyllä ja kosketusnäytöllä ei voi estää lelun ollessa käynnissä. Kirjautumisnäytön Plimzy-istunnossa niitä ei ole.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Palaute: %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Kuulisimme mielellämme mielipiteesi.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Mistä pidit, mistä et?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Liitä sähköpostiosoitteeni:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Pidän tästä!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>En pidä tästä!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Virheellinen sähköpostiosoite!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Palautteesi on vastaanotettu.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Kiitos!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Jokin meni vikaan. Palautettasi ei voitu lähettää.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Yritä myöhemmin uudelleen.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Lähetetty</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Epäonnistui</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>PÄIVITYS SAATAVILLA</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Lataa %1 %2 napsauttamalla</translation>
    </message>
</context>
</TS>
