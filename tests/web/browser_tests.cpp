// The browser's test program: the game's logic and window tests that apply
// to a web page, run one after another in one program under one application
// object, on Qt's platform for the browser. Each test prints its failures
// and totals (-silent); the page reads the output and the number of tests
// that failed. Arguments (from the page's address): -suite NAME runs that
// test alone; others go to every test (-v2 ...).

#include "BrowserSuite.h"

#include "app/Platform.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QStringList>

#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace quorave::testing {

namespace {

std::map<std::string, SuiteRun> &suites()
{
    static std::map<std::string, SuiteRun> registered;
    return registered;
}

} // namespace

BrowserSuite::BrowserSuite(const char *name, SuiteRun run)
{
    suites().emplace(name, run);
}

} // namespace quorave::testing

// The page's own code is JavaScript, not C++.
// clang-format off
EM_JS(void, quorave_tests_done, (int suites, int failed, const char *names), {
    if (typeof Module.quoraveTestsDone === "function")
        Module.quoraveTestsDone(suites, failed, UTF8ToString(names));
});
// clang-format on

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    // The page as the game has it: its keys and windows, and its fonts.
    quorave::startPlatform();
    quorave::installFontSubstitutes();

    std::string only;
    std::vector<char *> arguments{argv[0], const_cast<char *>("-silent")};
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-suite") == 0 && i + 1 < argc)
            only = argv[++i];
        else
            arguments.push_back(argv[i]);
    }

    int run = 0;
    std::string failed;
    for (const auto &[name, suite] : quorave::testing::suites()) {
        if (!only.empty() && name != only)
            continue;
        ++run;
        std::printf("=== %s\n", name.c_str());
        std::fflush(stdout);
        if (suite(int(arguments.size()), arguments.data()) != 0)
            failed += (failed.empty() ? "" : " ") + name;
    }
    const int failures = failed.empty() ? 0 : int(std::count(failed.begin(), failed.end(), ' ')) + 1;
    std::printf("=== %d tests, %d failed%s%s\n", run, failures, failed.empty() ? "" : ": ", failed.c_str());
    std::fflush(stdout);
    quorave_tests_done(run, failures, failed.c_str());
    return failures;
}
