// Prints every key press and release that reaches a window with a line
// edit, as the game's main window sees them: the native scan code, the Qt
// key and the key caps the scan code and the Qt key point at. Escape ends
// it. Run by bench/wayland_scancodes.sh under X11 and under Wayland.
#include "game/KeyCaps.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWindow>

#include <cstdio>

namespace {

class KeyPrinter final : public QObject
{
    Q_OBJECT
public:
    explicit KeyPrinter(QWidget *window)
        : m_window(window)
    {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || watched != m_window->windowHandle())
            return false;
        const auto &key = static_cast<const QKeyEvent &>(*event);
        const bool keypad = key.modifiers().testFlag(Qt::KeypadModifier);
        std::printf("%s scan=%u key=0x%x keypad=%d repeat=%d cap(scan)=%d cap(key)=%d\n",
                    type == QEvent::KeyPress ? "press" : "release", key.nativeScanCode(), unsigned(key.key()),
                    int(keypad), int(key.isAutoRepeat()), quorave::capForScanCode(key.nativeScanCode()),
                    quorave::capForQtKey(key.key(), keypad));
        std::fflush(stdout);
        if (type == QEvent::KeyRelease && key.key() == Qt::Key_Escape)
            QCoreApplication::quit();
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("key probe"));
    auto *box = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(box);
    window.resize(320, 80);
    KeyPrinter printer(&window);
    app.installEventFilter(&printer);
    window.show();
    box->setFocus();
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::fflush(stdout);
    return app.exec();
}

#include "key_probe.moc"
