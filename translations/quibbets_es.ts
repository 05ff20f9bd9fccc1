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
    <name>CatalogEditor</name>
    <message>
        <source>The phrase &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the phrase as typed.</extracomment>
        <translation>La frase «%1» contiene caracteres que un catálogo no puede guardar.</translation>
    </message>
    <message>
        <source>Please type it without %1.</source>
        <extracomment>%1 lists the characters to leave out, a blank between them.</extracomment>
        <translation>Vuelve a escribir el texto sin %1.</translation>
    </message>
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
        <translation>Vuelve a escribir el texto sin %1.</translation>
    </message>
    <message>
        <source>All fields must have an entry</source>
        <translation>Hay que rellenar todos los campos</translation>
    </message>
    <message>
        <source>The catalog name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the catalog&apos;s name as typed.</extracomment>
        <translation>El nombre de catálogo «%1» contiene caracteres que un catálogo no puede guardar.</translation>
    </message>
    <message>
        <source>The category name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the category&apos;s name as typed.</extracomment>
        <translation>El nombre de categoría «%1» contiene caracteres que un catálogo no puede guardar.</translation>
    </message>
    <message>
        <source>Filename is not valid</source>
        <translation>El nombre de archivo no es válido</translation>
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
    <name>StyleDraw</name>
    <message>
        <source>It is not a catalog of the play folder.</source>
        <translation>No es un catálogo de la carpeta de juego.</translation>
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
        <source>Please type it without %1.</source>
        <extracomment>%1 lists the characters to leave out, a blank between them.</extracomment>
        <translation>Vuelve a escribir el texto sin %1.</translation>
    </message>
    <message>
        <source>Enter a phrase</source>
        <translation>Escribe una frase</translation>
    </message>
    <message>
        <source>The phrase &quot;%1&quot; holds characters the game cannot keep.</source>
        <extracomment>%1 is the phrase as typed.</extracomment>
        <translation>La frase «%1» contiene caracteres que el juego no puede guardar.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; holds characters the game cannot keep.</source>
        <extracomment>%1 is the category as typed.</extracomment>
        <translation>La categoría «%1» contiene caracteres que el juego no puede guardar.</translation>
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
