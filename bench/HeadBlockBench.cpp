// Normalisation of heads of 10 KB, 100 KB and 1 MB, and the full read of a 10 MB page (from the
// host's text, and with the file host's loading in front of it) beside a plain read of the same
// file. Prints the ratios at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "PageHost.h"
#include "base/FileHost.h"
#include "base/SilentStatus.h"
#include "base/Wizard.h"
#include "head/HeadBlock.h"
#include "head/ReadCommands.h"

namespace {

using namespace zendal;

// Message port that shows nothing: it keeps the text of the last Show so that a failing run can
// report it through SkipWithError, and AskYesNo always answers yes so that no command waits on a
// question.
class SilentMessages : public MessagePort {
  public:
    void Show(Box, Outcome, const std::string& text) override { last = text; }
    bool AskYesNo(const std::string&) override { return true; }
    std::string last;
};

// About a kilobyte of what generated pages put into their heads: several tags on one line,
// scripts and styles over several lines, JSON-LD, split tags.
std::string HeadPiece(int n) {
    // The piece number goes into the names, paths and values, so no two pieces of one head are the
    // same text.
    const std::string i = std::to_string(n);
    return "<meta name=\"x" + i + "\" content=\"value " + i + "\"><link rel=\"preload\" href=\"/a" +
           i + ".js\"><script src=\"/s" + i + ".js\"></script><meta property=\"og:" + i +
           "\" content=\"o\">\n"
           "<script type=\"application/ld+json\">\n{\"@context\": \"https://schema.org\", "
           "\"name\": \"item " +
           i +
           "\", \"tags\": [\"a\", \"b\"]}\n</script>\n"
           "<style>\n.c" +
           i + " { color: red; margin: 0 auto; }\n.d" + i +
           " > p { padding: 1em; }\n</style>\n"
           "<meta name=\"split" +
           i +
           "\"\n   content = \"a = b\">\n"
           "<link  rel=\"alternate\"   href = \"/alt" +
           i +
           ".html\" >   <meta  name=\"y\" "
           "content=\"z\">\n"
           "<script>\nvar v" +
           i + " = '<style>';\nfunction f" + i + "() { return v" + i + "; }\n</script>\n";
}

// Appends whole pieces while the head is shorter than size, so the result reaches at least size
// and passes it by less than one piece, plus the closing tag; for example, 10 * 1024 takes roughly
// ten pieces after the opening lines.
std::string Head(std::size_t size) {
    std::string head =
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        "<title>Benchmark page</title>\n";
    for (int n = 0; head.size() < size; ++n) {
        head += HeadPiece(n);
    }
    return head + "</head>";
}

// A head of about headSize, then body paragraphs until the page reaches pageSize, so that nearly
// all of a large page is body that the read can skip.
std::string Page(std::size_t headSize, std::size_t pageSize) {
    std::string page = Head(headSize) + "\n<body>\n";
    const std::string paragraph =
        "<p>Zendal composes the title and meta tags of HTML pages; this paragraph is body "
        "text that the read never needs.</p>\n";
    while (page.size() < pageSize) {
        page += paragraph;
    }
    return page + "</body></html>\n";
}

// The wizard is built once, outside the timed loop; only setting the text and normalising the head
// are measured.
void Normalise(benchmark::State& state, std::size_t size) {
    const std::string head = Head(size);
    SilentMessages messages;
    SilentStatus status;
    Wizard wizard(messages, status);
    wizard.activeDocument = "/bench/page.html";
    wizard.fileList = {wizard.activeDocument};
    for (auto _ : state) {
        // Resets the editor to the same raw head on every iteration, so that each run normalises
        // the original head and not the previous run's output.
        wizard.htmlrichedit.SetText(head);
        HeadBlock(wizard.htmlrichedit, wizard.status, wizard.activeDocument).SetUpMetaLines();
        benchmark::DoNotOptimize(wizard.htmlrichedit.WholeText().data());
    }
    // Any message shown during the runs marks the benchmark as failed, with that message as its
    // error.
    if (!messages.last.empty()) {
        state.SkipWithError(messages.last.c_str());
    }
    // Bytes are counted as the raw head's size per iteration, so the throughput figures of the
    // three head sizes can be compared.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(head.size()));
}

std::string PagePath() {
    // The static lambda writes the file on the first call only: a 20 KB head in a 10 MB page, with
    // the process id in the name so that two runs at once use different files; every later call
    // returns the same path.
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() /
                            ("zendal-bench-" + std::to_string(getpid()) + ".html"))
                               .string();
        std::ofstream(file, std::ios::binary) << Page(20 * 1024, 10 * 1024 * 1024);
        return file;
    }();
    return path;
}

// Baseline for the read ratios: opening at the end lets tellg give the size, so the string is
// allocated once and filled by one read.
void PlainRead(benchmark::State& state) {
    const std::string path = PagePath();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
}

// Points the wizard at the host and makes the host's file name the active document and the only
// entry of the file list before xread; a failed read skips the benchmark with the last message
// shown.
void Read(benchmark::State& state, Host& host, Wizard& wizard, SilentMessages& messages) {
    wizard.host = &host;
    wizard.activeDocument = host.FILENAME();
    wizard.fileList = {wizard.activeDocument};
    if (!ReadCommands(wizard).xread()) {
        state.SkipWithError(messages.last.c_str());
    }
    benchmark::DoNotOptimize(wizard.fields.Titlebox.data());
}

// xread of the host's active document.
void FullRead(benchmark::State& state) {
    SilentMessages messages;
    SilentStatus status;
    // The page is loaded into memory once, before the loop, so that only xread is timed.
    std::ifstream in(PagePath(), std::ios::binary);
    PageHost host(PagePath(), std::string((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>()));
    for (auto _ : state) {
        // A new wizard for each iteration, so that no read starts with fields left by the one
        // before.
        Wizard wizard(messages, status);
        Read(state, host, wizard, messages);
    }
}

// zendal-cli's way: the file host loads and decodes the file, then xread.
void OpenAndRead(benchmark::State& state) {
    SilentMessages messages;
    SilentStatus status;
    for (auto _ : state) {
        Wizard wizard(messages, status);
        // The host is built inside the loop, so that loading and decoding the file is timed along
        // with xread.
        FileHost host(PagePath());
        Read(state, host, wizard, messages);
    }
}

// Keeps each run's CPU time to print the ratios (steadier than wall time on a shared machine).
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Prints as usual, then keeps the adjusted CPU time under each benchmark's name; a later run
    // with the same name overwrites the earlier one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            times[run.benchmark_name()] = run.GetAdjustedCPUTime();
        }
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::RegisterBenchmark("Normalise/10KB", Normalise, 10 * 1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Normalise/100KB", Normalise, 100 * 1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Normalise/1MB", Normalise, 1024 * 1024)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PlainRead/10MB", PlainRead)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FullRead/10MB", FullRead)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenAndRead/10MB", OpenAndRead)->Unit(benchmark::kMillisecond);
    // Initialize reads the benchmark flags, such as a filter; a benchmark left out by the filter
    // has no time, and its ratios are not printed.
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Calling PagePath here writes the page first if no read benchmark has run, and then the file
    // is removed.
    std::filesystem::remove(PagePath());
    // Prints a ratio only when both times were kept and the divisor is positive; for example, 5 ms
    // for Normalise/100KB over 0.5 ms for Normalise/10KB prints 10.00, which is what time linear
    // in the head size gives.
    auto ratio = [&](const char* a, const char* b) {
        if (reporter.times.count(a) && reporter.times.count(b) && reporter.times[b] > 0) {
            std::printf("%-34s %6.2f\n", (std::string(a) + " / " + b).c_str(),
                        reporter.times[a] / reporter.times[b]);
        }
    };
    ratio("Normalise/100KB", "Normalise/10KB");
    ratio("Normalise/1MB", "Normalise/100KB");
    ratio("FullRead/10MB", "PlainRead/10MB");
    ratio("OpenAndRead/10MB", "PlainRead/10MB");
    benchmark::Shutdown();
    return 0;
}
