<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Un juguete de teclado para bebés y niños pequeños. Cada tecla muestra una letra grande y de colores con un sonido,
y un clic del ratón, una estrella que rebota. Ctrl+M oculta el menú y Ctrl+S, la barra de estado; Alt+F4 sale.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy necesita una sesión de escritorio: inícielo desde un escritorio X11 o Wayland (no está definida ni DISPLAY ni WAYLAND_DISPLAY).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Se ejecuta como sesión de escritorio completa (elegida en la pantalla de inicio de sesión): Alt+F4 la cierra.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>No hay ningún navegador web en esta sesión para abrir %1.</translation>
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
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Créditos...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Cómo desinstalar...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licencia...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡No se encontró el archivo!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>SALIR: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menú	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Barra de estado	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Enviar comentarios...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Teclas no bloqueadas</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Decir las letras</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Las letras no pueden hablar: el sintetizador de voz eSpeak NG o sus datos de voz (paquete espeak-ng-data) no están instalados.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Las letras no pueden hablar: el sintetizador de voz no tiene ninguna voz para este idioma.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Pantalla táctil no bloqueada</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>La extensión de GNOME de Plimzy bloquea los gestos táctiles del escritorio (deslizamientos, arrastrar desde el borde superior) mientras el juguete está en marcha. ¿Desea activarla?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME no reconoce la extensión de Plimzy: no está instalada o GNOME solo la verá después del próximo inicio de sesión.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>La extensión de GNOME de Plimzy no puede bloquear los gestos táctiles de esta versión de GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Los deslizamientos de KDE Plasma en el panel táctil y la pantalla táctil no se pueden bloquear mientras el juguete está en marcha. La sesión Plimzy de la pantalla de inicio de sesión no tiene ninguno.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Comentarios sobre %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Nos encantaría conocer su opinión.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>¿Qué le gustó y qué no?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Incluir mi correo electrónico:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>¡Me gusta!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>¡No me gusta!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>¡La dirección de correo electrónico no es válida!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Hemos recibido sus comentarios.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>¡Gracias!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Algo salió mal. No se pudieron enviar sus comentarios.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ACTUALIZACIÓN DISPONIBLE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Haga clic para descargar %1 %2</translation>
    </message>
</context>
</TS>
