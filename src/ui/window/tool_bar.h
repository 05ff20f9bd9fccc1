#pragma once

#include <QFrame>

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;
class ToolPicture;

// The toolbar across the top of the main window ("Frame2"): eight tool
// pictures, the player options, the Keep Score, Sound and Timer boxes, and the
// hover help that names whatever the pointer rests on. It only builds and
// labels its controls; the main window wires them.
class ToolBar : public QFrame
{
    Q_OBJECT

public:
    // The tools, by the number of their picture (Image1 to Image8).
    enum class Tool { ChangeSounds = 1, SetupTimer, EditLists, NextPhrase, SaveSetup, ExitGame, NewPictures, Players };

    // Placed on the main window's client area, which also holds the hover help.
    explicit ToolBar(QWidget *clientArea);

    ToolPicture *tool(Tool tool) const { return m_tools[static_cast<int>(tool)]; }
    QRadioButton *onePlayerOption() const { return m_onePlayerOption; }
    QRadioButton *twoPlayersOption() const { return m_twoPlayersOption; }
    QCheckBox *keepScoreBox() const { return m_keepScoreBox; }
    QCheckBox *soundBox() const { return m_soundBox; }
    QCheckBox *timerBox() const { return m_timerBox; }

    // A widget whose own empty surface hides the hover help, as the bare
    // client area and toolbar do.
    void addBareArea(QWidget *area);
    void hideHoverHelp();
    // The controls in the order Tab walks them: left to right as they stand.
    QList<QWidget *> focusChain() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // `text` is the hover text before translation.
    void watchHover(QWidget *widget, const char *text, int labelLeftTwips);
    void showHoverHelp(const QString &text, int left, bool mayGrow);

    std::array<ToolPicture *, 9> m_tools{};  // 1 to 8
    QRadioButton *m_onePlayerOption = nullptr;
    QRadioButton *m_twoPlayersOption = nullptr;
    QCheckBox *m_keepScoreBox = nullptr;
    QCheckBox *m_soundBox = nullptr;
    QCheckBox *m_timerBox = nullptr;
    QLabel *m_hoverHelp = nullptr;
    QList<QWidget *> m_bareAreas;
};
