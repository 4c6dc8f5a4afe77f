#pragma once

#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace quorave {

struct GameCounters;

// The eight labels of the stopwatch in the question panel. The six digit
// positions, left to right, are what a split-time row copies.
class StopwatchDisplay
{
public:
    explicit StopwatchDisplay(QWidget *picture);

    // Writes the five counter digits (the fixed digit is never written).
    void showCounters(const GameCounters &counters);
    // The time cap: "9" in the five counter digits.
    void showCap();

    std::array<QString, 6> digitCaptions() const;

private:
    QLabel *m_tenMinutes; // Label70
    QLabel *m_minutes;    // Label67
    QLabel *m_tenSeconds; // Label71
    QLabel *m_seconds;    // Label69
    QLabel *m_fixedDigit; // Label73
    QLabel *m_tenths;     // Label74
};

} // namespace quorave
