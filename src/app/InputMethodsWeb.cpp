#include "app/InputMethods.h"

namespace quorave {

// A page asks nothing more: an input method composes only in an editable
// element, and the page's keys go to its canvas, which is not one.
void keepInputMethodsOut() {}

} // namespace quorave
