/*
 * A Qt Test suite that drives the spelling dialog through QtSpellChecker, using a small dictionary
 * compiled into a temporary folder. Before each test, init writes zendal.dct and an empty
 * autofix.txt into home_, then builds a two-memo Window and a checker that is given that folder.
 * Each test starts a run with SpeedButton4Click on edit22 or SpeedButton5Click on edit1, then
 * presses keys and clicks buttons. It checks the memo text, the dialog's fields and whether the
 * speller is still running. Messages meant for the user go to the scripted port, so tests can
 * assert on them.
 */
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "app/ui/TForm1.h"
#include "base/HelpPort.h"
#include "spell/TDCTCompiler.h"
#include "spell/ui/QtSpellChecker.h"
#include "spell/ui/TEnterEdit.h"
#include "spell/ui/TMSSpellDlg.h"
#include "support/RecordingHelpPort.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"

using zendal::QtSpellChecker;
using zendal::TMSSpellDlg;

namespace {

// A window with the two memos, as the main window holds them.
struct Window {
    // The widget is declared first so it exists before the two memos are created with it as their
    // parent. Qt parenting then deletes both memos along with it.
    QWidget widget;
    // edit22 is the memo that SpeedButton4Click checks and edit1 is the one SpeedButton5Click
    // checks, matching how the tests pass them.
    QPlainTextEdit* edit22 = new QPlainTextEdit(&widget);
    QPlainTextEdit* edit1 = new QPlainTextEdit(&widget);
    Window() {
        edit22->setObjectName("edit22");
        edit1->setObjectName("edit1");
        auto* layout = new QVBoxLayout(&widget);
        layout->addWidget(edit22);
        layout->addWidget(edit1);
    }
};

}  // namespace

class TMSSpellDlgTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test, so each test starts from a fresh window, checker and dictionary. The
    // dictionary has nine words and no misspellings of them, so "teh", "dogg" and "metta" are the
    // words a run stops on.
    void init() {
        zendal::TDCTCompiler compiler;
        std::string dct = compiler.Compile(
            {"the", "they", "dog", "dogs", "dictionary", "dict", "dictate", "meta", "in"});
        QFile file(home_.filePath("zendal.dct"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dct.data(), static_cast<qint64>(dct.size()));
        file.close();
        QFile autofix(home_.filePath("autofix.txt"));
        QVERIFY(autofix.open(QIODevice::WriteOnly));
        autofix.close();
        window_ = std::make_unique<Window>();
        // The checker receives the folder with a trailing slash.
        folder_ = home_.path().toStdString() + "/";
        checker_ = std::make_unique<QtSpellChecker>(&window_->widget, messages_, folder_);
        window_->widget.show();
    }
    // Runs after every test and releases the checker before the window it was given. It also
    // clears the recorded messages so the next test's checks on messages_ start empty.
    void cleanup() {
        checker_.reset();
        window_.reset();
        messages_.shown.clear();
    }

    void controlsCaptionsAndTabOrder() {
        TMSSpellDlg& dialog = checker_->dialog();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Spelling"));
        // The dialog has a fixed size and is modeless, so the main window stays usable during a
        // run.
        QCOMPARE(dialog.size(), QSize(512, 242));
        QVERIFY(!dialog.isModal());
        const std::pair<const char*, const char*> captions[] = {
            {"btnSkip", "&Ignore"},
            {"btnSkipAll", "I&gnore All"},
            {"btnReplace", "&Change"},
            {"btnReplaceAll", "C&hange All"},
            {"btnAdd", "&Add"},
            {"btnSuggest", "&Suggest"},
            {"btnClose", "Canc&el"},
            {"btnHelp", "Hel&p"},
            {"btnAutoCorrect", "AutoCo&rrect"},
            {"btnOptions", "&Options"},
            {"btnUndo", "&Undo Last"},
            {"btnA", "á"},
            {"btnE", "é"},
            {"btnI", "í"},
            {"btnO", "ó"},
            {"btnU", "ú"},
            {"btnN", "ñ"},
            {"btnN2", "Ñ"},
        };
        for (const auto& [name, caption] : captions) {
            auto* button = dialog.findChild<QPushButton*>(name);
            QVERIFY2(button, name);
            QCOMPARE(button->text(), QString::fromUtf8(caption));
            // Help stays disabled until a help viewer is given (see helpButton).
            bool disabled = QByteArray(name) == "btnAutoCorrect" ||
                            QByteArray(name) == "btnOptions" || QByteArray(name) == "btnUndo" ||
                            QByteArray(name) == "btnHelp";
            // Only AutoCorrect, Options, Undo Last and Help start disabled; every other named
            // button must be enabled.
            QCOMPARE(button->isEnabled(), !disabled);
        }
        QCOMPARE(dialog.findChild<QLabel*>("lblReplace")->text(), QStringLiteral("Change &To:"));
        QCOMPARE(dialog.findChild<QLabel*>("lblSuggestions")->text(),
                 QStringLiteral("Suggestio&ns:"));
        QVERIFY(dialog.findChild<QLineEdit*>("edtCurWord")->isReadOnly());
        // The list sits one pixel below the accent row and is shorter by its height.
        QWidget* icons = dialog.findChild<QWidget*>("pnlIcons");
        QListWidget* list = dialog.findChild<QListWidget*>("lstSuggest");
        // QRect::bottom() is top + height - 1, so adding 2 puts the list's top one pixel below the
        // last row of the accent panel.
        QCOMPARE(list->geometry().top(), icons->geometry().bottom() + 2);
        QCOMPARE(list->height(), 137 - 23);

        QStringList order;
        QWidget* w = dialog.edtCurWord;
        // Goes once around the focus chain, starting and stopping at edtCurWord, and keeps only
        // widgets that take Tab focus. The do-while makes the starting widget count as well.
        do {
            if (w->focusPolicy() & Qt::TabFocus) {
                order << w->objectName();
            }
            w = w->nextInFocusChain();
        } while (w != dialog.edtCurWord);
        QCOMPARE(order, QStringList({"edtCurWord", "edtWord", "lstSuggest", "btnSkip", "btnSkipAll",
                                     "btnReplace", "btnReplaceAll", "btnAdd", "btnSuggest",
                                     "btnClose", "btnHelp", "cmbDictionary"}));
    }

    // Each access key in the dialog is its own, and Alt with it clicks its enabled button.
    void accessKeysAreUniqueAndWork() {
        zendal::test::RecordingHelpPort help;
        TMSSpellDlg& dialog = checker_->dialog();
        dialog.SetHelp(&help);
        dialog.show();
        dialog.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.edtWord->setFocus();
        QStringList keys;
        // Returns the upper-cased character after the first '&', or an empty string when the
        // caption has none. For example, "I&gnore All" gives "G".
        auto keyOf = [](const QString& caption) {
            qsizetype at = caption.indexOf('&');
            return at < 0 ? QString() : caption.mid(at + 1, 1).toUpper();
        };
        // Labels are collected too, so a label whose key clashes with a button's key also fails
        // the uniqueness check.
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (QString key = keyOf(label->text()); !key.isEmpty()) {
                keys << key;
            }
        }
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (button->parentWidget() == dialog.pnlIcons) {
                continue;  // the accent buttons are one character each, clicked with the mouse
            }
            QString key = keyOf(button->text());
            QVERIFY2(!key.isEmpty(), qPrintable(button->objectName()));
            keys << key;
            // A disabled button still adds its key to the uniqueness check but is not pressed.
            if (!button->isEnabled()) {
                continue;
            }
            QSignalSpy clicks(button, &QPushButton::clicked);
            // For letters, Qt key codes equal the uppercase ASCII codes, so toLatin1 of "I" gives
            // Qt::Key_I. The key goes to whichever widget has the focus, as a user's keystroke
            // would.
            QTest::keyClick(dialog.focusWidget(), key.at(0).toLatin1(), Qt::AltModifier);
            // QTRY_VERIFY2 polls until the button has been clicked once or the timeout ends.
            QTRY_VERIFY2(clicks.count() == 1, qPrintable(button->objectName()));  // a short press
        }
        keys.sort();
        // The list holds no duplicate keys exactly when the set built from it has the same size.
        QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
    }

    // Enter in the Change To box or on a suggestion changes the word; Escape closes.
    void enterChangesAndEscapeCloses() {
        TMSSpellDlg& dialog = checker_->dialog();
        window_->edit22->setPlainText("teh dogg");
        checker_->SpeedButton4Click(window_->edit22);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // Enter in the read-only word box only moves the focus on.
        dialog.edtCurWord->setFocus();
        // Enter is pressed in the read-only box, and the word in it stays "teh".
        QTest::keyClick(dialog.edtCurWord, Qt::Key_Return);
        QCOMPARE(dialog.focusWidget(), dialog.edtWord);
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("teh"));

        dialog.edtWord->setText("the");
        QTest::keyClick(dialog.edtWord, Qt::Key_Return);
        // Enter in the Change To box acts as Change: "teh" becomes "the" and the run moves on to
        // "dogg".
        QCOMPARE(window_->edit22->toPlainText(), QStringLiteral("the dogg"));
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("dogg"));

        dialog.edtWord->setText("dogg");
        QTest::mouseClick(dialog.btnSuggest, Qt::LeftButton);
        QCOMPARE(dialog.lstSuggest->item(0)->text(), QStringLiteral("dog"));
        dialog.lstSuggest->setFocus();
        dialog.lstSuggest->setCurrentRow(0);
        // Enter on a highlighted suggestion changes "dogg" to "dog". That was the last
        // misspelling, so the run ends.
        QTest::keyClick(dialog.lstSuggest, Qt::Key_Return);
        QCOMPARE(window_->edit22->toPlainText(), QStringLiteral("the dog"));
        QVERIFY(!checker_->speller().Running());

        window_->edit22->setPlainText("dogg");
        checker_->SpeedButton4Click(window_->edit22);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        // This second run is cancelled with Escape before any change, so the memo keeps "dogg".
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!checker_->speller().Running());
        QCOMPARE(window_->edit22->toPlainText(), QStringLiteral("dogg"));
    }

    void helpButtonOpensTheDialogsHelpContext() {
        zendal::test::RecordingHelpPort help;
        TMSSpellDlg& dialog = checker_->dialog();
        auto* button = dialog.findChild<QPushButton*>("btnHelp");
        dialog.SetHelp(&help);
        QVERIFY(button->isEnabled());
        button->click();
        QCOMPARE(help.contexts, std::vector<int>{0});
        dialog.SetHelp(nullptr);
        QVERIFY(!button->isEnabled());
    }

    void aRunDrivenByTheButtons() {
        TMSSpellDlg& dialog = checker_->dialog();
        window_->edit22->setPlainText("teh dogg, metta");
        // The modified flag is cleared so the check further down shows that the changes made by
        // the run mark the document modified.
        window_->edit22->document()->setModified(false);
        checker_->SpeedButton4Click(window_->edit22);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.lblFound->text(), QStringLiteral("Not found:"));
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("teh"));
        QVERIFY(dialog.lstSuggest->count() > 0);
        // The first suggestion is preloaded into the Change To box.
        QCOMPARE(dialog.edtWord->text(), dialog.lstSuggest->item(0)->text());
        // The word under check is also selected in the memo.
        QCOMPARE(window_->edit22->textCursor().selectedText(), QStringLiteral("teh"));

        // The main window stays usable; a second run is refused.
        window_->edit1->setPlainText("dogg");
        // A run on edit22 is still active, so this request for edit1 is refused and the dialog
        // still shows "teh".
        checker_->SpeedButton5Click(window_->edit1);
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("teh"));

        dialog.edtWord->setText("the");
        QTest::mouseClick(dialog.btnReplace, Qt::LeftButton);
        QCOMPARE(window_->edit22->toPlainText(), QStringLiteral("the dogg, metta"));
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("dogg"));

        // Typing lists the completions; clearing the box empties the list.
        dialog.edtWord->clear();
        QTest::keyClicks(dialog.edtWord, "dic");
        // Three dictionary words start with "dic": dict, dictate and dictionary. Typing lists
        // them.
        QCOMPARE(dialog.lstSuggest->count(), 3);
        dialog.edtWord->selectAll();
        QTest::keyClick(dialog.edtWord, Qt::Key_Backspace);
        QCOMPARE(dialog.lstSuggest->count(), 0);

        // An accent button inserts at the caret.
        dialog.edtWord->setText("dg");
        dialog.edtWord->setCursorPosition(1);
        QTest::mouseClick(dialog.btnO, Qt::LeftButton);
        // With the caret at position 1, between "d" and "g", the ó button inserts there, giving
        // "dóg".
        QCOMPARE(dialog.edtWord->text(), QString::fromUtf8("dóg"));
        // Ctrl+Down turns the box into capitals.
        QTest::keyClick(dialog.edtWord, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(dialog.edtWord->text(), QString::fromUtf8("DÓG"));

        QTest::mouseClick(dialog.btnSuggest, Qt::LeftButton);
        dialog.edtWord->setText("dogg");
        QTest::mouseClick(dialog.btnSuggest, Qt::LeftButton);
        QCOMPARE(dialog.lstSuggest->item(0)->text(), QStringLiteral("dog"));
        dialog.lstSuggest->setCurrentRow(0);
        // Selecting a row copies that suggestion into the Change To box without changing the memo.
        QCOMPARE(dialog.edtWord->text(), QStringLiteral("dog"));
        dialog.edtWord->setText("dogs");
        QListWidgetItem* first = dialog.lstSuggest->item(0);
        QPoint at = dialog.lstSuggest->visualItemRect(first).center();
        // A single click only copies the item into the box, overriding "dogs". The double click
        // below is what performs the change.
        QTest::mouseClick(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(dialog.edtWord->text(), first->text());
        QTest::mouseDClick(dialog.lstSuggest->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(window_->edit22->toPlainText(), QStringLiteral("the dog, metta"));
        // After "dogg" is replaced, the run moves on to the last misspelling, "metta".
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("metta"));

        QTest::keyClick(&dialog, Qt::Key_Escape);  // Cancel
        QVERIFY(!dialog.isVisible());
        QVERIFY(!checker_->speller().Running());
        QCOMPARE(window_->edit22->toPlainText(), QStringLiteral("the dog, metta"));
        // Cancelling stops the run but keeps the changes already made, and the memo counts as
        // modified.
        QVERIFY(window_->edit22->document()->isModified());
        QVERIFY(messages_.shown.empty());

        // Closing the window counts as Cancel.
        checker_->SpeedButton5Click(window_->edit1);
        // edit1 still holds "dogg" from earlier, so this run starts and stops on that word.
        QVERIFY(checker_->speller().Running());
        dialog.close();
        QVERIFY(!checker_->speller().Running());
    }

    // The dialog shows the dictionary of the page's language and switches to the one picked.
    void dictionaryOfThePageAndTheUsersPick() {
        zendal::TDCTCompiler compiler;
        std::string dct = compiler.Compile({"das", "haus", "ist"});
        QFile file(home_.filePath("zendal-de.dct"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(dct.data(), static_cast<qint64>(dct.size()));
        file.close();
        zendal::test::RecordingStatusPort status;
        std::string language = "de";
        // The lambda captures language by reference, so changing the variable later changes the
        // language reported at the next run.
        checker_->SetWindowState([&language] { return language; }, nullptr, &status);

        TMSSpellDlg& dialog = checker_->dialog();
        window_->edit22->setPlainText("das haus dogg");
        checker_->SpeedButton4Click(window_->edit22);
        // "das" and "haus" are in the German dictionary, so the run first stops at "dogg".
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("dogg"));
        QCOMPARE(dialog.cmbDictionary->currentText(), QStringLiteral("de"));
        QCOMPARE(dialog.cmbDictionary->itemText(0), QStringLiteral("en-us"));
        QCOMPARE(dialog.findChild<QLabel*>("lblDictionary")->text(),
                 QStringLiteral("&Dictionary:"));
        // en-us is the first entry, just above de: dogg gets English suggestions.
        dialog.cmbDictionary->setFocus();
        // Each Up press moves the combo box one entry toward index 0, and the speller switches
        // dictionary as the pick changes.
        while (dialog.cmbDictionary->currentIndex() > 0) {
            QTest::keyClick(dialog.cmbDictionary, Qt::Key_Up);
        }
        QCOMPARE(checker_->speller().Language(), std::string("en-us"));
        QCOMPARE(dialog.edtCurWord->text(), QStringLiteral("dogg"));
        QCOMPARE(dialog.lstSuggest->item(0)->text(), QStringLiteral("dog"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // No status note is written when the page's language has its own dictionary.
        QVERIFY(status.panels[zendal::StatusPort::MessagePanel].empty());

        // A page in a language without a dictionary: en-us, with the note.
        language = "xx";
        checker_->SpeedButton4Click(window_->edit22);
        QCOMPARE(dialog.cmbDictionary->currentText(), QStringLiteral("en-us"));
        QCOMPARE(status.panels[zendal::StatusPort::MessagePanel],
                 std::string("No spelling dictionary for xx: checking with en-us"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    }

    void emptyMemosGetTheirMessages() {
        // Both memos are empty, so each button shows its own message and the dialog never opens.
        checker_->SpeedButton4Click(window_->edit22);
        checker_->SpeedButton5Click(window_->edit1);
        QCOMPARE(messages_.Texts(),
                 (std::vector<std::string>{
                     "There are no words to perform the spell check on (Key Words)!",
                     "There are no words to perform the spell check on, (Description)!"}));
        QVERIFY(!checker_->dialog().isVisible());
    }

    // With ZENDAL_SCREENSHOT set (a PNG path), shows the dialog over the main window and saves
    // the screen; for looking at the dialog under Xvfb.
    void screenshot() {
        QByteArray path = qgetenv("ZENDAL_SCREENSHOT");
        if (path.isEmpty()) {
            QSKIP("ZENDAL_SCREENSHOT is not set");
        }
        zendal::TForm1 form(&messages_);
        form.resize(800, 600);
        form.move(0, 0);
        form.show();
        QtSpellChecker checker(&form, messages_, folder_);
        form.edit22->setPlainText("web, meta, dictionery, teh");
        checker_.reset();  // one dictionary at a time
        checker.SpeedButton4Click(form.edit22);
        // qWait keeps processing events for half a second so the dialog and the form are painted
        // before the grab.
        QTest::qWait(500);
        QScreen* screen = form.screen();
        // grabWindow(0) grabs the whole screen rather than one window.
        QVERIFY(screen->grabWindow(0).save(QString::fromLocal8Bit(path)));
        checker.dialog().grab().save(QString::fromLocal8Bit(path) + ".dialog.png");
        checker.speller().Answer(2);
    }

  private:
    // Members are destroyed in reverse order: checker_ first, then window_, messages_ and folder_,
    // and home_ last. This way the checker never outlives the message port it holds or the folder
    // it reads from.
    QTemporaryDir home_;
    std::string folder_;
    zendal::test::ScriptedMessagePort messages_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<QtSpellChecker> checker_;
};

// QTEST_MAIN creates the application and runs every private slot as a test, calling init before
// each one and cleanup after.
QTEST_MAIN(TMSSpellDlgTest)
#include "TMSSpellDlgTest.moc"
