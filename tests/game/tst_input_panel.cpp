#include "support/GameWindowFixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unistd.h>

using namespace quorave;
using namespace quorave::testing;

// The answer box takes romaji from a real keyboard: typing into it, or
// clicking it, sends a Wayland compositor that offers text input no request
// at all (no on-screen input panel, no surrounding text). Runs as a native
// Wayland client of a Weston with a keyboard seat, reading the client's own
// protocol log.
class TestInputPanel : public QObject
{
    Q_OBJECT
public:
    // Before the connection to the compositor is made.
    static void initMain() { qputenv("WAYLAND_DEBUG", "client"); }

private Q_SLOTS:
    void initTestCase();
    void nothingAsksForTextInput_data();
    void nothingAsksForTextInput();
};

namespace {

// What the program writes to its standard error (where the protocol log
// goes) while it lives.
class ErrorCapture
{
public:
    ErrorCapture()
    {
        QVERIFY(m_file.open());
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~ErrorCapture() { restore(); }

    QString text()
    {
        restore();
        QFile read(m_file.fileName());
        if (!read.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(read.readAll());
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

// The text-input requests in a client's protocol log: "-> zwp_text_input_v1@15.show_input_panel()"
// (libwayland 1.23 writes "zwp_text_input_v1#15").
QStringList textInputRequests(const QString &log)
{
    static const QRegularExpression request(QStringLiteral(R"(-> (zwp_text_input_v\d+)[@#]\d+\.(\w+))"));
    QStringList found;
    for (auto match = request.globalMatch(log); match.hasNext();) {
        const auto m = match.next();
        found << m.captured(1) + u'.' + m.captured(2);
    }
    return found;
}

// Whether a request asks the compositor for an input panel, in whichever
// version of the text-input protocol Qt speaks: v1 and v2 have a request of
// their own; in v3 enabling text input is the request.
bool asksForPanel(const QString &request)
{
    static const QRegularExpression panel(
        QStringLiteral(R"(^(zwp_text_input_v[12]\.show_input_panel|zwp_text_input_v3\.enable)$)"));
    return panel.match(request).hasMatch();
}

} // namespace

void TestInputPanel::initTestCase()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        QSKIP("the text-input protocol exists only under a Wayland compositor");
}

void TestInputPanel::nothingAsksForTextInput_data()
{
    QTest::addColumn<bool>("automaticPanel"); // Qt's requests for a panel on key releases and clicks, put back
    QTest::addColumn<bool>("requestsExpected");

    QTest::newRow("the game") << false << false;
    // The same play with Qt's automatic panel requests on again, which is
    // how the game asked for a panel at every key: the log shows them.
    QTest::newRow("automatic panel requests (control)") << true << true;
}

void TestInputPanel::nothingAsksForTextInput()
{
    QFETCH(bool, automaticPanel);
    QFETCH(bool, requestsExpected);

    GameWindowFixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.form()));
    const bool gamesChoice = qApp->autoSipEnabled();
    if (automaticPanel)
        qApp->setAutoSipEnabled(true);
    f.forceSlot(3);
    f.startGame();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.answer()));

    QStringList requests;
    {
        ErrorCapture capture;
        QWindow *window = f.form().windowHandle();
        // A click into the box, a wrong letter taken back, the target typed
        // key by key, Enter; then the keys a player may try on the next
        // sentence, editing keys, shortcuts and Enter on the keypad among
        // them.
        QTest::mouseClick(f.answer(), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_Q);
        QTest::keyClick(window, Qt::Key_Backspace);
        const QString target = f.caption("Label78");
        for (const QChar c : target)
            QTest::keyClick(window, c.toLatin1());
        f.click(Qt::Key_Return);
        for (const char c : std::string_view("a1 -,./;:@[]^\\"))
            QTest::keyClick(window, c);
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } more[] = {
            {Qt::Key_Left, {}},
            {Qt::Key_Right, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Delete, {}},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Y, Qt::ControlModifier},
            {Qt::Key_Escape, {}},
            {Qt::Key_F5, {}},
            {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Tab, {}},
        };
        for (const auto &key : more)
            QTest::keyClick(window, key.key, key.modifiers);
        f.settle();
        QCoreApplication::processEvents();
        requests = textInputRequests(capture.text());
    }
    qApp->setAutoSipEnabled(gamesChoice);

    QVERIFY2(f.counters().solvedCount == 1, "the sentence was not typed into the answer box");
    if (requestsExpected)
        QVERIFY2(std::any_of(requests.cbegin(), requests.cend(), asksForPanel),
                 qPrintable(QStringLiteral("no panel request among: ") + requests.join(QStringLiteral(", "))));
    else
        QVERIFY2(requests.isEmpty(), qPrintable(requests.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestInputPanel)
#include "tst_input_panel.moc"
