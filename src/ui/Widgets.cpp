#include "ui/Widgets.h"

#include "ui/PictureIcon.h"

#include <QPalette>
#include <QPushButton>

namespace quorave {

namespace {
// A label without this property reads as false in setCaption and keeps its size.
const char autoSizeProperty[] = "quoraveAutoSize";
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &caption, QRect geometry, const LabelStyle &style)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(style.alignment);
    if (style.font)
        label->setFont(*style.font);
    if (style.text.isValid())
        setTextColor(label, style.text);
    if (style.back)
        setBackColor(label, *style.back);
    label->setGeometry(geometry);
    label->setProperty(autoSizeProperty, style.autoSize);
    setCaption(label, caption);
    return label;
}

QWidget *makePanel(QWidget *parent, const QString &name, QRect geometry, const QColor &back)
{
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setGeometry(geometry);
    setBackColor(panel, back);
    return panel;
}

void setTextColor(QWidget *widget, const QColor &color)
{
    // Starts from the widget's present palette, so a back colour set earlier is kept.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

void setBackColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    // Without this a plain child widget does not fill itself, and its parent shows through.
    widget->setAutoFillBackground(true);
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    if (label->property(autoSizeProperty).toBool())
        label->resize(label->sizeHint());
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption, QRect geometry)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    button->setGeometry(geometry);
    return button;
}

QPushButton *makePictureButton(QWidget *parent, const QString &name, QRect geometry, const SharedPicture &picture,
                               const QColor &face)
{
    QPushButton *button = makeButton(parent, name, QString(), geometry);
    button->setIcon(pictureIcon(picture));
    button->setIconSize(picture->size());
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, face);
    button->setPalette(palette);
    return button;
}

} // namespace quorave
