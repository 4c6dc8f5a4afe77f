#include "speech/GameSpeech.h"

#include "game/GameController.h"
#include "speech/Announcer.h"
#include "speech/Readings.h"
#include "speech/ScreenReaderNotice.h"
#include "speech/WindowSpeech.h"
#include "speech/Words.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace quorave {

namespace {

// Held down, Enter repeats some 25 times a second; an answer judged wrong
// again within this time is not said again.
constexpr int wrongRepeatMs = 500;

// The stopwatch's labels left to right, and which of them are digits.
constexpr std::array<const char *, 8> stopwatchLabels{"Label70", "Label67", "Label68", "Label71",
                                                      "Label69", "Label72", "Label73", "Label74"};
constexpr std::array<const char *, 6> stopwatchDigitLabels{"Label70", "Label67", "Label71",
                                                           "Label69", "Label73", "Label74"};
constexpr std::array<const char *, 6> rowBoxes{"Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Picture7"};
constexpr std::array<const char *, 6> rowHeadings{"Label83", "Label85", "Label87", "Label89", "Label91", "Label93"};
// What the question panel reads as, in reading order; the question number,
// the line and the stopwatch's other labels are read with these.
constexpr std::array<const char *, 11> panelReadingOrder{"Label75",  "Label80", "Label81", "Label82",
                                                         "Label76",  "Label78", "Label70", "Label79",
                                                         "Label137", "Label77", "Text1"};

template<typename T = QWidget>
T *named(QWidget *root, const char *name)
{
    T *found = root->findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "GameSpeech", name);
    return found;
}

// The six digits of a row box, left to right (the commas between them left out).
std::array<QString, 6> rowDigits(const QWidget *box)
{
    QList<QLabel *> labels = box->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    std::array<QString, 6> digits;
    std::size_t next = 0;
    for (const QLabel *label : std::as_const(labels)) {
        if (label->text() != u"," && next < digits.size())
            digits[next++] = label->text();
    }
    return digits;
}

} // namespace

GameSpeech::GameSpeech(QWidget &window, GameController &game)
    : QObject(&window)
    , m_window(window)
    , m_announcer(new Announcer(&window))
    , m_answer(named<QLineEdit>(&window, "Text1"))
    , m_startHint(named<QLabel>(&window, "Label79"))
    , m_questionHeading(named<QLabel>(&window, "Label75"))
    , m_questionNumber(named<QLabel>(&window, "Label138"))
    , m_score(named<QLabel>(&window, "tokuten"))
    , m_againHint(named<QLabel>(&window, "Label137"))
{
    setObjectName(QStringLiteral("gameSpeech"));
    for (std::size_t i = 0; i < m_stopwatchDigits.size(); ++i)
        m_stopwatchDigits[i] = named<QLabel>(&window, stopwatchDigitLabels[i]);
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i] = named(&window, rowBoxes[i]);
        m_rowHeadings[i] = named<QLabel>(&window, rowHeadings[i]);
    }
    readWhole();

    connect(&game, &GameController::sentenceDrawn, this, &GameSpeech::sentenceDrawn);
    connect(&game, &GameController::answerWrong, this, &GameSpeech::answerWrong);
    connect(&game, &GameController::splitTimeWritten, this, &GameSpeech::splitTimeWritten);
    connect(&game, &GameController::gameEnded, this, &GameSpeech::gameEnded);
    if (!screenReaderReadsWindows()) {
        const auto summary = [this] { return windowSummary(); };
        new WindowSpeech(window, summary, WindowSpeech::FocusMoves::Unsaid, this);
    }
}

GameSpeech::~GameSpeech()
{
    delete m_announcer.data();
}

void GameSpeech::readWhole()
{
    // The question panel: its labels in reading order.
    QWidget *panel = named(&m_window, "Picture1");
    QList<QObject *> panelChildren;
    for (const char *name : panelReadingOrder)
        panelChildren.append(named(&m_window, name));
    m_readings.set(panel, Reading{.children = panelChildren});
    m_readings.set(m_questionHeading, Reading{.name = [this] { return questionReading(); }});

    QList<QWidget *> stopwatch;
    for (const char *name : stopwatchLabels)
        stopwatch.append(named(&m_window, name));
    m_readings.set(stopwatch.front(), Reading{.name = [this] { return stopwatchReading(); }, .area = stopwatch});

    // The split-time table: one value per row, its heading included.
    QList<QObject *> rows;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        const int row = int(i);
        m_readings.set(m_rows[i],
                       Reading{.role = QAccessible::StaticText,
                               .name = [this, row] { return rowReading(row); },
                               .children = QList<QObject *>{},
                               .area = {m_rowHeadings[i], m_rows[i]}});
        rows.append(m_rows[i]);
    }
    m_readings.set(named(&m_window, "Frame2"), Reading{.children = rows});

    // The on-screen keyboard: a picture of a keyboard, not 66 labels.
    m_readings.set(named(&m_window, "Frame1"),
                   Reading{.role = QAccessible::Graphic,
                           .name = [] { return words::keyboardName(); },
                           .children = QList<QObject *>{}});
}

QString GameSpeech::windowSummary() const
{
    // A game under way: its sentence, as the answer box's description has
    // it, and what the box holds.
    const QString sentence = m_answer->accessibleDescription();
    if (!sentence.isEmpty())
        return words::inTurn({sentence, words::typed(m_answer->text())});
    // Between games the end of the last, with its time and score; before
    // the first, the start hint as the window shows it.
    const QString last = m_announcer ? m_announcer->words() : QString();
    return last.isEmpty() ? m_startHint->text() : last;
}

QString GameSpeech::questionReading() const
{
    // "問題. " and the number beside it, while there is one.
    const QString number = m_questionNumber->isVisibleTo(&m_window) ? m_questionNumber->text() : QString();
    return number.isEmpty() ? m_questionHeading->text() : words::questionHeading() + number;
}

QString GameSpeech::stopwatchReading() const
{
    std::array<QString, 6> digits;
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = m_stopwatchDigits[i]->text();
    return words::headed(words::stopwatchHeading(), words::time(digits));
}

QString GameSpeech::rowReading(int row) const
{
    return words::headed(m_rowHeadings[std::size_t(row)]->text(), words::time(rowDigits(m_rows[std::size_t(row)])));
}

void GameSpeech::sentenceDrawn(int questionNumber, const QString &sentence, const QString &target)
{
    if (questionNumber == 1) {
        // A new game: every row is zero again.
        for (QWidget *row : m_rows)
            nameChanged(row);
    }
    nameChanged(m_questionHeading);
    // Past the sixth sentence the next release of Enter ends the game: that
    // is what is said then.
    if (questionNumber > GameController::sentencesPerGame)
        return;
    const QString words = words::sentence(questionNumber, sentence, target);
    m_answer->setAccessibleDescription(words);
    m_announcer->announce(words);
}

void GameSpeech::answerWrong(const QString &answer, const QString &target)
{
    const QString said = answer + u'\n' + target;
    if (said == m_lastWrong && m_lastWrongAt.isValid() && m_lastWrongAt.elapsed() < wrongRepeatMs) {
        m_lastWrongAt.start();
        return;
    }
    m_lastWrong = said;
    m_lastWrongAt.start();
    // Where the screen reader cannot read the answer box, the words say
    // what was typed.
    m_announcer->announce(screenReaderReadsWindows() ? words::wrongAnswer(target) : words::wrongAnswer(target, answer));
}

void GameSpeech::splitTimeWritten(int row)
{
    nameChanged(m_rows[std::size_t(row)]);
    nameChanged(m_questionHeading);
}

void GameSpeech::gameEnded()
{
    m_answer->setAccessibleDescription(QString());
    m_announcer->announce(words::gameOver(rowReading(int(m_rows.size()) - 1), m_score->text(), m_againHint->text()));
}

} // namespace quorave
