/*
 * Runs the Audit Folder menu item of the main form end to end. A temporary site of two pages is
 * scanned by the site window, and a double-click on a page row opens that page in the document
 * window, whose title the form then shows. The folder prompt is replaced by the form's
 * askForFolder hook. Messages go to the ScriptedMessagePort member handed to the form and the
 * document window.
 */
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ui/DocumentWindow.h"
#include "app/ui/TForm1.h"
#include "site/PageRow.h"
#include "site/ui/SiteWindow.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedMessagePort.h"

namespace {

// Writes a minimal page whose title the form and the site table can read; a failed QVERIFY here
// returns from this helper only.
void WritePage(const QString& path, const char* title) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("<html><head><title>") + title + "</title></head><body>x</body></html>");
}

}  // namespace

// File > Audit Folder... of the wizard: the site window over a folder, whose double-click opens
// the page in the document window, which the wizard follows.
class AuditFolderTest : public QObject {
    Q_OBJECT

  private slots:
    void auditFolderOpensTheSiteWindowAndItsPages() {
        QTemporaryDir dir;
        const QString site = dir.filePath(QStringLiteral("site"));
        QDir().mkpath(site);
        WritePage(site + "/a.html", "Apples");
        WritePage(site + "/b.html", "Bees");
        zendal::test::MemorySettingsStore settings;
        zendal::TForm1 form(&messages_);
        zendal::DocumentWindow document((site + "/a.html").toStdString(), messages_);
        // The wizard's host, settings and program folder are set, and the form is told to follow
        // the document window, all before FormCreate; after that its title box holds a.html's
        // title.
        form.wizard().host = &document;
        form.wizard().settings = &settings;
        form.wizard().programFolder = dir.path().toStdString() + "/";
        form.FollowDocumentWindow(document);
        form.FormCreate();
        QCOMPARE(form.Titlebox->text(), QStringLiteral("Apples"));

        auto* item = form.findChild<QAction*>(QStringLiteral("AuditFolder1"));
        QVERIFY(item != nullptr);
        QCOMPARE(item->text(), QStringLiteral("&Audit Folder..."));
        QVERIFY(form.findChild<QMenu*>(QStringLiteral("File1"))->actions().contains(item));
        // An empty answer from the hook stands for a cancelled folder prompt.
        form.askForFolder = [] { return QString(); };
        item->trigger();
        QVERIFY(form.siteWindow() == nullptr);  // no folder chosen: nothing opens
        form.askForFolder = [&site] { return site; };
        item->trigger();
        zendal::SiteWindow* window = form.siteWindow();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The table is read only once Running() turns false, waited for up to 20 seconds.
        QVERIFY(QTest::qWaitFor([window] { return !window->Running(); }, 20000));
        auto* table = window->findChild<QTableView*>(QStringLiteral("pageTable"));
        QCOMPARE(table->model()->rowCount(), 2);

        // Sorted by file name, row 1 is b.html, so the title cell double-clicked below belongs to
        // the page titled Bees.
        table->sortByColumn(zendal::PageRow::File, Qt::AscendingOrder);
        const QRect cell = table->visualRect(table->model()->index(1, zendal::PageRow::Title));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
        // The double-click opened b.html in the same document window, and the form, following it,
        // now shows that page's title.
        QCOMPARE(QString::fromStdString(document.FILENAME()), site + "/b.html");
        QCOMPARE(form.Titlebox->text(), QStringLiteral("Bees"));
        form.close();
    }

  private:
    // One message port for the form and the document window; it is a member, so it exists before
    // the slot builds either of them.
    zendal::test::ScriptedMessagePort messages_;
};

QTEST_MAIN(AuditFolderTest)
#include "AuditFolderTest.moc"
