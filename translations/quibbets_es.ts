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
    <name>SplashWindow</name>
    <message>
        <source>Loading Quibbets 3 (32 Bit)</source>
        <translation>Cargando Quibbets 3 (32 bits)</translation>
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
