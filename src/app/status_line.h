#pragma once

#include <QFrame>

class Panel3D;
class QLabel;

// The status line along the bottom of the main window ("Frame6"): the
// catalog, the player whose turn it is and the category.
class StatusLine : public QFrame
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *clientArea);

    void setCatalog(const QString &title);
    void setPlayer(const QString &name);
    void setCategory(const QString &caption);

private:
    Panel3D *m_catalog = nullptr;
    QLabel *m_player = nullptr;
    Panel3D *m_category = nullptr;
};
