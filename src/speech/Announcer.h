#pragma once

#include <QString>
#include <QWidget>

namespace quorave {

// Says a few words through the screen reader while the keyboard focus stays
// where it is: an object of the kind "notification", shown anew for each
// announcement. It draws nothing and takes no clicks, so no one sees it, and
// with no screen reader listening it does nothing at all.
class Announcer final : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);

    // The words go out once the event at hand has been handled, after what
    // it does to the focus (which a screen reader speaks first).
    void announce(const QString &words);

    // The words of the latest announcement.
    QString words() const { return m_words; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void showPending();

    QString m_words;
    QString m_pending;
    bool m_queued = false;
};

} // namespace quorave
