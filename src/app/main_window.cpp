#include "app/main_window.h"

#include "catalog/new_word_dialog.h"
#include "catalog/styler_dialog.h"
#include "app/about_dialog.h"
#include "game/letter_guess.h"
#include "game/phrase_board.h"
#include "game/settings_files.h"
#include "game/sorry_dialog.h"
#include "game/timer_dialog.h"
#include "app/tool_picture.h"
#include "game/yippee_dialog.h"
#include "media/picture_setup_dialog.h"
#include "media/sound_setup_dialog.h"
#include "players/players_dialog.h"
#include "players/score_file.h"
#include "players/scores_dialog.h"
#include "platform/busy_pointer.h"
#include "platform/centre_form.h"
#include "platform/help_launcher.h"
#include "platform/packed_image.h"
#include "platform/panel3d.h"
#include "platform/prompts.h"
#include "platform/sound_player.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QRadioButton>

namespace {

// The window is laid out in twips, 15 to a pixel.
int px(int twips)
{
    return roundHalfEven(twips / 15.0);
}

QRect twipRect(int left, int top, int width, int height)
{
    return {px(left), px(top), px(width), px(height)};
}

constexpr int ClientWidth = 631;   // 9465 twips
constexpr int ClientHeight = 428;  // 6420 twips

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
    {4, "icons/next_phrase", 210, " Next Phrase ", 59, {240, 270}, {210, 240}},
    {2, "icons/setup_timer", 1080, " Setup Timer ", 786, {1116, 270}, {1086, 240}},
    {1, "icons/change_sounds", 1980, " Change Sounds ", 1647, {1992, 270}, {1962, 240}},
    {7, "icons/new_pictures", 2835, " New Pictures ", 2478, {2868, 270}, {2838, 240}},
    {3, "icons/edit_lists", 3720, " Edit Lists ", 3412, {3744, 270}, {3714, 240}},
    {8, "icons/players", 4590, " Players ", 4288, {4600, 270}, {4590, 240}},
    {5, "icons/save_setup", 7770, " Save Setup ", 7462, {7794, 270}, {7764, 240}},
    {6, "icons/exit_game", 8640, " Exit Game ", 8085, {8670, 270}, {8640, 240}},
};

QPoint pxPoint(QPoint twips)
{
    return {px(twips.x()), px(twips.y())};
}

const char *const HoverTextProperty = "hoverText";
const char *const HoverLeftProperty = "hoverLeft";

} // namespace

MainWindow::MainWindow(GameState &state, Services services, QWidget *parent)
    : QMainWindow(parent), m_state(state), m_services(std::move(services))
{
    setObjectName(QStringLiteral("Quibbets"));
    // No close button: the game is left through its Exit commands only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(packedImage(QStringLiteral("icons/quibbets")))));
    if (!m_services.runModal)
        m_services.runModal = runDialogModally;
    if (!m_services.endProgram)
        m_services.endProgram = [] { QCoreApplication::exit(0); };

    m_holdPicture = PictureStrip(packedImage(QStringLiteral("pictures/quibbets")));

    m_central = new QWidget(this);
    m_central->setObjectName(QStringLiteral("ClientArea"));
    m_central->setFixedSize(ClientWidth, ClientHeight);
    m_central->setMouseTracking(true);
    m_central->installEventFilter(this);
    setCentralWidget(m_central);

    buildToolbar(m_central);
    buildBoard(m_central);
    buildStatusLine(m_central);
    buildMenus();

    m_timer1.setObjectName(QStringLiteral("Timer1"));
    m_timer1.setInterval(1000);
    connect(&m_timer1, &QTimer::timeout, this, &MainWindow::turnTick);

    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::buildToolbar(QWidget *central)
{
    m_frame2 = new QFrame(central);
    m_frame2->setObjectName(QStringLiteral("Frame2"));
    m_frame2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame2->setGeometry(twipRect(60, -30, 9315, 855));
    m_frame2->setMouseTracking(true);
    m_frame2->installEventFilter(this);

    for (const ToolItem &item : ToolItems) {
        auto *image = new ToolPicture(QString::fromLatin1(item.icon), pxPoint(item.pressed), pxPoint(item.released),
                                      m_frame2);
        image->setObjectName(QStringLiteral("Image%1").arg(item.index));
        image->move(px(item.left), px(240));
        watchHover(image, QString::fromLatin1(item.hover), item.labelLeft);
        m_image[item.index] = image;
    }
    connect(m_image[4], &ToolPicture::clicked, this, &MainWindow::nextPhrase);
    connect(m_image[2], &ToolPicture::clicked, this, &MainWindow::showTimerSetup);
    connect(m_image[8], &ToolPicture::clicked, this, &MainWindow::showPlayers);
    connect(m_image[5], &ToolPicture::clicked, this, &MainWindow::saveSetup);
    connect(m_image[6], &ToolPicture::clicked, this, &MainWindow::exitByToolbar);
    connect(m_image[1], &ToolPicture::clicked, this, &MainWindow::showSoundSetup);
    connect(m_image[7], &ToolPicture::clicked, this, &MainWindow::showPictureSetup);
    // The phrase list editor is not part of the game yet.
    for (int i : {3}) {
        m_image[i]->setEnabled(false);
        m_image[i]->setToolTip(QStringLiteral("Not available yet"));
    }

    QFont small = font();
    small.setPixelSize(11);
    auto place = [&](QWidget *w, const char *name, QRect rect, const char *hover, int labelLeft) {
        w->setObjectName(QString::fromLatin1(name));
        w->setFont(small);
        w->setGeometry(rect);
        watchHover(w, QString::fromLatin1(hover), labelLeft);
    };
    // The options are a little wider than their places in twips, so "2 Players" is not clipped.
    m_option1 = new QRadioButton(QStringLiteral("1Player"), m_frame2);
    place(m_option1, "Option1", twipRect(5310, 210, 1095, 195).adjusted(0, -1, 0, 1), " 1 Player Game ", 5237);
    m_option2 = new QRadioButton(QStringLiteral("2 Players"), m_frame2);
    place(m_option2, "Option2", twipRect(5310, 510, 1095, 195).adjusted(0, -1, 0, 1), " 2 Player Game ", 5237);
    m_check3 = new QCheckBox(QStringLiteral("Keep Score"), m_frame2);
    place(m_check3, "Check3", twipRect(6510, 150, 1215, 195), " Scores On/Off ", 6468);
    m_check1 = new QCheckBox(QStringLiteral("Sound"), m_frame2);
    place(m_check1, "Check1", twipRect(6510, 360, 825, 195), " Sound On/Off ", 6468);
    m_check2 = new QCheckBox(QStringLiteral("Timer"), m_frame2);
    place(m_check2, "Check2", twipRect(6510, 570, 765, 225), " Timer On/Off ", 6468);
    for (QWidget *w : {static_cast<QWidget *>(m_option1), static_cast<QWidget *>(m_option2),
                       static_cast<QWidget *>(m_check1), static_cast<QWidget *>(m_check2),
                       static_cast<QWidget *>(m_check3)})
        w->setFocusPolicy(Qt::NoFocus);
    // Neither option is selected until the load restores the mode.
    connect(m_option1, &QRadioButton::toggled, this, &MainWindow::onOption1);
    connect(m_option2, &QRadioButton::toggled, this, &MainWindow::onOption2);
    connect(m_check1, &QCheckBox::toggled, this, &MainWindow::onCheck1);
    connect(m_check2, &QCheckBox::toggled, this, &MainWindow::onCheck2);
    connect(m_check3, &QCheckBox::toggled, this, &MainWindow::onCheck3);

    m_hoverHelp = new QLabel(central);
    m_hoverHelp->setObjectName(QStringLiteral("HoverHelp"));
    m_hoverHelp->setGeometry(twipRect(8100, 840, 1275, 225));
    m_hoverHelp->setAlignment(Qt::AlignCenter);
    m_hoverHelp->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_hoverHelp->setAutoFillBackground(true);
    QPalette tip = m_hoverHelp->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    m_hoverHelp->setPalette(tip);
    m_hoverHelp->setFont(small);
    m_hoverHelp->raise();
}

void MainWindow::buildBoard(QWidget *central)
{
    for (int k = 0; k < QuibbetCount; ++k) {
        auto *pic = new QLabel(central);
        pic->setObjectName(QStringLiteral("QuibPic%1").arg(k));
        pic->setGeometry(twipRect(180 + 1530 * k, 1200, 1455, 1875));
        pic->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pic->setAlignment(Qt::AlignCenter);
        pic->setAccessibleName(QStringLiteral("Quibbet %1: standing").arg(k + 1));
        m_quibPic[k] = pic;
    }

    m_progressBar1 = new QProgressBar(central);
    m_progressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar1->setGeometry(twipRect(210, 3330, 9075, 225));
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setMinimum(0);
    // The bar shows no text, so a screen reader gets the seconds left by name.
    m_progressBar1->setAccessibleName(QStringLiteral("Time left"));
    connect(m_progressBar1, &QProgressBar::valueChanged, m_progressBar1, [bar = m_progressBar1](int seconds) {
        bar->setAccessibleName(QStringLiteral("Time left: %1 seconds").arg(seconds));
    });

    QFont boardFont = font();
    boardFont.setBold(true);
    boardFont.setPixelSize(16);
    // Board tiles: light faces, so the hidden phrase reads as a row of blanks.
    QPalette tile = palette();
    tile.setColor(QPalette::Button, QColor(255, 253, 240));
    tile.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    // a visible edge, so the tiles can be counted at any scale
    tile.setColor(QPalette::Light, QColor(255, 255, 255));
    tile.setColor(QPalette::Dark, QColor(128, 112, 72));
    for (int k = 0; k < BoardSize; ++k) {
        auto *panel = new Panel3D(central);
        panel->setObjectName(QStringLiteral("PhrLet%1").arg(k));
        panel->setGeometry(twipRect(240 + 360 * k, 3780, 375, 375));
        panel->setPalette(tile);
        panel->setBevels(Panel3D::Raised, Panel3D::None);
        panel->setCaptionColor(tile.color(QPalette::ButtonText));
        panel->setFont(boardFont);
        panel->setBevelWidth(2);
        panel->hide();
        m_phrLet[k] = panel;
    }
    m_boardHint = new QLabel(QStringLiteral("Press F2 or click the first picture for a phrase"), central);
    m_boardHint->setObjectName(QStringLiteral("BoardHint"));
    m_boardHint->setAlignment(Qt::AlignCenter);
    m_boardHint->setGeometry(twipRect(240, 3780, 360 * 24 + 375, 375));
    QPalette quiet = m_boardHint->palette();
    quiet.setColor(QPalette::WindowText, quiet.color(QPalette::Disabled, QPalette::WindowText));
    m_boardHint->setPalette(quiet);

    QFont letterFont(QStringLiteral("Serif"));
    letterFont.setStyleHint(QFont::Serif);
    letterFont.setPointSize(18);
    letterFont.setBold(true);
    for (int i = 1; i <= LetterCount; ++i) {
        const int column = i <= 13 ? i : i - 13;
        auto *button = new Panel3D(central);
        button->setObjectName(QStringLiteral("LetBut%1").arg(i));
        button->setGeometry(twipRect(120 + 720 * (column - 1), i <= 13 ? 4380 : 5040, 615, 555));
        button->setBevelWidth(2);
        button->setFont(letterFont);
        button->setCaption(QString(QChar(char16_t(64 + i))));
        button->setCursor(Qt::PointingHandCursor);
        button->setLiveLook();
        button->setPressable(true);
        button->setAccessibleNameFormat(QStringLiteral("Letter %1"));
        connect(button, &Panel3D::clicked, this, [this, i] { guessLetter(i); });
        m_letBut[i] = button;
    }
}

void MainWindow::buildStatusLine(QWidget *central)
{
    m_frame6 = new QFrame(central);
    m_frame6->setObjectName(QStringLiteral("Frame6"));
    m_frame6->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_frame6->setGeometry(twipRect(90, 5700, 9225, 645));

    struct Part
    {
        const char *frame;
        int left;
        int width;
        const char *label;
    };
    const Part parts[] = {{"Frame3", 120, 2865, "Catalog:"}, {"Frame7", 3180, 2865, "Player:"},
                          {"Frame4", 6240, 2895, "Category:"}};
    // Smaller than the dialogs' font, so the values fit the fixed frames.
    QFont statusFont = font();
    statusFont.setPixelSize(11);
    for (int p = 0; p < 3; ++p) {
        auto *frame = new QFrame(m_frame6);
        frame->setFont(statusFont);
        frame->setObjectName(QString::fromLatin1(parts[p].frame));
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(twipRect(parts[p].left, 120, parts[p].width, 435));
        auto *label = new QLabel(QString::fromLatin1(parts[p].label), frame);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(3, 3, 60, frame->height() - 6);
        QWidget *value = nullptr;
        if (p == 1) {
            m_playerCap = new QLabel(frame);
            m_playerCap->setObjectName(QStringLiteral("PlayerCap"));
            value = m_playerCap;
        } else {
            auto *panel = new Panel3D(frame);
            panel->setBevels(Panel3D::Inset, Panel3D::None);
            panel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            panel->setObjectName(QString::fromLatin1(p == 0 ? "Panel3D1" : "Panel3D5"));
            panel->setElideLongCaption(true);
            panel->setAccessibleNameFormat(QString::fromLatin1(parts[p].label) + QStringLiteral(" %1"));
            (p == 0 ? m_panel3D1 : m_panel3D5) = panel;
            value = panel;
        }
        value->setGeometry(66, 4, frame->width() - 70, frame->height() - 8);
    }
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    auto named = [](QAction *action, const char *name) {
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QMenu *game = bar->addMenu(QStringLiteral("&Game"));
    game->setObjectName(QStringLiteral("ZMGame"));
    QAction *zmNew = named(game->addAction(QStringLiteral("&Next Phrase")), "ZMNew");
    zmNew->setShortcut(QKeySequence(Qt::Key_F2));
    connect(zmNew, &QAction::triggered, this, &MainWindow::nextPhrase);
    connect(named(game->addAction(QStringLiteral("&Players")), "ZMPlayers"), &QAction::triggered, this,
            &MainWindow::showPlayers);
    connect(named(game->addAction(QStringLiteral("&Scores")), "ZMScores"), &QAction::triggered, this,
            &MainWindow::showScores);
    game->addSeparator();
    QAction *zmExit = named(game->addAction(QStringLiteral("E&xit")), "ZMExit");
    zmExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    connect(zmExit, &QAction::triggered, this, &MainWindow::exitByMenu);

    QMenu *options = bar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("ZMOptions"));
    QAction *zmSetupSound = named(options->addAction(QStringLiteral("Change &Sounds")), "ZMSetupSound");
    QAction *zmChangePic = named(options->addAction(QStringLiteral("Change &Pictures")), "ZMCHangePic");
    QAction *zmSetupTimer = named(options->addAction(QStringLiteral("Setup &Timer")), "ZMSetupTimer");
    connect(zmSetupTimer, &QAction::triggered, this, &MainWindow::showTimerSetup);
    QAction *zmAdd = named(options->addAction(QStringLiteral("&Word Lists")), "ZMAdd");
    connect(zmSetupSound, &QAction::triggered, this, &MainWindow::showSoundSetup);
    connect(zmChangePic, &QAction::triggered, this, &MainWindow::showPictureSetup);
    // The phrase list editor is not part of the game yet.
    zmAdd->setEnabled(false);
    options->addSeparator();
    auto checkable = [&](const char *caption, const char *name) {
        QAction *action = named(options->addAction(QString::fromLatin1(caption)), name);
        action->setCheckable(true);
        action->setChecked(true);
        return action;
    };
    m_zmKeepScore = checkable("&Keep Score", "ZMKeepScore");
    m_zmTwoPlayers = checkable("2 Players", "ZMTwoPLayers");
    m_zmSoundOn = checkable("Sound On", "ZMSoundOn");
    m_zmSoundOn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m_zmTimerOn = checkable("Timer On", "ZMTimerOn");
    m_zmTimerOn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    connect(m_zmKeepScore, &QAction::triggered, this, &MainWindow::onKeepScoreMenu);
    connect(m_zmTwoPlayers, &QAction::triggered, this, &MainWindow::onTwoPlayersMenu);
    connect(m_zmSoundOn, &QAction::triggered, this, &MainWindow::onSoundMenu);
    connect(m_zmTimerOn, &QAction::triggered, this, &MainWindow::onTimerMenu);
    options->addSeparator();
    connect(named(options->addAction(QStringLiteral("Save Setup")), "ZMSaveSetup"), &QAction::triggered, this,
            &MainWindow::saveSetup);
    m_zmShowButs = checkable("Show &Buttons", "ZMShowButs");
    // The toolbar is always shown: the entry keeps its mark and does nothing.
    connect(m_zmShowButs, &QAction::triggered, m_zmShowButs, [this] { m_zmShowButs->setChecked(true); });

    // The Help menu stands at the right end of the menu bar.
    auto *helpBar = new QMenuBar(bar);
    QMenu *help = helpBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("ZMHelp"));
    m_zmHelp = help->menuAction();
    QAction *zmInst = named(help->addAction(QStringLiteral("&Index")), "ZMInst");
    zmInst->setShortcut(QKeySequence(Qt::Key_F1));
    connect(zmInst, &QAction::triggered, this, &MainWindow::showHelpIndex);
    help->addSeparator();
    connect(named(help->addAction(QStringLiteral("&About Quibbets...")), "ZMAbout"), &QAction::triggered, this,
            &MainWindow::showAbout);
    bar->setCornerWidget(helpBar, Qt::TopRightCorner);
    // Shortcuts of the corner menu work from anywhere in the window.
    addActions(help->actions());
}

void MainWindow::watchHover(QWidget *widget, const QString &text, int labelLeftTwips)
{
    widget->setProperty(HoverTextProperty, text);
    widget->setProperty(HoverLeftProperty, px(labelLeftTwips));
    widget->setMouseTracking(true);
    widget->installEventFilter(this);
}

void MainWindow::showHoverHelp(const QString &text, int left)
{
    if (m_hoverHelp->text() != text) {
        m_hoverHelp->setText(text);
        m_hoverHelp->move(left, m_hoverHelp->y());
    }
    if (m_hoverHelp->isHidden())
        m_hoverHelp->show();
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        // Letters typed anywhere in the main window are guesses, before the
        // control with the focus sees them.
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        if (widget && widget->window() == this && !QApplication::activeModalWidget()
            && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            const QString text = key->text();
            if (text.size() == 1) {
                const char16_t c = text.at(0).unicode();
                if (c >= u'A' && c <= u'Z') {
                    guessLetter(c - u'A' + 1);
                    return true;
                }
                if (c >= u'a' && c <= u'z') {
                    guessLetter(c - u'a' + 1);
                    return true;
                }
            }
        }
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        if (watched == m_frame2 || watched == m_central) {
            // Only the bare frame or window: a move over a control that the
            // control leaves unhandled reaches its parent too.
            auto *area = static_cast<QWidget *>(watched);
            const QPoint at = static_cast<QMouseEvent *>(event)->position().toPoint();
            if (!area->childAt(at))
                m_hoverHelp->hide();
        } else {
            const QVariant text = watched->property(HoverTextProperty);
            if (text.isValid())
                showHoverHelp(text.toString(), watched->property(HoverLeftProperty).toInt());
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close request from outside is refused; only the Exit commands end the game.
    if (m_ending)
        event->accept();
    else
        event->ignore();
}

// ---- Load and settings ----

void MainWindow::load(const std::function<void()> &closeSplash)
{
    // The client area below the menu bar is fixed; the window is that and the bar.
    const QSize design(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    setFixedSize(design);
    m_state.designWidth = design.width() * 15;
    m_state.designHeight = design.height() * 15;
    m_state.loadDone = false;
    centreForm(this, nullptr, 2);
    m_hoverHelp->hide();
    SettingsFiles::completeConfigFile(m_state);
    stopTurnTimer();
    m_picClip1 = m_holdPicture;
    setQuibbetsFrom(m_picClip1);
    SettingsFiles::readConfigSettings(m_state);
    const QString picture = SettingsFiles::readSoundSettings(m_state);
    if (!picture.isEmpty() && m_picClip2.load(picture))
        setQuibbetsFrom(m_picClip2);
    SettingsFiles::applyTimerDefaults(m_state);
    m_state.showButtons = m_state.showButtons == 1 ? 0 : 1;
    setWindowTitle(QStringLiteral("QUIBBETS phrase game"));
    SettingsFiles::readConfigModes(m_state);

    m_progressBar1->setVisible(m_state.timerOn == 1);
    if (m_state.timerOn == 1 || m_state.timerOn == 0)
        m_zmTimerOn->setChecked(m_state.timerOn == 1);
    if (m_state.twoPlayers == 1)
        m_option2->setChecked(true);
    else if (m_state.twoPlayers == 0)
        m_option1->setChecked(true);

    m_zmKeepScore->setChecked(m_state.keepScore != 0);
    m_check3->setChecked(m_state.keepScore == 1);
    m_check2->setChecked(m_state.timerOn == 1);
    m_zmTimerOn->setChecked(m_state.timerOn != 0);
    m_check1->setChecked(m_state.soundOn == 1);
    m_zmSoundOn->setChecked(m_state.soundOn != 0);
    m_state.loadDone = true;
    PhraseBoard::deadenLetters(m_state);
    drawBoard();
    if (closeSplash)
        closeSplash();
}

void MainWindow::saveSetup()
{
    busyPointer();
    m_state.twoPlayers = m_option2->isChecked() ? 1 : 0;
    if (!m_check1->isChecked())
        m_state.soundOn = 0;
    if (!m_check2->isChecked())
        m_state.timerOn = 0;
    const bool saved = SettingsFiles::saveSetup(m_state);
    normalPointer();
    if (!saved)
        m_services.prompts.message(this, twoLines(QStringLiteral("The setup could not be saved."),
                                                  QStringLiteral("Check that the game's folder can be written to.")));
}

void MainWindow::exitByMenu()
{
    m_ending = true;
    m_services.endProgram();
}

void MainWindow::exitByToolbar()
{
    busyPointer();
    m_services.help.quit();
    normalPointer();
    m_ending = true;
    m_services.endProgram();
}

// ---- Mirrors of the settings ----

void MainWindow::onCheck1(bool checked)
{
    m_state.soundOn = checked ? 1 : 0;
    m_zmSoundOn->setChecked(m_state.soundOn != 0);
}

void MainWindow::switchFromMenu(int &variable, QAction *mark, QCheckBox *box)
{
    // From 1 to 0 or from 0 to 1; the check box's own click does the rest.
    if (variable == 1) {
        mark->setChecked(false);
        box->setChecked(false);
        variable = 0;
    } else if (variable == 0) {
        mark->setChecked(true);
        box->setChecked(true);
        variable = 1;
    } else {
        mark->setChecked(variable != 0);
    }
}

void MainWindow::onSoundMenu()
{
    switchFromMenu(m_state.soundOn, m_zmSoundOn, m_check1);
}

void MainWindow::onCheck3(bool checked)
{
    m_state.keepScore = checked ? 1 : 0;
    m_zmKeepScore->setChecked(m_state.keepScore != 0);
}

void MainWindow::onKeepScoreMenu()
{
    switchFromMenu(m_state.keepScore, m_zmKeepScore, m_check3);
}

void MainWindow::keepScoreChangedElsewhere()
{
    m_check3->setChecked(m_state.keepScore == 1);
    m_zmKeepScore->setChecked(m_state.keepScore == 1);
}

void MainWindow::onCheck2(bool checked)
{
    m_state.timerOn = checked ? 1 : 0;
    resetTurnBar();
    m_progressBar1->setVisible(checked);
    m_zmTimerOn->setChecked(m_state.timerOn != 0);
}

void MainWindow::onTimerMenu()
{
    switchFromMenu(m_state.timerOn, m_zmTimerOn, m_check2);
    refillTurnBar();
    m_progressBar1->setVisible(m_state.timerOn == 1);
}

void MainWindow::onOption1(bool checked)
{
    if (!checked)
        return;
    m_state.twoPlayers = 0;
    m_zmTwoPlayers->setChecked(false);
    if (m_state.keepScore == 1 && m_state.loadDone && trimBlanks(m_state.playerOneName).isEmpty())
        showPlayers();
}

void MainWindow::onOption2(bool checked)
{
    if (!checked)
        return;
    m_state.twoPlayers = 1;
    m_zmTwoPlayers->setChecked(true);
    if (m_state.keepScore == 1 && m_state.loadDone && trimBlanks(m_state.playerTwoName).isEmpty())
        showPlayers();
}

void MainWindow::onTwoPlayersMenu()
{
    m_zmTwoPlayers->setChecked(m_state.twoPlayers != 0);
    if (m_state.twoPlayers != 0)
        m_option1->setChecked(true);
    else
        m_option2->setChecked(true);
}

// ---- Turn timer ----

void MainWindow::drawTurnBar()
{
    m_progressBar1->setMaximum(m_turnBar.maximum());
    m_progressBar1->setValue(m_turnBar.value());
}

void MainWindow::resetTurnBar()
{
    m_turnBar.resetTurnBar(m_state.timerSeconds);
    drawTurnBar();
}

void MainWindow::refillTurnBar()
{
    m_turnBar.refillTurnBar(m_state.timerSeconds);
    drawTurnBar();
}

void MainWindow::startTurnTimer()
{
    if (!m_timer1.isActive())
        m_timer1.start();
}

void MainWindow::stopTurnTimer()
{
    m_timer1.stop();
}

void MainWindow::turnTick()
{
    const bool ranOut = m_turnBar.tick(m_state);
    drawTurnBar();
    if (!ranOut)
        return;
    // Lost on time: no sound, and the same player keeps the turn.
    normalPointer();
    stopTurnTimer();
    m_services.runModal(sorry());
}

// ---- The board ----

void MainWindow::setQuibbetsFrom(const PictureStrip &strip)
{
    for (int k = 0; k < QuibbetCount; ++k) {
        m_quibPic[k]->setPixmap(strip.cell(k));
        m_quibPic[k]->setAccessibleName(QStringLiteral("Quibbet %1: standing").arg(k + 1));
    }
}

void MainWindow::drawLetter(int i)
{
    if (m_state.lettersTried[i] == 1)
        m_letBut[i]->setDeadLook();
    else
        m_letBut[i]->setLiveLook();
}

void MainWindow::drawBoard()
{
    bool anyShown = false;
    for (int k = 0; k < BoardSize; ++k) {
        // Positions count from the phrase's first character, blanks included.
        m_phrLet[k]->setAccessibleNameFormat(
            QStringLiteral("Position %1: ").arg(k - m_state.phraseOffset + 1) + QStringLiteral("%1"),
            QStringLiteral("hidden"));
        m_phrLet[k]->setCaption(m_state.panels[k].caption);
        m_phrLet[k]->setVisible(m_state.panels[k].visible);
        anyShown = anyShown || m_state.panels[k].visible;
    }
    m_boardHint->setVisible(!anyShown);
    for (int i = 1; i <= LetterCount; ++i)
        drawLetter(i);
}

void MainWindow::layOutPhrase()
{
    stopTurnTimer();
    resetTurnBar();
    PhraseBoard::layOutPhrase(m_state);
    setQuibbetsFrom(m_picClip1);
    drawBoard();
    m_panel3D1->setCaption(QLatin1Char(' ') + m_state.catalogTitle.text());
    m_panel3D5->setCaption(QLatin1Char(' ') + m_state.categoryCaption.text());
}

void MainWindow::showPlayerCap()
{
    setPlayerCap(m_state.currentPlayerName());
}

void MainWindow::setPlayerCap(const QString &name)
{
    // A name too long for its place is cut, and whole in its tooltip.
    const QString whole = name.trimmed();
    const QString shown = m_playerCap->fontMetrics().elidedText(name, Qt::ElideRight, m_playerCap->width());
    m_playerCap->setText(shown);
    m_playerCap->setToolTip(shown == name ? QString() : whole);
    m_playerCap->setAccessibleName(QStringLiteral("Player: ") + whole);
}

void MainWindow::nextPhrase()
{
    if (m_state.twoPlayers == 1) {
        while (m_state.keepScore == 1 && (nameMissing(m_state.playerOneName) || nameMissing(m_state.playerTwoName)))
            showPlayers();
        normalPointer();
        m_services.runModal(newWord());
    } else {
        while (m_state.keepScore == 1 && nameMissing(m_state.playerOneName))
            showPlayers();
        normalPointer();
        m_services.runModal(styler());
    }
    if (m_state.currentPhrase.holdsNothing())
        return;
    layOutPhrase();
    showPlayerCap();
}

// ---- Guessing ----

void MainWindow::playSoundFile(const QString &name)
{
    m_services.sound.play(trimBlanks(name));
}

void MainWindow::guessLetter(int i)
{
    busyPointer();
    int revealed = 0;
    const LetterGuess::Outcome outcome = LetterGuess::guessLetter(m_state, i, &revealed);
    switch (outcome) {
    case LetterGuess::Outcome::NoPhrase:
        normalPointer();
        m_services.prompts.message(this, QStringLiteral("There is no phrase to guess."));
        return;
    case LetterGuess::Outcome::RoundOver:
        normalPointer();
        m_services.prompts.message(this, QStringLiteral("This phrase is over, try another"));
        return;
    default:
        break;
    }
    startTurnTimer();
    m_letBut[i]->setDeadLook();
    if (outcome == LetterGuess::Outcome::AlreadyTried) {
        normalPointer();
        return;
    }
    const bool hit = LetterGuess::isHit(outcome);
    if (hit) {
        for (int k = 0; k < BoardSize; ++k)
            m_phrLet[k]->setCaption(m_state.panels[k].caption);
    } else {
        // A popped quibbet keeps its place and shows nothing.
        m_quibPic[m_state.missCount - 1]->setPixmap(QPixmap());
        m_quibPic[m_state.missCount - 1]->setAccessibleName(QStringLiteral("Quibbet %1: popped").arg(m_state.missCount));
    }
    if (m_state.soundOn == 1)
        playSoundFile(m_state.sounds[hit ? GameSound::Click : GameSound::Pop]);
    if (TurnTimer::refillsAfter(hit, m_state.timerResetMode))
        refillTurnBar();
    if (outcome == LetterGuess::Outcome::Won)
        roundWon();
    else if (outcome == LetterGuess::Outcome::Lost)
        roundLost();
    normalPointer();
}

void MainWindow::roundWon()
{
    stopTurnTimer();
    if (m_state.soundOn == 1)
        playSoundFile(m_state.sounds[GameSound::Win]);
    normalPointer();
    if (m_state.keepScore == 1) {
        // A score file that cannot be written leaves the score untouched; play goes on.
        recordWin(m_state, m_state.currentPlayerName(), LetterGuess::standingCount(m_state));
    }
    LetterGuess::countWin(m_state);
    turnOver();
    m_services.runModal(yippee());
}

void MainWindow::roundLost()
{
    stopTurnTimer();
    if (m_state.soundOn == 1)
        playSoundFile(m_state.sounds[GameSound::Lose]);
    normalPointer();
    m_services.runModal(sorry());
    turnOver();
}

void MainWindow::turnOver()
{
    // Two players take turns; a lone player stays player one on the status line.
    if (m_state.twoPlayers == 1) {
        LetterGuess::passTurn(m_state);
        showPlayerCap();
    } else {
        setPlayerCap(m_state.playerOneName);
    }
}

// ---- Dialogs ----

StylerDialog &MainWindow::styler()
{
    if (!m_styler)
        m_styler = std::make_unique<StylerDialog>(m_state, m_services.prompts, m_services.random,
                                                  [this] { layOutPhrase(); }, this);
    return *m_styler;
}

NewWordDialog &MainWindow::newWord()
{
    if (!m_newWord)
        m_newWord = std::make_unique<NewWordDialog>(m_state, m_services.prompts, [this] { layOutPhrase(); }, this);
    return *m_newWord;
}

bool MainWindow::nextFromResult()
{
    if (m_state.twoPlayers == 1) {
        newWord().clearBoxes();
        normalPointer();
        m_services.runModal(newWord());
    } else {
        styler().pickPhrase();
        layOutPhrase();
    }
    return !m_state.currentPhrase.holdsNothing();
}

YippeeDialog &MainWindow::yippee()
{
    if (!m_yippee)
        m_yippee = std::make_unique<YippeeDialog>([this] { return nextFromResult(); }, this);
    return *m_yippee;
}

SorryDialog &MainWindow::sorry()
{
    if (!m_sorry)
        m_sorry = std::make_unique<SorryDialog>(m_state, m_services.prompts, [this] { return nextFromResult(); }, this);
    return *m_sorry;
}

void MainWindow::showPlayers()
{
    PlayersDialog dialog(m_state, m_services, [this] { keepScoreChangedElsewhere(); }, this, this);
    m_services.runModal(dialog);
}

void MainWindow::showScores()
{
    ScoresDialog dialog(m_state, m_services.prompts, this, this);
    m_services.runModal(dialog);
}

void MainWindow::showTimerSetup()
{
    normalPointer();
    TimerDialog dialog(m_state, m_services.prompts, this);
    m_services.runModal(dialog);
    normalPointer();
}

void MainWindow::showSoundSetup()
{
    SoundSetupDialog dialog(m_state, m_services, this);
    m_services.runModal(dialog);
}

void MainWindow::showPictureSetup()
{
    QuibbetPictures pictures;
    for (int k = 0; k < QuibbetCount; ++k)
        pictures.shown[static_cast<size_t>(k)] = m_quibPic[static_cast<size_t>(k)]->pixmap();
    pictures.builtIn = m_holdPicture;
    pictures.setQuibbet = [this](int k, const QPixmap &picture) { m_quibPic[static_cast<size_t>(k)]->setPixmap(picture); };
    pictures.setCurrentStrip = [this](const PictureStrip &strip) { m_picClip1 = strip; };
    PictureSetupDialog dialog(m_state, m_services, std::move(pictures), this);
    m_services.runModal(dialog);
}

void MainWindow::showAbout()
{
    normalPointer();
    AboutDialog dialog(this);
    m_services.runModal(dialog);
}

void MainWindow::showHelpIndex()
{
    if (!m_services.help.showIndex())
        m_services.prompts.message(this, twoLines(QStringLiteral("The help could not be opened."),
                                                  QStringLiteral("No program to show it was found.")));
}
