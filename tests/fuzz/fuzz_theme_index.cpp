// A sound theme's index.theme as the theme search reads it: its parents
// and its stereo folders, whatever bytes it holds.
//
// Input: the file's bytes, as they are.

#include "Expect.h"
#include "QuietQt.h"
#include "sound/ThemeIndex.h"

#include <QDir>

#include <cstdint>

using namespace quorave;
using quorave::fuzzing::quoted;

namespace {

bool isPlainItem(const QString &item)
{
    return !item.isEmpty() && item == item.trimmed() && !item.contains(QLatin1Char(','));
}

// Inside the theme, and a name a file can have.
bool staysInside(const QString &directory)
{
    if (QDir::isAbsolutePath(directory) || directory.contains(QChar(u'\0')))
        return false;
    const QStringList parts = directory.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QStringLiteral("."));
}

bool operator==(const ThemeIndex &a, const ThemeIndex &b)
{
    return a.parents == b.parents && a.directories == b.directories;
}

QString described(const ThemeIndex &index)
{
    return QStringLiteral("parents ") + quoted(index.parents) + QStringLiteral(" directories ")
        + quoted(index.directories);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quorave::fuzzing::failOnQtWarnings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const ThemeIndex index = parseThemeIndex(bytes);
    const QString text = QString::fromUtf8(bytes.left(largestIndexFile));

    // Each item trimmed, whole and from the text; each folder inside the theme.
    for (const QString &parent : index.parents) {
        FUZZ_EXPECT(isPlainItem(parent), described(index));
        FUZZ_EXPECT(text.contains(parent), described(index));
    }
    for (const QString &directory : index.directories) {
        FUZZ_EXPECT(isPlainItem(directory), described(index));
        FUZZ_EXPECT(staysInside(directory), QStringLiteral("a folder outside the theme: ") + described(index));
        FUZZ_EXPECT(text.contains(directory), described(index));
    }

    // Lines ended the DOS way read the same, and so do a comment and a
    // blank line before them.
    if (bytes.size() * 2 <= largestIndexFile) {
        const ThemeIndex dos = parseThemeIndex(QByteArray(bytes).replace("\n", "\r\n"));
        FUZZ_EXPECT(dos == index, described(index) + QStringLiteral(" with CR LF: ") + described(dos));
        // After a byte-order mark, which only the text's start may hold.
        const qsizetype start = bytes.startsWith("\xef\xbb\xbf") ? 3 : 0;
        const ThemeIndex commented = parseThemeIndex(QByteArray(bytes).insert(start, "# index.theme\n\n"));
        FUZZ_EXPECT(commented == index, described(index) + QStringLiteral(" after a comment: ") + described(commented));
    }
    return 0;
}
