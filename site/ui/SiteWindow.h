#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace zendal {

class MessagePort;
class ProblemFilterModel;
class SiteTableModel;

// The site window: the audit of a folder's pages as a table (a click on a column's head sorts
// by it), a problem filter with the count of each problem, and the export of the table as
// zendal-cli audit prints it. The audit runs on other threads while the window stays
// responsive, with a progress bar and Cancel; a double-click on a row opens its page.
class SiteWindow : public QWidget {
    Q_OBJECT

  public:
    explicit SiteWindow(MessagePort& messages, QWidget* parent = nullptr);
    ~SiteWindow() override;  // cancels a running audit and waits for it

    // Audits the pages below folder (a running audit is cancelled first).
    void Start(const std::string& folder);
    void Cancel();
    bool Running() const { return worker_.joinable(); }
    // Writes the table as zendal-cli audit prints it; false after an error box when it cannot.
    bool Export(const std::string& path);

    // Opens a page in the document window; set by whoever made the window.
    std::function<void(const std::string& path)> openPage;
    // Asked for the name of the exported table; a file dialog unless replaced (empty: none).
    std::function<QString()> askForFile;

    SiteTableModel* table() const { return table_; }
    ProblemFilterModel* shown() const { return shown_; }

  signals:
    // An audit has ended, cancelled or not.
    void auditFinished();

  protected:
    // Closing the window cancels a running audit.
    void closeEvent(QCloseEvent* event) override;

  private:
    struct Run;

    void Poll();
    void Finish();
    void FillFilter();
    void FilterChosen();
    void ExportClicked();
    void RowActivated(const QModelIndex& index);

    MessagePort& messages_;
    SiteTableModel* table_;
    ProblemFilterModel* shown_;
    QTableView* view_;
    QComboBox* filter_;
    QPushButton* export_;
    QProgressBar* progress_;
    QPushButton* cancel_;
    QLabel* summary_;
    QTimer* poll_;
    std::string folder_;
    std::shared_ptr<Run> run_;
    std::thread worker_;
};

}  // namespace zendal
