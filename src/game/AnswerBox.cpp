#include "game/AnswerBox.h"

namespace quorave {

AnswerBox::AnswerBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // For screen readers: what goes into the box.
    setAccessibleName(QStringLiteral("答え（ローマ字を半角英数で入力）"));
}

QVariant AnswerBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

} // namespace quorave
