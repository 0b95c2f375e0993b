<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Клавиатурная игрушка для малышей. Каждая клавиша показывает большую яркую букву и издаёт звук,
щелчок мыши — прыгающую звёздочку. Ctrl+M скрывает меню, Ctrl+S — строку состояния; Alt+F4 — выход.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy нужен графический сеанс: запустите его на рабочем столе X11 или Wayland (не задана ни DISPLAY, ни WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Работает как самостоятельный графический сеанс (выбирается на экране входа): Alt+F4 завершает его.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>В этом сеансе нет веб-браузера, чтобы открыть адрес %1.</translation>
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
        <translation>О программе %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Благодарности...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Как удалить...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Лицензия...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Лицензия</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файл не найден!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>ВЫХОД: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Меню	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Строка состояния	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Справка в Интернете</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Отправить отзыв...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Клавиши не заблокированы</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Произносить буквы</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Буквы не могут говорить: синтезатор речи eSpeak NG или его голосовые данные (пакет espeak-ng-data) не установлены.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Буквы не могут говорить: у синтезатора речи нет голоса для этого языка.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Касания не заблокированы</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Расширение GNOME для Plimzy отключает жесты пальцами на рабочем столе (смахивания, протягивание от верхнего края), пока работает игрушка. Включить его?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME не знает о расширении для Plimzy: оно не установлено или GNOME увидит его только после следующего входа в систему.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Расширение GNOME для Plimzy не может заблокировать жесты пальцами в этой версии GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Смахивания KDE Plasma на сенсорной панели и сенсорном экране нельзя отключить, пока работает игрушка. В сеансе Plimzy на экране входа их нет.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Отзыв о программе %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Нам очень важно ваше мнение.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Что вам понравилось, а что нет?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Указать мой e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Нравится!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Не нравится!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Неверный адрес электронной почты!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Ваш отзыв получен.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Спасибо!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Что-то пошло не так. Не удалось отправить ваш отзыв.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Пожалуйста, повторите попытку позже.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ДОСТУПНО ОБНОВЛЕНИЕ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Нажмите, чтобы скачать %1 %2</translation>
    </message>
</context>
</TS>
