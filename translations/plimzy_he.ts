<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>צעצוע מקלדת לתינוקות ולפעוטות. כל מקש מציג אות גדולה וצבעונית עם צליל,
וכל לחיצת עכבר – כוכב קופץ. Ctrl+M מסתיר את התפריט, Ctrl+S את שורת המצב; Alt+F4 יוצא.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>מציג עזרה זו ויוצא.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>מציג את הגרסה ויוצא.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy זקוק להפעלה בשולחן עבודה: יש להפעיל אותו משולחן עבודה של X11 או Wayland (אף אחד מהמשתנים DISPLAY או WAYLAND_DISPLAY אינו מוגדר).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>פועל כהפעלת שולחן העבודה כולה (נבחרת במסך הכניסה): Alt+F4 מסיים אותה.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>אין בהפעלה זו דפדפן אינטרנט שיכול לפתוח את %1.</translation>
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
        <translation>על אודות %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>מידע</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>תודות...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>איך להסיר את ההתקנה...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>רישיון...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>רישיון</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>הקובץ לא נמצא!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>יציאה: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>קובץ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>View</source>
        <translation>תצוגה</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>תפריט	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>שורת מצב	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>עזרה</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>עזרה מקוונת</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>שליחת משוב...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>על אודות...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>המקשים אינם נעולים</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>הקראת האותיות</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>האותיות לא יכולות לדבר: מנוע הדיבור eSpeak NG או נתוני הקול שלו (החבילה espeak-ng-data) אינם מותקנים.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>האותיות לא יכולות לדבר: למנוע הדיבור אין קול לשפה זו.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>המגע אינו נעול</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>ההרחבה של Plimzy עבור GNOME עוצרת את מחוות האצבע של שולחן העבודה (החלקות, גרירה מהקצה העליון) בזמן שהצעצוע פועל. להפעיל אותה?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME אינו מכיר את ההרחבה של Plimzy: היא אינה מותקנת, או שמערכת GNOME תזהה אותה רק לאחר הכניסה הבאה.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>ההרחבה של Plimzy עבור GNOME אינה יכולה לעצור את מחוות האצבע בגרסה זו של GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>אי אפשר לעצור את ההחלקות של KDE Plasma על משטח המגע ועל מסך המגע בזמן שהצעצוע פועל. בהפעלה Plimzy שבמסך הכניסה אין כאלה.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>משוב על %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>נשמח מאוד לשמוע את דעתך.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>מה אהבת ומה פחות?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>לצרף את כתובת הדוא״ל שלי:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>שליחה</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>אהבתי!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>לא אהבתי!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>כתובת הדוא״ל אינה תקינה!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>המשוב שלך התקבל.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>תודה רבה!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>משהו השתבש. לא ניתן היה לשלוח את המשוב שלך.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>נא לנסות שוב מאוחר יותר.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>נשלח</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>השליחה נכשלה</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>יש עדכון זמין</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>לחיצה להורדת %1 %2</translation>
    </message>
</context>
</TS>
