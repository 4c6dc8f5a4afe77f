#include "courses/CourseWindow.h"

#include "courses/CoursePictures.h"
#include "ui/Colors.h"
#include "ui/FocusMark.h"
#include "ui/Fonts.h"
#include "ui/Geometry.h"
#include "ui/KeyboardNavigation.h"
#include "ui/PictureBox.h"
#include "ui/Widgets.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace quorave {

namespace {

struct CourseEntry {
    Course course;
    const char *buttonName;
    int buttonTop;
    const char *imageName;
    const char16_t *description;
};

// In the order in which the shown picture is told: s, a, b, c.
constexpr CourseEntry courseEntries[] = {
    {Course::S, "Command1", 240, "s", u"30字以上の特別コースです。"},
    {Course::A, "Command2", 840, "a", u"23～29字程度の単語です。"},
    {Course::B, "Command3", 1440, "b", u"12～22字程度の単語です。"},
    {Course::C, "Command4", 2040, "c", u"7～11字程度の簡単な単語です。"},
};

const CourseEntry &entryOf(Course course)
{
    return courseEntries[int(course)];
}

// The words on a course button's picture, for screen readers.
QString buttonWords(Course course)
{
    return QStringLiteral("ランク") + QLatin1Char("SABC"[int(course)]);
}

} // namespace

CourseWindow::CourseWindow(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QString());
    setFont(namedFont(fonts::pGothic(), 9));
    setBackColor(this, bgr(colors::darkGrey));
    setFixedSize(px(5265), px(3165));

    const QRect picturePlace = twipsRect(3480, 240, 1500, 1500);
    QList<QWidget *> keyStops;
    for (const CourseEntry &entry : courseEntries) {
        QPushButton *button =
            makePictureButton(this, QString::fromLatin1(entry.buttonName), twipsRect(240, entry.buttonTop, 2775, 375),
                              rankButtonPicture(entry.course), bgr(colors::darkGrey));
        connect(button, &QPushButton::clicked, this, [this, course = entry.course] { chooseCourse(course); });
        button->setAccessibleName(buttonWords(entry.course));
        keyStops.append(button);

        // The invisible image that holds the course's picture, drawn only
        // once it is shown.
        auto *image = new PictureBox(this);
        image->setObjectName(QString::fromLatin1(entry.imageName));
        image->setGeometry(picturePlace);
        image->setPicture(coursePicture(entry.course));
        image->hide();
        m_images[std::size_t(entry.course)] = image;
    }

    m_picture = new PictureBox(this);
    m_picture->setObjectName(QStringLiteral("Picture1"));
    m_picture->setGeometry(picturePlace);
    setBackColor(m_picture, bgr(colors::black));

    m_confirm =
        makeButton(this, QStringLiteral("Command5"), QStringLiteral("決　　定"), twipsRect(3480, 1920, 1500, 375));
    connect(m_confirm, &QPushButton::clicked, this, &CourseWindow::confirmed);
    keyStops.append(m_confirm);
    new KeyboardNavigation(this, keyStops);
    new FocusMark(this, keyStops);

    QWidget *frame = makePanel(this, QStringLiteral("Frame1"), twipsRect(240, 2520, 4815, 495), bgr(colors::darkGrey));
    LabelStyle descriptionStyle{bgr(colors::white)};
    descriptionStyle.alignment = Qt::AlignHCenter | Qt::AlignTop;
    m_description = makeLabel(frame, QStringLiteral("Label2"), QString::fromUtf16(entryOf(Course::C).description),
                              twipsRect(120, 220, 4695, 255), descriptionStyle);

    // Course c at creation: its picture; the description already reads c's.
    m_picture->setPicture(m_images[std::size_t(Course::C)]->picture());
}

std::optional<Course> CourseWindow::currentCourse() const
{
    // The same picture object, not merely a picture with the same pixels.
    const SharedPicture &shown = m_picture->picture();
    for (const CourseEntry &entry : courseEntries) {
        if (shown && m_images[std::size_t(entry.course)]->picture() == shown)
            return entry.course;
    }
    return std::nullopt;
}

void CourseWindow::chooseCourse(Course course)
{
    // The very picture the course's image holds, not a copy of it.
    m_picture->setPicture(m_images[std::size_t(course)]->picture());
    m_description->setText(QString::fromUtf16(entryOf(course).description));
    Q_EMIT courseChosen(course);
}

void CourseWindow::showEvent(QShowEvent *event)
{
    // Opened from the keyboard, Enter or Space plays the current course.
    m_confirm->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}

void CourseWindow::closeEvent(QCloseEvent *event)
{
    // What the close box does depends on the other windows; the navigation
    // decides, and hides or ends as it sees fit. A hidden window has no
    // close box: a request to close it comes from the window system alone
    // (Qt's Wayland plugin asks every window over a closing one to close
    // too), and must not bring the main window back while the program ends.
    event->ignore();
    if (isVisible())
        Q_EMIT closeRequested();
}

} // namespace quorave
