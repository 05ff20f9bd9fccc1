<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Quibbets</source>
        <translation>Acerca de Quibbets</translation>
    </message>
    <message>
        <source>QUIBBETS phrase game</source>
        <translation>QUIBBETS – juego de frases</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>%1 (32 Bit)</source>
        <translation>%1 (32 bits)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>Phrase board</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>Type a letter to guess it</source>
        <translation>Escribe una letra para adivinarla</translation>
    </message>
    <message>
        <source>F3 reads the board aloud; F4 tells the quibbets and seconds left</source>
        <translation>F3 lee el tablero en voz alta; F4 dice los quibbets y los segundos que quedan</translation>
    </message>
    <message>
        <source>Quibbet %1: standing</source>
        <translation>Quibbet %1: en pie</translation>
    </message>
    <message>
        <source>Press F2 or click the first picture for a phrase</source>
        <translation>Pulsa F2 o haz clic en la primera imagen para tener una frase</translation>
    </message>
    <message>
        <source>Quibbet %1: popped</source>
        <translation>Quibbet %1: reventado</translation>
    </message>
</context>
<context>
    <name>CatalogEditor</name>
    <message>
        <source>There is no catalog to add to.</source>
        <translation>No hay ningún catálogo al que añadir.</translation>
    </message>
</context>
<context>
    <name>CatalogFile</name>
    <message>
        <source>Reading it failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo leer: %1.</translation>
    </message>
    <message>
        <source>It is larger than any catalog the game reads (%1 MB). Move it out of the game&apos;s folder.</source>
        <translation>El archivo es más grande que cualquier catálogo que el juego pueda leer (%1 MB). Sácalo de la carpeta de juego.</translation>
    </message>
    <message>
        <source>Writing the new file failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir el archivo nuevo: %1.</translation>
    </message>
    <message>
        <source>There is no such file any more.</source>
        <translation>Ese archivo ya no existe.</translation>
    </message>
    <message>
        <source>A name holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>Un nombre contiene un carácter que un catálogo no puede guardar: cada carácter debe caber en un byte.</translation>
    </message>
    <message>
        <source>There is no such category.</source>
        <translation>Esa categoría no existe.</translation>
    </message>
    <message>
        <source>The phrase holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>La frase contiene un carácter que un catálogo no puede guardar: cada carácter debe caber en un byte.</translation>
    </message>
</context>
<context>
    <name>CatalogName</name>
    <message>
        <source>Bad catalog file name</source>
        <translation>Nombre de archivo de catálogo incorrecto</translation>
    </message>
    <message>
        <source>This file will be called %1</source>
        <extracomment>%1 is the catalog&apos;s file name, as &quot;MY_WORDS.CAT&quot;.</extracomment>
        <translation>Este archivo se llamará %1</translation>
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
        <translation>Un juego de adivinar frases para uno o dos jugadores.

El juego guarda sus ajustes, puntuaciones, jugadores y catálogos juntos en
una carpeta de juego, su carpeta de inicio: la que indica --folder, si no la
que indica la variable de entorno QUIBBETS_PLAY_DIR, si no
$XDG_DATA_HOME/quibbets (~/.local/share/quibbets). Una carpeta sin catálogos
recibe los catálogos de ejemplo cuando el juego empieza en ella. En una
carpeta se juega una sola partida a la vez.

--import y --export funcionan sin ventana; para ellos, --folder indica la
carpeta del catálogo, igual que para el juego.</translation>
    </message>
    <message>
        <source>Print these options and leave.</source>
        <translation>Muestra estas opciones y sale.</translation>
    </message>
    <message>
        <source>Print the version and leave.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Play in (or import into, export from) the folder &lt;dir&gt;.</source>
        <translation>Juega en la carpeta &lt;dir&gt; (o importa a ella, exporta desde ella).</translation>
    </message>
    <message>
        <source>Play in the per-user folder, $XDG_DATA_HOME/quibbets.</source>
        <translation>Juega en la carpeta propia del usuario, $XDG_DATA_HOME/quibbets.</translation>
    </message>
    <message>
        <source>Bring the phrases of a word list (plain text, CSV or KVTML) into a catalog, without a window. Needs --catalog.</source>
        <translation>Importa las frases de una lista de palabras (texto plano, CSV o KVTML) a un catálogo, sin ventana. Necesita --catalog.</translation>
    </message>
    <message>
        <source>The catalog --import fills; made when it does not exist.</source>
        <translation>El catálogo que llena --import; se crea si no existe.</translation>
    </message>
    <message>
        <source>The category (1 to 6) the phrases of a plain text list go to; 1 by default.</source>
        <translation>La categoría (1 a 6) a la que van las frases de una lista de texto plano; 1 por defecto.</translation>
    </message>
    <message>
        <source>The title of a catalog --import makes.</source>
        <translation>El título de un catálogo que crea --import.</translation>
    </message>
    <message>
        <source>Write the phrases of a catalog to standard output, without a window.</source>
        <translation>Escribe las frases de un catálogo en la salida estándar, sin ventana.</translation>
    </message>
    <message>
        <source>What --export writes: text (one phrase a line, the default) or csv (category,phrase).</source>
        <translation>Lo que escribe --export: text (una frase por línea, por defecto) o csv (category,phrase).</translation>
    </message>
    <message>
        <source>Speak &lt;code&gt; (de, en, es or fr) instead of the desktop&apos;s language.</source>
        <translation>Habla &lt;code&gt; (de, en, es o fr) en lugar del idioma del escritorio.</translation>
    </message>
    <message>
        <source>--%1 goes only with --%2.</source>
        <extracomment>%1 and %2 are option names (catalog, import...), shown after &quot;--&quot;.</extracomment>
        <translation>--%1 solo va con --%2.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argumento inesperado: %1</translation>
    </message>
    <message>
        <source>--language takes de, en, es or fr, not &quot;%1&quot;.</source>
        <translation>--language admite de, en, es o fr, no «%1».</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder necesita una carpeta.</translation>
    </message>
    <message>
        <source>--folder and --desktop name two different folders: give one of them.</source>
        <translation>--folder y --desktop indican dos carpetas distintas: da solo una.</translation>
    </message>
    <message>
        <source>--import and --export cannot be done at once.</source>
        <translation>--import y --export no pueden hacerse a la vez.</translation>
    </message>
    <message>
        <source>--desktop goes only with the game: use --folder with --%1.</source>
        <translation>--desktop solo va con el juego: usa --folder con --%1.</translation>
    </message>
    <message>
        <source>--import needs the word list to read.</source>
        <translation>--import necesita la lista de palabras que leer.</translation>
    </message>
    <message>
        <source>--import needs --catalog NAME.CAT: the catalog to fill.</source>
        <translation>--import necesita --catalog NAME.CAT: el catálogo que llenar.</translation>
    </message>
    <message>
        <source>--category takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--category admite un número del 1 al %1, no «%2».</translation>
    </message>
    <message>
        <source>--export needs the catalog to write out.</source>
        <translation>--export necesita el catálogo que escribir.</translation>
    </message>
    <message>
        <source>--format takes text or csv, not &quot;%1&quot;.</source>
        <translation>--format admite text o csv, no «%1».</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Prueba &apos;%1 --help&apos; para ver las opciones.</translation>
    </message>
    <message>
        <source>the game needs a window.</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>el juego necesita una ventana.</translation>
    </message>
</context>
<context>
    <name>CsvListReader</name>
    <message>
        <source>its quote is not closed on its line</source>
        <translation>sus comillas no se cierran en su línea</translation>
    </message>
    <message>
        <source>its quotes are not closed</source>
        <translation>sus comillas no se cierran</translation>
    </message>
    <message>
        <source>Its first row must name the columns, separated by commas, among them &quot;category&quot; and &quot;phrase&quot;.</source>
        <extracomment>&quot;category&quot; and &quot;phrase&quot; are the names the list&apos;s first row must give, as they are.</extracomment>
        <translation>La primera fila debe nombrar las columnas, separadas por comas, entre ellas «category» y «phrase».</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>a file</source>
        <extracomment>Stands for the file&apos;s name in a failure&apos;s first line when the name is not known.</extracomment>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>The game could not read %1.</source>
        <translation>El juego no pudo leer %1.</translation>
    </message>
    <message>
        <source>The game could not write %1.</source>
        <translation>El juego no pudo escribir %1.</translation>
    </message>
    <message>
        <source>The game could not print to %1.</source>
        <translation>El juego no pudo imprimir en %1.</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>La lista no se pudo escribir en %1.</translation>
    </message>
    <message>
        <source>The score table &quot;%1&quot; could not be read.</source>
        <translation>No se pudo leer la tabla de puntuaciones «%1».</translation>
    </message>
    <message>
        <source>No scores can be shown.</source>
        <translation>No se puede mostrar ninguna puntuación.</translation>
    </message>
    <message>
        <source>The names of earlier players in &quot;%1&quot; could not be read.</source>
        <translation>No se pudieron leer los nombres de jugadores anteriores en «%1».</translation>
    </message>
    <message>
        <source>Names typed now are kept for this game only.</source>
        <translation>Los nombres que escribas ahora solo se guardan para esta partida.</translation>
    </message>
    <message>
        <source>The names could not be saved in &quot;%1&quot;.</source>
        <translation>No se pudieron guardar los nombres en «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>«%1» no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>The pictures stay as they are.</source>
        <translation>Las imágenes se quedan como están.</translation>
    </message>
    <message>
        <source>No printer could take the list, and it could not be saved as %1.</source>
        <translation>Ninguna impresora pudo recibir la lista, y no se pudo guardar como %1.</translation>
    </message>
    <message>
        <source>Nothing went wrong.</source>
        <translation>No ha fallado nada.</translation>
    </message>
    <message>
        <source>Writing to it failed; the disk may be full. Nothing of the change was kept.</source>
        <translation>Falló la escritura; puede que el disco esté lleno. No se guardó nada del cambio.</translation>
    </message>
    <message>
        <source>The disk may be full, or the file read-only or damaged.</source>
        <translation>Puede que el disco esté lleno, o que el archivo sea de solo lectura o esté dañado.</translation>
    </message>
    <message>
        <source>The disk refused the write; it may be full.</source>
        <translation>El disco rechazó la escritura; puede que esté lleno.</translation>
    </message>
    <message>
        <source>The saved file is not complete: the disk may be full.</source>
        <translation>El archivo guardado no está completo: puede que el disco esté lleno.</translation>
    </message>
    <message>
        <source>Writing to it failed: %1. Nothing of the change was kept.</source>
        <translation>Falló la escritura: %1. No se guardó nada del cambio.</translation>
    </message>
    <message>
        <source>The system said: %1.</source>
        <translation>El sistema dijo: %1.</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>The phrase &quot;%1&quot; holds characters the game cannot keep.</source>
        <translation>La frase «%1» tiene caracteres que el juego no puede guardar.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; holds characters the game cannot keep.</source>
        <translation>La categoría «%1» tiene caracteres que el juego no puede guardar.</translation>
    </message>
    <message>
        <source>The phrase &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>La frase «%1» tiene caracteres que un catálogo no puede guardar.</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>El título «%1» tiene caracteres que un catálogo no puede guardar.</translation>
    </message>
    <message>
        <source>The catalog name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>El nombre de catálogo «%1» tiene caracteres que un catálogo no puede guardar.</translation>
    </message>
    <message>
        <source>The category name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>El nombre de categoría «%1» tiene caracteres que un catálogo no puede guardar.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds characters the players and score files cannot keep.</source>
        <translation>El nombre «%1» tiene caracteres que los archivos de jugadores y puntuaciones no pueden guardar.</translation>
    </message>
    <message>
        <source>Please type it without %1.</source>
        <translation>Por favor, escribe el texto sin %1.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>So that no two games write there at once, nothing is written. If no game is running there, remove %1 and start again; or start with --folder and another folder.</source>
        <translation>Para que nunca escriban allí dos partidas a la vez, no se escribe nada. Si no hay ninguna partida en marcha allí, borra %1 y vuelve a empezar; o empieza con --folder y otra carpeta.</translation>
    </message>
    <message>
        <source>The game has no folder to keep its files in.</source>
        <translation>El juego no tiene ninguna carpeta donde guardar sus archivos.</translation>
    </message>
    <message>
        <source>Start the game with --folder and a folder you can write to.</source>
        <translation>Inicia el juego con --folder y una carpeta en la que puedas escribir.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 is not an ordinary file of the folder (it is a link, a folder or a pipe).</source>
        <translation>No se puede bloquear la carpeta %1: su archivo de bloqueo %2 no es un archivo normal de la carpeta (es un enlace, una carpeta o una tubería).</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 is read-only or belongs to another user.</source>
        <translation>No se puede bloquear la carpeta %1: su archivo de bloqueo %2 es de solo lectura o pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>No se puede escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 cannot be opened. %3</source>
        <translation>No se puede bloquear la carpeta %1: su archivo de bloqueo %2 no se puede abrir. %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: the system said: %2.</source>
        <translation>No se puede bloquear la carpeta %1: el sistema dijo: %2.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 keeps changing.</source>
        <translation>No se puede bloquear la carpeta %1: su archivo de bloqueo %2 no deja de cambiar.</translation>
    </message>
    <message>
        <source>An import is running in the folder %1.</source>
        <translation>Hay una importación en marcha en la carpeta %1.</translation>
    </message>
    <message>
        <source>Wait until it has ended, then start again.</source>
        <translation>Espera a que termine y vuelve a empezar.</translation>
    </message>
    <message>
        <source>Quibbets is already running in the folder %1.</source>
        <translation>Quibbets ya se está ejecutando en la carpeta %1.</translation>
    </message>
    <message>
        <source>Switch to the game that is running, or close it and start again. To play a second game at the same time, start it with --folder and another folder.</source>
        <translation>Cambia a la partida en marcha, o ciérrala y vuelve a empezar. Para jugar una segunda partida a la vez, iníciala con --folder y otra carpeta.</translation>
    </message>
</context>
<context>
    <name>FolderStart</name>
    <message>
        <source>The folder %1 could not be made or opened.</source>
        <translation>No se pudo crear ni abrir la carpeta %1.</translation>
    </message>
    <message>
        <source>Start the game with --folder and a folder you can write to.</source>
        <translation>Inicia el juego con --folder y una carpeta en la que puedas escribir.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no entries in this list</source>
        <translation>Esta lista no tiene entradas</translation>
    </message>
    <message>
        <source>Please try another category</source>
        <translation>Prueba otra categoría</translation>
    </message>
    <message>
        <source>There is no such catalog.</source>
        <translation>Ese catálogo no existe.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a plain file name: the game keeps its files in its own folder, and their names hold no folder.</source>
        <translation>«%1» no es un nombre de archivo simple: el juego guarda sus archivos en su propia carpeta, y sus nombres no llevan carpeta.</translation>
    </message>
    <message>
        <source>The game has no folder to keep its files in.</source>
        <translation>El juego no tiene ninguna carpeta donde guardar sus archivos.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>No existe ese archivo.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a folder, a pipe or a device), so the game leaves it alone. Rename it or move it away.</source>
        <translation>No es un archivo normal (es una carpeta, una tubería o un dispositivo), así que el juego no lo toca. Cámbiale el nombre o muévelo a otro sitio.</translation>
    </message>
    <message>
        <source>It holds %1 MB, more than the %2 MB such a file may hold. Move it out of the way and the game starts a new one.</source>
        <translation>El archivo ocupa %1 MB, más de los %2 MB que puede tener un archivo así. Quítalo de en medio y el juego empezará uno nuevo.</translation>
    </message>
    <message>
        <source>The system said: %1.</source>
        <translation>El sistema dijo: %1.</translation>
    </message>
    <message>
        <source>It is a link that leads out of the game&apos;s folder %1, and the game writes only inside it. Put the file itself in its place.</source>
        <translation>Es un enlace que sale de la carpeta de juego %1, y el juego solo escribe dentro de ella. Pon el propio archivo en su lugar.</translation>
    </message>
    <message>
        <source>It is not named by its whole path, so the game cannot tell which file is meant. Choose it again.</source>
        <translation>El archivo no se indica con su ruta completa, así que el juego no sabe cuál es. Vuelve a elegirlo.</translation>
    </message>
    <message>
        <source>The new contents could not be written.</source>
        <translation>No se pudo escribir el nuevo contenido.</translation>
    </message>
    <message>
        <source>It would grow past the largest such file the game writes (%1 MB). Move it out of the game&apos;s folder.</source>
        <translation>El archivo superaría el tamaño máximo de los archivos de ese tipo que escribe el juego (%1 MB). Sácalo de la carpeta de juego.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation: de, es or fr. The game opens the help page written in it.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Quibbets help</source>
        <translation>Ayuda de Quibbets</translation>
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
        <translation>contiene «&amp;%1;», que la lista no declara</translation>
    </message>
    <message>
        <source>It declares entities of its own, which the game does not read.</source>
        <translation>La lista declara entidades propias, que el juego no lee.</translation>
    </message>
    <message>
        <source>It is not a KVTML file.</source>
        <translation>No es un archivo KVTML.</translation>
    </message>
    <message>
        <source>It is not in KVTML 2.0, the version the game reads.</source>
        <translation>No está en KVTML 2.0, la versión que lee el juego.</translation>
    </message>
    <message>
        <source>It holds no KVTML.</source>
        <translation>No contiene KVTML.</translation>
    </message>
    <message>
        <source>Its XML is damaged at line %1: %2.</source>
        <translation>El XML está dañado en la línea %1: %2.</translation>
    </message>
    <message>
        <source>elements nested deeper than %1</source>
        <translation>elementos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>The category a lesson without a name goes to; a catalog keeps only letters of one byte.</extracomment>
        <translation>Lección</translation>
    </message>
    <message>
        <source>in no lesson</source>
        <translation>en ninguna lección</translation>
    </message>
</context>
<context>
    <name>ListDecoder</name>
    <message>
        <source>It looks like UTF-16 text without a byte-order mark, which the game cannot read. Save it as UTF-8 and import it again.</source>
        <translation>Parece texto UTF-16 sin marca de orden de bytes, que el juego no puede leer. Guárdalo como UTF-8 y vuelve a importarlo.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Next Phrase</source>
        <translation>&amp;Siguiente frase</translation>
    </message>
    <message>
        <source>&amp;Players</source>
        <translation>&amp;Jugadores</translation>
    </message>
    <message>
        <source>&amp;Scores</source>
        <translation>&amp;Puntuaciones</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sa&amp;lir</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Change &amp;Sounds</source>
        <translation>Cambiar &amp;sonidos</translation>
    </message>
    <message>
        <source>Change &amp;Pictures</source>
        <translation>Cambiar &amp;imágenes</translation>
    </message>
    <message>
        <source>Setup &amp;Timer</source>
        <translation>Ajustar &amp;temporizador</translation>
    </message>
    <message>
        <source>&amp;Word Lists</source>
        <translation>&amp;Listas de frases</translation>
    </message>
    <message>
        <source>&amp;Import Word List...</source>
        <translation>Im&amp;portar lista de palabras...</translation>
    </message>
    <message>
        <source>&amp;Keep Score</source>
        <translation>&amp;Contar puntuación</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source>Sound On</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Timer On</source>
        <translation>Temporizador activado</translation>
    </message>
    <message>
        <source>Save Setup</source>
        <translation>Guardar ajustes</translation>
    </message>
    <message>
        <source>Show &amp;Buttons</source>
        <translation>Mostrar &amp;botones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Í&amp;ndice</translation>
    </message>
    <message>
        <source>&amp;About Quibbets...</source>
        <translation>&amp;Acerca de Quibbets...</translation>
    </message>
    <message>
        <source>Read the board</source>
        <translation>Leer el tablero</translation>
    </message>
    <message>
        <source>F3 reads the board aloud</source>
        <translation>F3 lee el tablero en voz alta</translation>
    </message>
    <message>
        <source>Quibbets and time left</source>
        <translation>Quibbets y tiempo restante</translation>
    </message>
    <message>
        <source>F4 tells the quibbets and the seconds left</source>
        <translation>F4 dice los quibbets y los segundos que quedan</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>QUIBBETS phrase game</source>
        <translation>QUIBBETS – juego de frases</translation>
    </message>
    <message>
        <source>The help could not be opened.</source>
        <translation>No se ha podido abrir la ayuda.</translation>
    </message>
    <message>
        <source>No program to show it was found.</source>
        <translation>No se ha encontrado ningún programa para mostrarla.</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>The switch Ctrl+S turns, spoken as it turns: &quot;Sound on&quot;, &quot;Sound off&quot;</extracomment>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>The switch Ctrl+T turns, spoken as it turns: &quot;Timer on&quot;, &quot;Timer off&quot;</extracomment>
        <translation>Temporizador</translation>
    </message>
</context>
<context>
    <name>MessageBoxPrompts</name>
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
    <name>NewCatalogSetup</name>
    <message>
        <source>All fields must have an entry</source>
        <translation>Hay que rellenar todos los campos</translation>
    </message>
    <message>
        <source>Filename is not valid</source>
        <translation>El nombre de archivo no es válido</translation>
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
    <name>PhraseEditor</name>
    <message>
        <source>No printer could take the list.</source>
        <extracomment>%1 is the whole path of the PDF file.</extracomment>
        <translation>Ninguna impresora pudo recibir la lista.</translation>
    </message>
    <message>
        <source>It was saved as %1</source>
        <translation>Se ha guardado como %1</translation>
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
    <name>PhraseIntake</name>
    <message>
        <source>no category given</source>
        <translation>no se indica ninguna categoría</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; holds characters a catalog cannot keep</source>
        <translation>su categoría «%1» tiene caracteres que un catálogo no puede guardar</translation>
    </message>
    <message>
        <source>the catalog has no category &quot;%1&quot;</source>
        <translation>el catálogo no tiene ninguna categoría «%1»</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; is past the first six</source>
        <translation>su categoría «%1» va después de las seis primeras</translation>
    </message>
    <message>
        <source>Category %1</source>
        <extracomment>The name a new catalog gives a category the list does not name; a catalog keeps only letters of one byte.</extracomment>
        <translation>Categoría %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>longer than %1 characters (%2)</source>
        <translation>más de %1 caracteres (%2)</translation>
    </message>
    <message>
        <source>holds characters a catalog cannot keep: %1</source>
        <translation>tiene caracteres que un catálogo no puede guardar: %1</translation>
    </message>
    <message>
        <source>holds a line break, a tab or another control character</source>
        <translation>tiene un salto de línea, un tabulador u otro carácter de control</translation>
    </message>
    <message>
        <source>already in category %1</source>
        <translation>ya está en la categoría %1</translation>
    </message>
    <message>
        <source>already in category &quot;%1&quot;</source>
        <translation>ya está en la categoría «%1»</translation>
    </message>
</context>
<context>
    <name>PhraseListFile</name>
    <message>
        <source>The phrase holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>La frase contiene un carácter que un catálogo no puede guardar: cada carácter debe caber en un byte.</translation>
    </message>
    <message>
        <source>Writing the new file failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>No se pudo escribir el archivo nuevo: %1.</translation>
    </message>
    <message>
        <source>A phrase holds a character the file cannot store: each must fit in one byte.</source>
        <translation>Una frase contiene un carácter que el archivo no puede guardar: cada carácter debe caber en un byte.</translation>
    </message>
</context>
<context>
    <name>PhraseListPrintout</name>
    <message>
        <source>File Name: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the catalog&apos;s whole path.</extracomment>
        <translation>Nombre de archivo: %1</translation>
    </message>
    <message>
        <source>Catalog: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the catalog&apos;s title.</extracomment>
        <translation>Catálogo: %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the category&apos;s name.</extracomment>
        <translation>Categoría: %1</translation>
    </message>
</context>
<context>
    <name>PhraseRule</name>
    <message>
        <source>Your Phrase is over the 25 character maxmimum.</source>
        <translation>Tu frase supera el máximo de 25 caracteres.</translation>
    </message>
    <message>
        <source>Remember blank spaces count as a character.</source>
        <translation>Recuerda que los espacios también cuentan como caracteres.</translation>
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
        <translation>Quibbets no puede abrir su ventana: el escritorio pide Wayland, y el soporte de Wayland de Qt no está instalado.
Instala el paquete qt6-wayland (sudo apt install qt6-wayland) o juega en X11 con QT_QPA_PLATFORM=xcb.</translation>
    </message>
</context>
<context>
    <name>PlayFolder</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>The sample catalogs could not be copied to %1.</source>
        <translation>No se pudieron copiar los catálogos de ejemplo en %1.</translation>
    </message>
    <message>
        <source>The sample catalogs %1 could not be copied to %2.</source>
        <translation>No se pudieron copiar los catálogos de ejemplo %1 en %2.</translation>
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
    <name>Prompts</name>
    <message>
        <source>Quibbets %1 (32 bit)</source>
        <extracomment>The title of a message box given none; %1 is the version. Keep the game&apos;s name.</extracomment>
        <translation>Quibbets %1 (32 bits)</translation>
    </message>
</context>
<context>
    <name>QtPrinter</name>
    <message>
        <source>Quibbets phrase list</source>
        <extracomment>The printout&apos;s name, as the printer&apos;s queue shows it.</extracomment>
        <translation>Lista de frases de Quibbets</translation>
    </message>
    <message>
        <source>The list could not be laid out as a PDF document.</source>
        <translation>No se pudo componer la lista como documento PDF.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>The game did not open it through its folder, so it leaves it alone.</source>
        <translation>El juego no abrió el archivo a través de su carpeta, así que no lo toca.</translation>
    </message>
</context>
<context>
    <name>RoundFlow</name>
    <message>
        <source>There is no phrase to guess.</source>
        <translation>No hay ninguna frase que adivinar.</translation>
    </message>
    <message>
        <source>This phrase is over, try another</source>
        <translation>Esta frase ya ha terminado, prueba otra</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>The name %1 holds characters the file cannot keep.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>El nombre %1 contiene caracteres que el archivo no puede guardar.</translation>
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
    <name>SorryDialog</name>
    <message>
        <source>I&apos;m Sorry, You didn&apos;t win this round. Hope you have better luck on the next one!</source>
        <translation>Lo siento, no has ganado esta ronda. ¡Mucha suerte en la próxima!</translation>
    </message>
    <message>
        <source>Sorry</source>
        <translation>Lo siento</translation>
    </message>
    <message>
        <source>&amp;Show Phrase</source>
        <translation>&amp;Ver la frase</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase</translation>
    </message>
</context>
<context>
    <name>SoundChoice</name>
    <message>
        <source>The sounds chosen are used until the game ends.</source>
        <translation>Los sonidos elegidos se usan hasta que termine el juego.</translation>
    </message>
    <message>
        <source>%1 plays its default sound, &quot;%2&quot;</source>
        <extracomment>One of the sounds played at the next start; %1 is the sound&apos;s caption (&quot;Win Game&quot;), %2 its file name.</extracomment>
        <translation>%1 suena con su sonido predeterminado, «%2»</translation>
    </message>
    <message>
        <source>%1 plays &quot;%2&quot;, the file stored before</source>
        <extracomment>One of the sounds played at the next start; %1 is the sound&apos;s caption (&quot;Win Game&quot;), %2 its file name.</extracomment>
        <translation>%1 suena con «%2», el archivo guardado antes</translation>
    </message>
    <message>
        <source>The file chosen for %1 cannot be stored in &quot;Sound.CFG&quot;: its name is longer than 100 characters or holds characters the file cannot keep.</source>
        <extracomment>%1 names the sounds, as &quot;Win Game, Lose Game&quot;.</extracomment>
        <translation>El archivo elegido para %1 no se puede guardar en «Sound.CFG»: su nombre tiene más de 100 caracteres o contiene caracteres que el archivo no puede guardar.</translation>
    </message>
    <message>
        <source>It is used until the game ends. At the next start, %1.</source>
        <extracomment>%1 tells what each sound plays then, joined by &quot;; &quot;.</extracomment>
        <translation>Se usa hasta que termine el juego. En el próximo inicio: %1.</translation>
    </message>
    <message>
        <source>Quibbet Pop</source>
        <translation>Quibbet explota</translation>
    </message>
    <message>
        <source>Letter Click</source>
        <translation>Clic de letra</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Ronda ganada</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Ronda perdida</translation>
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
    <name>SplashWindow</name>
    <message>
        <source>Loading Quibbets 3 (32 Bit)</source>
        <translation>Cargando Quibbets 3 (32 bits)</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>1 word</source>
        <translation>1 palabra</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n palabra</numerusform>
            <numerusform>%n palabras</numerusform>
        </translation>
    </message>
    <message>
        <source>1 letter</source>
        <translation>1 letra</translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <translation>
            <numerusform>%n letra</numerusform>
            <numerusform>%n letras</numerusform>
        </translation>
    </message>
    <message>
        <source>1 other character shown</source>
        <translation>1 carácter más a la vista</translation>
    </message>
    <message numerus="yes">
        <source>%n other characters shown</source>
        <translation>
            <numerusform>%n carácter más a la vista</numerusform>
            <numerusform>%n caracteres más a la vista</numerusform>
        </translation>
    </message>
    <message>
        <source>no quibbets left</source>
        <translation>no quedan quibbets</translation>
    </message>
    <message>
        <source>1 quibbet left</source>
        <translation>queda 1 quibbet</translation>
    </message>
    <message numerus="yes">
        <source>%n quibbets left</source>
        <translation>
            <numerusform>queda %n quibbet</numerusform>
            <numerusform>quedan %n quibbets</numerusform>
        </translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A letter of the phrase still hidden, as the board is read out.</extracomment>
        <translation>vacía</translation>
    </message>
    <message>
        <source>No phrase on the board. Press F2 for a phrase.</source>
        <translation>No hay ninguna frase en el tablero. Pulsa F2 para una frase.</translation>
    </message>
    <message>
        <source>New phrase: %1, %2 and %3</source>
        <extracomment>%1 counts the words (&quot;2 words&quot;), %2 the letters to find (&quot;11 letters&quot;), %3 the digits and signs shown at once (&quot;1 other character shown&quot;).</extracomment>
        <translation>Nueva frase: %1, %2 y %3</translation>
    </message>
    <message>
        <source>New phrase: %1, %2</source>
        <extracomment>%1 counts the words (&quot;2 words&quot;), %2 the letters to find (&quot;11 letters&quot;).</extracomment>
        <translation>Nueva frase: %1, %2</translation>
    </message>
    <message>
        <source>%1: already used</source>
        <extracomment>%1 is the letter guessed.</extracomment>
        <translation>%1: ya usada</translation>
    </message>
    <message>
        <source>%1: 1 found</source>
        <extracomment>%1 is the letter guessed, found once in the phrase.</extracomment>
        <translation>%1: encontrada 1 vez</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n found</source>
        <extracomment>%1 is the letter guessed; %n counts where the phrase holds it.</extracomment>
        <translation>
            <numerusform>%1: encontrada %n vez</numerusform>
            <numerusform>%1: encontrada %n veces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not in the phrase, %2</source>
        <extracomment>%1 is the letter guessed; %2 tells the quibbets left (&quot;5 quibbets left&quot;).</extracomment>
        <translation>%1: no está en la frase, %2</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>¡Has ganado!</translation>
    </message>
    <message>
        <source>The phrase: %1</source>
        <extracomment>%1 is the phrase that was found.</extracomment>
        <translation>La frase: %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <extracomment>%1 is the name of the player whose turn it is.</extracomment>
        <translation>Jugador: %1</translation>
    </message>
    <message>
        <source>%1 on</source>
        <extracomment>%1 is the switch turned by its key: Sound or Timer.</extracomment>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1 off</source>
        <extracomment>%1 is the switch turned by its key: Sound or Timer.</extracomment>
        <translation>%1: desactivado</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>queda 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>queda %n segundo</numerusform>
            <numerusform>quedan %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>¡Se acabó el tiempo!</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <extracomment>%1 counts the phrase&apos;s characters, gaps left out; %2 is the letter shown there, or &quot;blank&quot;.</extracomment>
        <translation>Posición %1: %2</translation>
    </message>
    <message>
        <source>Letter %1: used, right</source>
        <extracomment>A letter button tried in this round, which the phrase holds; %1 is its letter.</extracomment>
        <translation>Letra %1: usada, correcta</translation>
    </message>
    <message>
        <source>Letter %1: used, wrong</source>
        <extracomment>A letter button tried in this round, which the phrase does not hold; %1 is its letter.</extracomment>
        <translation>Letra %1: usada, incorrecta</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>A letter button; %1 is its letter.</extracomment>
        <translation>Letra %1</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Catalog:</source>
        <translation>Catálogo:</translation>
    </message>
    <message>
        <source>Catalog: %1</source>
        <translation>Catálogo: %1</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Jugador:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <translation>Categoría: %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <translation>Jugador: %1</translation>
    </message>
</context>
<context>
    <name>StyleDraw</name>
    <message>
        <source>It is not a catalog of the play folder.</source>
        <translation>No es un catálogo de la carpeta de juego.</translation>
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
        <translation>una nota, no una frase</translation>
    </message>
</context>
<context>
    <name>TimerDialog</name>
    <message>
        <source>Set time functions</source>
        <translation>Ajustar temporizador</translation>
    </message>
    <message>
        <source>Reset the timer after:</source>
        <translation>Reiniciar el temporizador al:</translation>
    </message>
    <message>
        <source>C&amp;ompleting the phrase</source>
        <translation>Completar la &amp;frase</translation>
    </message>
    <message>
        <source>&amp;Selecting a correct letter</source>
        <translation>Elegir una letra co&amp;rrecta</translation>
    </message>
    <message>
        <source>S&amp;electing any letter</source>
        <translation>Elegir cual&amp;quier letra</translation>
    </message>
    <message>
        <source>Length of time allowed</source>
        <translation>Tiempo permitido</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message numerus="yes">
        <source> %n Seconds</source>
        <translation>
            <numerusform> %n segundo</numerusform>
            <numerusform> %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ToolBar</name>
    <message>
        <source> Next Phrase </source>
        <translation> Siguiente frase </translation>
    </message>
    <message>
        <source> Setup Timer </source>
        <translation> Ajustar temporizador </translation>
    </message>
    <message>
        <source> Change Sounds </source>
        <translation> Cambiar sonidos </translation>
    </message>
    <message>
        <source> New Pictures </source>
        <translation> Nuevas imágenes </translation>
    </message>
    <message>
        <source> Edit Lists </source>
        <translation> Editar listas </translation>
    </message>
    <message>
        <source> Players </source>
        <translation> Jugadores </translation>
    </message>
    <message>
        <source> Save Setup </source>
        <translation> Guardar ajustes </translation>
    </message>
    <message>
        <source> Exit Game </source>
        <translation> Salir del juego </translation>
    </message>
    <message>
        <source>1Player</source>
        <translation>1 jugador</translation>
    </message>
    <message>
        <source> 1 Player Game </source>
        <translation> Un jugador </translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 jugadores</translation>
    </message>
    <message>
        <source> 2 Player Game </source>
        <translation> Dos jugadores </translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source> Scores On/Off </source>
        <translation> Puntuación sí/no </translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source> Sound On/Off </source>
        <translation> Sonido sí/no </translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source> Timer On/Off </source>
        <translation> Temporizador sí/no </translation>
    </message>
</context>
<context>
    <name>TurnBar</name>
    <message>
        <source>Time left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>F4 tells the quibbets and the seconds left</source>
        <translation>F4 dice los quibbets y los segundos que quedan</translation>
    </message>
    <message numerus="yes">
        <source>Time left: %n seconds</source>
        <translation>
            <numerusform>Tiempo restante: %n segundo</numerusform>
            <numerusform>Tiempo restante: %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TwoPlayerEntry</name>
    <message>
        <source>Person / People</source>
        <translation>Persona / Gente</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lugar</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Cosa</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Frase hecha</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Potpourie</source>
        <translation>Popurrí</translation>
    </message>
    <message>
        <source>Potpourri</source>
        <translation>Popurrí</translation>
    </message>
    <message>
        <source>Other (Enter below)</source>
        <translation>Otra (escríbela abajo)</translation>
    </message>
    <message>
        <source>Enter a phrase</source>
        <translation>Escribe una frase</translation>
    </message>
    <message>
        <source>N/A in two player mode</source>
        <extracomment>Shown on the board where a catalog&apos;s title stands, 25 characters at most.</extracomment>
        <translation>No aplica con 2 jugadores</translation>
    </message>
    <message>
        <source>The phrase is played all the same.</source>
        <translation>La frase se juega igualmente.</translation>
    </message>
</context>
<context>
    <name>WordListCommand</name>
    <message>
        <source>&quot;%1&quot; is not a catalog name: up to eight letters, digits or underscores, then .CAT (such as %2).</source>
        <translation>«%1» no es un nombre de catálogo: hasta ocho letras, cifras o guiones bajos, y luego .CAT (como %2).</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is longer than the %2 characters a catalog&apos;s title holds: give a shorter one.</source>
        <translation>El título «%1» tiene más de los %2 caracteres que admite el título de un catálogo: da uno más corto.</translation>
    </message>
    <message>
        <source>%1 is there already, so it keeps its own title: --title names a new catalog.</source>
        <translation>%1 ya existe, así que conserva su propio título: --title da nombre a un catálogo nuevo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a catalog name: up to eight letters, digits or underscores, then .CAT.</source>
        <translation>«%1» no es un nombre de catálogo: hasta ocho letras, cifras o guiones bajos, y luego .CAT.</translation>
    </message>
    <message>
        <source>--category takes a number from 1 to 6, not &quot;%1&quot;.</source>
        <translation>--category admite un número del 1 al 6, no «%1».</translation>
    </message>
    <message>
        <source>--import needs the word list to read.</source>
        <translation>--import necesita la lista de palabras que leer.</translation>
    </message>
    <message>
        <source>--import needs --catalog NAME.CAT, the catalog to fill.</source>
        <translation>--import necesita --catalog NAME.CAT, el catálogo que llenar.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines passed over.</source>
        <translation>
            <numerusform>... y %n línea más omitida.</numerusform>
            <numerusform>... y %n líneas más omitidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>--format takes text or csv, not &quot;%1&quot;.</source>
        <translation>--format admite text o csv, no «%1».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a catalog of the play folder.</source>
        <translation>«%1» no es un catálogo de la carpeta de juego.</translation>
    </message>
    <message>
        <source>The phrases could not all be written out.</source>
        <translation>No se pudieron escribir todas las frases.</translation>
    </message>
</context>
<context>
    <name>WordListImport</name>
    <message>
        <source>Its phrases are written in letters a catalog cannot keep (%1): a catalog keeps only letters of one byte, as Western European languages use. Import a list in such a language.</source>
        <translation>Las frases de la lista están escritas con letras que un catálogo no puede guardar (%1): un catálogo solo guarda letras de un byte, como las que usan las lenguas de Europa occidental. Importa una lista en una de esas lenguas.</translation>
    </message>
    <message>
        <source>No line of it could be read as a phrase, so no catalog was changed or made.</source>
        <translation>Ninguna línea de la lista se pudo leer como frase, así que no se cambió ni se creó ningún catálogo.</translation>
    </message>
    <message>
        <source>Imported 1 phrase into %1, skipped %2.</source>
        <translation>1 frase importada en %1; omitidas: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n phrases into %1, skipped %2.</source>
        <translation>
            <numerusform>%n frase importada en %1; omitidas: %2.</numerusform>
            <numerusform>%n frases importadas en %1; omitidas: %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>It holds %1 MB, more than the %2 MB a word list may hold. Split it into smaller lists.</source>
        <translation>La lista ocupa %1 MB, más de los %2 MB que puede tener una lista de palabras. Divídela en listas más pequeñas.</translation>
    </message>
    <message>
        <source>Word List</source>
        <extracomment>The title of a new catalog when the list gives none; a catalog keeps only letters of one byte.</extracomment>
        <translation>Lista de palabras</translation>
    </message>
    <message>
        <source>There is no category %1: a catalog has categories 1 to 6.</source>
        <translation>No hay ninguna categoría %1: un catálogo tiene las categorías 1 a 6.</translation>
    </message>
    <message>
        <source>It is not a whole catalog: it lacks some of the title and the six category names.</source>
        <translation>No es un catálogo completo: le falta parte del título y de los seis nombres de categoría.</translation>
    </message>
    <message>
        <source>The catalog would grow past %1 MB, the most a catalog may hold. Import the list into a new catalog.</source>
        <translation>El catálogo superaría los %1 MB, lo máximo que puede tener un catálogo. Importa la lista en un catálogo nuevo.</translation>
    </message>
    <message>
        <source>It changed while the list was read.</source>
        <translation>El catálogo cambió mientras se leía la lista.</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the line&apos;s number, %2 the phrase, %3 why it was passed over.</extracomment>
        <translation>Línea %1, «%2»: %3.</translation>
    </message>
</context>
<context>
    <name>YippeeDialog</name>
    <message>
        <source>YOU
WIN!</source>
        <extracomment>The won-round picture&apos;s words, one to a line (drawn large: keep them short)</extracomment>
        <translation>¡HAS
GANADO!</translation>
    </message>
    <message>
        <source>YOU WIN!</source>
        <translation>¡HAS GANADO!</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
</TS>
