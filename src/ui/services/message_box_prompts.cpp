#include "ui/services/message_box_prompts.h"

#include "core/files/version.h"
#include "ui/widgets/busy_pointer.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

QString shown(const QString &text)
{
    // A carriage return on its own would not break the line here.
    QString t = text;
    t.replace(QChar(13), QChar(10));
    return t;
}

QMessageBox::Icon boxIcon(Prompts::Icon icon)
{
    switch (icon) {
    case Prompts::Icon::Information: return QMessageBox::Information;
    case Prompts::Icon::Warning: return QMessageBox::Warning;
    case Prompts::Icon::Critical: return QMessageBox::Critical;
    case Prompts::Icon::Question: return QMessageBox::Question;
    case Prompts::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Beside the title, a title bar holds the window's icon and up to three
// buttons, each about as wide as the bar is high, and its margins.
constexpr int TitleBarItems = 5;

} // namespace

int MessageBoxPrompts::widthForTitle(const QString &title, const QFont &font)
{
    QFont titleFont = font;
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(title) + TitleBarItems * (metrics.height() + 8);
}

void MessageBoxPrompts::fitTitle(QMessageBox &box)
{
    // The box sizes itself to its layout's minimum when shown: a spacer across
    // the layout's columns holds it open. It goes in last, as the box builds
    // its layout anew when its text or icon changes.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    grid->addItem(new QSpacerItem(widthForTitle(box.windowTitle(), box.font()), 0, QSizePolicy::Minimum,
                                  QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void MessageBoxPrompts::message(QWidget *parent, const QString &text, const QString &title)
{
    normalPointer();
    QMessageBox box(QMessageBox::NoIcon, title.isEmpty() ? applicationTitle() : title, shown(text),
                    QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(tr("OK"));
    fitTitle(box);
    box.exec();
}

bool MessageBoxPrompts::askYesNo(QWidget *parent, const QString &text, const QString &title, Icon icon)
{
    normalPointer();
    QMessageBox box(boxIcon(icon), title.isEmpty() ? applicationTitle() : title, shown(text),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // The game's own words on the buttons, with accelerators checked in every language.
    box.button(QMessageBox::Yes)->setText(tr("&Yes"));
    box.button(QMessageBox::No)->setText(tr("&No"));
    fitTitle(box);
    return box.exec() == QMessageBox::Yes;
}

void MessageBoxPrompts::beep()
{
    QApplication::beep();
}
