<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>शिशुओं और छोटे बच्चों के लिए कीबोर्ड खिलौना। हर कुंजी दबाने पर आवाज़ के साथ एक बड़ा, रंग-बिरंगा अक्षर दिखता है,
और माउस के हर क्लिक पर एक उछलता तारा। Ctrl+M मेनू छिपाता है, Ctrl+S स्टेटस बार; Alt+F4 से बाहर निकलते हैं।</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>यह सहायता दिखाकर बाहर निकलता है।</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>संस्करण दिखाकर बाहर निकलता है।</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy को डेस्कटॉप सत्र चाहिए: इसे X11 या Wayland डेस्कटॉप से शुरू करें (न DISPLAY सेट है, न WAYLAND_DISPLAY)।</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>पूरे डेस्कटॉप सत्र के रूप में चलता है (लॉगिन स्क्रीन पर चुना जाता है): Alt+F4 इसे समाप्त करता है।</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>इस सत्र में %1 खोलने के लिए कोई वेब ब्राउज़र नहीं है।</translation>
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
        <translation>%1 के बारे में</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>जानकारी</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>आभार...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>अनइंस्टॉल कैसे करें...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>लाइसेंस...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>लाइसेंस</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>फ़ाइल नहीं मिली!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>बाहर निकलें: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message>
        <source>View</source>
        <translation>देखें</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>मेनू	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>स्टेटस बार	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>सहायता</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>ऑनलाइन सहायता</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>फ़ीडबैक भेजें...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>इसके बारे में...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>कुंजियाँ लॉक नहीं हैं</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>अक्षर बोलें</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>अक्षर बोल नहीं सकते: वाक् इंजन eSpeak NG या उसका आवाज़ डेटा (पैकेज espeak-ng-data) इंस्टॉल नहीं है।</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>अक्षर बोल नहीं सकते: वाक् इंजन में इस भाषा के लिए कोई आवाज़ नहीं है।</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>टच लॉक नहीं है</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Plimzy का GNOME एक्सटेंशन खिलौना चलते समय डेस्कटॉप के उंगली वाले जेस्चर (स्वाइप, ऊपरी किनारे से खींचना) रोक देता है। क्या इसे चालू करें?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME, Plimzy के एक्सटेंशन को नहीं पहचानता: यह इंस्टॉल नहीं है, या GNOME इसे अगली बार लॉगिन करने के बाद ही देखेगा।</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Plimzy का GNOME एक्सटेंशन GNOME के इस संस्करण के उंगली वाले जेस्चर नहीं रोक सकता।</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>खिलौना चलते समय KDE Plasma के टचपैड और टचस्क्रीन वाले स्वाइप रोके नहीं जा सकते। लॉगिन स्क्रीन के Plimzy सत्र में ये नहीं होते।</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>%1 पर फ़ीडबैक</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>हमें आपकी राय जानकर बहुत खुशी होगी।</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>आपको क्या पसंद आया और क्या नहीं?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>मेरा ई-मेल भी भेजें:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>भेजें</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>मुझे पसंद है!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>मुझे पसंद नहीं है!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>अमान्य ई-मेल पता!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>आपका फ़ीडबैक मिल गया है।</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>धन्यवाद!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>कुछ गड़बड़ हो गई। आपका फ़ीडबैक नहीं भेजा जा सका।</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>कृपया बाद में फिर से कोशिश करें।</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>भेज दिया गया</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>विफल</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>अपडेट उपलब्ध है</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>%1 %2 डाउनलोड करने के लिए क्लिक करें</translation>
    </message>
</context>
</TS>
