#pragma once

#include <QList>
#include <QRect>
#include <optional>
#include <string>

class QWidget;

namespace zendal {

class SettingsStore;

// A window's size and place on the screen, kept in the settings store as the text
// "left,top,width,height" of its normal geometry, with ",maximized" when it was.
class WindowPlacement {
  public:
    WindowPlacement(SettingsStore& store, std::string key, std::string value)
        : store_(store), key_(std::move(key)), value_(std::move(value)) {}

    // Gives the window its stored size and place when they still fit a screen of today.
    void Restore(QWidget& window) const;
    void Save(const QWidget& window);

    // Where a window stored at saved goes among the available areas of today's screens: on the
    // screen that shows the most of it, made no larger than that screen and moved wholly onto
    // it; nothing when no screen shows any of it.
    static std::optional<QRect> OnScreens(const QRect& saved, const QList<QRect>& screens);

  private:
    SettingsStore& store_;
    std::string key_;
    std::string value_;
};

}  // namespace zendal
