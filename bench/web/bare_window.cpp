// The floor for a page's first window: a bare Qt window of the course
// window's size holding one label, shown centred, built and linked as the
// game is. bench/web/startup.py times it against the game in the same run.
#include <QApplication>
#include <QLabel>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("QUORAVE"));
    window.resize(351, 211);
    window.show();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    return app.exec();
}
