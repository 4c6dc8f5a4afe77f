#pragma once

#include "speech/Readings.h"

#include <QObject>

namespace quorave {

class CourseWindow;
class SettingsWindow;

// The course window for a screen reader: "レベル設定", its four course
// buttons a group of radio buttons with the current course selected, and
// the course picture named after its course.
class CourseSpeech final : public QObject
{
    Q_OBJECT
public:
    explicit CourseSpeech(CourseWindow &window);

private:
    ReadingSet m_readings;
};

// The input settings window for a screen reader: "入力設定", each row a
// group named by its kana, its spellings radio buttons with the current one
// selected.
class SettingsSpeech final : public QObject
{
    Q_OBJECT
public:
    explicit SettingsSpeech(SettingsWindow &window);

private:
    ReadingSet m_readings;
};

} // namespace quorave
