#include "support/GameWindowFixture.h"

using namespace quorave;
using namespace quorave::testing;

class TestGameWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void smoke();
};

void TestGameWindow::smoke()
{
    GameWindowFixture f;
    f.forceSlot(2);
    f.startGame();
    QCOMPARE(f.caption("Label78"), QStringLiteral("tunakan"));
}

QTEST_MAIN(TestGameWindow)
#include "tst_game_window.moc"
