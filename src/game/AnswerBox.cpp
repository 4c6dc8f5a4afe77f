#include "game/AnswerBox.h"

#include "game/GameController.h"

#include <QApplication>
#include <QKeyEvent>

namespace quorave {

AnswerBox::AnswerBox(QWidget *parent)
    : QLineEdit(parent)
{
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setInputMethodHints(Qt::ImhLatinOnly | Qt::ImhPreferLatin | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    // For screen readers: what goes into the box.
    setAccessibleName(QStringLiteral("答え（ローマ字を半角英数で入力）"));
    // Answers come from a real keyboard: no on-screen input panel is ever
    // wanted. Qt would otherwise ask the window system for one at every key
    // release in a line edit, and the box is the game's only one.
    qApp->setAutoSipEnabled(false);
}

QVariant AnswerBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

void AnswerBox::keyPressEvent(QKeyEvent *event)
{
    // Enter is the game's: the main window has judged the answer on it
    // already. The box passes it on as a line edit does, but without a line
    // edit's closing of an input panel, which it never opened.
    if (GameController::isEnterKey(event->key())) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace quorave
