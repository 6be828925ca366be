/*
 * Main wizard window: it builds the tab pages and the menu, ties each field control to its
 * WizardField row from FieldTable, and moves values between the controls and wizard_.fields.
 * Commands run through RunCommand, which copies the controls into the fields first, turns
 * ZendalError and std::exception failures into error messages, and shows the fields in the
 * controls afterwards. writtenValues_ holds the values last read from or written to a page, so
 * edits still unwritten can be told apart and are asked about before another page's values are
 * read over them. Closing goes through the followed document window first; only when it closes are
 * the settings saved.
 */
#include "app/ui/TForm1.h"

#include "base/ui/InfoPanel.h"
#include "base/ui/WindowButtons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/RuleBaseCommand.h"
#include "analysis/ui/AnalysisPage.h"
#include "analysis/ui/Tpoledit.h"
#include "app/DesktopEntry.h"
#include "app/PreviewTexts.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/HeadPreview.h"
#include "app/ui/LengthGauge.h"
#include "base/EHostFailure.h"
#include "base/FieldTable.h"
#include "base/SettingsDefaults.h"
#include "base/StartUp.h"
#include "base/ZendalError.h"
#include "base/ui/TabOrder.h"
#include "custom/CustomSchemas.h"
#include "custom/ui/CustomPage.h"
#include "keywords/KeyWordCommand.h"
#include "keywords/ui/QtRunProgress.h"
#include "keywords/ui/TKWGenForm.h"
#include "site/ui/SiteWindow.h"

namespace zendal {

namespace {

QString Q(const std::string& text) {
    // fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(text);
}

template <typename T>
T* Named(T* widget, const char* name) {
    // The same pointer comes back, so a widget can be made and named in one expression.
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QPlainTextEdit* TextBox(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    // Tab moves to the next control instead of typing a tab character; the box is at least four
    // lines tall plus 12 pixels.
    box->setTabChangesFocus(true);
    box->setMinimumHeight(box->fontMetrics().lineSpacing() * 4 + 12);
    return box;
}

// The field's value shown in its control, and taken back from it.
void ShowValue(const WizardField& field, const WizardFields& fields, QWidget* control) {
    // A check box reads the field's bool member through the pointer-to-member checked; every other
    // control reads the string member text. A control of a type not listed here is left as it is.
    if (auto* box = qobject_cast<QCheckBox*>(control)) {
        box->setChecked(fields.*field.checked);
        return;
    }
    const QString text = Q(fields.*field.text);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
        memo->setPlainText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        list->setCurrentText(text);
    }
}

void TakeValue(const WizardField& field, WizardFields& fields, const QWidget* control) {
    // The same control types in the same order as ShowValue; for any other control the field keeps
    // its value.
    if (auto* box = qobject_cast<const QCheckBox*>(control)) {
        fields.*field.checked = box->isChecked();
    } else if (auto* memo = qobject_cast<const QPlainTextEdit*>(control)) {
        fields.*field.text = memo->toPlainText().toStdString();
    } else if (auto* line = qobject_cast<const QLineEdit*>(control)) {
        fields.*field.text = line->text().toStdString();
    } else if (auto* list = qobject_cast<const QComboBox*>(control)) {
        fields.*field.text = list->currentText().toStdString();
    }
}

// The fixed text on the right of a page, on the tool-tip colours like the other pages' panels.
QLabel* PageInfoPanel(const char* name, const QStringList& lines, QWidget* parent) {
    // The lines are joined with newlines, so an empty string gives a blank line; the panel stays
    // between 200 and 260 pixels wide.
    auto* panel = new zendal::InfoPanel(lines.join(QLatin1Char('\n')), name, parent);
    panel->setMinimumWidth(200);
    panel->setMaximumWidth(260);
    return panel;
}

// A page: its fields and info panel (or what stands in its place) side by side over its tool bar,
// which is returned.
QWidget* PageFrame(QWidget* page, QWidget* fields, QWidget* info, const char* barName) {
    auto* column = new QVBoxLayout(page);
    auto* row = new QHBoxLayout;
    // Only the fields stretch, so the info panel keeps its own width as the window grows.
    row->addWidget(fields, 1);
    row->addWidget(info);
    column->addLayout(row, 1);
    auto* bar = Named(new QWidget(page), barName);
    // The bar's layout is a QHBoxLayout with no margins; EndBar relies on it being this type.
    auto* buttons = new QHBoxLayout(bar);
    buttons->setContentsMargins(0, 0, 0, 0);
    column->addWidget(bar);
    return bar;
}

void EndBar(QWidget* bar) {
    // The stretch after the last button keeps the buttons at the left, so it must be added after
    // every button of the bar.
    static_cast<QHBoxLayout*>(bar->layout())->addStretch();
}

// A field with its note underneath, as one row of a form.
QWidget* WithNote(QWidget* field, const char* note, QWidget* parent) {
    auto* row = new QWidget(parent);
    auto* layout = new QVBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    auto* text = new QLabel(QString::fromUtf8(note), row);
    text->setWordWrap(true);
    QFont small = text->font();
    // The note is 90 % of the label's normal point size.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    text->setFont(small);
    // The field moves into the row, so it is owned and laid out with its note.
    field->setParent(row);
    layout->addWidget(field);
    layout->addWidget(text);
    return row;
}

// While the tick box is ticked the field shows the text of its source as the user types it there,
// and cannot be edited; unticked, it keeps its text and can be edited again.
template <typename Source>
void FollowWhileTicked(QCheckBox* tick, QLineEdit* field, Source* source,
                       QString (Source::*text)() const) {
    const auto follow = [tick, field, source, text] {
        // The field copies the source only while ticked; the cursor goes to 0 so the start of a
        // long text is what shows.
        if (tick->isChecked()) {
            field->setText((source->*text)());
            field->setCursorPosition(0);
        }
    };
    // Read-only, the field looks so: on the window's colour.
    QObject::connect(tick, &QCheckBox::toggled, field, [field](bool ticked) {
        // Read-only while ticked, editable again when unticked, and its text is kept either way.
        field->setReadOnly(ticked);
        QPalette colours = field->palette();
        colours.setColor(QPalette::Base, QApplication::palette(field).color(
                                             ticked ? QPalette::Window : QPalette::Base));
        field->setPalette(colours);
    });
    // Ticked by the user: the field takes the text at once. Ticked when the values are shown,
    // it shows its own value, which the read found to be the same.
    QObject::connect(tick, &QCheckBox::clicked, field, follow);
    // The lambda takes no arguments, so it connects both to QLineEdit::textChanged, which carries
    // the text, and to QPlainTextEdit::textChanged, which carries none.
    QObject::connect(source, &Source::textChanged, field, follow);
}

}  // namespace

TForm1::TForm1(MessagePort* messages, QWidget* parent)
    : QMainWindow(parent),
      messages_(this),
      helpWindow_(this),
      wizard_(messages != nullptr ? *messages : messages_, status_),
      read_(wizard_),
      analysis_(wizard_),
      tags_(wizard_),
      update_(wizard_, tags_) {
    setObjectName(QStringLiteral("Form1"));
    // The wizard reaches the clipboard and the help window through these pointers, which live as
    // long as this window.
    wizard_.clipboard = &clipboard_;
    wizard_.help = &helpWindow_;
    applicationsFolder = DesktopEntry::UserApplicationsFolder();
    // The analysis code can bring its own page forward through this callback.
    analysis_.showAnalysisPage = [this] { ShowPage(TabSheet12); };
    setWindowTitle(Q(StartUp::Caption(wizard_)));
    // A fixed-size border with the system menu and the minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    PageControl101 = Named(new QTabWidget(this), "PageControl101");
    setCentralWidget(PageControl101);
    // The head-tags page links its fields to Titlebox and edit1, so it must be built after the
    // key-words page.
    BuildKeyWordsPage();
    BuildOptionsPage();
    BuildCustomPage();
    BuildGeneratePage();
    BuildAnalysisPage();
    BuildHeadTagsPage();
    BuildMenu();
    // Connected only once every page exists, so PageEntered never compares against a page pointer
    // that is not set yet.
    connect(PageControl101, &QTabWidget::currentChanged, this, &TForm1::PageEntered);

    StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
    StatusBar1->setSizeGripEnabled(false);
    setStatusBar(StatusBar1);
    // The status port writes into this bar from now on; the page entry handlers set its message
    // panel.
    status_.Attach(StatusBar1);

    // The controls start with the values already in wizard_.fields.
    FieldsToControls();
    // The wizard opens ready for typing the key words.
    edit22->setFocus();
    const QSize size = sizeHint().expandedTo(QSize(820, 580));
    // The window is at least 820 by 580 and cannot be resized.
    setFixedSize(size);
    if (QScreen* screen = this->screen()) {
        // Centred, but on a screen too small for the whole window the menu stays on it.
        const QRect available = screen->availableGeometry();
        const QPoint centred = available.center() - rect().center();
        // Example: on an 800-pixel-wide screen starting at 0, an 820-pixel window centres at x =
        // 399 - 409 = -10, which is raised to 0 so the left edge and the menu stay visible.
        move(std::max(centred.x(), available.left()), std::max(centred.y(), available.top()));
    }
}

TForm1::~TForm1() = default;

template <typename Control>
Control* TForm1::Field(const char* name, Control* control) {
    // The control takes its object name from the table row, not from the name passed in.
    const WizardField& field = FieldTable::OfControl(name);
    control->setObjectName(QString::fromLatin1(field.control));
    if constexpr (std::is_same_v<Control, QComboBox>) {
        control->setEditable(true);
        // The list is editable but typed text is never added to it; the items come from the
        // field's own list.
        control->setInsertPolicy(QComboBox::NoInsert);
        QStringList texts;
        for (const std::string& item : field.list()) {
            texts << Q(item);
        }
        control->addItems(texts);
    }
    // This pairing is what FieldsToControls and ControlsToFields walk, in the order the controls
    // were made.
    fieldControls_.push_back({&field, control});
    return control;
}

QToolButton* TForm1::AddButton(QWidget* bar, const char* caption, const char* name,
                               const char* hint, void (TForm1::*handler)()) {
    QToolButton* button = WindowButtons::AddToolButton(bar, caption, name, hint);
    // With no handler the caller connects its own slot, as the Help and Next buttons do with a
    // lambda.
    if (handler != nullptr) {
        connect(button, &QToolButton::clicked, this, handler);
    }
    return button;
}

QAction* TForm1::AddItem(QMenu* menu, const char* caption, const char* name, const char* hint,
                         const std::function<void()>& handler) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QString::fromLatin1(name));
    // The hint is the item's tool tip; the status bar's panels keep their texts.
    if (hint != nullptr) {
        item->setToolTip(QString::fromUtf8(hint));
    }
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void TForm1::BuildKeyWordsPage() {
    TabSheet1 = Named(new QWidget, "TabSheet1");
    // && in a tab or group title shows a single ampersand.
    PageControl101->addTab(TabSheet1, QStringLiteral("1. Key Words && Desc"));
    auto* group =
        Named(new QGroupBox(QStringLiteral("Key Words && Description"), TabSheet1), "GroupBox1");
    auto* fields = new QVBoxLayout(group);
    edit22 = Field("edit22", TextBox(group));
    edit1 = Field("edit1", TextBox(group));
    Titlebox = Field("Titlebox", new QLineEdit(group));
    WindowButtons::SetHint(Titlebox, "Title of the document");
    // eventFilter swallows Return and Enter in these two boxes.
    edit22->installEventFilter(this);
    edit1->installEventFilter(this);
    auto* spellKeyWords = Named(new QToolButton(group), "SpeedButton4");
    spellKeyWords->setText(QStringLiteral("Spell Check &Key Words"));
    WindowButtons::SetHint(spellKeyWords, "Spell Check The Key words Value");
    connect(spellKeyWords, &QToolButton::clicked, this,
            [this] { SpellChecker().SpeedButton4Click(edit22); });
    auto* spellDescription = Named(new QToolButton(group), "SpeedButton5");
    spellDescription->setText(QStringLiteral("Spell Check &Description"));
    WindowButtons::SetHint(spellDescription, "Spell Check The Description Value");
    connect(spellDescription, &QToolButton::clicked, this,
            [this] { SpellChecker().SpeedButton5Click(edit1); });

    auto* keyWordsLabel =
        new QLabel(QStringLiteral("Key Words ( Separate words and phrases with commas)"), group);
    keyWordsLabel->setBuddy(edit22);
    fields->addWidget(keyWordsLabel);
    fields->addWidget(edit22);
    fields->addWidget(spellKeyWords, 0, Qt::AlignRight);
    fields->addWidget(new QLabel(
        QStringLiteral("Page Description ( Use Key Words in your description for best results!)"),
        group));
    fields->addWidget(edit1);
    DescriptionGauge = new LengthGauge(LengthGauge::DescriptionLimits(), "DescriptionGauge", group);
    // The description gauge measures the whole text on every change.
    connect(edit1, &QPlainTextEdit::textChanged, DescriptionGauge,
            [this] { DescriptionGauge->Measure(edit1->toPlainText()); });
    auto* underDescription = new QHBoxLayout;
    underDescription->addWidget(DescriptionGauge, 1);
    underDescription->addWidget(spellDescription, 0, Qt::AlignRight | Qt::AlignTop);
    fields->addLayout(underDescription);
    auto* titleLabel = new QLabel(
        QStringLiteral("Title of your page (Important Element for Web Site Promotion)"), group);
    WindowButtons::SetHint(titleLabel, "Title of the document");
    fields->addWidget(titleLabel);
    fields->addWidget(Titlebox);
    TitleGauge = new LengthGauge(LengthGauge::TitleLimits(), "TitleGauge", group);
    // QLineEdit::textChanged carries the text, so the title gauge connects straight to Measure.
    connect(Titlebox, &QLineEdit::textChanged, TitleGauge, &LengthGauge::Measure);
    fields->addWidget(TitleGauge);
    fields->addStretch();
    // Tab goes through the page in this order: key words, their spell check, description, its
    // spell check, title.
    TabOrder::Set({edit22, spellKeyWords, edit1, spellDescription, Titlebox});

    QWidget* bar = PageFrame(
        TabSheet1, group,
        PageInfoPanel("Info1",
                      {"", "", "The Key Words and Description page allows you to:", "",
                       "- Enter Key Words", "- Enter Description", "- Enter Page Title", "",
                       "Remember the generator checks the characters that you specify in the Body "
                       "Check count.The default is the first 1000. Values up to the entire content "
                       "size are acceptable.",
                       "",
                       "You can change the Rule Base that controls the Body Check count on the "
                       "Optional Tag Analysis page."},
                      TabSheet1),
        "ToolBar1");
    AddButton(bar, "Refresh to Active Page", "SpeedButton2", "Refresh to ColdFusion Active Page",
              &TForm1::SpeedButton2Click);
    AddButton(bar, "Key Words", "SpeedButton9", "Execute", &TForm1::SpeedButton9Click);
    AddButton(bar, "Read Html", "Button15", "Read Properties from HTML", &TForm1::Button15Click);
    AddButton(bar, "Clear All", "SpeedButton8", "Clear all current values",
              &TForm1::SpeedButton8Click);
    AddButton(bar, "Next", "savekeywds", "Save these values and continue",
              &TForm1::savekeywdsClick);
    connect(AddButton(bar, "Help", "button14", "Help", nullptr), &QToolButton::clicked, this,
            [this] { ShowHelp(HelpContext::KeyWordsPage); });
    AddButton(bar, "About", "SpeedButton15", "About Zendal - HomeSite Edition",
              &TForm1::SpeedButton15Click);
    EndBar(bar);
}

void TForm1::BuildOptionsPage() {
    TabSheet2 = Named(new QWidget, "TabSheet2");
    PageControl101->addTab(TabSheet2, QStringLiteral("2. Options"));
    auto* group = Named(new QGroupBox(QStringLiteral("Meta Options"), TabSheet2), "GroupBox2");
    auto* form = new QFormLayout(group);
    form->setVerticalSpacing(4);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    Edit4 = Field("Edit4", new QLineEdit(group));
    ComboBox1 = Field("ComboBox1", new QComboBox(group));
    // At most six entries of the robots list show at once.
    ComboBox1->setMaxVisibleItems(6);
    ComboBox3 = Field("ComboBox3", new QComboBox(group));
    ComboBox2 = Field("ComboBox2", new QComboBox(group));
    ComboBox5 = Field("ComboBox5", new QComboBox(group));
    Edit6 = Field("Edit6", new QLineEdit(group));
    Edit7 = Field("Edit7", new QLineEdit(group));
    ComboBox4 = Field("ComboBox4", new QComboBox(group));
    Edit3 = Field("Edit3", new QLineEdit(group));
    Edit2 = Field("Edit2", new QLineEdit(group));
    WindowButtons::SetHint(Edit2,
                           " Instructs search engine crawlers when to return (Default: 30 Days) ");
    CheckBox1 = Field("CheckBox1",
                      new QCheckBox(QStringLiteral("Use Pragma (Browser Cache = FALSE)"), group));
    WindowButtons::SetHint(CheckBox1, "Forces browser to reload the page versus using cache");

    auto* robots = new QLabel(QStringLiteral("S-BOTS"), group);
    WindowButtons::SetHint(robots, "Robot-Text");
    form->addRow(QStringLiteral("Generator"), Edit4);
    form->addRow(robots, ComboBox1);
    form->addRow(QStringLiteral("Distribution"), ComboBox3);
    form->addRow(QStringLiteral("Rating"), ComboBox2);
    form->addRow(QStringLiteral("Language"), ComboBox5);
    form->addRow(QStringLiteral("Copyright"), WithNote(Edit6, "Document Rights/Ownership", group));
    form->addRow(QStringLiteral("Author"),
                 WithNote(Edit7,
                          "The Individual(s) that wrote the document, Separate multiple names "
                          "with commas",
                          group));
    form->addRow(QStringLiteral("Classification"), ComboBox4);
    form->addRow(QStringLiteral("Reply to E-Mail Address"),
                 WithNote(Edit3,
                          "The Reply to e-mail address instructs visitors where they should send "
                          "comments regarding the document",
                          group));
    form->addRow(QStringLiteral("Revisit"),
                 WithNote(Edit2,
                          "The Revisit Tag instructs the Search Engine Robot when to come back "
                          "e.g. 30 Days",
                          group));
    // The check box row has no label; its note sits under it.
    form->addRow(WithNote(CheckBox1,
                          "The Pragma  tag tells the browser to load a fresh page versus using "
                          "CACHE",
                          group));

    QWidget* bar = PageFrame(
        TabSheet2, group,
        PageInfoPanel(
            "Info2",
            {"", "", "The Options Page allows you to set:", "",
             "Document Properties, Search Engine Settings, Rights Management, rules and "
             "properties, and Browser Properties.",
             "", "Press the Help button for full Tag Descriptions.", "",
             "If you are unsure what to set S-BOTS (Robots) to, follow this simple rule:", "",
             "If you want robots to index the page, choose ALL; if you do not, choose "
             "NOINDEX.",
             "", "Do not forget to use the Copyright Tag!"},
            TabSheet2),
        "ToolBar2");
    AddButton(bar, "Read Html", "rhtmlopt", "Read HTML Properties", &TForm1::rhtmloptClick);
    AddButton(bar, "Clear All", "SpeedButton7", "Clear All current values",
              &TForm1::SpeedButton7Click);
    connect(AddButton(bar, "Custom", "SpeedButton11", "Edit", nullptr), &QToolButton::clicked, this,
            [this] { ShowPage(Custom); });
    connect(AddButton(bar, "Head Tags", "HeadTagsButton",
                      "Edit the head tags of today's pages and see the previews", nullptr),
            &QToolButton::clicked, this, [this] { ShowPage(HeadTags); });
    connect(AddButton(bar, "Next", "SaveOpt", "Save Values and Continue", nullptr),
            &QToolButton::clicked, this, [this] { ShowPage(TabSheet5); });
    connect(AddButton(bar, "Help", "Button12", "Help", nullptr), &QToolButton::clicked, this,
            [this] { ShowHelp(HelpContext::OptionsPage); });
    EndBar(bar);
}

void TForm1::BuildCustomPage() {
    customPage_ = new CustomPage(wizard_);
    // The custom page builds its own controls; the ones this window needs are fetched by object
    // name or through its accessors.
    Custom = customPage_;
    PageControl101->addTab(Custom, QStringLiteral("2.a Custom Meta Tags"));
    // grid1 is committed before the fields are read, in ControlsToFields.
    grid1 = customPage_->Grid();
    scname = customPage_->SchemaSelector();
    CheckBox3 = customPage_->findChild<QCheckBox*>("CheckBox3");
    CheckBox6 = customPage_->findChild<QCheckBox*>("CheckBox6");
    connect(customPage_->ReadHtmlButton(), &QToolButton::clicked, this,
            &TForm1::SpeedButton14Click);
    connect(customPage_->NextButton(), &QToolButton::clicked, this,
            [this] { ShowPage(TabSheet5); });
}

void TForm1::BuildGeneratePage() {
    TabSheet5 = Named(new QWidget, "TabSheet5");
    PageControl101->addTab(TabSheet5, QStringLiteral("3. Generate Tags"));
    auto* fields = new QWidget(TabSheet5);
    auto* column = new QVBoxLayout(fields);
    column->setContentsMargins(0, 0, 0, 0);
    TagLines = Named(new QPlainTextEdit(fields), "TagLines");
    // The tag lines are only shown here; TabSheet5Enter fills them each time the page is entered.
    TagLines->setReadOnly(true);
    TagLines->setLineWrapMode(QPlainTextEdit::NoWrap);
    CheckBox2 = Field("CheckBox2", new QCheckBox(QStringLiteral("Create Backup Files"), fields));
    WindowButtons::SetHint(CheckBox2, "Select this box to create backup files");
    CheckBox4 = Field("CheckBox4", new QCheckBox(QStringLiteral("Remove '<meta' Blanks"), fields));
    WindowButtons::SetHint(CheckBox4, "Remove meta tag values which were left blank");
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(CheckBox2);
    boxes->addWidget(CheckBox4);
    boxes->addStretch();
    column->addWidget(TagLines, 1);
    column->addLayout(boxes);

    QWidget* bar = PageFrame(
        TabSheet5, fields,
        PageInfoPanel("Info5",
                      {"Congratulations! You are almost done.", "",
                       "From this page you can set the update settings:", "", "- Create Backups",
                       "- Remove Blanks", "",
                       "These Settings allow you to control how the update process works.", "",
                       "The Backup feature creates a backup file before the last save.", "",
                       "The Remove Blanks removes a meta tag values that were left blank in the "
                       "wizard.",
                       "", "Read the help for more information.", "", "Thanks for using Zendal!"},
                      TabSheet5),
        "ToolBar4");
    AddButton(bar, "Clipboard", "Button32", "Copy Tags to the Clipboard", &TForm1::Button32Click);
    AddButton(bar, "Update", "Button34", "Write meta tags to your file", &TForm1::Button34Click);
    connect(AddButton(bar, "Help", "Button17", "Help", nullptr), &QToolButton::clicked, this,
            [this] { ShowHelp(HelpContext::GeneratePage); });
    connect(AddButton(bar, "Exit", "SpeedButton13", "Exit", nullptr), &QToolButton::clicked, this,
            &QWidget::close);
    EndBar(bar);
}

void TForm1::BuildAnalysisPage() {
    analysisPage_ = new AnalysisPage;
    // The tag code can empty the analysis report box through this callback.
    tags_.clearReport = [this] { analysisPage_->SubmitReady()->clear(); };
    TabSheet12 = analysisPage_;
    PageControl101->addTab(TabSheet12, QStringLiteral("Optional Meta Tag Analysis"));
    connect(analysisPage_->ExamineButton(), &QToolButton::clicked, this,
            &TForm1::SpeedButton1Click);
    connect(analysisPage_->ClipboardButton(), &QToolButton::clicked, this,
            &TForm1::SpeedButton16Click);
    connect(analysisPage_->EditRulesButton(), &QToolButton::clicked, this,
            &TForm1::SpeedButton12Click);
    connect(analysisPage_->HelpButton(), &QToolButton::clicked, this,
            [this] { ShowHelp(HelpContext::AnalysisPage); });
    // The inner tab is entered when the focus goes into it.
    QWidget* inner = analysisPage_->findChild<QWidget*>(QStringLiteral("TabSheet13"));
    // TabSheet13Enter runs only when the focus moves into the inner tab from outside it; moves
    // between its own controls do not run it again.
    connect(qApp, &QApplication::focusChanged, this, [this, inner](QWidget* old, QWidget* now) {
        if (now != nullptr && inner->isAncestorOf(now) &&
            (old == nullptr || !inner->isAncestorOf(old))) {
            TabSheet13Enter();
        }
    });
}

void TForm1::BuildHeadTagsPage() {
    HeadTags = Named(new QWidget, "HeadTags");
    PageControl101->addTab(HeadTags, QStringLiteral("Head Tags && Previews"));
    auto* scroll = Named(new QScrollArea(HeadTags), "HeadTagsFields");
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Tab goes through the fields, and the area scrolls to the one that has the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    auto* fields = new QWidget(scroll);
    auto* groups = new QVBoxLayout(fields);
    groups->setContentsMargins(0, 0, 4, 0);
    // Each group is a titled box with a form, stacked in the order the groups are made.
    const auto group = [fields, groups](const char* title, const char* name) {
        auto* box = Named(new QGroupBox(QString::fromUtf8(title), fields), name);
        auto* form = new QFormLayout(box);
        form->setVerticalSpacing(4);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        groups->addWidget(box);
        return form;
    };
    // Each line is a field control with a grey example text shown while it is empty.
    const auto line = [this](QFormLayout* form, const char* label, const char* name,
                             const char* example) {
        auto* edit = Field(name, new QLineEdit(form->parentWidget()));
        edit->setPlaceholderText(QString::fromUtf8(example));
        form->addRow(QString::fromUtf8(label), edit);
        return edit;
    };
    // A social text with its tick box under it.
    const auto following = [this](QFormLayout* form, const char* label, const char* name,
                                  const char* tickName, const char* tickCaption) {
        auto* row = new QWidget(form->parentWidget());
        auto* layout = new QVBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(1);
        auto* edit = Field(name, new QLineEdit(row));
        auto* tick = Field(tickName, new QCheckBox(QString::fromUtf8(tickCaption), row));
        layout->addWidget(edit);
        layout->addWidget(tick);
        form->addRow(QString::fromUtf8(label), row);
        // The edit and its tick box come back together; std::tie puts them in the two members.
        return std::pair{edit, tick};
    };

    QFormLayout* page = group("Page", "HeadTagsPageGroup");
    charset = line(page, "Character set", "charset", "utf-8");
    viewport = line(page, "Viewport", "viewport", "width=device-width, initial-scale=1");
    canonical = line(page, "Canonical URL", "canonical", "https://example.org/page.html");
    QFormLayout* openGraph = group("Open Graph (shared links)", "OpenGraphGroup");
    std::tie(ogTitle, ogTitleSameAsTitle) =
        following(openGraph, "Title", "ogTitle", "ogTitleSameAsTitle", "Same as the title");
    std::tie(ogDescription, ogDescriptionSameAsDescription) =
        following(openGraph, "Description", "ogDescription", "ogDescriptionSameAsDescription",
                  "Same as the description");
    ogImage = line(openGraph, "Image", "ogImage", "images/card.png");
    ogUrl = line(openGraph, "URL", "ogUrl", "https://example.org/page.html");
    ogType = line(openGraph, "Type", "ogType", "website");
    ogSiteName = line(openGraph, "Site name", "ogSiteName", "Example Garden");
    QFormLayout* twitter = group("Twitter card", "TwitterGroup");
    twitterCard = line(twitter, "Card", "twitterCard", "summary_large_image");
    twitterSite = line(twitter, "Site", "twitterSite", "@example");
    twitterCreator = line(twitter, "Creator", "twitterCreator", "@author");
    std::tie(twitterTitle, twitterTitleSameAsTitle) =
        following(twitter, "Title", "twitterTitle", "twitterTitleSameAsTitle", "Same as the title");
    std::tie(twitterDescription, twitterDescriptionSameAsDescription) =
        following(twitter, "Description", "twitterDescription",
                  "twitterDescriptionSameAsDescription", "Same as the description");
    twitterImage = line(twitter, "Image", "twitterImage", "images/card.png");
    groups->addStretch();
    scroll->setWidget(fields);
    // The area is as wide as its fields plus 24 pixels, so they are never cut off at the side.
    scroll->setMinimumWidth(fields->sizeHint().width() + 24);

    // The social titles follow the page title and the social descriptions follow the page
    // description; the member function pointer picks text or toPlainText for the source.
    FollowWhileTicked(ogTitleSameAsTitle, ogTitle, Titlebox, &QLineEdit::text);
    FollowWhileTicked(twitterTitleSameAsTitle, twitterTitle, Titlebox, &QLineEdit::text);
    FollowWhileTicked(ogDescriptionSameAsDescription, ogDescription, edit1,
                      &QPlainTextEdit::toPlainText);
    FollowWhileTicked(twitterDescriptionSameAsDescription, twitterDescription, edit1,
                      &QPlainTextEdit::toPlainText);
    TabOrder::Set({charset, viewport, canonical, ogTitle, ogTitleSameAsTitle, ogDescription,
                   ogDescriptionSameAsDescription, ogImage, ogUrl, ogType, ogSiteName, twitterCard,
                   twitterSite, twitterCreator, twitterTitle, twitterTitleSameAsTitle,
                   twitterDescription, twitterDescriptionSameAsDescription, twitterImage});

    Preview = new HeadPreview(HeadTags);
    connect(Titlebox, &QLineEdit::textChanged, this, &TForm1::ShowPreview);
    connect(edit1, &QPlainTextEdit::textChanged, this, &TForm1::ShowPreview);
    // Only these fields, with the title and description above, redraw the preview; the type,
    // charset, viewport and Twitter fields do not.
    for (QLineEdit* shown : {canonical, ogTitle, ogDescription, ogImage, ogUrl, ogSiteName}) {
        connect(shown, &QLineEdit::textChanged, this, &TForm1::ShowPreview);
    }

    QWidget* bar = PageFrame(HeadTags, scroll, Preview, "ToolBarHeadTags");
    AddButton(bar, "Clear All", "HeadTagsClear", "Clear the head tags of this page",
              &TForm1::HeadTagsClearClick);
    connect(AddButton(bar, "Next", "HeadTagsNext", "Save Values and Continue", nullptr),
            &QToolButton::clicked, this, [this] { ShowPage(TabSheet5); });
    connect(AddButton(bar, "Help", "HeadTagsHelp", "Help", nullptr), &QToolButton::clicked, this,
            [this] { ShowHelp(HelpContext::HeadTagsPage); });
    EndBar(bar);
    // The preview is drawn once here, before any typing.
    ShowPreview();
}

void TForm1::BuildMenu() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    const auto menu = [bar](const char* caption, const char* name) {
        // Each menu and its menu action are named, the action with Item after the menu's name, and
        // item tool tips are shown.
        QMenu* m = bar->addMenu(QString::fromUtf8(caption));
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
        m->setToolTipsVisible(true);
        return m;
    };
    QMenu* file = menu("&File", "File1");
    AddItem(file, "Refresh From ColdFusion Studio", "RefreshFromColdFusionStudio1",
            "Refresh Active Document Properties from HomeSite", [this] { SpeedButton2Click(); });
    AddItem(file, "&Audit Folder...", "AuditFolder1",
            "List the title, description and problems of every page of a folder",
            [this] { AuditFolder1Click(); });
    file->addSeparator();
    AddItem(file, "E&xit Zendal", "ExitZendal1", "Exit Zendal for HomeSite", [this] { close(); });

    QMenu* settings = menu("Set&tings", "Settings1");
    AddItem(settings, "Meta Tag &Analysis Rule Base", "MetaTagAnalysisRuleBase1",
            "Update meta Tag Analysis Rule Base", [this] { SpeedButton12Click(); });

    QMenu* run = menu("&Run", "Run1");
    AddItem(run, "Key Word &Generator", "RunKeyWordGenerator1", "Run the Key Word Generator",
            [this] { SpeedButton9Click(); });
    AddItem(run, "MetaTag &Analysis", "MetaTagAnalysis1",
            "Run Metata Tag  Analysis on the current document", [this] { SpeedButton1Click(); });
    run->addSeparator();
    AddItem(run, "Meta Tag Update", "MetaTagUpdate1", "Update Document with Meta Tags",
            [this] { Button34Click(); });

    QMenu* select = menu("Se&lect", "Select1");
    AddItem(select, "&1. Key Words && Description Page", "KeyWordsDescriptionPage1",
            "Select Page One for View/Edit", [this] { ShowPage(TabSheet1); });
    AddItem(select, "&2. Options Page", "OptionsPage1", "Select Page Two for View/Edit",
            [this] { ShowPage(TabSheet2); });
    AddItem(select, "&2.a Custom Meta Data", "CustomMetaData1", "Select Page 2.a for View/Edit",
            [this] { ShowPage(Custom); });
    AddItem(select, "&3. Generate Tags Page", "GenerateTagsPage1",
            "Select Page Three for View/Edit", [this] { ShowPage(TabSheet5); });
    select->addSeparator();
    AddItem(select, "&Optional Meta Tag Analysis", "OptionalMetaTagAnalysis1",
            "Select the Optional Meta Tag Analysis Page for View/Edit",
            [this] { ShowPage(TabSheet12); });
    AddItem(select, "&Head Tags && Previews", "HeadTagsPage1",
            "Select the Head Tags and Previews Page for View/Edit", [this] { ShowPage(HeadTags); });

    QMenu* tools = menu("T&ools", "ColdFusion1");
    AddItem(tools, "&Show Active Document Name", "ShowActiveDocumentName1",
            "Display Active Document Name (Document That will be updated",
            [this] { ShowActiveDocumentName1Click(); });
    tools->addSeparator();
    AddItem(tools, "&Install Desktop Entry", "AddZendal1",
            "Put Zendal into the applications menu and into \"Open With\" for HTML pages",
            [this] { AddZendal1Click(); });

    QMenu* help = menu("&Help", "Help1");
    const auto helpItem = [this, help](const char* caption, const char* name, HelpContext context) {
        // Help items have no hint; each opens the help at its own context.
        AddItem(help, caption, name, nullptr, [this, context] { ShowHelp(context); });
    };
    helpItem("&Contents", "Contents1", HelpContext::Contents);
    helpItem("&What's New", "WhatsNew1", HelpContext::WhatsNew);
    // This item picks the context from the page on show when it is chosen.
    AddItem(help, "Help for the current &page", "HelpForCurrentPage1", nullptr,
            [this] { HelpForCurrentPage1Click(); });
    helpItem("&Using the Key Word Generator", "UsingTheKeyWordGenerator1",
             HelpContext::KeyWordGenerator);
    helpItem("&How Zendal works with its document window", "HowZendalWorks1",
             HelpContext::HowZendalWorks);
    help->addSeparator();
    helpItem("&Web Site Promotion FAQS", "WebSitePromotionFAQS1", HelpContext::PromotionFaq);
    helpItem("&Meta Tags Supported by Zendal", "MetaTagsSupported1", HelpContext::MetaTags);
    helpItem("&Creating your Web Document", "CreatingYourWebDocument1",
             HelpContext::CreatingDocuments);
    help->addSeparator();
    AddItem(help, "&About Zendal", "AboutZendal1", nullptr, [this] { SpeedButton15Click(); });
}

QtSpellChecker& TForm1::SpellChecker() {
    if (!SpellDlg1) {
        // Made once, on first use, and kept for the window's lifetime.
        SpellDlg1 = std::make_unique<QtSpellChecker>(this, messagePort(), wizard_.programFolder);
        SpellDlg1->dialog().SetHelp(&helpWindow_);
        SpellDlg1->speller().properties.helpContext = HelpContext::SpellingWindow;
        // The language is read from ComboBox5 each time the callback runs, not when the checker is
        // made.
        SpellDlg1->SetWindowState([this] { return ComboBox5->currentText().toStdString(); },
                                  wizard_.settings, &wizard_.status);
    }
    return *SpellDlg1;
}

void TForm1::RunCommand(const std::function<void()>& command) {
    // The command sees what is in the controls now, including edits not taken in before.
    ControlsToFields();
    try {
        command();
    } catch (const ZendalError& failure) {
        wizard_.messages.Error(failure.Message());
    } catch (const std::exception& failure) {
        wizard_.messages.Error(failure.what());
    }
    // The fields are shown again even after a failure, so whatever the command changed before it
    // failed is on screen.
    FieldsToControls();
}

void TForm1::ShowPage(QWidget* page) {
    // QTabWidget signals currentChanged only when the page changes, so showing the page already on
    // show runs no entry handler.
    PageControl101->setCurrentWidget(page);
}

void TForm1::PageEntered(int index) {
    // The options and custom pages have no entry handler.
    QWidget* page = PageControl101->widget(index);
    if (page == TabSheet1) {
        TabSheet1Enter();
    } else if (page == TabSheet5) {
        TabSheet5Enter();
    } else if (page == TabSheet12) {
        TabSheet12Enter();
    } else if (page == HeadTags) {
        HeadTagsEnter();
    }
}

void TForm1::TabSheet1Enter() {
    status_.SetPanelText(StatusPort::MessagePanel, "Complete Key Words, Description and Title");
}

void TForm1::TabSheet5Enter() {
    // The tag lines are built inside RunCommand, so they use the values typed up to now.
    RunCommand([this] { tags_.TabSheet5Enter(); });
    TagLines->setPlainText(Q(tags_.TagLinesText()));
}

void TForm1::TabSheet12Enter() {
    status_.SetPanelText(StatusPort::MessagePanel, "Meta Tag analysis functions");
}

void TForm1::TabSheet13Enter() {
    status_.SetPanelText(StatusPort::MessagePanel, "Run meta tag analysis");
}

void TForm1::HeadTagsEnter() {
    status_.SetPanelText(
        StatusPort::MessagePanel,
        "Complete the head tags of today's pages; the previews follow your typing");
}

void TForm1::SpeedButton2Click() {
    ControlsToFields();
    // Example: a title typed since the last read makes edited true; if the refresh reads nothing
    // new, the fields equal before and the typed title still counts as unwritten; if it does read,
    // its values become the written ones.
    const bool edited = HoldsUnwrittenValues();
    const WizardFields before = wizard_.fields;
    RunCommand([this] { read_.SpeedButton2Click(); });
    // Values typed since the last read are still unwritten when the refresh did not read.
    if (!edited || !FieldTable::SameValues(before, wizard_.fields)) {
        NoteWrittenValues();
    }
    // The caption names the active document, which only a refresh that got a name changed.
    ShowActiveDocument();
}

void TForm1::SpeedButton9Click() {
    // The key-words page is shown before the page check, so a failure message appears over that
    // page.
    ShowPage(TabSheet1);
    if (!RequirePage()) {
        return;
    }
    RunCommand([this] {
        // The progress window lives only as long as the command.
        QtRunProgress progress(this);
        KeyWordCommand::SpeedButton9Click(
            wizard_,
            [this](KeyWordGenerator& generator) { TKWGenForm::ShowModal(generator, this); },
            &progress);
    });
}

void TForm1::Button15Click() {
    RunCommand([this] { read_.Button15Click(); });
}

void TForm1::SpeedButton8Click() {
    // Only the controls are cleared; the fields take the empty values at the next
    // ControlsToFields.
    edit22->clear();
    edit1->clear();
    Titlebox->clear();
}

void TForm1::savekeywdsClick() {
    ShowPage(TabSheet2);
}

void TForm1::SpeedButton15Click() {
    // showAboutBox is set from outside; when it is empty the button does nothing.
    if (showAboutBox) {
        showAboutBox();
    }
}

void TForm1::rhtmloptClick() {
    RunCommand([this] { read_.rhtmloptClick(); });
}

void TForm1::SpeedButton7Click() {
    for (QLineEdit* edit : {Edit2, Edit3, Edit4, Edit6, Edit7}) {
        edit->clear();
    }
    for (QComboBox* box : {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5}) {
        box->setCurrentText(QString());
    }
}

void TForm1::SpeedButton14Click() {
    RunCommand([this] { read_.SpeedButton14Click(); });
}

void TForm1::Button32Click() {
    // The text on show in the tag lines is what is copied, not a fresh build of it.
    RunCommand([this] { tags_.Button32Click(TagLines->toPlainText().toStdString()); });
}

void TForm1::Button34Click() {
    if (!RequirePage()) {
        return;
    }
    RunCommand([this] { update_.Button34Click(); });
    // The values count as written only when the update wrote at least one file.
    if (update_.WrittenCount() > 0) {
        NoteWrittenValues();
    }
}

void TForm1::HeadTagsClearClick() {
    // Unticking first makes the social fields editable again before they are emptied; the title
    // and description on the key-words page stay.
    for (QCheckBox* tick : {ogTitleSameAsTitle, ogDescriptionSameAsDescription,
                            twitterTitleSameAsTitle, twitterDescriptionSameAsDescription}) {
        tick->setChecked(false);
    }
    for (QLineEdit* edit : {charset, viewport, canonical, ogTitle, ogDescription, ogImage, ogUrl,
                            ogType, ogSiteName, twitterCard, twitterSite, twitterCreator,
                            twitterTitle, twitterDescription, twitterImage}) {
        edit->clear();
    }
}

void TForm1::ShowPreview() {
    // The preview is built from the controls, not from wizard_.fields, so it follows the typing
    // before any command takes the values in; every other field keeps its default.
    WizardFields shown;
    shown.Titlebox = Titlebox->text().toStdString();
    shown.edit1 = edit1->toPlainText().toStdString();
    shown.canonical = canonical->text().toStdString();
    shown.ogTitle = ogTitle->text().toStdString();
    shown.ogDescription = ogDescription->text().toStdString();
    shown.ogImage = ogImage->text().toStdString();
    shown.ogUrl = ogUrl->text().toStdString();
    shown.ogSiteName = ogSiteName->text().toStdString();
    Preview->Show(PreviewTexts::Of(shown, wizard_.activeDocument));
}

void TForm1::SpeedButton1Click() {
    if (!RequirePage()) {
        return;
    }
    RunCommand([this] { analysis_.SpeedButton1Click(); });
    // The report is shown even when the analysis failed.
    analysisPage_->ShowReport(analysis_.SubmitReady());
}

void TForm1::SpeedButton16Click() {
    // The whole report is selected so the user sees what went to the clipboard.
    analysisPage_->SubmitReady()->selectAll();
    if (wizard_.clipboard != nullptr) {
        wizard_.clipboard->SetText(analysis_.ReportText());
    }
}

void TForm1::SpeedButton12Click() {
    // The rule base window is made once, and only when settings exist; without it the command's
    // callback shows nothing.
    if (ruleBaseWindow_ == nullptr && wizard_.settings != nullptr) {
        ruleBaseWindow_ = new Tpoledit(*wizard_.settings, wizard_.messages, wizard_.help, this);
    }
    RunCommand([this] {
        RuleBaseCommand::SpeedButton12Click(wizard_, [this] {
            if (ruleBaseWindow_ != nullptr) {
                ruleBaseWindow_->exec();
            }
        });
    });
}

void TForm1::ShowActiveDocumentName1Click() {
    std::string name;
    try {
        // A failed host call gives the name failure message instead of a name.
        name = wizard_.RequireHost().FILENAME();
    } catch (const EHostFailure&) {
        wizard_.messages.Failure(kNameFailure);
        return;
    }
    wizard_.messages.Message(name);
}

void TForm1::AddZendal1Click() {
    std::string path;
    try {
        // The entry is installed into applicationsFolder, set in the constructor, and its path is
        // reported.
        path = DesktopEntry::Install(applicationsFolder, programFile, kToolbarHint);
    } catch (const ZendalError& e) {
        wizard_.messages.Failure(kDesktopEntryFailure + ("\n" + e.Message()));
        return;
    }
    wizard_.messages.Message(kDesktopEntryInstalled + path);
}

HelpContext TForm1::CurrentPageHelpContext() const {
    QWidget* page = PageControl101->currentWidget();
    if (page == TabSheet2) {
        return HelpContext::OptionsPage;
    }
    if (page == Custom) {
        return HelpContext::CustomPage;
    }
    if (page == TabSheet5) {
        return HelpContext::GeneratePage;
    }
    if (page == TabSheet12) {
        return HelpContext::AnalysisPage;
    }
    if (page == HeadTags) {
        return HelpContext::HeadTagsPage;
    }
    // The key-words page, and any page not listed, gets the key-words help.
    return HelpContext::KeyWordsPage;
}

void TForm1::HelpForCurrentPage1Click() {
    ShowHelp(CurrentPageHelpContext());
}

void TForm1::ShowHelp(HelpContext context) {
    if (wizard_.help != nullptr) {
        wizard_.help->ShowContext(context);
    }
}

void TForm1::FieldsToControls() {
    for (const auto& [field, control] : fieldControls_) {
        ShowValue(*field, wizard_.fields, control);
    }
    // The custom page shows its schema after the other fields are in their controls.
    customPage_->ShowSchema();
}

void TForm1::ControlsToFields() {
    // A cell still being edited in the custom grid is committed first, so its value is not lost.
    grid1->CommitEdit();
    for (const auto& [field, control] : fieldControls_) {
        TakeValue(*field, wizard_.fields, control);
    }
    // The custom grid edits the fields itself.
    wizard_.schemaName = scname->currentText().toStdString();
}

void TForm1::FollowDocumentWindow(DocumentWindow& document) {
    documentWindow_ = &document;
    connect(&document, &DocumentWindow::documentShown, this, &TForm1::DocumentShown);
    // Closing the document window closes this window too when it is on show.
    connect(&document, &DocumentWindow::closed, this, [this] {
        if (isVisible()) {
            close();
        }
    });
    // The lambda holds a reference to the document window, which must therefore outlive this
    // window. It yields true when that window is hidden or agrees to close, and false when its
    // close is refused.
    closeDocumentWindow_ = [&document] { return document.isHidden() || document.close(); };
}

void TForm1::AuditFolder1Click() {
    std::string start;
    if (!wizard_.activeDocument.empty()) {
        // The folder dialog starts in the active page's folder, or with no folder when there is no
        // page.
        start = std::filesystem::path(wizard_.activeDocument).parent_path().string();
    }
    // When askForFolder is set it takes the dialog's place; an empty answer means nothing is
    // audited.
    const QString folder = askForFolder ? askForFolder()
                                        : QFileDialog::getExistingDirectory(
                                              this, QStringLiteral("Audit Folder"), Q(start));
    if (folder.isEmpty()) {
        return;
    }
    if (siteWindow_ == nullptr) {
        // The site window is made once and reused by every later audit.
        siteWindow_ = new SiteWindow(wizard_.messages, this);
        siteWindow_->openPage = [this](const std::string& path) {
            // Without a followed document window a page picked in the site window opens nothing.
            if (documentWindow_ == nullptr) {
                return;
            }
            // The wizard follows the document window to the page.
            documentWindow_->Open(path);
            documentWindow_->show();
            documentWindow_->raise();
            documentWindow_->activateWindow();
        };
    }
    siteWindow_->show();
    siteWindow_->raise();
    siteWindow_->Start(folder.toStdString());
}

void TForm1::DocumentShown() {
    // The edits on screen are taken in first, so HoldsUnwrittenValues sees them.
    ControlsToFields();
    std::string fileName;
    try {
        fileName = wizard_.RequireHost().FILENAME();
    } catch (const EHostFailure&) {
        // No page: the values stay, and nothing is written until a page is open again.
    }
    // A page is read only when its name is known and either nothing is unwritten or the user
    // agrees to drop the edits. Answering no keeps the values on screen, still unwritten, though
    // the active page becomes the new one.
    const bool read = !fileName.empty() &&
                      (!HoldsUnwrittenValues() || wizard_.messages.AskYesNo(kDropEditsQuestion));
    wizard_.activeDocument = fileName;
    // The file list holds just the page shown, or nothing when there is none.
    wizard_.fileList.clear();
    if (!fileName.empty()) {
        wizard_.fileList.push_back(fileName);
    }
    if (read) {
        RunCommand([this] {
            // The saved defaults go into the fields before the page's own values are read over
            // them.
            SettingsDefaults::GetDefaults(wizard_, CustomSchemas::scnameClick);
            // The read leaves the key words and the description as they are when the page has
            // none: another page's would be written into this one.
            wizard_.fields.edit22.clear();
            wizard_.fields.edit1.clear();
            read_.xread();
        });
        // The values just read are the page's written ones.
        NoteWrittenValues();
    }
    // The tag lines on show are made anew from the values for this page.
    if (PageControl101->currentWidget() == TabSheet5) {
        TabSheet5Enter();
    }
    ShowActiveDocument();
}

bool TForm1::HoldsUnwrittenValues() const {
    return !FieldTable::SameValues(wizard_.fields, writtenValues_);
}

void TForm1::NoteWrittenValues() {
    writtenValues_ = wizard_.fields;
}

void TForm1::ShowActiveDocument() {
    setWindowTitle(Q(StartUp::Caption(wizard_)));
    ShowPreview();
    const std::string& name = wizard_.activeDocument;
    // Only the part after the last '/' is shown; with no '/' find_last_of gives npos, and npos + 1
    // wraps to 0, so the whole name shows.
    status_.SetPanelText(StatusPort::SparePanel, name.substr(name.find_last_of('/') + 1));
}

bool TForm1::RequirePage() {
    if (!wizard_.activeDocument.empty()) {
        return true;
    }
    // Commands that need a page stop here with a message when no document is active.
    wizard_.messages.Failure(kNoPage);
    return false;
}

void TForm1::FormCreate() {
    // With no active document nothing is read and the values written are not noted.
    if (!StartUp::TakeActiveDocument(wizard_)) {
        return;
    }
    try {
        // Any std::exception in these steps stops the rest of them and gives the start failure
        // message.
        ShowActiveDocument();
        CustomSchemas::FillSchemaList(wizard_);
        SettingsDefaults::GetDefaults(wizard_, CustomSchemas::scnameClick);
        FieldsToControls();
        ShowPage(TabSheet1);
        // The start-up read handles the document's failures itself.
        read_.xread();
    } catch (const std::exception&) {
        wizard_.messages.Failure(StartUp::kStartFailure);
    }
    // The values read at start count as written even after a failure; the controls then show them.
    NoteWrittenValues();
    FieldsToControls();
}

void TForm1::FormClose() {
    // The controls are read so the defaults saved hold what is on screen.
    ControlsToFields();
    try {
        SettingsDefaults::SetDefaults(wizard_);
    } catch (const ZendalError& e) {
        wizard_.messages.Error(e.Message());
    }
    // The host is dropped after the settings are saved.
    wizard_.host = nullptr;
}

void TForm1::closeEvent(QCloseEvent* event) {
    // The document window goes first: Cancel at its question keeps both windows open.
    if (closeDocumentWindow_ && !closeDocumentWindow_()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
    // closed is sent only after the close is accepted.
    emit closed();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Return and Enter are swallowed in the key-words and description boxes, so no line break can
    // be typed into them; every other key and control goes to the base filter.
    if ((watched == edit22 || watched == edit1) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zendal
