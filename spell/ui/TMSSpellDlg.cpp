/*
 * Builds a fixed-size, non-modal spelling window that forwards each user action to the TSpellDlg
 * it is given. The speller in turn drives what the window shows through the setter, focus and
 * placement methods. Clicks on the action buttons become speller_.Answer codes, while Suggest and
 * the dictionary box call their own speller methods. Each key release in the Change To box goes to
 * QuickSuggest as a key code plus one modifier flag. Picking a suggestion copies it into the
 * Change To box, and a double-click also answers with a change. The help button stays disabled
 * until SetHelp supplies a port.
 */
#include "spell/ui/TMSSpellDlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "base/HelpPort.h"
#include "base/ui/TabOrder.h"
#include "spell/TSpellDlg.h"
#include "spell/ui/TEnterEdit.h"

namespace zendal {

namespace {

// Pixel layout of the client area. Every widget is placed with absolute geometry from these
// values, so changing one can make its neighbours overlap.
constexpr int kMargin = 8;
constexpr int kFieldX = 92;
constexpr int kRowHeight = 21;
constexpr int kCurWordY = 8;
constexpr int kWordY = 36;
constexpr int kFieldWidth = 240;
constexpr int kColumn1 = 344;
constexpr int kColumn2 = 428;
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 25;
constexpr int kButtonRowStep = 30;
constexpr int kAccentWidth = 24;
constexpr int kAccentRowHeight = 23;
// One pixel under the Change To box: 36 + 21 + 1 = 58. The accent row starts here, or the
// suggestion list when there is no accent row.
constexpr int kListTop = kWordY + kRowHeight + 1;
constexpr int kListHeight = 137;
constexpr int kBottomRowY = 206;
constexpr int kDictionaryX = 280;
constexpr int kDictionaryBoxX = 360;

// Converts the speller's std::string text, read as UTF-8, to a QString.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

TMSSpellDlg::TMSSpellDlg(TSpellDlg& speller, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      speller_(speller) {
    setObjectName("TMSSpellDlg");
    setWindowTitle("Spelling");
    setModal(false);
    setFixedSize(kClientWidth, kClientHeight);
    // The font comes from the speller's properties and is set on the dialog, so the child widgets
    // inherit it.
    const TSpellDlg::Properties& properties = speller.properties;
    QFont dialogFont(Q(properties.fontName), properties.fontPoints,
                     properties.fontBold ? QFont::Bold : QFont::Normal);
    setFont(dialogFont);

    // Starts with the speller's not-found caption; SetFoundLabel replaces it later.
    lblFound = new QLabel(TSpellDlg::kNotFound, this);
    lblFound->setObjectName("lblFound");
    lblFound->setGeometry(kMargin, kCurWordY + 2, kFieldX - kMargin, kRowHeight - 4);
    edtCurWord = new TEnterEdit(this);
    edtCurWord->setObjectName("edtCurWord");
    // The checked word is shown only; edits go into the Change To box below it.
    edtCurWord->setReadOnly(true);
    edtCurWord->setGeometry(kFieldX, kCurWordY, kClientWidth - kFieldX - kMargin, kRowHeight);

    lblReplace = new QLabel("Change &To:", this);
    lblReplace->setObjectName("lblReplace");
    lblReplace->setGeometry(kMargin, kWordY + 2, kFieldX - kMargin, kRowHeight - 4);
    edtWord = new TEnterEdit(this);
    edtWord->setObjectName("edtWord");
    edtWord->setGeometry(kFieldX, kWordY, kFieldWidth, kRowHeight);
    lblReplace->setBuddy(edtWord);
    // The filter sends this box's key releases to eventFilter, which passes them on to
    // QuickSuggest.
    edtWord->installEventFilter(this);

    // The accent row is shown only when the properties list accent icons, but its seven buttons
    // are created either way.
    bool accents = !properties.accentIcons.empty();
    pnlIcons = new QWidget(this);
    pnlIcons->setObjectName("pnlIcons");
    pnlIcons->setGeometry(kFieldX, kListTop, 7 * kAccentWidth, kAccentRowHeight);
    pnlIcons->setVisible(accents);
    btnA = AccentButton("btnA", QString::fromUtf8("á"), 0);
    btnE = AccentButton("btnE", QString::fromUtf8("é"), 1);
    btnI = AccentButton("btnI", QString::fromUtf8("í"), 2);
    btnO = AccentButton("btnO", QString::fromUtf8("ó"), 3);
    btnU = AccentButton("btnU", QString::fromUtf8("ú"), 4);
    btnN = AccentButton("btnN", QString::fromUtf8("ñ"), 5);
    btnN2 = AccentButton("btnN2", QString::fromUtf8("Ñ"), 6);

    // With the accent row shown, the list starts one pixel below it and is as much shorter.
    int rowShift = accents ? kAccentRowHeight : 0;
    // With accents, the label sits at 58 + 2 + 23 = 83 and the list at 58 + 23 + 1 = 82, with
    // height 137 - 23 = 114. Without accents, the list sits at 58 and is 137 high.
    int listTop = kListTop + (accents ? kAccentRowHeight + 1 : 0);
    lblSuggestions = new QLabel("Suggestio&ns:", this);
    lblSuggestions->setObjectName("lblSuggestions");
    lblSuggestions->setGeometry(kMargin, kListTop + 2 + rowShift, kFieldX - kMargin,
                                kRowHeight - 4);
    lstSuggest = new QListWidget(this);
    lstSuggest->setObjectName("lstSuggest");
    lstSuggest->setGeometry(kFieldX, listTop, kFieldWidth, kListHeight - rowShift);
    lblSuggestions->setBuddy(lstSuggest);
    // A row change and a click both copy the picked suggestion. The click signal covers clicking
    // the row that is already current, which fires no row change.
    connect(lstSuggest, &QListWidget::currentRowChanged, this, &TMSSpellDlg::lstSuggestChange);
    connect(lstSuggest, &QListWidget::itemClicked, this, &TMSSpellDlg::lstSuggestChange);
    connect(lstSuggest, &QListWidget::itemDoubleClicked, this, &TMSSpellDlg::lstSuggestDblClick);

    // Each of these answers the speller with its TSpellDlg code when clicked, because Button
    // connects every non-zero code.
    btnSkip = Button("btnSkip", "&Ignore", kColumn1, kWordY, TSpellDlg::kIgnore);
    btnSkipAll = Button("btnSkipAll", "I&gnore All", kColumn2, kWordY, TSpellDlg::kIgnoreAll);
    btnReplace =
        Button("btnReplace", "&Change", kColumn1, kWordY + kButtonRowStep, TSpellDlg::kChange);
    btnReplaceAll = Button("btnReplaceAll", "C&hange All", kColumn2, kWordY + kButtonRowStep,
                           TSpellDlg::kChangeAll);
    btnAdd = Button("btnAdd", "&Add", kColumn1, kWordY + 2 * kButtonRowStep, TSpellDlg::kAdd);
    // Enter in the Change To box or on a suggestion changes the word.
    btnReplace->setDefault(true);
    // With code 0, Button connects nothing, so Suggest is given its own handler.
    btnSuggest = Button("btnSuggest", "&Suggest", kColumn2, kWordY + 2 * kButtonRowStep, 0);
    connect(btnSuggest, &QPushButton::clicked, this, &TMSSpellDlg::btnSuggestClick);
    // The Cancel/Help row ends where the list ends without accents: 58 + 137 - 25 = 170.
    int closeY = kListTop + kListHeight - kButtonHeight;
    btnClose = Button("btnClose", "Canc&el", kColumn1, closeY, TSpellDlg::kCancel);
    btnHelp = Button("btnHelp", "Hel&p", kColumn2, closeY, 0);
    btnHelp->setEnabled(false);
    // help_ is checked again at click time, since SetHelp may have set it back to null.
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (help_ != nullptr) {
            help_->ShowContext(speller_.properties.helpContext);
        }
    });

    // These three sit at x = 8, 98 and 188, are widened to 84, disabled, kept out of focus and
    // connected to nothing.
    btnAutoCorrect = Button("btnAutoCorrect", "AutoCo&rrect", kMargin, kBottomRowY, 0);
    btnOptions = Button("btnOptions", "&Options", kMargin + 90, kBottomRowY, 0);
    btnUndo = Button("btnUndo", "&Undo Last", kMargin + 180, kBottomRowY, 0);
    for (QPushButton* button : {btnAutoCorrect, btnOptions, btnUndo}) {
        button->resize(84, kButtonHeight);
        button->setEnabled(false);
        button->setFocusPolicy(Qt::NoFocus);
    }

    // Which dictionary the run checks with; picking another goes on with that one.
    lblDictionary = new QLabel("&Dictionary:", this);
    lblDictionary->setObjectName("lblDictionary");
    lblDictionary->setGeometry(kDictionaryX, kBottomRowY + 4, kDictionaryBoxX - kDictionaryX,
                               kRowHeight - 4);
    cmbDictionary = new QComboBox(this);
    cmbDictionary->setObjectName("cmbDictionary");
    cmbDictionary->setGeometry(kDictionaryBoxX, kBottomRowY,
                               kClientWidth - kDictionaryBoxX - kMargin, kButtonHeight);
    cmbDictionary->setToolTip("The language of the dictionary that the words are checked with");
    lblDictionary->setBuddy(cmbDictionary);
    // activated fires only when the user picks an entry, not when SetDictionaries fills the box.
    connect(cmbDictionary, &QComboBox::activated, this, &TMSSpellDlg::cmbDictionaryChange);

    // Standard style icons are added only when the properties ask for glyphs; the captions stay
    // either way.
    if (properties.showGlyphs) {
        QStyle* s = style();
        btnSkip->setIcon(s->standardIcon(QStyle::SP_ArrowRight));
        btnSkipAll->setIcon(s->standardIcon(QStyle::SP_MediaSeekForward));
        btnReplace->setIcon(s->standardIcon(QStyle::SP_DialogApplyButton));
        btnReplaceAll->setIcon(s->standardIcon(QStyle::SP_DialogYesToAllButton));
        btnAdd->setIcon(s->standardIcon(QStyle::SP_FileDialogNewFolder));
        btnSuggest->setIcon(s->standardIcon(QStyle::SP_FileDialogContentsView));
        btnClose->setIcon(s->standardIcon(QStyle::SP_DialogCancelButton));
        btnHelp->setIcon(s->standardIcon(QStyle::SP_DialogHelpButton));
    }

    // Tab order covers only widgets that can take focus. The accent buttons and bottom-row buttons
    // take none and are left out.
    TabOrder::Set({edtCurWord, edtWord, lstSuggest, btnSkip, btnSkipAll, btnReplace, btnReplaceAll,
                   btnAdd, btnSuggest, btnClose, btnHelp, cmbDictionary});
}

// Stores the port (null allowed) and enables Help only while a port is present.
void TMSSpellDlg::SetHelp(HelpPort* help) {
    help_ = help;
    btnHelp->setEnabled(help != nullptr);
}

TMSSpellDlg::~TMSSpellDlg() = default;

// Makes a 76 by 25 push button at (x, y). A non-zero result is sent to speller_.Answer on each
// click. Zero leaves the caller to connect the button or to leave it inert.
QPushButton* TMSSpellDlg::Button(const char* name, const QString& caption, int x, int y,
                                 int result) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(x, y, kButtonWidth, kButtonHeight);
    if (result != 0) {
        connect(button, &QPushButton::clicked, this, [this, result] { speller_.Answer(result); });
    }
    return button;
}

// Places accent button number x at x * 24 inside pnlIcons, so index 6 sits at 144 and the row
// fills 7 * 24 = 168. Having no focus, a click leaves focus in the Change To box. With
// auto-default off, the Change button stays the default.
QPushButton* TMSSpellDlg::AccentButton(const char* name, const QString& character, int x) {
    auto* button = new QPushButton(character, pnlIcons);
    button->setObjectName(name);
    button->setGeometry(x * kAccentWidth, 0, kAccentWidth, kAccentRowHeight);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &TMSSpellDlg::AccentClick);
    return button;
}

// Works only as a slot: sender() tells which accent was clicked, and its caption is inserted at
// the cursor of the Change To box.
void TMSSpellDlg::AccentClick() {
    if (auto* button = qobject_cast<QPushButton*>(sender())) {
        edtWord->insert(button->text());  // replaces any selection
    }
}

// Copies the current suggestion only while it is selected, so a current row without a selection
// leaves the typed replacement alone.
void TMSSpellDlg::lstSuggestChange() {
    if (QListWidgetItem* item = lstSuggest->currentItem(); item && item->isSelected()) {
        edtWord->setText(item->text());
    }
}

// The suggestion is put into the Change To box before the change is answered.
void TMSSpellDlg::lstSuggestDblClick() {
    if (QListWidgetItem* item = lstSuggest->currentItem()) {
        edtWord->setText(item->text());
        speller_.Answer(TSpellDlg::kChange);
    }
}

void TMSSpellDlg::btnSuggestClick() {
    speller_.Suggest();
}

// Passes the chosen language as text, the same strings that SetDictionaries filled in.
void TMSSpellDlg::cmbDictionaryChange() {
    speller_.ChooseDictionary(cmbDictionary->currentText().toStdString());
}

// QDialog's own handling runs first, then the speller is told the window has closed.
void TMSSpellDlg::closeEvent(QCloseEvent* event) {
    QDialog::closeEvent(event);
    speller_.DialogClosed();
}

// Escape lands here. The speller gets a cancel, and the window is only hidden, not destroyed, so
// ShowDialog can bring it back.
void TMSSpellDlg::reject() {
    speller_.Answer(TSpellDlg::kCancel);
    hide();
}

// Turns a Qt key into the integer code QuickSuggest takes, or 0 for keys it does not map. Qt's
// digit and letter keys already equal their ASCII codes and pass through. Keypad digits become
// 0x60 + digit (keypad 5 gives 0x65), and F1 to F24 become 0x70 + index (F3 gives 0x72). The
// operator and period keys map only when they come from the keypad.
int TMSSpellDlg::VirtualKey(int qtKey, bool keypad) {
    if (keypad && qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return 0x60 + (qtKey - Qt::Key_0);
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) {
        return qtKey;  // the same codes
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return 0x70 + (qtKey - Qt::Key_F1);
    }
    switch (qtKey) {
        case Qt::Key_Backspace:
            return 0x08;
        case Qt::Key_Right:
            return 0x27;
        case Qt::Key_Delete:
            return 0x2E;
        case Qt::Key_Asterisk:
            return keypad ? 0x6A : 0;
        case Qt::Key_Plus:
            return keypad ? 0x6B : 0;
        case Qt::Key_Minus:
            return keypad ? 0x6D : 0;
        case Qt::Key_Period:
            return keypad ? 0x6E : 0;
        case Qt::Key_Slash:
            return keypad ? 0x6F : 0;
        default:
            return 0;
    }
}

bool TMSSpellDlg::eventFilter(QObject* watched, QEvent* event) {
    // Only key releases in the Change To box are reported, with Shift, Control and Alt folded into
    // one flag. The event is not consumed; the base filter decides its fate.
    if (watched == edtWord && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        bool modifierHeld =
            key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        speller_.QuickSuggest(VirtualKey(key->key(), key->modifiers() & Qt::KeypadModifier),
                              modifierHeld);
    }
    return QDialog::eventFilter(watched, event);
}

void TMSSpellDlg::SetFoundLabel(const std::string& caption) {
    lblFound->setText(Q(caption));
}

void TMSSpellDlg::SetCurrentWord(const std::string& word) {
    edtCurWord->setText(Q(word));
}

void TMSSpellDlg::SetReplacement(const std::string& text) {
    edtWord->setText(Q(text));
}

std::string TMSSpellDlg::Replacement() const {
    return edtWord->text().toStdString();
}

void TMSSpellDlg::SetSuggestions(const std::vector<std::string>& entries) {
    // Signals are blocked while refilling, so clearing and adding rows fires no currentRowChanged
    // that would overwrite the Change To box.
    QSignalBlocker blocker(lstSuggest);
    lstSuggest->clear();
    for (const std::string& entry : entries) {
        lstSuggest->addItem(Q(entry));
    }
}

void TMSSpellDlg::SetDictionaries(const std::vector<std::string>& languages,
                                  const std::string& current) {
    // Blocked for the same reason. If current matches no entry, the first language added stays
    // selected.
    QSignalBlocker blocker(cmbDictionary);
    cmbDictionary->clear();
    for (const std::string& language : languages) {
        cmbDictionary->addItem(Q(language));
    }
    cmbDictionary->setCurrentText(Q(current));
}

void TMSSpellDlg::FocusChange() {
    btnReplace->setFocus();
}

// Focus goes to the Change button first, then to the Change To box with all its text selected, so
// typing replaces the whole word.
void TMSSpellDlg::FocusReplacement() {
    btnReplace->setFocus();
    edtWord->setFocus();
    edtWord->selectAll();
}

// Show, raise and activate together bring a hidden or covered window to the front with focus;
// BringToFront reuses this.
void TMSSpellDlg::ShowDialog() {
    show();
    raise();
    activateWindow();
}

void TMSSpellDlg::CloseDialog() {
    hide();
}

void TMSSpellDlg::BringToFront() {
    ShowDialog();
}

void TMSSpellDlg::SetBusyCursor(bool busy) {
    busyCursor_.Set(busy);
}

// Uses the full geometry of the dialog's screen, not its available area.
int TMSSpellDlg::ScreenHeight() const {
    return screen()->geometry().height();
}

// Frame geometry includes the title bar and borders, matching what MoveDialog positions.
int TMSSpellDlg::DialogHeight() const {
    return frameGeometry().height();
}

int TMSSpellDlg::DialogTop() const {
    return frameGeometry().top();
}

// Centres the frame horizontally on the dialog's screen and puts its top edge at top. For example,
// a 1920-wide screen at left 0 with a 530-wide frame places it at x = 695.
void TMSSpellDlg::MoveDialog(int top) {
    QRect area = screen()->geometry();
    move(area.left() + (area.width() - frameGeometry().width()) / 2, top);
}

void TMSSpellDlg::MoveMouseBy(int dy) {
    // Wherever the pointer is: it keeps its distance to the dialog's buttons.
    QCursor::setPos(QCursor::pos() + QPoint(0, dy));
}

}  // namespace zendal
