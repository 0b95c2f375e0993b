<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Zabawka klawiaturowa dla niemowląt i maluchów. Każdy klawisz pokazuje dużą, kolorową literę z dźwiękiem,
każde kliknięcie myszą – skaczącą gwiazdkę. Ctrl+M ukrywa menu, Ctrl+S pasek stanu; Alt+F4 zamyka program.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy wymaga sesji graficznej: uruchom go na pulpicie X11 lub Wayland (nie ustawiono ani DISPLAY, ani WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Działa jako cała sesja graficzna (wybierana na ekranie logowania): Alt+F4 ją kończy.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>W tej sesji nie ma przeglądarki internetowej, która mogłaby otworzyć adres %1.</translation>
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
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Podziękowania...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Jak odinstalować...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencja...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencja</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Nie znaleziono pliku!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>WYJŚCIE: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Pasek stanu	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Wyślij opinię...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Klawisze nie są zablokowane</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Wymawiaj litery</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Litery nie mogą mówić: syntezator mowy eSpeak NG lub jego dane głosowe (pakiet espeak-ng-data) nie są zainstalowane.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Litery nie mogą mówić: syntezator mowy nie ma głosu dla tego języka.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Dotyk nie jest zablokowany</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Rozszerzenie GNOME programu Plimzy wstrzymuje gesty dotykowe pulpitu (przesunięcia palcem, przeciąganie od górnej krawędzi), gdy zabawka działa. Włączyć je?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME nie zna rozszerzenia programu Plimzy: nie jest zainstalowane albo GNOME zobaczy je dopiero po następnym zalogowaniu.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Rozszerzenie GNOME programu Plimzy nie potrafi zablokować gestów dotykowych w tej wersji GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Przesunięć palcem w KDE Plasma na touchpadzie i ekranie dotykowym nie da się wstrzymać, gdy zabawka działa. Sesja Plimzy na ekranie logowania ich nie ma.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Opinia o %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Bardzo cenimy Twoją opinię.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Co Ci się podobało, a co nie?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Dołącz mój e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Podoba mi się!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Nie podoba mi się!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Nieprawidłowy adres e-mail!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Otrzymaliśmy Twoją opinię.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Dziękujemy!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Coś poszło nie tak. Nie udało się wysłać Twojej opinii.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Wysłano</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Błąd</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>DOSTĘPNA AKTUALIZACJA</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Kliknij, aby pobrać %1 %2</translation>
    </message>
</context>
</TS>
