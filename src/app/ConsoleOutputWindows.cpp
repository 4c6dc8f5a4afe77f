#include "app/ConsoleOutput.h"

#include <windows.h>

#include <cstdio>

namespace quorave {

namespace {

bool hasHandle(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

} // namespace

// A windowed program gets no console: its output goes nowhere unless the
// caller redirected it to a file or a pipe. Then it is left as it is;
// otherwise the output goes to the console of the program that started it
// (cmd.exe, PowerShell), if there is one.
void reachCallersConsole()
{
    const bool output = hasHandle(STD_OUTPUT_HANDLE);
    const bool errors = hasHandle(STD_ERROR_HANDLE);
    if ((output && errors) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!output)
        std::freopen("CONOUT$", "w", stdout);
    if (!errors)
        std::freopen("CONOUT$", "w", stderr);
}

} // namespace quorave
