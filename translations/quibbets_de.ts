<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quibbets</source>
        <translation>Über Quibbets</translation>
    </message>
    <message>
        <source>QUIBBETS phrase game</source>
        <translation>QUIBBETS – Begriffe raten</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>%1 (32 Bit)</source>
        <translation>%1 (32 Bit)</translation>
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
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>Type a letter to guess it</source>
        <translation>Tippe einen Buchstaben, um ihn zu raten</translation>
    </message>
    <message>
        <source>F3 reads the board aloud; F4 tells the quibbets and seconds left</source>
        <translation>F3 liest das Spielfeld vor; F4 sagt die Quibbets und die restlichen Sekunden an</translation>
    </message>
    <message>
        <source>Quibbet %1: standing</source>
        <translation>Quibbet %1: steht</translation>
    </message>
    <message>
        <source>Press F2 or click the first picture for a phrase</source>
        <translation>Drücke F2 oder klicke auf das erste Bild, um einen Begriff zu bekommen</translation>
    </message>
    <message>
        <source>Quibbet %1: popped</source>
        <translation>Quibbet %1: geplatzt</translation>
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
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Next Phrase</source>
        <translation>&amp;Nächster Begriff</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>S&amp;pieler</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>P&amp;unktestand</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Change &amp;Sounds</source>
        <translation>&amp;Töne ändern</translation>
    </message>
    <message>
        <source>Change &amp;Pictures</source>
        <translation>&amp;Bilder ändern</translation>
    </message>
    <message>
        <source>Setup &amp;Timer</source>
        <translation>&amp;Zeitlimit einstellen</translation>
    </message>
    <message>
        <source>&amp;Word Lists</source>
        <translation>Begriffs&amp;listen</translation>
    </message>
    <message>
        <source>&amp;Import Word List...</source>
        <translation>Wortliste &amp;importieren...</translation>
    </message>
    <message>
        <source>&amp;Keep Score</source>
        <translation>&amp;Punkte zählen</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Töne an</translation>
    </message>
    <message>
        <source>Timer On</source>
        <translation>Zeitlimit an</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Show &amp;Buttons</source>
        <translation>&amp;Symbolleiste zeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;About Quibbets...</source>
        <translation>Ü&amp;ber Quibbets...</translation>
    </message>
    <message>
        <source>Read the board</source>
        <translation>Spielfeld vorlesen</translation>
    </message>
    <message>
        <source>F3 reads the board aloud</source>
        <translation>F3 liest das Spielfeld vor</translation>
    </message>
    <message>
        <source>Quibbets and time left</source>
        <translation>Quibbets und restliche Zeit</translation>
    </message>
    <message>
        <source>F4 tells the quibbets and the seconds left</source>
        <translation>F4 sagt die Quibbets und die restlichen Sekunden an</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QUIBBETS phrase game</source>
        <translation>QUIBBETS – Begriffe raten</translation>
    </message>
    <message>
        <source>The help could not be opened.</source>
        <translation>Die Hilfe konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>Es wurde kein Programm gefunden, das sie anzeigen kann.</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The switch Ctrl+S turns, spoken as it turns: &quot;Sound on&quot;, &quot;Sound off&quot;</extracomment>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The switch Ctrl+T turns, spoken as it turns: &quot;Timer on&quot;, &quot;Timer off&quot;</extracomment>
        <translation>Zeitlimit</translation>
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
        <translation>Schade, diese Runde hast du nicht gewonnen. Viel Glück bei der nächsten!</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Schade</translation>
    </message>
    <message>
        <source>&amp;Show Phrase</source>
        <translation>Begriff &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Begriff</translation>
    </message>
</context>
<context>
    <name>SplashWindow</name>
    <message>
        <source>Loading Quibbets 3 (32 Bit)</source>
        <translation>Quibbets 3 (32 Bit) wird geladen</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Catalog:</source>
        <translation>Katalog:</translation>
    </message>
    <message>
        <source>Catalog: %1</source>
        <translation>Katalog: %1</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Kategorie: %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Spieler: %1</translation>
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
        <translation>Zeitlimit einstellen</translation>
    </message>
    <message>
        <source>Reset the timer after:</source>
        <translation>Zeitlimit neu starten nach:</translation>
    </message>
    <message>
        <source>C&amp;ompleting the phrase</source>
        <translation>Lösen des &amp;Begriffs</translation>
    </message>
    <message>
        <source>&amp;Selecting a correct letter</source>
        <translation>Jedem &amp;richtigen Buchstaben</translation>
    </message>
    <message>
        <source>S&amp;electing any letter</source>
        <translation>&amp;Jedem Buchstaben</translation>
    </message>
    <message>
        <source>Length of time allowed</source>
        <translation>Erlaubte Zeit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message numerus="yes">
        <source> %n Seconds</source>
        <translation>
            <numerusform> %n Sekunde</numerusform>
            <numerusform> %n Sekunden</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source> Next Phrase </source>
        <translation> Nächster Begriff </translation>
    </message>
    <message>
        <source> Setup Timer </source>
        <translation> Zeitlimit einstellen </translation>
    </message>
    <message>
        <source> Change Sounds </source>
        <translation> Töne ändern </translation>
    </message>
    <message>
        <source> New Pictures </source>
        <translation> Neue Bilder </translation>
    </message>
    <message>
        <source> Edit Lists </source>
        <translation> Listen bearbeiten </translation>
    </message>
    <message>
        <source> Players </source>
        <translation> Spieler </translation>
    </message>
    <message>
        <source> Save Setup </source>
        <translation> Einstellungen speichern </translation>
    </message>
    <message>
        <source> Exit Game </source>
        <translation> Spiel beenden </translation>
    </message>
    <message>
        <source>1Player</source>
        <translation>1 Spieler</translation>
    </message>
    <message>
        <source> 1 Player Game </source>
        <translation> Ein Spieler </translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 Spieler</translation>
    </message>
    <message>
        <source> 2 Player Game </source>
        <translation> Zwei Spieler </translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source> Scores On/Off </source>
        <translation> Punkte an/aus </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source> Sound On/Off </source>
        <translation> Töne an/aus </translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source> Timer On/Off </source>
        <translation> Zeitlimit an/aus </translation>
    </message>
</context>
<context>
    <name>TurnBar</name>
    <message>
        <source>Time left</source>
        <translation>Restliche Zeit</translation>
    </message>
    <message>
        <source>F4 tells the quibbets and the seconds left</source>
        <translation>F4 sagt die Quibbets und die restlichen Sekunden an</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n seconds</source>
        <translation>
            <numerusform>Restliche Zeit: %n Sekunde</numerusform>
            <numerusform>Restliche Zeit: %n Sekunden</numerusform>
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
        <translation>DU
GEWINNST!</translation>
    </message>
    <message>
        <source>YOU WIN!</source>
        <translation>DU GEWINNST!</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
</TS>
