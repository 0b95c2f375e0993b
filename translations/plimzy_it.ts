<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Un gioco con la tastiera per neonati e bambini piccoli. Ogni tasto mostra una grande lettera colorata con un suono,
ogni clic del mouse una stella che rimbalza. Ctrl+M nasconde il menu, Ctrl+S la barra di stato; Alt+F4 esce.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy ha bisogno di una sessione desktop: avvialo da un desktop X11 o Wayland (non è impostata né DISPLAY né WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Viene eseguito come sessione desktop completa (scelta nella schermata di accesso): Alt+F4 la termina.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>In questa sessione non c’è un browser web per aprire %1.</translation>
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
        <translation>Informazioni su %1</translation>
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
        <translation>Riconoscimenti...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Come disinstallare...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licenza...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licenza</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>File non trovato!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>ESCI: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Barra di stato	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aiuto online</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Invia un commento...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tasti non bloccati</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Pronuncia le lettere</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Le lettere non possono parlare: il sintetizzatore vocale eSpeak NG o i suoi dati vocali (pacchetto espeak-ng-data) non sono installati.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Le lettere non possono parlare: il sintetizzatore vocale non ha una voce per questa lingua.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Touchscreen non bloccato</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>L’estensione GNOME di Plimzy blocca i gesti con le dita del desktop (scorrimenti, trascinamento dal bordo superiore) mentre il gioco è in funzione. Vuoi attivarla?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME non riconosce l’estensione di Plimzy: non è installata, oppure GNOME la vedrà solo dopo il prossimo accesso.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>L’estensione GNOME di Plimzy non può bloccare i gesti con le dita di questa versione di GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Gli scorrimenti di KDE Plasma sul touchpad e sullo schermo tattile non si possono bloccare mentre il gioco è in funzione. La sessione Plimzy della schermata di accesso non ne ha.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Il tuo parere su %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Ci farebbe davvero piacere conoscere il tuo parere.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Cosa ti è piaciuto e cosa no?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Includi la mia e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Mi piace!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Non mi piace!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Indirizzo e-mail non valido!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Abbiamo ricevuto il tuo commento.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Grazie!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Qualcosa è andato storto. Non è stato possibile inviare il tuo commento.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Riprova più tardi.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Inviato</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Errore</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NUOVA VERSIONE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Fai clic per scaricare %1 %2</translation>
    </message>
</context>
</TS>
