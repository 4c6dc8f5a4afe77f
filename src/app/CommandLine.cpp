#include "app/CommandLine.h"

#include <algorithm>
#include <cstdio>

namespace quorave {

namespace {

bool isHelp(const QString &argument)
{
    return argument == QLatin1String("--help") || argument == QLatin1String("-h");
}

bool isVersion(const QString &argument)
{
    return argument == QLatin1String("--version");
}

// Qt's own options, as QCoreApplication, QGuiApplication, QApplication and
// the X11 platform take them out of the arguments. Qt reads "--name" as
// "-name".
struct QtOption {
    const char *name;
    bool takesValue;  // the next argument is the option's
    bool joinedValue; // "-name=value" is the option too
};
// clang-format off
constexpr QtOption qtOptions[] = {
    {"-platform", true, false},      {"-platformpluginpath", true, false},
    {"-platformtheme", true, false}, {"-plugin", true, false},
    {"-qwindowgeometry", true, false}, {"-geometry", true, false},
    {"-qwindowtitle", true, false},  {"-title", true, false},
    {"-qwindowicon", true, false},   {"-icon", true, false},
    {"-display", true, false},       {"-name", true, false},
    {"-visual", true, false},        {"-session", true, false},
    {"-style", true, true},          {"-stylesheet", true, true},
    {"-qmljsdebugger", true, true},  {"-reverse", false, false},
    {"-testability", false, false},  {"-widgetcount", false, false},
    {"-nograb", false, false},       {"-dograb", false, false},
    {"-qdevel", false, false},       {"-qdebug", false, false},
};
// clang-format on

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (argument.startsWith(QLatin1String("--")))
            argument.remove(0, 1);
        const auto option = std::find_if(std::begin(qtOptions), std::end(qtOptions), [&](QtOption o) {
            const QLatin1String name(o.name);
            if (argument == name)
                return true;
            return o.joinedValue && argument.startsWith(name) && argument.size() > name.size()
                && argument.at(name.size()) == QLatin1Char('=');
        });
        if (option == std::end(qtOptions)) {
            kept.append(arguments.at(i));
            continue;
        }
        if (option->takesValue && argument == QLatin1String(option->name))
            ++i;
    }
    return kept;
}

// Help and version are each searched for in the whole list first, so "--bogus --help" still shows
// the help. After that the first argument other than --mute decides the refusal, and a list with
// no options means Play.
CommandLineRequest readCommandLine(const QStringList &arguments)
{
    CommandLineRequest request;
    const QStringList options = arguments.mid(1);
    if (std::any_of(options.begin(), options.end(), isHelp)) {
        request.action = CommandLineRequest::Action::ShowHelp;
        return request;
    }
    if (std::any_of(options.begin(), options.end(), isVersion)) {
        request.action = CommandLineRequest::Action::ShowVersion;
        return request;
    }
    for (const QString &option : options) {
        if (option == QLatin1String("--mute")) {
            request.soundMode = SoundBeeper::Mode::Muted;
            continue;
        }
        request.action = CommandLineRequest::Action::Refuse;
        request.problem = option.startsWith(QLatin1Char('-'))
            ? QStringLiteral("quorave: unknown option '%1'\n").arg(option)
            : QStringLiteral("quorave: unexpected argument '%1': the game opens no files\n").arg(option);
        return request;
    }
    return request;
}

QString helpText()
{
    return QStringLiteral("Usage: quorave [--mute]\n"
                          "A typing-practice game for Japanese players: read the Japanese sentence,\n"
                          "type its romaji.\n"
                          "\n"
                          "Options:\n"
                          "  --mute      play no sound at all\n"
                          "  -h, --help  show this help and exit\n"
                          "  --version   show the version, copyright and licence, and exit\n"
                          "\n"
                          "The options every Qt program takes, such as -platform NAME, are accepted too.\n");
}

QString versionText()
{
    return QStringLiteral(
        "QUORAVE " QUORAVE_VERSION "\n"
        "Copyright " QUORAVE_COPYRIGHT_YEAR " The QUORAVE developers.\n"
        "License GPL-3.0-or-later: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
        "This is free software: you are free to change and redistribute it.\n"
        "There is NO WARRANTY, to the extent permitted by law.\n");
}

int answerCommandLine(const CommandLineRequest &request)
{
    switch (request.action) {
    case CommandLineRequest::Action::ShowHelp:
        print(stdout, helpText());
        return 0;
    case CommandLineRequest::Action::ShowVersion:
        print(stdout, versionText());
        return 0;
    case CommandLineRequest::Action::Refuse:
        // The problem already ends in a new line, so the added one leaves an empty line before the
        // help.
        print(stderr, request.problem + QLatin1Char('\n') + helpText());
        return 2;
    // Play prints nothing and shares status 0 with help and version, so a caller tells it apart by
    // the action.
    case CommandLineRequest::Action::Play:
        break;
    }
    return 0;
}

} // namespace quorave
