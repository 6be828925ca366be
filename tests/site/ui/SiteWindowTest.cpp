/*
 * Drives SiteWindow through QtTest. Start audits a folder in the background, Running reports
 * whether it is still going, and auditFinished fires when it ends. Each test waits with
 * WaitForAudit and then inspects the child widgets it finds by object name: the table, progress
 * bar, cancel button, summary label, problem filter and export button. The openPage and askForFile
 * callbacks are replaced to record opened paths and to supply the export file, while messages go
 * to a ScriptedMessagePort that cleanup empties after every test.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "site/AuditTable.h"
#include "site/PageFinder.h"
#include "site/SiteAudit.h"
#include "site/ui/ProblemFilterModel.h"
#include "site/ui/SiteTableModel.h"
#include "site/ui/SiteWindow.h"
#include "support/ScriptedMessagePort.h"

using zendal::PageRow;
using zendal::SiteWindow;

namespace {

// The parent folder is made first so that sub/d.htm can be written. A failing QVERIFY here returns
// only from this helper, not from the calling test.
void WritePage(const QString& path, const std::string& head) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(("<html>\n<head>\n" + head + "\n</head>\n<body>x</body>\n</html>\n").c_str());
}

// A small site: two pages that share a title, one without a title, one in a sub-folder.
struct Site {
    // a and b have titles that differ only in case, so they are duplicates. c has no title, and
    // d's title has 30 characters.
    Site() {
        WritePage(dir.filePath("a.html"), "<title>Same</title>");
        WritePage(dir.filePath("b.html"), "<title>SAME</title>");
        WritePage(dir.filePath("c.html"), "");
        WritePage(dir.filePath("sub/d.htm"), "<title>A longer title than the others</title>");
    }
    // The absolute path of a site file, in the form openPage receives.
    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

template <typename Widget>
Widget* Child(QWidget& window, const char* name) {
    // Widgets are found by object name. A missing one is logged by name before the caller
    // dereferences the null pointer it gets back.
    auto* child = window.findChild<Widget*>(QString::fromLatin1(name));
    if (child == nullptr) {
        qWarning("no child %s", name);
    }
    return child;
}

bool WaitForAudit(SiteWindow& window) {
    // Polls while processing events, so queued updates from the audit reach the window. It gives
    // up after 20000 ms and then returns false.
    return QTest::qWaitFor([&window] { return !window.Running(); }, 20000);
}

}  // namespace

class SiteWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void showsTheTableWithCountsAndFilter() {
        Site site;
        SiteWindow window(messages_);
        window.show();
        QSignalSpy finished(&window, &SiteWindow::auditFinished);
        window.Start(site.dir.path().toStdString());
        QVERIFY(WaitForAudit(window));
        QCOMPARE(finished.count(), 1);
        auto* table = Child<QTableView>(window, "pageTable");
        QCOMPARE(table->model()->rowCount(), 4);
        QCOMPARE(table->model()->columnCount(), static_cast<int>(PageRow::kColumns));
        QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("file"));
        // The file column shows paths below the audited folder.
        QCOMPARE(table->model()->index(3, 0).data().toString(), QStringLiteral("sub/d.htm"));
        QVERIFY(Child<QProgressBar>(window, "auditProgress")->isHidden());
        QVERIFY(Child<QPushButton>(window, "cancelButton")->isHidden());
        QCOMPARE(Child<QLabel>(window, "summaryLabel")->text(),
                 QStringLiteral("Audited 4 pages, 4 with problems"));

        auto* filter = Child<QComboBox>(window, "problemFilter");
        QCOMPARE(filter->itemText(0), QStringLiteral("All pages (4)"));
        // Each filter entry carries its count, and entry 0 is the unfiltered list.
        const int duplicates = filter->findText(QStringLiteral("duplicate-title (2)"));
        QVERIFY(duplicates > 0);
        QVERIFY(filter->findText(QStringLiteral("no-title (1)")) > 0);
        filter->setCurrentIndex(duplicates);
        QCOMPARE(table->model()->rowCount(), 2);
        // With the filter set, only a.html and b.html remain, with a.html's "Same" first.
        QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("Same"));
        filter->setCurrentIndex(0);
        QCOMPARE(table->model()->rowCount(), 4);

        // Sorting by the title's length in characters sorts as numbers, both ways.
        table->sortByColumn(PageRow::TitleChars, Qt::DescendingOrder);
        // As text, "4" (the length of "Same") would sort above "30"; numeric sorting puts 30 at
        // the top and c.html's 0 at the bottom.
        QCOMPARE(table->model()->index(0, PageRow::TitleChars).data().toString(),
                 QStringLiteral("30"));
        QCOMPARE(table->model()->index(3, PageRow::TitleChars).data().toString(),
                 QStringLiteral("0"));
        table->sortByColumn(PageRow::Title, Qt::AscendingOrder);
        QCOMPARE(table->model()->index(3, PageRow::Title).data().toString(),
                 QStringLiteral("SAME"));
    }

    void doubleClickOpensThePage() {
        Site site;
        SiteWindow window(messages_);
        std::vector<std::string> opened;
        window.openPage = [&opened](const std::string& path) { opened.push_back(path); };
        window.show();
        // The window must be exposed for visualRect and the mouse events to hit a laid-out
        // viewport.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.Start(site.dir.path().toStdString());
        QVERIFY(WaitForAudit(window));
        auto* table = Child<QTableView>(window, "pageTable");
        // Descending by file puts sub/d.htm in row 0, so the clicked cell belongs to that page.
        table->sortByColumn(PageRow::File, Qt::DescendingOrder);
        const QRect cell = table->visualRect(table->model()->index(0, PageRow::Title));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(opened.empty());  // a click only selects
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(opened, std::vector<std::string>{site.Path("sub/d.htm")});
    }

    void exportsTheCommandsTable() {
        Site site;
        SiteWindow window(messages_);
        const QString out = site.dir.filePath("out/audit.tsv");
        // The returned path lies in a folder that does not exist yet.
        window.askForFile = [&out] { return out; };
        window.Start(site.dir.path().toStdString());
        QVERIFY(WaitForAudit(window));
        // A folder that is not there: an error box, nothing written.
        Child<QPushButton>(window, "exportButton")->click();
        // The first export fails: exactly one message is shown, and it names the target path.
        QCOMPARE(messages_.shown.size(), std::size_t{1});
        QVERIFY(messages_.shown[0].text.find("out/audit.tsv") != std::string::npos);
        QDir().mkpath(site.dir.filePath("out"));
        Child<QPushButton>(window, "exportButton")->click();
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        std::string expected;
        // The expected text comes from a separate Find, Run and AuditTable::Write over the same
        // folder, so the export must match that table byte for byte.
        zendal::AuditTable::Write(
            zendal::SiteAudit::Run(zendal::PageFinder::Find({site.dir.path().toStdString()})),
            [&expected](std::string_view piece) { expected += piece; });
        QCOMPARE(file.readAll().toStdString(), expected);
    }

    // Cancel stops a long audit; the window answers while it runs and keeps what was read.
    void cancelStopsTheAudit() {
        QTemporaryDir dir;
        for (int i = 0; i < 8000; ++i) {
            // Four-digit zero-padded names, p0000 to p7999: enough pages that the audit is still
            // running when cancel is clicked.
            QFile file(dir.filePath(QStringLiteral("p%1.html").arg(i, 4, 10, QChar('0'))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<html><head><title>T</title></head><body>x</body></html>");
        }
        SiteWindow window(messages_);
        window.show();
        window.Start(dir.path().toStdString());
        auto* progress = Child<QProgressBar>(window, "auditProgress");
        auto* cancel = Child<QPushButton>(window, "cancelButton");
        QVERIFY(progress->isVisible());
        QVERIFY(cancel->isVisible());
        // Waits until some pages are done, so the cancel hits a running audit rather than one that
        // has not started.
        QVERIFY(QTest::qWaitFor([progress] { return progress->value() > 0; }, 20000));
        cancel->click();
        QVERIFY(WaitForAudit(window));
        const int rows = Child<QTableView>(window, "pageTable")->model()->rowCount();
        // Cancelling keeps the rows already read, which must be fewer than the 8000 pages.
        QVERIFY2(rows < 8000, qPrintable(QString::number(rows)));
        QVERIFY(
            Child<QLabel>(window, "summaryLabel")->text().startsWith(QStringLiteral("Cancelled")));
        QVERIFY(progress->isHidden());

        // Closing the window cancels the audit too.
        window.Start(dir.path().toStdString());
        QVERIFY(window.Running());
        // Closing while running must cancel; WaitForAudit then returns once Running is false.
        window.close();
        QVERIFY(WaitForAudit(window));
        QVERIFY(Child<QTableView>(window, "pageTable")->model()->rowCount() < 8000);
    }

    // QtTest calls this after each test function, so messages from one test never reach the next.
    void cleanup() { messages_.shown.clear(); }

  private:
    // Shared by the window of each test and read by the assertions.
    zendal::test::ScriptedMessagePort messages_;
};

// Creates the application object and runs each private slot as a test.
QTEST_MAIN(SiteWindowTest)
#include "SiteWindowTest.moc"
