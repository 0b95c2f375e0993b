<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>아기와 유아를 위한 키보드 장난감입니다. 키를 누를 때마다 크고 화사한 글자가 소리와 함께 나타나고,
마우스를 누르면 통통 튀는 별이 나타납니다. Ctrl+M은 메뉴를, Ctrl+S는 상태 표시줄을 숨기고 Alt+F4는 종료합니다.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>이 도움말을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>버전을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy를 실행하려면 데스크톱 세션이 필요합니다. X11 또는 Wayland 데스크톱에서 실행하십시오(DISPLAY와 WAYLAND_DISPLAY가 모두 설정되지 않음).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>전체 데스크톱 세션으로 실행됩니다(로그인 화면에서 선택). Alt+F4로 세션을 끝냅니다.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>이 세션에는 %1 주소를 열 웹 브라우저가 없습니다.</translation>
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
        <translation>%1 정보</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>만든 사람들...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>제거 방법...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>라이선스...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>라이선스</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>파일을 찾을 수 없습니다!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>종료: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>파일</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>View</source>
        <translation>보기</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>메뉴	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>상태 표시줄	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>온라인 도움말</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>의견 보내기...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>프로그램 정보...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>키가 잠기지 않음</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>글자 읽어 주기</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>글자가 말할 수 없습니다: 음성 합성 엔진 eSpeak NG 또는 음성 데이터(espeak-ng-data 패키지)가 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>글자가 말할 수 없습니다: 음성 합성 엔진에 이 언어의 음성이 없습니다.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>터치가 잠기지 않음</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Plimzy의 GNOME 확장은 장난감이 실행되는 동안 데스크톱의 손가락 제스처(스와이프, 위쪽 가장자리에서 끌어내리기)를 막습니다. 켜시겠습니까?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME이 Plimzy의 확장을 인식하지 못합니다. 설치되지 않았거나, 다음 로그인 후에야 GNOME이 인식합니다.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Plimzy의 GNOME 확장은 이 GNOME 버전의 손가락 제스처를 막을 수 없습니다.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>장난감이 실행되는 동안에도 KDE Plasma의 터치패드와 터치스크린 스와이프는 막을 수 없습니다. 로그인 화면의 Plimzy 세션에는 스와이프가 없습니다.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>%1에 대한 의견</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>여러분의 의견을 꼭 듣고 싶습니다.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>어떤 점이 좋았고 어떤 점이 아쉬웠나요?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>내 이메일 함께 보내기:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>보내기</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>좋아요!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>별로예요!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>이메일 주소가 올바르지 않습니다!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>의견을 잘 받았습니다.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>감사합니다!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>문제가 발생했습니다. 의견을 보내지 못했습니다.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>나중에 다시 시도해 주십시오.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>전송 완료</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>전송 실패</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>업데이트 있음</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>클릭하여 %1 %2 다운로드</translation>
    </message>
</context>
</TS>
