#pragma once

#include "ui/round/result_dialog.h"

// The won-round dialog: YOU WIN! on blue, and "&Ok" to go on.
class YippeeDialog : public ResultDialog
{
    Q_OBJECT

public:
    YippeeDialog(std::function<void()> next, QWidget *mainWindow);
};
