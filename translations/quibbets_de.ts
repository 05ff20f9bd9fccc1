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
    <name>MessageBoxPrompts</name>
    <message>
        <source>Quibbets %1 (32 bit)</source>
        <extracomment>The title of a message box given none; %1 is the version. Keep the game&apos;s name.</extracomment>
        <translation>Quibbets %1 (32 Bit)</translation>
    </message>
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
        <translation type="unfinished"></translation>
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
    <name>StyleDraw</name>
    <message>
        <source>It is not a catalog of the play folder.</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
