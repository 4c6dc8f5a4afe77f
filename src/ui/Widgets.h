#pragma once

#include "ui/Picture.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <optional>

class QPushButton;

namespace quorave {

// How a label looks. Labels are transparent unless a back colour is given.
struct LabelStyle {
    QColor text;
    std::optional<QColor> back;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    std::optional<QFont> font;
    bool autoSize = false; // sizes itself to its caption
};

// A plain-text label: a caption with & or < shows as it stands.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, QRect geometry,
                  const LabelStyle &style);

// A frame or picture box: a plain widget with a back colour.
QWidget *makePanel(QWidget *parent, const QString &name, QRect geometry, const QColor &back);

void setTextColor(QWidget *widget, const QColor &color);
void setBackColor(QWidget *widget, const QColor &color);

// Sets a label's caption, resizing a label that sizes itself to its text.
void setCaption(QLabel *label, const QString &caption);

// A button that never takes the keyboard focus, so Space and Enter keep
// going to the game. Windows worked from the keyboard hand their buttons to
// a KeyboardNavigation, which lets them take it.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry);

// A button that shows only a picture, centred on a face of the given colour,
// drawn at the button's device pixel ratio.
QPushButton *makePictureButton(QWidget *parent, const QString &name, QRect geometry, const SharedPicture &picture,
                               const QColor &face);

} // namespace quorave
