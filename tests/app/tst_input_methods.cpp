#include "app/WaylandTextInput.h"

#include <QTest>

using namespace quorave;

// What the game tells Qt's Wayland plugin to leave unbound: every
// text-input protocol, and whatever the player had listed already.
class TestInputMethods : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void textInputDisabled_data();
    void textInputDisabled();
};

void TestInputMethods::textInputDisabled_data()
{
    QTest::addColumn<QByteArray>("disabled");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray textInput = "qt_text_input_method_manager_v1,zwp_text_input_manager_v1,"
                                 "zwp_text_input_manager_v2,zwp_text_input_manager_v3";
    QTest::newRow("nothing listed") << QByteArray() << textInput;
    QTest::newRow("the player's list kept first")
        << QByteArray("zxdg_decoration_manager_v1,wp_fractional_scale_manager_v1")
        << "zxdg_decoration_manager_v1,wp_fractional_scale_manager_v1," + textInput;
    QTest::newRow("one listed already") << QByteArray("zwp_text_input_manager_v3")
                                        << QByteArray("zwp_text_input_manager_v3,qt_text_input_method_manager_v1,"
                                                      "zwp_text_input_manager_v1,zwp_text_input_manager_v2");
    QTest::newRow("empty entries and spaces")
        << QByteArray(" , zxdg_decoration_manager_v1 ,,") << "zxdg_decoration_manager_v1," + textInput;
}

void TestInputMethods::textInputDisabled()
{
    QFETCH(QByteArray, disabled);
    QFETCH(QByteArray, expected);
    QCOMPARE(withTextInputDisabled(disabled), expected);
    // Applied twice, as a game started from another's environment would.
    QCOMPARE(withTextInputDisabled(withTextInputDisabled(disabled)), expected);
}

QTEST_MAIN(TestInputMethods)
#include "tst_input_methods.moc"
