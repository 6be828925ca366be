/*
 * Links each widget of a list to the one before it through Qt's pairwise tab order; a list of one
 * or no widgets changes nothing.
 */
#include "base/ui/TabOrder.h"

#include <QWidget>

namespace zendal {

void TabOrder::Set(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, widget);
        }
        previous = widget;
    }
}

}  // namespace zendal
