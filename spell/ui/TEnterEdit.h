#pragma once

#include <QLineEdit>

namespace zendal {

// A one-line box of the spelling dialog. Enter in a read-only box moves the focus on; in an
// editable box it is left to the window, whose default button answers it. Ctrl+Up or Ctrl+Down
// turns the whole text into capitals.
class TEnterEdit : public QLineEdit {
    Q_OBJECT

  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zendal
