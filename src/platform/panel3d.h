#pragma once

#include <QColor>
#include <QWidget>

// A panel with an outer and an inner bevel and a caption drawn raised or
// inset; used for the letter buttons, the board panels and status values.
class Panel3D : public QWidget
{
    Q_OBJECT

public:
    enum Bevel { None = 0, Inset = 1, Raised = 2 };
    // How the caption stands out of the face.
    enum class CaptionStyle { Flat, RaisedLight, RaisedHeavy, InsetLight, InsetHeavy };
    explicit Panel3D(QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    int bevelOuter() const { return m_bevelOuter; }
    int bevelInner() const { return m_bevelInner; }
    void setBevels(int outer, int inner);
    void setBevelWidth(int width);
    CaptionStyle captionStyle() const { return m_captionStyle; }
    void setCaptionStyle(CaptionStyle style);
    QColor captionColor() const { return m_captionColor; }
    void setCaptionColor(const QColor &color);
    void setAlignment(Qt::Alignment alignment);

    // The two looks of a letter button.
    void setLiveLook();
    void setDeadLook();
    bool isLiveLook() const;

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void drawBevel(QPainter &painter, QRect &rect, int bevel) const;

    QString m_caption;
    int m_bevelOuter = Raised;
    int m_bevelInner = None;
    int m_bevelWidth = 1;
    CaptionStyle m_captionStyle = CaptionStyle::Flat;
    QColor m_captionColor;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_down = false;
};
