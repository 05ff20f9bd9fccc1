<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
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
        <translation>Importar lista de palabras</translation>
    </message>
    <message>
        <source>The new catalog &quot;%1&quot; is %2.</source>
        <extracomment>%1 is the catalog&apos;s title, %2 its file name.</extracomment>
        <translation>El catálogo nuevo «%1» es el archivo %2.</translation>
    </message>
    <message>
        <source>&amp;Skipped lines:</source>
        <translation>Líneas &amp;omitidas:</translation>
    </message>
    <message>
        <source>Skipped lines</source>
        <translation>Líneas omitidas</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>Closes the list of skipped lines; %1 is how many more were skipped.</extracomment>
        <translation>... y %1 más.</translation>
    </message>
</context>
<context>
    <name>ImportTargetDialog</name>
    <message>
        <source>Import Word List</source>
        <translation>Importar lista de palabras</translation>
    </message>
    <message>
        <source>Import the phrases of %1 into:</source>
        <extracomment>%1 is the word list&apos;s file name.</extracomment>
        <translation>Importar las frases de %1 en:</translation>
    </message>
    <message>
        <source>A new catalog</source>
        <translation>Un catálogo nuevo</translation>
    </message>
    <message>
        <source>&amp;Catalog:</source>
        <translation>&amp;Catálogo:</translation>
    </message>
    <message>
        <source>&amp;Title of the new catalog:</source>
        <translation>&amp;Título del catálogo nuevo:</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>C&amp;ategoría:</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Title of the new catalog</source>
        <translation>Título del catálogo nuevo</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category&apos;s number and its name, in the list of categories.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Categoría %1</translation>
    </message>
    <message>
        <source>Please give the new catalog a title.</source>
        <translation>Ponle un título al catálogo nuevo, por favor.</translation>
    </message>
</context>
<context>
    <name>ImportWordListFlow</name>
    <message>
        <source>Word lists (*.txt *.csv *.kvtml)</source>
        <translation>Listas de palabras (*.txt *.csv *.kvtml)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>KVTML files (*.kvtml *.xml)</source>
        <translation>Archivos KVTML (*.kvtml *.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <extracomment>%1 is the word list&apos;s file name.</extracomment>
        <translation>Importando %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Importar lista de palabras</translation>
    </message>
    <message>
        <source>The import was cancelled: no catalog was changed.</source>
        <translation>Se ha cancelado la importación: no se ha cambiado ningún catálogo.</translation>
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
        <translation>Quibbets %1 (32 bits)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>NewCatalogDialog</name>
    <message>
        <source>Catalog Name:</source>
        <translation>Nombre del catálogo:</translation>
    </message>
    <message>
        <source>Category Name 1:</source>
        <translation>Nombre de la categoría 1:</translation>
    </message>
    <message>
        <source>Category Name 2:</source>
        <translation>Nombre de la categoría 2:</translation>
    </message>
    <message>
        <source>Category Name 3:</source>
        <translation>Nombre de la categoría 3:</translation>
    </message>
    <message>
        <source>Category Name 4:</source>
        <translation>Nombre de la categoría 4:</translation>
    </message>
    <message>
        <source>Category Name 5:</source>
        <translation>Nombre de la categoría 5:</translation>
    </message>
    <message>
        <source>Category Name 6:</source>
        <translation>Nombre de la categoría 6:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nombre del archivo:</translation>
    </message>
    <message>
        <source>Set up new file</source>
        <translation>Crear un archivo nuevo</translation>
    </message>
    <message>
        <source>Catalog File Name:</source>
        <translation>Nombre del archivo de catálogo:</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>File Does Not Exist, Create?</source>
        <translation>El archivo no existe. ¿Quieres crearlo?</translation>
    </message>
    <message>
        <source>FIle Not Found</source>
        <translation>Archivo no encontrado</translation>
    </message>
</context>
<context>
    <name>NewWordDialog</name>
    <message>
        <source>Type a phrase for the other player</source>
        <translation>Escribe una frase para el otro jugador</translation>
    </message>
    <message>
        <source>Word / Phrase</source>
        <translation>Palabra / frase</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>PcxImage</name>
    <message>
        <source>It is not a picture the game can read.</source>
        <translation>El archivo no es una imagen que el juego pueda leer.</translation>
    </message>
</context>
<context>
    <name>PhraseEditorDialog</name>
    <message>
        <source>Add / Edit</source>
        <translation>Añadir / Editar</translation>
    </message>
    <message>
        <source>Catalogs</source>
        <translation>Catálogos</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>List of Phrases</source>
        <translation>Lista de frases</translation>
    </message>
    <message>
        <source>Text Entry</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Modificar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>&amp;Imprimir lista</translation>
    </message>
    <message>
        <source>&amp;Catalogs</source>
        <translation>Ca&amp;tálogos</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>There is no catalog to add to.</source>
        <translation>No hay ningún catálogo al que añadir.</translation>
    </message>
    <message numerus="yes">
        <source>List contains %n phrases</source>
        <translation>
            <numerusform>La lista contiene %n frase</numerusform>
            <numerusform>La lista contiene %n frases</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureSetupDialog</name>
    <message>
        <source>Choose Pictures</source>
        <translation>Elegir imágenes</translation>
    </message>
    <message>
        <source>Quibbet %1</source>
        <extracomment>The preview of quibbet %1 (1 to 6), as a screen reader names it.</extracomment>
        <translation>Quibbet %1</translation>
    </message>
    <message>
        <source>Picture files:</source>
        <translation>Archivos de imagen:</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Archivos de imagen</translation>
    </message>
    <message>
        <source>&amp;Default Quibbets</source>
        <translation>Quibbets &amp;predeterminados</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>No pictures can be cut from it.</source>
        <translation>No se pueden recortar imágenes de este archivo.</translation>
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
        <translation>Jugadores</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Jugador 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Jugador 2</translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation>Contar puntuación</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Mejores puntuaciones</translation>
    </message>
    <message>
        <source>&amp;New Round</source>
        <translation>&amp;Nueva ronda</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>At least one of the names changed, Do you want to start a new round?</source>
        <translation>Al menos uno de los nombres ha cambiado. ¿Quieres empezar una nueva ronda?</translation>
    </message>
    <message>
        <source>New Round?</source>
        <translation>¿Nueva ronda?</translation>
    </message>
</context>
<context>
    <name>PluginPrinter</name>
    <message>
        <source>The game&apos;s printing module could not be loaded.</source>
        <translation>No se ha podido cargar el módulo de impresión del juego.</translation>
    </message>
</context>
<context>
    <name>ScoresDialog</name>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>This round:</source>
        <translation>Esta ronda:</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Partidas ganadas:</translation>
    </message>
    <message>
        <source>Top number of games won:</source>
        <translation>Más partidas ganadas:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>SoundSetupDialog</name>
    <message>
        <source>Sound Setup</source>
        <translation>Ajustar sonidos</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Carpetas:</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Carpeta actual</translation>
    </message>
    <message>
        <source>Wave files (*.wav):</source>
        <translation>Archivos Wave (*.wav):</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Archivos Wave</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>&amp;Restore Default</source>
        <translation>&amp;Restaurar predeterminados</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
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
        <translation>Elegir modo de juego</translation>
    </message>
    <message>
        <source>Catalog File</source>
        <translation>Archivo de catálogo</translation>
    </message>
    <message>
        <source>Categorie</source>
        <extracomment>The frame of the six categories; the English spelling is the game&apos;s own.</extracomment>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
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
