<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Ένα παιχνίδι πληκτρολογίου για μωρά και νήπια. Κάθε πλήκτρο δείχνει ένα μεγάλο, πολύχρωμο γράμμα με έναν ήχο,
κάθε κλικ του ποντικιού ένα αστέρι που αναπηδά. Το Ctrl+M κρύβει το μενού, το Ctrl+S τη γραμμή κατάστασης· το Alt+F4 τερματίζει.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Εμφανίζει αυτή τη βοήθεια και τερματίζει.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Εμφανίζει την έκδοση και τερματίζει.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Το Plimzy χρειάζεται περιβάλλον επιφάνειας εργασίας: ξεκινήστε το από επιφάνεια εργασίας X11 ή Wayland (δεν έχει οριστεί ούτε η DISPLAY ούτε η WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Εκτελείται ως ολόκληρη η συνεδρία επιφάνειας εργασίας (επιλέγεται στην οθόνη σύνδεσης): το Alt+F4 την τερματίζει.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Δεν υπάρχει πρόγραμμα περιήγησης σε αυτή τη συνεδρία για να ανοίξει το %1.</translation>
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
        <translation>Σχετικά με το %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Συντελεστές...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Οδηγίες απεγκατάστασης...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Άδεια χρήσης...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Άδεια χρήσης</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Το αρχείο δεν βρέθηκε!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>ΕΞΟΔΟΣ: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Προβολή</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Μενού	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Γραμμή κατάστασης	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Βοήθεια στο διαδίκτυο</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Αποστολή σχολίων...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Σχετικά...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Τα πλήκτρα δεν είναι κλειδωμένα</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Εκφώνηση γραμμάτων</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Τα γράμματα δεν μπορούν να μιλήσουν: η σύνθεση ομιλίας eSpeak NG ή τα δεδομένα φωνών της (πακέτο espeak-ng-data) δεν είναι εγκατεστημένα.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Τα γράμματα δεν μπορούν να μιλήσουν: η σύνθεση ομιλίας δεν έχει φωνή για αυτή τη γλώσσα.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Η αφή δεν είναι κλειδωμένη</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Η επέκταση GNOME του Plimzy σταματά τις χειρονομίες αφής της επιφάνειας εργασίας (σαρώσεις, σύρσιμο από το πάνω άκρο) όσο λειτουργεί το παιχνίδι. Να ενεργοποιηθεί;</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>Το GNOME δεν αναγνωρίζει την επέκταση του Plimzy: δεν είναι εγκατεστημένη ή το GNOME θα τη δει μόνο μετά την επόμενη σύνδεση.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Η επέκταση GNOME του Plimzy δεν μπορεί να σταματήσει τις χειρονομίες αφής αυτής της έκδοσης του GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Οι σαρώσεις του KDE Plasma στην επιφάνεια αφής και στην οθόνη αφής δεν μπορούν να σταματήσουν όσο λειτουργεί το παιχνίδι. Η συνεδρία Plimzy στην οθόνη σύνδεσης δεν έχει καμία.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Σχόλια για το %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Η γνώμη σας μετράει πολύ για εμάς.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Τι σας άρεσε και τι όχι;</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Να συμπεριληφθεί το e-mail μου:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Αποστολή</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Μου αρέσει!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Δεν μου αρέσει!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Μη έγκυρη διεύθυνση e-mail!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Τα σχόλιά σας ελήφθησαν.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Ευχαριστούμε!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Κάτι πήγε στραβά. Δεν ήταν δυνατή η αποστολή των σχολίων σας.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Δοκιμάστε ξανά αργότερα.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Εστάλη</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Αποτυχία</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ΔΙΑΘΕΣΙΜΗ ΕΝΗΜΕΡΩΣΗ</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Κάντε κλικ για λήψη του %1 %2</translation>
    </message>
</context>
</TS>
