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

    // What a screen reader hears: `format` with %1 standing for the caption,
    // trimmed, or for `whenEmpty` when the caption is blank ("Letter %1",
    // "Position 3: %1" with "hidden"). Without a format, the caption itself.
    void setAccessibleNameFormat(const QString &format, const QString &whenEmpty = {});
    QString accessibleText() const;
    // A pressable panel is a button to assistive tools, with a press action
    // that clicks it, unavailable while it has the dead look. It takes the
    // focus from Tab (not from a click), shows it, and Space or Enter click it.
    void setPressable(bool pressable);
    bool isPressable() const { return m_pressable; }
    // A caption too long for the panel is cut with an ellipsis (at its end,
    // or in the middle for a path, whose start and file name both matter),
    // and the whole of it becomes the tooltip and the accessible description:
    // only while it is cut, or always (a path a player may want to read whole).
    // Trailing blanks draw nothing, so they never make a caption too long.
    enum class WholeCaption { WhenCut, Always };
    void setElideLongCaption(bool elide, Qt::TextElideMode where = Qt::ElideRight,
                             WholeCaption whole = WholeCaption::WhenCut);
    bool isCaptionElided() const;
    // The width at which the caption shows whole, bevels included.
    int widthForCaption() const;
    // Clicks the panel as the mouse does: pressed, released, clicked.
    void click();

Q_SIGNALS:
    void pressed();
    void released();
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawBevel(QPainter &painter, QRect &rect, int bevel) const;
    QRect captionRect() const;
    void updateToolTip();
    void announceName();
    void announceLook(bool wasLive);

    QString m_caption;
    int m_bevelOuter = Raised;
    int m_bevelInner = None;
    int m_bevelWidth = 1;
    CaptionStyle m_captionStyle = CaptionStyle::Flat;
    QColor m_captionColor;
    Qt::Alignment m_alignment = Qt::AlignCenter;
    bool m_down = false;
    bool m_pressable = false;
    bool m_elide = false;
    Qt::TextElideMode m_elideWhere = Qt::ElideRight;
    WholeCaption m_whole = WholeCaption::WhenCut;
    QString m_nameFormat;
    QString m_nameWhenEmpty;
};
