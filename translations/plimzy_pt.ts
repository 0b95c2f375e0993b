<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Um brinquedo de teclado para bebés e crianças pequenas. Cada tecla mostra uma letra grande e colorida com um som,
cada clique do rato uma estrela saltitante. Ctrl+M oculta o menu, Ctrl+S a barra de estado; Alt+F4 sai.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>O Plimzy precisa de uma sessão de ambiente de trabalho: inicie-o num ambiente X11 ou Wayland (nem DISPLAY nem WAYLAND_DISPLAY estão definidas).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>Executa-se como sessão completa do ambiente de trabalho (escolhida no ecrã de início de sessão): Alt+F4 termina-a.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Não há nenhum navegador web nesta sessão para abrir %1.</translation>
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
        <translation>Acerca do %1</translation>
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
        <translation>Créditos...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Como desinstalar...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licença...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Ficheiro não encontrado!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>SAIR: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Ficheiro</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Barra de estado	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Enviar comentários...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Teclas não bloqueadas</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Dizer as letras</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>As letras não podem falar: o sintetizador de voz eSpeak NG ou os seus dados de voz (pacote espeak-ng-data) não estão instalados.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>As letras não podem falar: o sintetizador de voz não tem voz para este idioma.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Ecrã tátil não bloqueado</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>A extensão GNOME do Plimzy bloqueia os gestos táteis do ambiente de trabalho (deslizes, arrastar a partir do rebordo superior) enquanto o brinquedo está a funcionar. Deseja ativá-la?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>O GNOME não reconhece a extensão do Plimzy: não está instalada, ou o GNOME só a verá depois do próximo início de sessão.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>A extensão GNOME do Plimzy não consegue bloquear os gestos táteis desta versão do GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Os deslizes do KDE Plasma no painel tátil e no ecrã tátil não podem ser bloqueados enquanto o brinquedo está a funcionar. A sessão Plimzy do ecrã de início de sessão não os tem.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Comentários sobre o %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Gostaríamos muito de saber a sua opinião.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Do que gostou e do que não gostou?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Incluir o meu e-mail:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>Gosto!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Não gosto!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Endereço de e-mail inválido!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Recebemos os seus comentários.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Obrigado!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Ocorreu um problema. Não foi possível enviar os seus comentários.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Falha</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>ATUALIZAÇÃO DISPONÍVEL</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Clique para transferir o %1 %2</translation>
    </message>
</context>
</TS>
