#pragma once

#include "media/picture_choice.h"
#include "platform/picture_strip.h"
#include "platform/services.h"
#include "state/game_state.h"

#include <QDialog>
#include <QPixmap>

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;

// What the picture dialog reads from the main window and changes there on OK.
struct QuibbetPictures
{
    std::array<QPixmap, QuibbetCount> shown;  // the quibbets as they stand (a popped one empty)
    PictureStrip builtIn;                     // the game's own strip
    std::function<void(int k, const QPixmap &picture)> setQuibbet;
    std::function<void(const PictureStrip &strip)> setCurrentStrip;  // the strip later rounds use
};

// "Choose Pictures": previews the six quibbets cut from a picture strip file
// of the current folder (PCX or BMP) or from the built-in strip, and on OK
// puts them on the quibbets that have not popped.
class PictureSetupDialog : public QDialog
{
    Q_OBJECT

public:
    PictureSetupDialog(GameState &state, Services services, QuibbetPictures pictures, QWidget *mainWindow);

    // Loads a file of the list as the strip; false, and previews, strip and
    // selection as they were, when it cannot be read as a picture.
    bool chooseFile(const QString &fileName);
    void chooseDefault();  // "&Default Quibbets"
    QPixmap preview(int k) const;

private:
    void fileSelected(QListWidgetItem *item);
    void showStrip(const PictureStrip &strip);
    void accept() override;

    GameState &m_state;
    Services m_services;
    QuibbetPictures m_pictures;
    PictureChoice m_choice;
    PictureStrip m_chosenStrip;  // the strip put into the previews, none at first
    std::array<QLabel *, QuibbetCount> m_previews{};
    QListWidget *m_pictureFileList = nullptr;
};
