#pragma once

#include <QDialog>

class QTextBrowser;

// The game's own small help viewer: the built-in help page in a window of its
// own, for when the desktop has no program that can show it.
class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};
