#include "game/SplitTimeTable.h"

#include "ui/Colors.h"
#include "ui/Geometry.h"
#include "ui/Shape.h"
#include "ui/Widgets.h"

#include <QLabel>

namespace quorave {

namespace {

struct RowSpec {
    const char *captionName;
    int captionTop;
    const char *caption;
    unsigned captionColor;
    const char *boxName;
    int boxTop;
    // Digit positions 1 and 2, a comma, 3 and 4, a comma, 5 and 6.
    std::array<int, 8> labelNumbers;
};

constexpr unsigned finalRowDigits = 0xC00000;

// The label numbers are listed from left to right and cannot be computed from the row. The first
// row runs down from 96 and skips the odd numbers taken by captions, while the others count upward
// by one.
constexpr RowSpec rows[SplitTimeTable::rowCount] = {
    {"Label83", 240, "1st check", colors::white, "Picture2", 480, {96, 95, 94, 92, 90, 88, 86, 84}},
    {"Label85", 1080, "2nd check", colors::white, "Picture3", 1320, {97, 98, 99, 100, 101, 102, 103, 104}},
    {"Label87", 1920, "3rd check", colors::white, "Picture4", 2160, {105, 106, 107, 108, 109, 110, 111, 112}},
    {"Label89", 2760, "4th check", colors::white, "Picture5", 3000, {113, 114, 115, 116, 117, 118, 119, 120}},
    {"Label91", 3600, "5th check", colors::white, "Picture6", 3840, {121, 122, 123, 124, 125, 126, 127, 128}},
    {"Label93", 4680, "Final check", colors::red, "Picture7", 4920, {129, 130, 131, 132, 133, 134, 135, 136}},
};

// Where the commas stand among the eight labels of a row.
constexpr bool isComma(int index)
{
    return index == 2 || index == 5;
}

QString labelName(int number)
{
    return QStringLiteral("Label%1").arg(number);
}

} // namespace

SplitTimeTable::SplitTimeTable(QWidget *frame)
{
    for (int r = 0; r < rowCount; ++r) {
        const RowSpec &row = rows[r];
        LabelStyle captionStyle{bgr(row.captionColor)};
        captionStyle.autoSize = true;
        makeLabel(frame, QString::fromLatin1(row.captionName), QString::fromLatin1(row.caption),
                  twipsRect(150, row.captionTop, 0, 0), captionStyle);

        QWidget *box = makePanel(frame, QString::fromLatin1(row.boxName), twipsRect(120, row.boxTop, 2055, 255),
                                 bgr(colors::white));
        m_boxes[r] = box;

        LabelStyle digitStyle;
        if (r == finalRow)
            digitStyle.text = bgr(finalRowDigits);
        digitStyle.alignment = Qt::AlignRight | Qt::AlignTop;
        int digit = 0;
        for (int i = 0; i < 8; ++i) {
            QLabel *label =
                makeLabel(box, labelName(row.labelNumbers[i]), isComma(i) ? QStringLiteral(",") : QStringLiteral("0"),
                          twipsRect(960 + 120 * i, 0, 135, 255), digitStyle);
            if (!isComma(i))
                m_digits[r][digit++] = label;
        }
    }
    new Line(frame, QStringLiteral("Line2"), {120, 4440}, {2160, 4440}, bgr(0x808080));
    auto *shape = new Shape(frame);
    shape->setObjectName(QStringLiteral("Shape2"));
    shape->setGeometry(twipsRect(120, 4320, 2055, 135));
}

// The row counts from 0 and is not checked here; the six strings go from left to right, without
// commas.
void SplitTimeTable::copyInto(int row, const std::array<QString, 6> &digits)
{
    for (int i = 0; i < 6; ++i)
        m_digits[row][i]->setText(digits[i]);
}

void SplitTimeTable::zeroAll()
{
    const QString zero = QStringLiteral("0");
    for (auto &row : m_digits) {
        for (QLabel *digit : row)
            digit->setText(zero);
    }
}

QString SplitTimeTable::rowText(int row) const
{
    const auto &d = m_digits[row];
    return d[0]->text() + d[1]->text() + u',' + d[2]->text() + d[3]->text() + u',' + d[4]->text() + d[5]->text();
}

} // namespace quorave
