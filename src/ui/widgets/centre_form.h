#pragma once

class QWidget;

// Rounds a half to the even neighbour, as the game's placements do.
int roundHalfEven(double value);

// Where centreForm puts a form.
enum class CentreOn { MainWindow, Screen };

// Moves a form, keeping its size, to the middle of the main window or of the
// screen (the screen too when there is no main window). Positions are worked
// out in twips (15 to a pixel).
void centreForm(QWidget *form, const QWidget *mainWindow, CentreOn where);

// The position arithmetic of centreForm, in twips.
int centredOffset(double outer, double inner, double origin);
