#pragma once

#include <QString>
#include <QStringList>

#include <cstdio>
#include <cstdlib>

// A promise of the game's code that an input broke: named on standard
// error, then an abort, which libFuzzer keeps as a crash with its input.
#define FUZZ_EXPECT(condition, detail)                                                                                 \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::quorave::fuzzing::brokenPromise(#condition, __FILE__, __LINE__, (detail));                               \
    } while (false)

namespace quorave::fuzzing {

[[noreturn]] inline void brokenPromise(const char *condition, const char *file, int line, const QString &detail)
{
    std::fprintf(stderr, "==== broken promise at %s:%d: %s\n     %s\n", file, line, condition,
                 detail.toUtf8().constData());
    std::fflush(stderr);
    std::abort();
}

// A list as the messages show it: each item quoted, so that empty and
// blank items can be seen.
inline QString quoted(const QStringList &items)
{
    QStringList shown;
    for (const QString &item : items)
        shown.append(QLatin1Char('"') + item + QLatin1Char('"'));
    return QLatin1Char('{') + shown.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace quorave::fuzzing
