#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace quorave::words {

// What the screen reader says, in the game's own words where it has them.

// "問題3。東京。toukyou": a new sentence, its number and the romaji to type.
QString sentence(int questionNumber, const QString &sentence, const QString &romaji);
// "答えが違います。toukyou": a wrong answer, and what to type.
QString wrongAnswer(const QString &romaji);
// "答えが違います。入力 toukyo。toukyou": the same, with what was typed, for
// a screen reader that cannot read the answer box itself.
QString wrongAnswer(const QString &romaji, const QString &answer);
// "ゲーム終了。Final check 00分12秒05。SCORE：350。ｽﾍﾟｰｽｷｰでもう一度".
QString gameOver(const QString &finalTime, const QString &score, const QString &againHint);

// "ランクS 選択": a course or a spelling chosen, by its name.
QString chosen(const QString &name);
// "ランクA 未選択": a course or a spelling that is not the chosen one.
QString notChosen(const QString &name);
// "決　　定 ボタン": a button, which Enter or Space presses.
QString button(const QString &name);
// "入力 toukyo", or "入力なし": what the answer box holds.
QString typed(const QString &answer);
// "レベル設定。ランクC 選択。決　　定 ボタン": what is said of one thing,
// phrase by phrase, each a sentence of its own; empty phrases are left out.
QString inTurn(const QStringList &phrases);

// "00分12秒05": six digits of the stopwatch or a split-time row, read as a
// time: minutes, seconds, then the two small digits as they are shown.
QString time(const std::array<QString, 6> &digits);
// "2nd check 00分12秒05": a value read with its heading.
QString headed(const QString &heading, const QString &value);

// The headings of values the screen shows without one.
QString stopwatchHeading(); // タイム
QString keyboardName();     // キーボード
QString questionHeading();  // 問題
QString courseGroupName();  // ランク

} // namespace quorave::words
