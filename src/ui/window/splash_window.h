#pragma once

#include <QFrame>

// The small window shown while the main window loads.
class SplashWindow : public QFrame
{
    Q_OBJECT

public:
    SplashWindow();

    static QString text();

protected:
    void paintEvent(QPaintEvent *event) override;
};
