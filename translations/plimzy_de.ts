<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Ein Tastaturspielzeug für Babys und Kleinkinder. Jede Taste zeigt einen großen, bunten Buchstaben mit einem Klang,
ein Mausklick einen hüpfenden Stern. Strg+M blendet das Menü aus, Strg+S die Statusleiste; Alt+F4 beendet.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Zeigt diese Hilfe und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Zeigt die Version und beendet das Programm.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy braucht eine Desktop-Sitzung: Starten Sie es auf einem X11- oder Wayland-Desktop (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Läuft als ganze Desktop-Sitzung (auf dem Anmeldebildschirm gewählt): Alt+F4 beendet sie.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>In dieser Sitzung gibt es keinen Webbrowser, der %1 öffnen könnte.</translation>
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
        <translation>Über %1</translation>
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
        <translation>Mitwirkende...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Anleitung zur Deinstallation...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lizenz...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>BEENDEN: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menü	Strg+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Statusleiste	Strg+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Feedback senden...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tasten nicht gesperrt</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Buchstaben sprechen</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Buchstaben können nicht sprechen: die Sprachausgabe eSpeak NG oder ihre Stimmdaten (Paket espeak-ng-data) sind nicht installiert.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Buchstaben können nicht sprechen: die Sprachausgabe hat keine Stimme für diese Sprache.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Touchscreen nicht gesperrt</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Die GNOME-Erweiterung von Plimzy sperrt die Fingergesten des Desktops (Wischen, Ziehen vom oberen Rand), solange das Spielzeug läuft. Möchten Sie sie einschalten?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME kennt die Erweiterung von Plimzy nicht: sie ist nicht installiert, oder GNOME erkennt sie erst nach der nächsten Anmeldung.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Die GNOME-Erweiterung von Plimzy kann die Fingergesten dieser GNOME-Version nicht sperren.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Die Wischgesten von KDE Plasma auf Touchpad und Touchscreen lassen sich nicht sperren, solange das Spielzeug läuft. Die Plimzy-Sitzung im Anmeldebildschirm hat keine.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Feedback zu %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Wir würden uns sehr über Ihre Meinung freuen.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Was hat Ihnen gefallen, was nicht?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Meine E-Mail-Adresse mitsenden:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Gefällt mir!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Gefällt mir nicht!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Ungültige E-Mail-Adresse!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Ihr Feedback ist angekommen.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Vielen Dank!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Etwas ist schiefgegangen. Ihr Feedback konnte nicht übermittelt werden.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Bitte versuchen Sie es später noch einmal.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gesendet</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>NEUE VERSION VERFÜGBAR</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klicken, um %1 %2 herunterzuladen</translation>
    </message>
</context>
</TS>
