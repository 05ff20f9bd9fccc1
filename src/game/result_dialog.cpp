/*
 * Swallows Qt's reject, so Escape leaves the dialog up, and hides it only once m_next returns
 * true.
 */
#include "game/result_dialog.h"

#include "platform/busy_pointer.h"

ResultDialog::ResultDialog(std::function<bool()> next, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), m_next(std::move(next))
{
}

void ResultDialog::reject() {}

void ResultDialog::goOn()
{
    if (m_next())
        hide();
}
