<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Klávesnicová hračka pro miminka a batolata. Každá klávesa ukáže velké barevné písmeno a zazní zvuk,
každé kliknutí myší skákající hvězdičku. Ctrl+M skryje nabídku, Ctrl+S stavový řádek; Alt+F4 ukončí.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy potřebuje grafické sezení: spusťte ho z pracovní plochy X11 nebo Wayland (není nastavena ani proměnná DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Běží jako celé grafické sezení (vybírá se na přihlašovací obrazovce): Alt+F4 sezení ukončí.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>V tomto sezení není žádný webový prohlížeč, který by otevřel adresu %1.</translation>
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
        <translation>O aplikaci %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Poděkování...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Jak odinstalovat...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licence...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Soubor nenalezen!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>KONEC: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Zobrazit</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Nabídka	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Stavový řádek	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Nápověda online</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Poslat zpětnou vazbu...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O aplikaci...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Klávesy nejsou uzamčeny</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Vyslovovat písmena</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Písmena nemohou mluvit: hlasový syntezátor eSpeak NG nebo jeho hlasová data (balíček espeak-ng-data) nejsou nainstalovány.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Písmena nemohou mluvit: hlasový syntezátor nemá hlas pro tento jazyk.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Dotyk není uzamčen</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Rozšíření GNOME pro Plimzy zablokuje dotyková gesta pracovního prostředí (přejetí prstem, tažení od horního okraje), dokud hračka běží. Zapnout rozšíření?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME nezná rozšíření pro Plimzy: není nainstalováno, nebo ho GNOME uvidí až po příštím přihlášení.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Rozšíření GNOME pro Plimzy nedokáže zablokovat dotyková gesta této verze GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Přejetí prstem po touchpadu a dotykové obrazovce v KDE Plasma nelze zablokovat, dokud hračka běží. Relace Plimzy na přihlašovací obrazovce žádná nemá.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Zpětná vazba k %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Velmi rádi uslyšíme váš názor.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Co se vám líbilo a co ne?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Přiložit můj e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Líbí se mi!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Nelíbí se mi!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Neplatná e-mailová adresa!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Vaši zpětnou vazbu jsme přijali.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Děkujeme!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Něco se pokazilo. Vaši zpětnou vazbu se nepodařilo odeslat.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Zkuste to prosím později.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Odesláno</translation>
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
        <translation>DOSTUPNÁ AKTUALIZACE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Kliknutím stáhnete %1 %2</translation>
    </message>
</context>
</TS>
