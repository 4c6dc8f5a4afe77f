#pragma once

#include "speech/Readings.h"

#include <QElapsedTimer>
#include <QObject>

#include <array>

#include "speech/Announcer.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace quorave {

class GameController;

// The main window for a player who cannot see it. Each sentence drawn is
// announced with its number and romaji, and so are a wrong answer and the
// end of a game; the answer box's description holds the sentence on
// screen. The stopwatch, each split-time row and the question number read
// as one value with its heading, and the keyboard as one object. Where the
// screen reader cannot read the window itself, the window is said in words
// (WindowSpeech), and a wrong answer's words say what was typed. The game
// knows nothing of this: it only says what happens.
class GameSpeech final : public QObject
{
    Q_OBJECT
public:
    // `window` is the main window, whose game `game` runs.
    GameSpeech(QWidget &window, GameController &game);
    ~GameSpeech() override;

    Announcer &announcer() const { return *m_announcer; }

    // What the window says of itself as it gets the keyboard, besides its
    // name: in a game the sentence and what the answer box holds
    // ("問題2。東京。toukyou。入力 tou"); after one its end; before the first
    // "ｽﾍﾟｰｽｷｰでｽﾀｰﾄ", as its label shows it.
    QString windowSummary() const;

private:
    void sentenceDrawn(int questionNumber, const QString &sentence, const QString &target);
    void answerWrong(const QString &answer, const QString &target);
    void splitTimeWritten(int row);
    void gameEnded();

    void readWhole();
    QString rowReading(int row) const;
    QString stopwatchReading() const;
    QString questionReading() const;

    QWidget &m_window;
    ReadingSet m_readings;
    QPointer<Announcer> m_announcer;
    QLineEdit *m_answer;
    QLabel *m_startHint;
    QLabel *m_questionHeading;                   // Label75
    QLabel *m_questionNumber;                    // Label138
    QLabel *m_score;                             // tokuten
    QLabel *m_againHint;                         // Label137
    std::array<QLabel *, 6> m_stopwatchDigits{}; // the six digit positions
    std::array<QWidget *, 6> m_rows{};           // Picture2 .. Picture7
    std::array<QLabel *, 6> m_rowHeadings{};     // Label83 .. Label93
    // A wrong answer said once while Enter is held down.
    QString m_lastWrong;
    QElapsedTimer m_lastWrongAt;
};

} // namespace quorave
