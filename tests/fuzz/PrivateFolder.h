#pragma once

#include <QString>

namespace quorave::fuzzing {

// A folder of this process's own for the files a target writes, on a
// tmpfs where there is one (QUORAVE_FUZZ_TMPDIR, else /dev/shm, else the
// temporary folder), named after the target and the process, and removed
// at exit. Folders that targets which died (a crash) left behind go first.
QString makePrivateFolder(const char *target);

// Empties the folder, leaving the folder itself.
void emptyFolder(const QString &folder);

} // namespace quorave::fuzzing
