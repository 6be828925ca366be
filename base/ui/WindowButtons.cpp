/*
 * Builds tool and push buttons with their window or bar as parent, gives them their object name,
 * caption and tool-tip hint, and appends them to a layout.
 */
#include "base/ui/WindowButtons.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QToolButton>

namespace zendal {

void WindowButtons::SetHint(QWidget* widget, const char* hint) {
    // A tool tip only: a status tip would cover the status bar's panels while the mouse rests.
    widget->setToolTip(QString::fromUtf8(hint));
}

QToolButton* WindowButtons::AddToolButton(QWidget* bar, const char* caption, const char* name,
                                          const char* hint) {
    auto* button = new QToolButton(bar);
    // Object names are read as Latin-1; captions and hints are read as UTF-8.
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QString::fromUtf8(caption));
    SetHint(button, hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The bar must already have a layout, or this call fails.
    bar->layout()->addWidget(button);
    return button;
}

QPushButton* WindowButtons::AddPushButton(QWidget* window, QBoxLayout* column, const char* caption,
                                          const char* name, const char* hint, OnEnter onEnter) {
    auto* button = new QPushButton(QString::fromUtf8(caption), window);
    button->setObjectName(QString::fromLatin1(name));
    if (onEnter == OnEnter::Ignore) {
        button->setAutoDefault(false);
    }
    if (hint != nullptr) {
        SetHint(button, hint);
    }
    column->addWidget(button);
    return button;
}

}  // namespace zendal
