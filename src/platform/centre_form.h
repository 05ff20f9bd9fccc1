#pragma once

class QWidget;

// Rounds a half to the even neighbour, as the game's placements do.
int roundHalfEven(double value);

// Moves a form, keeping its size: mode 1 centres it over the main window,
// mode 2 on the screen. Positions are worked out in twips (15 to a pixel).
void centreForm(QWidget *form, const QWidget *mainWindow, int mode);

// The position arithmetic of centreForm, in twips.
int centredOffset(double outer, double inner, double origin);
