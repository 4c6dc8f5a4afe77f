#include "QuietQt.h"

#include "Expect.h"

#include <QtGlobal>

namespace quorave::fuzzing {

namespace {

void onMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        return;
    brokenPromise("Qt warned", __FILE__, __LINE__, message);
}

} // namespace

void failOnQtWarnings()
{
    qInstallMessageHandler(onMessage);
}

} // namespace quorave::fuzzing
