#pragma once

namespace quorave {

// Answers are half-width romaji from the keyboard, and the answer box is
// the game's only text field: no input method may compose anywhere in the
// game, whatever mode a Japanese player left it in. The answer box itself
// tells Qt that it takes no input method (AnswerBox); this keeps out what
// Qt would still let in on the platform: on Wayland, the compositor's text
// input, which Qt 6.7 and later enable for the focused window whatever
// widget has the focus. Call once, before the application object is made.
void keepInputMethodsOut();

} // namespace quorave
