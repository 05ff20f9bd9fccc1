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
    <name>CatalogEditor</name>
    <message>
        <source>There is no catalog to add to.</source>
        <translation>Es gibt keinen Katalog, zu dem du etwas hinzufügen kannst.</translation>
    </message>
</context>
<context>
    <name>CatalogFile</name>
    <message>
        <source>Reading it failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Das Lesen ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>It is larger than any catalog the game reads (%1 MB). Move it out of the game&apos;s folder.</source>
        <translation>Die Datei ist größer als jeder Katalog, den das Spiel liest (%1 MB). Verschiebe sie aus dem Spielordner.</translation>
    </message>
    <message>
        <source>Writing the new file failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Das Schreiben der neuen Datei ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>There is no such file any more.</source>
        <translation>Diese Datei gibt es nicht mehr.</translation>
    </message>
    <message>
        <source>A name holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>Ein Name enthält ein Zeichen, das ein Katalog nicht speichern kann: Jedes Zeichen muss in ein Byte passen.</translation>
    </message>
    <message>
        <source>There is no such category.</source>
        <translation>Diese Kategorie gibt es nicht.</translation>
    </message>
    <message>
        <source>The phrase holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>Der Begriff enthält ein Zeichen, das ein Katalog nicht speichern kann: Jedes Zeichen muss in ein Byte passen.</translation>
    </message>
</context>
<context>
    <name>CatalogName</name>
    <message>
        <source>Bad catalog file name</source>
        <translation>Ungültiger Dateiname für den Katalog</translation>
    </message>
    <message>
        <source>This file will be called %1</source>
        <extracomment>%1 is the catalog&apos;s file name, as &quot;MY_WORDS.CAT&quot;.</extracomment>
        <translation>Die Datei heißt dann %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A phrase-guessing game for one or two players.

The game keeps its settings, scores, players and catalogs together in one
folder, its start directory: the one --folder names, else the one the
QUIBBETS_PLAY_DIR environment variable names, else $XDG_DATA_HOME/quibbets
(~/.local/share/quibbets). A folder that holds no catalog gets the sample
catalogs when the game starts in it. One game plays in a folder at a time.

--import and --export work without a window; for them --folder names the
folder of the catalog as it does for the game.</source>
        <translation>Ein Ratespiel mit Begriffen für einen oder zwei Spieler.

Das Spiel hält seine Einstellungen, Punktestände, Spieler und Kataloge
zusammen in einem Spielordner, seinem Startordner: dem, den --folder nennt,
sonst dem aus der Umgebungsvariablen QUIBBETS_PLAY_DIR, sonst
$XDG_DATA_HOME/quibbets (~/.local/share/quibbets). Ein Ordner ohne Katalog
bekommt die Beispielkataloge, wenn das Spiel darin startet. In einem Ordner
läuft immer nur ein Spiel.

--import und --export arbeiten ohne Fenster; für sie nennt --folder den
Ordner des Katalogs, wie beim Spiel.</translation>
    </message>
    <message>
        <source>Print these options and leave.</source>
        <translation>Diese Optionen anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the version and leave.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Play in (or import into, export from) the folder &lt;dir&gt;.</source>
        <translation>Im Ordner &lt;dir&gt; spielen (oder dorthin importieren, von dort exportieren).</translation>
    </message>
    <message>
        <source>Play in the per-user folder, $XDG_DATA_HOME/quibbets.</source>
        <translation>Im eigenen Ordner des Benutzers spielen, $XDG_DATA_HOME/quibbets.</translation>
    </message>
    <message>
        <source>Bring the phrases of a word list (plain text, CSV or KVTML) into a catalog, without a window. Needs --catalog.</source>
        <translation>Die Begriffe einer Wortliste (reiner Text, CSV oder KVTML) ohne Fenster in einen Katalog importieren. Braucht --catalog.</translation>
    </message>
    <message>
        <source>The catalog --import fills; made when it does not exist.</source>
        <translation>Der Katalog, den --import füllt; wird angelegt, wenn es ihn nicht gibt.</translation>
    </message>
    <message>
        <source>The category (1 to 6) the phrases of a plain text list go to; 1 by default.</source>
        <translation>Die Kategorie (1 bis 6), in die die Begriffe einer reinen Textliste kommen; sonst 1.</translation>
    </message>
    <message>
        <source>The title of a catalog --import makes.</source>
        <translation>Der Titel eines Katalogs, den --import anlegt.</translation>
    </message>
    <message>
        <source>Write the phrases of a catalog to standard output, without a window.</source>
        <translation>Die Begriffe eines Katalogs ohne Fenster auf die Standardausgabe schreiben.</translation>
    </message>
    <message>
        <source>What --export writes: text (one phrase a line, the default) or csv (category,phrase).</source>
        <translation>Was --export schreibt: text (ein Begriff pro Zeile, der Standard) oder csv (category,phrase).</translation>
    </message>
    <message>
        <source>Speak &lt;code&gt; (de, en, es or fr) instead of the desktop&apos;s language.</source>
        <translation>&lt;code&gt; (de, en, es oder fr) sprechen statt der Sprache des Desktops.</translation>
    </message>
    <message>
        <source>--%1 goes only with --%2.</source>
        <extracomment>%1 and %2 are option names (catalog, import...), shown after &quot;--&quot;.</extracomment>
        <translation>--%1 gibt es nur zusammen mit --%2.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Unerwartetes Argument: %1</translation>
    </message>
    <message>
        <source>--language takes de, en, es or fr, not &quot;%1&quot;.</source>
        <translation>--language nimmt de, en, es oder fr, nicht „%1“.</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>--folder and --desktop name two different folders: give one of them.</source>
        <translation>--folder und --desktop nennen zwei verschiedene Ordner: Gib nur einen davon an.</translation>
    </message>
    <message>
        <source>--import and --export cannot be done at once.</source>
        <translation>--import und --export gehen nicht gleichzeitig.</translation>
    </message>
    <message>
        <source>--desktop goes only with the game: use --folder with --%1.</source>
        <translation>--desktop gibt es nur für das Spiel: Nimm --folder mit --%1.</translation>
    </message>
    <message>
        <source>--import needs the word list to read.</source>
        <translation>--import braucht die Wortliste, die gelesen werden soll.</translation>
    </message>
    <message>
        <source>--import needs --catalog NAME.CAT: the catalog to fill.</source>
        <translation>--import braucht --catalog NAME.CAT: den Katalog, der gefüllt werden soll.</translation>
    </message>
    <message>
        <source>--category takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--category nimmt eine Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--export needs the catalog to write out.</source>
        <translation>--export braucht den Katalog, der ausgegeben werden soll.</translation>
    </message>
    <message>
        <source>--format takes text or csv, not &quot;%1&quot;.</source>
        <translation>--format nimmt text oder csv, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Mit &apos;%1 --help&apos; siehst du alle Optionen.</translation>
    </message>
    <message>
        <source>the game needs a window.</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>das Spiel braucht ein Fenster.</translation>
    </message>
</context>
<context>
    <name>CsvListReader</name>
    <message>
        <source>its quote is not closed on its line</source>
        <translation>das Anführungszeichen wird in seiner Zeile nicht geschlossen</translation>
    </message>
    <message>
        <source>its quotes are not closed</source>
        <translation>die Anführungszeichen werden nicht geschlossen</translation>
    </message>
    <message>
        <source>Its first row must name the columns, separated by commas, among them &quot;category&quot; and &quot;phrase&quot;.</source>
        <extracomment>&quot;category&quot; and &quot;phrase&quot; are the names the list&apos;s first row must give, as they are.</extracomment>
        <translation>Die erste Zeile muss die Spalten nennen, durch Kommas getrennt, darunter „category“ und „phrase“.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>a file</source>
        <extracomment>Stands for the file&apos;s name in a failure&apos;s first line when the name is not known.</extracomment>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>The game could not read %1.</source>
        <translation>Das Spiel konnte %1 nicht lesen.</translation>
    </message>
    <message>
        <source>The game could not write %1.</source>
        <translation>Das Spiel konnte %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>The game could not print to %1.</source>
        <translation>Das Spiel konnte nicht auf %1 drucken.</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>Die Liste konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>The score table &quot;%1&quot; could not be read.</source>
        <translation>Die Punktetabelle „%1“ konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No scores can be shown.</source>
        <translation>Es können keine Punkte angezeigt werden.</translation>
    </message>
    <message>
        <source>The names of earlier players in &quot;%1&quot; could not be read.</source>
        <translation>Die Namen früherer Spieler in „%1“ konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Names typed now are kept for this game only.</source>
        <translation>Namen, die du jetzt eingibst, gelten nur für dieses Spiel.</translation>
    </message>
    <message>
        <source>The names could not be saved in &quot;%1&quot;.</source>
        <translation>Die Namen konnten nicht in „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>„%1“ lässt sich nicht als Bild lesen.</translation>
    </message>
    <message>
        <source>The pictures stay as they are.</source>
        <translation>Die Bilder bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>No printer could take the list, and it could not be saved as %1.</source>
        <translation>Kein Drucker konnte die Liste annehmen, und sie konnte nicht als %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Nothing went wrong.</source>
        <translation>Es ist nichts schiefgegangen.</translation>
    </message>
    <message>
        <source>Writing to it failed; the disk may be full. Nothing of the change was kept.</source>
        <translation>Das Schreiben ist fehlgeschlagen; vielleicht ist der Datenträger voll. Von der Änderung wurde nichts behalten.</translation>
    </message>
    <message>
        <source>The disk may be full, or the file read-only or damaged.</source>
        <translation>Vielleicht ist der Datenträger voll oder die Datei schreibgeschützt oder beschädigt.</translation>
    </message>
    <message>
        <source>The disk refused the write; it may be full.</source>
        <translation>Der Datenträger hat das Schreiben abgelehnt; vielleicht ist er voll.</translation>
    </message>
    <message>
        <source>The saved file is not complete: the disk may be full.</source>
        <translation>Die gespeicherte Datei ist nicht vollständig: Vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>Writing to it failed: %1. Nothing of the change was kept.</source>
        <translation>Das Schreiben ist fehlgeschlagen: %1. Von der Änderung wurde nichts behalten.</translation>
    </message>
    <message>
        <source>The system said: %1.</source>
        <translation>Das System meldet: %1.</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>The phrase &quot;%1&quot; holds characters the game cannot keep.</source>
        <translation>Der Begriff „%1“ enthält Zeichen, die das Spiel nicht speichern kann.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; holds characters the game cannot keep.</source>
        <translation>Die Kategorie „%1“ enthält Zeichen, die das Spiel nicht speichern kann.</translation>
    </message>
    <message>
        <source>The phrase &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>Der Begriff „%1“ enthält Zeichen, die ein Katalog nicht speichern kann.</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>Der Titel „%1“ enthält Zeichen, die ein Katalog nicht speichern kann.</translation>
    </message>
    <message>
        <source>The catalog name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>Der Katalogname „%1“ enthält Zeichen, die ein Katalog nicht speichern kann.</translation>
    </message>
    <message>
        <source>The category name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>Der Kategoriename „%1“ enthält Zeichen, die ein Katalog nicht speichern kann.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds characters the players and score files cannot keep.</source>
        <translation>Der Name „%1“ enthält Zeichen, die die Spieler- und Punktedateien nicht speichern können.</translation>
    </message>
    <message>
        <source>Please type it without %1.</source>
        <translation>Bitte gib den Text ohne %1 ein.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>So that no two games write there at once, nothing is written. If no game is running there, remove %1 and start again; or start with --folder and another folder.</source>
        <translation>Damit nie zwei Spiele gleichzeitig dort schreiben, wird nichts geschrieben. Wenn dort kein Spiel läuft, lösche %1 und starte neu; oder starte mit --folder und einem anderen Ordner.</translation>
    </message>
    <message>
        <source>The game has no folder to keep its files in.</source>
        <translation>Das Spiel hat keinen Ordner für seine Dateien.</translation>
    </message>
    <message>
        <source>Start the game with --folder and a folder you can write to.</source>
        <translation>Starte das Spiel mit --folder und einem Ordner, in den du schreiben darfst.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 is not an ordinary file of the folder (it is a link, a folder or a pipe).</source>
        <translation>Der Ordner %1 lässt sich nicht sperren: Seine Sperrdatei %2 ist keine gewöhnliche Datei des Ordners (sondern eine Verknüpfung, ein Ordner oder eine Pipe).</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 is read-only or belongs to another user.</source>
        <translation>Der Ordner %1 lässt sich nicht sperren: Seine Sperrdatei %2 ist schreibgeschützt oder gehört einem anderen Benutzer.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 cannot be opened. %3</source>
        <translation>Der Ordner %1 lässt sich nicht sperren: Seine Sperrdatei %2 lässt sich nicht öffnen. %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: the system said: %2.</source>
        <translation>Der Ordner %1 lässt sich nicht sperren: Das System meldet: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 keeps changing.</source>
        <translation>Der Ordner %1 lässt sich nicht sperren: Seine Sperrdatei %2 ändert sich ständig.</translation>
    </message>
    <message>
        <source>An import is running in the folder %1.</source>
        <translation>Im Ordner %1 läuft gerade ein Import.</translation>
    </message>
    <message>
        <source>Wait until it has ended, then start again.</source>
        <translation>Warte, bis er fertig ist, und starte dann neu.</translation>
    </message>
    <message>
        <source>Quibbets is already running in the folder %1.</source>
        <translation>Quibbets läuft schon im Ordner %1.</translation>
    </message>
    <message>
        <source>Switch to the game that is running, or close it and start again. To play a second game at the same time, start it with --folder and another folder.</source>
        <translation>Wechsle zum laufenden Spiel oder schließe es und starte neu. Für ein zweites Spiel zur selben Zeit starte es mit --folder und einem anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>FolderStart</name>
    <message>
        <source>The folder %1 could not be made or opened.</source>
        <translation>Der Ordner %1 konnte nicht angelegt oder geöffnet werden.</translation>
    </message>
    <message>
        <source>Start the game with --folder and a folder you can write to.</source>
        <translation>Starte das Spiel mit --folder und einem Ordner, in den du schreiben darfst.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no entries in this list</source>
        <translation>Diese Liste hat keine Einträge</translation>
    </message>
    <message>
        <source>Please try another category</source>
        <translation>Bitte versuch eine andere Kategorie</translation>
    </message>
    <message>
        <source>There is no such catalog.</source>
        <translation>Diesen Katalog gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a plain file name: the game keeps its files in its own folder, and their names hold no folder.</source>
        <translation>„%1“ ist kein einfacher Dateiname: Das Spiel hält seine Dateien in seinem eigenen Ordner, und ihre Namen enthalten keinen Ordner.</translation>
    </message>
    <message>
        <source>The game has no folder to keep its files in.</source>
        <translation>Das Spiel hat keinen Ordner für seine Dateien.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Diese Datei gibt es nicht.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a folder, a pipe or a device), so the game leaves it alone. Rename it or move it away.</source>
        <translation>Das ist keine gewöhnliche Datei (sondern ein Ordner, eine Pipe oder ein Gerät), darum lässt das Spiel sie in Ruhe. Benenne sie um oder verschiebe sie.</translation>
    </message>
    <message>
        <source>It holds %1 MB, more than the %2 MB such a file may hold. Move it out of the way and the game starts a new one.</source>
        <translation>Die Datei ist %1 MB groß, mehr als die %2 MB, die eine solche Datei haben darf. Schieb sie beiseite, dann legt das Spiel eine neue an.</translation>
    </message>
    <message>
        <source>The system said: %1.</source>
        <translation>Das System meldet: %1.</translation>
    </message>
    <message>
        <source>It is a link that leads out of the game&apos;s folder %1, and the game writes only inside it. Put the file itself in its place.</source>
        <translation>Das ist eine Verknüpfung, die aus dem Spielordner %1 hinausführt, und das Spiel schreibt nur darin. Lege die Datei selbst an ihre Stelle.</translation>
    </message>
    <message>
        <source>It is not named by its whole path, so the game cannot tell which file is meant. Choose it again.</source>
        <translation>Die Datei ist nicht mit ihrem vollen Pfad angegeben, darum weiß das Spiel nicht, welche gemeint ist. Wähle sie noch einmal.</translation>
    </message>
    <message>
        <source>The new contents could not be written.</source>
        <translation>Der neue Inhalt konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>It would grow past the largest such file the game writes (%1 MB). Move it out of the game&apos;s folder.</source>
        <translation>Die Datei würde größer als die größte solche Datei, die das Spiel schreibt (%1 MB). Verschiebe sie aus dem Spielordner.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation: de, es or fr. The game opens the help page written in it.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Quibbets help</source>
        <translation>Quibbets-Hilfe</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDialog</name>
    <message>
        <source>Import Word List</source>
        <translation>Wortliste importieren</translation>
    </message>
    <message>
        <source>The new catalog &quot;%1&quot; is %2.</source>
        <extracomment>%1 is the catalog&apos;s title, %2 its file name.</extracomment>
        <translation>Der neue Katalog „%1“ ist die Datei %2.</translation>
    </message>
    <message>
        <source>&amp;Skipped lines:</source>
        <translation>Übersprungene &amp;Zeilen:</translation>
    </message>
    <message>
        <source>Skipped lines</source>
        <translation>Übersprungene Zeilen</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>Closes the list of skipped lines; %1 is how many more were skipped.</extracomment>
        <translation>... und %1 weitere.</translation>
    </message>
</context>
<context>
    <name>ImportTargetDialog</name>
    <message>
        <source>Import Word List</source>
        <translation>Wortliste importieren</translation>
    </message>
    <message>
        <source>Import the phrases of %1 into:</source>
        <extracomment>%1 is the word list&apos;s file name.</extracomment>
        <translation>Die Begriffe aus %1 importieren in:</translation>
    </message>
    <message>
        <source>A new catalog</source>
        <translation>Neuer Katalog</translation>
    </message>
    <message>
        <source>&amp;Catalog:</source>
        <translation>&amp;Katalog:</translation>
    </message>
    <message>
        <source>&amp;Title of the new catalog:</source>
        <translation>&amp;Titel des neuen Katalogs:</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>K&amp;ategorie:</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Title of the new catalog</source>
        <translation>Titel des neuen Katalogs</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category&apos;s number and its name, in the list of categories.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>Please give the new catalog a title.</source>
        <translation>Bitte gib dem neuen Katalog einen Titel.</translation>
    </message>
</context>
<context>
    <name>ImportWordListFlow</name>
    <message>
        <source>Word lists (*.txt *.csv *.kvtml)</source>
        <translation>Wortlisten (*.txt *.csv *.kvtml)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>KVTML files (*.kvtml *.xml)</source>
        <translation>KVTML-Dateien (*.kvtml *.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <extracomment>%1 is the word list&apos;s file name.</extracomment>
        <translation>%1 wird importiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Wortliste importieren</translation>
    </message>
    <message>
        <source>The import was cancelled: no catalog was changed.</source>
        <translation>Der Import wurde abgebrochen: Kein Katalog wurde geändert.</translation>
    </message>
</context>
<context>
    <name>KvtmlListReader</name>
    <message>
        <source>it holds &quot;&amp;%1;&quot;, which the list does not declare</source>
        <translation>enthält „&amp;%1;“, das die Liste nicht deklariert</translation>
    </message>
    <message>
        <source>It declares entities of its own, which the game does not read.</source>
        <translation>Die Liste deklariert eigene Entitäten, die das Spiel nicht liest.</translation>
    </message>
    <message>
        <source>It is not a KVTML file.</source>
        <translation>Das ist keine KVTML-Datei.</translation>
    </message>
    <message>
        <source>It is not in KVTML 2.0, the version the game reads.</source>
        <translation>Die Datei ist nicht in KVTML 2.0, der Version, die das Spiel liest.</translation>
    </message>
    <message>
        <source>It holds no KVTML.</source>
        <translation>Die Datei enthält kein KVTML.</translation>
    </message>
    <message>
        <source>Its XML is damaged at line %1: %2.</source>
        <translation>Das XML ist in Zeile %1 beschädigt: %2.</translation>
    </message>
    <message>
        <source>elements nested deeper than %1</source>
        <translation>Elemente tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>The category a lesson without a name goes to; a catalog keeps only letters of one byte.</extracomment>
        <translation>Lektion</translation>
    </message>
    <message>
        <source>in no lesson</source>
        <translation>in keiner Lektion</translation>
    </message>
</context>
<context>
    <name>ListDecoder</name>
    <message>
        <source>It looks like UTF-16 text without a byte-order mark, which the game cannot read. Save it as UTF-8 and import it again.</source>
        <translation>Die Datei scheint UTF-16-Text ohne Byte-Order-Mark zu sein, den das Spiel nicht lesen kann. Speichere sie als UTF-8 und importiere sie noch einmal.</translation>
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
    <name>MessageBoxPrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>NewCatalogDialog</name>
    <message>
        <source>Catalog Name:</source>
        <translation>Katalogname:</translation>
    </message>
    <message>
        <source>Category Name 1:</source>
        <translation>Kategoriename 1:</translation>
    </message>
    <message>
        <source>Category Name 2:</source>
        <translation>Kategoriename 2:</translation>
    </message>
    <message>
        <source>Category Name 3:</source>
        <translation>Kategoriename 3:</translation>
    </message>
    <message>
        <source>Category Name 4:</source>
        <translation>Kategoriename 4:</translation>
    </message>
    <message>
        <source>Category Name 5:</source>
        <translation>Kategoriename 5:</translation>
    </message>
    <message>
        <source>Category Name 6:</source>
        <translation>Kategoriename 6:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Set up new file</source>
        <translation>Neue Datei anlegen</translation>
    </message>
    <message>
        <source>Catalog File Name:</source>
        <translation>Name der Katalogdatei:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File Does Not Exist, Create?</source>
        <translation>Die Datei gibt es noch nicht. Soll sie angelegt werden?</translation>
    </message>
    <message>
        <source>FIle Not Found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
</context>
<context>
    <name>NewCatalogSetup</name>
    <message>
        <source>All fields must have an entry</source>
        <translation>Alle Felder müssen ausgefüllt sein</translation>
    </message>
    <message>
        <source>Filename is not valid</source>
        <translation>Der Dateiname ist ungültig</translation>
    </message>
</context>
<context>
    <name>NewWordDialog</name>
    <message>
        <source>Type a phrase for the other player</source>
        <translation>Gib einen Begriff für den anderen Spieler ein</translation>
    </message>
    <message>
        <source>Word / Phrase</source>
        <translation>Wort / Begriff</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>PcxImage</name>
    <message>
        <source>It is not a picture the game can read.</source>
        <translation>Die Datei ist kein Bild, das das Spiel lesen kann.</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>No printer could take the list.</source>
        <extracomment>%1 is the whole path of the PDF file.</extracomment>
        <translation>Kein Drucker konnte die Liste annehmen.</translation>
    </message>
    <message>
        <source>It was saved as %1</source>
        <translation>Sie wurde als %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>PhraseEditorDialog</name>
    <message>
        <source>Add / Edit</source>
        <translation>Hinzufügen / Bearbeiten</translation>
    </message>
    <message>
        <source>Catalogs</source>
        <translation>Kataloge</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>List of Phrases</source>
        <translation>Liste der Begriffe</translation>
    </message>
    <message>
        <source>Text Entry</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>Liste &amp;drucken</translation>
    </message>
    <message>
        <source>&amp;Catalogs</source>
        <translation>&amp;Kataloge</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>There is no catalog to add to.</source>
        <translation>Es gibt keinen Katalog, in den du etwas einfügen kannst.</translation>
    </message>
    <message numerus="yes">
        <source>List contains %n phrases</source>
        <translation>
            <numerusform>Die Liste enthält %n Begriff</numerusform>
            <numerusform>Die Liste enthält %n Begriffe</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhraseIntake</name>
    <message>
        <source>no category given</source>
        <translation>keine Kategorie angegeben</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; holds characters a catalog cannot keep</source>
        <translation>seine Kategorie „%1“ enthält Zeichen, die ein Katalog nicht speichern kann</translation>
    </message>
    <message>
        <source>the catalog has no category &quot;%1&quot;</source>
        <translation>der Katalog hat keine Kategorie „%1“</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; is past the first six</source>
        <translation>seine Kategorie „%1“ kommt nach den ersten sechs</translation>
    </message>
    <message>
        <source>Category %1</source>
        <extracomment>The name a new catalog gives a category the list does not name; a catalog keeps only letters of one byte.</extracomment>
        <translation>Kategorie %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>longer than %1 characters (%2)</source>
        <translation>länger als %1 Zeichen (%2)</translation>
    </message>
    <message>
        <source>holds characters a catalog cannot keep: %1</source>
        <translation>enthält Zeichen, die ein Katalog nicht speichern kann: %1</translation>
    </message>
    <message>
        <source>holds a line break, a tab or another control character</source>
        <translation>enthält einen Zeilenumbruch, einen Tabulator oder ein anderes Steuerzeichen</translation>
    </message>
    <message>
        <source>already in category %1</source>
        <translation>schon in Kategorie %1</translation>
    </message>
    <message>
        <source>already in category &quot;%1&quot;</source>
        <translation>schon in Kategorie „%1“</translation>
    </message>
</context>
<context>
    <name>PhraseListFile</name>
    <message>
        <source>The phrase holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>Der Begriff enthält ein Zeichen, das ein Katalog nicht speichern kann: Jedes Zeichen muss in ein Byte passen.</translation>
    </message>
    <message>
        <source>Writing the new file failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>Das Schreiben der neuen Datei ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>A phrase holds a character the file cannot store: each must fit in one byte.</source>
        <translation>Ein Begriff enthält ein Zeichen, das die Datei nicht speichern kann: Jedes Zeichen muss in ein Byte passen.</translation>
    </message>
</context>
<context>
    <name>PhraseListPrintout</name>
    <message>
        <source>File Name: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the catalog&apos;s whole path.</extracomment>
        <translation>Dateiname: %1</translation>
    </message>
    <message>
        <source>Catalog: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the catalog&apos;s title.</extracomment>
        <translation>Katalog: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the category&apos;s name.</extracomment>
        <translation>Kategorie: %1</translation>
    </message>
</context>
<context>
    <name>PhraseRule</name>
    <message>
        <source>Your Phrase is over the 25 character maxmimum.</source>
        <translation>Dein Begriff ist länger als die erlaubten 25 Zeichen.</translation>
    </message>
    <message>
        <source>Remember blank spaces count as a character.</source>
        <translation>Denk daran: Leerzeichen zählen auch als Zeichen.</translation>
    </message>
</context>
<context>
    <name>PictureSetupDialog</name>
    <message>
        <source>Choose Pictures</source>
        <translation>Bilder wählen</translation>
    </message>
    <message>
        <source>Quibbet %1</source>
        <extracomment>The preview of quibbet %1 (1 to 6), as a screen reader names it.</extracomment>
        <translation>Quibbet %1</translation>
    </message>
    <message>
        <source>Picture files:</source>
        <translation>Bilddateien:</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Bilddateien</translation>
    </message>
    <message>
        <source>&amp;Default Quibbets</source>
        <translation>&amp;Standard-Quibbets</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>No pictures can be cut from it.</source>
        <translation>Aus der Datei lassen sich keine Bilder schneiden.</translation>
    </message>
</context>
<context>
    <name>PlatformPluginCheck</name>
    <message>
        <source>Quibbets cannot open its window: the desktop asks for Wayland, and Qt&apos;s Wayland support is not installed.
Install the package qt6-wayland (sudo apt install qt6-wayland), or play on X11 with QT_QPA_PLATFORM=xcb.</source>
        <translation>Quibbets kann sein Fenster nicht öffnen: Der Desktop verlangt Wayland, und die Wayland-Unterstützung von Qt ist nicht installiert.
Installiere das Paket qt6-wayland (sudo apt install qt6-wayland) oder spiele unter X11 mit QT_QPA_PLATFORM=xcb.</translation>
    </message>
</context>
<context>
    <name>PlayFolder</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Der Ordner %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The sample catalogs could not be copied to %1.</source>
        <translation>Die Beispielkataloge konnten nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>The sample catalogs %1 could not be copied to %2.</source>
        <translation>Die Beispielkataloge %1 konnten nicht nach %2 kopiert werden.</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Spieler 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Spieler 2</translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation>Punkte zählen</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;New Round</source>
        <translation>&amp;Neue Runde</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>At least one of the names changed, Do you want to start a new round?</source>
        <translation>Mindestens ein Name hat sich geändert. Möchtest du eine neue Runde beginnen?</translation>
    </message>
    <message>
        <source>New Round?</source>
        <translation>Neue Runde?</translation>
    </message>
</context>
<context>
    <name>PluginPrinter</name>
    <message>
        <source>The game&apos;s printing module could not be loaded.</source>
        <translation>Das Druckmodul des Spiels konnte nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>Quibbets %1 (32 bit)</source>
        <extracomment>The title of a message box given none; %1 is the version. Keep the game&apos;s name.</extracomment>
        <translation>Quibbets %1 (32 Bit)</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Quibbets phrase list</source>
        <extracomment>The printout&apos;s name, as the printer&apos;s queue shows it.</extracomment>
        <translation>Quibbets-Begriffsliste</translation>
    </message>
    <message>
        <source>The list could not be laid out as a PDF document.</source>
        <translation>Die Liste konnte nicht als PDF-Dokument gesetzt werden.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>The game did not open it through its folder, so it leaves it alone.</source>
        <translation>Das Spiel hat die Datei nicht über seinen Ordner geöffnet, darum lässt es sie in Ruhe.</translation>
    </message>
</context>
<context>
    <name>RoundFlow</name>
    <message>
        <source>There is no phrase to guess.</source>
        <translation>Es gibt keinen Begriff zum Raten.</translation>
    </message>
    <message>
        <source>This phrase is over, try another</source>
        <translation>Dieser Begriff ist vorbei, versuch einen anderen</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>The name %1 holds characters the file cannot keep.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Der Name %1 enthält Zeichen, die die Datei nicht speichern kann.</translation>
    </message>
</context>
<context>
    <name>ScoresDialog</name>
    <message>
        <source>Scores</source>
        <translation>Punktestand</translation>
    </message>
    <message>
        <source>This round:</source>
        <translation>Diese Runde:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Spieler:</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Gewonnene Spiele:</translation>
    </message>
    <message>
        <source>Top number of games won:</source>
        <translation>Die meisten gewonnenen Spiele:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
    <name>SoundChoice</name>
    <message>
        <source>The sounds chosen are used until the game ends.</source>
        <translation>Die gewählten Töne gelten, bis das Spiel endet.</translation>
    </message>
    <message>
        <source>%1 plays its default sound, &quot;%2&quot;</source>
        <extracomment>One of the sounds played at the next start; %1 is the sound&apos;s caption (&quot;Win Game&quot;), %2 its file name.</extracomment>
        <translation>%1 spielt den Standardton „%2“</translation>
    </message>
    <message>
        <source>%1 plays &quot;%2&quot;, the file stored before</source>
        <extracomment>One of the sounds played at the next start; %1 is the sound&apos;s caption (&quot;Win Game&quot;), %2 its file name.</extracomment>
        <translation>%1 spielt „%2“, die zuvor gespeicherte Datei</translation>
    </message>
    <message>
        <source>The file chosen for %1 cannot be stored in &quot;Sound.CFG&quot;: its name is longer than 100 characters or holds characters the file cannot keep.</source>
        <extracomment>%1 names the sounds, as &quot;Win Game, Lose Game&quot;.</extracomment>
        <translation>Die für %1 gewählte Datei kann nicht in „Sound.CFG“ gespeichert werden: Ihr Name ist länger als 100 Zeichen oder enthält Zeichen, die die Datei nicht speichern kann.</translation>
    </message>
    <message>
        <source>It is used until the game ends. At the next start, %1.</source>
        <extracomment>%1 tells what each sound plays then, joined by &quot;; &quot;.</extracomment>
        <translation>Sie gilt, bis das Spiel endet. Beim nächsten Start: %1.</translation>
    </message>
    <message>
        <source>Quibbet Pop</source>
        <translation>Quibbet platzt</translation>
    </message>
    <message>
        <source>Letter Click</source>
        <translation>Buchstaben-Klick</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Runde gewonnen</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Runde verloren</translation>
    </message>
</context>
<context>
    <name>SoundSetupDialog</name>
    <message>
        <source>Sound Setup</source>
        <translation>Töne einstellen</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Laufwerke:</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
    <message>
        <source>Wave files (*.wav):</source>
        <translation>Wave-Dateien (*.wav):</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Wave-Dateien</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>An&amp;hören</translation>
    </message>
    <message>
        <source>&amp;Restore Default</source>
        <translation>&amp;Standard wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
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
    <name>SpokenText</name>
    <message>
        <source>1 word</source>
        <translation>1 Wort</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n Wort</numerusform>
            <numerusform>%n Wörter</numerusform>
        </translation>
    </message>
    <message>
        <source>1 letter</source>
        <translation>1 Buchstabe</translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <translation>
            <numerusform>%n Buchstabe</numerusform>
            <numerusform>%n Buchstaben</numerusform>
        </translation>
    </message>
    <message>
        <source>1 other character shown</source>
        <translation>1 weiteres Zeichen sichtbar</translation>
    </message>
    <message numerus="yes">
        <source>%n other characters shown</source>
        <translation>
            <numerusform>%n weiteres Zeichen sichtbar</numerusform>
            <numerusform>%n weitere Zeichen sichtbar</numerusform>
        </translation>
    </message>
    <message>
        <source>no quibbets left</source>
        <translation>keine Quibbets mehr</translation>
    </message>
    <message>
        <source>1 quibbet left</source>
        <translation>noch 1 Quibbet</translation>
    </message>
    <message numerus="yes">
        <source>%n quibbets left</source>
        <translation>
            <numerusform>noch %n Quibbet</numerusform>
            <numerusform>noch %n Quibbets</numerusform>
        </translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A letter of the phrase still hidden, as the board is read out.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>No phrase on the board. Press F2 for a phrase.</source>
        <translation>Kein Begriff auf dem Spielfeld. Drück F2 für einen Begriff.</translation>
    </message>
    <message>
        <source>New phrase: %1, %2 and %3</source>
        <extracomment>%1 counts the words (&quot;2 words&quot;), %2 the letters to find (&quot;11 letters&quot;), %3 the digits and signs shown at once (&quot;1 other character shown&quot;).</extracomment>
        <translation>Neuer Begriff: %1, %2 und %3</translation>
    </message>
    <message>
        <source>New phrase: %1, %2</source>
        <extracomment>%1 counts the words (&quot;2 words&quot;), %2 the letters to find (&quot;11 letters&quot;).</extracomment>
        <translation>Neuer Begriff: %1, %2</translation>
    </message>
    <message>
        <source>%1: already used</source>
        <extracomment>%1 is the letter guessed.</extracomment>
        <translation>%1: schon benutzt</translation>
    </message>
    <message>
        <source>%1: 1 found</source>
        <extracomment>%1 is the letter guessed, found once in the phrase.</extracomment>
        <translation>%1: 1-mal gefunden</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n found</source>
        <extracomment>%1 is the letter guessed; %n counts where the phrase holds it.</extracomment>
        <translation>
            <numerusform>%1: %n-mal gefunden</numerusform>
            <numerusform>%1: %n-mal gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not in the phrase, %2</source>
        <extracomment>%1 is the letter guessed; %2 tells the quibbets left (&quot;5 quibbets left&quot;).</extracomment>
        <translation>%1: nicht im Begriff, %2</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Gewonnen!</translation>
    </message>
    <message>
        <source>The phrase: %1</source>
        <extracomment>%1 is the phrase that was found.</extracomment>
        <translation>Der Begriff: %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <extracomment>%1 is the name of the player whose turn it is.</extracomment>
        <translation>Spieler: %1</translation>
    </message>
    <message>
        <source>%1 on</source>
        <extracomment>%1 is the switch turned by its key: Sound or Timer.</extracomment>
        <translation>%1 an</translation>
    </message>
    <message>
        <source>%1 off</source>
        <extracomment>%1 is the switch turned by its key: Sound or Timer.</extracomment>
        <translation>%1 aus</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>noch 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>noch %n Sekunde</numerusform>
            <numerusform>noch %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Die Zeit ist um!</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <extracomment>%1 counts the phrase&apos;s characters, gaps left out; %2 is the letter shown there, or &quot;blank&quot;.</extracomment>
        <translation>Position %1: %2</translation>
    </message>
    <message>
        <source>Letter %1: used, right</source>
        <extracomment>A letter button tried in this round, which the phrase holds; %1 is its letter.</extracomment>
        <translation>Buchstabe %1: benutzt, richtig</translation>
    </message>
    <message>
        <source>Letter %1: used, wrong</source>
        <extracomment>A letter button tried in this round, which the phrase does not hold; %1 is its letter.</extracomment>
        <translation>Buchstabe %1: benutzt, falsch</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>A letter button; %1 is its letter.</extracomment>
        <translation>Buchstabe %1</translation>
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
        <translation>Das ist kein Katalog des Spielordners.</translation>
    </message>
</context>
<context>
    <name>StylerDialog</name>
    <message>
        <source>Select Style</source>
        <translation>Spielart wählen</translation>
    </message>
    <message>
        <source>Catalog File</source>
        <translation>Katalogdatei</translation>
    </message>
    <message>
        <source>Categorie</source>
        <extracomment>The frame of the six categories; the English spelling is the game&apos;s own.</extracomment>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>TextListReader</name>
    <message>
        <source>a note, not a phrase</source>
        <translation>eine Notiz, kein Begriff</translation>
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
    <name>TwoPlayerEntry</name>
    <message>
        <source>Person / People</source>
        <translation>Person / Leute</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Ding</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Redewendung</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Potpourie</source>
        <translation>Allerlei</translation>
    </message>
    <message>
        <source>Potpourri</source>
        <translation>Allerlei</translation>
    </message>
    <message>
        <source>Other (Enter below)</source>
        <translation>Andere (unten eingeben)</translation>
    </message>
    <message>
        <source>Enter a phrase</source>
        <translation>Gib einen Begriff ein</translation>
    </message>
    <message>
        <source>N/A in two player mode</source>
        <extracomment>Shown on the board where a catalog&apos;s title stands, 25 characters at most.</extracomment>
        <translation>Entfällt bei 2 Spielern</translation>
    </message>
    <message>
        <source>The phrase is played all the same.</source>
        <translation>Der Begriff wird trotzdem gespielt.</translation>
    </message>
</context>
<context>
    <name>WordListCommand</name>
    <message>
        <source>&quot;%1&quot; is not a catalog name: up to eight letters, digits or underscores, then .CAT (such as %2).</source>
        <translation>„%1“ ist kein Katalogname: bis zu acht Buchstaben, Ziffern oder Unterstriche, dann .CAT (etwa %2).</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is longer than the %2 characters a catalog&apos;s title holds: give a shorter one.</source>
        <translation>Der Titel „%1“ ist länger als die %2 Zeichen, die der Titel eines Katalogs haben kann: Gib einen kürzeren an.</translation>
    </message>
    <message>
        <source>%1 is there already, so it keeps its own title: --title names a new catalog.</source>
        <translation>%1 gibt es schon, darum behält er seinen eigenen Titel: --title benennt einen neuen Katalog.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a catalog name: up to eight letters, digits or underscores, then .CAT.</source>
        <translation>„%1“ ist kein Katalogname: bis zu acht Buchstaben, Ziffern oder Unterstriche, dann .CAT.</translation>
    </message>
    <message>
        <source>--category takes a number from 1 to 6, not &quot;%1&quot;.</source>
        <translation>--category nimmt eine Zahl von 1 bis 6, nicht „%1“.</translation>
    </message>
    <message>
        <source>--import needs the word list to read.</source>
        <translation>--import braucht die Wortliste, die gelesen werden soll.</translation>
    </message>
    <message>
        <source>--import needs --catalog NAME.CAT, the catalog to fill.</source>
        <translation>--import braucht --catalog NAME.CAT, den Katalog, der gefüllt werden soll.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines passed over.</source>
        <translation>
            <numerusform>... und %n weitere Zeile übergangen.</numerusform>
            <numerusform>... und %n weitere Zeilen übergangen.</numerusform>
        </translation>
    </message>
    <message>
        <source>--format takes text or csv, not &quot;%1&quot;.</source>
        <translation>--format nimmt text oder csv, nicht „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a catalog of the play folder.</source>
        <translation>„%1“ ist kein Katalog des Spielordners.</translation>
    </message>
    <message>
        <source>The phrases could not all be written out.</source>
        <translation>Nicht alle Begriffe konnten ausgegeben werden.</translation>
    </message>
</context>
<context>
    <name>WordListImport</name>
    <message>
        <source>Its phrases are written in letters a catalog cannot keep (%1): a catalog keeps only letters of one byte, as Western European languages use. Import a list in such a language.</source>
        <translation>Die Begriffe der Liste sind in Buchstaben geschrieben, die ein Katalog nicht speichern kann (%1): Ein Katalog speichert nur Buchstaben aus einem Byte, wie sie westeuropäische Sprachen verwenden. Importiere eine Liste in einer solchen Sprache.</translation>
    </message>
    <message>
        <source>No line of it could be read as a phrase, so no catalog was changed or made.</source>
        <translation>Keine Zeile der Liste ließ sich als Begriff lesen, darum wurde kein Katalog geändert oder angelegt.</translation>
    </message>
    <message>
        <source>Imported 1 phrase into %1, skipped %2.</source>
        <translation>1 Begriff in %1 importiert, %2 übersprungen.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n phrases into %1, skipped %2.</source>
        <translation>
            <numerusform>%n Begriff in %1 importiert, %2 übersprungen.</numerusform>
            <numerusform>%n Begriffe in %1 importiert, %2 übersprungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>It holds %1 MB, more than the %2 MB a word list may hold. Split it into smaller lists.</source>
        <translation>Die Liste ist %1 MB groß, mehr als die %2 MB, die eine Wortliste haben darf. Teile sie in kleinere Listen auf.</translation>
    </message>
    <message>
        <source>Word List</source>
        <extracomment>The title of a new catalog when the list gives none; a catalog keeps only letters of one byte.</extracomment>
        <translation>Wortliste</translation>
    </message>
    <message>
        <source>There is no category %1: a catalog has categories 1 to 6.</source>
        <translation>Es gibt keine Kategorie %1: Ein Katalog hat die Kategorien 1 bis 6.</translation>
    </message>
    <message>
        <source>It is not a whole catalog: it lacks some of the title and the six category names.</source>
        <translation>Das ist kein vollständiger Katalog: Ihm fehlt etwas vom Titel und von den sechs Kategorienamen.</translation>
    </message>
    <message>
        <source>The catalog would grow past %1 MB, the most a catalog may hold. Import the list into a new catalog.</source>
        <translation>Der Katalog würde größer als %1 MB, mehr als ein Katalog haben darf. Importiere die Liste in einen neuen Katalog.</translation>
    </message>
    <message>
        <source>It changed while the list was read.</source>
        <translation>Der Katalog hat sich geändert, während die Liste gelesen wurde.</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the line&apos;s number, %2 the phrase, %3 why it was passed over.</extracomment>
        <translation>Zeile %1, „%2“: %3.</translation>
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
