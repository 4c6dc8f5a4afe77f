#pragma once

#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace quorave {

// The widgets of the question panel that the game drives: sentence, target,
// answer box, OK button, question number and notices.
struct QuestionPanel {
    QLabel *questionNumber = nullptr; // Label138
    QLabel *sentence = nullptr;       // Label76
    QLabel *target = nullptr;         // Label78
    QLabel *startHint = nullptr;      // Label79
    QLabel *againHint = nullptr;      // Label137
    std::array<QLabel *, 3> notes{};  // Label80, Label81, Label82
    QPushButton *okButton = nullptr;  // Label77
    QLineEdit *answer = nullptr;      // Text1

    // Builds the panel's widgets inside the question panel picture box.
    static QuestionPanel build(QWidget *picture);
};

} // namespace quorave
