#pragma once

#include <QLineEdit>

namespace quorave {

// The answer box. Answers are half-width Latin, so no input method may
// compose into it: a Japanese IME left on would otherwise put kana here.
class AnswerBox final : public QLineEdit
{
    Q_OBJECT
public:
    explicit AnswerBox(QWidget *parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace quorave
