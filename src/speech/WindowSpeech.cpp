#include "speech/WindowSpeech.h"

#include "speech/FocusWords.h"
#include "speech/ScreenReaderNotice.h"
#include "speech/Words.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace quorave {

WindowSpeech::WindowSpeech(QWidget &window, std::function<QString()> summary, FocusMoves focusMoves, QObject *parent)
    : QObject(parent)
    , m_window(window)
    , m_summary(std::move(summary))
    , m_focusMoves(focusMoves)
{
    setObjectName(QStringLiteral("windowSpeech"));
    connect(qApp, &QApplication::focusChanged, this, &WindowSpeech::focusChanged);
    // The application's filter sees a key before the window's own filters
    // and widgets do, on the window it was typed into.
    qApp->installEventFilter(this);
}

QString WindowSpeech::windowWords() const
{
    const QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&m_window);
    return words::inTurn({window ? window->text(QAccessible::Name) : QString(), m_summary ? m_summary() : QString(),
                          m_focusMoves == FocusMoves::Said ? focusWords(m_window.focusWidget(), nullptr) : QString()});
}

bool WindowSpeech::isInWindow(const QObject *object) const
{
    if (!object)
        return false;
    if (object == m_window.windowHandle())
        return true;
    return object->isWidgetType() && static_cast<const QWidget *>(object)->window() == &m_window;
}

bool WindowSpeech::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowActivate && watched == &m_window) {
        sayLater(Pending::Window);
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (key.key() != repeatKey || key.modifiers() != Qt::NoModifier || !isInWindow(watched))
        return false;
    // The key is this window's alone: no listener of the game sees it.
    if (type == QEvent::KeyPress && !key.isAutoRepeat())
        sayLater(Pending::Window);
    return true;
}

void WindowSpeech::focusChanged(QWidget *old, QWidget *now)
{
    // The focus coming into the window comes with its activation, which
    // says the window; only moves within it are said on their own.
    if (m_focusMoves == FocusMoves::Unsaid || !isInWindow(old) || !isInWindow(now))
        return;
    if (m_pending == Pending::Nothing)
        m_focusBefore = old;
    sayLater(Pending::Focus);
}

void WindowSpeech::sayLater(Pending what)
{
    const bool queued = m_pending != Pending::Nothing;
    m_pending = std::max(m_pending, what);
    if (!queued)
        QTimer::singleShot(0, this, &WindowSpeech::sayPending);
}

void WindowSpeech::sayPending()
{
    const Pending what = m_pending;
    m_pending = Pending::Nothing;
    if (!m_window.isVisible())
        return;
    const QString words = what == Pending::Window ? windowWords() : focusWords(m_window.focusWidget(), m_focusBefore);
    m_focusBefore = nullptr;
    if (words.isEmpty())
        return;
    noticeWindow(words);
    Q_EMIT said(words);
}

} // namespace quorave
