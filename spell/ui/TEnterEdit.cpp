/*
 * Handles Return and Enter according to the read-only state and upper-cases the whole text on
 * Ctrl+Up or Ctrl+Down; other keys get QLineEdit's usual handling.
 */
#include "spell/ui/TEnterEdit.h"

#include <QKeyEvent>

namespace zendal {

void TEnterEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (isReadOnly()) {
            focusNextChild();
        } else {
            event->ignore();
        }
        return;
    }
    if ((event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) &&
        event->modifiers().testFlag(Qt::ControlModifier)) {
        setText(text().toUpper());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace zendal
