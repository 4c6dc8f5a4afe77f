#pragma once

#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace quorave {

// The six split-time rows in the frame beside the question panel: five
// checks and the final one, each six digits with two commas between.
class SplitTimeTable
{
public:
    static constexpr int rowCount = 6;
    static constexpr int finalRow = 5;

    // Builds the rows inside the frame.
    explicit SplitTimeTable(QWidget *frame);

    // Copies the six digit captions of the stopwatch into row 0..5.
    void copyInto(int row, const std::array<QString, 6> &digits);
    // Sets every digit of every row to "0".
    void zeroAll();

    // The row as shown, commas included, e.g. "00,12,05".
    QString rowText(int row) const;

private:
    std::array<std::array<QLabel *, 6>, rowCount> m_digits{};
    std::array<QWidget *, rowCount> m_boxes{};
};

} // namespace quorave
