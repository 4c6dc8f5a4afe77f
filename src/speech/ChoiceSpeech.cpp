#include "speech/ChoiceSpeech.h"

#include "courses/CourseWindow.h"
#include "settings/SettingsWindow.h"
#include "speech/Readings.h"
#include "speech/ScreenReaderNotice.h"
#include "speech/WindowSpeech.h"
#include "speech/Words.h"
#include "ui/PictureBox.h"

#include <QLabel>
#include <QPushButton>

#include <utility>

namespace quorave {

namespace {

constexpr Course courses[] = {Course::S, Course::A, Course::B, Course::C};

QString courseName(Course course)
{
    // The value of the course picks the letter here and the button's number in CourseSpeech, so 0
    // means "S" and Command1. The enum's order must match both.
    return words::courseGroupName() + QLatin1Char("SABC"[int(course)]);
}

template<typename T = QWidget>
T *named(QWidget *root, const char *name)
{
    // A debug build stops here if the name is not found, with that name in the message; a release
    // build returns null.
    T *found = root->findChild<T *>(QString::fromLatin1(name));
    Q_ASSERT_X(found, "ChoiceSpeech", name);
    return found;
}

} // namespace

CourseSpeech::CourseSpeech(CourseWindow &window)
    : QObject(&window)
    , m_window(window)
{
    setObjectName(QStringLiteral("courseSpeech"));
    // Named as the main window's button that opens it; the title stays empty.
    window.setAccessibleName(QStringLiteral("レベル設定"));

    for (const Course course : courses) {
        auto *button = window.findChild<QPushButton *>(QStringLiteral("Command%1").arg(int(course) + 1));
        m_readings.set(button, Reading{.role = QAccessible::RadioButton, .checked = [&window, course] {
                                           return window.currentCourse() == course;
                                       }});
        m_buttons.append(button);
    }
    QObject *group = m_readings.group(&window, words::courseGroupName(), m_buttons);

    PictureBox *picture = window.picture();
    m_readings.set(picture, Reading{.role = QAccessible::Graphic, .name = [&window] {
                                        const std::optional<Course> shown = window.currentCourse();
                                        return shown ? courseName(*shown) : QString();
                                    }});
    m_readings.set(
        &window,
        Reading{.children = QList<QObject *>{group, picture, named(&window, "Command5"), named(&window, "Frame1")}});

    connect(&window, &CourseWindow::courseChosen, this, [this, picture](Course course) {
        for (QObject *button : std::as_const(m_buttons))
            checkedChanged(button);
        nameChanged(picture);
        noticeChoice(words::chosen(courseName(course)));
    });
    if (!screenReaderReadsWindows()) {
        const auto summary = [this] { return windowSummary(); };
        new WindowSpeech(window, summary, WindowSpeech::FocusMoves::Said, this);
    }
}

QString CourseSpeech::windowSummary() const
{
    // On the chosen course's button the focus says it already.
    const std::optional<Course> shown = m_window.currentCourse();
    if (!shown || m_buttons.at(int(*shown)) == m_window.focusWidget())
        return QString();
    return words::chosen(courseName(*shown));
}

SettingsSpeech::SettingsSpeech(SettingsWindow &window)
    : QObject(&window)
{
    setObjectName(QStringLiteral("settingsSpeech"));
    window.setAccessibleName(QStringLiteral("入力設定"));

    QWidget *grid = named(&window, "Frame1");
    QList<QObject *> groups;
    const QList<SettingsWindow::RowView> rows = window.rowViews();
    for (const SettingsWindow::RowView &row : rows) {
        QList<QObject *> members{row.kanaLabel};
        for (QLabel *choice : row.choices) {
            m_readings.set(choice, Reading{.role = QAccessible::RadioButton, .checked = [&window, choice] {
                                               return window.isChosen(choice);
                                           }});
            members.append(choice);
        }
        groups.append(m_readings.group(grid, row.kana, members));
    }
    // The grid reads as its rows; the frames and the focus mark are drawing.
    m_readings.set(grid, Reading{.children = groups});

    connect(&window, &SettingsWindow::choiceSelected, this, [&window](QLabel *chosen) {
        const QList<SettingsWindow::RowView> rows = window.rowViews();
        for (const SettingsWindow::RowView &row : rows) {
            if (!row.choices.contains(chosen))
                continue;
            for (QLabel *choice : row.choices)
                checkedChanged(choice);
            noticeChoice(words::chosen(row.kana + u' ' + chosen->text()));
        }
    });
    if (!screenReaderReadsWindows())
        new WindowSpeech(window, {}, WindowSpeech::FocusMoves::Said, this);
}

} // namespace quorave
