#pragma once

#include "catalogue/SentenceDraw.h"
#include "game/GameCounters.h"
#include "game/KeyListener.h"
#include "game/QuestionPanel.h"

#include <QColor>
#include <QObject>

#include <bitset>

class QLabel;
class QTimer;

namespace quorave {

class Beeper;
class SplitTimeTable;
class StopwatchDisplay;

// What the game needs from outside the main window.
struct GameServices {
    Beeper &beeper;
    RandomSource &random;
    const CourseSource &courses;
    const SpellingStore &spellings;
};

// Runs a game of six sentences in the main window: arming, start, judging,
// split times, the end, the stopwatch and the score.
class GameController final : public QObject, public KeyListener
{
    Q_OBJECT
public:
    // The mark that the answer box's text colour carries.
    enum class AnswerMark { None, Correct, Wrong };

    GameController(QWidget *form, const QuestionPanel &panel, StopwatchDisplay &stopwatch, SplitTimeTable &splitTimes,
                   QLabel *scoreLabel, const GameServices &services);

    void keyPressed(const QKeyEvent &event) override;
    void keyReleased(const QKeyEvent &event) override;

    void judgeAnswer();
    void drawSentence();

    // Timer ticks; public so that tests can deliver them.
    void onArmingTick();
    void onStopwatchTick();

    const GameCounters &counters() const { return m_counters; }
    GameCounters &counters() { return m_counters; }
    AnswerMark answerMark() const { return m_mark; }

    QTimer *armingTimer() const { return m_timer1; }
    QTimer *stopwatchTimer() const { return m_timer2; }

    static bool isEnterKey(int key);

    // Solved sentences that end a game.
    static constexpr int sentencesPerGame = 6;

Q_SIGNALS:
    // What happens in a game, for whoever tells the player in words.
    // A sentence is on screen: the number it will have, its text and target.
    void sentenceDrawn(int questionNumber, const QString &sentence, const QString &target);
    // A wrong answer has been judged (it beeps and turns red).
    void answerWrong(const QString &answer, const QString &target);
    // Split-time row 0..5 has been written.
    void splitTimeWritten(int row);
    // The game is over; its time and score are on screen.
    void gameEnded();

private:
    void startPreparation();
    void gameStart();
    void enterReleased();
    void progressStep();
    void gameEnd();
    void writeScore();
    void setAnswerMark(AnswerMark mark);

    QuestionPanel m_panel;
    StopwatchDisplay &m_stopwatch;
    SplitTimeTable &m_splitTimes;
    QLabel *m_score;
    GameServices m_services;
    QTimer *m_timer1;
    QTimer *m_timer2;
    GameCounters m_counters;
    AnswerMark m_mark = AnswerMark::None;
    QColor m_systemTextColor;
    // Lap rows 1 to 5 already filled in this game.
    std::bitset<6> m_lapRowFilled;
};

} // namespace quorave
