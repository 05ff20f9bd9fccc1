#include "ui/widgets/help_window.h"

#include "core/command/game_language.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString HelpWindow::pagePath(const QString &language)
{
    const QString english = QStringLiteral(":/help/index.html");
    // Only a language the game speaks names a page: no other text reaches the path.
    const QString spoken = GameLanguage::match(language);
    if (spoken.isEmpty() || spoken == GameLanguage::English)
        return english;
    const QString page = QStringLiteral(":/help/index_%1.html").arg(spoken);
    return QFileInfo(page).isFile() ? page : english;
}

QString HelpWindow::spokenLanguage()
{
    //: The code of the language of this translation: de, es or fr. The game opens the help page written in it.
    const QString language = GameLanguage::match(tr("en"));
    return language.isEmpty() ? GameLanguage::English : language;
}

HelpWindow::HelpWindow(QWidget *parent) : HelpWindow(spokenLanguage(), parent) {}

HelpWindow::HelpWindow(const QString &language, QWidget *parent) : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Quibbets help"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setSizeGripEnabled(true);

    m_browser->setObjectName(QStringLiteral("HelpBrowser"));
    m_browser->setAccessibleName(tr("Quibbets help"));
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSource(QUrl(QStringLiteral("qrc") + pagePath(language)));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
    resize(620, 520);
}
