#include "ui/round/yippee_dialog.h"

#include "core/game/spoken_text.h"
#include "ui/round/yippee_dialog_names.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

YippeeDialog::YippeeDialog(std::function<void()> next, QWidget *mainWindow)
    : ResultDialog(std::move(next), mainWindow)
{
    setObjectName(QLatin1String(YippeeDialogNames::Dialog));
    QPalette blue = palette();
    blue.setColor(QPalette::Window, QColor(0, 0, 255));
    setPalette(blue);
    setAutoFillBackground(true);

    QVBoxLayout *layout = borderedLayout(QMargins(18, 14, 18, 14));
    QWidget *border = layout->parentWidget();
    auto *image = new QLabel(border);
    image->setObjectName(QLatin1String(YippeeDialogNames::Picture));
    image->setPixmap(QPixmap(QStringLiteral(":/pictures/you_win.png")));
    image->setAlignment(Qt::AlignCenter);
    // The picture's words, for whoever cannot see it.
    image->setAccessibleName(QStringLiteral("YOU WIN!"));
    setAccessibleName(SpokenText::won());
    layout->addWidget(image, 0, Qt::AlignHCenter);
    auto *ok = new QPushButton(QStringLiteral("&Ok"), border);
    ok->setObjectName(QLatin1String(YippeeDialogNames::Ok));
    ok->setDefault(true);
    ok->setAutoFillBackground(true);
    ok->setPalette(QPalette());
    ok->setMinimumWidth(90);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &YippeeDialog::goOn);
    setFixedSize(sizeHint());

    // Across the middle of the main window, at a third of its free height.
    BusyPointer busy;
    if (mainWindow) {
        const QRect main = mainWindow->frameGeometry();
        move(roundHalfEven((main.width() - width()) / 2.0 + main.left()),
             roundHalfEven((main.height() - height()) / 3.0 + main.top()));
    }
}
