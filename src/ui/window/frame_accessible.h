#pragma once

// A plain frame (the toolbar, the status line, a dialog's raised border) is
// a panel to assistive tools. Qt gives a QFrame the role of a frame, which a
// screen reader takes for a window of its own: Orca's flat review then stops
// at the toolbar's edge and never reaches the board. Installed once, before
// the main window is built.
void installFrameAccessible();
