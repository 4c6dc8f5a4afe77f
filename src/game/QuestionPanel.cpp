#include "game/QuestionPanel.h"

#include "game/AnswerBox.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Geometry.h"
#include "ui/Shape.h"
#include "ui/Widgets.h"

#include <QLabel>
#include <QPushButton>

namespace quorave {

namespace {

struct PanelLabel {
    const char *name;
    // Must end in a null character, because QString::fromUtf16 is called on it without a length.
    const char16_t *caption;
    QRect place;
    Qt::Alignment alignment;
};

LabelStyle whiteText()
{
    return LabelStyle{bgr(colors::white)};
}

} // namespace

QuestionPanel QuestionPanel::build(QWidget *picture)
{
    const PanelLabel labels[] = {
        {"Label75", u"問題.", twipsRect(240, 600, 615, 255), Qt::AlignLeft},
        {"Label80", u"注意事項", twipsRect(240, 1080, 4455, 255), Qt::AlignLeft},
        {"Label81", u"・答えは英数半角で打ち込んでください。", twipsRect(240, 1440, 4335, 255), Qt::AlignLeft},
        {"Label82", u"・水とかをかけないでください。", twipsRect(240, 1800, 4335, 255), Qt::AlignLeft},
        {"Label78", u"", twipsRect(240, 1680, 4455, 255), Qt::AlignLeft},
        {"Label79", u"ｽﾍﾟｰｽｷｰでｽﾀｰﾄ", twipsRect(120, 2160, 1455, 255), Qt::AlignRight},
        {"Label137", u"ｽﾍﾟｰｽｷｰでもう一度", twipsRect(240, 2160, 1575, 255), Qt::AlignRight},
    };
    for (const PanelLabel &entry : labels) {
        LabelStyle style = whiteText();
        style.alignment = entry.alignment | Qt::AlignTop;
        makeLabel(picture, QString::fromLatin1(entry.name), QString::fromUtf16(entry.caption), entry.place, style);
    }
    new Line(picture, QStringLiteral("Line1"), {240, 840}, {5400, 840}, bgr(colors::white));

    QuestionPanel panel;
    auto find = [picture](const char *name) {
        return picture->findChild<QLabel *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    };
    panel.target = find("Label78");
    panel.startHint = find("Label79");
    panel.againHint = find("Label137");
    panel.notes = {find("Label80"), find("Label81"), find("Label82")};
    panel.againHint->hide();

    LabelStyle sentenceStyle = whiteText();
    sentenceStyle.font = namedFont(fonts::pGothic(), 12, true);
    panel.sentence =
        makeLabel(picture, QStringLiteral("Label76"), QString(), twipsRect(240, 1200, 4455, 615), sentenceStyle);

    LabelStyle numberStyle = whiteText();
    numberStyle.autoSize = true;
    panel.questionNumber =
        makeLabel(picture, QStringLiteral("Label138"), QStringLiteral("0"), twipsRect(720, 600, 90, 180), numberStyle);
    panel.questionNumber->hide();

    panel.okButton =
        makeButton(picture, QStringLiteral("Label77"), QStringLiteral("OK"), twipsRect(3120, 2160, 375, 270));
    panel.okButton->setFont(namedFont(fonts::pGothic(), 8.25));

    panel.answer = new AnswerBox(picture);
    panel.answer->setObjectName(QStringLiteral("Text1"));
    panel.answer->setGeometry(twipsRect(3600, 2160, 2175, 270));
    panel.answer->setEnabled(false);
    return panel;
}

} // namespace quorave
