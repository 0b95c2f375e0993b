<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Una joguina de teclat per a nadons i infants petits. Cada tecla mostra una lletra grossa i acolorida amb un so,
i cada clic del ratolí, una estrella que rebota. Ctrl+M amaga el menú; Ctrl+S, la barra d’estat, i Alt+F4 surt.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Mostra aquesta ajuda i surt.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Mostra la versió i surt.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>El Plimzy necessita una sessió d’escriptori: inicieu-lo des d’un escriptori X11 o Wayland (no s’ha definit ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>S’executa com a sessió d’escriptori completa (triada a la pantalla d’inici de sessió): Alt+F4 la tanca.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>En aquesta sessió no hi ha cap navegador web per obrir %1.</translation>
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
        <translation>Quant al %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D’acord</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informació</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Crèdits...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Com desinstal·lar-lo...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Llicència...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Llicència</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>No s’ha trobat el fitxer!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>SORTIR: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fitxer</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Surt</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualització</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menú	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Barra d’estat	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda en línia</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Envia comentaris...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Quant a...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tecles no bloquejades</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Pronuncia les lletres</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Les lletres no poden parlar: no s’ha instal·lat el sintetitzador de veu eSpeak NG o les seves dades de veu (paquet espeak-ng-data).</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Les lletres no poden parlar: el sintetitzador de veu no té cap veu per a aquesta llengua.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Pantalla tàctil no bloquejada</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>L’extensió del Plimzy per al GNOME bloqueja els gestos tàctils de l’escriptori (lliscaments, arrossegar des de la vora superior) mentre la joguina funciona. Voleu activar-la?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>El GNOME no reconeix l’extensió del Plimzy: no està instal·lada, o el GNOME no la veurà fins al proper inici de sessió.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>L’extensió del Plimzy per al GNOME no pot bloquejar els gestos tàctils d’aquesta versió del GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Els lliscaments del KDE Plasma al ratolí tàctil i a la pantalla tàctil no es poden bloquejar mentre la joguina funciona. La sessió Plimzy de la pantalla d’inici de sessió no en té.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Comentaris sobre el %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Ens agradaria molt saber la vostra opinió.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Què us ha agradat i què no?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Inclou el meu correu:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envia</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>M’agrada!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>No m’agrada!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>L’adreça electrònica no és vàlida!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Hem rebut els vostres comentaris.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Gràcies!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Alguna cosa ha fallat. No s’han pogut enviar els vostres comentaris.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Torneu-ho a provar més tard.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviat</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>HI HA UNA ACTUALITZACIÓ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Feu clic per baixar el %1 %2</translation>
    </message>
</context>
</TS>
