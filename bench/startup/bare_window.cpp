// The yardstick for the game's start-up: a bare Qt Widgets main window of the
// game window's size, with a menu bar and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.menuBar()->addMenu(QStringLiteral("&Game"));
    auto *central = new QWidget(&window);
    central->setFixedSize(631, 428);
    window.setCentralWidget(central);
    window.show();
    return app.exec();
}
