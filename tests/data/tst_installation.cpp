// Installs the game into a staging root, as a package build does, and checks
// what a desktop needs to find it: the files, the desktop entry and metadata
// accepted by their validators, and the icon at every size.

#include <algorithm>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString appId()
{
    return QStringLiteral(QUORAVE_APP_ID);
}

QString stageDir()
{
    return QStringLiteral(QUORAVE_STAGE_DIR);
}

QString staged(const QString &installedPath)
{
    return stageDir() + installedPath;
}

// Gives the path as seen on an installed system, without the stage. Callers wrap it in staged()
// before they open the file.
QString dataPath(const QString &relative)
{
    return QStringLiteral(QUORAVE_DATADIR "/") + relative;
}

QString desktopEntryPath()
{
    return dataPath(QStringLiteral("applications/%1.desktop").arg(appId()));
}

QString metainfoPath()
{
    return dataPath(QStringLiteral("metainfo/%1.metainfo.xml").arg(appId()));
}

QString iconPath(int side)
{
    return dataPath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(appId()));
}

QString scalableIconPath()
{
    return dataPath(QStringLiteral("icons/hicolor/scalable/apps/%1.svg").arg(appId()));
}

const QList<int> &iconSides()
{
    static const QList<int> sides{16, 22, 24, 32, 48, 64, 128, 256};
    return sides;
}

// The keys of the desktop entry's main group.
QHash<QString, QString> desktopEntryKeys(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inMainGroup = false;
    while (!file.atEnd()) {
        // Trimming drops the line end, which would otherwise stay on the value and spoil the exact
        // comparisons.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Each group header sets the flag anew, so a Name or Exec in a later group, such as an
            // action's, cannot replace the main group's.
            inMainGroup = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Only the first equals sign splits the line, so a value may contain more of them. A
        // translated key keeps its suffix, as in Keywords[ja], and a repeated key leaves its last
        // value.
        if (inMainGroup && equals > 0)
            keys.insert(line.left(equals), line.mid(equals + 1));
    }
    return keys;
}

// The text of the first element with this name whose attribute, if one is
// named, has the given value.
QString metainfoText(const QString &element, const QString &attribute = QString(), const QString &value = QString())
{
    QFile file(staged(metainfoPath()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element
            && (attribute.isEmpty() || xml.attributes().value(attribute) == value))
            return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    return QString();
}

QString metainfoAttribute(const QString &element, const QString &attribute)
{
    QFile file(staged(metainfoPath()));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // The first element of that name settles the answer, even if it lacks the attribute; later
        // ones are not tried.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            return xml.attributes().value(attribute).toString();
    }
    return QString();
}

// Mean difference per colour channel, premultiplied, between two pictures.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double total = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            total += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                + qAbs(qAlpha(p) - qAlpha(q));
        }
    }
    return total / (4.0 * x.width() * x.height());
}

} // namespace

// initTestCase() runs first and fills the stage once; the other tests read what it left there.
// When it fails, QTest skips them. Each _data slot builds the rows for the test it is named after.
class TestInstallation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void validators_data();
    void validators();
    void desktopEntryMatchesTheProgram();
    void metainfoMatchesTheProgram();
    void licenceIsStated();
    void iconPngs_data();
    void iconPngs();
    void scalableIconLooksLikeThePngs_data();
    void scalableIconLooksLikeThePngs();
};

void TestInstallation::initTestCase()
{
    QVERIFY(QDir(stageDir()).removeRecursively());
    QProcess install;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DESTDIR"), stageDir());
    install.setProcessEnvironment(env);
    install.setProcessChannelMode(QProcess::MergedChannels);
    install.start(QStringLiteral(QUORAVE_CMAKE_COMMAND),
                  {QStringLiteral("--install"), QStringLiteral(QUORAVE_BUILD_DIR)});
    QVERIFY(install.waitForFinished(-1));
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0, install.readAll().constData());
}

void TestInstallation::installedFiles_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("executable") << QStringLiteral(QUORAVE_GAME_PATH);
    QTest::newRow("sound module") << QStringLiteral(QUORAVE_SOUND_MODULE_INSTALLED);
    QTest::newRow("desktop entry") << desktopEntryPath();
    QTest::newRow("metainfo") << metainfoPath();
    QTest::newRow("scalable icon") << scalableIconPath();
    for (int side : iconSides())
        QTest::addRow("%d px icon", side) << iconPath(side);
    QTest::newRow("manual page") << QStringLiteral(QUORAVE_MANDIR "/man6/quorave.6.gz");
    QTest::newRow("copyright") << QStringLiteral(QUORAVE_DOCDIR "/copyright");
    QTest::newRow("changelog") << QStringLiteral(QUORAVE_DOCDIR "/changelog.gz");
}

void TestInstallation::installedFiles()
{
    QFETCH(QString, path);
    const QFileInfo file(staged(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    QVERIFY(file.size() > 0);
    // The game must be executable and the other files must not be, so an icon or the sound module
    // installed with mode 755 fails as well.
    const bool executable = path == QStringLiteral(QUORAVE_GAME_PATH);
    QCOMPARE(file.isExecutable(), executable);
}

void TestInstallation::validators_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("path");
    QTest::newRow("desktop entry") << QStringLiteral("desktop-file-validate") << QStringList() << desktopEntryPath();
    QTest::newRow("metainfo") << QStringLiteral("appstreamcli")
                              << QStringList{QStringLiteral("validate"), QStringLiteral("--no-net")} << metainfoPath();
}

void TestInstallation::validators()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, path);
    // A missing validator is a failure and not a skip, so the check cannot silently drop out of a
    // run.
    QVERIFY2(!QStandardPaths::findExecutable(program).isEmpty(),
             qPrintable(program + QStringLiteral(" is missing: scripts/packages.sh installs it")));
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    // The file goes last, after the options in the row.
    validator.start(program, arguments << staged(path));
    QVERIFY(validator.waitForFinished(-1));
    const QByteArray output = validator.readAll();
    QVERIFY2(validator.exitStatus() == QProcess::NormalExit && validator.exitCode() == 0, output.constData());
}

void TestInstallation::desktopEntryMatchesTheProgram()
{
    const QHash<QString, QString> keys = desktopEntryKeys(staged(desktopEntryPath()));
    QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("QUORAVE"));
    // The executable it starts is the one installed.
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral(QUORAVE_GAME_PATH));
    // The icon theme's files and the running program's window class.
    QCOMPARE(keys.value(QStringLiteral("Icon")), appId());
    QCOMPARE(keys.value(QStringLiteral("StartupWMClass")), QStringLiteral(QUORAVE_APP_NAME));
    const QStringList categories = keys.value(QStringLiteral("Categories")).split(QLatin1Char(';'));
    QVERIFY(categories.contains(QStringLiteral("Game")));
    QVERIFY(categories.contains(QStringLiteral("Education")));
    for (const QString &key : {QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Keywords")})
        QVERIFY2(!keys.value(key + QStringLiteral("[ja]")).isEmpty(), qPrintable(key));
    QVERIFY(keys.value(QStringLiteral("Keywords[ja]")).contains(QStringLiteral("ローマ字")));
}

void TestInstallation::metainfoMatchesTheProgram()
{
    QCOMPARE(metainfoText(QStringLiteral("id")), appId());
    QCOMPARE(metainfoText(QStringLiteral("launchable"), QStringLiteral("type"), QStringLiteral("desktop-id")),
             appId() + QStringLiteral(".desktop"));
    QCOMPARE(metainfoText(QStringLiteral("binary")), QFileInfo(QStringLiteral(QUORAVE_GAME_PATH)).fileName());
    QCOMPARE(metainfoAttribute(QStringLiteral("release"), QStringLiteral("version")), QStringLiteral(QUORAVE_VERSION));
    QVERIFY(!metainfoText(QStringLiteral("summary"), QStringLiteral("xml:lang"), QStringLiteral("ja")).isEmpty());
    QCOMPARE(metainfoText(QStringLiteral("control")), QStringLiteral("keyboard"));
}

// GPL-3.0-or-later, where software centres and packagers look: the metadata
// and the package's machine-readable copyright file, every licence it names
// spelled out.
void TestInstallation::licenceIsStated()
{
    QCOMPARE(metainfoText(QStringLiteral("project_license")), QStringLiteral("GPL-3.0-or-later"));

    QFile file(staged(QStringLiteral(QUORAVE_DOCDIR "/copyright")));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList paragraphs = QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"));
    QVERIFY(paragraphs.first().startsWith(
        QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n")));
    QVERIFY(paragraphs.first().contains(QStringLiteral("\nUpstream-Name: QUORAVE\n")));
    QStringList used;
    QStringList spelledOut;
    for (const QString &paragraph : paragraphs) {
        const QStringList lines = paragraph.split(QLatin1Char('\n'));
        const auto licence = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
            return line.startsWith(QStringLiteral("License: "));
        });
        if (licence == lines.end())
            continue;
        const QString name = licence->mid(9);
        if (lines.first().startsWith(QStringLiteral("Files: "))) {
            used.append(name);
            if (lines.first() == QStringLiteral("Files: *"))
                QCOMPARE(name, QStringLiteral("GPL-3.0-or-later"));
        } else if (lines.first() == *licence) {
            spelledOut.append(name);
        }
    }
    QVERIFY(used.contains(QStringLiteral("GPL-3.0-or-later")));
    for (const QString &name : used)
        QVERIFY2(spelledOut.contains(name), qPrintable(name));
}

void TestInstallation::iconPngs_data()
{
    QTest::addColumn<int>("side");
    for (int side : iconSides())
        QTest::addRow("%d px", side) << side;
}

void TestInstallation::iconPngs()
{
    QFETCH(int, side);
    // Naming the format makes a file of another kind fail to load, even if it is called .png.
    QImage icon(staged(iconPath(side)), "PNG");
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(side, side));
    icon = icon.convertToFormat(QImage::Format_ARGB32);
    // Not blank: the corners stay see-through around an opaque cap, and the
    // red letter is on it.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    // The middle column, just above the lowest three of 32 units: row 28 at 32 px, 14 at 16 px and
    // 231 at 256 px.
    QCOMPARE(qAlpha(icon.pixel(side / 2, side - 3 * side / 32 - 1)), 255);
    int reds = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QColor c = icon.pixelColor(x, y);
            // Only opaque, clearly red pixels count; the smoothed edges of the letter may fall
            // outside these limits.
            if (c.alpha() == 255 && c.red() > 150 && c.green() < 100 && c.blue() < 100)
                ++reds;
        }
    }
    // The threshold grows with the area: 8 pixels at 16 px, 34 at 32 px and 2184 at 256 px.
    QVERIFY2(reds >= side * side / 30, qPrintable(QString::number(reds)));
}

void TestInstallation::scalableIconLooksLikeThePngs_data()
{
    // The same rows, so each PNG is compared with the drawing at its own size.
    iconPngs_data();
}

void TestInstallation::scalableIconLooksLikeThePngs()
{
    QFETCH(int, side);
    QSvgRenderer svg(staged(scalableIconPath()));
    QVERIFY(svg.isValid());
    // A square view box scales evenly to every side; at 16 px one unit is half a pixel.
    QCOMPARE(svg.viewBoxF(), QRectF(0, 0, 32, 32));
    QImage drawn(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, which would show wherever the drawing leaves the
    // picture clear.
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    const QImage png(staged(iconPath(side)), "PNG");
    // Edges may be smoothed a little differently; the drawing is the same.
    const double difference = meanDifference(drawn, png);
    // At 16 px there are 1024 channel values. One pixel changed from clear to opaque white adds
    // 1020 and gives 0.996, which passes; two give 1.99 and fail.
    QVERIFY2(difference < 1.0, qPrintable(QString::number(difference)));
}

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
