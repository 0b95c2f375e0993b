<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Играчка с клавиатура за бебета и малки деца. Всеки клавиш показва голяма цветна буква със звук,
всяко щракване с мишката — подскачаща звезда. Ctrl+M скрива менюто, Ctrl+S — лентата на състоянието; Alt+F4 — изход.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Показва тази помощ и излиза.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Показва версията и излиза.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy се нуждае от графична сесия: стартирайте го от работен плот X11 или Wayland (не е зададена нито DISPLAY, нито WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Работи като цялата графична сесия (избира се на екрана за вход): Alt+F4 я прекратява.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>В тази сесия няма уеб браузър, който да отвори %1.</translation>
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
        <translation>Относно %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Благодарности...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Как да деинсталирате...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Лиценз...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Лиценз</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Файлът не е намерен!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>ИЗХОД: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Меню	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Лента на състоянието	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Помощ онлайн</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Изпращане на отзив...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Относно...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Клавишите не са заключени</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Изговаряне на буквите</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Буквите не могат да говорят: синтезаторът на реч eSpeak NG или гласовите му данни (пакет espeak-ng-data) не са инсталирани.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Буквите не могат да говорят: синтезаторът на реч няма глас за този език.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Докосването не е заключено</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>GNOME разширението на Plimzy спира жестовете с пръсти на работния плот (плъзгания, дърпане от горния край), докато играчката работи. Да се включи ли?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME не разпознава разширението на Plimzy: то не е инсталирано или GNOME ще го види едва след следващото влизане.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>GNOME разширението на Plimzy не може да спре жестовете с пръсти в тази версия на GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Плъзганията на KDE Plasma по тъчпада и сензорния екран не могат да бъдат спрени, докато играчката работи. Сесията Plimzy на екрана за вход няма такива.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Отзив за %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Много ще се радваме на вашето мнение.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Какво ви хареса и какво не?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Добавяне на имейла ми:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпращане</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Харесва ми!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Не ми харесва!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Невалиден имейл адрес!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Вашият отзив е получен.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Благодарим ви!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Нещо се обърка. Вашият отзив не можа да бъде изпратен.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Моля, опитайте отново по-късно.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Изпратено</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Грешка</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ИМА НОВА ВЕРСИЯ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Щракнете, за да изтеглите %1 %2</translation>
    </message>
</context>
</TS>
