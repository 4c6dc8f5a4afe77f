#include "game/StopwatchDisplay.h"

#include "game/GameCounters.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Geometry.h"
#include "ui/Widgets.h"

namespace quorave {

namespace {

struct DisplayLabel {
    const char *name;
    const char16_t *caption;
    QRect place;
    QString (*face)();
    qreal pointSize;
    bool bold;
    Qt::Alignment alignment;
};

QLabel *build(QWidget *picture, const DisplayLabel &entry)
{
    LabelStyle style{bgr(colors::lightGrey)};
    style.font = namedFont(entry.face(), entry.pointSize, entry.bold);
    style.alignment = entry.alignment | Qt::AlignTop;
    return makeLabel(picture, QString::fromLatin1(entry.name), QString::fromUtf16(entry.caption), entry.place, style);
}

} // namespace

StopwatchDisplay::StopwatchDisplay(QWidget *picture)
{
    const DisplayLabel labels[] = {
        {"Label70", u"0", twipsRect(4200, 960, 255, 495), fonts::arial, 15.75, false, Qt::AlignRight},
        {"Label67", u"0", twipsRect(4440, 960, 255, 495), fonts::arial, 15.75, false, Qt::AlignRight},
        {"Label68", u"：", twipsRect(4680, 1080, 255, 375), fonts::gothicE, 9.75, false, Qt::AlignHCenter},
        {"Label71", u"0", twipsRect(4920, 960, 255, 495), fonts::arial, 15.75, false, Qt::AlignLeft},
        {"Label69", u"0", twipsRect(5160, 960, 255, 495), fonts::arial, 15.75, false, Qt::AlignLeft},
        {"Label72", u"：", twipsRect(5280, 1080, 255, 255), fonts::gothicE, 8.25, true, Qt::AlignHCenter},
        {"Label73", u"0", twipsRect(5400, 1080, 180, 360), fonts::arial, 8.25, true, Qt::AlignRight},
        {"Label74", u"0", twipsRect(5520, 1080, 255, 375), fonts::arial, 8.25, true, Qt::AlignHCenter},
    };
    // The indices follow the table's order, left to right with the colons at 2 and 5, so moving an
    // entry there means renumbering here.
    m_tenMinutes = build(picture, labels[0]);
    m_minutes = build(picture, labels[1]);
    build(picture, labels[2]);
    m_tenSeconds = build(picture, labels[3]);
    m_seconds = build(picture, labels[4]);
    build(picture, labels[5]);
    m_fixedDigit = build(picture, labels[6]);
    m_tenths = build(picture, labels[7]);
}

void StopwatchDisplay::showCounters(const GameCounters &counters)
{
    // Each counter must be 0 to 9 to fill its one position; nothing here pads or cuts it.
    m_tenMinutes->setText(QString::number(counters.tenMinutes));
    m_minutes->setText(QString::number(counters.minutes));
    m_tenSeconds->setText(QString::number(counters.tenSeconds));
    m_seconds->setText(QString::number(counters.seconds));
    m_tenths->setText(QString::number(counters.tenths));
}

void StopwatchDisplay::showCap()
{
    // The fixed digit keeps its "0", so the cap reads 99：99：09.
    const QString nine = QStringLiteral("9");
    for (QLabel *digit : {m_tenMinutes, m_minutes, m_tenSeconds, m_seconds, m_tenths})
        digit->setText(nine);
}

std::array<QString, 6> StopwatchDisplay::digitCaptions() const
{
    return {m_tenMinutes->text(), m_minutes->text(),    m_tenSeconds->text(),
            m_seconds->text(),    m_fixedDigit->text(), m_tenths->text()};
}

} // namespace quorave
