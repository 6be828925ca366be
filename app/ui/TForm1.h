#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "analysis/MetaTagAnalysis.h"
#include "app/ui/HelpWindow.h"
#include "app/ui/QtClipboardPort.h"
#include "app/ui/QtMessagePort.h"
#include "app/ui/QtStatusPort.h"
#include "base/FieldTable.h"
#include "base/StartUp.h"
#include "base/Wizard.h"
#include "custom/ui/MetaGrid.h"
#include "head/ReadCommands.h"
#include "spell/ui/QtSpellChecker.h"
#include "update/TagGeneration.h"
#include "update/UpdateCommand.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QToolButton;

namespace zendal {

class AnalysisPage;
class CustomPage;
class DocumentWindow;
class HeadPreview;
class LengthGauge;
class SiteWindow;
class Tpoledit;

// The main wizard window. It owns the wizard state and shows it in its controls, each named
// (member and object name) after the field it holds. Commands work on the Wizard: every handler
// runs through RunCommand, which copies the controls into the fields before the command and back
// after it, and shows a failure that the command did not handle.
class TForm1 : public QMainWindow {
    Q_OBJECT

  public:
    static constexpr const char* kDesktopEntryFailure = "Could not install the desktop entry.";
    static constexpr const char* kDesktopEntryInstalled =
        "Zendal is now in the applications menu and in \"Open With\" for HTML pages. Desktop "
        "entry written: ";
    static constexpr const char* kNameFailure = "Could not get Active Document Name!";
    static constexpr const char* kToolbarHint = "Run Zendal - The Metadata Composer";
    static constexpr const char* kNoPage = StartUp::kHostFailure;
    static constexpr const char* kDropEditsQuestion =
        "The wizard holds values that were not written to the page. Read the page that the "
        "document window shows now, and drop them?";

    // Message boxes go to the window's own boxes unless another port is given (tests).
    explicit TForm1(MessagePort* messages = nullptr, QWidget* parent = nullptr);
    ~TForm1() override;

    Wizard& wizard() { return wizard_; }
    MessagePort& messagePort() { return wizard_.messages; }
    QtStatusPort& statusPort() { return status_; }

    // Start-up over the host, the settings and the program folder already set in the wizard.
    void FormCreate();
    // Writes the settings back and releases the host; runs when the window closes.
    void FormClose();

    void FieldsToControls();
    void ControlsToFields();

    // The wizard works on the page that the document window shows: when it shows another page
    // or none, the wizard reads that page as a refresh does (asking first only when it holds
    // values that were never written). Closing the wizard closes the document window first,
    // whose Cancel keeps both open; closing the document window closes the wizard.
    void FollowDocumentWindow(DocumentWindow& document);

    // The rule base window of Edit Rules, made by the program entry right after this window;
    // made on first use when none was given.
    void SetRuleBaseWindow(Tpoledit* window) { ruleBaseWindow_ = window; }
    // Shows the about box; set by the program entry.
    std::function<void()> showAboutBox;
    // The program that the desktop entry starts, and the folder it is written into.
    std::string programFile;
    std::string applicationsFolder;

    // Page 1.
    void SpeedButton2Click();   // Refresh to Active Page
    void SpeedButton9Click();   // Key Words
    void Button15Click();       // Read Html
    void SpeedButton8Click();   // Clear All
    void savekeywdsClick();     // Next
    void SpeedButton15Click();  // About
    // Page 2.
    void rhtmloptClick();
    void SpeedButton7Click();  // Clear All
    // Page 2.a.
    void SpeedButton14Click();
    // Page 3.
    void Button32Click();  // Clipboard
    void Button34Click();  // Update
    // Head tags page.
    void HeadTagsClearClick();  // Clear All
    // Analysis page.
    void SpeedButton1Click();   // Examine Meta Tags Now
    void SpeedButton16Click();  // Clipboard
    void SpeedButton12Click();  // Edit Rules
    // Menu File: the site window on the pages of a folder, which opens a page in the document
    // window on a double-click.
    void AuditFolder1Click();
    // Asked for the folder to audit; a folder dialog unless replaced (empty: none).
    std::function<QString()> askForFolder;
    SiteWindow* siteWindow() const { return siteWindow_; }
    // Menu Tools.
    void ShowActiveDocumentName1Click();
    void AddZendal1Click();
    // Help of the page on show.
    void HelpForCurrentPage1Click();
    void ShowHelp(HelpContext context);
    HelpContext CurrentPageHelpContext() const;

    // Page entry.
    void TabSheet1Enter();
    void TabSheet5Enter();
    void TabSheet12Enter();
    void TabSheet13Enter();
    void HeadTagsEnter();

    // Pages.
    QTabWidget* PageControl101;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* Custom;
    QWidget* TabSheet5;
    QWidget* TabSheet12;
    QWidget* HeadTags;  // the head tags of today's pages, with the previews

    // Wizard fields.
    QPlainTextEdit* edit22;  // key words
    QPlainTextEdit* edit1;   // description
    QLineEdit* Titlebox;
    QLineEdit* Edit4;      // generator
    QComboBox* ComboBox1;  // robots
    QComboBox* ComboBox3;  // distribution
    QComboBox* ComboBox2;  // rating
    QComboBox* ComboBox5;  // language
    QLineEdit* Edit6;      // copyright
    QLineEdit* Edit7;      // author
    QComboBox* ComboBox4;  // classification
    QLineEdit* Edit3;      // reply-to address
    QLineEdit* Edit2;      // revisit
    QCheckBox* CheckBox1;  // pragma
    MetaGrid* grid1;       // custom meta tags
    QComboBox* scname;     // schema selector
    QCheckBox* CheckBox3;  // auto size
    QCheckBox* CheckBox6;  // protect name
    QPlainTextEdit* TagLines;
    QCheckBox* CheckBox2;  // create backup
    QCheckBox* CheckBox4;  // remove blanks
    // The lengths of the title and the description in a search result.
    LengthGauge* TitleGauge;
    LengthGauge* DescriptionGauge;
    // The head tags of today's pages.
    QLineEdit* charset;
    QLineEdit* viewport;
    QLineEdit* canonical;
    QLineEdit* ogTitle;
    QLineEdit* ogDescription;
    QLineEdit* ogImage;
    QLineEdit* ogUrl;
    QLineEdit* ogType;
    QLineEdit* ogSiteName;
    QLineEdit* twitterCard;
    QLineEdit* twitterSite;
    QLineEdit* twitterCreator;
    QLineEdit* twitterTitle;
    QLineEdit* twitterDescription;
    QLineEdit* twitterImage;
    QCheckBox* ogTitleSameAsTitle;
    QCheckBox* ogDescriptionSameAsDescription;
    QCheckBox* twitterTitleSameAsTitle;
    QCheckBox* twitterDescriptionSameAsDescription;
    HeadPreview* Preview;

    QStatusBar* StatusBar1;

  signals:
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Enter does not break the lines of the key words and description.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The document window shows another page, or none.
    void DocumentShown();
    // Whether the fields differ from what was last read from or written to the page.
    bool HoldsUnwrittenValues() const;
    void NoteWrittenValues();
    // Caption and spare status panel name the active document.
    void ShowActiveDocument();
    // False, after saying so, when no page is open to work on.
    bool RequirePage();
    void BuildKeyWordsPage();
    void BuildOptionsPage();
    void BuildCustomPage();
    void BuildGeneratePage();
    void BuildAnalysisPage();
    void BuildHeadTagsPage();
    // The previews show the values in the controls.
    void ShowPreview();
    void BuildMenu();
    void PageEntered(int index);
    void ShowPage(QWidget* page);

    // A tool bar button of a page: caption, hint as tool tip, handler.
    QToolButton* AddButton(QWidget* bar, const char* caption, const char* name, const char* hint,
                           void (TForm1::*handler)());
    QAction* AddItem(QMenu* menu, const char* caption, const char* name, const char* hint,
                     const std::function<void()>& handler);
    // The control of a wizard field, named after its field (FieldTable) and mirrored with it.
    template <typename Control>
    Control* Field(const char* name, Control* control);
    // Runs a command over the fields and shows what it leaves unhandled.
    void RunCommand(const std::function<void()>& command);

    std::vector<std::pair<const WizardField*, QWidget*>> fieldControls_;
    QtMessagePort messages_;
    QtStatusPort status_;
    QtClipboardPort clipboard_;
    HelpWindow helpWindow_;
    Wizard wizard_;
    ReadCommands read_;
    MetaTagAnalysis analysis_;
    TagGeneration tags_;
    UpdateCommand update_;
    CustomPage* customPage_ = nullptr;
    AnalysisPage* analysisPage_ = nullptr;
    Tpoledit* ruleBaseWindow_ = nullptr;
    DocumentWindow* documentWindow_ = nullptr;
    SiteWindow* siteWindow_ = nullptr;
    WizardFields writtenValues_;
    // Closes the document window; false when it stays open (its user cancelled).
    std::function<bool()> closeDocumentWindow_;
    // Spell checks the key words and the description (SpeedButton4, SpeedButton5); made at the
    // first check, as its dialog is not needed before.
    QtSpellChecker& SpellChecker();
    std::unique_ptr<QtSpellChecker> SpellDlg1;
};

}  // namespace zendal
