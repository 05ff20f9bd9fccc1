/*
 * Plays the game from a test and notes down what each window says and how well its texts fit. run
 * builds a small play folder, hangs a handler on the fixture's modal dialogs and then calls the
 * main window's commands one by one; the handler looks at each dialog and lets the current step
 * answer it. Whichever way a window comes up, look settles its layout first and then has its
 * texts, accelerators and sizes taken down in turn. The findings pile up in the object's lists
 * across looks, so a step has to be in place before the command that opens its dialog.
 */
#include "window_walk.h"

#include "catalog_maker.h"
#include "game_fixture.h"
#include "window_reading.h"

#include "ui/catalog/new_catalog_dialog_names.h"
#include "ui/catalog/new_word_dialog_names.h"
#include "ui/catalog/phrase_editor_dialog_names.h"
#include "ui/catalog/styler_dialog_names.h"
#include "ui/import/import_names.h"
#include "ui/media/elided_path_label.h"
#include "ui/round/sorry_dialog_names.h"
#include "ui/round/yippee_dialog_names.h"
#include "ui/widgets/help_window.h"
#include "ui/widgets/panel3d.h"
#include "ui/window/main_window_names.h"
#include "ui/window/splash_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QToolButton>

#include <functional>

namespace {

// An object by its class and name, or by its place among the siblings of
// its class when it has no name.
QString nameOf(const QObject *object)
{
    const QString kind = QString::fromLatin1(object->metaObject()->className());
    if (!object->objectName().isEmpty())
        return kind + u' ' + object->objectName();
    // The count takes in named siblings of the same class too, so a third QLabel without a name is
    // "QLabel[2]" even if the first two have names. An object without a parent gets 0.
    int index = 0;
    if (const QObject *parent = object->parent()) {
        for (const QObject *sibling : parent->children()) {
            if (sibling == object)
                break;
            if (sibling->metaObject() == object->metaObject())
                ++index;
        }
    }
    return kind + u'[' + QString::number(index) + u']';
}

// Climbs from the object to top and puts each name in front, so the path reads from the outside
// in, such as "QGroupBox Frame1/QLabel[0]". top itself is left out; asked about top, the path is
// empty and "(window)" stands for it.
QString whereOf(const QObject *object, const QObject *top)
{
    QStringList parts;
    for (const QObject *o = object; o && o != top; o = o->parent())
        parts.prepend(nameOf(o));
    return parts.isEmpty() ? QStringLiteral("(window)") : parts.join(u'/');
}

QString plainText(const QString &text)
{
    // Markup is taken out so that a label's record holds the words as read and not the tags around
    // them.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// The widgets a window shows: its own, not those of another window (a
// menu, a dialog made over it), and none hidden.
// A part of a window looked at alone (the hover help) is one of its own parts.
QList<QWidget *> shownParts(QWidget &window)
{
    QList<QWidget *> parts;
    // findChildren does not return the widget it is called on, so a part looked at alone has to be
    // added by hand. A real window is not added here; collect reads its title and tips itself.
    if (!window.isWindow())
        parts.append(&window);
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // isVisibleTo asks whether the widget would show if the window did, so parts hidden on
        // purpose drop out whether or not the window is on screen. The window() test drops menus
        // and dialogs, which are children of the window but windows of their own.
        if (widget->window() == window.window() && widget->isVisibleTo(&window))
            parts.append(widget);
    }
    return parts;
}

// An action may belong to a window and stand in no menu, for instance to carry a shortcut; collect
// uses this to pass over its texts.
bool inMenu(const QAction *action)
{
    for (const QObject *object : action->associatedObjects()) {
        if (qobject_cast<const QMenu *>(object) || qobject_cast<const QMenuBar *>(object))
            return true;
    }
    return false;
}

// The letter a text's "&" makes its accelerator, as Alt+letter; empty without one.
QString acceleratorOf(const QString &text)
{
    // "&Save" gives "Alt+S", while "&&" stands for a plain ampersand and gives nothing. toString
    // writes the portable form by default, so the key's name does not change with the language.
    return QKeySequence::mnemonic(text).toString();
}

// One control, tab or menu entry that may answer a key. key is empty when the text has no
// accelerator; reportClashes drops such entries, so callers may add them unchecked.
struct AcceleratorUse
{
    QString key;
    QString text;
    QString where;
};

void reportClashes(const QString &name, const QList<AcceleratorUse> &uses, QStringList &clashes)
{
    // Grouping by key gives one line for each clash however many share it: three users of Alt+S
    // make one line with three names, not three pairs. The lines come in the hash's order, which
    // is not the order of the window.
    QHash<QString, QList<AcceleratorUse>> byKey;
    for (const AcceleratorUse &use : uses) {
        if (!use.key.isEmpty())
            byKey[use.key].append(use);
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
        if (it.value().size() < 2)
            continue;
        QStringList users;
        for (const AcceleratorUse &use : it.value())
            users << QStringLiteral("\"%1\" (%2)").arg(use.text, use.where);
        // The arg that takes several strings fills all the places in one pass, so a "%1" inside a
        // control's text stays as it is and is not taken for a place to fill.
        clashes << QStringLiteral("%1: %2 used by %3").arg(name, it.key(), users.join(QStringLiteral(" and ")));
    }
}

// A text's width is the sum of its letters' advances, rounded up; the last
// letter's ink ends before its advance, so one pixel over is not a cut.
constexpr int Slack = 1;

// A missing button only gives a warning, and a disabled one ignores the click. In both cases the
// dialog stays up, and the modal handler in run rejects it afterwards, so the walk goes on.
void click(QDialog &dialog, const char *name)
{
    if (auto *button = dialog.findChild<QAbstractButton *>(QString::fromLatin1(name)))
        button->click();
    else
        qWarning("%s has no button %s", qPrintable(dialog.objectName()), name);
}

} // namespace

QString WindowWalk::Text::describe() const
{
    QString shown = text;
    shown.replace(u'\n', QStringLiteral("\\n"));
    // Line breaks are written out before the length is taken. A longer text keeps 87 characters
    // and three dots, 90 in all; the Text itself keeps the whole.
    if (shown.size() > 90)
        shown = shown.left(87) + QStringLiteral("...");
    return QStringLiteral("%1: %2 (%3): \"%4\"").arg(window, where, what, shown);
}

void WindowWalk::collect(const QString &name, QWidget &window)
{
    // Blank texts are dropped, but the others are kept untrimmed, with any blanks at their ends.
    const auto add = [&](const QObject *object, const QString &what, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts.append({name, whereOf(object, &window), what, text});
    };
    // These texts can sit on a widget of any class, so they are read for every shown part before
    // its class is looked at.
    const auto common = [&](const QWidget *widget) {
        add(widget, QStringLiteral("tool tip"), widget->toolTip());
        add(widget, QStringLiteral("status tip"), widget->statusTip());
        add(widget, QStringLiteral("what's this"), widget->whatsThis());
        add(widget, QStringLiteral("accessible name"), widget->accessibleName());
        add(widget, QStringLiteral("accessible description"), widget->accessibleDescription());
    };
    add(&window, QStringLiteral("title"), window.windowTitle());
    common(&window);
    // The first class that matches decides, so a widget gives the texts of one branch besides the
    // common ones. Of a line edit only the placeholder is taken, and a plain text edit counts only
    // when it is read-only, since what stands in an editable field is the player's. Header views
    // are passed over because their headings are read through the view they belong to.
    for (QWidget *widget : shownParts(window)) {
        common(widget);
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(label, QStringLiteral("text"), plainText(label->text()));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(button, QStringLiteral("text"), button->text());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            add(box, QStringLiteral("title"), box->title());
        } else if (auto *panel = qobject_cast<Panel3D *>(widget)) {
            add(panel, QStringLiteral("caption"), panel->caption());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(edit, QStringLiteral("placeholder"), edit->placeholderText());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                add(combo, QStringLiteral("item %1").arg(i), combo->itemText(i));
        } else if (auto *browser = qobject_cast<QTextBrowser *>(widget)) {
            add(browser, QStringLiteral("page"), browser->toPlainText());
        } else if (auto *plain = qobject_cast<QPlainTextEdit *>(widget); plain && plain->isReadOnly()) {
            add(plain, QStringLiteral("text"), plain->toPlainText());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, QStringLiteral("tab %1").arg(i), tabs->tabText(i));
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget); view && !qobject_cast<QHeaderView *>(view)) {
            // The rows are the player's data; the headings are the game's.
            if (QAbstractItemModel *model = view->model()) {
                for (int c = 0; c < model->columnCount(); ++c)
                    add(view, QStringLiteral("heading %1").arg(c),
                        model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
            }
        }
    }
    // Menus are windows of their own and so are not among the shown parts; their entries are
    // reached here through the actions the window holds.
    for (QAction *action : window.findChildren<QAction *>()) {
        if (action->isSeparator() || !action->isVisible() || !inMenu(action))
            continue;
        add(action, QStringLiteral("text"), action->text());
        add(action, QStringLiteral("status tip"), action->statusTip());
        add(action, QStringLiteral("what's this"), action->whatsThis());
        // A tool tip set of its own (Qt makes one from the text otherwise).
        QString plain = action->text();
        // Qt's own tool tip is the text without "&" and without the dots. For "&Open..." plain is
        // first "Open...", which differs from the tip "Open"; the second test then strips the dots
        // in place and finds them equal, so nothing is added. The order of the two tests matters,
        // as remove changes plain.
        plain.remove(u'&');
        if (action->toolTip() != plain && action->toolTip() != plain.remove(QStringLiteral("...")))
            add(action, QStringLiteral("tool tip"), action->toolTip());
    }
}

void WindowWalk::checkAccelerators(const QString &name, QWidget &window)
{
    QList<AcceleratorUse> uses;
    // A label counts only with a buddy, the control its accelerator goes to; without one QLabel
    // draws the "&" as a plain character. All uses of the window go into one list, so a tab can
    // clash with a button or a menu title.
    for (QWidget *widget : shownParts(window)) {
        QString text;
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *label = qobject_cast<QLabel *>(widget); label && label->buddy())
            text = label->text();
        else if (auto *box = qobject_cast<QGroupBox *>(widget))
            text = box->title();
        if (!text.isEmpty())
            uses.append({acceleratorOf(text), text, whereOf(widget, &window)});
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                uses.append({acceleratorOf(tabs->tabText(i)), tabs->tabText(i), whereOf(widget, &window)});
        }
        // The menu bar's titles answer Alt+letter in the same window.
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions()) {
                if (action->isVisible())
                    uses.append({acceleratorOf(action->text()), action->text(), QStringLiteral("menu bar")});
            }
        }
    }
    reportClashes(name, uses, clashes);
}

void WindowWalk::lookAtMenus(const QString &name, QWidget &window)
{
    // Each menu gets its own list, because its letters work only while it is open: "&Save" in one
    // menu and "&Sound" in another are no clash. Only accelerators are checked here; the entries'
    // texts are taken by collect.
    for (QMenu *menu : window.findChildren<QMenu *>()) {
        QList<AcceleratorUse> uses;
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator() && action->isVisible())
                uses.append({acceleratorOf(action->text()), action->text(), nameOf(action)});
        }
        reportClashes(QStringLiteral("%1, menu %2").arg(name, nameOf(menu)), uses, clashes);
    }
}

// Compares the room each text needs with the room its control gives it, by the rules of the
// control's class. The sizes must be final by now, which is why look settles the layout before
// calling this.
void WindowWalk::checkFit(const QString &name, QWidget &window)
{
    const auto cut = [&](const QWidget *widget, const QString &text, const QString &need, const QString &has) {
        QString shown = text;
        shown.replace(u'\n', QStringLiteral("\\n"));
        cutTexts << QStringLiteral("%1: %2 \"%3\" needs %4, has %5").arg(name, whereOf(widget, &window), shown, need, has);
    };
    const auto px = [](int n) { return QStringLiteral("%1 px").arg(n); };
    for (QWidget *widget : shownParts(window)) {
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            // A path is cut in its middle on purpose, and shown whole in its tool tip.
            if (label->text().trimmed().isEmpty() || qobject_cast<ElidedPathLabel *>(label))
                continue;
            if (label->wordWrap() || Qt::mightBeRichText(label->text())) {
                // Wrapped text keeps to the width and grows downwards, so its height is the
                // measure: one that needs 48 px at this width and has 32 is cut. Rich text that
                // does not wrap is measured by the width of its size hint, as plain font metrics
                // would count the tags.
                const int height = label->heightForWidth(label->width());
                if (label->wordWrap() && height > label->height())
                    cut(label, label->text(), px(height) + QStringLiteral(" high"), px(label->height()));
                else if (!label->wordWrap() && label->sizeHint().width() > label->width())
                    cut(label, label->text(), px(label->sizeHint().width()), px(label->width()));
                continue;
            }
            // Blanks at the ends draw nothing: those on the side the text
            // leans away from may fall outside.
            QString shown = label->text();
            // Turns the alignment into real sides: in a right-to-left layout a label set to the
            // left leans right. Centred text has neither flag, so it loses the blanks at both
            // ends.
            const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
            if (!(align & Qt::AlignRight))
                shown = shown.remove(QRegularExpression(QStringLiteral(" +$")));
            if (!(align & Qt::AlignLeft))
                shown = shown.remove(QRegularExpression(QStringLiteral("^ +")));
            const QFontMetrics metrics(label->font());
            // With a buddy the "&" is not drawn and must not be counted; without one it is drawn
            // and takes its width. For several lines this is the width of the widest.
            const QSize need = metrics.size(label->buddy() ? Qt::TextShowMnemonic : 0, shown);
            // The indent stands on the side the text leans to (half an "x"
            // in a frame, unless set).
            int room = label->contentsRect().width() - 2 * label->margin();
            // A negative indent means unset, and QLabel then picks its own. With contents 120 px
            // wide, a margin of 2 and an indent of 5, left-aligned text has 120 - 4 - 5 = 111 px;
            // with the slack a width of 112 passes and 113 is noted.
            const int indent = label->indent() >= 0 ? label->indent()
                               : label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2
                                                         : 0;
            // Centred text leans to neither side, so no indent is taken off.
            if (align & (Qt::AlignLeft | Qt::AlignRight))
                room -= indent;
            if (need.width() > room + Slack)
                cut(label, label->text(), px(need.width()), px(room));
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            // The text against the room the style gives it, as the button
            // draws it: its size hint may hold a minimum width besides.
            if (button->text().isEmpty() || qobject_cast<QToolButton *>(button))
                continue;
            // initStyleOption is protected in the button classes, so the option is filled by hand.
            // What is left out here, the style does not know when it works out the room.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            // Check boxes and radio buttons need their own element, since the style keeps room
            // there for the indicator; the push button's would count that room as free for the
            // text.
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox *>(button))
                contents = QStyle::SE_CheckBoxContents;
            else if (qobject_cast<QRadioButton *>(button))
                contents = QStyle::SE_RadioButtonContents;
            else if (auto *push = qobject_cast<QPushButton *>(button); push && push->isFlat())
                option.features |= QStyleOptionButton::Flat;
            // Cut down to the button's own rectangle, because whatever the style places outside it
            // cannot be seen.
            const QRect room = button->style()->subElementRect(contents, &option, button) & button->rect();
            int need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
            // The icon stands beside the text with a gap of 4 px. A text of 60 px with a 16 px
            // icon needs 80: a room of 79 passes by the slack, 78 does not.
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
            if (need > room.width() + Slack)
                cut(button, button->text(), px(need), px(room.width()));
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            if (box->title().isEmpty())
                continue;
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.lineWidth = 1;
            // The style places the title by the parts that are present, so the frame, the label
            // and, for a checkable box, the check box must be named before the title's rectangle
            // is asked for.
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.textAlignment = box->alignment();
            if (box->isCheckable())
                option.subControls |= QStyle::SC_GroupBoxCheckBox;
            const QRect title = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            // right() is the last column inside the rectangle, not the one after it. In a box 200
            // px wide a title ending at 199 fits; one ending at 200 needs 201 px. No slack is
            // given here.
            if (title.right() >= box->width())
                cut(box, box->title(), px(title.right() + 1), px(box->width()));
        } else if (auto *panel = qobject_cast<Panel3D *>(widget)) {
            const QString caption = panel->caption().trimmed();
            // A caption that begins with a slash, as an absolute path does, is not measured.
            if (caption.isEmpty() || caption.startsWith(u'/'))
                continue;
            if (panel->widthForCaption() > panel->width() + Slack)
                cut(panel, caption, px(panel->widthForCaption()), px(panel->width()));
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            // A title the bar has no room for goes behind its overflow arrow.
            for (QAction *action : bar->actions()) {
                // A visible title with an empty rectangle, or one not wholly inside the bar,
                // counts as having no place; there is no width to compare, so words stand in for
                // the numbers.
                const QRect at = bar->actionGeometry(action);
                if (action->isVisible() && (at.isEmpty() || !bar->rect().contains(at)))
                    cut(bar, action->text(), QStringLiteral("a place in the menu bar"), QStringLiteral("none"));
            }
        }
    }
}

// Shows the window if need be and leaves it open; closing it is the caller's part. The findings
// are added to those of earlier looks, so name should tell this look from the others.
void WindowWalk::look(const QString &name, QWidget &window)
{
    if (!window.isVisible())
        window.show();
    // The layout is brought up to date at once, and then the layout requests still waiting for any
    // widget are delivered. Without this checkFit could measure sizes from before the last change
    // of text. Other posted events stay in the queue.
    if (QLayout *layout = window.layout())
        layout->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    collect(name, window);
    checkAccelerators(name, window);
    checkFit(name, window);
}

// data and messages are set anew by a run, while texts, clashes and cutTexts only grow, so a
// second run on the same object adds to the first. The steps depend on their order: each command
// meets the game as the one before left it.
void WindowWalk::run()
{
    // Declared before the fixture and so destroyed after it: the word list's folder outlasts the
    // game that reads from it.
    QTemporaryDir lists;
    GameFixture f;

    // The play folder's catalog: the first category holds one phrase, the
    // sixth none, so a draw is known and an empty category can be chosen.
    const QString catalogTitle = QStringLiteral("Zoo");
    const std::array<QString, 6> categories{QStringLiteral("Lions"), QStringLiteral("Bears"), QStringLiteral("Birds"),
                                            QStringLiteral("Fish"),  QStringLiteral("Snakes"), QStringLiteral("Empty")};
    const QString phrase = QStringLiteral("Go Team");
    // The pairs count categories from 1, as the style options below do: "Go Team" goes into Lions
    // and "Abc" into Bears.
    makeCatalog(f.cwd.filePath(QStringLiteral("FIRST.CAT")), catalogTitle, categories,
                {{1, phrase}, {2, QStringLiteral("Abc")}});
    const QString list = lists.filePath(QStringLiteral("sea.txt"));
    {
        // The block closes the file, and so writes it out, before the import opens it. "Go Team"
        // is already in the catalog, so the import meets one phrase it has and two it lacks.
        QFile file(list);
        if (!file.open(QIODevice::WriteOnly) || file.write("Go Team\nWhale\nOctopus\n") < 0)
            qFatal("cannot write the word list");
    }
    data = {catalogTitle, phrase, QStringLiteral("Abc"), QStringLiteral("Whale"), QStringLiteral("Octopus"),
            QStringLiteral("FIRST.CAT"), QStringLiteral("sea.txt"), QStringLiteral("FIRST"), list, f.cwd.path(),
            lists.path(), QDir::homePath()};
    for (const QString &category : categories)
        data.insert(category);

    // Counts the looks by dialog name. The first keeps the bare name and the next becomes "name
    // #2", which keeps Text::key apart for a dialog that comes up again.
    QHash<QString, int> seen;
    const auto lookAt = [&](QDialog &dialog) {
        const QString name = dialog.objectName();
        const int n = ++seen[name];
        look(n == 1 ? name : QStringLiteral("%1 #%2").arg(name).arg(n), dialog);
    };
    // Every dialog is looked at and closed, unless the step says otherwise.
    std::function<void(QDialog &)> step;
    // step is held by reference, so giving it a new value below changes what happens without
    // touching this handler. The look comes first, while the dialog is as the player finds it. A
    // step may close the dialog or leave it up; one still visible is rejected, so the command that
    // opened it can return. A step that opens another dialog brings the handler in again from
    // inside itself, so it must not assign step while it runs.
    f.onModal = [&](QDialog &dialog) {
        lookAt(dialog);
        if (step)
            step(dialog);
        if (dialog.isVisible())
            dialog.reject();
    };

    f.start();
    f.window->show();
    // A letter before any phrase.
    QTest::keyClick(f.window.get(), 'e');
    // The menus' texts are the main window's; each menu's accelerators are its own.
    look(QStringLiteral("main window"), *f.window);
    lookAtMenus(QStringLiteral("main window"), *f.window);
    // The hover help of every part of the toolbar.
    if (auto *toolBar = f.find<QWidget>(QString::fromLatin1(MainWindowNames::ToolBar))) {
        auto *hover = f.find<QLabel>(QString::fromLatin1(MainWindowNames::HoverHelp));
        // Only direct children count as parts, and the help label is skipped since it is what gets
        // read. The label is no window, so shownParts adds it to its own list and its path reads
        // "(window)".
        for (QWidget *part : toolBar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (part == hover || !part->isVisible())
                continue;
            moveOver(part);
            if (hover && hover->isVisible())
                look(QStringLiteral("main window (hovering over ") + nameOf(part) + u')', *hover);
        }
        // Ends on the toolbar itself, so that the last part is not the last thing hovered over.
        moveOver(toolBar);
    }

    // A one-player round won, one lost.
    step = [&](QDialog &dialog) {
        // Option 1 is the category with a single phrase, so each draw made through this step is
        // "Go Team" and the letters typed below can be fixed beforehand.
        const QString name = dialog.objectName();
        if (name == QLatin1String(StylerNames::Dialog)) {
            dialog.findChild<QRadioButton *>(QString::fromLatin1(StylerNames::OptionPrefix) + u'1')->click();
            click(dialog, StylerNames::OkButton);
        } else if (name == QLatin1String(YippeeDialogNames::Dialog)) {
            // A letter while the result is up: the round is over.
            QTest::keyClick(f.window.get(), 'q');
            click(dialog, YippeeDialogNames::Ok);
        } else if (name == QLatin1String(SorryDialogNames::Dialog)) {
            click(dialog, SorryDialogNames::ShowPhrase);
            click(dialog, SorryDialogNames::NewGame);
        }
    };
    f.window->nextPhrase();
    look(QStringLiteral("main window (in a round)"), *f.window);
    // "g" is in "Go Team" and "z" is not, which gives the look after a miss its state.
    QTest::keyClicks(f.window.get(), QStringLiteral("gz"));
    look(QStringLiteral("main window (after a miss)"), *f.window);
    // With the "g" from before, these letters complete G, O, T, E, A and M, and the round is won.
    // None of the six typed next is in the phrase, so they lose the round that follows.
    QTest::keyClicks(f.window.get(), QStringLiteral("oteam"));
    QTest::keyClicks(f.window.get(), QStringLiteral("zyxwvu"));
    // The empty category.
    step = [&](QDialog &dialog) {
        if (dialog.objectName() != QLatin1String(StylerNames::Dialog))
            return;
        // Option 6 is the category "Empty". The button is used without a check, so the dialog must
        // offer that option.
        dialog.findChild<QRadioButton *>(QString::fromLatin1(StylerNames::OptionPrefix) + u'6')->click();
        click(dialog, StylerNames::OkButton);
    };
    f.window->nextPhrase();

    // The dialogs of the menus, each looked at and closed.
    step = {};
    f.window->showPlayers();
    f.window->showScores();
    f.window->showTimerSetup();
    f.window->showSoundSetup();
    f.window->showPictureSetup();
    f.window->showAbout();
    // The phrase list editor, and "Set up new file" from it.
    step = [&](QDialog &dialog) {
        // The second click brings up the dialog of the other branch while this one is still
        // running, so one step has to answer both.
        if (dialog.objectName() == QLatin1String(PhraseEditorNames::Dialog)) {
            click(dialog, PhraseEditorNames::AddButton);  // with nothing typed
            click(dialog, PhraseEditorNames::CatalogsButton);
        } else if (dialog.objectName() == QLatin1String(NewCatalogNames::Dialog)) {
            click(dialog, NewCatalogNames::OkButton);  // with nothing filled in
        }
    };
    f.window->showWordLists();

    // The import: the file chooser, where the list goes, the progress and what it did.
    step = [&](QDialog &dialog) {
        if (auto *files = qobject_cast<QFileDialog *>(&dialog)) {
            files->selectFile(list);
            // accept is protected in QFileDialog but public in QDialog; the call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(files)->accept();
        } else if (dialog.objectName() == QLatin1String(ImportNames::TargetDialog)) {
            // Into the first category of the catalog, which holds one of the list's phrases.
            auto *catalogs = dialog.findChild<QComboBox *>(QString::fromLatin1(ImportNames::CatalogChoice));
            // The entry is found by the file name kept as its data, not by the text it shows. The
            // catalog is picked before the category, whose index 0 is the first in the list.
            catalogs->setCurrentIndex(catalogs->findData(QStringLiteral("FIRST.CAT")));
            dialog.findChild<QComboBox *>(QString::fromLatin1(ImportNames::CategoryChoice))->setCurrentIndex(0);
            dialog.accept();
        } else if (dialog.objectName() == QLatin1String(ImportNames::SummaryDialog)) {
            // The progress dialog stands closed until the import is told.
            if (auto *progress = f.window->findChild<QProgressDialog *>(QString::fromLatin1(ImportNames::Progress))) {
                look(QString::fromLatin1(ImportNames::Progress), *progress);
                progress->hide();
            }
            dialog.accept();
        }
    };
    f.window->findChild<QAction *>(QString::fromLatin1(MainWindowNames::ImportWordListEntry))->trigger();

    // The two-player game: its entry comes up for the next phrase; its OK
    // with nothing typed, then with a letter no catalog can keep.
    step = [&](QDialog &dialog) {
        if (dialog.objectName() != QLatin1String(NewWordNames::Dialog))
            return;
        // The first click meets an empty box, the second a text with a Greek capital omega. If the
        // dialog is still up after both, the handler rejects it.
        click(dialog, NewWordNames::OkButton);
        if (auto *phraseBox = dialog.findChild<QLineEdit *>(QString::fromLatin1(NewWordNames::PhraseBox))) {
            phraseBox->setText(QStringLiteral("Zoo \u03a9"));
            click(dialog, NewWordNames::OkButton);
        }
    };
    f.window->findChild<QAction *>(QString::fromLatin1(MainWindowNames::TwoPlayersEntry))->trigger();
    f.window->nextPhrase();

    // Help without a viewer, then the game's own help window; the splash.
    f.help.canStart = false;
    f.window->showHelpIndex();
    {
        // The block ends the window's life before the next one is made. Its parent is the main
        // window, and being destroyed first it takes itself off the parent's list, so it is not
        // deleted twice.
        HelpWindow help(f.window.get());
        look(QStringLiteral("help window"), help);
    }
    {
        SplashWindow splash;
        look(QStringLiteral("splash"), splash);
    }
    // Taken last, so that the messages of all the steps are in it, and before the fixture that
    // holds them goes out of scope.
    messages = f.prompts.shown;
}
