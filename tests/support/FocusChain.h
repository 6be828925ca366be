#pragma once

#include <QStringList>
#include <QWidget>

namespace zendal::test {

// The object names of the widgets inside area that the Tab key visits, in the order that it
// visits them: from the window's focus widget when that is inside area, else from the window.
// Only shown (when the area is), enabled, named widgets that take the focus by Tab count; a
// widget that hands its focus on (a tab control to its tab bar) is left out.
inline QStringList FocusChain(QWidget* area) {
    QStringList names;
    QWidget* start = area->window()->focusWidget();
    if (start == nullptr || !area->isAncestorOf(start)) {
        start = area->window();
    }
    QWidget* widget = start;
    do {
        if ((widget == area || area->isAncestorOf(widget)) && widget->isVisibleTo(area) &&
            widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            widget->focusProxy() == nullptr && !widget->objectName().isEmpty()) {
            names << widget->objectName();
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return names;
}

}  // namespace zendal::test
