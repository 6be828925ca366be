/*
 * Qt Test suite for CustomPage, the wizard page for building custom meta tag schemas, driven as a
 * shown widget. Before each test, init gives the test a fresh temporary home folder with a schemas
 * subfolder. ShownPage wires a Wizard to recording message, status and help ports, builds the
 * page, and finds the grid and schema combo box by object name. Tests drive these widgets with
 * simulated keys, clicks and emitted signals. They then check both the view (cells, headers,
 * widths) and the wizard's fields.grid1 rows, which the page keeps in step with the grid. The
 * round-trip tests also run the zendal-cli binary over the same folder, so schema files written by
 * either side must load in the other.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include "base/Wizard.h"
#include "custom/ui/CustomGridModel.h"
#include "custom/ui/CustomPage.h"
#include "custom/ui/MetaGrid.h"
#include "support/RecordingHelpPort.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"

using namespace zendal;

namespace {

using RecordingHelp = zendal::test::RecordingHelpPort;

// Fixture for one shown page; each test builds its own, and a loop iteration that builds one gets
// a fresh page in the same folder.
struct ShownPage {
    explicit ShownPage(const QString& home) {
        // The trailing slash matters because the page appends "schemas/<name>.zds" straight onto
        // programFolder, as the not-found message checked in pickingASchemaReplacesTheRows shows.
        wizard.programFolder = home.toStdString() + "/";
        wizard.help = &help;
        page = std::make_unique<CustomPage>(wizard);
        // The page must be shown for isVisible, key clicks and the stretched last column to behave
        // as on screen; 900 pixels leaves the value column wider than the 64-pixel name column.
        page->resize(900, 400);
        page->show();
        // findChild returns nullptr when no child has that object name, so the first test checks
        // the grid before anything else uses it.
        grid = page->findChild<MetaGrid*>("grid1");
        scname = page->findChild<QComboBox*>("scname");
    }
    QAbstractItemModel* Model() const { return grid->model(); }
    QString Cell(int row, int col) const { return Model()->index(row, col).data().toString(); }
    void Select(int row, int col) const { grid->setCurrentIndex(Model()->index(row, col)); }
    // The open editor; closed ones wait for their deletion.
    QPlainTextEdit* Editor() const {
        for (QPlainTextEdit* editor : grid->findChildren<QPlainTextEdit*>("grid1Editor")) {
            if (editor->isVisible()) {
                return editor;
            }
        }
        // No visible editor means no cell is being edited; Type and Enter use this to decide where
        // keys go.
        return nullptr;
    }
    // Types into the current cell as a user does: the first key opens the editor in place.
    void Type(const QString& text) const {
        // The first character goes to the grid as a key press, which opens the editor in place;
        // toLatin1 limits that character to Latin-1.
        QTest::keyClick(grid, text.at(0).toLatin1());
        // When the cell refuses editing (a protected name), no editor opens and the rest of the
        // text is dropped rather than sent to the grid.
        if (text.size() > 1 && Editor() != nullptr) {
            QTest::keyClicks(Editor(), text.mid(1));
        }
    }
    void Enter() const {
        // Return sent to an open editor commits its text; sent to the grid it still moves the
        // current cell on, which enterMovesOnAndAddsARowPastTheLastCell relies on.
        QTest::keyClick(Editor() != nullptr ? static_cast<QWidget*>(Editor()) : grid,
                        Qt::Key_Return);
    }
    QToolButton* Button(const char* name) const { return page->findChild<QToolButton*>(name); }

    test::ScriptedMessagePort messages;
    test::RecordingStatusPort status;
    RecordingHelp help;
    // The ports are declared before wizard, so they already exist when it takes them by reference;
    // page is declared after wizard, so it is destroyed before the wizard it was built from.
    Wizard wizard{messages, status};
    std::unique_ptr<CustomPage> page;
    MetaGrid* grid = nullptr;
    QComboBox* scname = nullptr;
};

// An unreadable or missing file gives an empty array, so the check on its contents fails rather
// than the test aborting.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// zendal-cli over the home folder; standard output, and the exit status in `status`.
QByteArray RunCli(const QString& home, const QStringList& args, int& status) {
    QProcess cli;
    // ZENDAL_CLI_PATH comes from the build; --home points the CLI at the same temporary folder the
    // page reads and writes.
    cli.start(ZENDAL_CLI_PATH, QStringList{"--home", home} + args);
    cli.waitForFinished(30000);
    status = cli.exitCode();
    return cli.readAllStandardOutput();
}

}  // namespace

// QtTest runs every private slot as a test and calls init before each one, so no test sees
// another's schema files.
class CustomPageTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString home() const { return folder_->path(); }

  private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        // Tests write fixture schemas into schemas/ and the page saves there, so the folder must
        // exist before any page is built.
        QVERIFY(QDir(home()).mkpath("schemas"));
    }

    // A new page shows two columns and four empty rows, with an 18-pixel row height and a 64-pixel
    // name column; the last column is stretched.
    void startsWithTheHeaderAndFourEmptyRowsAndItsControls() {
        ShownPage p(home());
        QVERIFY(p.grid != nullptr);
        QCOMPARE(p.Model()->columnCount(), 2);
        QCOMPARE(p.Model()->rowCount(), 4);
        QVERIFY(p.grid->horizontalHeader()->isVisible());
        QVERIFY(!p.grid->verticalHeader()->isVisible());  // no column of row numbers
        QCOMPARE(p.grid->rowHeight(0), 18);
        QCOMPARE(p.grid->columnWidth(0), 64);
        QVERIFY(p.grid->horizontalHeader()->stretchLastSection());
        QVERIFY(p.grid->columnWidth(1) > 64);
        QVERIFY(p.grid->wordWrap());
        QCOMPARE(p.grid->verticalHeader()->sectionResizeMode(0), QHeaderView::Interactive);
        QCOMPARE(p.grid->horizontalHeader()->sectionResizeMode(0), QHeaderView::Interactive);

        QVERIFY(p.scname->isEditable());
        QCOMPARE(p.scname->toolTip(), QString("Select Schema with which to work"));
        struct Control {
            const char* name;
            const char* caption;
            const char* hint;
        };
        // Each tool button is found by object name, then its caption and tooltip are checked;
        // QVERIFY2 names the button that is missing.
        for (const Control& c : {Control{"SpeedButton6", "Delete", "Delete the Active Schema"},
                                 Control{"button38", "Save", "Save Current Schema"},
                                 Control{"SpeedButton14", "Read HTML", "Read From HTML"},
                                 Control{"SpeedButton10", "Next", "Continue to Step 3"},
                                 Control{"SpeedButton3", "Help", "Help"}}) {
            QToolButton* button = p.Button(c.name);
            QVERIFY2(button != nullptr, c.name);
            QCOMPARE(button->text(), QString(c.caption));
            QCOMPARE(button->toolTip(), QString(c.hint));
        }
        // The ampersands are mnemonic markers, so they are part of the expected texts.
        QCOMPARE(p.page->findChild<QCheckBox*>("CheckBox3")->text(), QString("Auto Si&ze"));
        QCOMPARE(p.page->findChild<QCheckBox*>("CheckBox3")->toolTip(),
                 QString("Auto Size Columns"));
        QCOMPARE(p.page->findChild<QCheckBox*>("CheckBox6")->text(), QString("&Protect Name"));
        QCOMPARE(p.page->findChild<QLabel*>("Label1")->text(), QString("Select Schema"));
        QVERIFY(p.page->findChild<QLabel*>("CustomInfo")
                    ->text()
                    .startsWith("\n\nYou can use this page to develop custom meta tag schemas"));

        p.Button("SpeedButton3")->click();
        // One click on Help records exactly one help request, with context 3.
        QCOMPARE(p.help.contexts, std::vector<int>{3});
    }

    // Enter moves across a row, then to column 0 of the next row; on the last cell of the last row
    // it appends a row and moves into it.
    void enterMovesOnAndAddsARowPastTheLastCell() {
        ShownPage p(home());
        p.Select(0, 0);
        p.Type("author");
        p.Enter();
        QCOMPARE(p.grid->currentIndex(), p.Model()->index(0, 1));
        p.Type("Me");
        p.Enter();
        QCOMPARE(p.grid->currentIndex(), p.Model()->index(1, 0));
        // Finishing the row with Enter has written both cells into the wizard's first row.
        QCOMPARE(p.wizard.fields.grid1[0], (CustomRow{"author", "Me"}));

        p.Select(3, 1);
        p.Enter();  // not editing: moves on all the same
        QCOMPARE(p.Model()->rowCount(), 5);
        QCOMPARE(p.grid->currentIndex(), p.Model()->index(4, 0));
        p.Type("x");
        // Moving the current cell commits the open editor, so "x" lands in row 4 before "y" is
        // typed beside it.
        p.Select(4, 1);
        p.Type("y");
        p.Enter();
        QCOMPARE(p.Model()->rowCount(), 6);
        // The model's rows and the wizard's rows grow together: both are now six.
        QCOMPARE(p.wizard.fields.grid1.size(), std::size_t(6));
        QCOMPARE(p.wizard.fields.grid1[4], (CustomRow{"x", "y"}));
    }

    // Shift+Return breaks the line inside the editor instead of committing.
    void aValueTypedOverTwoLinesKeepsItsLineBreak() {
        ShownPage p(home());
        p.Select(0, 1);
        p.Type("first");
        QTest::keyClick(p.Editor(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(p.Editor(), "second");
        p.Enter();
        // The stored value uses "\r\n" for the break, while the model shows "\n":
        // "first\r\nsecond" becomes "first\nsecond".
        QCOMPARE(p.wizard.fields.grid1[0].value, std::string("first\r\nsecond"));
        QCOMPARE(p.Cell(0, 1), QString("first\nsecond"));
    }

    // Delete empties the cell; rows come and go by the context menu's commands or their keys.
    void deleteClearsTheCellAndRowsHaveTheirCommands() {
        ShownPage p(home());
        p.wizard.fields.grid1 = {{"a", "1"}, {"b", "2"}};
        // ShowSchema pushes the rows set directly on the wizard into the grid; each test calls it
        // after changing fields.grid1.
        p.page->ShowSchema();
        // With ActionsContextMenu, the right-click menu is built from the grid's own actions,
        // hence the check that both commands were added to it.
        QCOMPARE(p.grid->contextMenuPolicy(), Qt::ActionsContextMenu);
        auto* insertRow = p.grid->findChild<QAction*>("InsertRow");
        auto* deleteRow = p.grid->findChild<QAction*>("DeleteRow");
        QVERIFY(insertRow && deleteRow);
        QVERIFY(p.grid->actions().contains(insertRow) && p.grid->actions().contains(deleteRow));
        QCOMPARE(insertRow->text(), QString("&Insert Row"));
        QCOMPARE(deleteRow->text(), QString("&Delete Row"));
        QCOMPARE(deleteRow->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));

        p.Select(0, 1);
        QTest::keyClick(p.grid, Qt::Key_Delete);
        QCOMPARE(p.wizard.fields.grid1, (std::vector<CustomRow>{{"a", ""}, {"b", "2"}}));

        // Insert adds an empty row below the current one and moves to it, here from row 0 to row
        // 1.
        QTest::keyClick(p.grid, Qt::Key_Insert);
        QCOMPARE(p.wizard.fields.grid1, (std::vector<CustomRow>{{"a", ""}, {}, {"b", "2"}}));
        QCOMPARE(p.grid->currentIndex().row(), 1);
        insertRow->trigger();
        QCOMPARE(p.wizard.fields.grid1, (std::vector<CustomRow>{{"a", ""}, {}, {}, {"b", "2"}}));

        p.Select(0, 0);
        // Ctrl+Delete removes the current row, {"a",""}; the two triggers that follow remove the
        // two empty rows.
        QTest::keyClick(p.grid, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(p.wizard.fields.grid1, (std::vector<CustomRow>{{}, {}, {"b", "2"}}));
        deleteRow->trigger();
        deleteRow->trigger();
        QCOMPARE(p.wizard.fields.grid1, (std::vector<CustomRow>{{"b", "2"}}));
        deleteRow->trigger();  // the last entry row stays
        QCOMPARE(p.wizard.fields.grid1, (std::vector<CustomRow>{{"b", "2"}}));

        // A protected name is not emptied.
        p.page->findChild<QCheckBox*>("CheckBox6")->click();
        // With Protect Name checked, Delete on a name cell leaves the name in place.
        p.Select(0, 0);
        QTest::keyClick(p.grid, Qt::Key_Delete);
        QCOMPARE(p.wizard.fields.grid1, (std::vector<CustomRow>{{"b", "2"}}));
    }

    // Copy, Paste and Cut use the current cell, and line breaks are converted in both directions.
    void clipboardShortcutsWorkOnTheCurrentCell() {
        ShownPage p(home());
        p.wizard.fields.grid1[0] = {"keep", "two\r\nlines"};
        p.page->ShowSchema();
        p.Select(0, 1);
        QTest::keySequence(p.grid, QKeySequence::Copy);
        // "two\r\nlines" is stored, but the clipboard gets "two\nlines"; pasting it back restores
        // "\r\n".
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("two\nlines"));
        p.Select(2, 1);
        QTest::keySequence(p.grid, QKeySequence::Paste);
        QCOMPARE(p.wizard.fields.grid1[2].value, std::string("two\r\nlines"));
        p.Select(0, 0);
        // Cut empties the name cell and leaves its old text on the clipboard.
        QTest::keySequence(p.grid, QKeySequence::Cut);
        QCOMPARE(p.wizard.fields.grid1[0].name, std::string());
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("keep"));
    }

    // While names are protected, the name cell cannot be changed by typing, pasting or cutting,
    // but values still can.
    void protectNameKeepsNamesButNotValues() {
        ShownPage p(home());
        p.wizard.fields.grid1[0] = {"author", ""};
        p.page->ShowSchema();
        p.page->findChild<QCheckBox*>("CheckBox6")->click();
        // grid1CanEditCell refuses (1,0) and allows (1,1), so the name column is locked and the
        // value column is not.
        QVERIFY(!p.page->grid1CanEditCell(1, 0));
        QVERIFY(p.page->grid1CanEditCell(1, 1));
        p.Select(0, 0);
        p.Type("x");
        QGuiApplication::clipboard()->setText("pasted");
        QTest::keySequence(p.grid, QKeySequence::Paste);
        QTest::keySequence(p.grid, QKeySequence::Cut);
        QCOMPARE(p.wizard.fields.grid1[0].name, std::string("author"));
        p.Select(0, 1);
        p.Type("Me");
        p.Enter();
        QCOMPARE(p.wizard.fields.grid1[0], (CustomRow{"author", "Me"}));

        p.page->findChild<QCheckBox*>("CheckBox6")->click();  // "0": names editable again
        QVERIFY(p.page->grid1CanEditCell(1, 0));
    }

    // Checking Auto Size switches the value column from stretching to fitting its contents;
    // unchecking restores the original layout.
    void autoSizeStopsStretchingTheLastColumn() {
        ShownPage p(home());
        QCheckBox* autoSize = p.page->findChild<QCheckBox*>("CheckBox3");
        autoSize->click();
        QVERIFY(!p.grid->horizontalHeader()->stretchLastSection());
        QCOMPARE(p.grid->horizontalHeader()->sectionResizeMode(1), QHeaderView::ResizeToContents);
        autoSize->click();
        QVERIFY(p.grid->horizontalHeader()->stretchLastSection());
        QCOMPARE(p.grid->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
    }

    void pickingASchemaReplacesTheRows() {
        QFile file(folder_->filePath("schemas/dc.zds"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The cell lines name the column first, then the row. Row 0 is the header, so dc.title
        // becomes model row 0, and "cw 0,100" sets the first column to 100 pixels.
        file.write("2,3\r\ncw 0,100\r\ncw 1,200\r\n0,0,Element\r\n0,1,dc.title\r\n0,2,dc.date\r\n");
        file.close();
        ShownPage p(home());
        // Six stale rows show that loading replaces the grid rather than merging into it: two rows
        // remain.
        p.wizard.fields.grid1 = std::vector<CustomRow>(6, CustomRow{"old", "row"});
        p.wizard.schemaList = {"dc", "missing"};
        p.page->ShowSchema();
        QCOMPARE(p.scname->count(), 2);

        // Emitting activated stands in for the user picking entry 0 from the combo box.
        emit p.scname->activated(0);
        QCOMPARE(p.Model()->rowCount(), 2);
        QCOMPARE(p.Cell(0, 0), QString("dc.title"));
        QCOMPARE(p.Cell(1, 1), QString());
        QCOMPARE(p.Model()->headerData(0, Qt::Horizontal).toString(), QString("Element"));
        QCOMPARE(p.grid->columnWidth(0), 100);

        // Picking a schema with no file raises an error box naming the full path. The cells are
        // cleared, but the two rows are kept.
        emit p.scname->activated(1);
        QCOMPARE(p.messages.Texts(), std::vector<std::string>{"File " + p.wizard.programFolder +
                                                              "schemas/missing.zds not found"});
        QCOMPARE(p.messages.shown[0].box, MessagePort::Box::Error);
        QCOMPARE(p.Model()->rowCount(), 2);
        QCOMPARE(p.Cell(0, 0), QString());
    }

    // A schema edited here is saved, read by the CLI, saved again by the CLI and loaded back here.
    void aSchemaSavedHereShowsInTheCliAndBack() {
        ShownPage p(home());
        p.scname->setEditText("round trip");
        p.Select(0, 0);
        p.Type("subject");
        p.Enter();
        p.Type("a, b");
        // Ctrl+Return also puts a line break into the value, as the saved "a, b\r\nc" shows.
        QTest::keyClick(p.Editor(), Qt::Key_Return, Qt::ControlModifier);
        QTest::keyClicks(p.Editor(), "c");
        p.Enter();
        p.Select(2, 0);
        // Save commits the cell still being edited, so "audience" appears among the saved cells.
        p.Type("audience");  // still being edited when Save is clicked
        p.Button("button38")->click();
        QCOMPARE(p.messages.Texts(),
                 std::vector<std::string>{"Schema: round trip Saved successfully"});
        // The blank row between was removed; the last row stays.
        QCOMPARE(p.Model()->rowCount(), 3);
        QCOMPARE(p.scname->count(), 1);
        QCOMPARE(p.scname->currentText(), QString("round trip"));
        const int valueWidth = p.grid->columnWidth(1);
        QByteArray saved = ReadAll(folder_->filePath("schemas/round trip.zds"));
        // In the file, the value's line break is written as a tab and backspace, keeping the cell
        // on one line. The CLI reports it back as "\r\n".
        QVERIFY(saved.contains("1,1,a, b\t\bc\r\n"));

        int status = -1;
        QJsonObject shown =
            QJsonDocument::fromJson(RunCli(home(), {"schema", "show", "round trip"}, status))
                .object();
        QCOMPARE(status, 0);
        QCOMPARE(shown["cols"].toInt(), 2);
        // Four rows: the header plus subject, audience and the trailing empty row.
        QCOMPARE(shown["rows"].toInt(), 4);
        // The saved widths are the grid's current column widths, read just after the save.
        QCOMPARE(shown["widths"].toArray(), (QJsonArray{64, valueWidth}));
        QCOMPARE(shown["cells"].toArray(),
                 (QJsonArray{QJsonArray{0, 1, "subject"}, QJsonArray{1, 1, "a, b\r\nc"},
                             QJsonArray{0, 2, "audience"}}));

        // CLI save takes name=value pairs. A comma in a value survives, and an empty value still
        // makes a row.
        RunCli(home(),
               {"schema", "save", "from cli", "--custom", "dc.title=Zendal, the tagger", "--custom",
                "dc.creator="},
               status);
        QCOMPARE(status, 0);
        p.wizard.schemaList = {"from cli"};
        p.page->ShowSchema();
        emit p.scname->activated(0);
        QCOMPARE(
            p.wizard.fields.grid1,
            (std::vector<CustomRow>{{"dc.title", "Zendal, the tagger"}, {"dc.creator", ""}, {}}));
        QCOMPARE(p.Cell(0, 1), QString("Zendal, the tagger"));
    }

    // A name is refused only when it would leave the schemas folder or is no file name.
    void schemaNamesWithDotsAreSavedAndPathsRefused() {
        struct Case {
            const char* name;
            bool saved;
        };
        // Dots alone do not block a name: "v1..2" and "..." are saved. ".", ".." and names with a
        // slash or backslash are refused. Either way, exactly one message is shown, and it is a
        // failure only when nothing was saved.
        for (const Case& c : {Case{"v1..2", true}, Case{"...", true}, Case{"..", false},
                              Case{".", false}, Case{"a/b", false}, Case{"a\\b", false}}) {
            ShownPage p(home());
            p.wizard.fields.grid1[0] = {"author", "Me"};
            p.page->ShowSchema();
            p.scname->setEditText(QString::fromUtf8(c.name));
            p.Button("button38")->click();
            // For "a/b" this path points into a subfolder that is never created, so it does not
            // exist.
            const QString file = folder_->filePath(QStringLiteral("schemas/%1.zds").arg(c.name));
            QCOMPARE(QFile::exists(file), c.saved);
            QCOMPARE(p.messages.shown.size(), std::size_t(1));
            QCOMPARE(p.messages.shown[0].outcome == MessagePort::Outcome::Failure, !c.saved);
        }
    }

    void deleteAsksAndEmptiesTheSelector() {
        QFile file(folder_->filePath("schemas/old.zds"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file only has to exist for deletion to be tried.
        file.write("2,2\r\n");
        file.close();
        ShownPage p(home());
        p.wizard.fields.grid1[0] = {"author", "Me"};
        p.page->ShowSchema();
        p.scname->setEditText("old");
        // The first question is answered no, so the file stays. Once the scripted answers are used
        // up, the second question goes on to delete it.
        p.messages.answers = {false};
        p.Button("SpeedButton6")->click();
        QVERIFY(QFile::exists(folder_->filePath("schemas/old.zds")));
        QCOMPARE(p.scname->currentText(), QString("old"));
        p.Button("SpeedButton6")->click();
        QVERIFY(!QFile::exists(folder_->filePath("schemas/old.zds")));
        QCOMPARE(p.messages.questions.size(), std::size_t(2));
        QCOMPARE(p.scname->currentText(), QString());
        QCOMPARE(p.scname->count(), 0);
        // Deleting empties the selector but leaves the rows in the grid.
        QCOMPARE(p.Cell(0, 0), QString("author"));
    }
};

// QTEST_MAIN creates the application that widgets and the clipboard need; the moc include supplies
// the Q_OBJECT code for a class defined in a .cpp.
QTEST_MAIN(CustomPageTest)
#include "CustomPageTest.moc"
