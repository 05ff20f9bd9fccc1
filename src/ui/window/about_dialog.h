#pragma once

#include <QDialog>

// The about box: the game's name and version.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *mainWindow);
};
