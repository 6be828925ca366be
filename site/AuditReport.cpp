/*
 * Writes the site audit as one HTML page through the sink, piece by piece, so the whole page is
 * never built as a single string. Write sends the head with the inline style, a summary line, then
 * the counts box, the table and the groups, and last the inline script. The script looks up the
 * elements with the ids pages, filter and shown and the buttons of the counts box, so it must come
 * after them, and those ids must stay in step with the markup written here. File names are shown
 * relative to the folder that CommonFolder finds, which Write passes to both the table and the
 * groups.
 */
#include "site/AuditReport.h"

#include <string>

#include "base/CharacterReference.h"
#include "site/SiteAudit.h"

namespace zendal {

namespace {

// One escaper serves both element text and attribute values, such as the title attribute that
// holds a page's full path in the table.
std::string Escaped(std::string_view text) {
    return CharacterReference::EscapeAttribute(text);
}

constexpr const char* kStyle = R"(<style>
body{font-family:"Liberation Sans",Arial,sans-serif;font-size:14px;margin:16px;color:#222}
h1{font-size:20px;margin:0 0 8px}h2{font-size:16px;margin:20px 0 6px}
.summary{margin-bottom:10px}
.counts{display:flex;flex-wrap:wrap;gap:6px;margin-bottom:10px}
.counts button{border:1px solid #bbb;background:#f4f4f4;border-radius:4px;padding:3px 8px;cursor:pointer;font:inherit}
.counts button.active{background:#2a5db0;color:#fff;border-color:#2a5db0}
.counts button b{margin-left:4px}
table{border-collapse:collapse;width:100%}
th,td{border:1px solid #ddd;padding:3px 5px;text-align:left;vertical-align:top;overflow-wrap:break-word}
td.t{min-width:180px}td.t.wide{min-width:260px}
th{background:#eee;cursor:pointer;position:sticky;top:0;white-space:nowrap}
th.up::after{content:" \25B2"}th.down::after{content:" \25BC"}
td.n{text-align:right;white-space:nowrap}
td.file{white-space:nowrap}
td.problems{color:#a40000;min-width:150px}
td.problems span{display:inline-block;white-space:nowrap;background:#fbeaea;border-radius:3px;padding:0 4px;margin:1px 0}
tr:nth-child(even) td{background:#fafafa}
.group{margin:0 0 10px}.group .text{font-weight:bold}.group ul{margin:2px 0 0;padding-left:20px}
</style>
)";

// The filter matches a code against the row's data-problems padded with a space on each side, so a
// code matches only as a whole word, never as part of a longer code. A click on a count button
// sets the filter to its code, or clears it when that code is already chosen. A click on a head
// cell sorts ascending first and flips on each later click; cells under a data-numeric head
// compare as numbers, the others by localeCompare. The last apply() fills in the shown count when
// the page loads.
constexpr const char* kScript = R"(<script>
(function(){
var table=document.getElementById("pages"),body=table.tBodies[0];
var rows=Array.prototype.slice.call(body.rows);
var filter=document.getElementById("filter"),shown=document.getElementById("shown");
function apply(){
  var code=filter.value,n=0;
  rows.forEach(function(r){
    var show=!code||(" "+r.getAttribute("data-problems")+" ").indexOf(" "+code+" ")>=0;
    r.style.display=show?"":"none";if(show)n++;});
  shown.textContent=n;
  document.querySelectorAll(".counts button").forEach(function(b){
    b.classList.toggle("active",b.getAttribute("data-code")===code);});
}
filter.addEventListener("change",apply);
document.querySelectorAll(".counts button").forEach(function(b){
  b.addEventListener("click",function(){
    var code=b.getAttribute("data-code");filter.value=filter.value===code?"":code;apply();});});
Array.prototype.forEach.call(table.tHead.rows[0].cells,function(th,col){
  th.addEventListener("click",function(){
    var down=th.classList.contains("up"),numeric=th.hasAttribute("data-numeric");
    Array.prototype.forEach.call(th.parentNode.cells,function(c){c.classList.remove("up","down");});
    th.classList.add(down?"down":"up");
    rows.sort(function(a,b){
      var x=a.cells[col].textContent,y=b.cells[col].textContent;
      var c=numeric?(Number(x)-Number(y)):x.localeCompare(y);
      return down?-c:c;});
    rows.forEach(function(r){body.appendChild(r);});});});
apply();
})();
</script>
)";

// The four length columns: their head cell gets data-numeric for the script's sort and their cells
// are right-aligned.
bool Numeric(int column) {
    return column == PageRow::TitleChars || column == PageRow::TitlePx ||
           column == PageRow::DescriptionChars || column == PageRow::DescriptionPx;
}

void WriteCounts(const std::vector<PageRow>& rows, const AuditReport::Sink& sink) {
    // One counter per problem, indexed by the problem's value, so Problems::kCount must exceed
    // every value that Problems::All gives.
    std::vector<std::size_t> counts(Problems::kCount, 0);
    for (const PageRow& row : rows) {
        for (Problem problem : Problems::All()) {
            counts[static_cast<int>(problem)] += row.problems.Has(problem) ? 1 : 0;
        }
    }
    std::string counted = "<div class=\"counts\">";
    std::string options = "<option value=\"\">all pages</option>";
    // Every problem gets an option in the filter box, even with a count of zero, while only the
    // problems found on some page get a button.
    for (Problem problem : Problems::All()) {
        const std::size_t count = counts[static_cast<int>(problem)];
        const std::string code = Problems::Code(problem);
        options +=
            "<option value=\"" + code + "\">" + code + " (" + std::to_string(count) + ")</option>";
        if (count > 0) {
            counted += "<button type=\"button\" data-code=\"" + code + "\">" + code + "<b>" +
                       std::to_string(count) + "</b></button>";
        }
    }
    sink(counted + "</div>\n");
    // The span with id shown is left empty here; the script writes the number of visible rows into
    // it.
    sink("<p>Show: <select id=\"filter\">" + options + "</select> <span id=\"shown\"></span> " +
         "pages shown</p>\n");
}

// The cell of a column of page texts, which needs room to be read.
const char* TextClass(PageRow::Column column) {
    switch (column) {
        case PageRow::Title:
        case PageRow::OgTitle:
        case PageRow::Keywords:
            return "<td class=\"t\">";
        case PageRow::Description:
        case PageRow::OgDescription:
            return "<td class=\"t wide\">";
        default:
            return "<td>";
    }
}

// The columns in the order the report shows them: the problems next to the file.
const std::vector<PageRow::Column>& ShownColumns() {
    // Built once, on first use: File, then ProblemCodes, then the columns from Title up to but not
    // including ProblemCodes, in their enum order.
    static const std::vector<PageRow::Column> columns = [] {
        std::vector<PageRow::Column> order = {PageRow::File, PageRow::ProblemCodes};
        for (int column = PageRow::Title; column < PageRow::ProblemCodes; ++column) {
            order.push_back(static_cast<PageRow::Column>(column));
        }
        return order;
    }();
    return columns;
}

// The folder that holds every page (with its trailing "/"), which the report names once.
std::string CommonFolder(const std::vector<PageRow>& rows) {
    // With no rows the folder is empty, so nothing is cut from any name.
    if (rows.empty()) {
        return {};
    }
    std::string_view common = rows.front().file;
    // The shared prefix shrinks against each file in turn, so it ends as the longest prefix common
    // to all of them.
    for (const PageRow& row : rows) {
        std::size_t same = 0;
        while (same < common.size() && same < row.file.size() && common[same] == row.file[same]) {
            ++same;
        }
        common = common.substr(0, same);
    }
    // Cutting back to the last slash keeps a shared partial name out of the folder: for
    // /s/a/x.html and /s/b.html the prefix /s/ stays /s/, and one page /s/a.html gives /s/. With
    // no slash, rfind gives npos, npos + 1 wraps to 0 and the folder is empty.
    return std::string(common.substr(0, common.rfind('/') + 1));
}

void WriteTable(const std::vector<PageRow>& rows, const std::string& folder,
                const AuditReport::Sink& sink) {
    std::string head = "<table id=\"pages\"><thead><tr>";
    for (PageRow::Column column : ShownColumns()) {
        // Each head cell is written in the same column order as the row cells below, which the
        // script's sort relies on when it takes a cell by its index.
        head += Numeric(column) ? "<th data-numeric>" : "<th>";
        head += PageRow::ColumnName(column);
        head += "</th>";
    }
    sink(head + "</tr></thead>\n<tbody>\n");
    for (const PageRow& row : rows) {
        std::string codes;
        std::string badges;
        // The codes go space-separated into data-problems for the script's filter and, each in its
        // own span, into the visible problems cell.
        for (const char* code : row.problems.Codes()) {
            codes += (codes.empty() ? "" : " ") + std::string(code);
            badges += (badges.empty() ? "<span>" : " <span>") + std::string(code) + "</span>";
        }
        std::string line = "<tr data-problems=\"" + codes + "\">";
        for (PageRow::Column column : ShownColumns()) {
            if (column == PageRow::File) {
                // The cell shows the path with the common folder cut off; that folder is a prefix
                // of every file by how CommonFolder builds it, so the substr never starts past the
                // end.
                line += "<td class=\"file\" title=\"" + Escaped(row.file) + "\">" +
                        Escaped(std::string_view(row.file).substr(folder.size())) + "</td>";
            } else if (column == PageRow::ProblemCodes) {
                line += "<td class=\"problems\">" + badges + "</td>";
            } else {
                line += Numeric(column) ? "<td class=\"n\">" : TextClass(column);
                line += Escaped(row.Cell(column)) + "</td>";
            }
        }
        sink(line + "</tr>\n");
    }
    sink("</tbody></table>\n");
}

void WriteGroups(const std::vector<PageRow>& rows, const std::string& folder,
                 const AuditReport::Sink& sink) {
    struct Kind {
        const char* heading;
        // Pointers to members let one loop handle all three kinds: key picks the field the pages
        // are grouped by, text the field whose value heads a group.
        std::uint64_t PageRow::*key;
        std::string PageRow::*text;
    };
    const Kind kinds[] = {
        {"Pages with the same title", &PageRow::titleKey, &PageRow::title},
        {"Pages with the same description", &PageRow::descriptionKey, &PageRow::description},
        {"Pages with the same canonical link", &PageRow::canonicalKey, &PageRow::canonical},
    };
    for (const Kind& kind : kinds) {
        // Each group is a list of indices into rows.
        const auto groups = SiteAudit::Groups(rows, kind.key);
        sink(std::string("<h2>") + kind.heading + " (" + std::to_string(groups.size()) +
             " groups)</h2>\n");
        for (const std::vector<std::size_t>& group : groups) {
            // A group is headed by the text of its first page, followed by the number of pages in
            // it.
            std::string block = "<div class=\"group\"><span class=\"text\">" +
                                Escaped(rows[group.front()].*kind.text) + "</span> (" +
                                std::to_string(group.size()) + " pages)<ul>";
            for (std::size_t i : group) {
                block += "<li>" + Escaped(std::string_view(rows[i].file).substr(folder.size())) +
                         "</li>";
            }
            sink(block + "</ul></div>\n");
        }
    }
}

}  // namespace

void AuditReport::Write(const std::vector<PageRow>& rows, const Sink& sink) {
    sink(
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        "<title>Zendal site audit</title>\n");
    sink(kStyle);
    sink("</head>\n<body>\n<h1>Site audit</h1>\n");
    // Computed once and used for the summary, the table and the groups alike.
    const std::string folder = CommonFolder(rows);
    sink("<p class=\"summary\">" + std::to_string(rows.size()) + " pages in <b>" + Escaped(folder) +
         "</b>, " + std::to_string(SiteAudit::WithProblems(rows)) + " with problems</p>\n");
    WriteCounts(rows, sink);
    WriteTable(rows, folder, sink);
    WriteGroups(rows, folder, sink);
    sink(kScript);
    sink("</body>\n</html>\n");
}

}  // namespace zendal
