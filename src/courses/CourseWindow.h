#pragma once

#include "catalogue/SentenceDraw.h"

#include <QWidget>

#include <array>

class QLabel;
class QPushButton;

namespace quorave {

class PictureBox;

// The course selection window: four course buttons, the current course's
// picture and description, and the confirm button. The current course is
// the course whose picture the window shows.
class CourseWindow final : public QWidget, public CourseSource
{
    Q_OBJECT
public:
    explicit CourseWindow(QWidget *parent = nullptr);

    // Which course's picture is shown, told by the picture itself; none
    // when the shown picture is none of the courses' pictures.
    std::optional<Course> currentCourse() const override;

    void chooseCourse(Course course);

    PictureBox *picture() const { return m_picture; }

Q_SIGNALS:
    void courseChosen(quorave::Course course); // a course button, even for the current course
    void confirmed();                          // Command5
    void closeRequested();                     // the close box in the title bar

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *m_confirm;                 // Command5
    PictureBox *m_picture;                  // Picture1
    QLabel *m_description;                  // Label2
    std::array<PictureBox *, 4> m_images{}; // s, a, b, c
};

} // namespace quorave
