// The command line as main() reads it, before Qt starts: the arguments
// less Qt's own options (withoutQtOptions), then the game's request
// (readCommandLine), and the request read of the whole line as well, as Qt
// may leave it.
//
// Input: the arguments separated by NUL bytes, the program's name first
// (argv[0]); each is decoded with QString::fromLocal8Bit as main() does. An
// empty input is no argument at all (argc 0).

#include "Expect.h"
#include "QuietQt.h"
#include "app/CommandLine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

using namespace quorave;
using quorave::fuzzing::quoted;
using Action = CommandLineRequest::Action;

namespace {

QStringList argumentsOf(const char *data, std::size_t size)
{
    QStringList arguments;
    if (size == 0)
        return arguments;
    const char *const end = data + size;
    for (const char *begin = data;;) {
        const auto *nul = static_cast<const char *>(std::memchr(begin, 0, std::size_t(end - begin)));
        const char *stop = nul ? nul : end;
        arguments.append(QString::fromLocal8Bit(begin, qsizetype(stop - begin)));
        if (!nul)
            return arguments;
        begin = nul + 1;
    }
}

QString program()
{
    return QStringLiteral("quorave");
}

// What Qt takes, asked of withoutQtOptions one argument at a time: the
// whole line must be read as its arguments are, each with its value.
bool isQtOption(const QString &argument)
{
    return withoutQtOptions({program(), argument}) == QStringList{program()};
}

bool takesValue(const QString &argument)
{
    return withoutQtOptions({program(), argument, QStringLiteral("value")}) == QStringList{program()};
}

QStringList expectedWithoutQtOptions(const QStringList &arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (!isQtOption(arguments.at(i)))
            kept.append(arguments.at(i));
        else if (takesValue(arguments.at(i)))
            ++i;
    }
    return kept;
}

bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

void checkRequest(const QStringList &arguments)
{
    const CommandLineRequest request = readCommandLine(arguments);
    const QStringList options = arguments.mid(1);
    const auto shown = [&] { return quoted(arguments); };
    if (std::any_of(options.begin(), options.end(), isHelp)) {
        FUZZ_EXPECT(request.action == Action::ShowHelp, QStringLiteral("help wins: ") + shown());
        FUZZ_EXPECT(request.problem.isEmpty(), shown());
        return;
    }
    if (options.contains(QStringLiteral("--version"))) {
        FUZZ_EXPECT(request.action == Action::ShowVersion, QStringLiteral("the version wins: ") + shown());
        FUZZ_EXPECT(request.problem.isEmpty(), shown());
        return;
    }
    const auto wrong = std::find_if(options.begin(), options.end(),
                                    [](const QString &option) { return option != QLatin1String("--mute"); });
    if (wrong == options.end()) {
        FUZZ_EXPECT(request.action == Action::Play, QStringLiteral("nothing left but --mute: ") + shown());
        FUZZ_EXPECT((request.soundMode == SoundBeeper::Mode::Muted) == !options.isEmpty(), shown());
        FUZZ_EXPECT(request.problem.isEmpty(), shown());
        return;
    }
    FUZZ_EXPECT(request.action == Action::Refuse, QStringLiteral("a wrong argument: ") + shown());
    const QString named = wrong->startsWith(QLatin1Char('-'))
        ? QStringLiteral("quorave: unknown option '") + *wrong + QStringLiteral("'\n")
        : QStringLiteral("quorave: unexpected argument '") + *wrong + QStringLiteral("': the game opens no files\n");
    FUZZ_EXPECT(request.problem == named,
                QStringLiteral("the first wrong argument is named: ") + shown() + QStringLiteral(" gave ")
                    + request.problem);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    quorave::fuzzing::failOnQtWarnings();
    // The game's own options are never Qt's.
    for (const char *option : {"--mute", "--help", "-h", "--version"})
        FUZZ_EXPECT(!isQtOption(QLatin1String(option)), QLatin1String(option));
    FUZZ_EXPECT(helpText().endsWith(QLatin1Char('\n')) && versionText().endsWith(QLatin1Char('\n')), QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList arguments = argumentsOf(reinterpret_cast<const char *>(data), size);
    const QStringList kept = withoutQtOptions(arguments);
    const auto shown = [&] { return quoted(arguments) + QStringLiteral(" kept ") + quoted(kept); };

    // The program's name first, then what is left of the rest, in its order.
    FUZZ_EXPECT(kept.isEmpty() == arguments.isEmpty(), shown());
    FUZZ_EXPECT(kept.isEmpty() || kept.first() == arguments.first(), shown());
    qsizetype next = 1;
    for (qsizetype k = 1; k < kept.size(); ++k) {
        while (next < arguments.size() && arguments.at(next) != kept.at(k))
            ++next;
        FUZZ_EXPECT(next < arguments.size(), QStringLiteral("not a subsequence: ") + shown());
        ++next;
    }
    FUZZ_EXPECT(kept == expectedWithoutQtOptions(arguments),
                QStringLiteral("read unlike its arguments: ") + shown() + QStringLiteral(" rather than ")
                    + quoted(expectedWithoutQtOptions(arguments)));
    // Nothing of Qt's is left to take.
    FUZZ_EXPECT(withoutQtOptions(kept) == kept, shown());

    checkRequest(kept);
    checkRequest(arguments);
    return 0;
}
