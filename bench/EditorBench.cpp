// The document window on long lines, on the offscreen platform: opening a 10 MB page that is one
// line beside a 10 MB page of ordinary lines, and a key stroke in the middle of that one line
// (the widget takes the character and paints the window again) beside the same on a 10 KB page.
// Opening is the window's own: the file read and decoded, the text handed to the editor, the
// first paint.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QKeyEvent>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/PageEditor.h"
#include "base/MessagePort.h"

namespace {

class SilentMessages : public zendal::MessagePort {
  public:
    void Show(Box, Outcome, const std::string&) override {}
    bool AskYesNo(const std::string&) override { return true; }
};

// Body text that does not repeat itself, so that no cache of measured text makes it cheap.
std::string Page(std::size_t size, bool lineBreaks) {
    std::string page = "<!DOCTYPE html><html><head><title>Bench</title></head><body>";
    const char* const words[] = {"garden", "tools", "spade", "rake", "hoe", "seed", "soil"};
    for (unsigned n = 0; page.size() < size; ++n) {
        const std::string i = std::to_string(n * 7919 % 100003);
        page += "<p class=\"c" + std::to_string(n % 7) + "\">Item " + i + ": a " + words[n % 7] +
                " and a " + words[(n / 7) % 7] + ", <a href=\"/shop/" + i + "\">see " + i +
                "</a>.</p>";
        if (lineBreaks) {
            page += '\n';
        }
    }
    return page + "</body></html>\n";
}

std::string PagePath(std::size_t size, bool lineBreaks) {
    static std::map<std::pair<std::size_t, bool>, std::string> paths;
    std::string& path = paths[{size, lineBreaks}];
    if (path.empty()) {
        path = (std::filesystem::temp_directory_path() /
                ("zendal-editor-bench-" + std::to_string(getpid()) + "-" + std::to_string(size) +
                 (lineBreaks ? "-lines" : "-one-line") + ".html"))
                   .string();
        std::ofstream(path, std::ios::binary) << Page(size, lineBreaks);
    }
    return path;
}

struct Window {
    SilentMessages messages;
    zendal::DocumentWindow window{std::string(), messages};
    Window() {
        window.resize(900, 700);
        window.show();
        QApplication::processEvents();
    }
    void Paint() { window.editor()->viewport()->repaint(); }
};

void Open(benchmark::State& state, std::size_t size, bool lineBreaks) {
    const std::string path = PagePath(size, lineBreaks);
    Window w;
    for (auto _ : state) {
        w.window.Open(path);
        w.Paint();
    }
}

void KeyStroke(benchmark::State& state, std::size_t size, bool lineBreaks) {
    Window w;
    w.window.Open(PagePath(size, lineBreaks));
    zendal::PageEditor* editor = w.window.editor();
    // In the middle of the text, on screen.
    editor->SendScintilla(zendal::PageEditor::SCI_GOTOPOS, editor->Length() / 2);
    w.Paint();
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(editor, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QApplication::sendEvent(editor, &release);
        w.Paint();
    }
}

constexpr std::size_t k10MB = 10u << 20;
constexpr std::size_t k10KB = 10u << 10;

BENCHMARK_CAPTURE(Open, OneLine10MB, k10MB, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Open, Lines10MB, k10MB, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyStroke, OneLine10MB, k10MB, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(KeyStroke, Lines10KB, k10KB, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("open, one line ÷ lines (goal at most 3)", "Open/OneLine10MB",
                        "Open/Lines10MB");
    reporter.PrintRatio("key stroke, 10 MB line ÷ 10 KB page (goal at most 3)",
                        "KeyStroke/OneLine10MB", "KeyStroke/Lines10KB");
    for (const auto& [size, lineBreaks] :
         {std::pair{k10MB, false}, std::pair{k10MB, true}, std::pair{k10KB, true}}) {
        std::filesystem::remove(PagePath(size, lineBreaks));
    }
    benchmark::Shutdown();
    return 0;
}
