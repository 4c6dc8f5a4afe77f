// What the page's live region is told, for a screen reader that cannot read
// the game's windows, over a game played from the keyboard alone: each
// window as it gets the keyboard, the focus as it moves, the choices, the
// game's announcements (a wrong answer with what was typed) and F4's
// repeat; one thing for each key, said once.

#include "app/MainWindow.h"
#include "app/Navigator.h"
#include "catalogue/SpellingStore.h"
#include "support/CountingBeeper.h"
#include "support/FakeRandom.h"
#include "support/KeySteps.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

#include <emscripten.h>
#include <emscripten/val.h>

using namespace quorave;
using namespace quorave::testing;

// The page's own code is JavaScript, not C++.
// clang-format off
// The page's handler of the game's words (Module.quoraveAnnounce), keeping
// what it is told.
EM_JS(void, pageSpeech_listen, (), {
    Module.quoraveHeard = [];
    Module.quoraveAnnounce = (words) => Module.quoraveHeard.push(words);
});
EM_JS(void, pageSpeech_forget, (), {
    delete Module.quoraveAnnounce;
    delete Module.quoraveHeard;
});
EM_JS(void, pageSpeech_clear, (), { Module.quoraveHeard.length = 0; });
// clang-format on

class TestPageSpeech : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void aGameByEar();
};

namespace {

QStringList heard()
{
    const emscripten::val said = emscripten::val::module_property("quoraveHeard");
    QStringList words;
    for (int i = 0; i < said["length"].as<int>(); ++i)
        words << QString::fromStdString(said[i].as<std::string>());
    return words;
}

struct Step {
    const char *key;   // a KeySteps name, or F2, F3, F4; none at the start
    const char *typed; // set: typed into the answer box before the key
    const char *said;  // what the page is told, as a whole (a regular expression)
};

// The course window at the start, to the first sentence solved.
constexpr Step steps[] = {
    {"", nullptr, "レベル設定。ランクC 選択。決　　定 ボタン"},
    {"Backtab", nullptr, "ランク。ランクC 選択"},
    {"Up", nullptr, "ランクB 未選択"},
    {"Space", nullptr, "ランクB 選択"},
    {"Down", nullptr, "ランクC 未選択"},
    {"Space", nullptr, "ランクC 選択"},
    {"F4", nullptr, "レベル設定。ランク。ランクC 選択"},
    {"Tab", nullptr, "決　　定 ボタン"},
    {"Return", nullptr, "QUORAVE。ｽﾍﾟｰｽｷｰでｽﾀｰﾄ"},
    {"Space", nullptr, "問題1。UFJ銀行。UFJginkou"},
    {"Return", "x", "答えが違います。入力 x。UFJginkou"},
    {"F4", nullptr, "QUORAVE。問題1。UFJ銀行。UFJginkou。入力 x"},
    {"F2", nullptr, "入力設定。しゃ。sha 選択"},
    {"Left", nullptr, "sya 未選択"},
    {"Down", nullptr, "し。si 選択"},
    {"Escape", nullptr, "QUORAVE。問題1。UFJ銀行。UFJginkou。入力 x"},
    {"F3", nullptr, "レベル設定。ランクC 選択。決　　定 ボタン"},
    {"Return", nullptr, "QUORAVE。問題1。UFJ銀行。UFJginkou。入力 x"},
    {"Return", "UFJginkou", "問題2。[^。]+。[ -~]+"},
};

} // namespace

void TestPageSpeech::init()
{
    pageSpeech_listen();
}

void TestPageSpeech::cleanup()
{
    pageSpeech_forget();
}

void TestPageSpeech::aGameByEar()
{
    CountingBeeper beeper;
    FakeRandom random;
    random.forceSlot(3, 42);
    random.forceSlot(5, 42);
    SpellingStore spellings;
    Navigator navigator(beeper, random, spellings);
    navigator.start();

    for (const Step &step : steps) {
        const QString key = QString::fromUtf8(step.key);
        QWidget *window = nullptr;
        QTRY_VERIFY((window = QApplication::activeWindow()));
        if (key == u"Space" && navigator.mainWindow() == window)
            navigator.mainWindow()->game().onArmingTick();
        if (step.typed)
            window->findChild<QLineEdit *>(QStringLiteral("Text1"))->setText(QString::fromUtf8(step.typed));
        if (key.startsWith(u'F'))
            QTest::keyClick(window->windowHandle(), Qt::Key(Qt::Key_F1 + key.mid(1).toInt() - 1));
        else if (!key.isEmpty())
            sendKeyStep(window, key);
        QTRY_VERIFY2(!heard().isEmpty(), qPrintable(QStringLiteral("nothing said after '%1'").arg(key)));
        // Whatever else the key does is done by now.
        QTest::qWait(150);
        const QStringList said = heard();
        QVERIFY2(said.size() == 1, qPrintable(key + QStringLiteral(": ") + said.join(QStringLiteral(" | "))));
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(step.said)))
                     .match(said.front())
                     .hasMatch(),
                 qPrintable(key + QStringLiteral(": ") + said.front()));
        pageSpeech_clear();
    }
}

QTEST_MAIN(TestPageSpeech)
#include "tst_page_speech.moc"
