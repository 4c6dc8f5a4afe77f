#include "speech/Announcer.h"
#include "support/ScreenReaderProbe.h"

#include <QTest>
#include <QWidget>

using namespace quorave;
using namespace quorave::testing;

// Windows' screen readers hear an announcement through Qt's UI Automation
// bridge only as a notification, which the bridge raises for a value change
// carrying words. Each announcement shown is also such a change, of the
// announcer itself, with the same words, once it shows them.
class TestAnnouncerWindows : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void wordsNoticed_data();
    void wordsNoticed();
};

namespace {

// What a Windows screen reader is told by the announcer: "shown: …" and
// "noticed: …", in order.
QStringList told(const QList<ScreenReaderProbe::Seen> &seen, const QObject *announcer)
{
    QStringList said;
    for (const ScreenReaderProbe::Seen &one : seen) {
        if (one.object != announcer)
            continue;
        if (one.type == QAccessible::ObjectShow)
            said << QStringLiteral("shown: ") + one.name;
        else if (one.type == QAccessible::ValueChanged && one.value.typeId() == QMetaType::QString)
            said << QStringLiteral("noticed: ") + one.value.toString();
    }
    return said;
}

} // namespace

void TestAnnouncerWindows::wordsNoticed_data()
{
    // Announcements made in one turn of the event loop are separated by "|",
    // the turns by "/".
    QTest::addColumn<QString>("turns");
    QTest::addColumn<QStringList>("expected");
    const QString sentence = QStringLiteral("問題1。成田離婚。naritarikon");
    const QString wrong = QStringLiteral("答えが違います。naritarikon");
    QTest::newRow("one") << sentence << QStringList{"shown: " + sentence, "noticed: " + sentence};
    QTest::newRow("the same twice") << sentence + "/" + sentence
                                    << QStringList{"shown: " + sentence, "noticed: " + sentence, "shown: " + sentence,
                                                   "noticed: " + sentence};
    QTest::newRow("two in one turn: the latest")
        << sentence + "|" + wrong << QStringList{"shown: " + wrong, "noticed: " + wrong};
}

void TestAnnouncerWindows::wordsNoticed()
{
    QFETCH(QString, turns);
    QFETCH(QStringList, expected);

    QWidget window;
    window.resize(200, 100);
    Announcer announcer(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    ScreenReaderProbe probe;
    QList<ScreenReaderProbe::Seen> seen;
    for (const QString &turn : turns.split(u'/')) {
        for (const QString &words : turn.split(u'|'))
            announcer.announce(words);
        QCoreApplication::processEvents();
        seen += probe.take();
    }
    QCOMPARE(told(seen, &announcer), expected);
}

QTEST_MAIN(TestAnnouncerWindows)
#include "tst_announcer_windows.moc"
