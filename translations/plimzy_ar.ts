<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>لعبة لوحة مفاتيح للرضّع والأطفال الصغار. كل مفتاح يُظهر حرفًا كبيرًا زاهي الألوان مع صوت،
وكل نقرة بالفأرة نجمةً تقفز. يُخفي Ctrl+M القائمة، ويُخفي Ctrl+S شريط الحالة؛ ويُنهي Alt+F4 اللعبة.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>يعرض هذه المساعدة ثم يخرج.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>يعرض الإصدار ثم يخرج.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>يحتاج Plimzy إلى جلسة سطح مكتب: شغّله من سطح مكتب X11 أو Wayland (لم يُضبط DISPLAY ولا WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>يعمل بوصفه جلسة سطح المكتب كاملةً (تُختار من شاشة تسجيل الدخول): يُنهي Alt+F4 هذه الجلسة.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>لا يوجد متصفح ويب في هذه الجلسة لفتح %1.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>About %1</source>
        <translation>حول %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>شكر وتقدير...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>طريقة إلغاء التثبيت...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>الترخيص...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>لم يُعثر على الملف!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>خروج: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ملف</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>View</source>
        <translation>عرض</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>القائمة	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>شريط الحالة	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>المساعدة على الإنترنت</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>إرسال ملاحظات...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>حول...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>المفاتيح غير مقفلة</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>نطق الحروف</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>لا تستطيع الحروف الكلام: محرك الكلام eSpeak NG أو بيانات أصواته (الحزمة espeak-ng-data) غير مثبَّتة.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>لا تستطيع الحروف الكلام: لا يملك محرك الكلام صوتًا لهذه اللغة.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>اللمس غير مقفل</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>يوقف امتداد GNOME الخاص بـ Plimzy إيماءات الأصابع في سطح المكتب (التمرير بالإصبع، والسحب من الحافة العلوية) ما دامت اللعبة تعمل. هل تريد تشغيله؟</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>لا يعرف GNOME امتداد Plimzy: إما أنه غير مثبّت، وإما أن GNOME لن يراه إلا بعد تسجيل الدخول التالي.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>لا يستطيع امتداد GNOME الخاص بـ Plimzy إيقاف إيماءات الأصابع في هذا الإصدار من GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>لا يمكن إيقاف إيماءات التمرير في KDE Plasma على لوحة اللمس وشاشة اللمس ما دامت اللعبة تعمل. جلسة Plimzy في شاشة تسجيل الدخول خالية منها.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>ملاحظات حول %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>يسعدنا كثيرًا أن نعرف رأيك.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>ما الذي أعجبك وما الذي لم يعجبك؟</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>إرفاق بريدي الإلكتروني:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>أعجبني!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>لم يعجبني!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>عنوان البريد الإلكتروني غير صالح!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>وصلتنا ملاحظاتك.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>شكرًا لك!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>حدث خطأ ما. تعذّر إرسال ملاحظاتك.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>يُرجى المحاولة مرة أخرى لاحقًا.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم الإرسال</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>تعذّر الإرسال</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>يتوفر تحديث</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>انقر لتنزيل %1 %2</translation>
    </message>
</context>
</TS>
