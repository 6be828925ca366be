// The read of the custom grid's values (page 2.a's Read Html) with a schema of 10,000 and of
// 100,000 rows, the format's most, from a page that holds a meta tag for every other row. Prints
// the ratios: a read whose cost grows with the number of rows gives about 10 and 2 (a quadratic
// one 100 and 4); the name tables of the larger grids no longer fit the processor's caches,
// which adds to the first.
#include <benchmark/benchmark.h>

#include <string>

#include "PageHost.h"
#include "RatioReporter.h"
#include "SilentPorts.h"
#include "base/Wizard.h"
#include "head/ReadCommands.h"

namespace {

using namespace zendal;

std::string RowName(int row) {
    return "row-" + std::to_string(row);
}

// A meta tag for every other row, in the reverse order of the grid.
std::string Page(int rows) {
    std::string page = "<html>\n<head>\n<title>Rows</title>\n";
    for (int row = rows - 1; row >= 0; row -= 2) {
        page +=
            "<meta name=\"" + RowName(row) + "\" content=\"value " + std::to_string(row) + "\">\n";
    }
    return page + "</head>\n<body>\n<p>text</p>\n</body>\n</html>\n";
}

void ReadCustomRows(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    NullMessages messages;
    NullStatus status;
    PageHost host("/bench/rows.html", Page(rows));
    Wizard wizard(messages, status);
    wizard.host = &host;
    wizard.activeDocument = host.FILENAME();
    wizard.fileList = {wizard.activeDocument};
    wizard.fields.grid1.resize(static_cast<std::size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        wizard.fields.grid1[static_cast<std::size_t>(row)].name = RowName(row);
    }
    for (auto _ : state) {
        if (!ReadCommands(wizard).SpeedButton14Click()) {
            state.SkipWithError("the read failed");
        }
        benchmark::DoNotOptimize(wizard.fields.grid1.back().value.data());
    }
}

}  // namespace

BENCHMARK(ReadCustomRows)->Arg(10000)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("custom rows read, 100,000 rows against 10,000", "ReadCustomRows/100000",
                        "ReadCustomRows/10000", true);
    benchmark::Shutdown();
    return 0;
}
