#pragma once

// The hourglass pointer over the whole application while a long action runs,
// and the normal pointer again. Calls do not nest: one normalPointer() undoes
// any number of busyPointer() calls.
void busyPointer();
void normalPointer();

// The hourglass for as long as it lives: the normal pointer comes back when
// the action ends, however it ends. A message box or dialog opened meanwhile
// sets the normal pointer itself (the prompts do), as a player expects.
class BusyPointer
{
public:
    BusyPointer() { busyPointer(); }
    ~BusyPointer() { normalPointer(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};
