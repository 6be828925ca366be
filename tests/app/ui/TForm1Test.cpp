/*
 * Drives the wizard form through its widgets, menu actions and buttons, and checks its starting
 * values, texts, page moves, help contexts, start-up, refresh and close, and how it follows a
 * document window. Most tests build a Bench: a form whose wizard points at an in-memory host
 * holding a copy of page.html, in-memory settings, recording help and clipboard ports, and a
 * temporary home folder with one schema. Each test calls FormCreate itself when it needs the
 * start-up path. Other tests use a real DocumentWindow or an IniSettingsStore in a temporary
 * folder instead. Every test shares one scripted message port; cleanup clears its shown messages,
 * but not its scripted answers or recorded questions.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

#include "app/ui/DocumentWindow.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/PageEditor.h"
#include "app/ui/TForm1.h"
#include "base/FieldTable.h"
#include "base/IniSettingsStore.h"
#include "spell/SpellCheckButtons.h"
#include "support/MemoryHost.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingHelpPort.h"
#include "support/ScriptedMessagePort.h"

using zendal::StatusPort;
using zendal::TForm1;

namespace {

// Settings key under which the form's values are stored; Store files values under it, and the
// close test reads them back from it.
constexpr const char* kKey = "Software\\VELQ\\rodoru";

using RecordingHelp = zendal::test::RecordingHelpPort;

// Clipboard port that keeps every text it is given, in order, so a test can compare the last copy
// with what the page shows.
struct RecordingClipboard : zendal::ClipboardPort {
    void SetText(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// Whole file as UTF-8, or an empty string when it cannot be opened, so a missing test file shows
// up as a failed comparison rather than a crash.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A form over a host in memory, settings in memory and a home folder with one schema.
struct Bench {
    // form is declared last, so it is built after, and destroyed before, the folder, host and
    // ports it is wired to. The wizard pointers are set in this body, but FormCreate is left to
    // each test. The results of mkpath and copy are not checked here; a missing schema shows up in
    // the tests that load it.
    explicit Bench(zendal::MessagePort& messages) : form(&messages) {
        host.fileName = "/site/page.html";
        host.text = ReadAll(QStringLiteral(ZENDAL_TEST_DATA_DIR "/app/page.html")).toStdString();
        // home ends with a slash, e.g. /tmp/abc/, so paths such as home + "backup" are built by
        // plain concatenation.
        home = dir.path().toStdString() + "/";
        QDir().mkpath(dir.filePath(QStringLiteral("schemas")));
        QFile::copy(QStringLiteral(ZENDAL_TEST_DATA_DIR "/app/basic.zds"),
                    dir.filePath(QStringLiteral("schemas/basic.zds")));
        zendal::Wizard& wizard = form.wizard();
        wizard.host = &host;
        wizard.settings = &settings;
        wizard.programFolder = home;
        wizard.help = &help;
        wizard.clipboard = &clipboard;
    }
    // Replaces any earlier value of the same name; e.g. Store("backup", "0") before FormCreate
    // leaves CheckBox2 unchecked.
    void Store(const char* name, const char* value) { settings.values[{kKey, name}] = value; }
    std::string Panel(StatusPort::Panel panel) { return form.statusPort().PanelText(panel); }

    QTemporaryDir dir;
    std::string home;
    zendal::test::MemoryHost host;
    zendal::test::MemorySettingsStore settings;
    RecordingHelp help;
    RecordingClipboard clipboard;
    TForm1 form;
};

// Warns with the missing name and returns null, so a renamed button or action is named in the log
// before the caller uses the result.
QToolButton* Button(TForm1& form, const char* name) {
    auto* button = form.findChild<QToolButton*>(QString::fromLatin1(name));
    if (button == nullptr) {
        qWarning("no button %s", name);
    }
    return button;
}

QAction* Item(TForm1& form, const char* name) {
    auto* item = form.findChild<QAction*>(QString::fromLatin1(name));
    if (item == nullptr) {
        qWarning("no menu item %s", name);
    }
    return item;
}

}  // namespace

class TForm1Test : public QObject {
    Q_OBJECT

  private slots:
    // Checks the state straight after construction, before FormCreate reads any document or
    // settings. Each control is found by object name and checked to exist before it is read.
    void fieldControlsStartAtTheirValues() {
        TForm1 form(&messages_);
        QCOMPARE(form.windowTitle(), QStringLiteral("Zendal"));
        struct Expected {
            const char* name;
            QString text;
        };
        const Expected combos[] = {{"ComboBox1", "ALL"}, {"ComboBox3", "Global"},
                                   {"ComboBox2", ""},    {"ComboBox5", "en-us"},
                                   {"ComboBox4", ""},    {"scname", ""}};
        for (const Expected& e : combos) {
            auto* box = form.findChild<QComboBox*>(e.name);
            QVERIFY2(box != nullptr, e.name);
            QCOMPARE(box->currentText(), e.text);
        }
        QCOMPARE(form.ComboBox5->count(), 124);
        QCOMPARE(form.ComboBox4->count(), 71);
        QCOMPARE(form.ComboBox1->itemText(5), QStringLiteral("NOINDEX, FOLLOW"));
        const Expected lines[] = {{"Titlebox", ""}, {"Edit4", ""}, {"Edit6", ""},
                                  {"Edit7", ""},    {"Edit3", ""}, {"Edit2", "30 days"}};
        for (const Expected& e : lines) {
            auto* edit = form.findChild<QLineEdit*>(e.name);
            QVERIFY2(edit != nullptr, e.name);
            QCOMPARE(edit->text(), e.text);
        }
        QVERIFY(form.findChild<QPlainTextEdit*>("edit22") != nullptr);
        QVERIFY(form.findChild<QPlainTextEdit*>("edit1") != nullptr);
        QVERIFY(!form.findChild<QCheckBox*>("CheckBox1")->isChecked());
        QVERIFY(form.findChild<QCheckBox*>("CheckBox2")->isChecked());
        QVERIFY(!form.findChild<QCheckBox*>("CheckBox4")->isChecked());
        QCOMPARE(form.grid1->model()->rowCount(), 4);
    }

    // Every field of the table has its control, and its value goes there and back.
    void everyFieldOfTheTableGoesThroughItsControl() {
        TForm1 form(&messages_);
        zendal::WizardFields& fields = form.wizard().fields;
        // Each field is made to differ from its default: a flag is inverted, and a text is set
        // from its control name, e.g. the field of Edit4 gets "value of Edit4". A field that never
        // reaches its control, or comes back from another control, then fails the comparison.
        for (const zendal::WizardField& field : zendal::FieldTable::Fields()) {
            QVERIFY2(form.findChild<QWidget*>(field.control) != nullptr, field.control);
            if (field.checked != nullptr) {
                fields.*field.checked = !(fields.*field.checked);
            } else {
                fields.*field.text = std::string("value of ") + field.control;
            }
        }
        // The copy is what the controls should show. The fields are then reset to defaults, so the
        // values read back can only have come from the controls.
        const zendal::WizardFields shown = fields;
        form.FieldsToControls();
        fields = zendal::WizardFields{};
        form.ControlsToFields();
        for (const zendal::WizardField& field : zendal::FieldTable::Fields()) {
            if (field.checked != nullptr) {
                QVERIFY2(fields.*field.checked == shown.*field.checked, field.control);
            } else {
                QCOMPARE(fields.*field.text, shown.*field.text);
            }
        }
    }

    void aScreenSmallerThanTheWizardKeepsItsMenuOnIt() {
        TForm1 form(&messages_);
        // Holds only when the test screen is smaller than the form. The form's top-left corner
        // must then lie inside the available area, which keeps its menu bar reachable.
        const QRect available = form.screen()->availableGeometry();
        QVERIFY2(form.width() > available.width() || form.height() > available.height(),
                 "the test screen must be smaller than the wizard");
        QVERIFY(available.contains(form.geometry().topLeft()));
    }

    void enterDoesNotBreakTheKeyWords() {
        TForm1 form(&messages_);
        form.show();
        // Return must add no line break and must not disturb the text, so the two typed pieces
        // join into a single line.
        QTest::keyClicks(form.edit22, QStringLiteral("web"));
        QTest::keyClick(form.edit22, Qt::Key_Return);
        QTest::keyClicks(form.edit22, QStringLiteral(", meta"));
        QCOMPARE(form.edit22->toPlainText(), QStringLiteral("web, meta"));
    }

    void captionNamesTheDocumentWindowsFile() {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("index.html"));
        QVERIFY(QFile::copy(QStringLiteral(ZENDAL_TEST_DATA_DIR "/app/page.html"), page));
        const std::string home = dir.filePath(QStringLiteral("home")).toStdString() + "/";
        QVERIFY(QDir().mkpath(QString::fromStdString(home)));
        // Settings go through an ini store in the temporary home, so whatever close writes can be
        // read back from it.
        zendal::IniSettingsStore settings(home);

        TForm1 form(&messages_);
        zendal::DocumentWindow document(page.toStdString(), messages_);
        form.wizard().host = &document;
        form.wizard().settings = &settings;
        form.wizard().programFolder = home;  // its schemas folder is listed
        QVERIFY(QDir().mkpath(QString::fromStdString(home + "schemas")));
        form.FormCreate();
        QCOMPARE(form.windowTitle(), QStringLiteral("Zendal - ") + page);
        QCOMPARE(form.statusPort().PanelText(zendal::StatusPort::StatePanel), std::string("Ready"));
        // The status bar names the page and its state, and shows no placeholders.
        QCOMPARE(form.statusPort().PanelText(zendal::StatusPort::SparePanel),
                 std::string("index.html"));
        QCOMPARE(form.statusPort().PanelText(zendal::StatusPort::FileCounterPanel), std::string());
        // A page that opens without trouble shows no message at all.
        QVERIFY(messages_.shown.empty());

        // Closing writes the boxes into the values that exist.
        form.CheckBox4->setChecked(true);
        // Both boxes are set against their defaults, so the written values, removeblanks 1 and
        // backup 0, can only come from this close.
        form.CheckBox2->setChecked(false);
        QVERIFY(form.close());
        QVERIFY(settings.OpenKey("Software\\VELQ\\rodoru"));
        QCOMPARE(settings.ReadString("Software\\VELQ\\rodoru", "removeblanks"), std::string("1"));
        QCOMPARE(settings.ReadString("Software\\VELQ\\rodoru", "backup"), std::string("0"));
    }

    void withoutAHostTheCaptionNamesNoPage() {
        zendal::test::MemoryHost host;
        // The host fails when asked for the file name, and the form treats that as no open page:
        // the caption stays bare, one message is shown, and the state panel stays empty rather
        // than reading Ready.
        host.failFileName = true;
        TForm1 form(&messages_);
        form.wizard().host = &host;
        form.FormCreate();
        QCOMPARE(form.windowTitle(), QStringLiteral("Zendal"));
        QCOMPARE(messages_.Texts(),
                 std::vector<std::string>{
                     "No page is open. Open one in the document window (File > Open)."});
        QCOMPARE(form.statusPort().PanelText(zendal::StatusPort::StatePanel), std::string());
    }

    void pagesHaveTheirCaptionsAndInfoPanels() {
        TForm1 form(&messages_);
        // In a Qt caption a doubled ampersand shows as one literal ampersand, so these tabs read
        // "Key Words & Desc" and "Head Tags & Previews".
        const QStringList captions = {"1. Key Words && Desc",       "2. Options",
                                      "2.a Custom Meta Tags",       "3. Generate Tags",
                                      "Optional Meta Tag Analysis", "Head Tags && Previews"};
        const QStringList names = {"TabSheet1", "TabSheet2",  "Custom",
                                   "TabSheet5", "TabSheet12", "HeadTags"};
        // Captions and object names are checked by index, so the page order is fixed.
        QCOMPARE(form.PageControl101->count(), captions.size());
        for (int i = 0; i < captions.size(); ++i) {
            QCOMPARE(form.PageControl101->tabText(i), captions[i]);
            QCOMPARE(form.PageControl101->widget(i)->objectName(), names[i]);
        }
        QCOMPARE(form.findChild<QLabel*>("Info1")->text(),
                 QStringLiteral("\n\nThe Key Words and Description page allows you to:\n\n- Enter "
                                "Key Words\n- Enter Description\n- Enter Page Title\n\nRemember "
                                "the generator checks the characters that you specify in the "
                                "Body Check count.The default is the first 1000. Values up to "
                                "the entire content size are acceptable.\n\nYou can change the "
                                "Rule Base that controls the Body Check count on the Optional "
                                "Tag Analysis page."));
        QVERIFY(form.findChild<QLabel*>("Info2")->text().startsWith(
            "\n\nThe Options Page allows you to set:\n\nDocument Properties,"));
        QVERIFY(form.findChild<QLabel*>("Info2")->text().endsWith(
            "If you are unsure what to set S-BOTS (Robots) to, follow this simple rule:\n\nIf "
            "you want robots to index the page, choose ALL; if you do not, choose NOINDEX.\n\nDo "
            "not forget to use the Copyright Tag!"));
        QVERIFY(form.findChild<QLabel*>("Info5")->text().startsWith(
            "Congratulations! You are almost done.\n\nFrom this page"));
        QVERIFY(form.findChild<QLabel*>("Info5")->text().endsWith(
            "information.\n\nThanks for using Zendal!"));
        QCOMPARE(form.CheckBox1->text(), QStringLiteral("Use Pragma (Browser Cache = FALSE)"));
        QCOMPARE(form.CheckBox2->text(), QStringLiteral("Create Backup Files"));
        QCOMPARE(form.CheckBox4->text(), QStringLiteral("Remove '<meta' Blanks"));
        QCOMPARE(form.StatusBar1->findChildren<QLabel*>().size() >= 4, true);
    }

    void toolBarButtonsHaveCaptionsAndHints() {
        TForm1 form(&messages_);
        struct Expected {
            const char* name;
            const char* caption;
            const char* hint;
        };
        // Each entry gives the object name, the shown caption and the tool tip; a single ampersand
        // in a caption marks an access key.
        const Expected buttons[] = {
            {"SpeedButton2", "Refresh to Active Page", "Refresh to ColdFusion Active Page"},
            {"SpeedButton9", "Key Words", "Execute"},
            {"Button15", "Read Html", "Read Properties from HTML"},
            {"SpeedButton8", "Clear All", "Clear all current values"},
            {"savekeywds", "Next", "Save these values and continue"},
            {"button14", "Help", "Help"},
            {"SpeedButton15", "About", "About Zendal - HomeSite Edition"},
            {"SpeedButton4", "Spell Check &Key Words", "Spell Check The Key words Value"},
            {"SpeedButton5", "Spell Check &Description", "Spell Check The Description Value"},
            {"rhtmlopt", "Read Html", "Read HTML Properties"},
            {"SpeedButton7", "Clear All", "Clear All current values"},
            {"SpeedButton11", "Custom", "Edit"},
            {"HeadTagsButton", "Head Tags",
             "Edit the head tags of today's pages and see the previews"},
            {"SaveOpt", "Next", "Save Values and Continue"},
            {"Button12", "Help", "Help"},
            {"SpeedButton6", "Delete", "Delete the Active Schema"},
            {"button38", "Save", "Save Current Schema"},
            {"SpeedButton14", "Read HTML", "Read From HTML"},
            {"SpeedButton10", "Next", "Continue to Step 3"},
            {"SpeedButton3", "Help", "Help"},
            {"Button32", "Clipboard", "Copy Tags to the Clipboard"},
            {"Button34", "Update", "Write meta tags to your file"},
            {"Button17", "Help", "Help"},
            {"SpeedButton13", "Exit", "Exit"},
            {"SpeedButton16", "Clipboard", "Copy Report to the Clipboard"},
            {"SpeedButton12", "Edit Rules", "Edit the Rules Base"},
            {"SpeedButton1", "Examine Meta Tags Now", "Perform Meta Tag Analysis Now"},
            {"mta", "Help", "Help"},
            {"HeadTagsClear", "Clear All", "Clear the head tags of this page"},
            {"HeadTagsNext", "Next", "Save Values and Continue"},
            {"HeadTagsHelp", "Help", "Help"},
        };
        // Button returns null for a missing name, and the QVERIFY2 stops the test before the null
        // is used.
        for (const Expected& e : buttons) {
            QToolButton* button = Button(form, e.name);
            QVERIFY2(button != nullptr, e.name);
            QCOMPARE(button->text(), QString::fromUtf8(e.caption));
            QCOMPARE(button->toolTip(), QString::fromUtf8(e.hint));
        }
        QCOMPARE(form.Titlebox->toolTip(), QStringLiteral("Title of the document"));
        QCOMPARE(form.Edit2->toolTip(),
                 QStringLiteral(" Instructs search engine crawlers when to return (Default: 30 "
                                "Days) "));
    }

    // Every text a user reads in the window: labels, captions, hints and list entries.
    static QStringList ShownTexts(QWidget& window) {
        QStringList texts;
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            texts << widget->toolTip() << widget->statusTip();
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                texts << label->text();
            } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
                texts << group->title();
            } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                texts << button->text();
            } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                for (int i = 0; i < combo->count(); ++i) {
                    texts << combo->itemText(i);
                }
            }
        }
        for (QAction* action : window.findChildren<QAction*>()) {
            texts << action->text() << action->statusTip();
        }
        return texts;
    }

    void labelsHintsAndListsAreSpeltRight() {
        TForm1 form(&messages_);
        // The texts are joined with newlines so that a searched phrase cannot match across the end
        // of one text and the start of the next.
        const QString shown = ShownTexts(form).join(QLatin1Char('\n'));
        const char* const misspelt[] = {"Repition",   "Avaition",       "istructs",
                                        "occurences", "s-bots Robots)", "ALL if you do not"};
        // Each misspelling must be absent and each corrected wording present; the failure message
        // names the text that failed.
        for (const char* word : misspelt) {
            QVERIFY2(!shown.contains(QLatin1String(word)), word);
        }
        const char* const corrected[] = {
            "Aviation", "The Reply to e-mail address instructs visitors",
            "If you are unsure what to set S-BOTS (Robots) to, follow this simple rule:",
            "If you want robots to index the page, choose ALL; if you do not, choose NOINDEX."};
        for (const char* text : corrected) {
            QVERIFY2(shown.contains(QLatin1String(text)), text);
        }
    }

    void menuHasItsItemsHintsAndSeparators() {
        TForm1 form(&messages_);
        // "-" stands for a separator; the hint (the tool tip, which is the caption without its
        // access key when none is given) follows each item's caption after "|".
        const QStringList expected = {
            "&File",
            "Refresh From ColdFusion Studio|Refresh Active Document Properties from HomeSite",
            "&Audit Folder...|List the title, description and problems of every page of a folder",
            "-",
            "E&xit Zendal|Exit Zendal for HomeSite",
            "Set&tings",
            "Meta Tag &Analysis Rule Base|Update meta Tag Analysis Rule Base",
            "&Run",
            "Key Word &Generator|Run the Key Word Generator",
            "MetaTag &Analysis|Run Metata Tag  Analysis on the current document",
            "-",
            "Meta Tag Update|Update Document with Meta Tags",
            "Se&lect",
            "&1. Key Words && Description Page|Select Page One for View/Edit",
            "&2. Options Page|Select Page Two for View/Edit",
            "&2.a Custom Meta Data|Select Page 2.a for View/Edit",
            "&3. Generate Tags Page|Select Page Three for View/Edit",
            "-",
            "&Optional Meta Tag Analysis|Select the Optional Meta Tag Analysis Page for View/Edit",
            "&Head Tags && Previews|Select the Head Tags and Previews Page for View/Edit",
            "T&ools",
            "&Show Active Document Name|Display Active Document Name (Document That will be "
            "updated",
            "-",
            "&Install Desktop Entry|Put Zendal into the applications menu and into \"Open With\" "
            "for HTML pages",
            "&Help",
            "&Contents|Contents",
            "&What's New|What's New",
            "Help for the current &page|Help for the current page",
            "&Using the Key Word Generator|Using the Key Word Generator",
            "&How Zendal works with its document window|How Zendal works with its document window",
            "-",
            "&Web Site Promotion FAQS|Web Site Promotion FAQS",
            "&Meta Tags Supported by Zendal|Meta Tags Supported by Zendal",
            "&Creating your Web Document|Creating your Web Document",
            "-",
            "&About Zendal|About Zendal"};
        QStringList shown;
        // Walks every top-level menu and its items. An item becomes "-" for a separator, or
        // caption|tool tip such as "&Contents|Contents", and the whole list must match in order,
        // separators included.
        for (QAction* menuAction : form.menuBar()->actions()) {
            shown << menuAction->text();
            for (QAction* item : menuAction->menu()->actions()) {
                shown << (item->isSeparator() ? QStringLiteral("-")
                                              : item->text() + "|" + item->toolTip());
            }
        }
        QCOMPARE(shown, expected);
    }

    // The hints are tool tips: resting on a button or a menu item leaves the four panels as
    // they are.
    void hintsLeaveTheStatusPanelsShowing() {
        Bench bench(messages_);
        TForm1& form = bench.form;
        // The form is started and shown, so the panels hold their start-up texts while the hints
        // are exercised.
        form.FormCreate();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QList<QLabel*> panels = form.StatusBar1->findChildren<QLabel*>();
        // Exactly four labels here, where the caption test only asks for four or more.
        QCOMPARE(panels.size(), 4);
        const std::string message = bench.Panel(StatusPort::MessagePanel);
        // No widget may carry a status tip, because the status bar would show it in place of the
        // panels.
        for (QWidget* widget : form.findChildren<QWidget*>()) {
            QVERIFY2(widget->statusTip().isEmpty(), qPrintable(widget->objectName()));
        }
        for (QAction* item : form.findChildren<QAction*>()) {
            // showStatusText sends the action's status tip to the form. The bar's temporary
            // message must stay empty, since in Qt such a message hides the normal panel widgets
            // checked next.
            item->showStatusText(&form);
            QVERIFY2(form.StatusBar1->currentMessage().isEmpty(), qPrintable(item->objectName()));
        }
        for (QLabel* panel : panels) {
            QVERIFY(panel->isVisible());
        }
        // The message panel text from start-up must be unchanged after resting on every item.
        QCOMPARE(bench.Panel(StatusPort::MessagePanel), message);
        QCOMPARE(Item(form, "RunKeyWordGenerator1")->toolTip(),
                 QStringLiteral("Run the Key Word Generator"));
    }

    // Answering No to the refresh question, or a host that names no page, changes nothing: the
    // caption keeps naming the page that the wizard holds.
    void aRefreshThatDoesNotHappenKeepsTheCaption() {
        Bench bench(messages_);
        TForm1& form = bench.form;
        form.FormCreate();
        const QString caption = form.windowTitle();
        // Before any refresh, the caption names the in-memory host's file.
        QCOMPARE(caption, QStringLiteral("Zendal - /site/page.html"));
        form.Titlebox->setText(QStringLiteral("typed"));
        bench.host.fileName = "/site/other.html";
        // The single scripted No answers the refresh question, so neither the caption nor the
        // typed title may change.
        messages_.answers = {false};
        Button(form, "SpeedButton2")->click();
        QCOMPARE(form.windowTitle(), caption);
        QCOMPARE(form.Titlebox->text(), QStringLiteral("typed"));

        messages_.shown.clear();
        // A host that then fails to name its file gives only kHostFailure, and the caption still
        // stays.
        bench.host.failFileName = true;
        Button(form, "SpeedButton2")->click();
        QCOMPARE(messages_.Texts(), std::vector<std::string>{zendal::StartUp::kHostFailure});
        QCOMPARE(form.windowTitle(), caption);
    }

    void pageEntryWritesItsTexts() {
        Bench bench(messages_);
        TForm1& form = bench.form;
        // Starts on the options page so that selecting page one is a real move.
        form.PageControl101->setCurrentWidget(form.TabSheet2);
        form.findChild<QAction*>("KeyWordsDescriptionPage1")->trigger();
        QCOMPARE(form.PageControl101->currentWidget(), form.TabSheet1);
        QCOMPARE(bench.Panel(StatusPort::MessagePanel),
                 std::string("Complete Key Words, Description and Title"));
        Item(form, "OptionalMetaTagAnalysis1")->trigger();
        QCOMPARE(form.PageControl101->currentWidget(), form.TabSheet12);
        QCOMPARE(bench.Panel(StatusPort::MessagePanel), std::string("Meta Tag analysis functions"));
        // Called directly rather than through a page change; it replaces the message panel text
        // with the analysis prompt.
        form.TabSheet13Enter();
        QCOMPARE(bench.Panel(StatusPort::MessagePanel), std::string("Run meta tag analysis"));
        // Next and Custom buttons and the Select menu move between the pages.
        const std::pair<const char*, QWidget*> moves[] = {
            {"savekeywds", form.TabSheet2},    {"SpeedButton11", form.Custom},
            {"SaveOpt", form.TabSheet5},       {"SpeedButton10", form.TabSheet5},
            {"HeadTagsButton", form.HeadTags}, {"HeadTagsNext", form.TabSheet5}};
        // The clicks run in order, each from wherever the previous one left the form, and each
        // must land on the page paired with it.
        for (const auto& [name, page] : moves) {
            Button(form, name)->click();
            QCOMPARE(form.PageControl101->currentWidget(), page);
        }
    }

    void helpOpensTheContextOfEveryItemAndPage() {
        Bench bench(messages_);
        TForm1& form = bench.form;
        // Each Help menu item must send exactly one context number to the help port, the one
        // paired with it here.
        const std::pair<const char*, int> items[] = {{"Contents1", 0},
                                                     {"WhatsNew1", 77},
                                                     {"UsingTheKeyWordGenerator1", 17},
                                                     {"HowZendalWorks1", 11},
                                                     {"WebSitePromotionFAQS1", 13},
                                                     {"MetaTagsSupported1", 18},
                                                     {"CreatingYourWebDocument1", 8}};
        for (const auto& [name, context] : items) {
            bench.help.contexts.clear();
            Item(form, name)->trigger();
            QCOMPARE(bench.help.contexts, std::vector<int>{context});
        }
        const std::pair<QWidget*, std::pair<const char*, int>> pages[] = {
            {form.TabSheet1, {"button14", 1}},  {form.TabSheet2, {"Button12", 2}},
            {form.Custom, {"SpeedButton3", 3}}, {form.TabSheet5, {"Button17", 4}},
            {form.TabSheet12, {"mta", 5}},      {form.HeadTags, {"HeadTagsHelp", 6}}};
        // On each page, the current-page Help item and that page's Help button must both send the
        // same context, e.g. 2 on TabSheet2, giving {2, 2}. The page is made current first because
        // the menu item goes by the current page.
        for (const auto& [page, button] : pages) {
            form.PageControl101->setCurrentWidget(page);
            bench.help.contexts.clear();
            Item(form, "HelpForCurrentPage1")->trigger();
            Button(form, button.first)->click();
            QCOMPARE(bench.help.contexts, (std::vector<int>{button.second, button.second}));
        }
    }

    void everyHelpContextHasAPage() {
        // Every listed help context must map to a file that exists under the help folder.
        for (const zendal::HelpPage& page : zendal::kHelpPages) {
            const QString path =
                zendal::HelpWindow::Folder() + "/" + zendal::HelpWindow::PageOf(page.context);
            QVERIFY2(QFile::exists(path), qPrintable(path));
        }
        QWidget owner;
        zendal::HelpWindow help(&owner);
        // ShowContext loads the page into the window's browser; the first check reads the loaded
        // text, the second the source URL.
        help.ShowContext(zendal::HelpContext::MetaTags);
        QVERIFY(help.Browser()->toPlainText().contains("Meta Tags Supported by Zendal"));
        help.ShowContext(zendal::HelpContext::CustomPage);
        QVERIFY(help.Browser()->source().toString().endsWith("custom-page.html"));
    }

    // Every page says what it is for, what its controls do, and gives an example; none speaks
    // of parts that are still to come or of an editor that the program does not have, and the
    // contents link every page.
    void everyHelpPageIsTrueOfTheProgramAndLinkedFromTheContents() {
        QWidget owner;
        zendal::HelpWindow help(&owner);
        help.ShowContext(zendal::HelpContext::Contents);
        // The contents page's HTML is kept, to check later that it names every other page's file.
        const QString contents = help.Browser()->toHtml();
        const char* const untrue[] = {"not ready", "not yet", "ColdFusion", "HomeSite"};
        for (const zendal::HelpPage& page : zendal::kHelpPages) {
            help.ShowContext(page.context);
            // Each page must load from its own file, avoid the listed phrases in any letter case,
            // and contain the word Example.
            QVERIFY2(help.Browser()->source().toString().endsWith(QLatin1String(page.file)),
                     page.file);
            const QString text = help.Browser()->toPlainText();
            for (const char* phrase : untrue) {
                QVERIFY2(!text.contains(QLatin1String(phrase), Qt::CaseInsensitive),
                         qPrintable(QString::fromLatin1(page.file) + ": " + phrase));
            }
            QVERIFY2(text.contains(QLatin1String("Example")), page.file);
            // The contents page itself need not appear in the contents.
            if (page.context != zendal::HelpContext::Contents) {
                QVERIFY2(contents.contains(QLatin1String(page.file)), page.file);
            }
        }
    }

    void spellingWindowHelpOpensItsOwnPage() {
        Bench bench(messages_);
        // The field is cleared, yet the click still creates the spelling window as a descendant of
        // the form, where its Help button is found.
        bench.form.edit22->clear();
        Button(bench.form, "SpeedButton4")->click();  // makes the spelling window
        auto* helpButton = bench.form.findChild<QPushButton*>(QStringLiteral("btnHelp"));
        QVERIFY(helpButton != nullptr);
        QVERIFY(helpButton->isEnabled());
        helpButton->click();
        // The help browser is also found among the form's descendants, showing the spelling page.
        auto* browser = bench.form.findChild<QTextBrowser*>(QStringLiteral("HelpBrowser"));
        QVERIFY(browser != nullptr);
        QVERIFY(browser->source().toString().endsWith(QStringLiteral("spelling-dialog.html")));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("The spelling window")));
    }

    void startUpReadsTheDocumentAndTheStoredSchema() {
        Bench bench(messages_);
        // The stored schema name matches the basic.zds that Bench copied into schemas, and backup
        // 0 must leave CheckBox2 unchecked.
        bench.Store("schema", "basic");
        bench.Store("backup", "0");
        bench.form.FormCreate();
        // A clean start shows no message.
        QCOMPARE(messages_.Texts(), std::vector<std::string>{});
        QCOMPARE(bench.form.windowTitle(), QStringLiteral("Zendal - /site/page.html"));
        QCOMPARE(bench.form.Titlebox->text(), QStringLiteral("Garden tools"));
        QCOMPARE(bench.form.edit22->toPlainText(), QStringLiteral("spade, rake"));
        QCOMPARE(bench.form.scname->currentText(), QStringLiteral("basic"));
        QCOMPARE(bench.form.wizard().fields.grid1.size(), std::size_t(2));
        QCOMPARE(bench.form.wizard().fields.grid1[1].name, std::string("DC.creator"));
        QCOMPARE(bench.form.wizard().fields.grid1[1].value, std::string("Ann Gardener"));
        QVERIFY(!bench.form.CheckBox2->isChecked());
        // Start-up ends on the first page with the key words field focused.
        QCOMPARE(bench.form.PageControl101->currentWidget(), bench.form.TabSheet1);
        QCOMPARE(bench.form.focusWidget(), bench.form.edit22);
        QCOMPARE(bench.Panel(StatusPort::StatePanel), std::string("Ready"));
    }

    void aMissingSchemaEndsTheStartUp() {
        Bench bench(messages_);
        // No schemas/gone.zds exists, so start-up stops with its error message.
        bench.Store("schema", "gone");
        bench.form.FormCreate();
        QCOMPARE(messages_.Texts(),
                 std::vector<std::string>{"An Error has occurred, Zendal could not Start."});
        // The host's recorded calls must not include Text, so the page body is never read once the
        // schema fails. The caption was already set from the file name.
        QVERIFY(std::find(bench.host.calls.begin(), bench.host.calls.end(), "Text") ==
                bench.host.calls.end());
        QCOMPARE(bench.form.Titlebox->text(), QString());
        QCOMPARE(bench.form.windowTitle(), QStringLiteral("Zendal - /site/page.html"));
    }

    void aMissingSettingsKeyKeepsTheBoxesAndIsNotWritten() {
        Bench bench(messages_);
        // Nothing was stored, so the boxes keep their constructor defaults and bodychk stays
        // empty.
        bench.form.FormCreate();
        QVERIFY(bench.settings.keys.count(kKey) == 1);
        QVERIFY(bench.form.CheckBox2->isChecked());
        QVERIFY(!bench.form.CheckBox4->isChecked());
        QCOMPARE(bench.form.wizard().ruleBase.bodychk, std::string());
        bench.form.close();
        // Closing writes nothing into the store and leaves the wizard without a host.
        QVERIFY(bench.settings.values.empty());
        QVERIFY(bench.form.wizard().host == nullptr);
    }

    void withoutAHostReadingSaysNoFile() {
        Bench bench(messages_);
        // A null host gives the no-page message at start-up, and Read Html then gives its own
        // message instead of reading anything.
        bench.form.wizard().host = nullptr;
        bench.form.FormCreate();
        QCOMPARE(messages_.Texts(),
                 std::vector<std::string>{
                     "No page is open. Open one in the document window (File > Open)."});
        messages_.shown.clear();
        Button(bench.form, "Button15")->click();
        QCOMPARE(messages_.Texts(), std::vector<std::string>{"No File Selected."});
    }

    void refreshPicksUpTheDocumentOpenedSince() {
        Bench bench(messages_);
        // A document window with an empty path starts without a page, so start-up reports that no
        // page is open.
        zendal::DocumentWindow document(std::string(), messages_);
        bench.form.wizard().host = &document;
        bench.form.FormCreate();
        QCOMPARE(messages_.Texts(),
                 std::vector<std::string>{
                     "No page is open. Open one in the document window (File > Open)."});
        messages_.shown.clear();
        const QString page = bench.dir.filePath(QStringLiteral("page.html"));
        QVERIFY(QFile::copy(QStringLiteral(ZENDAL_TEST_DATA_DIR "/app/page.html"), page));
        // The page is opened only after start-up; refresh must then read it, showing the success
        // message and taking the caption and title from the file.
        QVERIFY(document.Open(page.toStdString()));
        Button(bench.form, "SpeedButton2")->click();
        QCOMPARE(messages_.Texts(), std::vector<std::string>{"File Refreshed Successfully!"});
        QCOMPARE(bench.form.windowTitle(), QStringLiteral("Zendal - ") + page);
        QCOMPARE(bench.form.Titlebox->text(), QStringLiteral("Garden tools"));
    }

    // Opening, reloading or closing a page in the document window moves the wizard to it: it
    // reads the new page, and writes to it only.
    void theWizardFollowsTheDocumentWindow() {
        // cleanup does not clear the recorded questions, so they are emptied here and again at the
        // end so that other tests are not affected.
        messages_.questions.clear();
        Bench bench(messages_);
        TForm1& form = bench.form;
        const QString pageA = bench.dir.filePath(QStringLiteral("a.html"));
        const QString pageB = bench.dir.filePath(QStringLiteral("b.html"));
        QVERIFY(QFile::copy(QStringLiteral(ZENDAL_TEST_DATA_DIR "/app/page.html"), pageA));
        QFile b(pageB);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.write("<html><head><title>Bee keeping</title></head><body>hives</body></html>");
        b.close();
        zendal::DocumentWindow document(pageA.toStdString(), messages_);
        form.wizard().host = &document;
        // The form follows the document window from here on, and the link is made before
        // FormCreate reads the first page.
        form.FollowDocumentWindow(document);
        form.FormCreate();
        QCOMPARE(form.Titlebox->text(), QStringLiteral("Garden tools"));

        // Untouched values follow without a question.
        QVERIFY(document.Open(pageB.toStdString()));
        QVERIFY(messages_.questions.empty());
        QCOMPARE(form.Titlebox->text(), QStringLiteral("Bee keeping"));
        QCOMPARE(form.edit22->toPlainText(), QString());
        // b.html has no key words, so edit22 is emptied, and the caption and spare panel name the
        // new page.
        QCOMPARE(form.windowTitle(), QStringLiteral("Zendal - ") + pageB);
        QCOMPARE(bench.Panel(StatusPort::SparePanel), std::string("b.html"));

        // Update writes into the page shown, and backs that page up.
        form.edit22->setPlainText(QStringLiteral("bees, honey"));
        form.PageControl101->setCurrentWidget(form.TabSheet5);
        messages_.shown.clear();
        // Update is clicked from the generate page and writes into the document window's editor.
        Button(form, "Button34")->click();
        QCOMPARE(messages_.Texts().back(), std::string("Successfully Wrote Tags To 1 Files"));
        QVERIFY(document.editor()->text().contains("bees, honey"));
        // Backups go under the backup folder's copy of the page's folder path.
        const QString backups =
            QString::fromStdString(bench.home) + "backup" + QFileInfo(pageB).absolutePath() + "/";
        QVERIFY(QFile::exists(backups + "b.html.~1~"));
        QVERIFY(!QFile::exists(backups + "a.html.~1~"));

        // The tag lines on page 3 follow too.
        document.askToSave = [](const QString&) {
            return zendal::DocumentWindow::CloseAnswer::Discard;
        };
        QVERIFY(document.Open(pageA.toStdString()));
        // TagLines is rebuilt for each page opened: page A's key words appear, then are gone again
        // for page B.
        QVERIFY(form.TagLines->toPlainText().contains("spade, rake"));
        QVERIFY(document.Open(pageB.toStdString()));
        QVERIFY(!form.TagLines->toPlainText().contains("spade, rake"));

        // Values typed and never written are dropped only when the user says so.
        form.Titlebox->setText(QStringLiteral("typed"));
        // With the title typed over, opening A asks the drop-edits question once. No keeps the
        // typed title, yet the caption still moves to A.
        messages_.answers = {false};
        QVERIFY(document.Open(pageA.toStdString()));
        QCOMPARE(messages_.questions, std::vector<std::string>{TForm1::kDropEditsQuestion});
        QCOMPARE(form.Titlebox->text(), QStringLiteral("typed"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Zendal - ") + pageA);
        // Yes to the same question on reload replaces the typed title with the page's own.
        messages_.answers = {true};
        QVERIFY(document.Reload());
        QCOMPARE(form.Titlebox->text(), QStringLiteral("Garden tools"));

        // Without a page, the commands that need one say so and do nothing else.
        QVERIFY(document.CloseDocument());
        QCOMPARE(form.windowTitle(), QStringLiteral("Zendal"));
        messages_.shown.clear();
        Button(form, "Button34")->click();
        Button(form, "SpeedButton1")->click();
        Button(form, "SpeedButton9")->click();
        // Update, analysis and Key Words each give only kNoPage, and the update's completion text
        // must never reach the message panel.
        QCOMPARE(messages_.Texts(), std::vector<std::string>(3, TForm1::kNoPage));
        QVERIFY(bench.Panel(StatusPort::MessagePanel) != "Completed HTML Update");
        messages_.questions.clear();
    }

    // Exit closes the document window first: Cancel at its question keeps both windows; closing
    // either window by another route ends both once nothing is unsaved.
    void exitWithUnsavedWorkCanBeCancelled() {
        Bench bench(messages_);
        TForm1& form = bench.form;
        const QString page = bench.dir.filePath(QStringLiteral("page.html"));
        QVERIFY(QFile::copy(QStringLiteral(ZENDAL_TEST_DATA_DIR "/app/page.html"), page));
        zendal::DocumentWindow document(page.toStdString(), messages_);
        form.wizard().host = &document;
        form.FollowDocumentWindow(document);
        form.FormCreate();
        form.show();
        document.show();
        // The appended line leaves the editor unsaved, so closing the document calls askToSave,
        // which counts each call in asked.
        document.editor()->append(QStringLiteral("\n<!-- changed -->"));
        auto answer = zendal::DocumentWindow::CloseAnswer::Cancel;
        int asked = 0;
        document.askToSave = [&](const QString&) {
            ++asked;
            return answer;
        };
        // Exit asks once; Cancel keeps both windows visible.
        Button(form, "SpeedButton13")->click();
        QCOMPARE(asked, 1);
        QVERIFY(form.isVisible());
        QVERIFY(document.isVisible());

        answer = zendal::DocumentWindow::CloseAnswer::Discard;
        // Closing the document window with Discard also hides the form, and the question is asked
        // only once more.
        QVERIFY(document.close());
        QVERIFY(!document.isVisible());
        QVERIFY(!form.isVisible());
        QCOMPARE(asked, 2);
    }

    void generateTagsPageShowsCopiesAndWritesTheTags() {
        Bench bench(messages_);
        bench.form.FormCreate();
        messages_.shown.clear();
        bench.form.Edit7->setText(QStringLiteral("Ann Example"));
        // Entering the generate page builds TagLines from the current fields, so the text typed
        // into Edit7 appears there.
        bench.form.PageControl101->setCurrentWidget(bench.form.TabSheet5);
        QVERIFY(bench.form.TagLines->toPlainText().contains("Ann Example"));
        Button(bench.form, "Button32")->click();
        // The clipboard must receive exactly the tag text shown.
        QCOMPARE(bench.clipboard.texts.back(), bench.form.TagLines->toPlainText().toStdString());
        // With backups off, Update only writes the tags into the in-memory host's text.
        bench.form.CheckBox2->setChecked(false);
        Button(bench.form, "Button34")->click();
        QVERIFY(bench.host.text.find("Ann Example") != std::string::npos);
        QCOMPARE(messages_.Texts().back(), std::string("Successfully Wrote Tags To 1 Files"));
    }

    void spellCheckButtonsCheckTheirOwnField() {
        Bench bench(messages_);
        messages_.shown.clear();
        // Each empty field gives its own message and nothing more, in click order.
        bench.form.edit22->clear();
        Button(bench.form, "SpeedButton4")->click();
        bench.form.edit1->clear();
        Button(bench.form, "SpeedButton5")->click();
        QCOMPARE(messages_.Texts(),
                 (std::vector<std::string>{zendal::SpellCheckButtons::kNoKeyWords,
                                           zendal::SpellCheckButtons::kNoDescription}));
    }

    void clearAllEmptiesItsPagesFields() {
        Bench bench(messages_);
        TForm1& form = bench.form;
        form.FormCreate();
        // CheckBox1 is checked to show that the options Clear All empties the combo boxes and
        // Edit2, whose default is 30 days, but leaves this box as it is.
        form.CheckBox1->setChecked(true);
        // Page one's Clear All empties the key words, description and title.
        Button(form, "SpeedButton8")->click();
        QCOMPARE(form.edit22->toPlainText() + form.edit1->toPlainText() + form.Titlebox->text(),
                 QString());
        Button(form, "SpeedButton7")->click();
        for (QComboBox* box :
             {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4, form.ComboBox5}) {
            QCOMPARE(box->currentText(), QString());
        }
        QCOMPARE(form.Edit2->text(), QString());
        QVERIFY(form.CheckBox1->isChecked());
    }

    void toolsMenuAsksTheHostAndInstallsTheDesktopEntry() {
        Bench bench(messages_);
        // The item shows the host's file name; when the host cannot give one, it shows a failure
        // message instead.
        Item(bench.form, "ShowActiveDocumentName1")->trigger();
        QCOMPARE(messages_.Texts(), std::vector<std::string>{"/site/page.html"});
        messages_.shown.clear();
        bench.host.failFileName = true;
        Item(bench.form, "ShowActiveDocumentName1")->trigger();
        QCOMPARE(messages_.Texts(),
                 std::vector<std::string>{"Could not get Active Document Name!"});

        // The item says what it does and confirms the file it wrote, or says why it could not.
        QCOMPARE(Item(bench.form, "AddZendal1")->text(), QStringLiteral("&Install Desktop Entry"));
        QCOMPARE(bench.form.findChild<QMenu*>(QStringLiteral("ColdFusion1"))->title(),
                 QStringLiteral("T&ools"));
        // programFile is the path that the desktop entry's Exec line must quote.
        bench.form.programFile = "/opt/zendal/bin/zendal";
        const std::string entry = bench.dir.filePath(QStringLiteral("apps")).toStdString();
        const std::string blocked = bench.home + "settings-file/apps";
        // A plain file named settings-file sits where the blocked case needs a folder, so writing
        // blocked/zendal.desktop fails with Not a directory.
        QFile blocker(bench.dir.filePath(QStringLiteral("settings-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        struct InstallCase {
            std::string folder;
            std::string message;
        };
        // Each case sets the applications folder and expects exactly one message: the installed
        // notice plus the file path, or the failure notice followed by the reasons.
        const InstallCase cases[] = {
            {entry, std::string(TForm1::kDesktopEntryInstalled) + entry + "/zendal.desktop"},
            {blocked, std::string(TForm1::kDesktopEntryFailure) + "\nCannot create file " +
                          blocked + "/zendal.desktop\n" + blocked +
                          "/zendal.desktop: Not a directory"},
        };
        for (const InstallCase& c : cases) {
            messages_.shown.clear();
            bench.form.applicationsFolder = c.folder;
            Item(bench.form, "AddZendal1")->trigger();
            QCOMPARE(messages_.Texts(), std::vector<std::string>{c.message});
        }
        // The written entry runs the quoted program path with %f, the desktop entry field code for
        // a single file.
        QVERIFY(ReadAll(QString::fromStdString(entry + "/zendal.desktop"))
                    .contains("Exec=\"/opt/zendal/bin/zendal\" %f"));
    }

    void analysisRunsOverTheFieldsAsTyped() {
        Bench bench(messages_);
        TForm1& form = bench.form;
        // Rule values are stored before FormCreate so that the analysis runs with them.
        const std::pair<const char*, const char*> rules[] = {
            {"keywords-r", "1"}, {"bodychk", "1000"}, {"keywords", "1000"}, {"description", "200"}};
        for (const auto& [name, value] : rules) {
            bench.Store(name, value);
        }
        form.FormCreate();
        form.PageControl101->setCurrentWidget(form.TabSheet2);
        // Key words are typed on the options page, and analysis is run from the menu without
        // leaving that page; the form must move to the analysis page, and the report must use the
        // field as typed.
        form.edit22->setPlainText("garden, garden, tools");
        Item(form, "MetaTagAnalysis1")->trigger();
        QCOMPARE(form.PageControl101->currentWidget(), form.TabSheet12);
        auto* report = form.findChild<QPlainTextEdit*>("SubmitReady");
        QVERIFY(report->toPlainText().contains("garden"));
        // The report is copied to the clipboard exactly once.
        Button(form, "SpeedButton16")->click();
        QCOMPARE(bench.clipboard.texts.size(), std::size_t(1));
        QVERIFY(QString::fromStdString(bench.clipboard.texts[0]).contains("garden"));
    }

    // QtTest runs this after every test function; it clears only the shown messages.
    void cleanup() { messages_.shown.clear(); }

  private:
    // One scripted port for every test; the forms built in each test take its address.
    zendal::test::ScriptedMessagePort messages_;
};

// QTEST_MAIN supplies main; the moc include is needed because the Q_OBJECT class is defined in
// this file.
QTEST_MAIN(TForm1Test)
#include "TForm1Test.moc"
