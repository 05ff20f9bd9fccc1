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
    <name>CatalogEditor</name>
    <message>
        <source>There is no catalog to add to.</source>
        <translation>Il n&apos;y a aucun catalogue auquel ajouter.</translation>
    </message>
</context>
<context>
    <name>CatalogFile</name>
    <message>
        <source>Reading it failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>La lecture a échoué : %1.</translation>
    </message>
    <message>
        <source>It is larger than any catalog the game reads (%1 MB). Move it out of the game&apos;s folder.</source>
        <translation>Le fichier est plus grand que tout catalogue que le jeu peut lire (%1 Mo). Déplacez-le hors du dossier de jeu.</translation>
    </message>
    <message>
        <source>Writing the new file failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>L&apos;écriture du nouveau fichier a échoué : %1.</translation>
    </message>
    <message>
        <source>There is no such file any more.</source>
        <translation>Ce fichier n&apos;existe plus.</translation>
    </message>
    <message>
        <source>A name holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>Un nom contient un caractère qu&apos;un catalogue ne peut pas enregistrer : chaque caractère doit tenir sur un octet.</translation>
    </message>
    <message>
        <source>There is no such category.</source>
        <translation>Cette catégorie n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The phrase holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>L&apos;expression contient un caractère qu&apos;un catalogue ne peut pas enregistrer : chaque caractère doit tenir sur un octet.</translation>
    </message>
</context>
<context>
    <name>CatalogName</name>
    <message>
        <source>Bad catalog file name</source>
        <translation>Nom de fichier de catalogue incorrect</translation>
    </message>
    <message>
        <source>This file will be called %1</source>
        <extracomment>%1 is the catalog&apos;s file name, as &quot;MY_WORDS.CAT&quot;.</extracomment>
        <translation>Ce fichier s&apos;appellera %1</translation>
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
        <translation>Un jeu où l&apos;on devine des expressions, pour un ou deux joueurs.

Le jeu garde ses réglages, ses scores, ses joueurs et ses catalogues dans un
seul dossier de jeu, son dossier de départ : celui que nomme --folder, sinon
celui que nomme la variable d&apos;environnement QUIBBETS_PLAY_DIR, sinon
$XDG_DATA_HOME/quibbets (~/.local/share/quibbets). Un dossier sans catalogue
reçoit les catalogues d&apos;exemple quand le jeu y démarre. Une seule partie se
joue à la fois dans un dossier.

--import et --export fonctionnent sans fenêtre ; pour eux, --folder nomme le
dossier du catalogue, comme pour le jeu.</translation>
    </message>
    <message>
        <source>Print these options and leave.</source>
        <translation>Afficher ces options et quitter.</translation>
    </message>
    <message>
        <source>Print the version and leave.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Play in (or import into, export from) the folder &lt;dir&gt;.</source>
        <translation>Jouer dans le dossier &lt;dir&gt; (ou y importer, en exporter).</translation>
    </message>
    <message>
        <source>Play in the per-user folder, $XDG_DATA_HOME/quibbets.</source>
        <translation>Jouer dans le dossier propre à l&apos;utilisateur, $XDG_DATA_HOME/quibbets.</translation>
    </message>
    <message>
        <source>Bring the phrases of a word list (plain text, CSV or KVTML) into a catalog, without a window. Needs --catalog.</source>
        <translation>Importer les expressions d&apos;une liste de mots (texte brut, CSV ou KVTML) dans un catalogue, sans fenêtre. Demande --catalog.</translation>
    </message>
    <message>
        <source>The catalog --import fills; made when it does not exist.</source>
        <translation>Le catalogue que remplit --import ; créé s&apos;il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The category (1 to 6) the phrases of a plain text list go to; 1 by default.</source>
        <translation>La catégorie (1 à 6) où vont les expressions d&apos;une liste en texte brut ; 1 par défaut.</translation>
    </message>
    <message>
        <source>The title of a catalog --import makes.</source>
        <translation>Le titre d&apos;un catalogue que crée --import.</translation>
    </message>
    <message>
        <source>Write the phrases of a catalog to standard output, without a window.</source>
        <translation>Écrire les expressions d&apos;un catalogue sur la sortie standard, sans fenêtre.</translation>
    </message>
    <message>
        <source>What --export writes: text (one phrase a line, the default) or csv (category,phrase).</source>
        <translation>Ce qu&apos;écrit --export : text (une expression par ligne, par défaut) ou csv (category,phrase).</translation>
    </message>
    <message>
        <source>Speak &lt;code&gt; (de, en, es or fr) instead of the desktop&apos;s language.</source>
        <translation>Parler &lt;code&gt; (de, en, es ou fr) au lieu de la langue du bureau.</translation>
    </message>
    <message>
        <source>--%1 goes only with --%2.</source>
        <extracomment>%1 and %2 are option names (catalog, import...), shown after &quot;--&quot;.</extracomment>
        <translation>--%1 ne va qu&apos;avec --%2.</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>Argument inattendu : %1</translation>
    </message>
    <message>
        <source>--language takes de, en, es or fr, not &quot;%1&quot;.</source>
        <translation>--language prend de, en, es ou fr, pas « %1 ».</translation>
    </message>
    <message>
        <source>--folder needs a folder.</source>
        <translation>--folder demande un dossier.</translation>
    </message>
    <message>
        <source>--folder and --desktop name two different folders: give one of them.</source>
        <translation>--folder et --desktop nomment deux dossiers différents : n&apos;en donnez qu&apos;un.</translation>
    </message>
    <message>
        <source>--import and --export cannot be done at once.</source>
        <translation>--import et --export ne peuvent pas se faire en même temps.</translation>
    </message>
    <message>
        <source>--desktop goes only with the game: use --folder with --%1.</source>
        <translation>--desktop ne va qu&apos;avec le jeu : utilisez --folder avec --%1.</translation>
    </message>
    <message>
        <source>--import needs the word list to read.</source>
        <translation>--import demande la liste de mots à lire.</translation>
    </message>
    <message>
        <source>--import needs --catalog NAME.CAT: the catalog to fill.</source>
        <translation>--import demande --catalog NAME.CAT : le catalogue à remplir.</translation>
    </message>
    <message>
        <source>--category takes a number from 1 to %1, not &quot;%2&quot;.</source>
        <translation>--category prend un nombre de 1 à %1, pas « %2 ».</translation>
    </message>
    <message>
        <source>--export needs the catalog to write out.</source>
        <translation>--export demande le catalogue à écrire.</translation>
    </message>
    <message>
        <source>--format takes text or csv, not &quot;%1&quot;.</source>
        <translation>--format prend text ou csv, pas « %1 ».</translation>
    </message>
</context>
<context>
    <name>CommandRunner</name>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <extracomment>%1 is the program&apos;s name.</extracomment>
        <translation>Essayez &apos;%1 --help&apos; pour voir les options.</translation>
    </message>
    <message>
        <source>the game needs a window.</source>
        <extracomment>Printed after the program&apos;s name and a colon.</extracomment>
        <translation>le jeu a besoin d&apos;une fenêtre.</translation>
    </message>
</context>
<context>
    <name>CsvListReader</name>
    <message>
        <source>its quote is not closed on its line</source>
        <translation>son guillemet n&apos;est pas fermé sur sa ligne</translation>
    </message>
    <message>
        <source>its quotes are not closed</source>
        <translation>ses guillemets ne sont pas fermés</translation>
    </message>
    <message>
        <source>Its first row must name the columns, separated by commas, among them &quot;category&quot; and &quot;phrase&quot;.</source>
        <extracomment>&quot;category&quot; and &quot;phrase&quot; are the names the list&apos;s first row must give, as they are.</extracomment>
        <translation>La première ligne doit nommer les colonnes, séparées par des virgules, dont « category » et « phrase ».</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>a file</source>
        <extracomment>Stands for the file&apos;s name in a failure&apos;s first line when the name is not known.</extracomment>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>The game could not read %1.</source>
        <translation>Le jeu n&apos;a pas pu lire %1.</translation>
    </message>
    <message>
        <source>The game could not write %1.</source>
        <translation>Le jeu n&apos;a pas pu écrire %1.</translation>
    </message>
    <message>
        <source>The game could not print to %1.</source>
        <translation>Le jeu n&apos;a pas pu imprimer sur %1.</translation>
    </message>
    <message>
        <source>The list could not be written to %1.</source>
        <translation>La liste n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>The score table &quot;%1&quot; could not be read.</source>
        <translation>Le tableau des scores « %1 » n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>No scores can be shown.</source>
        <translation>Aucun score ne peut être affiché.</translation>
    </message>
    <message>
        <source>The names of earlier players in &quot;%1&quot; could not be read.</source>
        <translation>Les noms des joueurs précédents dans « %1 » n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Names typed now are kept for this game only.</source>
        <translation>Les noms saisis maintenant ne sont gardés que pour cette partie.</translation>
    </message>
    <message>
        <source>The names could not be saved in &quot;%1&quot;.</source>
        <translation>Les noms n&apos;ont pas pu être enregistrés dans « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read as a picture.</source>
        <translation>« %1 » ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>The pictures stay as they are.</source>
        <translation>Les images restent telles qu&apos;elles sont.</translation>
    </message>
    <message>
        <source>No printer could take the list, and it could not be saved as %1.</source>
        <translation>Aucune imprimante n&apos;a pu prendre la liste, et elle n&apos;a pas pu être enregistrée sous %1.</translation>
    </message>
    <message>
        <source>Nothing went wrong.</source>
        <translation>Rien ne s&apos;est mal passé.</translation>
    </message>
    <message>
        <source>Writing to it failed; the disk may be full. Nothing of the change was kept.</source>
        <translation>L&apos;écriture a échoué ; le disque est peut-être plein. Rien de la modification n&apos;a été gardé.</translation>
    </message>
    <message>
        <source>The disk may be full, or the file read-only or damaged.</source>
        <translation>Le disque est peut-être plein, ou le fichier en lecture seule ou endommagé.</translation>
    </message>
    <message>
        <source>The disk refused the write; it may be full.</source>
        <translation>Le disque a refusé l&apos;écriture ; il est peut-être plein.</translation>
    </message>
    <message>
        <source>The saved file is not complete: the disk may be full.</source>
        <translation>Le fichier enregistré n&apos;est pas complet : le disque est peut-être plein.</translation>
    </message>
    <message>
        <source>Writing to it failed: %1. Nothing of the change was kept.</source>
        <translation>L&apos;écriture a échoué : %1. Rien de la modification n&apos;a été gardé.</translation>
    </message>
    <message>
        <source>The system said: %1.</source>
        <translation>Le système a répondu : %1.</translation>
    </message>
</context>
<context>
    <name>FixedText</name>
    <message>
        <source>The phrase &quot;%1&quot; holds characters the game cannot keep.</source>
        <translation>L&apos;expression « %1 » contient des caractères que le jeu ne peut pas garder.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; holds characters the game cannot keep.</source>
        <translation>La catégorie « %1 » contient des caractères que le jeu ne peut pas garder.</translation>
    </message>
    <message>
        <source>The phrase &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>L&apos;expression « %1 » contient des caractères qu&apos;un catalogue ne peut pas garder.</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>Le titre « %1 » contient des caractères qu&apos;un catalogue ne peut pas garder.</translation>
    </message>
    <message>
        <source>The catalog name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>Le nom de catalogue « %1 » contient des caractères qu&apos;un catalogue ne peut pas garder.</translation>
    </message>
    <message>
        <source>The category name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <translation>Le nom de catégorie « %1 » contient des caractères qu&apos;un catalogue ne peut pas garder.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; holds characters the players and score files cannot keep.</source>
        <translation>Le nom « %1 » contient des caractères que les fichiers des joueurs et des scores ne peuvent pas garder.</translation>
    </message>
    <message>
        <source>Please type it without %1.</source>
        <translation>Veuillez saisir le texte sans %1.</translation>
    </message>
</context>
<context>
    <name>FolderLock</name>
    <message>
        <source>So that no two games write there at once, nothing is written. If no game is running there, remove %1 and start again; or start with --folder and another folder.</source>
        <translation>Pour que deux parties n&apos;y écrivent jamais en même temps, rien n&apos;est écrit. Si aucune partie n&apos;y est en cours, supprimez %1 et recommencez ; ou démarrez avec --folder et un autre dossier.</translation>
    </message>
    <message>
        <source>The game has no folder to keep its files in.</source>
        <translation>Le jeu n&apos;a pas de dossier où garder ses fichiers.</translation>
    </message>
    <message>
        <source>Start the game with --folder and a folder you can write to.</source>
        <translation>Démarrez le jeu avec --folder et un dossier où vous pouvez écrire.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 is not an ordinary file of the folder (it is a link, a folder or a pipe).</source>
        <translation>Le dossier %1 ne peut pas être verrouillé : son fichier de verrou %2 n&apos;est pas un fichier ordinaire du dossier (c&apos;est un lien, un dossier ou un tube).</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 is read-only or belongs to another user.</source>
        <translation>Le dossier %1 ne peut pas être verrouillé : son fichier de verrou %2 est en lecture seule ou appartient à un autre utilisateur.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written.</source>
        <translation>Impossible d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 cannot be opened. %3</source>
        <translation>Le dossier %1 ne peut pas être verrouillé : son fichier de verrou %2 ne peut pas être ouvert. %3</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: the system said: %2.</source>
        <translation>Le dossier %1 ne peut pas être verrouillé (le système a répondu : %2).</translation>
    </message>
    <message>
        <source>The folder %1 cannot be locked: its lock file %2 keeps changing.</source>
        <translation>Le dossier %1 ne peut pas être verrouillé : son fichier de verrou %2 change sans cesse.</translation>
    </message>
    <message>
        <source>An import is running in the folder %1.</source>
        <translation>Une importation est en cours dans le dossier %1.</translation>
    </message>
    <message>
        <source>Wait until it has ended, then start again.</source>
        <translation>Attendez qu&apos;elle soit terminée, puis recommencez.</translation>
    </message>
    <message>
        <source>Quibbets is already running in the folder %1.</source>
        <translation>Quibbets est déjà en cours dans le dossier %1.</translation>
    </message>
    <message>
        <source>Switch to the game that is running, or close it and start again. To play a second game at the same time, start it with --folder and another folder.</source>
        <translation>Passez à la partie en cours, ou fermez-la et recommencez. Pour jouer une deuxième partie en même temps, démarrez-la avec --folder et un autre dossier.</translation>
    </message>
</context>
<context>
    <name>FolderStart</name>
    <message>
        <source>The folder %1 could not be made or opened.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé ou ouvert.</translation>
    </message>
    <message>
        <source>Start the game with --folder and a folder you can write to.</source>
        <translation>Démarrez le jeu avec --folder et un dossier où vous pouvez écrire.</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>There are no entries in this list</source>
        <translation>Cette liste ne contient aucune entrée</translation>
    </message>
    <message>
        <source>Please try another category</source>
        <translation>Veuillez essayer une autre catégorie</translation>
    </message>
    <message>
        <source>There is no such catalog.</source>
        <translation>Ce catalogue n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>&quot;%1&quot; is not a plain file name: the game keeps its files in its own folder, and their names hold no folder.</source>
        <translation>« %1 » n&apos;est pas un simple nom de fichier : le jeu garde ses fichiers dans son propre dossier, et leurs noms ne contiennent aucun dossier.</translation>
    </message>
    <message>
        <source>The game has no folder to keep its files in.</source>
        <translation>Le jeu n&apos;a pas de dossier où garder ses fichiers.</translation>
    </message>
    <message>
        <source>There is no such file.</source>
        <translation>Ce fichier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>It is not an ordinary file (a folder, a pipe or a device), so the game leaves it alone. Rename it or move it away.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire (c&apos;est un dossier, un tube ou un périphérique), le jeu n&apos;y touche donc pas. Renommez-le ou déplacez-le.</translation>
    </message>
    <message>
        <source>It holds %1 MB, more than the %2 MB such a file may hold. Move it out of the way and the game starts a new one.</source>
        <translation>Le fichier fait %1 Mo, plus que les %2 Mo qu&apos;un tel fichier peut contenir. Mettez-le de côté et le jeu en commencera un nouveau.</translation>
    </message>
    <message>
        <source>The system said: %1.</source>
        <translation>Le système a répondu : %1.</translation>
    </message>
    <message>
        <source>It is a link that leads out of the game&apos;s folder %1, and the game writes only inside it. Put the file itself in its place.</source>
        <translation>C&apos;est un lien qui sort du dossier de jeu %1, et le jeu n&apos;écrit qu&apos;à l&apos;intérieur. Mettez le fichier lui-même à sa place.</translation>
    </message>
    <message>
        <source>It is not named by its whole path, so the game cannot tell which file is meant. Choose it again.</source>
        <translation>Le fichier n&apos;est pas désigné par son chemin complet, le jeu ne peut donc pas savoir duquel il s&apos;agit. Choisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>The new contents could not be written.</source>
        <translation>Le nouveau contenu n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>It would grow past the largest such file the game writes (%1 MB). Move it out of the game&apos;s folder.</source>
        <translation>Le fichier dépasserait le plus gros fichier de ce genre que le jeu écrit (%1 Mo). Sortez-le du dossier de jeu.</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>en</source>
        <extracomment>The code of the language of this translation: de, es or fr. The game opens the help page written in it.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Quibbets help</source>
        <translation>Aide de Quibbets</translation>
    </message>
</context>
<context>
    <name>ImportSummaryDialog</name>
    <message>
        <source>Import Word List</source>
        <translation>Importer une liste de mots</translation>
    </message>
    <message>
        <source>The new catalog &quot;%1&quot; is %2.</source>
        <extracomment>%1 is the catalog&apos;s title, %2 its file name.</extracomment>
        <translation>Le nouveau catalogue « %1 » est le fichier %2.</translation>
    </message>
    <message>
        <source>&amp;Skipped lines:</source>
        <translation>Lignes &amp;ignorées :</translation>
    </message>
    <message>
        <source>Skipped lines</source>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <extracomment>Closes the list of skipped lines; %1 is how many more were skipped.</extracomment>
        <translation>... et %1 de plus.</translation>
    </message>
</context>
<context>
    <name>ImportTargetDialog</name>
    <message>
        <source>Import Word List</source>
        <translation>Importer une liste de mots</translation>
    </message>
    <message>
        <source>Import the phrases of %1 into:</source>
        <extracomment>%1 is the word list&apos;s file name.</extracomment>
        <translation>Importer les expressions de %1 dans :</translation>
    </message>
    <message>
        <source>A new catalog</source>
        <translation>Un nouveau catalogue</translation>
    </message>
    <message>
        <source>&amp;Catalog:</source>
        <translation>&amp;Catalogue :</translation>
    </message>
    <message>
        <source>&amp;Title of the new catalog:</source>
        <translation>&amp;Titre du nouveau catalogue :</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>C&amp;atégorie :</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Title of the new catalog</source>
        <translation>Titre du nouveau catalogue</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A category&apos;s number and its name, in the list of categories.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Category %1</source>
        <translation>Catégorie %1</translation>
    </message>
    <message>
        <source>Please give the new catalog a title.</source>
        <translation>Veuillez donner un titre au nouveau catalogue.</translation>
    </message>
</context>
<context>
    <name>ImportWordListFlow</name>
    <message>
        <source>Word lists (*.txt *.csv *.kvtml)</source>
        <translation>Listes de mots (*.txt *.csv *.kvtml)</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>KVTML files (*.kvtml *.xml)</source>
        <translation>Fichiers KVTML (*.kvtml *.xml)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Importing %1...</source>
        <extracomment>%1 is the word list&apos;s file name.</extracomment>
        <translation>Importation de %1...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Import Word List</source>
        <translation>Importer une liste de mots</translation>
    </message>
    <message>
        <source>The import was cancelled: no catalog was changed.</source>
        <translation>L&apos;importation a été annulée : aucun catalogue n&apos;a été modifié.</translation>
    </message>
</context>
<context>
    <name>KvtmlListReader</name>
    <message>
        <source>it holds &quot;&amp;%1;&quot;, which the list does not declare</source>
        <translation>contient « &amp;%1; », que la liste ne déclare pas</translation>
    </message>
    <message>
        <source>It declares entities of its own, which the game does not read.</source>
        <translation>La liste déclare ses propres entités, que le jeu ne lit pas.</translation>
    </message>
    <message>
        <source>It is not a KVTML file.</source>
        <translation>Ce n&apos;est pas un fichier KVTML.</translation>
    </message>
    <message>
        <source>It is not in KVTML 2.0, the version the game reads.</source>
        <translation>Le fichier n&apos;est pas en KVTML 2.0, la version que lit le jeu.</translation>
    </message>
    <message>
        <source>It holds no KVTML.</source>
        <translation>Le fichier ne contient pas de KVTML.</translation>
    </message>
    <message>
        <source>Its XML is damaged at line %1: %2.</source>
        <translation>Le XML est endommagé à la ligne %1 : %2.</translation>
    </message>
    <message>
        <source>elements nested deeper than %1</source>
        <translation>éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>Lesson</source>
        <extracomment>The category a lesson without a name goes to; a catalog keeps only letters of one byte.</extracomment>
        <translation>Leçon</translation>
    </message>
    <message>
        <source>in no lesson</source>
        <translation>dans aucune leçon</translation>
    </message>
</context>
<context>
    <name>ListDecoder</name>
    <message>
        <source>It looks like UTF-16 text without a byte-order mark, which the game cannot read. Save it as UTF-8 and import it again.</source>
        <translation>Le fichier semble être du texte UTF-16 sans indicateur d&apos;ordre des octets, que le jeu ne peut pas lire. Enregistrez-le en UTF-8 et importez-le à nouveau.</translation>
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
    <name>MessageBoxPrompts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>NewCatalogDialog</name>
    <message>
        <source>Catalog Name:</source>
        <translation>Nom du catalogue :</translation>
    </message>
    <message>
        <source>Category Name 1:</source>
        <translation>Nom de la catégorie 1 :</translation>
    </message>
    <message>
        <source>Category Name 2:</source>
        <translation>Nom de la catégorie 2 :</translation>
    </message>
    <message>
        <source>Category Name 3:</source>
        <translation>Nom de la catégorie 3 :</translation>
    </message>
    <message>
        <source>Category Name 4:</source>
        <translation>Nom de la catégorie 4 :</translation>
    </message>
    <message>
        <source>Category Name 5:</source>
        <translation>Nom de la catégorie 5 :</translation>
    </message>
    <message>
        <source>Category Name 6:</source>
        <translation>Nom de la catégorie 6 :</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Nom du fichier :</translation>
    </message>
    <message>
        <source>Set up new file</source>
        <translation>Créer un nouveau fichier</translation>
    </message>
    <message>
        <source>Catalog File Name:</source>
        <translation>Nom du fichier catalogue :</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>File Does Not Exist, Create?</source>
        <translation>Le fichier n&apos;existe pas. Voulez-vous le créer ?</translation>
    </message>
    <message>
        <source>FIle Not Found</source>
        <translation>Fichier introuvable</translation>
    </message>
</context>
<context>
    <name>NewCatalogSetup</name>
    <message>
        <source>All fields must have an entry</source>
        <translation>Tous les champs doivent être remplis</translation>
    </message>
    <message>
        <source>Filename is not valid</source>
        <translation>Le nom de fichier n&apos;est pas valide</translation>
    </message>
</context>
<context>
    <name>NewWordDialog</name>
    <message>
        <source>Type a phrase for the other player</source>
        <translation>Saisissez une expression pour l&apos;autre joueur</translation>
    </message>
    <message>
        <source>Word / Phrase</source>
        <translation>Mot / expression</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Ce fichier n&apos;est pas une image que le jeu sait lire.</translation>
    </message>
</context>
<context>
    <name>PhraseEditor</name>
    <message>
        <source>No printer could take the list.</source>
        <extracomment>%1 is the whole path of the PDF file.</extracomment>
        <translation>Aucune imprimante n&apos;a pu prendre la liste.</translation>
    </message>
    <message>
        <source>It was saved as %1</source>
        <translation>Elle a été enregistrée sous %1</translation>
    </message>
</context>
<context>
    <name>PhraseEditorDialog</name>
    <message>
        <source>Add / Edit</source>
        <translation>Ajouter / Modifier</translation>
    </message>
    <message>
        <source>Catalogs</source>
        <translation>Catalogues</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>List of Phrases</source>
        <translation>Liste des expressions</translation>
    </message>
    <message>
        <source>Text Entry</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Ajouter</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Print List</source>
        <translation>&amp;Imprimer la liste</translation>
    </message>
    <message>
        <source>&amp;Catalogs</source>
        <translation>&amp;Catalogues</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>There is no catalog to add to.</source>
        <translation>Il n&apos;y a aucun catalogue auquel ajouter.</translation>
    </message>
    <message numerus="yes">
        <source>List contains %n phrases</source>
        <translation>
            <numerusform>La liste contient %n expression</numerusform>
            <numerusform>La liste contient %n expressions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PhraseIntake</name>
    <message>
        <source>no category given</source>
        <translation>aucune catégorie indiquée</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; holds characters a catalog cannot keep</source>
        <translation>sa catégorie « %1 » contient des caractères qu&apos;un catalogue ne peut pas garder</translation>
    </message>
    <message>
        <source>the catalog has no category &quot;%1&quot;</source>
        <translation>le catalogue n&apos;a pas de catégorie « %1 »</translation>
    </message>
    <message>
        <source>its category &quot;%1&quot; is past the first six</source>
        <translation>sa catégorie « %1 » vient après les six premières</translation>
    </message>
    <message>
        <source>Category %1</source>
        <extracomment>The name a new catalog gives a category the list does not name; a catalog keeps only letters of one byte.</extracomment>
        <translation>Catégorie %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>longer than %1 characters (%2)</source>
        <translation>plus de %1 caractères (%2)</translation>
    </message>
    <message>
        <source>holds characters a catalog cannot keep: %1</source>
        <translation>contient des caractères qu&apos;un catalogue ne peut pas garder : %1</translation>
    </message>
    <message>
        <source>holds a line break, a tab or another control character</source>
        <translation>contient un saut de ligne, une tabulation ou un autre caractère de contrôle</translation>
    </message>
    <message>
        <source>already in category %1</source>
        <translation>déjà dans la catégorie %1</translation>
    </message>
    <message>
        <source>already in category &quot;%1&quot;</source>
        <translation>déjà dans la catégorie « %1 »</translation>
    </message>
</context>
<context>
    <name>PhraseListFile</name>
    <message>
        <source>The phrase holds a character a catalog cannot store: each must fit in one byte.</source>
        <translation>L&apos;expression contient un caractère qu&apos;un catalogue ne peut pas enregistrer : chaque caractère doit tenir sur un octet.</translation>
    </message>
    <message>
        <source>Writing the new file failed: %1.</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>L&apos;écriture du nouveau fichier a échoué : %1.</translation>
    </message>
    <message>
        <source>A phrase holds a character the file cannot store: each must fit in one byte.</source>
        <translation>Une expression contient un caractère que le fichier ne peut pas enregistrer : chaque caractère doit tenir sur un octet.</translation>
    </message>
</context>
<context>
    <name>PhraseListPrintout</name>
    <message>
        <source>File Name: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the catalog&apos;s whole path.</extracomment>
        <translation>Nom du fichier : %1</translation>
    </message>
    <message>
        <source>Catalog: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the catalog&apos;s title.</extracomment>
        <translation>Catalogue : %1</translation>
    </message>
    <message>
        <source>Category: %1</source>
        <extracomment>A heading of the printed phrase list; %1 is the category&apos;s name.</extracomment>
        <translation>Catégorie : %1</translation>
    </message>
</context>
<context>
    <name>PhraseRule</name>
    <message>
        <source>Your Phrase is over the 25 character maxmimum.</source>
        <translation>Votre expression dépasse le maximum de 25 caractères.</translation>
    </message>
    <message>
        <source>Remember blank spaces count as a character.</source>
        <translation>N&apos;oubliez pas que les espaces comptent comme des caractères.</translation>
    </message>
</context>
<context>
    <name>PictureSetupDialog</name>
    <message>
        <source>Choose Pictures</source>
        <translation>Choisir les images</translation>
    </message>
    <message>
        <source>Quibbet %1</source>
        <extracomment>The preview of quibbet %1 (1 to 6), as a screen reader names it.</extracomment>
        <translation>Quibbet %1</translation>
    </message>
    <message>
        <source>Picture files:</source>
        <translation>Fichiers d&apos;images :</translation>
    </message>
    <message>
        <source>Picture files</source>
        <translation>Fichiers d&apos;images</translation>
    </message>
    <message>
        <source>&amp;Default Quibbets</source>
        <translation>Quibbets par &amp;défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>No pictures can be cut from it.</source>
        <translation>Le jeu ne peut pas y découper d&apos;images.</translation>
    </message>
</context>
<context>
    <name>PlatformPluginCheck</name>
    <message>
        <source>Quibbets cannot open its window: the desktop asks for Wayland, and Qt&apos;s Wayland support is not installed.
Install the package qt6-wayland (sudo apt install qt6-wayland), or play on X11 with QT_QPA_PLATFORM=xcb.</source>
        <translation>Quibbets ne peut pas ouvrir sa fenêtre : le bureau demande Wayland, et la prise en charge de Wayland par Qt n&apos;est pas installée.
Installez le paquet qt6-wayland (sudo apt install qt6-wayland), ou jouez sous X11 avec QT_QPA_PLATFORM=xcb.</translation>
    </message>
</context>
<context>
    <name>PlayFolder</name>
    <message>
        <source>The folder %1 could not be made.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The sample catalogs could not be copied to %1.</source>
        <translation>Les catalogues d&apos;exemple n&apos;ont pas pu être copiés dans %1.</translation>
    </message>
    <message>
        <source>The sample catalogs %1 could not be copied to %2.</source>
        <translation>Les catalogues d&apos;exemple %1 n&apos;ont pas pu être copiés dans %2.</translation>
    </message>
</context>
<context>
    <name>PlayersDialog</name>
    <message>
        <source>Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Player 1</source>
        <translation>Joueur 1</translation>
    </message>
    <message>
        <source>Player 2</source>
        <translation>Joueur 2</translation>
    </message>
    <message>
        <source>Keep Score</source>
        <translation>Compter les scores</translation>
    </message>
    <message>
        <source>High &amp;Scores</source>
        <translation>&amp;Meilleurs scores</translation>
    </message>
    <message>
        <source>&amp;New Round</source>
        <translation>&amp;Nouvelle manche</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>At least one of the names changed, Do you want to start a new round?</source>
        <translation>Au moins un des noms a changé. Voulez-vous commencer une nouvelle manche ?</translation>
    </message>
    <message>
        <source>New Round?</source>
        <translation>Nouvelle manche ?</translation>
    </message>
</context>
<context>
    <name>PluginPrinter</name>
    <message>
        <source>The game&apos;s printing module could not be loaded.</source>
        <translation>Le module d&apos;impression du jeu n&apos;a pas pu être chargé.</translation>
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
        <translation>Liste d&apos;expressions Quibbets</translation>
    </message>
    <message>
        <source>The list could not be laid out as a PDF document.</source>
        <translation>La liste n&apos;a pas pu être mise en page en document PDF.</translation>
    </message>
</context>
<context>
    <name>RecordFile</name>
    <message>
        <source>The game did not open it through its folder, so it leaves it alone.</source>
        <translation>Le jeu n&apos;a pas ouvert ce fichier par son dossier, il n&apos;y touche donc pas.</translation>
    </message>
</context>
<context>
    <name>RoundFlow</name>
    <message>
        <source>There is no phrase to guess.</source>
        <translation>Il n&apos;y a aucune expression à deviner.</translation>
    </message>
    <message>
        <source>This phrase is over, try another</source>
        <translation>Cette expression est terminée, essayez-en une autre</translation>
    </message>
</context>
<context>
    <name>ScoreFile</name>
    <message>
        <source>The name %1 holds characters the file cannot keep.</source>
        <extracomment>%1 is the player&apos;s name.</extracomment>
        <translation>Le nom %1 contient des caractères que le fichier ne peut pas conserver.</translation>
    </message>
</context>
<context>
    <name>ScoresDialog</name>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
    <message>
        <source>This round:</source>
        <translation>Cette manche :</translation>
    </message>
    <message>
        <source>Player:</source>
        <translation>Joueur :</translation>
    </message>
    <message>
        <source>Games Won:</source>
        <translation>Parties gagnées :</translation>
    </message>
    <message>
        <source>Top number of games won:</source>
        <translation>Le plus de parties gagnées :</translation>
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
    <name>SoundChoice</name>
    <message>
        <source>The sounds chosen are used until the game ends.</source>
        <translation>Les sons choisis sont utilisés jusqu&apos;à la fin du jeu.</translation>
    </message>
    <message>
        <source>%1 plays its default sound, &quot;%2&quot;</source>
        <extracomment>One of the sounds played at the next start; %1 is the sound&apos;s caption (&quot;Win Game&quot;), %2 its file name.</extracomment>
        <translation>%1 joue son son par défaut, « %2 »</translation>
    </message>
    <message>
        <source>%1 plays &quot;%2&quot;, the file stored before</source>
        <extracomment>One of the sounds played at the next start; %1 is the sound&apos;s caption (&quot;Win Game&quot;), %2 its file name.</extracomment>
        <translation>%1 joue « %2 », le fichier enregistré avant</translation>
    </message>
    <message>
        <source>The file chosen for %1 cannot be stored in &quot;Sound.CFG&quot;: its name is longer than 100 characters or holds characters the file cannot keep.</source>
        <extracomment>%1 names the sounds, as &quot;Win Game, Lose Game&quot;.</extracomment>
        <translation>Le fichier choisi pour %1 ne peut pas être enregistré dans « Sound.CFG » : son nom dépasse 100 caractères ou contient des caractères que le fichier ne peut pas conserver.</translation>
    </message>
    <message>
        <source>It is used until the game ends. At the next start, %1.</source>
        <extracomment>%1 tells what each sound plays then, joined by &quot;; &quot;.</extracomment>
        <translation>Il est utilisé jusqu&apos;à la fin du jeu. Au prochain démarrage : %1.</translation>
    </message>
    <message>
        <source>Quibbet Pop</source>
        <translation>Quibbet éclate</translation>
    </message>
    <message>
        <source>Letter Click</source>
        <translation>Clic de lettre</translation>
    </message>
    <message>
        <source>Win Game</source>
        <translation>Manche gagnée</translation>
    </message>
    <message>
        <source>Lose Game</source>
        <translation>Manche perdue</translation>
    </message>
</context>
<context>
    <name>SoundSetupDialog</name>
    <message>
        <source>Sound Setup</source>
        <translation>Réglage des sons</translation>
    </message>
    <message>
        <source>Drives:</source>
        <translation>Lecteurs :</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Lecteurs</translation>
    </message>
    <message>
        <source>Directories:</source>
        <translation>Dossiers :</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Current folder</source>
        <translation>Dossier actuel</translation>
    </message>
    <message>
        <source>Wave files (*.wav):</source>
        <translation>Fichiers Wave (*.wav) :</translation>
    </message>
    <message>
        <source>Wave files</source>
        <translation>Fichiers Wave</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>&amp;Restore Default</source>
        <translation>&amp;Rétablir par défaut</translation>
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
        <translation>Chargement de Quibbets 3 (32 bits)</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>1 word</source>
        <translation>1 mot</translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <translation>
            <numerusform>%n mot</numerusform>
            <numerusform>%n mots</numerusform>
        </translation>
    </message>
    <message>
        <source>1 letter</source>
        <translation>1 lettre</translation>
    </message>
    <message numerus="yes">
        <source>%n letters</source>
        <translation>
            <numerusform>%n lettre</numerusform>
            <numerusform>%n lettres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 other character shown</source>
        <translation>1 autre caractère affiché</translation>
    </message>
    <message numerus="yes">
        <source>%n other characters shown</source>
        <translation>
            <numerusform>%n autre caractère affiché</numerusform>
            <numerusform>%n autres caractères affichés</numerusform>
        </translation>
    </message>
    <message>
        <source>no quibbets left</source>
        <translation>plus aucun quibbet</translation>
    </message>
    <message>
        <source>1 quibbet left</source>
        <translation>il reste 1 quibbet</translation>
    </message>
    <message numerus="yes">
        <source>%n quibbets left</source>
        <translation>
            <numerusform>il reste %n quibbet</numerusform>
            <numerusform>il reste %n quibbets</numerusform>
        </translation>
    </message>
    <message>
        <source>blank</source>
        <extracomment>A letter of the phrase still hidden, as the board is read out.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>No phrase on the board. Press F2 for a phrase.</source>
        <translation>Aucune expression sur le tableau. Appuyez sur F2 pour une expression.</translation>
    </message>
    <message>
        <source>New phrase: %1, %2 and %3</source>
        <extracomment>%1 counts the words (&quot;2 words&quot;), %2 the letters to find (&quot;11 letters&quot;), %3 the digits and signs shown at once (&quot;1 other character shown&quot;).</extracomment>
        <translation>Nouvelle expression : %1, %2 et %3</translation>
    </message>
    <message>
        <source>New phrase: %1, %2</source>
        <extracomment>%1 counts the words (&quot;2 words&quot;), %2 the letters to find (&quot;11 letters&quot;).</extracomment>
        <translation>Nouvelle expression : %1, %2</translation>
    </message>
    <message>
        <source>%1: already used</source>
        <extracomment>%1 is the letter guessed.</extracomment>
        <translation>%1 : déjà utilisée</translation>
    </message>
    <message>
        <source>%1: 1 found</source>
        <extracomment>%1 is the letter guessed, found once in the phrase.</extracomment>
        <translation>%1 : trouvée 1 fois</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n found</source>
        <extracomment>%1 is the letter guessed; %n counts where the phrase holds it.</extracomment>
        <translation>
            <numerusform>%1 : trouvée %n fois</numerusform>
            <numerusform>%1 : trouvée %n fois</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not in the phrase, %2</source>
        <extracomment>%1 is the letter guessed; %2 tells the quibbets left (&quot;5 quibbets left&quot;).</extracomment>
        <translation>%1 : pas dans l&apos;expression, %2</translation>
    </message>
    <message>
        <source>You win!</source>
        <translation>Vous avez gagné !</translation>
    </message>
    <message>
        <source>The phrase: %1</source>
        <extracomment>%1 is the phrase that was found.</extracomment>
        <translation>L&apos;expression : %1</translation>
    </message>
    <message>
        <source>Player: %1</source>
        <extracomment>%1 is the name of the player whose turn it is.</extracomment>
        <translation>Joueur : %1</translation>
    </message>
    <message>
        <source>%1 on</source>
        <extracomment>%1 is the switch turned by its key: Sound or Timer.</extracomment>
        <translation>%1 : activé</translation>
    </message>
    <message>
        <source>%1 off</source>
        <extracomment>%1 is the switch turned by its key: Sound or Timer.</extracomment>
        <translation>%1 : désactivé</translation>
    </message>
    <message>
        <source>1 second left</source>
        <translation>il reste 1 seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds left</source>
        <translation>
            <numerusform>il reste %n seconde</numerusform>
            <numerusform>il reste %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Temps écoulé !</translation>
    </message>
    <message>
        <source>Position %1: %2</source>
        <extracomment>%1 counts the phrase&apos;s characters, gaps left out; %2 is the letter shown there, or &quot;blank&quot;.</extracomment>
        <translation>Position %1 : %2</translation>
    </message>
    <message>
        <source>Letter %1: used, right</source>
        <extracomment>A letter button tried in this round, which the phrase holds; %1 is its letter.</extracomment>
        <translation>Lettre %1 : utilisée, juste</translation>
    </message>
    <message>
        <source>Letter %1: used, wrong</source>
        <extracomment>A letter button tried in this round, which the phrase does not hold; %1 is its letter.</extracomment>
        <translation>Lettre %1 : utilisée, fausse</translation>
    </message>
    <message>
        <source>Letter %1</source>
        <extracomment>A letter button; %1 is its letter.</extracomment>
        <translation>Lettre %1</translation>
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
        <translation>Ce n&apos;est pas un catalogue du dossier de jeu.</translation>
    </message>
</context>
<context>
    <name>StylerDialog</name>
    <message>
        <source>Select Style</source>
        <translation>Choisir le mode de jeu</translation>
    </message>
    <message>
        <source>Catalog File</source>
        <translation>Fichier catalogue</translation>
    </message>
    <message>
        <source>Categorie</source>
        <extracomment>The frame of the six categories; the English spelling is the game&apos;s own.</extracomment>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>une note, pas une expression</translation>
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
    <name>TwoPlayerEntry</name>
    <message>
        <source>Person / People</source>
        <translation>Personne / Gens</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>Thing</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Phrase</source>
        <translation>Expression</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Potpourie</source>
        <translation>Pot-pourri</translation>
    </message>
    <message>
        <source>Potpourri</source>
        <translation>Pot-pourri</translation>
    </message>
    <message>
        <source>Other (Enter below)</source>
        <translation>Autre (saisir ci-dessous)</translation>
    </message>
    <message>
        <source>Enter a phrase</source>
        <translation>Saisissez une expression</translation>
    </message>
    <message>
        <source>N/A in two player mode</source>
        <extracomment>Shown on the board where a catalog&apos;s title stands, 25 characters at most.</extracomment>
        <translation>Sans objet à 2 joueurs</translation>
    </message>
    <message>
        <source>The phrase is played all the same.</source>
        <translation>L&apos;expression est jouée quand même.</translation>
    </message>
</context>
<context>
    <name>WordListCommand</name>
    <message>
        <source>&quot;%1&quot; is not a catalog name: up to eight letters, digits or underscores, then .CAT (such as %2).</source>
        <translation>« %1 » n&apos;est pas un nom de catalogue : jusqu&apos;à huit lettres, chiffres ou tirets bas, puis .CAT (par exemple %2).</translation>
    </message>
    <message>
        <source>The title &quot;%1&quot; is longer than the %2 characters a catalog&apos;s title holds: give a shorter one.</source>
        <translation>Le titre « %1 » dépasse les %2 caractères que peut contenir le titre d&apos;un catalogue : donnez-en un plus court.</translation>
    </message>
    <message>
        <source>%1 is there already, so it keeps its own title: --title names a new catalog.</source>
        <translation>%1 existe déjà, il garde donc son propre titre : --title nomme un nouveau catalogue.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a catalog name: up to eight letters, digits or underscores, then .CAT.</source>
        <translation>« %1 » n&apos;est pas un nom de catalogue : jusqu&apos;à huit lettres, chiffres ou tirets bas, puis .CAT.</translation>
    </message>
    <message>
        <source>--category takes a number from 1 to 6, not &quot;%1&quot;.</source>
        <translation>--category prend un nombre de 1 à 6, pas « %1 ».</translation>
    </message>
    <message>
        <source>--import needs the word list to read.</source>
        <translation>--import demande la liste de mots à lire.</translation>
    </message>
    <message>
        <source>--import needs --catalog NAME.CAT, the catalog to fill.</source>
        <translation>--import demande --catalog NAME.CAT, le catalogue à remplir.</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more lines passed over.</source>
        <translation>
            <numerusform>... et %n autre ligne ignorée.</numerusform>
            <numerusform>... et %n autres lignes ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>--format takes text or csv, not &quot;%1&quot;.</source>
        <translation>--format prend text ou csv, pas « %1 ».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a catalog of the play folder.</source>
        <translation>« %1 » n&apos;est pas un catalogue du dossier de jeu.</translation>
    </message>
    <message>
        <source>The phrases could not all be written out.</source>
        <translation>Les expressions n&apos;ont pas toutes pu être écrites.</translation>
    </message>
</context>
<context>
    <name>WordListImport</name>
    <message>
        <source>Its phrases are written in letters a catalog cannot keep (%1): a catalog keeps only letters of one byte, as Western European languages use. Import a list in such a language.</source>
        <translation>Les expressions de la liste sont écrites avec des lettres qu&apos;un catalogue ne peut pas garder (%1) : un catalogue ne garde que des lettres d&apos;un octet, comme celles des langues d&apos;Europe de l&apos;Ouest. Importez une liste dans une telle langue.</translation>
    </message>
    <message>
        <source>No line of it could be read as a phrase, so no catalog was changed or made.</source>
        <translation>Aucune ligne de la liste n&apos;a pu être lue comme une expression, donc aucun catalogue n&apos;a été modifié ou créé.</translation>
    </message>
    <message>
        <source>Imported 1 phrase into %1, skipped %2.</source>
        <translation>1 expression importée dans %1 ; ignorées : %2.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n phrases into %1, skipped %2.</source>
        <translation>
            <numerusform>%n expression importée dans %1 ; ignorées : %2.</numerusform>
            <numerusform>%n expressions importées dans %1 ; ignorées : %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>It holds %1 MB, more than the %2 MB a word list may hold. Split it into smaller lists.</source>
        <translation>La liste fait %1 Mo, plus que les %2 Mo qu&apos;une liste de mots peut contenir. Découpez-la en listes plus petites.</translation>
    </message>
    <message>
        <source>Word List</source>
        <extracomment>The title of a new catalog when the list gives none; a catalog keeps only letters of one byte.</extracomment>
        <translation>Liste de mots</translation>
    </message>
    <message>
        <source>There is no category %1: a catalog has categories 1 to 6.</source>
        <translation>Il n&apos;y a pas de catégorie %1 : un catalogue a les catégories 1 à 6.</translation>
    </message>
    <message>
        <source>It is not a whole catalog: it lacks some of the title and the six category names.</source>
        <translation>Ce n&apos;est pas un catalogue complet : il lui manque une partie du titre et des six noms de catégories.</translation>
    </message>
    <message>
        <source>The catalog would grow past %1 MB, the most a catalog may hold. Import the list into a new catalog.</source>
        <translation>Le catalogue dépasserait %1 Mo, le maximum pour un catalogue. Importez la liste dans un nouveau catalogue.</translation>
    </message>
    <message>
        <source>It changed while the list was read.</source>
        <translation>Le catalogue a changé pendant la lecture de la liste.</translation>
    </message>
    <message>
        <source>Line %1, &quot;%2&quot;: %3.</source>
        <extracomment>%1 is the line&apos;s number, %2 the phrase, %3 why it was passed over.</extracomment>
        <translation>Ligne %1, « %2 » : %3.</translation>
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
