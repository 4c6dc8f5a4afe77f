#include "PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <signal.h>
#include <string>
#include <unistd.h>

namespace quorave::fuzzing {

namespace {

std::string &folderToRemove()
{
    static std::string folder;
    return folder;
}

void removeAtExit()
{
    std::error_code ignored;
    std::filesystem::remove_all(folderToRemove(), ignored);
}

std::filesystem::path baseFolder()
{
    if (const char *chosen = std::getenv("QUORAVE_FUZZ_TMPDIR"); chosen && *chosen)
        return chosen;
    if (access("/dev/shm", W_OK | X_OK) == 0)
        return "/dev/shm";
    return QFile::encodeName(QDir::tempPath()).toStdString();
}

// Another process's folder whose process is gone.
bool isLeftBehind(const std::string &name, const std::string &prefix)
{
    if (name.compare(0, prefix.size(), prefix) != 0)
        return false;
    char *end = nullptr;
    const long pid = std::strtol(name.c_str() + prefix.size(), &end, 10);
    return pid > 0 && *end == '\0' && pid != getpid() && kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

} // namespace

QString makePrivateFolder(const char *target)
{
    const std::filesystem::path base = baseFolder();
    const std::string prefix = std::string("quorave-fuzz-") + target + "-";
    std::error_code error;
    for (const auto &entry : std::filesystem::directory_iterator(base, error)) {
        if (isLeftBehind(entry.path().filename().string(), prefix))
            std::filesystem::remove_all(entry.path(), error);
    }
    const std::filesystem::path folder = base / (prefix + std::to_string(getpid()));
    std::filesystem::remove_all(folder, error);
    if (!std::filesystem::create_directories(folder, error)) {
        std::fprintf(stderr, "cannot make %s: %s\n", folder.c_str(), error.message().c_str());
        std::exit(1);
    }
    folderToRemove() = folder.string();
    std::atexit(removeAtExit);
    return QFile::decodeName(QByteArray::fromStdString(folderToRemove()));
}

void emptyFolder(const QString &folder)
{
    std::error_code ignored;
    for (const auto &entry : std::filesystem::directory_iterator(QFile::encodeName(folder).toStdString(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

} // namespace quorave::fuzzing
