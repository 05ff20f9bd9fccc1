<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quibbets</source>
        <translation>À propos de Quibbets</translation>
    </message>
    <message>
        <source>QUIBBETS phrase game</source>
        <translation>QUIBBETS – jeu d&apos;expressions</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>%1 (32 Bit)</source>
        <translation>%1 (32 bits)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Phrase board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>Type a letter to guess it</source>
        <translation>Tapez une lettre pour la proposer</translation>
    </message>
    <message>
        <source>F3 reads the board aloud; F4 tells the quibbets and seconds left</source>
        <translation>F3 lit le plateau à voix haute ; F4 annonce les quibbets et les secondes restantes</translation>
    </message>
    <message>
        <source>Quibbet %1: standing</source>
        <translation>Quibbet %1 : debout</translation>
    </message>
    <message>
        <source>Press F2 or click the first picture for a phrase</source>
        <translation>Appuyez sur F2 ou cliquez sur la première image pour avoir une expression</translation>
    </message>
    <message>
        <source>Quibbet %1: popped</source>
        <translation>Quibbet %1 : éclaté</translation>
    </message>
</context>
<context>
    <name>CsvListReader</name>
    <message>
        <source>its quote is not closed on its line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no entries in this list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try another category</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KvtmlListReader</name>
    <message>
        <source>it holds &quot;&amp;%1;&quot;, which the list does not declare</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListDecoder</name>
    <message>
        <source>It looks like UTF-16 text without a byte-order mark, which the game cannot read. Save it as UTF-8 and import it again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Next Phrase</source>
        <translation>&amp;Expression suivante</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Joueurs</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Scores</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Change &amp;Sounds</source>
        <translation>Changer les &amp;sons</translation>
    </message>
    <message>
        <source>Change &amp;Pictures</source>
        <translation>Changer les &amp;images</translation>
    </message>
    <message>
        <source>Setup &amp;Timer</source>
        <translation>Régler le &amp;minuteur</translation>
    </message>
    <message>
        <source>&amp;Word Lists</source>
        <translation>&amp;Listes d&apos;expressions</translation>
    </message>
    <message>
        <source>&amp;Import Word List...</source>
        <translation>Impor&amp;ter une liste de mots...</translation>
    </message>
    <message>
        <source>&amp;Keep Score</source>
        <translation>&amp;Compter les scores</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Timer On</source>
        <translation>Minuteur activé</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Enregistrer les réglages</translation>
    </message>
    <message>
        <source>Show &amp;Buttons</source>
        <translation>Afficher les &amp;boutons</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;About Quibbets...</source>
        <translation>À &amp;propos de Quibbets...</translation>
    </message>
    <message>
        <source>Read the board</source>
        <translation>Lire le plateau</translation>
    </message>
    <message>
        <source>F3 reads the board aloud</source>
        <translation>F3 lit le plateau à voix haute</translation>
    </message>
    <message>
        <source>Quibbets and time left</source>
        <translation>Quibbets et temps restant</translation>
    </message>
    <message>
        <source>F4 tells the quibbets and the seconds left</source>
        <translation>F4 annonce les quibbets et les secondes restantes</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QUIBBETS phrase game</source>
        <translation>QUIBBETS – jeu d&apos;expressions</translation>
    </message>
    <message>
        <source>The help could not be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;aide.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>Aucun programme pour l&apos;afficher n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The switch Ctrl+S turns, spoken as it turns: &quot;Sound on&quot;, &quot;Sound off&quot;</extracomment>
        <translation>Son</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The switch Ctrl+T turns, spoken as it turns: &quot;Timer on&quot;, &quot;Timer off&quot;</extracomment>
        <translation>Minuteur</translation>
    </message>
</context>
<context>
    <name>PlatformPluginCheck</name>
    <message>
        <source>Quibbets cannot open its window: the desktop asks for Wayland, and Qt&apos;s Wayland support is not installed.
Install the package qt6-wayland (sudo apt install qt6-wayland), or play on X11 with QT_QPA_PLATFORM=xcb.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SorryDialog</name>
    <message>
        <source>I&apos;m Sorry, You didn&apos;t win this round. Hope you have better luck on the next one!</source>
        <translation>Dommage, vous n&apos;avez pas gagné cette manche. Bonne chance pour la prochaine !</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Dommage</translation>
    </message>
    <message>
        <source>&amp;Show Phrase</source>
        <translation>&amp;Voir l&apos;expression</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Expression</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading Quibbets 3 (32 Bit)</source>
        <translation>Chargement de Quibbets 3 (32 bits)</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Catalog:</source>
        <translation>Catalogue :</translation>
    </message>
    <message>
        <source>Catalog: %1</source>
        <translation>Catalogue : %1</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Catégorie : %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Joueur : %1</translation>
    </message>
</context>
<context>
    <name>StyleDraw</name>
    <message>
        <source>It is not a catalog of the play folder.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextListReader</name>
    <message>
        <source>a note, not a phrase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Set time functions</source>
        <translation>Régler le minuteur</translation>
    </message>
    <message>
        <source>Reset the timer after:</source>
        <translation>Remettre le minuteur à zéro après :</translation>
    </message>
    <message>
        <source>C&amp;ompleting the phrase</source>
        <translation>L&apos;&amp;expression trouvée</translation>
    </message>
    <message>
        <source>&amp;Selecting a correct letter</source>
        <translation>Une lettre &amp;correcte</translation>
    </message>
    <message>
        <source>S&amp;electing any letter</source>
        <translation>&amp;N&apos;importe quelle lettre</translation>
    </message>
    <message>
        <source>Length of time allowed</source>
        <translation>Temps accordé</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source> %n Seconds</source>
        <translation>
            <numerusform> %n seconde</numerusform>
            <numerusform> %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source> Next Phrase </source>
        <translation> Expression suivante </translation>
    </message>
    <message>
        <source> Setup Timer </source>
        <translation> Régler le minuteur </translation>
    </message>
    <message>
        <source> Change Sounds </source>
        <translation> Changer les sons </translation>
    </message>
    <message>
        <source> New Pictures </source>
        <translation> Nouvelles images </translation>
    </message>
    <message>
        <source> Edit Lists </source>
        <translation> Modifier les listes </translation>
    </message>
    <message>
        <source> Players </source>
        <translation> Joueurs </translation>
    </message>
    <message>
        <source> Save Setup </source>
        <translation> Enregistrer les réglages </translation>
    </message>
    <message>
        <source> Exit Game </source>
        <translation> Quitter le jeu </translation>
    </message>
    <message>
        <source>1Player</source>
        <translation>1 joueur</translation>
    </message>
    <message>
        <source> 1 Player Game </source>
        <translation> Un joueur </translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 joueurs</translation>
    </message>
    <message>
        <source> 2 Player Game </source>
        <translation> Deux joueurs </translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source> Scores On/Off </source>
        <translation> Scores oui/non </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source> Sound On/Off </source>
        <translation> Son oui/non </translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Minuteur</translation>
    </message>
    <message>
        <source> Timer On/Off </source>
        <translation> Minuteur oui/non </translation>
    </message>
</context>
<context>
    <name>TurnBar</name>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>F4 tells the quibbets and the seconds left</source>
        <translation>F4 annonce les quibbets et les secondes restantes</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n seconds</source>
        <translation>
            <numerusform>Temps restant : %n seconde</numerusform>
            <numerusform>Temps restant : %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WordListCommand</name>
    <message>
        <source>&quot;%1&quot; is not a catalog name: up to eight letters, digits or underscores, then .CAT (such as %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is longer than the %2 characters a catalog&apos;s title holds: give a shorter one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is there already, so it keeps its own title: --title names a new catalog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more lines passed over.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordListImport</name>
    <message>
        <source>Its phrases are written in letters a catalog cannot keep (%1): a catalog keeps only letters of one byte, as Western European languages use. Import a list in such a language.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No line of it could be read as a phrase, so no catalog was changed or made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported 1 phrase into %1, skipped %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Imported %n phrases into %1, skipped %2.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>YippeeDialog</name>
    <message>
        <source>YOU
WIN!</source>
        <extracomment>The won-round picture&apos;s words, one to a line (drawn large: keep them short)</extracomment>
        <translation>VOUS
GAGNEZ !</translation>
    </message>
    <message>
        <source>YOU WIN!</source>
        <translation>VOUS GAGNEZ !</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
