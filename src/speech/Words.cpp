#include "speech/Words.h"

namespace quorave::words {

namespace {
// A full stop: a screen reader pauses there.
constexpr char16_t stop = u'。';
} // namespace

QString sentence(int questionNumber, const QString &sentence, const QString &romaji)
{
    return questionHeading() + QString::number(questionNumber) + stop + sentence + stop + romaji;
}

QString wrongAnswer(const QString &romaji)
{
    return QStringLiteral("答えが違います") + stop + romaji;
}

QString wrongAnswer(const QString &romaji, const QString &answer)
{
    return inTurn({QStringLiteral("答えが違います"), typed(answer), romaji});
}

QString gameOver(const QString &finalTime, const QString &score, const QString &againHint)
{
    return QStringLiteral("ゲーム終了") + stop + finalTime + stop + score + stop + againHint;
}

QString chosen(const QString &name)
{
    return name + QStringLiteral(" 選択");
}

QString notChosen(const QString &name)
{
    return name + QStringLiteral(" 未選択");
}

QString button(const QString &name)
{
    return name + QStringLiteral(" ボタン");
}

QString typed(const QString &answer)
{
    return answer.isEmpty() ? QStringLiteral("入力なし") : QStringLiteral("入力 ") + answer;
}

QString inTurn(const QStringList &phrases)
{
    QString said;
    for (const QString &phrase : phrases) {
        if (phrase.isEmpty())
            continue;
        if (!said.isEmpty())
            said += stop;
        said += phrase;
    }
    return said;
}

QString time(const std::array<QString, 6> &digits)
{
    // The digits go in as they come, without arithmetic: "1", "2", "3", "4", "5", "6" gives
    // 12分34秒56.
    return digits[0] + digits[1] + u'分' + digits[2] + digits[3] + u'秒' + digits[4] + digits[5];
}

QString headed(const QString &heading, const QString &value)
{
    return heading + u' ' + value;
}

QString stopwatchHeading()
{
    return QStringLiteral("タイム");
}
QString keyboardName()
{
    return QStringLiteral("キーボード");
}
QString questionHeading()
{
    return QStringLiteral("問題");
}
QString courseGroupName()
{
    return QStringLiteral("ランク");
}

} // namespace quorave::words
