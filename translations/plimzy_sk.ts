<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Klávesnicová hračka pre bábätká a batoľatá. Každý kláves ukáže veľké farebné písmeno a zaznie zvuk,
každé kliknutie myšou skákajúcu hviezdičku. Ctrl+M skryje ponuku, Ctrl+S stavový riadok; Alt+F4 ukončí.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Zobrazí tohto pomocníka a skončí.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Zobrazí verziu a skončí.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy potrebuje grafickú reláciu: spustite ho z pracovného prostredia X11 alebo Wayland (nie je nastavená premenná DISPLAY ani WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Beží ako celá grafická relácia (vyberá sa na prihlasovacej obrazovke): Alt+F4 ju ukončí.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>V tejto relácii nie je žiadny webový prehliadač, ktorý by otvoril adresu %1.</translation>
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
        <translation>O aplikácii %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informácie</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Poďakovanie...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Ako odinštalovať...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencia...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Súbor sa nenašiel!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>KONIEC: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Súbor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobraziť</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Ponuka	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Stavový riadok	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomocník online</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Poslať spätnú väzbu...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikácii...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Klávesy nie sú zamknuté</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Vyslovovať písmená</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Písmená nemôžu hovoriť: hlasový syntetizátor eSpeak NG alebo jeho hlasové údaje (balík espeak-ng-data) nie sú nainštalované.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Písmená nemôžu hovoriť: hlasový syntetizátor nemá hlas pre tento jazyk.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Dotyk nie je zamknutý</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Rozšírenie GNOME pre Plimzy zablokuje dotykové gestá pracovného prostredia (potiahnutia prstom, ťahanie od horného okraja), kým hračka beží. Zapnúť rozšírenie?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME nepozná rozšírenie pre Plimzy: nie je nainštalované, alebo ho GNOME uvidí až po ďalšom prihlásení.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Rozšírenie GNOME pre Plimzy nedokáže zablokovať dotykové gestá tejto verzie GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Potiahnutia prstom po touchpade a dotykovej obrazovke v KDE Plasma nemožno zablokovať, kým hračka beží. Relácia Plimzy na prihlasovacej obrazovke žiadne nemá.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Spätná väzba k %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Veľmi radi si vypočujeme váš názor.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Čo sa vám páčilo a čo nie?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Priložiť môj e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odoslať</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Páči sa mi!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Nepáči sa mi!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Neplatná e-mailová adresa!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Vašu spätnú väzbu sme prijali.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Ďakujeme!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Niečo sa pokazilo. Vašu spätnú väzbu sa nepodarilo odoslať.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Skúste to znova neskôr.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Odoslané</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Chyba</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>DOSTUPNÁ AKTUALIZÁCIA</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Kliknutím stiahnete %1 %2</translation>
    </message>
</context>
</TS>
