#pragma once

namespace quorave {

// Takes the page's keys for the game, before the browser and Qt's own
// listener see them: each keydown and keyup reaches Qt as a desktop's window
// system gives it, with the physical key as its scan code (KeyboardEvent.code),
// repeats marked, and the character the key types even while an input method
// composes. The browser's own use of those keys is prevented (Space scrolling,
// Backspace going back, Tab leaving the canvas, F3 searching), but for F5,
// F11 and F12. Keys with Control, Alt or Meta held are left to Qt's listener
// and the browser: shortcuts and the clipboard work as they do elsewhere.
// Keys typed into the page's own controls (the button that starts the game
// again) are left alone. Qt's canvases are made plain elements, not
// editable ones, so that an input method left on composes nothing there.
// Call once, after the application object is made.
void listenToBrowserKeys();

} // namespace quorave
