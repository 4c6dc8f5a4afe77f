// The icon the Windows game carries in its executable, drawn on the build
// machine by the icon renderer: one .ico with an image for each size, each
// the same picture as the desktop's PNG of that size.

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

const QList<int> &icoSides()
{
    static const QList<int> sides{16, 24, 32, 48, 64, 128, 256};
    return sides;
}

// One entry of the .ico's directory.
struct IcoEntry {
    // Already decoded: 256 here is a zero byte in the file.
    int width;
    int height;
    int bitCount;
    QByteArray image;
};

// Gives an empty list for a wrong header, a cut-off directory or an image that runs past the end,
// so one bad entry discards them all and the count in directory() fails.
QList<IcoEntry> icoEntries(const QByteArray &ico)
{
    // Neither reader checks bounds; each use comes after a test that the bytes are there.
    auto u16 = [&ico](qsizetype at) { return int(qFromLittleEndian<quint16>(ico.constData() + at)); };
    auto u32 = [&ico](qsizetype at) { return qsizetype(qFromLittleEndian<quint32>(ico.constData() + at)); };
    QList<IcoEntry> entries;
    if (ico.size() < 6 || u16(0) != 0 || u16(2) != 1)
        return entries;
    const int count = u16(4);
    for (int i = 0; i < count; ++i) {
        // The header takes 6 bytes and each entry 16, so the third entry starts at 38.
        const qsizetype at = 6 + 16 * i;
        if (at + 16 > ico.size())
            return {};
        // One byte reaches only 255, so the format writes 256 as 0.
        const auto side = [](quint8 byte) { return byte == 0 ? 256 : int(byte); };
        const qsizetype size = u32(at + 8);
        const qsizetype offset = u32(at + 12);
        if (offset + size > ico.size())
            return {};
        entries << IcoEntry{side(quint8(ico[at])), side(quint8(ico[at + 1])), u16(at + 6), ico.mid(offset, size)};
    }
    return entries;
}

bool render(const QStringList &arguments)
{
    QProcess renderer;
    renderer.start(QStringLiteral(QUORAVE_RENDER_ICON), arguments);
    return renderer.waitForFinished(60000) && renderer.exitStatus() == QProcess::NormalExit && renderer.exitCode() == 0;
}

} // namespace

class TestWindowsIcon : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void directory();
    void images_data();
    void images();

private:
    QTemporaryDir m_dir;
    QByteArray m_ico;
};

void TestWindowsIcon::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QStringList sides;
    for (int side : icoSides())
        sides << QString::number(side);
    const QString icoPath = m_dir.filePath(QStringLiteral("quorave.ico"));
    QVERIFY(render(QStringList{QStringLiteral("--ico"), icoPath} + sides));
    QVERIFY(render(QStringList{QStringLiteral("quorave"), m_dir.filePath(QStringLiteral("hicolor"))} + sides));
    QFile file(icoPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    m_ico = file.readAll();
}

// One 32-bit image for each size, in order.
void TestWindowsIcon::directory()
{
    const QList<IcoEntry> entries = icoEntries(m_ico);
    QCOMPARE(entries.size(), icoSides().size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries[i].width, icoSides()[i]);
        QCOMPARE(entries[i].height, icoSides()[i]);
        QCOMPARE(entries[i].bitCount, 32);
    }
}

void TestWindowsIcon::images_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("side");
    for (qsizetype i = 0; i < icoSides().size(); ++i)
        QTest::addRow("%d px", icoSides()[i]) << int(i) << icoSides()[i];
}

// Each image is the desktop icon's picture of that size, pixel for pixel;
// a bitmap's mask is transparent exactly where its pixels are.
void TestWindowsIcon::images()
{
    QFETCH(int, index);
    QFETCH(int, side);

    const QList<IcoEntry> entries = icoEntries(m_ico);
    // A file that could not be parsed gives no entries, so this has to come before the indexing.
    QVERIFY(index < entries.size());
    const QByteArray &data = entries[index].image;
    const QImage png(m_dir.filePath(QStringLiteral("hicolor/%1x%1/apps/quorave.png").arg(side)));
    // A PNG that is missing loads as a null image of size 0 by 0 and fails here.
    QCOMPARE(png.size(), QSize(side, side));
    const QImage expected = png.convertToFormat(QImage::Format_ARGB32);

    if (side == 256) {
        QVERIFY(data.startsWith("\x89PNG"));
        QCOMPARE(QImage::fromData(data, "PNG").convertToFormat(QImage::Format_ARGB32), expected);
        return;
    }
    // BITMAPINFOHEADER, the bottom row first, then the 1-bit mask.
    QCOMPARE(qFromLittleEndian<quint32>(data.constData()), 40u);
    QCOMPARE(qFromLittleEndian<qint32>(data.constData() + 4), side);
    // The height in the header counts the picture and its mask together: 96 for 48 px.
    QCOMPARE(qFromLittleEndian<qint32>(data.constData() + 8), 2 * side);
    // Mask rows are padded to whole 4-byte words: 4 bytes at 16 px, 8 at 48 px.
    const int maskStride = (side + 31) / 32 * 4;
    // At 16 px: 40 + 1024 + 64 = 1128 bytes.
    QCOMPARE(data.size(), 40 + side * side * 4 + side * maskStride);
    for (int y = 0; y < side; ++y) {
        // Row 0 of the picture is the last one stored, in the mask as well.
        const char *row = data.constData() + 40 + (side - 1 - y) * side * 4;
        const char *mask = data.constData() + 40 + side * side * 4 + (side - 1 - y) * maskStride;
        for (int x = 0; x < side; ++x) {
            const auto *bgra = reinterpret_cast<const uchar *>(row + 4 * x);
            const QRgb pixel = qRgba(bgra[2], bgra[1], bgra[0], bgra[3]);
            QCOMPARE(pixel, expected.pixel(x, y));
            // The leftmost pixel is the highest bit: x = 10 is bit 0x20 of byte 1.
            const bool masked = (uchar(mask[x / 8]) & (0x80 >> (x % 8))) != 0;
            // Only fully transparent pixels are masked; partly transparent ones are left to their
            // alpha.
            QCOMPARE(masked, qAlpha(pixel) == 0);
        }
    }
}

QTEST_GUILESS_MAIN(TestWindowsIcon)
#include "tst_windows_icon.moc"
