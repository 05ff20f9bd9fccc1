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
        <translation type="unfinished"></translation>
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
