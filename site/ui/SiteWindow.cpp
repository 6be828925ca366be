/*
 * Runs a site audit on a background thread and shows its rows in a sortable, filterable table.
 * Start launches one std::thread that finds the pages and runs SiteAudit::Run, sharing a Run block
 * with the window through a shared_ptr. A 50 ms timer polls that block's atomics on the GUI thread
 * to move the progress bar. Once done is set, Finish joins the thread and moves the rows into the
 * model. The filter combo is refilled with counts whenever the rows change, and the proxy decides
 * which rows are shown.
 */
#include "site/ui/SiteWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <atomic>
#include <exception>

#include "base/AtomicFile.h"
#include "base/MessagePort.h"
#include "site/AuditTable.h"
#include "site/PageFinder.h"
#include "site/SiteAudit.h"
#include "site/ui/PathDelegate.h"
#include "site/ui/ProblemFilterModel.h"
#include "site/ui/SiteTableModel.h"

namespace zendal {

// What the audit's thread shares with the window.
struct SiteWindow::Run {
    // Passed to SiteAudit::Run; setting cancel from the GUI thread stops the run between pages.
    SiteAudit::Progress progress;
    // Written by the worker before it sets found; Poll reads it only after seeing found.
    std::atomic<std::size_t> total{0};
    std::atomic<bool> found{false};  // the pages have been found: total holds their number
    std::atomic<bool> done{false};
    // A plain vector, written by the worker before it stores done and read by the window only
    // after it sees done. That atomic pair orders the access.
    std::vector<PageRow> rows;  // the window takes them once done is set
};

namespace {

// Sets the object name so the widget can be found by name, and returns the widget for use inline.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

}  // namespace

SiteWindow::SiteWindow(MessagePort& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages) {
    setObjectName(QStringLiteral("SiteWindow"));
    setWindowTitle(QStringLiteral("Site Audit"));

    // The model and the proxy are parented to the window, so Qt deletes them with it.
    table_ = new SiteTableModel(this);
    shown_ = new ProblemFilterModel(this);
    shown_->setSourceModel(table_);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("&Show:"), this));
    filter_ = Named(new QComboBox(this), "problemFilter");
    filter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Binds the label's &Show shortcut to the combo; item 0 of top is that label.
    static_cast<QLabel*>(top->itemAt(0)->widget())->setBuddy(filter_);
    top->addWidget(filter_);
    top->addStretch(1);
    export_ = Named(new QPushButton(QStringLiteral("&Export Table..."), this), "exportButton");
    export_->setToolTip(
        QStringLiteral("Save the table as tab-separated values, as zendal-cli "
                       "audit prints it (update --from reads it back)"));
    top->addWidget(export_);

    view_ = Named(new QTableView(this), "pageTable");
    view_->setModel(shown_);
    view_->setSortingEnabled(true);
    // Sorted by file from the start; the proxy compares kSortRole values.
    view_->sortByColumn(PageRow::File, Qt::AscendingOrder);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setWordWrap(false);
    view_->setItemDelegateForColumn(PageRow::File, new PathDelegate(view_));
    // Row height is the font height plus 6 px of padding.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // Starting widths in pixels, one per Column in enum order.
    const int widths[PageRow::kColumns] = {170, 220, 70,  60,  280, 115, 105,
                                           150, 150, 130, 150, 110, 70,  330};
    for (int column = 0; column < PageRow::kColumns; ++column) {
        view_->setColumnWidth(column, widths[column]);
    }
    // The problems next to the file: what the window is for stays in sight.
    view_->horizontalHeader()->moveSection(PageRow::ProblemCodes, 1);
    // Columns keep their set widths; the last visible column does not stretch to fill.
    view_->horizontalHeader()->setStretchLastSection(false);

    auto* bottom = new QHBoxLayout;
    progress_ = Named(new QProgressBar(this), "auditProgress");
    progress_->setTextVisible(true);
    cancel_ = Named(new QPushButton(QStringLiteral("&Cancel"), this), "cancelButton");
    summary_ = Named(new QLabel(this), "summaryLabel");
    bottom->addWidget(progress_, 1);
    bottom->addWidget(cancel_);
    bottom->addWidget(summary_, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(view_, 1);
    layout->addLayout(bottom);

    poll_ = new QTimer(this);
    // 50 ms between polls keeps the bar moving without the GUI thread waiting on the worker.
    poll_->setInterval(50);
    connect(poll_, &QTimer::timeout, this, &SiteWindow::Poll);
    connect(filter_, &QComboBox::currentIndexChanged, this, &SiteWindow::FilterChosen);
    connect(export_, &QPushButton::clicked, this, &SiteWindow::ExportClicked);
    connect(cancel_, &QPushButton::clicked, this, &SiteWindow::Cancel);
    connect(view_, &QTableView::doubleClicked, this, &SiteWindow::RowActivated);

    // Progress and Cancel show only while an audit runs.
    progress_->hide();
    cancel_->hide();
    // Filled before any audit, with zero counts, so the combo has its items from the start.
    FillFilter();
    resize(1200, 640);
}

SiteWindow::~SiteWindow() {
    // A joinable std::thread destroyed unjoined terminates the program. Cancelling first limits
    // the wait to the page search and the pages already being read.
    if (worker_.joinable()) {
        run_->progress.cancel = true;
        worker_.join();
    }
}

void SiteWindow::Start(const std::string& folder) {
    // The old run must end before worker_ is reassigned, because assigning to a joinable thread
    // terminates.
    if (worker_.joinable()) {
        run_->progress.cancel = true;
        worker_.join();
    }
    folder_ = folder;
    setWindowTitle(QStringLiteral("Site Audit - ") + QString::fromStdString(folder));
    // Drops the old rows and counts before the new run shows progress.
    table_->SetRows({});
    FillFilter();
    export_->setEnabled(false);
    summary_->setText(QStringLiteral("Finding the pages..."));
    // A range of 0 to 0 shows a busy bar until the number of pages is known.
    progress_->setRange(0, 0);
    progress_->show();
    cancel_->show();
    cancel_->setEnabled(true);

    // A fresh block for each run, so no flag of an earlier run carries over.
    run_ = std::make_shared<Run>();
    // The lambda holds its own shared_ptr, so the block lives as long as the thread.
    worker_ = std::thread([run = run_, folder] {
        const std::vector<std::string> pages = PageFinder::Find({folder});
        run->total = pages.size();
        // Set after total, so whoever sees found reads the right total.
        run->found = true;
        run->rows = SiteAudit::Run(pages, &run->progress);
        // Set last, after rows is complete.
        run->done = true;
    });
    poll_->start();
}

void SiteWindow::Cancel() {
    // Only sets the flag. The thread ends on its own, and Finish then shows the rows read so far.
    if (worker_.joinable()) {
        run_->progress.cancel = true;
        cancel_->setEnabled(false);
        summary_->setText(QStringLiteral("Cancelling..."));
    }
}

void SiteWindow::closeEvent(QCloseEvent* event) {
    // Cancels without waiting, so closing does not block on pages being read.
    Cancel();
    QWidget::closeEvent(event);
}

void SiteWindow::Poll() {
    if (!run_) {
        return;
    }
    // Until found is set the bar stays busy.
    if (run_->found) {
        const std::size_t total = run_->total;
        progress_->setRange(0, static_cast<int>(total));
        progress_->setValue(static_cast<int>(run_->progress.done.load()));
        // Keeps "Cancelling..." from being overwritten after a cancel.
        if (!run_->progress.cancel) {
            summary_->setText(QStringLiteral("Reading %1 pages...").arg(total));
        }
    }
    if (run_->done) {
        // done is the worker's last step, so Finish's join returns at once.
        Finish();
    }
}

void SiteWindow::Finish() {
    // Stops the timer first, so no later tick reaches Finish again.
    poll_->stop();
    worker_.join();
    // Read before run_ is reset below.
    const bool cancelled = run_->progress.cancel;
    const std::size_t total = run_->total;
    // The rows move out of the shared block; the model strips folder_ from their file paths.
    table_->SetRows(std::move(run_->rows), folder_);
    run_.reset();
    progress_->hide();
    cancel_->hide();
    export_->setEnabled(true);
    // Refills the counts for the new rows and keeps the chosen problem.
    FillFilter();
    const std::vector<PageRow>& rows = table_->Rows();
    const std::size_t withProblems = SiteAudit::WithProblems(rows);
    // A run cancelled after 40 of 100 pages, 12 of them with problems, shows "Cancelled after 40
    // of 100 pages, 12 with problems".
    summary_->setText(cancelled ? QStringLiteral("Cancelled after %1 of %2 pages, %3 with problems")
                                      .arg(rows.size())
                                      .arg(total)
                                      .arg(withProblems)
                                : QStringLiteral("Audited %1 pages, %2 with problems")
                                      .arg(rows.size())
                                      .arg(withProblems));
    emit auditFinished();
}

void SiteWindow::FillFilter() {
    const std::vector<PageRow>& rows = table_->Rows();
    // Item data is -1 for all pages, or else a Problem value. chosen is also -1 while the combo is
    // empty, as on the first fill.
    const int chosen = filter_->currentIndex() < 0 ? -1 : filter_->currentData().toInt();
    // Silences currentIndexChanged while the combo is cleared and refilled, so the filter is set
    // once, below, and not once for each item.
    QSignalBlocker blocker(filter_);
    filter_->clear();
    filter_->addItem(QStringLiteral("All pages (%1)").arg(rows.size()), -1);
    for (Problem problem : Problems::All()) {
        std::size_t count = 0;
        for (const PageRow& row : rows) {
            count += row.problems.Has(problem) ? 1 : 0;
        }
        filter_->addItem(
            QStringLiteral("%1 (%2)").arg(QString::fromLatin1(Problems::Code(problem))).arg(count),
            static_cast<int>(problem));
    }
    // findData gives -1 when chosen is missing, and max then picks All pages at index 0.
    filter_->setCurrentIndex(std::max(0, filter_->findData(chosen)));
    // Called directly because the signal was blocked.
    FilterChosen();
}

void SiteWindow::FilterChosen() {
    const int chosen = filter_->currentData().toInt();
    // Negative data means all pages; any other data is the Problem's enum value.
    shown_->SetProblem(chosen < 0 ? std::nullopt : std::optional(static_cast<Problem>(chosen)));
}

void SiteWindow::RowActivated(const QModelIndex& index) {
    // The view's index belongs to the proxy; mapToSource gives the row in table_->Rows(), which
    // differs once the view is sorted or filtered.
    const QModelIndex source = shown_->mapToSource(index);
    if (!source.isValid() || !openPage) {
        return;
    }
    openPage(table_->Rows()[static_cast<std::size_t>(source.row())].file);
}

bool SiteWindow::Export(const std::string& path) {
    try {
        // Any std::exception from the writer or from the file ends in an error box through
        // messages_ and a false result.
        AtomicFile::Write(path, [this](const AtomicFile::Sink& sink) {
            AuditTable::Write(table_->Rows(), sink);
        });
        return true;
    } catch (const std::exception& e) {
        messages_.Error(e.what());
        return false;
    }
}

void SiteWindow::ExportClicked() {
    const QString name =
        askForFile ? askForFile()
                   : QFileDialog::getSaveFileName(this, QStringLiteral("Export Table"),
                                                  QString::fromStdString(folder_ + "/audit.tsv"),
                                                  QStringLiteral("Tab-separated values (*.tsv)"));
    // An empty name, as a cancelled dialog gives, writes nothing.
    if (!name.isEmpty()) {
        Export(name.toStdString());
    }
}

}  // namespace zendal
