/*
 * Keeps a window's normal geometry in the settings store as comma-separated text and puts it back
 * later. Restore reads and parses that text, drops sizes under 100, and uses OnScreens to fit the
 * rectangle onto the screen that shows most of it. It then applies the geometry and, if flagged,
 * maximizes. Save writes the un-maximized geometry plus the flag. Settings failures are ignored on
 * both paths.
 */
#include "app/ui/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "base/ESettingsFailure.h"
#include "base/SettingsStore.h"

namespace zendal {

namespace {

constexpr QLatin1String kMaximized("maximized");

}  // namespace

std::optional<QRect> WindowPlacement::OnScreens(const QRect& saved, const QList<QRect>& screens) {
    const QRect* best = nullptr;
    long bestArea = 0;
    // Only a strictly larger overlap replaces best, so on a tie the earlier screen wins. The area
    // is multiplied as long so large rectangles do not overflow int.
    for (const QRect& screen : screens) {
        const QRect shown = screen.intersected(saved);
        const long area = shown.isEmpty() ? 0L : long{shown.width()} * shown.height();
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    if (best == nullptr) {
        return std::nullopt;
    }
    // The size is bounded first so each clamp's upper bound never falls below its lower one.
    // Example: screen 0,0 1920x1080 and saved 1800,100 400x300 give left clamped to
    // 1919-400+1=1520.
    QRect placed(saved.topLeft(), saved.size().boundedTo(best->size()));
    placed.moveLeft(std::clamp(placed.left(), best->left(), best->right() - placed.width() + 1));
    placed.moveTop(std::clamp(placed.top(), best->top(), best->bottom() - placed.height() + 1));
    return placed;
}

void WindowPlacement::Restore(QWidget& window) const {
    QString stored;
    try {
        if (!store_.OpenKey(key_) || !store_.ValueExists(key_, value_)) {
            return;
        }
        stored = QString::fromStdString(store_.ReadString(key_, value_));
    } catch (const ESettingsFailure&) {
        return;
    }
    const QStringList parts = stored.split(QLatin1Char(','));
    // A fifth field is optional; fewer than four leave the window where it is.
    if (parts.size() < 4) {
        return;
    }
    int numbers[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok) {
            return;
        }
    }
    const QRect saved(numbers[0], numbers[1], numbers[2], numbers[3]);
    if (saved.width() < 100 || saved.height() < 100) {
        return;
    }
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        screens << screen->availableGeometry();
    }
    const std::optional<QRect> placed = OnScreens(saved, screens);
    if (!placed) {
        return;
    }
    // The client area's geometry, as Save() takes it: the frame is the window manager's.
    window.setGeometry(*placed);
    // Maximizing after setGeometry keeps the stored rectangle as the normal geometry to return to.
    if (parts.size() > 4 && parts[4].trimmed() == kMaximized) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
}

void WindowPlacement::Save(const QWidget& window) {
    // normalGeometry while maximized, so the next Restore gets the un-maximized size and place.
    const QRect normal = window.isMaximized() ? window.normalGeometry() : window.geometry();
    QString text = QStringLiteral("%1,%2,%3,%4")
                       .arg(normal.x())
                       .arg(normal.y())
                       .arg(normal.width())
                       .arg(normal.height());
    if (window.isMaximized()) {
        text += QLatin1Char(',') + kMaximized;
    }
    try {
        if (store_.OpenKey(key_)) {
            store_.WriteString(key_, value_, text.toStdString());
        }
    } catch (const ESettingsFailure&) {
        // The place is a convenience: the window opens at its usual place next time.
    }
}

}  // namespace zendal
