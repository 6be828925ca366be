/*
 * Qt Test cases that drive TKWGenForm over a KeyWordGenerator and read its widgets by object name.
 * Fixture builds a generator in a temporary folder whose noise word file holds only "the", with a
 * top count of 25 in memory-backed settings, and has it run once on a small page before a form is
 * built on it. The scripted message port, status recorder and help recorder stand in for the user
 * and let each test read the messages shown, the questions asked and the help contexts opened. The
 * cases cover list contents and sorting, checked words moving to the chosen key words or the noise
 * file, the Setup page, and the progress dialog.
 */
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <fstream>
#include <iterator>

#include "keywords/KeyWordGenerator.h"
#include "keywords/NoiseWordFile.h"
#include "keywords/ui/QtRunProgress.h"
#include "keywords/ui/TKWGenForm.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingHelpPort.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"

using namespace zendal;

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Written in binary mode so that "\r\n" reaches the file unchanged, which the byte-for-byte
// comparisons of the noise word file rely on.
void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

using RecordingHelp = zendal::test::RecordingHelpPort;

// A generator over a temporary program folder after one run on a page.
struct Fixture {
    explicit Fixture(const std::string& body)
        : generator(dir.path().toStdString() + "/", messages, status, &settings, &help) {
        // The top count and the noise word file are in place before FormCreate and Run; "the" is
        // then left out of every list below.
        settings.values[{KeyWordGenerator::kSettingsKey, KeyWordGenerator::kTopCountValue}] = "25";
        WriteFile(generator.NoiseWordFileName(), "the\r\n");
        generator.FormCreate();
        generator.SetBodyCheckLimit(5000);
        page = dir.path().toStdString() + "/page.html";
        WriteFile(page, "<body>" + body + "</body>");
        generator.Run(page);
    }

    // The members are built in declaration order, so dir, the ports, settings and help all exist
    // before generator takes their addresses and the folder path in the initializer list.
    QTemporaryDir dir;
    test::ScriptedMessagePort messages;
    test::RecordingStatusPort status;
    test::MemorySettingsStore settings;
    RecordingHelp help;
    KeyWordGenerator generator;
    std::string page;
};

QStringList Column(QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        texts << list->topLevelItem(i)->text(column);
    }
    return texts;
}

}  // namespace

class TKWGenFormTest : public QObject {
    Q_OBJECT

  private slots:
    // The C locale fixes the percent format to a dot, as in "60.000".
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The window opens with the focus in the list, on its top row, which is in sight.
    void opensWithTheFocusOnTheTopWord() {
        Fixture f("the cat the dog cat cat bird");
        TKWGenForm window(f.generator);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // findChild looks widgets up by object name, so renaming a widget in the form breaks these
        // lookups.
        auto* list = window.findChild<QTreeWidget*>("ListView1");
        QCOMPARE(window.focusWidget(), list);
        QCOMPARE(list->currentItem()->text(0), QStringLiteral("cat"));
        QCOMPARE(list->verticalScrollBar()->value(), 0);
    }

    void showsTheListWithThreeColumns() {
        Fixture f("the cat the dog cat cat bird");
        TKWGenForm window(f.generator);
        auto* list = window.findChild<QTreeWidget*>("ListView1");
        QVERIFY(list);
        QCOMPARE(list->headerItem()->text(0), QString("Word"));
        QCOMPARE(list->headerItem()->text(1), QString("Occurrences"));
        QCOMPARE(list->headerItem()->text(2), QString("% of Total Words"));
        // "the" is a noise word, so 5 words are counted: cat 3, dog 1, bird 1, and 3 of 5 gives
        // "60.000".
        QCOMPARE(Column(list, 0), (QStringList{"cat", "dog", "bird"}));
        QCOMPARE(Column(list, 1), (QStringList{"3", "1", "1"}));
        QCOMPARE(Column(list, 2), (QStringList{"60.000", "20.000", "20.000"}));
        QCOMPARE(list->topLevelItem(0)->checkState(0), Qt::Unchecked);
        for (int column : {1, 2}) {
            QVERIFY(list->topLevelItem(0)->textAlignment(column) & Qt::AlignRight);
            QVERIFY(list->headerItem()->textAlignment(column) & Qt::AlignRight);
        }
        QVERIFY(list->header()->sectionsClickable());
        // The list starts sorted on Occurrences, highest first.
        QCOMPARE(list->header()->sortIndicatorSection(), 1);
        QCOMPARE(list->header()->sortIndicatorOrder(), Qt::DescendingOrder);

        auto* pages = window.findChild<QTabWidget*>("PageControl1");
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(pages->tabText(0), QString("Key Words"));
        QCOMPARE(pages->tabText(1), QString("Setup"));
        const std::vector<std::pair<const char*, const char*>> hints = {
            {"SpeedButton1", "Add the checked words to the keywords tag"},
            {"SpeedButton3", "Add the checked words to the Noise Words List"},
            {"SpeedButton2", "Refresh the List of Words from the file"},
        };
        for (const auto& [name, hint] : hints) {
            QCOMPARE(window.findChild<QPushButton*>(name)->toolTip(), QString(hint));
        }
        QCOMPARE(window.findChild<QPushButton*>("SpeedButton4")->text(),
                 QString("Load Noise Words"));
        QCOMPARE(window.findChild<QPushButton*>("SpeedButton5")->text(),
                 QString("Save Noise Words"));
        QVERIFY(window.findChild<QPushButton*>("Button1")->isDefault());
        QCOMPARE(window.findChild<QPushButton*>("Button2")->text(), QString("&Help"));

        window.show();
        QCOMPARE(window.windowTitle(),
                 QString::fromStdString("Zendal Key word Generator - " + f.page));
        QCOMPARE(window.findChild<QGroupBox*>("GroupBox1")->title(),
                 QString("These are the top 25 word occurrences in the active file"));
        QVERIFY(f.messages.shown.empty());
    }

    void headersAreNeverCutOff() {
        // At a 1x1 size, at the minimum size hint and at 1400x900, the window must stay at least
        // its minimum width, and each column must be at least as wide as its header hint and its
        // fixed minimum. Together the columns must fit the viewport.
        Fixture f("cat cat dog");
        TKWGenForm window(f.generator);
        window.show();
        auto* list = window.findChild<QTreeWidget*>("ListView1");
        QHeaderView* header = list->header();
        const int widths[] = {223, 70, 95};
        for (const QSize size : {QSize(1, 1), window.minimumSizeHint(), QSize(1400, 900)}) {
            window.resize(size);
            // Lets the resize and the relayout it causes take effect before the widths are read.
            QCoreApplication::processEvents();
            QVERIFY(window.width() >= window.minimumSizeHint().width());
            for (int column = 0; column < 3; ++column) {
                QVERIFY2(list->columnWidth(column) >= header->sectionSizeHint(column),
                         qPrintable(QString("column %1 at %2x%3")
                                        .arg(column)
                                        .arg(size.width())
                                        .arg(size.height())));
                QVERIFY(list->columnWidth(column) >= widths[column]);
            }
            int used = 0;
            for (int column = 0; column < 3; ++column) {
                used += list->columnWidth(column);
            }
            QVERIFY(used <= list->viewport()->width());
        }
    }

    void sortsByAnyColumn() {
        // There are 8 words: fig 3, pear 2, apple 1, and "Banana" and "banana" listed as one row
        // spelled "Banana".
        Fixture f("pear pear apple fig fig fig Banana banana");
        TKWGenForm window(f.generator);
        auto* list = window.findChild<QTreeWidget*>("ListView1");
        const QStringList generatorOrder = {"fig", "pear", "Banana", "apple"};
        QCOMPARE(Column(list, 0), generatorOrder);
        list->sortByColumn(0, Qt::AscendingOrder);
        // "apple" comes before "Banana", so the word column sorts without regard to case.
        QCOMPARE(Column(list, 0), (QStringList{"apple", "Banana", "fig", "pear"}));
        list->sortByColumn(1, Qt::AscendingOrder);
        // Banana and pear tie at 2 occurrences, and Banana comes first.
        QCOMPARE(Column(list, 0), (QStringList{"apple", "Banana", "pear", "fig"}));
        list->sortByColumn(2, Qt::DescendingOrder);
        QCOMPARE(Column(list, 0), generatorOrder);

        // The checks reach the words checked, whatever the order shown; the order stays.
        list->sortByColumn(0, Qt::DescendingOrder);
        QCOMPARE(Column(list, 0), (QStringList{"pear", "fig", "Banana", "apple"}));
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        list->topLevelItem(3)->setCheckState(0, Qt::Checked);
        window.findChild<QPushButton*>("SpeedButton1")->click();
        // Checks are read from the rows themselves, so the chosen words follow the order shown:
        // row 0 is pear and row 3 is apple.
        QCOMPARE(f.generator.ChosenKeyWords(), (std::vector<std::string>{"pear", "apple"}));
        QCOMPARE(Column(list, 0), (QStringList{"fig", "Banana"}));
    }

    void progressShowsAndEscapeCancels() {
        QWidget owner;
        // With 0 as its second argument, the dialog is already visible after the first Advance.
        // Advance returns false once Escape has cancelled the run, and Finish removes the dialog.
        QtRunProgress progress(&owner, 0);
        QVERIFY(progress.Advance(1, 4));
        auto* dialog = owner.findChild<QProgressDialog*>("KeyWordProgress");
        QVERIFY(dialog);
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->value(), 250);
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!progress.Advance(2, 4));
        progress.Finish();
        QVERIFY(owner.findChild<QProgressDialog*>("KeyWordProgress") == nullptr);
        // A new run starts uncancelled; a short one shows nothing.
        QtRunProgress quick(&owner);
        QVERIFY(quick.Advance(1, 2));
        QVERIFY(quick.Advance(2, 2));
        QVERIFY(owner.findChild<QProgressDialog*>("KeyWordProgress") == nullptr);
    }

    void checkedWordsLeaveTheList() {
        Fixture f("cat cat dog bird");
        TKWGenForm window(f.generator);
        auto* list = window.findChild<QTreeWidget*>("ListView1");
        // The checked rows have gone from the list by the time the message says so.
        std::vector<QStringList> listedAtMessage;
        // Records the list each time a message is shown, to prove that the rows were removed
        // before the message appeared.
        f.messages.onShow = [&](const std::string&) { listedAtMessage.push_back(Column(list, 0)); };
        list->topLevelItem(0)->setCheckState(0, Qt::Checked);
        window.findChild<QPushButton*>("SpeedButton1")->click();
        QCOMPARE(Column(list, 0), (QStringList{"dog", "bird"}));
        QCOMPARE(f.generator.ChosenKeyWords(), std::vector<std::string>{"cat"});

        // After cat is gone, row 1 is bird. It is appended to the noise file after "the", with
        // CRLF line ends.
        list->topLevelItem(1)->setCheckState(0, Qt::Checked);
        window.findChild<QPushButton*>("SpeedButton3")->click();
        QCOMPARE(Column(list, 0), (QStringList{"dog"}));
        QCOMPARE(ReadFile(f.generator.NoiseWordFileName()), std::string("the\r\nbird\r\n"));
        QCOMPARE(f.messages.Texts(),
                 (std::vector<std::string>{"Key Words words were added to the keywords tag",
                                           "Words were added to the Noise Words list."}));
        QCOMPARE(listedAtMessage, (std::vector<QStringList>{{"dog", "bird"}, {"dog"}}));

        // Refresh List runs the generator on the file again, and only dog comes back.
        window.findChild<QPushButton*>("SpeedButton2")->click();
        QCOMPARE(Column(list, 0), (QStringList{"dog"}));
    }

    void setupPageTopCountAndClose() {
        // Three words, each seen once, give three rows.
        Fixture f("a b c");
        TKWGenForm window(f.generator);
        auto* spin = window.findChild<QSpinBox*>("Edit1");
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 0);
        QCOMPARE(spin->maximum(), 300);
        QCOMPARE(spin->value(), 25);
        // The group box title follows the spin box at once, but the row count changes only on
        // Refresh List.
        spin->setValue(2);
        QCOMPARE(window.findChild<QGroupBox*>("GroupBox1")->title(),
                 QString("These are the top 2 word occurrences in the active file"));
        auto* list = window.findChild<QTreeWidget*>("ListView1");
        QCOMPARE(list->topLevelItemCount(), 3);  // applied by Refresh List only
        window.findChild<QPushButton*>("SpeedButton2")->click();
        QCOMPARE(list->topLevelItemCount(), 2);

        window.findChild<QPushButton*>("Button2")->click();
        QCOMPARE(f.help.contexts, std::vector<int>{17});
        // Button1, the default button, stores the top count in the settings as the string "2".
        window.findChild<QPushButton*>("Button1")->click();
        QCOMPARE(
            (f.settings.values[{KeyWordGenerator::kSettingsKey, KeyWordGenerator::kTopCountValue}]),
            std::string("2"));
    }

    void noiseWordsMemo() {
        Fixture f("x");
        TKWGenForm window(f.generator);
        auto* memo = window.findChild<QPlainTextEdit*>("nwMemo");
        QVERIFY(memo);
        QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
        // Opening the Setup page shows the noise words in use.
        window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        // The file's CRLF line ends show up as "\n" in the memo.
        QCOMPARE(memo->toPlainText(), QString("the\n"));
        window.findChild<QPushButton*>("SpeedButton4")->click();
        QCOMPARE(memo->toPlainText(), QString("the\n"));
        QVERIFY(f.messages.questions.empty());

        memo->setPlainText("a\nb");
        memo->document()->setModified(true);
        // With the memo modified, Load asks a question first; answering false keeps the edited
        // text.
        f.messages.answers = {false};
        window.findChild<QPushButton*>("SpeedButton4")->click();
        QCOMPARE(memo->toPlainText(), QString("a\nb"));
        QCOMPARE(f.messages.questions.size(), std::size_t{1});

        window.findChild<QPushButton*>("SpeedButton5")->click();
        QVERIFY(!memo->document()->isModified());
        // Save writes each line with CRLF, adds one after the last line, and clears the modified
        // flag.
        QCOMPARE(ReadFile(f.generator.NoiseWordFileName()), std::string("a\r\nb\r\n"));
    }

    // A list that could not be loaded is never saved over the file.
    void saveNeverWritesAListThatWasNotLoaded() {
        QTemporaryDir dir;
        test::ScriptedMessagePort messages;
        test::RecordingStatusPort status;
        // No settings or help ports are given, and no run is made; only the noise word file
        // matters here.
        KeyWordGenerator generator(dir.path().toStdString() + "/", messages, status, nullptr,
                                   nullptr);
        const QString noiseFile = QString::fromStdString(generator.NoiseWordFileName());
        // A folder at the noise file's path makes the load fail.
        QVERIFY(QDir().mkdir(noiseFile));  // unreadable: a folder
        TKWGenForm window(generator);
        window.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        QCOMPARE(window.findChild<QPlainTextEdit*>("nwMemo")->toPlainText(), QString());
        QCOMPARE(messages.shown.size(), std::size_t(1));  // the failed load
        messages.shown.clear();
        window.findChild<QPushButton*>("SpeedButton5")->click();
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{KeyWordGenerator::kNoiseWordsNotLoaded});
        // The folder is still there, so Save did not touch the path.
        QVERIFY(QFileInfo(noiseFile).isDir());
    }

    void emptyListSaysSoWhenShown() {
        // The page's only word is a noise word, so no rows are left, and the message comes when
        // the window is shown.
        Fixture f("the");
        TKWGenForm window(f.generator);
        window.show();
        QCOMPARE(f.messages.Texts(), std::vector<std::string>{KeyWordGenerator::kNoUniqueWords});
    }
};

QTEST_MAIN(TKWGenFormTest)
#include "TKWGenFormTest.moc"
