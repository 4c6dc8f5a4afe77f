#pragma once

#include <QtGlobal>

class QPainter;

namespace quorave {

// The game's icon: a key cap seen from above with a red "Q" on it, drawn into
// the square (0, 0, side, side). The letter is a drawn shape, not text, so the
// icon looks the same at every size and on every machine, fonts or not.
void paintGameIcon(QPainter &painter, qreal side);

} // namespace quorave
