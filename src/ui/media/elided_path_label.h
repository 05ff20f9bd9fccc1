#pragma once

#include <QLabel>
#include <QString>

// A label that shows a folder's path cut in the middle to fit its width, so
// that both the start and the folder's own name stay visible; the whole path
// is its tooltip and what a screen reader reads.
class ElidedPathLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ElidedPathLabel(QWidget *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);

    // Asks for no width of its own: the layout decides, the path follows.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void elide();

    QString m_path;
};
