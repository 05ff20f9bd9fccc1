#include "ui/round/yippee_dialog.h"

#include "core/game/spoken_text.h"
#include "ui/round/yippee_dialog_names.h"
#include "ui/widgets/busy_pointer.h"
#include "ui/widgets/centre_form.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QTransform>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The picture's own words, one a line, as the picture shows them.
//: The won-round picture's words, one to a line (drawn large: keep them short)
const char PictureWords[] = QT_TRANSLATE_NOOP("YippeeDialog", "YOU\nWIN!");

// The picture's words in another language, drawn as the game's own picture
// is: green letters edged in white on the same blue, the lines centred as one
// block; a word too long to fit across is drawn a little narrower, then smaller.
QPixmap drawnWords(const QStringList &lines, qreal ratio)
{
    constexpr qreal MostSqueeze = 0.8;
    const QSize size(145, 105);
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(qRgb(0, 0, 255));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setItalic(true);
    QPainterPath words;
    for (int pixels = 44; pixels >= 12; pixels -= 2) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        words = QPainterPath();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const qreal width = metrics.horizontalAdvance(lines.at(i));
            words.addText(QPointF(-width / 2, metrics.ascent() + i * metrics.lineSpacing() * 0.95), font, lines.at(i));
        }
        const QRectF box = words.boundingRect();
        if (box.width() * MostSqueeze <= size.width() - 14 && box.height() <= size.height() - 12)
            break;
    }
    const qreal across = size.width() - 14;
    const qreal squeeze = std::min<qreal>(1.0, across / words.boundingRect().width());
    words = QTransform::fromScale(squeeze, 1.0).map(words);
    words.translate(QPointF(size.width() / 2.0, size.height() / 2.0) - words.boundingRect().center());
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPen edge(Qt::white, 5);
    edge.setJoinStyle(Qt::RoundJoin);
    p.strokePath(words, edge);
    p.fillPath(words, QColor(0, 200, 40));
    p.strokePath(words, QPen(QColor(0, 90, 20), 1));
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace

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
    // The game's own words are the picture's; a translation of them is drawn.
    const QString words = tr(PictureWords);
    if (words == QLatin1String(PictureWords))
        image->setPixmap(QPixmap(QStringLiteral(":/pictures/you_win.png")));
    else
        image->setPixmap(drawnWords(words.split(u'\n', Qt::SkipEmptyParts), devicePixelRatioF()));
    image->setAlignment(Qt::AlignCenter);
    // The picture's words, for whoever cannot see it.
    image->setAccessibleName(tr("YOU WIN!"));
    setAccessibleName(SpokenText::won());
    layout->addWidget(image, 0, Qt::AlignHCenter);
    auto *ok = new QPushButton(tr("&Ok"), border);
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
