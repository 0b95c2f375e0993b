<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>O jucărie cu tastatură pentru bebeluși și copii mici. Fiecare tastă arată o literă mare și colorată, cu un sunet,
fiecare clic de mouse o stea care sare. Ctrl+M ascunde meniul, Ctrl+S bara de stare; Alt+F4 închide.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Afișează acest ajutor și iese.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Afișează versiunea și iese.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy are nevoie de o sesiune grafică: porniți-l dintr-un mediu desktop X11 sau Wayland (nici DISPLAY, nici WAYLAND_DISPLAY nu sunt setate).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Rulează ca sesiune grafică completă (aleasă în ecranul de autentificare): Alt+F4 o închide.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Nu există niciun browser web în această sesiune care să deschidă %1.</translation>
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
        <translation>Despre %1</translation>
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
        <translation>Mulțumiri...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Cum se dezinstalează...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licență...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licență</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fișierul nu a fost găsit!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>IEȘIRE: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Meniu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Bară de stare	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajutor online</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Trimite o părere...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Despre...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tastele nu sunt blocate</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Rostește literele</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Literele nu pot vorbi: sintetizatorul vocal eSpeak NG sau datele sale de voce (pachetul espeak-ng-data) nu sunt instalate.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Literele nu pot vorbi: sintetizatorul vocal nu are o voce pentru această limbă.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Ecranul tactil nu este blocat</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Extensia GNOME pentru Plimzy blochează gesturile tactile ale desktopului (glisări, tragerea de la marginea de sus) cât timp rulează jucăria. Doriți să o activați?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME nu recunoaște extensia pentru Plimzy: nu este instalată sau GNOME o va vedea abia după următoarea autentificare.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Extensia GNOME pentru Plimzy nu poate bloca gesturile tactile în această versiune de GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Glisările KDE Plasma pe touchpad și pe ecranul tactil nu pot fi blocate cât timp rulează jucăria. Sesiunea Plimzy din ecranul de autentificare nu are niciuna.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Părerea dumneavoastră despre %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Ne-ar bucura mult să aflăm părerea dumneavoastră.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Ce v-a plăcut și ce nu?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Include adresa mea de e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Trimite</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Îmi place!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Nu-mi place!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Adresă de e-mail nevalidă!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Am primit părerea dumneavoastră.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vă mulțumim!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Ceva nu a mers bine. Părerea dumneavoastră nu a putut fi trimisă.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Încercați din nou mai târziu.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Trimis</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Eșec</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>VERSIUNE NOUĂ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Faceți clic pentru a descărca %1 %2</translation>
    </message>
</context>
</TS>
