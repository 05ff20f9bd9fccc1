/*
 * Builds the toolbar's controls at fixed places given in twips and runs the small hover label that
 * names the control under the pointer. The constructor places the pictures from a table and the
 * options and boxes one by one, handing them to watchHover, which stores text and label place as
 * properties on the widget and installs the toolbar as its event filter. Mouse moves then arrive
 * in eventFilter, which shows the help from those properties or, over a registered bare area,
 * hides it.
 */
#include "ui/window/tool_bar.h"

#include "ui/window/main_window_names.h"
#include "ui/window/tool_picture.h"
#include "ui/widgets/twips.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include <algorithm>

namespace {

// Places here are in twips and become pixels in the constructor. The index is both the picture's
// number and its slot in m_tools, so it must match the Tool value: the Next Phrase row has 4, as
// Tool::NextPhrase does.
struct ToolItem
{
    int index;
    const char *icon;
    int left;
    const char *hover;
    int labelLeft;
    QPoint pressed;
    QPoint released;
};

// Image4, Image2, Image1, Image7, Image3, Image8, Image5, Image6 from left to right.
const ToolItem ToolItems[] = {
    {4, "icons/next_phrase", 210, QT_TRANSLATE_NOOP("ToolBar", " Next Phrase "), 59, {240, 270}, {210, 240}},
    {2, "icons/setup_timer", 1080, QT_TRANSLATE_NOOP("ToolBar", " Setup Timer "), 786, {1116, 270}, {1086, 240}},
    {1, "icons/change_sounds", 1980, QT_TRANSLATE_NOOP("ToolBar", " Change Sounds "), 1647, {1992, 270}, {1962, 240}},
    {7, "icons/new_pictures", 2835, QT_TRANSLATE_NOOP("ToolBar", " New Pictures "), 2478, {2868, 270}, {2838, 240}},
    {3, "icons/edit_lists", 3720, QT_TRANSLATE_NOOP("ToolBar", " Edit Lists "), 3412, {3744, 270}, {3714, 240}},
    {8, "icons/players", 4590, QT_TRANSLATE_NOOP("ToolBar", " Players "), 4288, {4600, 270}, {4590, 240}},
    {5, "icons/save_setup", 7770, QT_TRANSLATE_NOOP("ToolBar", " Save Setup "), 7462, {7794, 270}, {7764, 240}},
    {6, "icons/exit_game", 8640, QT_TRANSLATE_NOOP("ToolBar", " Exit Game "), 8085, {8670, 270}, {8640, 240}},
};

constexpr int HoverHelpWidthTwips = 1275;

const char *const HoverTextProperty = "hoverText";
const char *const HoverLeftProperty = "hoverLeft";
const char *const HoverGrowsProperty = "hoverGrows";

} // namespace

ToolBar::ToolBar(QWidget *clientArea) : QFrame(clientArea)
{
    setObjectName(QLatin1String(MainWindowNames::ToolBar));
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setGeometry(twipRect(60, -30, 9315, 855));
    addBareArea(this);
    addBareArea(clientArea);

    for (const ToolItem &item : ToolItems) {
        auto *image = new ToolPicture(QString::fromLatin1(item.icon), pxPoint(item.pressed), pxPoint(item.released),
                                      this);
        image->setObjectName(QLatin1String(MainWindowNames::ToolPicturePrefix) + QString::number(item.index));
        // The first place may differ from the released one: Setup Timer starts at 1080 twips and
        // rests at 1086 after its first click.
        image->move(px(item.left), px(240));
        watchHover(image, item.hover, item.labelLeft);
        // The picture is a button to a screen reader, named as its hover text.
        image->setAccessibleName(tr(item.hover).trimmed());
        m_tools[item.index] = image;
    }

    QFont small = font();
    small.setPixelSize(11);
    // A translated caption longer than its designed place widens it; the
    // game's own words keep the places as designed.
    // A place moved along gives up as much of its width as its caption spares.
    auto place = [&](QAbstractButton *w, const char *name, const char *caption, QRect rect, const char *hover,
                     int labelLeft, int along = 0) {
        w->setObjectName(QString::fromLatin1(name));
        // Text and font are set before sizeHint is asked, because the hint is computed from both.
        w->setText(tr(caption));
        w->setFont(small);
        // With along 10, a place 55 wide and a translated caption needing 50, the widget starts 10
        // pixels further right and is 50 wide, as the 45 left would clip it.
        if (w->text() != QLatin1String(caption))
            rect = QRect(rect.x() + along, rect.y(), std::max(rect.width() - along, w->sizeHint().width()), rect.height());
        w->setGeometry(rect);
        // Reached with Tab, not taken by a click: letters typed go on guessing.
        w->setFocusPolicy(Qt::TabFocus);
        watchHover(w, hover, labelLeft);
    };
    // The options are a little wider than their places in twips, so "2 Players" is not clipped.
    const QRect onePlayer = twipRect(5310, 210, 1095, 195).adjusted(0, -1, 0, 1);
    m_onePlayerOption = new QRadioButton(this);
    place(m_onePlayerOption, MainWindowNames::OnePlayerOption, QT_TR_NOOP("1Player"), onePlayer,
          QT_TR_NOOP(" 1 Player Game "), 5237);
    m_twoPlayersOption = new QRadioButton(this);
    place(m_twoPlayersOption, MainWindowNames::TwoPlayersOption, QT_TR_NOOP("2 Players"),
          twipRect(5310, 510, 1095, 195).adjusted(0, -1, 0, 1), QT_TR_NOOP(" 2 Player Game "), 5237);
    // Options widened past their places move the boxes beside them along, the
    // designed gap kept between the two columns.
    const int optionsRight = std::max(m_onePlayerOption->geometry().right(), m_twoPlayersOption->geometry().right());
    // Both options share one designed left and width, so the first's designed right edge serves
    // for both. If neither grew, this is 0 and the boxes stay put.
    const int along = std::max(0, optionsRight - onePlayer.right());
    m_keepScoreBox = new QCheckBox(this);
    place(m_keepScoreBox, MainWindowNames::KeepScoreBox, QT_TR_NOOP("Keep Score"),
          twipRect(6510, 150, 1215, 195), QT_TR_NOOP(" Scores On/Off "), 6468, along);
    m_soundBox = new QCheckBox(this);
    place(m_soundBox, MainWindowNames::SoundBox, QT_TR_NOOP("Sound"), twipRect(6510, 360, 825, 195),
          QT_TR_NOOP(" Sound On/Off "), 6468, along);
    m_timerBox = new QCheckBox(this);
    place(m_timerBox, MainWindowNames::TimerBox, QT_TR_NOOP("Timer"), twipRect(6510, 570, 765, 225),
          QT_TR_NOOP(" Timer On/Off "), 6468, along);

    // A child of the client area, not of the toolbar: its top at 840 lies below the toolbar's
    // bottom at -30 + 855 = 825, where a toolbar child would be cut off.
    m_hoverHelp = new QLabel(clientArea);
    m_hoverHelp->setObjectName(QLatin1String(MainWindowNames::HoverHelp));
    m_hoverHelp->setGeometry(twipRect(8100, 840, HoverHelpWidthTwips, 225));
    m_hoverHelp->setAlignment(Qt::AlignCenter);
    m_hoverHelp->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_hoverHelp->setAutoFillBackground(true);
    QPalette tip = m_hoverHelp->palette();
    // The label paints with the Window and WindowText roles, so the tooltip colours are copied
    // into them.
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    m_hoverHelp->setPalette(tip);
    m_hoverHelp->setFont(small);
    m_hoverHelp->raise();
}

void ToolBar::addBareArea(QWidget *area)
{
    // Without tracking, moves arrive only while a mouse button is held.
    area->setMouseTracking(true);
    area->installEventFilter(this);
    m_bareAreas.append(area);
}

QList<QWidget *> ToolBar::focusChain() const
{
    using T = Tool;
    return {tool(T::NextPhrase), tool(T::SetupTimer), tool(T::ChangeSounds), tool(T::NewPictures),
            tool(T::EditLists),  tool(T::Players),    m_onePlayerOption,     m_twoPlayersOption,
            m_keepScoreBox,      m_soundBox,          m_timerBox,            tool(T::SaveSetup),
            tool(T::ExitGame)};
}

void ToolBar::hideHoverHelp()
{
    m_hoverHelp->hide();
}

void ToolBar::watchHover(QWidget *widget, const char *text, int labelLeftTwips)
{
    // The source texts are marked for the ToolBar context, the one tr looks in here. Only a text
    // that translation changed may widen the label.
    const QString shown = tr(text);
    widget->setProperty(HoverTextProperty, shown);
    widget->setProperty(HoverGrowsProperty, shown != QLatin1String(text));
    widget->setProperty(HoverLeftProperty, px(labelLeftTwips));
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void ToolBar::showHoverHelp(const QString &text, int left, bool mayGrow)
{
    // The text stands for the control: an unchanged text keeps its place, so two controls at
    // different places need different hover texts.
    if (m_hoverHelp->text() != text) {
        m_hoverHelp->setText(text);
        // A translated text longer than the label's designed width widens it
        // about the same middle, inside the window.
        const int designed = px(HoverHelpWidthTwips);
        const int width = mayGrow ? std::max(designed, m_hoverHelp->sizeHint().width()) : designed;
        const int room = m_hoverHelp->parentWidget()->width();
        // With a designed width of 85 and a text needing 105, a left of 100 becomes 90, and a left
        // of 5 becomes 0 rather than -5. The inner max keeps the upper bound from falling below 0,
        // which std::clamp does not allow.
        const int x = std::clamp(left - (width - designed) / 2, 0, std::max(0, room - width));
        m_hoverHelp->setGeometry(width == designed ? left : x, m_hoverHelp->y(), width, m_hoverHelp->height());
    }
    if (m_hoverHelp->isHidden())
        m_hoverHelp->show();
}

bool ToolBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::MouseMove)
        return QFrame::eventFilter(watched, event);
    // The cast holds because addBareArea and watchHover install the filter on widgets.
    auto *widget = static_cast<QWidget *>(watched);
    if (m_bareAreas.contains(widget)) {
        // Only a bare area: a move over a control that the control leaves
        // unhandled reaches its parent too.
        QWidget *under = widget->childAt(static_cast<QMouseEvent *>(event)->position().toPoint());
        if (!under || m_bareAreas.contains(under))
            hideHoverHelp();
    } else {
        const QVariant text = watched->property(HoverTextProperty);
        if (text.isValid())
            showHoverHelp(text.toString(), watched->property(HoverLeftProperty).toInt(),
                          watched->property(HoverGrowsProperty).toBool());
    }
    // The base filter returns false, so the move still reaches the widget it was meant for.
    return QFrame::eventFilter(watched, event);
}
