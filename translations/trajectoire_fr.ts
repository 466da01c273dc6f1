<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ColumnHeadings</name>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>units/s</source>
        <translation>unités/s</translation>
    </message>
    <message>
        <source>units</source>
        <translation>unités</translation>
    </message>
    <message>
        <source>t</source>
        <translation>t</translation>
    </message>
    <message>
        <source>ball x</source>
        <translation>x de la balle</translation>
    </message>
    <message>
        <source>ball height</source>
        <translation>hauteur de la balle</translation>
    </message>
    <message>
        <source>cart x</source>
        <translation>x du chariot</translation>
    </message>
    <message>
        <source>reference ball x</source>
        <translation>x de la balle de référence</translation>
    </message>
    <message>
        <source>reference ball height</source>
        <translation>hauteur de la balle de référence</translation>
    </message>
    <message>
        <source>ball vx</source>
        <translation>vx de la balle</translation>
    </message>
    <message>
        <source>ball vy</source>
        <translation>vy de la balle</translation>
    </message>
    <message>
        <source>%1 seen from the cart (%2)</source>
        <translation>%1 (%2, référentiel du chariot)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>cart speed at the throw (units/s)</source>
        <translation>vitesse du chariot au lancer (unités/s)</translation>
    </message>
    <message>
        <source>throw speed (units/s)</source>
        <translation>vitesse du lancer (unités/s)</translation>
    </message>
    <message>
        <source>gravity (units/s²)</source>
        <translation>pesanteur (unités/s²)</translation>
    </message>
    <message>
        <source>cart acceleration (units/s²)</source>
        <translation>accélération du chariot (unités/s²)</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try &apos;trajectoire --help&apos;.</source>
        <translation>Essayez «&#xa0;trajectoire --help&#xa0;».</translation>
    </message>
    <message>
        <source>--speed takes a whole number from %1 to %2, not &apos;%3&apos;.</source>
        <translation>--speed prend un nombre entier de %1 à %2, et non «&#xa0;%3&#xa0;».</translation>
    </message>
    <message>
        <source>Displays this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Plays a whole throw off screen into an animated GIF &lt;file&gt; (- for standard output), and ends. Needs no display.</source>
        <translation>Enregistrer l&apos;animation de tout le lancer en GIF animé dans &lt;fichier&gt; (- pour la sortie standard), puis quitter. Aucun affichage n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>file</source>
        <extracomment>The name of --export-animation&apos;s value, as &lt;file&gt; in its description.</extracomment>
        <translation>fichier</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>trajectoire: playing the throw at %1 steps a second: %2%</source>
        <translation>trajectoire&#xa0;: enregistrement du lancer à %1 pas de temps par seconde simulée&#xa0;: %2&#xa0;%</translation>
    </message>
    <message>
        <source>trajectoire: %1</source>
        <translation>trajectoire&#xa0;: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>trajectoire: the animation could not be saved to %1: %2
</source>
        <translation>trajectoire&#xa0;: impossible d&apos;enregistrer l&apos;animation dans %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>trajectoire: standard output could not be written: %1
</source>
        <translation>trajectoire&#xa0;: impossible d&apos;écrire sur la sortie standard&#xa0;: %1
</translation>
    </message>
    <message>
        <source>The throw seen from the ground, as it starts, or from the cart, which then stays put while the ground moves back.</source>
        <translation>Le lancer dans le référentiel du sol, comme au démarrage, ou dans celui du chariot, qui reste alors immobile tandis que le sol recule.</translation>
    </message>
    <message>
        <source>Velocity arrows on both balls and on every mark of the trail.</source>
        <translation>Vecteurs vitesse sur les deux balles et sur chaque marque de la trajectoire.</translation>
    </message>
    <message>
        <source>The velocity&apos;s horizontal and vertical components, as arrows of their own.</source>
        <translation>Les composantes horizontale et verticale de la vitesse, en vecteurs distincts.</translation>
    </message>
    <message>
        <source>At every mark, the change of velocity from that second to the next.</source>
        <translation>À chaque marque, la variation de vitesse entre cette seconde et la suivante.</translation>
    </message>
    <message>
        <source>--view takes ground or cart, not &apos;%1&apos;.</source>
        <translation>--view prend ground ou cart, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--export-animation and --export-data go one at a time.</source>
        <translation>--export-animation et --export-data s&apos;emploient l&apos;une sans l&apos;autre.</translation>
    </message>
    <message>
        <source>--speed goes with --export-animation or --export-data.</source>
        <translation>--speed ne s&apos;emploie qu&apos;avec --export-animation ou --export-data.</translation>
    </message>
    <message>
        <source>--%1 needs a file name.</source>
        <translation>--%1 demande un nom de fichier.</translation>
    </message>
    <message>
        <source>--vectors, --components and --delta-v draw on the picture: not with --export-data.</source>
        <translation>--vectors, --components et --delta-v dessinent sur l&apos;image&#xa0;: pas avec --export-data.</translation>
    </message>
    <message>
        <source>Writes the samples of a whole throw to &lt;file&gt; as CSV (- for standard output), a line a simulated second: t, the balls&apos; x and height, the cart&apos;s x, the ball&apos;s velocity. Numbers as the locale writes them. Needs no display.</source>
        <translation>Écrire les relevés de tout le lancer dans &lt;fichier&gt; au format CSV (- pour la sortie standard), une ligne par seconde simulée&#xa0;: t, x et hauteur des balles, x du chariot, vitesse de la balle. Nombres écrits selon la langue du système. Aucun affichage n&apos;est nécessaire.</translation>
    </message>
    <message>
        <source>With --export-animation or --export-data: time steps per simulated second, %1 (fast) to %2 (slow); %3 plays in real time.</source>
        <translation>Avec --export-animation ou --export-data&#xa0;: nombre de pas de temps par seconde simulée, de %1 (rapide) à %2 (lent)&#xa0;; %3 joue le lancer en temps réel.</translation>
    </message>
    <message>
        <source>trajectoire: the samples could not be saved to %1: %2
</source>
        <translation>trajectoire&#xa0;: impossible d&apos;enregistrer les relevés dans %1&#xa0;: %2
</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <extracomment>A file&apos;s name in a message, between the language&apos;s quotation marks.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be a file name.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être un nom de fichier.</translation>
    </message>
    <message>
        <source>The cart&apos;s speed when it throws the ball, in units per second, %1 to %2; %3 in the lesson.</source>
        <translation>La vitesse du chariot quand il lance la balle, en unités par seconde, de %1 à %2&#xa0;; %3 dans la leçon.</translation>
    </message>
    <message>
        <source>The ball&apos;s upward speed when it is thrown, in units per second, %1 to %2; %3 in the lesson.</source>
        <translation>La vitesse de la balle vers le haut au lancer, en unités par seconde, de %1 à %2&#xa0;; %3 dans la leçon.</translation>
    </message>
    <message>
        <source>Gravity, in units per second squared, %1 to %2; %3 in the lesson.</source>
        <translation>La pesanteur, en unités par seconde au carré, de %1 à %2&#xa0;; %3 dans la leçon.</translation>
    </message>
    <message>
        <source>The cart&apos;s acceleration, in units per second squared, %1 to %2, negative to brake (a braking cart stops and stays stopped); %3 in the lesson.</source>
        <translation>L&apos;accélération du chariot, en unités par seconde au carré, de %1 à %2, négative pour freiner (un chariot qui freine s&apos;arrête et reste arrêté)&#xa0;; %3 dans la leçon.</translation>
    </message>
    <message>
        <source>--%1 takes a number from %2 to %3, not &apos;%4&apos;.</source>
        <translation>--%1 prend un nombre de %2 à %3, et non «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>A cart rolls along the ground at constant speed and throws a ball straight up. Seen from the
ground the ball draws a parabola: a vertical throw plus a uniform horizontal motion. The window
shows the throw, the same throw made from the cart&apos;s start, and once a simulated second a mark
of where the ball was, with the connectors that build the parabola.

Keys:
  Tab, Shift+Tab      move between the buttons and the scroll bar
  Return, Enter, Space  press the focused button
  Right, Up / Left, Down  on the scroll bar: slower / faster motion (Page Up/Down by 50,
                      Home 10, End 1000 time steps per simulated second)
  Ctrl+S              SAVE: the picture to Trajectoire.gif in the current directory
  Ctrl+E              the whole throw as an animated GIF, Trajectoire-animation.gif
  T                   the samples as data: a table, graphs against time, the clipboard and CSV
  E                   the experiment: the cart&apos;s speed, the throw, gravity, a cart that brakes
  Ctrl+Q              QUIT
  F11                 fit the window to the screen (for a projector); F11 or Escape back
  Ctrl+Plus, Ctrl+Minus, Ctrl+0  zoom in, out, back to the laid-out size
  V                   the throw seen from the cart, or from the ground again
  A, C, D             velocity arrows, their components, the change of velocity
  P                   pause or resume a run; while paused, S steps one time step
                      and Shift+S one simulated second</source>
        <translation>Un chariot roule sur le sol à vitesse constante et lance une balle verticalement vers le haut.
Dans le référentiel du sol, la balle décrit une parabole&#xa0;: un lancer vertical superposé à un
mouvement horizontal uniforme. La fenêtre montre le lancer, le même lancer fait depuis le point
de départ du chariot et, à chaque seconde simulée, une marque à la position de la balle, avec les
segments qui construisent la parabole.

Touches&#xa0;:
  Tab, Maj+Tab        passer d&apos;un bouton à l&apos;autre et à la barre de défilement
  Entrée, Espace      appuyer sur le bouton qui a le focus
  Droite, Haut / Gauche, Bas  sur la barre de défilement&#xa0;: mouvement plus lent / plus rapide
                      (Page préc./suiv.&#xa0;: de 50&#xa0;; Origine&#xa0;: 10&#xa0;; Fin&#xa0;: 1000 pas de temps
                      par seconde simulée)
  Ctrl+S              SAVE&#xa0;: l&apos;image dans Trajectoire.gif, dans le dossier courant
  Ctrl+E              tout le lancer en GIF animé, Trajectoire-animation.gif
  T                   les relevés en données&#xa0;: tableau, graphiques en fonction du temps,
                      presse-papiers et CSV
  E                   l&apos;expérience&#xa0;: vitesse du chariot, lancer, pesanteur, chariot qui freine
  Ctrl+Q              QUIT
  F11                 ajuster la fenêtre à l&apos;écran (vidéoprojecteur)&#xa0;; F11 ou Échap pour revenir
  Ctrl+Plus, Ctrl+Moins, Ctrl+0  zoom avant, zoom arrière, retour à la taille d&apos;origine
  V                   le lancer dans le référentiel du chariot, ou de nouveau dans celui du sol
  A, C, D             vecteurs vitesse, leurs composantes, la variation de vitesse
  P                   mettre en pause ou reprendre un lancer&#xa0;; en pause, S avance d&apos;un pas
                      de temps et Maj+S d&apos;une seconde simulée</translation>
    </message>
</context>
<context>
    <name>DisplayGuard</name>
    <message>
        <source>trajectoire: cannot show its window: %1; start it from a desktop session, or under a virtual display: xvfb-run trajectoire</source>
        <translation>trajectoire&#xa0;: impossible d&apos;afficher la fenêtre&#xa0;: %1&#xa0;; lancez le programme depuis une session de bureau, ou sous un affichage virtuel&#xa0;: xvfb-run trajectoire</translation>
    </message>
    <message>
        <source>no display is set (neither WAYLAND_DISPLAY nor DISPLAY)</source>
        <translation>aucun affichage n&apos;est défini (ni WAYLAND_DISPLAY ni DISPLAY)</translation>
    </message>
    <message>
        <source>the X display &quot;%1&quot; cannot be reached</source>
        <translation>l&apos;affichage X «&#xa0;%1&#xa0;» est inaccessible</translation>
    </message>
    <message>
        <source>the Wayland socket &quot;%1&quot; cannot be reached</source>
        <translation>le socket Wayland «&#xa0;%1&#xa0;» est inaccessible</translation>
    </message>
    <message>
        <source>neither the Wayland socket &quot;%1&quot; nor the X display &quot;%2&quot; can be reached</source>
        <translation>ni le socket Wayland «&#xa0;%1&#xa0;» ni l&apos;affichage X «&#xa0;%2&#xa0;» ne sont accessibles</translation>
    </message>
    <message>
        <source>%1 (XDG_RUNTIME_DIR is not set)</source>
        <translation>%1 (XDG_RUNTIME_DIR n&apos;est pas défini)</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>The picture could not be saved: %1</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée&#xa0;: %1</translation>
    </message>
    <message>
        <source>The picture could not be downloaded: %1</source>
        <translation>L&apos;image n&apos;a pas pu être téléchargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>This browser refused the full screen.</source>
        <translation>Ce navigateur a refusé le plein écran.</translation>
    </message>
    <message>
        <source>This browser cannot run this page: it has no WebAssembly, or WebAssembly is switched off. Open it in a current Chrome, Edge, Firefox or Safari.</source>
        <translation>Ce navigateur ne peut pas ouvrir cette page&#xa0;: il n&apos;a pas WebAssembly, ou WebAssembly y est désactivé. Ouvrez-la dans une version récente de Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>The program could not start in this browser: its WebAssembly failed (%1). Reload the page, or open it in a current Chrome, Edge, Firefox or Safari.</source>
        <translation>Le programme n&apos;a pas pu démarrer dans ce navigateur&#xa0;: son WebAssembly a échoué (%1). Rechargez la page, ou ouvrez-la dans une version récente de Chrome, Edge, Firefox ou Safari.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Full screen (F11)</source>
        <translation>Plein écran (F11)</translation>
    </message>
    <message>
        <source>The program has ended. A page cannot close its own tab: close it, or start the program again.</source>
        <translation>Le programme est terminé. Une page ne peut pas fermer son propre onglet&#xa0;: fermez-le, ou relancez le programme.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Relancer</translation>
    </message>
    <message>
        <source>The browser refused to put the samples on the clipboard.</source>
        <translation>Le navigateur a refusé de mettre les relevés dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Closes this panel (E, Escape)</source>
        <translation>Ferme ce panneau (E, Échap)</translation>
    </message>
</context>
<context>
    <name>PictureDescription</name>
    <message>
        <source>%1 s: the ball is at x %2, height %3, rising, right above the cart; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en montée, juste au-dessus du chariot&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message>
        <source>%1 s: the ball is at x %2, height %3, falling, right above the cart; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en descente, juste au-dessus du chariot&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message numerus="yes">
        <source>%1 s: the ball has landed back on the cart at x %2; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1&#xa0;s&#xa0;: la balle est retombée sur le chariot en x&#xa0;=&#xa0;%2&#xa0;; %n position est marquée, une par seconde.</numerusform>
            <numerusform>%1&#xa0;s&#xa0;: la balle est retombée sur le chariot en x&#xa0;=&#xa0;%2&#xa0;; %n positions sont marquées, une par seconde.</numerusform>
        </translation>
    </message>
    <message>
        <source>seen from the cart</source>
        <translation>dans le référentiel du chariot</translation>
    </message>
    <message>
        <source>seen from the ground</source>
        <translation>dans le référentiel du sol</translation>
    </message>
    <message>
        <source>The ball&apos;s velocity, in units per second: horizontal %1, vertical %2.</source>
        <translation>Vitesse de la balle, en unités par seconde&#xa0;: horizontale %1, verticale %2.</translation>
    </message>
    <message>
        <source>The cart at rest at its start, with the ball inside it; no position marked yet.</source>
        <translation>Le chariot immobile à son point de départ, la balle posée dedans&#xa0;; aucune position n&apos;est encore marquée.</translation>
    </message>
    <message>
        <source>The cart at rest at its start, %1, with the ball inside it; no position marked yet.</source>
        <translation>Le chariot immobile à son point de départ, %1, la balle posée dedans&#xa0;; aucune position n&apos;est encore marquée.</translation>
    </message>
    <message>
        <source>%1 s, %4: the ball is at x %2, height %3, rising, right above the cart; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s, %4&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en montée, juste au-dessus du chariot&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message>
        <source>%1 s, %4: the ball is at x %2, height %3, falling, right above the cart; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s, %4&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en descente, juste au-dessus du chariot&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message>
        <source>Paused at %1</source>
        <translation>En pause à %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 s, %3: the ball has landed back on the cart at x %2; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1&#xa0;s, %3&#xa0;: la balle est retombée sur le chariot en x&#xa0;=&#xa0;%2&#xa0;; %n position est marquée, une par seconde.</numerusform>
            <numerusform>%1&#xa0;s, %3&#xa0;: la balle est retombée sur le chariot en x&#xa0;=&#xa0;%2&#xa0;; %n positions sont marquées, une par seconde.</numerusform>
        </translation>
    </message>
    <message>
        <source>on the cart</source>
        <translation>sur le chariot</translation>
    </message>
    <message>
        <source>above the cart</source>
        <translation>au-dessus du chariot</translation>
    </message>
    <message numerus="yes">
        <source>%n units ahead of the cart</source>
        <translation>
            <numerusform>%n unité devant le chariot</numerusform>
            <numerusform>%n unités devant le chariot</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units behind the cart</source>
        <translation>
            <numerusform>%n unité derrière le chariot</numerusform>
            <numerusform>%n unités derrière le chariot</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s: the ball is at x %2, height %3, rising, %4; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en montée, %4&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message>
        <source>%1 s: the ball is at x %2, height %3, falling, %4; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en descente, %4&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message>
        <source>%1 s, %5: the ball is at x %2, height %3, rising, %4; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s, %5&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en montée, %4&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message>
        <source>%1 s, %5: the ball is at x %2, height %3, falling, %4; the ball thrown from the start is at the same height.</source>
        <translation>%1&#xa0;s, %5&#xa0;: la balle est en x&#xa0;=&#xa0;%2, à la hauteur %3, en descente, %4&#xa0;; la balle lancée depuis le point de départ est à la même hauteur.</translation>
    </message>
    <message numerus="yes">
        <source>%1 s: the ball has come down at x %2, %3; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1&#xa0;s&#xa0;: la balle est retombée en x&#xa0;=&#xa0;%2, %3&#xa0;; %n position est marquée, une par seconde.</numerusform>
            <numerusform>%1&#xa0;s&#xa0;: la balle est retombée en x&#xa0;=&#xa0;%2, %3&#xa0;; %n positions sont marquées, une par seconde.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 s, %4: the ball has come down at x %2, %3; %n positions are marked, one a second.</source>
        <translation>
            <numerusform>%1&#xa0;s, %4&#xa0;: la balle est retombée en x&#xa0;=&#xa0;%2, %3&#xa0;; %n position est marquée, une par seconde.</numerusform>
            <numerusform>%1&#xa0;s, %4&#xa0;: la balle est retombée en x&#xa0;=&#xa0;%2, %3&#xa0;; %n positions sont marquées, une par seconde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteFailure</name>
    <message>
        <source>No space left on device</source>
        <translation>Il n&apos;y a plus de place sur le disque</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Quota de disque dépassé</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Le disque est en lecture seule</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Opération non permise</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>C&apos;est un dossier</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Un élément du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Nom de fichier trop long</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Trop de niveaux de liens symboliques</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Erreur d&apos;entrée-sortie</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Fichier trop volumineux</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Le programme qui lisait le tube s&apos;est arrêté</translation>
    </message>
    <message>
        <source>Bad file descriptor</source>
        <translation>Descripteur de fichier incorrect</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Fichier exécutable en cours d&apos;utilisation</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Périphérique ou ressource occupé</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Périphérique ou adresse inexistant</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Trop de fichiers ouverts</translation>
    </message>
    <message>
        <source>Cannot allocate memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>The directory &quot;%1&quot; does not exist.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The current directory no longer exists.</source>
        <translation>Le dossier courant n&apos;existe plus.</translation>
    </message>
    <message>
        <source>No program is reading from the pipe.</source>
        <translation>Aucun programme ne lit dans le tube.</translation>
    </message>
    <message>
        <source>The picture could not be made into a GIF file.</source>
        <translation>L&apos;image n&apos;a pas pu être convertie en fichier GIF.</translation>
    </message>
</context>
<context>
    <name>trajectoire::AnimationExportProgress</name>
    <message>
        <source>The animation could not be saved to &quot;%1&quot;.</source>
        <translation>L&apos;animation n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Playing the throw into %1</source>
        <translation>Enregistrement du lancer dans %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>trajectoire::DataWindow</name>
    <message>
        <source>The samples</source>
        <translation>Les relevés</translation>
    </message>
    <message>
        <source>Samples, one a simulated second</source>
        <translation>Relevés, un par seconde simulée</translation>
    </message>
    <message>
        <source>x (units)</source>
        <translation>x (unités)</translation>
    </message>
    <message>
        <source>height (units)</source>
        <translation>hauteur (unités)</translation>
    </message>
    <message>
        <source>velocity (units/s)</source>
        <translation>vitesse (unités/s)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>The selected rows, or all of them, with the headings, for a spreadsheet (Ctrl+C)</source>
        <translation>Les lignes choisies, ou toutes, avec les en-têtes, pour un tableur (Ctrl+C)</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>The table as a CSV file (Ctrl+S)</source>
        <translation>Le tableau dans un fichier CSV (Ctrl+S)</translation>
    </message>
    <message>
        <source>Save graph</source>
        <translation>Enregistrer les graphiques</translation>
    </message>
    <message>
        <source>The graphs as a PNG picture (Ctrl+G)</source>
        <translation>Les graphiques dans une image PNG (Ctrl+G)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes this window (T, Escape)</source>
        <translation>Ferme cette fenêtre (T, Échap)</translation>
    </message>
    <message>
        <source>seen from the cart</source>
        <translation>référentiel du chariot</translation>
    </message>
    <message>
        <source>x against time</source>
        <translation>x en fonction du temps</translation>
    </message>
    <message>
        <source>The x of the ball and of the reference ball, once a second.</source>
        <translation>L&apos;abscisse x de la balle et de la balle de référence, une fois par seconde.</translation>
    </message>
    <message>
        <source>Height against time</source>
        <translation>Hauteur en fonction du temps</translation>
    </message>
    <message>
        <source>The height of the ball and of the reference ball, once a second: the two curves coincide, as both balls are always at the same height.</source>
        <translation>La hauteur de la balle et de la balle de référence, une fois par seconde&#xa0;: les deux courbes sont confondues, car les deux balles sont toujours à la même hauteur.</translation>
    </message>
    <message>
        <source>Velocity against time</source>
        <translation>Vitesse en fonction du temps</translation>
    </message>
    <message>
        <source>The horizontal and the vertical velocity of the ball, once a second.</source>
        <translation>Les composantes horizontale et verticale de la vitesse de la balle, une fois par seconde.</translation>
    </message>
    <message>
        <source>Save the samples as CSV</source>
        <translation>Enregistrer les relevés en CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Save the graphs as a PNG picture</source>
        <translation>Enregistrer les graphiques dans une image PNG</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Images PNG (*.png)</translation>
    </message>
    <message>
        <source>The samples could not be saved to &quot;%1&quot;.</source>
        <translation>Les relevés n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The graphs could not be saved to &quot;%1&quot;.</source>
        <translation>Les graphiques n&apos;ont pas pu être enregistrés dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Do you want to replace it?</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà. Voulez-vous le remplacer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>trajectoire::ExperimentPanel</name>
    <message>
        <source>Cart&apos;s speed at the throw</source>
        <translation>Vitesse du chariot au lancer</translation>
    </message>
    <message>
        <source>Throw&apos;s upward speed</source>
        <translation>Vitesse du lancer vers le haut</translation>
    </message>
    <message>
        <source>Gravity</source>
        <translation>Pesanteur</translation>
    </message>
    <message>
        <source>Cart&apos;s acceleration (negative brakes)</source>
        <translation>Accélération du chariot (négative pour freiner)</translation>
    </message>
    <message>
        <source>units/s</source>
        <translation>unités/s</translation>
    </message>
    <message>
        <source>units/s²</source>
        <translation>unités/s²</translation>
    </message>
    <message>
        <source>Experiment</source>
        <translation>Expérience</translation>
    </message>
    <message>
        <source>Back to the lesson&apos;s values</source>
        <translation>Revenir aux valeurs de la leçon</translation>
    </message>
    <message>
        <source>Takes effect at the next RUN.</source>
        <translation>Prend effet au prochain RUN.</translation>
    </message>
</context>
<context>
    <name>trajectoire::LessonControls</name>
    <message>
        <source>Seen from the cart</source>
        <translation>Référentiel du chariot</translation>
    </message>
    <message>
        <source>Velocity arrows</source>
        <translation>Vecteurs vitesse</translation>
    </message>
    <message>
        <source>Velocity components</source>
        <translation>Composantes de la vitesse</translation>
    </message>
    <message>
        <source>Change of velocity Δv</source>
        <translation>Variation de vitesse Δv</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Step one time step</source>
        <translation>Avancer d&apos;un pas de temps</translation>
    </message>
    <message>
        <source>Step one simulated second</source>
        <translation>Avancer d&apos;une seconde simulée</translation>
    </message>
</context>
<context>
    <name>trajectoire::MainWindow</name>
    <message>
        <source>%1 time steps per simulated second; more is slower. Takes effect at the next RUN.</source>
        <translation>%1 pas de temps par seconde simulée&#xa0;; plus il y en a, plus le mouvement est lent. Prend effet au prochain RUN.</translation>
    </message>
    <message>
        <source>Export the animation to %1</source>
        <translation>Exporter l&apos;animation dans %1</translation>
    </message>
    <message>
        <source>Fit to the screen</source>
        <translation>Ajuster à l&apos;écran</translation>
    </message>
    <message>
        <source>Laid-out size</source>
        <translation>Taille d&apos;origine</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Picture of the throw</source>
        <translation>Image du lancer</translation>
    </message>
    <message>
        <source>Simulated time</source>
        <translation>Temps simulé</translation>
    </message>
    <message>
        <source>The picture could not be saved to &quot;%1&quot;.</source>
        <translation>L&apos;image n&apos;a pas pu être enregistrée dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Table and graphs of the samples</source>
        <translation>Tableau et graphiques des relevés</translation>
    </message>
    <message>
        <source>Experiment: speeds, gravity, braking</source>
        <translation>Expérience&#xa0;: vitesses, pesanteur, freinage</translation>
    </message>
</context>
</TS>
