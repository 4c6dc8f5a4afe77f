#pragma once

// Included before each test file of the browser's test program: the test's
// QTEST_MAIN (or QTEST_GUILESS_MAIN, QTEST_APPLESS_MAIN) registers the test
// with the program's runner instead of making a main() of its own, so that
// all the tests run in one program under one application object.

#include <QtTest/qtest.h>

namespace quorave::testing {

using SuiteRun = int (*)(int argc, char *argv[]);

struct BrowserSuite {
    BrowserSuite(const char *name, SuiteRun run);
};

} // namespace quorave::testing

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                                                            \
    static int quoraveRunSuite(int argc, char *argv[])                                                                 \
    {                                                                                                                  \
        QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                                             \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }                                                                                                                  \
    static const quorave::testing::BrowserSuite quoraveBrowserSuite(#TestObject, &quoraveRunSuite);
