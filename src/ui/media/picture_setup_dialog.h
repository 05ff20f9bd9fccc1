#pragma once

#include "core/media/picture_choice.h"
#include "core/files/game_folder.h"
#include "ui/widgets/picture_strip.h"
#include "ui/services/services.h"
#include "core/state/game_state.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;

// What the picture dialog is shown of the main window.
struct QuibbetPictures
{
    std::array<QPixmap, QuibbetCount> shown;  // the quibbets as they stand (a popped one empty)
    PictureStrip builtIn;                     // the game's own strip
};

// "Choose Pictures": previews the six quibbets cut from a picture strip file
// of the play folder (PCX or BMP) or from the built-in strip. It changes
// nothing itself: after OK it hands back what was chosen (chosen()), which
// the caller puts on the quibbets, into later rounds and into PictureFile. The file list's selection
// always names the file the previews show, or none, so PictureFile names
// the pictures the player saw.
class PictureSetupDialog : public QDialog
{
    Q_OBJECT

public:
    PictureSetupDialog(QuibbetPictures pictures, int missCount, const GameFolder &folder, Services services,
                       QWidget *mainWindow);

    // The player's choice of a file of the list: loads it as the strip and
    // selects it. False when it cannot be read as a picture: the player is
    // told once, and previews, strip and selection stay as they were.
    bool chooseFile(const QString &fileName);
    void chooseDefault();  // "&Default Quibbets"

    QPixmap preview(int k) const;
    const PictureChoice &choice() const { return m_choice; }
    // The strip put into the previews, null when none was.
    const PictureStrip &chosenStrip() const { return m_chosenStrip; }

    // What OK hands back: the pictures for the quibbets that have not popped
    // (quibbet and picture), the strip later rounds take when one was put
    // into the previews, and PictureFile. Nothing after Cancel.
    struct Chosen
    {
        std::vector<std::pair<int, QPixmap>> quibbets;
        std::optional<PictureStrip> strip;
        // The file the strip came from, when one was chosen.
        QString stripFile;
        QString pictureFile;
    };
    std::optional<Chosen> chosen() const;

private:
    void selectionChanged();
    void selectShownFile();
    void showStrip(const PictureStrip &strip);
    void accept() override;

    QuibbetPictures m_pictures;
    GameFolder m_folder;
    Services m_services;
    PictureChoice m_choice;
    PictureStrip m_chosenStrip;  // the strip put into the previews, none at first
    std::array<QLabel *, QuibbetCount> m_previews{};
    QListWidget *m_pictureFileList = nullptr;
};
