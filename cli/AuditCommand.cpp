/*
 * Runs the audit command: parses the paths and the --json and --html options, audits every page
 * that PageFinder finds under the paths, and prints one line per page, either as tab-separated
 * values under a header line or as JSON objects. Unreadable pages still get a row, and their
 * reason goes out as a failure message. After the table, an optional HTML report is written
 * through AtomicFile, and the summary line is shown. The exit status is 1 whenever any page has a
 * problem, and otherwise it is the context's status.
 */
#include <ostream>
#include <string>
#include <vector>

#include "base/AtomicFile.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/JsonString.h"
#include "cli/UsageError.h"
#include "site/AuditReport.h"
#include "site/AuditTable.h"
#include "site/PageFinder.h"
#include "site/SiteAudit.h"

namespace zendal::cli {

namespace {

struct AuditArguments {
    std::vector<std::string> paths;
    bool json = false;
    // Also empty when --html is absent, because an empty name given with --html is refused.
    std::string report;  // --html REPORT, empty when not given
};

AuditArguments Parse(const std::vector<std::string>& args) {
    AuditArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An argument is a PATH once "--" has been seen, when it does not start with '-', or when
        // it is "-"; an empty argument is refused even after "--".
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            if (arg.empty()) {
                throw UsageError("an empty PATH");
            }
            parsed.paths.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--json") {
            parsed.json = true;
        } else if (arg == "--html") {
            // The name must follow --html and must not be empty; the index then skips past it.
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                throw UsageError("--html needs a file name");
            }
            parsed.report = args[++i];
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    if (parsed.paths.empty()) {
        throw UsageError("no PATH given");
    }
    return parsed;
}

// One line of --json: the table's columns as keys, the lengths as numbers, the problems as an
// array of codes.
std::string JsonLine(const PageRow& row) {
    // Keys come in the table's column order, so a JSON line and a table line carry the same
    // fields.
    std::string line = "{";
    for (int c = 0; c < PageRow::kColumns; ++c) {
        const auto column = static_cast<PageRow::Column>(c);
        line += (c == 0 ? "" : ", ") + JsonString(PageRow::ColumnName(column)) + ": ";
        if (column == PageRow::ProblemCodes) {
            line += "[";
            const std::vector<const char*> codes = row.problems.Codes();
            for (std::size_t i = 0; i < codes.size(); ++i) {
                line += (i == 0 ? "" : ", ") + JsonString(codes[i]);
            }
            line += "]";
        } else if (column == PageRow::TitleChars || column == PageRow::TitlePx ||
                   column == PageRow::DescriptionChars || column == PageRow::DescriptionPx) {
            // The four length cells go in without quotes, as JSON numbers.
            line += row.Cell(column);
        } else {
            line += JsonString(row.Cell(column));
        }
    }
    return line + "}\n";
}

}  // namespace

int RunAudit(CliContext& context) {
    const AuditArguments parsed = Parse(context.args);
    const std::vector<PageRow> rows = SiteAudit::Run(PageFinder::Find(parsed.paths));

    if (!parsed.json) {
        context.out << AuditTable::HeaderLine();
    }
    for (const PageRow& row : rows) {
        context.out << (parsed.json ? JsonLine(row) : AuditTable::Line(row));
        // An unreadable page still has its row printed before the failure message that gives its
        // reason.
        if (row.problems.Has(Problem::Unreadable)) {
            context.messages.Failure(row.failure);
        }
    }
    // The table is flushed before the report is written and before the summary message is shown.
    context.out << std::flush;
    if (!parsed.report.empty()) {
        try {
            AtomicFile::Write(parsed.report, [&rows](const AtomicFile::Sink& sink) {
                AuditReport::Write(rows, sink);
            });
        } catch (const std::exception& e) {
            // A report that cannot be written is shown as an error; the table has already been
            // printed.
            context.messages.Error(e.what());
        }
    }
    const std::size_t withProblems = SiteAudit::WithProblems(rows);
    context.messages.Message("Audited " + std::to_string(rows.size()) + " pages, " +
                             std::to_string(withProblems) + " with problems");
    // Pages with problems give status 1 whatever the context's status is.
    return withProblems > 0 ? 1 : context.ExitStatus();
}

}  // namespace zendal::cli
