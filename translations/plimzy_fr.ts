<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>A keyboard toy for babies and toddlers. Every key shows a big bright letter with a sound,
a mouse press a bouncing star. Ctrl+M hides the menu, Ctrl+S the status bar; Alt+F4 leaves.</source>
        <translation>Un jouet clavier pour les bébés et les tout-petits. Chaque touche affiche une grande lettre colorée avec un son,
un clic de souris une étoile qui rebondit. Ctrl+M masque le menu, Ctrl+S la barre d&apos;état&#xa0;; Alt+F4 quitte.</translation>
    </message>
    <message>
        <source>Shows this help and leaves.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and leaves.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Plimzy needs a desktop session: start it from an X11 or Wayland desktop (neither DISPLAY nor WAYLAND_DISPLAY is set).</source>
        <translation>Plimzy a besoin d’une session de bureau : lancez-le depuis un bureau X11 ou Wayland (ni DISPLAY ni WAYLAND_DISPLAY n’est défini).</translation>
    </message>
    <message>
        <source>Runs as the whole desktop session (chosen at the login screen): Alt+F4 ends it.</source>
        <translation>S’exécute comme session de bureau complète (choisie sur l’écran de connexion)&#xa0;: Alt+F4 la termine.</translation>
    </message>
</context>
<context>
    <name>NoBrowserNotice</name>
    <message>
        <source>There is no web browser in this session to open %1.</source>
        <translation>Aucun navigateur web n’est disponible dans cette session pour ouvrir %1.</translation>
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
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Credits...</source>
        <translation>Crédits...</translation>
    </message>
    <message>
        <source>How to uninstall...</source>
        <translation>Comment désinstaller...</translation>
    </message>
    <message>
        <source>License...</source>
        <translation>Licence...</translation>
    </message>
    <message>
        <source>License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable&#xa0;!</translation>
    </message>
</context>
<context>
    <name>TAppForm</name>
    <message>
        <source>EXIT: Alt+F4</source>
        <translation>QUITTER&#xa0;: Alt+F4</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Menu	Ctrl+M</source>
        <translation>Menu	Ctrl+M</translation>
    </message>
    <message>
        <source>Statusbar	Ctrl+S</source>
        <translation>Barre d&apos;état	Ctrl+S</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>Send Feedback...</source>
        <translation>Donner votre avis...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Keys not locked</source>
        <translation>Touches non verrouillées</translation>
    </message>
    <message>
        <source>Speak Letters</source>
        <translation>Prononcer les lettres</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine eSpeak NG or its voice data (package espeak-ng-data) is not installed.</source>
        <translation>Les lettres ne peuvent pas parler : la synthèse vocale eSpeak NG ou ses données de voix (paquet espeak-ng-data) ne sont pas installées.</translation>
    </message>
    <message>
        <source>Letters cannot speak: the speech engine has no voice for this language.</source>
        <translation>Les lettres ne peuvent pas parler : la synthèse vocale n’a pas de voix pour cette langue.</translation>
    </message>
    <message>
        <source>Touch not locked</source>
        <translation>Écran tactile non verrouillé</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension stops the desktop&apos;s finger gestures (swipes, the drag from the top edge) while the toy plays. Turn it on?</source>
        <translation>L’extension GNOME de Plimzy bloque les gestes tactiles du bureau (balayages, glissement depuis le bord supérieur) pendant que le jouet fonctionne. Voulez-vous l’activer&#xa0;?</translation>
    </message>
    <message>
        <source>GNOME does not know Plimzy&apos;s extension: it is not installed, or GNOME sees it only after the next login.</source>
        <translation>GNOME ne connaît pas l’extension de Plimzy&#xa0;: elle n’est pas installée, ou GNOME ne la verra qu’après la prochaine connexion.</translation>
    </message>
    <message>
        <source>Plimzy&apos;s GNOME extension cannot hold the finger gestures of this GNOME version.</source>
        <translation>L’extension GNOME de Plimzy ne peut pas bloquer les gestes tactiles de cette version de GNOME.</translation>
    </message>
    <message>
        <source>KDE Plasma&apos;s swipes on the touchpad and the touch screen cannot be held while the toy plays. The Plimzy session at the login screen has none.</source>
        <translation>Les balayages de KDE Plasma sur le pavé tactile et l’écran tactile ne peuvent pas être bloqués pendant que le jouet fonctionne. La session Plimzy de l’écran de connexion n’en a aucun.</translation>
    </message>
</context>
<context>
    <name>TFeedbackForm</name>
    <message>
        <source>%1 feedback</source>
        <translation>Votre avis sur %1</translation>
    </message>
    <message>
        <source>We would really appreciate your feedback.</source>
        <translation>Nous serions ravis d&apos;avoir votre avis.</translation>
    </message>
    <message>
        <source>What did you like or dislike?</source>
        <translation>Qu&apos;est-ce qui vous a plu ou déplu&#xa0;?</translation>
    </message>
    <message>
        <source>Include my e-mail:</source>
        <translation>Joindre mon adresse e-mail&#xa0;:</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>I like it!</source>
        <translation>J&apos;aime&#xa0;!</translation>
    </message>
    <message>
        <source>I dislike it!</source>
        <translation>Je n&apos;aime pas&#xa0;!</translation>
    </message>
    <message>
        <source>Invalid e-mail address!</source>
        <translation>Adresse e-mail invalide&#xa0;!</translation>
    </message>
    <message>
        <source>Your feedback is received.</source>
        <translation>Votre avis nous est bien parvenu.</translation>
    </message>
    <message>
        <source>Thank you!</source>
        <translation>Merci&#xa0;!</translation>
    </message>
    <message>
        <source>Something went wrong. Your feedback could not be delivered.</source>
        <translation>Un problème est survenu. Votre avis n&apos;a pas pu être envoyé.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Envoyé</translation>
    </message>
    <message>
        <source>Failure</source>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>TNewVer</name>
    <message>
        <source>UPDATE AVAILABLE</source>
        <translation>MISE À JOUR DISPONIBLE</translation>
    </message>
    <message>
        <source>Click to download %1 %2</source>
        <translation>Cliquez pour télécharger %1 %2</translation>
    </message>
</context>
</TS>
