#include "app/DesktopRegistration.h"

#include <shobjidl.h>

namespace quorave {

void registerWithDesktop(const QString &appId)
{
    // The process's own id, before any window exists: the taskbar reads it
    // when a window is first shown.
    SetCurrentProcessExplicitAppUserModelID(reinterpret_cast<PCWSTR>(appId.utf16()));
}

} // namespace quorave
