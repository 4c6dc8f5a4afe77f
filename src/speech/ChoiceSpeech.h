#pragma once

#include "speech/Readings.h"

#include <QObject>

namespace quorave {

class CourseWindow;
class SettingsWindow;

// The course window for a screen reader: "レベル設定", its four course
// buttons a group of radio buttons with the current course selected, and
// the course picture named after its course. Where the screen reader cannot
// read the window itself, the window is said in words (WindowSpeech).
class CourseSpeech final : public QObject
{
    Q_OBJECT
public:
    explicit CourseSpeech(CourseWindow &window);

    // What the window says of itself as it gets the keyboard, besides its
    // name and the focus: the chosen course ("ランクC 選択"), unless the
    // focus is on its button.
    QString windowSummary() const;

private:
    CourseWindow &m_window;
    QList<QObject *> m_buttons;
    ReadingSet m_readings;
};

// The input settings window for a screen reader: "入力設定", each row a
// group named by its kana, its spellings radio buttons with the current one
// selected. Where the screen reader cannot read the window itself, the
// window is said in words (WindowSpeech).
class SettingsSpeech final : public QObject
{
    Q_OBJECT
public:
    explicit SettingsSpeech(SettingsWindow &window);

private:
    ReadingSet m_readings;
};

} // namespace quorave
