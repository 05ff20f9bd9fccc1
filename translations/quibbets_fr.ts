<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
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
        <translation>L&apos;expression « %1 » contient des caractères qu&apos;un catalogue ne peut pas conserver.</translation>
    </message>
    <message>
        <source>Please type it without %1.</source>
        <extracomment>%1 lists the characters to leave out, a blank between them.</extracomment>
        <translation>Veuillez retirer %1 de votre saisie.</translation>
    </message>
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
        <translation>Veuillez retirer %1 de votre saisie.</translation>
    </message>
    <message>
        <source>All fields must have an entry</source>
        <translation>Tous les champs doivent être remplis</translation>
    </message>
    <message>
        <source>The catalog name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the catalog&apos;s name as typed.</extracomment>
        <translation>Le nom de catalogue « %1 » contient des caractères qu&apos;un catalogue ne peut pas conserver.</translation>
    </message>
    <message>
        <source>The category name &quot;%1&quot; holds characters a catalog cannot keep.</source>
        <extracomment>%1 is the category&apos;s name as typed.</extracomment>
        <translation>Le nom de catégorie « %1 » contient des caractères qu&apos;un catalogue ne peut pas conserver.</translation>
    </message>
    <message>
        <source>Filename is not valid</source>
        <translation>Le nom de fichier n&apos;est pas valide</translation>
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
    <name>StyleDraw</name>
    <message>
        <source>It is not a catalog of the play folder.</source>
        <translation>Ce n&apos;est pas un catalogue du dossier de jeu.</translation>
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
        <source>Please type it without %1.</source>
        <extracomment>%1 lists the characters to leave out, a blank between them.</extracomment>
        <translation>Veuillez retirer %1 de votre saisie.</translation>
    </message>
    <message>
        <source>Enter a phrase</source>
        <translation>Saisissez une expression</translation>
    </message>
    <message>
        <source>The phrase &quot;%1&quot; holds characters the game cannot keep.</source>
        <extracomment>%1 is the phrase as typed.</extracomment>
        <translation>L&apos;expression « %1 » contient des caractères que le jeu ne peut pas conserver.</translation>
    </message>
    <message>
        <source>The category &quot;%1&quot; holds characters the game cannot keep.</source>
        <extracomment>%1 is the category as typed.</extracomment>
        <translation>La catégorie « %1 » contient des caractères que le jeu ne peut pas conserver.</translation>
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
