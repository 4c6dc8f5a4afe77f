#pragma once

#include <QString>

class QObject;

namespace quorave {

// Tells the screen reader the words the announcer has just shown, where the
// platform's bridge passes no showing of a notification on. Linux's (AT-SPI)
// does, and this does nothing there. Windows' UI Automation bridge in Qt
// does not; a value change carrying the words is what it raises as a UI
// Automation notification, which Narrator and NVDA speak.
// A web page has no bridge at all: its live region says the words.
void noticeAnnouncement(QObject *announcer, const QString &words);

// Whether there may be a screen reader to tell anything: while one listens
// through Qt's bridge; in a web page always, as a page cannot tell.
bool screenReaderMayListen();

// Tells the screen reader of a choice made (a course, a spelling), where
// the platform's bridge passes no change of a radio button on: Linux's and
// Windows' do, and this does nothing there; a web page's live region says
// the words.
void noticeChoice(const QString &words);

// Whether the screen reader reads the windows itself, through the
// platform's bridge: which window has the keyboard, where the focus is and
// what the answer box holds. Linux's and Windows' bridges tell it; a web
// page has no bridge, and the game says those in words (WindowSpeech).
bool screenReaderReadsWindows();

// Tells the screen reader those words about the windows, where it cannot
// read the windows itself: a web page's live region says them. Elsewhere
// nothing happens.
void noticeWindow(const QString &words);

} // namespace quorave
