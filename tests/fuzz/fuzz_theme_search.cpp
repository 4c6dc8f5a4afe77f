// The whole theme search for an event's sound (findThemeSound) over a small
// tree of themes written for each input into a private folder: the desktop's
// theme, its parents and freedesktop, their indexes and folders, translated
// sounds, and sounds laid straight in a data folder's sounds/.
//
// Input: lines. The tree, as tests/fuzz/ThemeTree.h reads it ("file PATH",
// "folder PATH", "index PATH" and its lines up to "."), under three data
// folders, 0, 1 and 2, searched in that order ("file 1/sounds/own/stereo/
// bell.oga"). Besides:
//   desktop NAME   the desktop's theme, as it is (else freedesktop)
//   locale NAME    the messages' locale, whose variants are searched (else C)
//   event ID       an event id, in order (else bell-window-system, bell);
//                  four at most, of 64 characters at most
// Their values end at a NUL byte: the desktop's settings and the
// environment hold none (an index may).

#include "Expect.h"
#include "PrivateFolder.h"
#include "QuietQt.h"
#include "ThemeSoundChecks.h"
#include "ThemeTree.h"
#include "sound/SoundTheme.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>
#include <filesystem>

using namespace quorave;
using namespace quorave::fuzzing;

namespace {

QString &root()
{
    static QString folder;
    return folder;
}

// The game asks for two; a search for hundreds of long ids would only
// stat files for as long as it likes.
constexpr qsizetype mostEvents = 4;
constexpr qsizetype longestEvent = 64;

SoundThemeQuery queryOf(const QList<QByteArray> &lines)
{
    SoundThemeQuery query;
    query.themeName = QStringLiteral("freedesktop");
    QString locale = QStringLiteral("C");
    for (const QByteArray &line : lines) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray word = line.left(space);
        QByteArray bytes = space < 0 ? QByteArray() : line.mid(space + 1);
        bytes.truncate(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0'));
        const QString value = QString::fromUtf8(bytes);
        if (word == "desktop")
            query.themeName = value;
        else if (word == "locale")
            locale = value;
        else if (word == "event" && query.eventIds.size() < mostEvents && value.size() <= longestEvent)
            query.eventIds.append(value);
    }
    if (query.eventIds.isEmpty())
        query.eventIds = QStringList{QStringLiteral("bell-window-system"), QStringLiteral("bell")};
    query.locales = localeVariants(locale);
    for (const char *dataDir : {"/0", "/1", "/2"})
        query.dataDirs.append(root() + QLatin1String(dataDir));
    return query;
}

bool treeHoldsDisabled(const QStringList &names)
{
    const QLatin1String disabled(".disabled");
    std::error_code ignored;
    for (const auto &entry :
         std::filesystem::recursive_directory_iterator(QFile::encodeName(root()).toStdString(), ignored)) {
        const QString fileName = QFile::decodeName(QByteArray::fromStdString(entry.path().filename().string()));
        if (entry.is_regular_file(ignored) && fileName.endsWith(disabled)
            && names.contains(fileName.chopped(disabled.size())))
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    failOnQtWarnings();
    root() = QFileInfo(makePrivateFolder("theme-search")).canonicalFilePath();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    emptyFolder(root());
    const ThemeTree tree =
        readThemeTree(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    writeThemeTree(tree, root());
    const SoundThemeQuery query = queryOf(tree.otherLines);

    const ThemeSound sound = findThemeSound(query);
    checkThemeSound(query, sound);
    // Nothing in the tree leads out of it: no link, no climbing folder.
    if (sound.kind == ThemeSound::Kind::File)
        FUZZ_EXPECT(QFileInfo(sound.path).canonicalFilePath().startsWith(root() + QLatin1Char('/')), sound.path);
    if (sound.kind == ThemeSound::Kind::Disabled)
        FUZZ_EXPECT(treeHoldsDisabled(triedNames(query.eventIds)), QStringLiteral("silenced by no file"));
    return 0;
}
