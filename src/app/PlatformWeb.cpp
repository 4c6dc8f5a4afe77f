#include "app/Platform.h"

#include "app/PageWindows.h"
#include "web/BrowserKeys.h"
#include "web/Page.h"

#include <QApplication>

#include <emscripten.h>

namespace quorave {

void startPlatform()
{
    listenToBrowserKeys();
    new PageWindows(qApp);
}

void endProgram()
{
    page::programEnded();
    // The event loop of a page never returns: the runtime stops here, with
    // no timer or frame left to run.
    QCoreApplication::quit();
    emscripten_force_exit(0);
}

} // namespace quorave
