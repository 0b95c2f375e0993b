<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Mainan papan ketik untuk bayi dan balita. Setiap tombol menampilkan huruf besar berwarna cerah disertai suara,
setiap klik tetikus menampilkan bintang yang memantul. Ctrl+M menyembunyikan menu, Ctrl+S bilah status; Alt+F4 keluar.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Menampilkan bantuan ini lalu keluar.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Menampilkan versi lalu keluar.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy memerlukan sesi desktop: jalankan dari desktop X11 atau Wayland (DISPLAY maupun WAYLAND_DISPLAY tidak diatur).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Berjalan sebagai seluruh sesi desktop (dipilih di layar login): Alt+F4 mengakhirinya.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Tidak ada peramban web di sesi ini untuk membuka %1.</translation>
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
        <translation>Tentang %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Kredit...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Cara mencopot...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Lisensi...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Lisensi</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Berkas tidak ditemukan!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>KELUAR: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Berkas</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Bilah status	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Bantuan daring</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Kirim masukan...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Tentang...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Tombol tidak terkunci</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Ucapkan huruf</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Huruf tidak bisa berbicara: mesin suara eSpeak NG atau data suaranya (paket espeak-ng-data) belum terpasang.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Huruf tidak bisa berbicara: mesin suara tidak memiliki suara untuk bahasa ini.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Sentuhan tidak terkunci</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>Ekstensi GNOME Plimzy menghentikan gerakan jari di desktop (usapan, tarikan dari tepi atas) selama mainan berjalan. Aktifkan sekarang?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME tidak mengenali ekstensi Plimzy: ekstensi belum dipasang, atau GNOME baru akan melihatnya setelah login berikutnya.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>Ekstensi GNOME Plimzy tidak dapat menahan gerakan jari pada versi GNOME ini.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Usapan KDE Plasma di touchpad dan layar sentuh tidak dapat dihentikan selama mainan berjalan. Sesi Plimzy di layar masuk tidak memilikinya.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Masukan untuk %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Kami sangat menghargai masukan Anda.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Apa yang Anda sukai dan tidak sukai?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Sertakan e-mail saya:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Kirim</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Saya suka!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Saya tidak suka!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Alamat e-mail tidak valid!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Masukan Anda sudah kami terima.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Terima kasih!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Terjadi kesalahan. Masukan Anda tidak dapat dikirim.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Silakan coba lagi nanti.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Terkirim</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Gagal</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>PEMBARUAN TERSEDIA</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Klik untuk mengunduh %1 %2</translation>
    </message>
</context>
</TS>
