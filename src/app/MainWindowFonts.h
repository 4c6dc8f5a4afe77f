#pragma once

#include <QFont>
#include <QList>

class QWidget;

namespace quorave {

// The fonts the main window's text is set in (the sentence's own size,
// which each course sets, aside).
QList<QFont> mainWindowFonts();

// Loading a font the first time costs a search of the installed fonts for
// each script of the text set in it, and each glyph is drawn once before it
// is kept: several milliseconds in all for the main window. Once the course
// window has been painted, that work is done in idle time while the player
// chooses, so that the main window appears at once on confirm. Nothing
// shows.
void loadMainWindowFontsOnceShown(QWidget *firstWindow);

} // namespace quorave
