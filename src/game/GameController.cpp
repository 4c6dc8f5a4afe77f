#include "game/GameController.h"

#include "game/Beeper.h"
#include "game/SplitTimeTable.h"
#include "game/StopwatchDisplay.h"
#include "ui/Colors.h"
#include "ui/Widgets.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace quorave {

namespace {
constexpr int solvedToEnd = GameController::sentencesPerGame;

QString scoreCaption(int score)
{
    return QStringLiteral("SCORE：") + QString::number(score);
}

} // namespace

GameController::GameController(QWidget *form, const QuestionPanel &panel, StopwatchDisplay &stopwatch,
                               SplitTimeTable &splitTimes, QLabel *scoreLabel, const GameServices &services)
    : QObject(form)
    , m_panel(panel)
    , m_stopwatch(stopwatch)
    , m_splitTimes(splitTimes)
    , m_score(scoreLabel)
    , m_services(services)
    , m_timer1(new QTimer(form))
    , m_timer2(new QTimer(form))
{
    setObjectName(QStringLiteral("gameController"));
    // Read before any mark recolours the box, as it is the colour for no mark.
    m_systemTextColor = m_panel.answer->palette().color(QPalette::Text);

    // Every tick of the arming timer does the same thing, so it stops after
    // its first one instead of waking the program every millisecond.
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(1);
    connect(m_timer1, &QTimer::timeout, this, &GameController::onArmingTick);
    m_timer1->start();

    m_timer2->setObjectName(QStringLiteral("Timer2"));
    m_timer2->setInterval(100);
    m_timer2->setTimerType(Qt::PreciseTimer);
    connect(m_timer2, &QTimer::timeout, this, &GameController::onStopwatchTick);

    // A click only judges; penalty, split time and the check for the end wait for a release of
    // Enter.
    connect(m_panel.okButton, &QPushButton::clicked, this, &GameController::judgeAnswer);
}

bool GameController::isEnterKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void GameController::keyPressed(const QKeyEvent &event)
{
    if (isEnterKey(event.key())) {
        judgeAnswer();
        writeScore();
    } else if (event.key() == Qt::Key_Space && m_counters.waitingForStart == flagTrue) {
        startPreparation();
    }
}

void GameController::keyReleased(const QKeyEvent &event)
{
    if (isEnterKey(event.key()))
        enterReleased();
    else if (event.key() == Qt::Key_Space && m_counters.waitingForStart == flagTrue)
        gameStart();
}

void GameController::onArmingTick()
{
    m_counters.waitingForStart = flagTrue;
    m_timer1->stop();
}

void GameController::startPreparation()
{
    m_services.beeper.beep();
    m_panel.answer->setEnabled(true);
    m_timer1->stop();
    for (QLabel *note : m_panel.notes)
        note->hide();
    m_panel.startHint->hide();
    // progressStep() counts on from this text, so it must hold 1 when a game starts.
    setCaption(m_panel.questionNumber, QStringLiteral("1"));
    m_panel.questionNumber->show();
    m_counters.resetForGame();
}

void GameController::gameStart()
{
    m_timer2->start();
    m_counters.waitingForStart = flagFalse;
    m_counters.resetForGame();
    m_splitTimes.zeroAll();
    m_lapRowFilled.reset();
    m_panel.againHint->hide();
    m_panel.okButton->setEnabled(true);
    m_score->setText(scoreCaption(0));
    drawSentence();
    m_panel.answer->setEnabled(true);
    m_panel.answer->setFocus(Qt::OtherFocusReason);
}

void GameController::judgeAnswer()
{
    QLineEdit *answer = m_panel.answer;
    // Between games both texts can be empty and so equal; the flag keeps Enter from counting a
    // solve then.
    if (answer->text() == m_panel.target->text() && m_counters.waitingForStart == flagFalse) {
        setAnswerMark(AnswerMark::Correct);
        m_counters.solvedCount = add16(m_counters.solvedCount, 1);
        // Emptied by setText(), which also drops the box's undo history:
        // clear() would keep every sentence's typing for good.
        answer->setText(QString());
        drawSentence();
    }
    // The box is read again: a correct answer has just emptied it, so neither beep nor red mark
    // follows. An empty answer is not judged wrong.
    if (!answer->text().isEmpty() && answer->text() != m_panel.target->text()) {
        m_services.beeper.beep();
        setAnswerMark(AnswerMark::Wrong);
        Q_EMIT answerWrong(answer->text(), m_panel.target->text());
    }
}

void GameController::drawSentence()
{
    const auto drawn = drawFromCourse(m_services.courses.currentCourse(), m_services.spellings, m_services.random);
    if (!drawn)
        return;
    QFont font = m_panel.sentence->font();
    font.setPointSize(drawn->displayPointSize);
    m_panel.sentence->setFont(font);
    m_counters.drawSlot = Counter16(drawn->slot);
    m_panel.sentence->setText(drawn->display);
    m_panel.target->setText(drawn->target);
    m_counters.addCredit(drawn->credit());
    Q_EMIT sentenceDrawn(m_counters.solvedCount + 1, drawn->display, drawn->target);
}

void GameController::enterReleased()
{
    if (m_mark == AnswerMark::Wrong)
        m_counters.lowerScore(wrongAnswerPenalty);
    writeScore();
    progressStep();
    if (m_counters.solvedCount >= solvedToEnd)
        gameEnd();
}

void GameController::progressStep()
{
    const int k = m_counters.solvedCount;
    // Solves 1 to 5 fill rows 0 to 4, each once: with 3 solved, the first release writes row 2 and
    // later ones leave it alone. The sixth solve is left to gameEnd().
    if (k < 1 || k > 5 || m_lapRowFilled[std::size_t(k)])
        return;
    m_lapRowFilled.set(std::size_t(k));
    m_splitTimes.copyInto(k - 1, m_stopwatch.digitCaptions());
    setCaption(m_panel.questionNumber, QString::number(m_panel.questionNumber->text().toInt() + 1));
    Q_EMIT splitTimeWritten(k - 1);
}

void GameController::gameEnd()
{
    m_services.beeper.beep();
    m_splitTimes.copyInto(SplitTimeTable::finalRow, m_stopwatch.digitCaptions());
    m_timer2->stop();
    m_panel.okButton->setEnabled(false);
    m_panel.answer->setEnabled(false);
    // judgeAnswer() draws a sentence after the sixth solve too; it is taken off the screen here.
    m_panel.target->clear();
    m_panel.sentence->clear();
    m_counters.waitingForStart = flagTrue;
    m_panel.againHint->show();
    setCaption(m_panel.questionNumber, QString());
    Q_EMIT splitTimeWritten(SplitTimeTable::finalRow);
    Q_EMIT gameEnded();
}

void GameController::onStopwatchTick()
{
    // Shown before advancing, so the display runs one tick behind the counters.
    m_stopwatch.showCounters(m_counters);
    m_counters.advanceStopwatch();
    if (m_counters.timeCapReached()) {
        m_stopwatch.showCap();
        m_counters.lowerScore(timeCapPenalty);
        // Stopping the timer keeps the penalty to once per game; the game itself goes on and
        // answers are still judged.
        m_timer2->stop();
    }
}

void GameController::writeScore()
{
    m_score->setText(scoreCaption(m_counters.score));
}

void GameController::setAnswerMark(AnswerMark mark)
{
    m_mark = mark;
    QColor color = m_systemTextColor;
    if (mark == AnswerMark::Correct)
        color = bgr(colors::black);
    else if (mark == AnswerMark::Wrong)
        color = bgr(colors::red);
    QPalette palette = m_panel.answer->palette();
    palette.setColor(QPalette::Text, color);
    m_panel.answer->setPalette(palette);
}

} // namespace quorave
