#pragma once

namespace quorave {

// Makes what the program prints on standard output and standard error reach
// the terminal it was started from, where the system does not connect a
// windowed program to it by itself (Windows).
void reachCallersConsole();

} // namespace quorave
