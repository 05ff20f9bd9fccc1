#pragma once

// The hourglass pointer over the whole application while a long action runs,
// and the normal pointer again. Calls do not nest: one normalPointer() undoes
// any number of busyPointer() calls.
void busyPointer();
void normalPointer();
