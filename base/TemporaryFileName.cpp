/*
 * Keeps the paths of held temporary files in 16 fixed slots. While at least one slot is used, a
 * process-wide handler for SIGTERM, SIGHUP and SIGINT is installed. That handler unlinks every
 * used path, restores the signal's earlier action and raises the signal again. Add and Remove
 * count the holders under a mutex, installing the handler for the first holder and removing it
 * after the last. CreateAndHold blocks the signals while it creates the file and fills a slot.
 */
#include "base/TemporaryFileName.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace zendal {

namespace {

// The signal handler reads only these fixed slots and calls unlink, both safe in a handler.
struct Slot {
    // The flag is set only after path holds its terminated text, so the handler never reads a path
    // that is half written.
    std::atomic<bool> used{false};
    char path[PATH_MAX];
};

constexpr int kSlots = 16;
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
constexpr int kSignalCount = 3;

std::mutex mutex;
// The number of used slots. Install runs when it rises from 0 and Uninstall when it falls back to
// 0.
int users = 0;
Slot slots[kSlots];
struct sigaction previous[kSignalCount];
bool installed[kSignalCount] = {};

// errno is saved and restored because the handler can interrupt code that is about to read it.
// sa_mask blocks the other two signals, and this signal is blocked while the handler runs. The
// raise therefore stays pending until the handler returns, and it is then delivered under the
// restored earlier action.
void Handle(int signal) {
    const int saved = errno;
    for (Slot& slot : slots) {
        if (slot.used.load()) {
            ::unlink(slot.path);
        }
    }
    for (int i = 0; i < kSignalCount; ++i) {
        if (kSignals[i] == signal) {
            ::sigaction(signal, &previous[i], nullptr);
        }
    }
    errno = saved;
    ::raise(signal);
}

void Install() {
    for (int i = 0; i < kSignalCount; ++i) {
        installed[i] = false;
        // The earlier action is read before anything is replaced, so both Handle and Uninstall can
        // put it back.
        if (::sigaction(kSignals[i], nullptr, &previous[i]) != 0 ||
            previous[i].sa_handler == SIG_IGN) {
            continue;  // an ignored signal ends nothing
        }
        // Each signal of the three is added to sa_mask, so a second one cannot interrupt the
        // unlinking loop.
        struct sigaction action {};
        action.sa_handler = &Handle;
        sigemptyset(&action.sa_mask);
        for (int signal : kSignals) {
            sigaddset(&action.sa_mask, signal);
        }
        installed[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
    }
}

void Uninstall() {
    for (int i = 0; i < kSignalCount; ++i) {
        if (installed[i]) {
            ::sigaction(kSignals[i], &previous[i], nullptr);
            installed[i] = false;
        }
    }
}

// The slot that now holds path, -1 when none was free (or the path is too long for one).
int Add(const std::string& path) {
    // The path needs room for its terminator, so a path of PATH_MAX bytes or more gets no slot.
    if (path.size() >= PATH_MAX) {
        return -1;
    }
    std::lock_guard<std::mutex> lock(mutex);
    for (int i = 0; i < kSlots; ++i) {
        if (!slots[i].used.load()) {
            std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
            slots[i].used.store(true);
            // When all 16 slots are taken, -1 is returned. The file is then created but is not
            // removed by a signal.
            if (users++ == 0) {
                Install();
            }
            return i;
        }
    }
    return -1;
}

void Remove(int slot) {
    if (slot < 0) {
        return;
    }
    std::lock_guard<std::mutex> lock(mutex);
    slots[slot].used.store(false);
    if (--users == 0) {
        Uninstall();
    }
}

}  // namespace

bool TemporaryFileName::CreateAndHold(const std::string& path,
                                      const std::function<bool()>& create) {
    // A name held before is let go, but its file is not unlinked.
    Release();
    sigset_t held;
    sigset_t before;
    sigemptyset(&held);
    for (int signal : kSignals) {
        sigaddset(&held, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &held, &before);
    const bool created = create();
    // errno from create is kept through Add and the mask calls, so a caller can read why create
    // failed.
    const int reason = errno;
    if (created) {
        path_ = path;
        slot_ = Add(path_);
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = reason;
    return created;
}

// The file is unlinked while its slot is still held, so a signal arriving in between only unlinks
// it a second time.
void TemporaryFileName::Unlink() {
    if (!path_.empty()) {
        ::unlink(path_.c_str());
    }
    Release();
}

void TemporaryFileName::Release() {
    Remove(slot_);
    slot_ = -1;
    path_.clear();
}

}  // namespace zendal
