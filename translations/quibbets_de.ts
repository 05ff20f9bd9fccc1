<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BoardView</name>
    <message>
        <source>Phrase board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a letter to guess it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <source>The phrase &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the phrase as typed.</extracomment>
        <translation>Der Begriff „%1“ enthält Zeichen, die ein Katalog nicht speichern kann.</translation>
    </message>
    <message>
        <source>Please type it without %1.</source>
        <extracomment>%1 lists the characters to leave out, a blank between them.</extracomment>
        <translation>Bitte lass beim Tippen %1 weg.</translation>
    </message>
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
    <name>NewCatalogSetup</name>
    <message>
        <source>Please type it without %1.</source>
        <extracomment>%1 lists the characters to leave out, a blank between them.</extracomment>
        <translation>Bitte lass beim Tippen %1 weg.</translation>
    </message>
    <message>
        <source>All fields must have an entry</source>
        <translation>Alle Felder müssen ausgefüllt sein</translation>
    </message>
    <message>
        <source>The catalog name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the catalog&apos;s name as typed.</extracomment>
        <translation>Der Katalogname „%1“ enthält Zeichen, die ein Katalog nicht speichern kann.</translation>
    </message>
    <message>
        <source>The category name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the category&apos;s name as typed.</extracomment>
        <translation>Der Kategoriename „%1“ enthält Zeichen, die ein Katalog nicht speichern kann.</translation>
    </message>
    <message>
        <source>Filename is not valid</source>
        <translation>Der Dateiname ist ungültig</translation>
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
    <name>PlatformPluginCheck</name>
    <message>
        <source>Quibbets cannot open its window: the desktop asks for Wayland, and Qt&apos;s Wayland support is not installed.
Install the package qt6-wayland (sudo apt install qt6-wayland), or play on X11 with QT_QPA_PLATFORM=xcb.</source>
        <translation type="unfinished"></translation>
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
    <name>StyleDraw</name>
    <message>
        <source>It is not a catalog of the play folder.</source>
        <translation>Das ist kein Katalog des Spielordners.</translation>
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
        <source>Please type it without %1.</source>
        <extracomment>%1 lists the characters to leave out, a blank between them.</extracomment>
        <translation>Bitte lass beim Tippen %1 weg.</translation>
    </message>
    <message>
        <source>Enter a phrase</source>
        <translation>Gib einen Begriff ein</translation>
    </message>
    <message>
        <source>The phrase &quot;%1&quot; holds characters the game cannot keep.</source>
        <extracomment>%1 is the phrase as typed.</extracomment>
        <translation>Der Begriff „%1“ enthält Zeichen, die das Spiel nicht speichern kann.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; holds characters the game cannot keep.</source>
        <extracomment>%1 is the category as typed.</extracomment>
        <translation>Die Kategorie „%1“ enthält Zeichen, die das Spiel nicht speichern kann.</translation>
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
</TS>
