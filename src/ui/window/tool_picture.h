#pragma once

#include <QLabel>
#include <QPoint>

// A toolbar picture: moves to its pressed place while the mouse button is
// down and to its released place afterwards; a release over it is a click.
// It takes the focus with Tab, and Space or Enter click it; to assistive
// tools it is a button with a press action.
class ToolPicture : public QLabel
{
    Q_OBJECT

public:
    ToolPicture(const QString &iconName, QPoint pressedPlace, QPoint releasedPlace, QWidget *parent);

    QPoint pressedPlace() const { return m_pressedPlace; }
    QPoint releasedPlace() const { return m_releasedPlace; }

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPoint m_pressedPlace;
    QPoint m_releasedPlace;
    bool m_down = false;
};
