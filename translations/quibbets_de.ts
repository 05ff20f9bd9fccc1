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
    <name>PlatformPluginCheck</name>
    <message>
        <source>Quibbets cannot open its window: the desktop asks for Wayland, and Qt&apos;s Wayland support is not installed.
Install the package qt6-wayland (sudo apt install qt6-wayland), or play on X11 with QT_QPA_PLATFORM=xcb.</source>
        <translation type="unfinished"></translation>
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
