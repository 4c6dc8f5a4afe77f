#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QEvent;
class QWidget;

namespace quorave {

// A window told in words, for a screen reader that cannot read the windows
// itself (see screenReaderReadsWindows). As the window gets the keyboard:
// its name, what it shows (`summary`) and where the focus is ("レベル設定。
// ランクC 選択。決　　定 ボタン"); as the focus moves within it, where it has
// gone ("しゃ。sya 未選択"); and F4, while it has the keyboard, says the
// window again. The words go out once the event at hand has been handled,
// one announcement for all it did to the window and the focus.
class WindowSpeech final : public QObject
{
    Q_OBJECT
public:
    // Whether the focus is said as it moves: not in the main window, where
    // the game's own announcement comes with the focus.
    enum class FocusMoves { Said, Unsaid };

    // The key that says the window again: one the game has no use for.
    static constexpr int repeatKey = Qt::Key_F4;

    WindowSpeech(QWidget &window, std::function<QString()> summary, FocusMoves focusMoves, QObject *parent);

    // What the window says as it gets the keyboard, and on F4.
    QString windowWords() const;

Q_SIGNALS:
    // The words told, as they go to the screen reader (noticeWindow).
    void said(const QString &words);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Pending { Nothing, Focus, Window };

    void focusChanged(QWidget *old, QWidget *now);
    bool isInWindow(const QObject *object) const;
    void sayLater(Pending what);
    void sayPending();

    QWidget &m_window;
    std::function<QString()> m_summary;
    FocusMoves m_focusMoves;
    Pending m_pending = Pending::Nothing;
    // Where the focus was before the moves not said yet.
    QPointer<QWidget> m_focusBefore;
};

} // namespace quorave
