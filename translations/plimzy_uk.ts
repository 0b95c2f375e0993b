<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Клавіатурна іграшка для немовлят і малюків. Кожна клавіша показує велику яскраву літеру зі звуком,
клацання мишею — стрибучу зірочку. Ctrl+M ховає меню, Ctrl+S — рядок стану; Alt+F4 — вихід.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy потрібен графічний сеанс: запустіть його на стільниці X11 або Wayland (не задано ні DISPLAY, ні WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Працює як окремий графічний сеанс (вибирається на екрані входу): Alt+F4 завершує його.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>У цьому сеансі немає веббраузера, щоб відкрити адресу %1.</translation>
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
        <translation>Про %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Подяки...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Як видалити...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Ліцензія...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Ліцензія</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файл не знайдено!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>ВИХІД: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вигляд</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Меню	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Рядок стану	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Довідка в інтернеті</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Надіслати відгук...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Про програму...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Клавіші не заблоковано</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Вимовляти літери</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Літери не можуть говорити: синтезатор мовлення eSpeak NG або його голосові дані (пакунок espeak-ng-data) не встановлено.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Літери не можуть говорити: синтезатор мовлення не має голосу для цієї мови.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Дотики не заблоковано</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Розширення GNOME для Plimzy вимикає жести пальцями на стільниці (змахування, протягування від верхнього краю), поки працює іграшка. Увімкнути його?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME не знає про розширення для Plimzy: його не встановлено або GNOME побачить його лише після наступного входу в систему.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Розширення GNOME для Plimzy не може заблокувати жести пальцями в цій версії GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Змахування KDE Plasma на сенсорній панелі та сенсорному екрані неможливо вимкнути, поки працює іграшка. У сеансі Plimzy на екрані входу їх немає.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Відгук про %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Нам дуже важлива ваша думка.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Що вам сподобалося, а що ні?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Додати мою адресу e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Надіслати</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Подобається!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Не подобається!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Неправильна адреса електронної пошти!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Ваш відгук отримано.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Дякуємо!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Щось пішло не так. Не вдалося надіслати ваш відгук.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Будь ласка, спробуйте пізніше.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Надіслано</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Помилка</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ДОСТУПНЕ ОНОВЛЕННЯ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Натисніть, щоб завантажити %1 %2</translation>
    </message>
</context>
</TS>
