#pragma once

#include <initializer_list>

class QWidget;

namespace zendal {

// The order in which the Tab key visits the widgets of a window.
class TabOrder {
  public:
    // Each widget comes after the one before it; give them as the window lays them out, top to
    // bottom and left to right.
    static void Set(std::initializer_list<QWidget*> widgets);
};

}  // namespace zendal
