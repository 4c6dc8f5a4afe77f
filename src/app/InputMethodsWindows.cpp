#include "app/InputMethods.h"

namespace quorave {

// Windows asks nothing more: Qt takes the window's input context away
// (ImmAssociateContext with none) while the focused widget declines input
// methods, as the answer box does, so the IME stays off there in any mode.
void keepInputMethodsOut() {}

} // namespace quorave
