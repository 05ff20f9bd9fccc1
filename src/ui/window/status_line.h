#pragma once

#include <QFrame>

#include <array>

class Panel3D;
class QLabel;

// The status line along the bottom of the main window ("Frame6"): the
// catalog, the player whose turn it is and the category. The three boxes
// share the line's width by what their values need, so a long title takes
// the room a short name leaves.
class StatusLine : public QFrame
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget *clientArea);

    void setCatalog(const QString &title);
    void setPlayer(const QString &name);
    void setCategory(const QString &caption);

private:
    struct Box
    {
        QFrame *frame = nullptr;
        QLabel *label = nullptr;
        QWidget *value = nullptr;
    };

    // The width each box needs to show its label and value whole.
    int neededWidth(const Box &box) const;
    void shareWidth();
    void showPlayer();

    std::array<Box, 3> m_boxes{};
    Panel3D *m_catalog = nullptr;
    QLabel *m_player = nullptr;
    Panel3D *m_category = nullptr;
    QString m_playerName;  // as given, before it is cut to its box
};
