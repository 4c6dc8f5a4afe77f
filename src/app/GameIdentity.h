#pragma once

namespace quorave {

// Tells the desktop who the game is: its name, version and desktop entry.
// Call once, right after the application object is made.
void identifyGame();

} // namespace quorave
