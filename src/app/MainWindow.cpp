#include "app/MainWindow.h"

#include "app/FrontWindow.h"
#include "app/Pictures.h"
#include "app/WindowRestore.h"
#include "game/KeyboardPanel.h"
#include "game/SplitTimeTable.h"
#include "game/StopwatchDisplay.h"
#include "ui/Colors.h"
#include "ui/EnabledLook.h"
#include "ui/Fonts.h"
#include "ui/Geometry.h"
#include "ui/PictureBox.h"
#include "ui/PictureIcon.h"
#include "ui/TextPicture.h"
#include "ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

namespace quorave {

namespace {

QPushButton *pictureButton(QWidget *parent, const QString &name, QRect place, const QString &words, QSize pictureSize,
                           Qt::Key shortcut)
{
    QPushButton *button =
        makePictureButton(parent, name, place, textPicture(words, pictureSize, pictureYellow), bgr(colors::darkGrey));
    // A screen reader reads the words that the picture shows.
    button->setAccessibleName(words);
    // The way from the keyboard: a function key, which the game has no use
    // for; the button itself never takes the focus.
    button->setShortcut(QKeySequence(shortcut));
    return button;
}

} // namespace

MainWindow::MainWindow(const GameServices &services, QWidget *parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("form1"));
    setWindowTitle(QStringLiteral("QUORAVE"));
    setWindowIcon(pictureIcon(windowIconPicture()));
    setFont(namedFont(fonts::pGothic(), 9));
    setBackColor(this, bgr(colors::darkGrey));
    setFixedSize(px(8865), px(5505));

    QPushButton *settingsButton = pictureButton(this, QStringLiteral("Command1"), twipsRect(120, 120, 1935, 255),
                                                QStringLiteral("入力設定"), QSize(47, 11), Qt::Key_F2);
    QPushButton *coursesButton = pictureButton(this, QStringLiteral("Command2"), twipsRect(2160, 120, 1935, 255),
                                               QStringLiteral("レベル設定"), QSize(50, 11), Qt::Key_F3);
    connect(settingsButton, &QPushButton::clicked, this, &MainWindow::settingsRequested);
    connect(coursesButton, &QPushButton::clicked, this, &MainWindow::coursesRequested);

    QWidget *scoreFrame =
        makePanel(this, QStringLiteral("Frame3"), twipsRect(4200, 0, 2175, 375), bgr(colors::darkGrey));
    QLabel *score = makeLabel(scoreFrame, QStringLiteral("tokuten"), QStringLiteral("SCORE："),
                              twipsRect(120, 150, 1815, 255), LabelStyle{bgr(colors::white)});

    // The question panel: blue, under a desktop picture drawn unscaled from
    // its top-left corner and clipped to the panel.
    auto *picture = new PictureBox(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setGeometry(twipsRect(120, 480, 6255, 2895));
    setBackColor(picture, bgr(colors::blue));
    picture->setPicture(desktopPicture());

    m_keyboardFrame =
        makePanel(this, QStringLiteral("Frame1"), twipsRect(120, 3360, 6255, 2055), bgr(colors::darkGrey));
    QWidget *splitFrame =
        makePanel(this, QStringLiteral("Frame2"), twipsRect(6480, 0, 2295, 5415), bgr(colors::darkGrey));

    const QuestionPanel panel = QuestionPanel::build(picture);
    m_stopwatch = std::make_unique<StopwatchDisplay>(picture);
    m_splitTimes = std::make_unique<SplitTimeTable>(splitFrame);
    m_game = new GameController(this, panel, *m_stopwatch, *m_splitTimes, score, services);
    m_keys = new KeyRelay(this, *m_game);
    addKeyListener(new KeyboardPanel(m_keyboardFrame, services.beeper));
    m_front = new FrontWindow(*this);

    // While another window is open the game goes on in full view; only the
    // answer box and OK, disabled themselves between games, look disabled.
    keepEnabledLookWhenDisabled(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::addKeyListener(KeyListener *listener)
{
    m_keys->addListener(listener);
}

void MainWindow::keepInFront(QWidget &window)
{
    m_front->adopt(window);
}

void MainWindow::suspendInput(QWidget &inputWindow)
{
    // A key that came up in this window still counts here; the releases
    // of keys held now go to the other window.
    m_keys->keyboardLost();
    m_focusBeforeSuspend = focusWidget();
    setEnabled(false);
    m_front->setOpen(&inputWindow);
}

void MainWindow::resumeInput()
{
    setEnabled(true);
    if (m_focusBeforeSuspend && m_focusBeforeSuspend->isEnabled())
        m_focusBeforeSuspend->setFocus(Qt::OtherFocusReason);
    m_focusBeforeSuspend = nullptr;
    m_front->setOpen(nullptr);
    restoreFromMinimised(*this);
    show();
    raise();
    activateWindow();
}

void MainWindow::changeEvent(QEvent *event)
{
    // Another window has the keyboard now: it gets the releases of the keys
    // held here.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_keys->keyboardLost();
    QWidget::changeEvent(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    Q_EMIT closed();
}

bool MainWindow::event(QEvent *event)
{
    // Keys are watched on the native window itself, which Qt makes (and may
    // make anew) when the window is first shown.
    if (event->type() == QEvent::WinIdChange && windowHandle())
        windowHandle()->installEventFilter(this);
    return QWidget::event(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    // Keys reach the window's native window first, once each, before Qt
    // hands them to the focused widget. A filter on that window sees a key
    // after the application's own filters: where a screen reader's bridge
    // holds keys back and hands them in again later, the game sees each key
    // once, when the answer box is about to get it, and in the same order.
    if (watched != windowHandle() || !isEnabled())
        return false;
    // A held key repeats its press; only the real release counts.
    m_keys->take(static_cast<const QKeyEvent &>(*event));
    return false;
}

} // namespace quorave
