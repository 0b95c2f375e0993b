<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Đồ chơi bàn phím cho trẻ sơ sinh và trẻ nhỏ. Mỗi phím hiện một chữ cái to, nhiều màu sắc kèm âm thanh,
mỗi cú nhấp chuột hiện một ngôi sao nảy tưng tưng. Ctrl+M ẩn menu, Ctrl+S ẩn thanh trạng thái; Alt+F4 để thoát.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Hiện phần trợ giúp này rồi thoát.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Hiện phiên bản rồi thoát.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy cần một phiên làm việc đồ họa: hãy khởi động từ môi trường desktop X11 hoặc Wayland (chưa đặt cả DISPLAY lẫn WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Chạy như một phiên làm việc đồ họa trọn vẹn (chọn ở màn hình đăng nhập): Alt+F4 để kết thúc phiên.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Phiên làm việc này không có trình duyệt web để mở %1.</translation>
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
        <translation>Giới thiệu %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Thông tin</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Ghi công...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Cách gỡ cài đặt...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Giấy phép...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Giấy phép</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Không tìm thấy tệp!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>THOÁT: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tệp</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Thoát</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Xem</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Thanh trạng thái	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Trợ giúp</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Trợ giúp trực tuyến</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Gửi góp ý...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Giới thiệu...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Các phím chưa bị khóa</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Đọc chữ cái</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Chữ cái không nói được: chưa cài bộ tổng hợp giọng nói eSpeak NG hoặc dữ liệu giọng nói của nó (gói espeak-ng-data).</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Chữ cái không nói được: bộ tổng hợp giọng nói không có giọng cho ngôn ngữ này.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Cảm ứng chưa bị khóa</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Tiện ích mở rộng GNOME của Plimzy chặn các cử chỉ ngón tay trên desktop (vuốt, kéo từ mép trên xuống) trong khi đồ chơi đang chạy. Bạn có muốn bật không?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME không nhận ra tiện ích mở rộng của Plimzy: tiện ích chưa được cài đặt, hoặc GNOME chỉ thấy nó sau lần đăng nhập tới.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Tiện ích mở rộng GNOME của Plimzy không thể chặn cử chỉ ngón tay của phiên bản GNOME này.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Không thể chặn các thao tác vuốt của KDE Plasma trên bàn di chuột và màn hình cảm ứng trong khi đồ chơi đang chạy. Phiên Plimzy ở màn hình đăng nhập không có các thao tác này.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Góp ý về %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Chúng tôi rất mong nhận được góp ý của bạn.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Bạn thích điều gì và không thích điều gì?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Gửi kèm e-mail của tôi:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gửi</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Tôi thích!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Tôi không thích!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Địa chỉ e-mail không hợp lệ!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Chúng tôi đã nhận được góp ý của bạn.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Cảm ơn bạn!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Đã xảy ra lỗi. Không thể gửi góp ý của bạn.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Vui lòng thử lại sau.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Thành công</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Thất bại</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>CÓ BẢN CẬP NHẬT</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Nhấp để tải xuống %1 %2</translation>
    </message>
</context>
</TS>
