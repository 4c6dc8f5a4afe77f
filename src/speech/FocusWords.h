#pragma once

#include <QString>

class QWidget;

namespace quorave {

// What a screen reader is told of the focus arriving on `now` from
// `before` (null: from nowhere), read from what the windows tell screen
// readers (see Readings): the named groups entered on the way, outermost
// first, then the object itself, a choice with whether it is the chosen
// one, a button as a button: "しゃ。sya 未選択", "決　　定 ボタン". Empty
// where `now` is null.
QString focusWords(QWidget *now, QWidget *before);

} // namespace quorave
