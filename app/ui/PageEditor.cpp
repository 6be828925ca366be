#include "app/ui/PageEditor.h"

#include <Qsci/qscilexerhtml.h>

#include <QFontDatabase>
#include <QTimer>
#include <algorithm>

#include "app/TagPair.h"

namespace zendal {

namespace {

// The indicator that marks a pair of tags.
constexpr int kTagIndicator = 8;
// How much text on either side of the caret the tag marking looks at.
constexpr long kTagWindow = 1L << 20;

}  // namespace

PageEditor::PageEditor(QWidget* parent) : QsciScintilla(parent) {
    setObjectName(QStringLiteral("editor"));
    setUtf8(true);
    const QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    auto* lexer = new QsciLexerHTML(this);
    lexer->setDefaultFont(font);
    lexer->setFont(font);
    lexer->setFoldCompact(false);
    setLexer(lexer);
    // Typed and pasted line breaks are line feeds, as is every break of the text.
    SendScintilla(SCI_SETEOLMODE, SC_EOL_LF);
    SendScintilla(SCI_SETPASTECONVERTENDINGS, 1L);
    setMarginsFont(font);
    setMarginLineNumbers(0, true);
    UpdateLineNumberWidth();
    connect(this, &QsciScintilla::linesChanged, this, &PageEditor::UpdateLineNumberWidth);
    setFolding(BoxedTreeFoldStyle, 2);
    setCaretLineVisible(true);
    setCaretLineBackgroundColor(QColor(0xE8, 0xF2, 0xFE));
    setBraceMatching(SloppyBraceMatch);
    setAutoIndent(true);
    setTabWidth(4);
    // Long lines run on to the right: wrapping them would lay each out whole.
    setWrapMode(WrapNone);

    indicatorDefine(StraightBoxIndicator, kTagIndicator);
    setIndicatorForegroundColor(QColor(0x3A, 0x8E, 0xE6, 0x70), kTagIndicator);
    setIndicatorDrawUnder(true, kTagIndicator);
    // The tags are marked once the caret rests, so that typing never waits for it.
    auto* tagTimer = new QTimer(this);
    tagTimer->setSingleShot(true);
    tagTimer->setInterval(120);
    connect(tagTimer, &QTimer::timeout, this, &PageEditor::MarkMatchingTags);
    connect(this, &QsciScintilla::cursorPositionChanged, tagTimer,
            static_cast<void (QTimer::*)()>(&QTimer::start));
}

void PageEditor::UpdateLineNumberWidth() {
    setMarginWidth(0, QString(QString::number(lines()).size() + 1, QLatin1Char('9')));
}

void PageEditor::SetPageText(std::string_view text) {
    const bool readOnly = isReadOnly();
    setReadOnly(false);
    SendScintilla(SCI_CLEARALL);
    // With its length, so that NUL bytes are text like any other.
    SendScintilla(SCI_APPENDTEXT, static_cast<unsigned long>(text.size()), text.data());
    // The caret stays at the start, where the emptied text left it: moving it would lay out its
    // line before the text is coloured, and then once more.
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    setReadOnly(readOnly);
    setModified(false);
}

std::string_view PageEditor::PageText() const {
    const auto* text = static_cast<const char*>(SendScintillaPtrResult(SCI_GETCHARACTERPOINTER));
    return {text, static_cast<std::size_t>(Length())};
}

std::string_view PageEditor::Range(long start, long end) const {
    const auto* text = reinterpret_cast<const char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(start), end - start));
    return {text, static_cast<std::size_t>(end - start)};
}

long PageEditor::Length() const {
    return SendScintilla(SCI_GETLENGTH);
}

void PageEditor::ReplaceSelection(std::string_view text) {
    SendScintilla(SCI_TARGETFROMSELECTION);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
    SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_GETTARGETEND));
}

PageEditor::View PageEditor::CurrentView() const {
    View view;
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    view.caretLine = SendScintilla(SCI_LINEFROMPOSITION, caret);
    view.caretColumn = caret - SendScintilla(SCI_POSITIONFROMLINE, view.caretLine);
    view.firstVisibleLine = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    view.horizontalOffset = SendScintilla(SCI_GETXOFFSET);
    return view;
}

void PageEditor::RestoreView(const View& view) {
    const long lastLine = std::max(0L, static_cast<long>(lines()) - 1);
    const long line = std::min(view.caretLine, lastLine);
    const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long lineEnd = SendScintilla(SCI_GETLINEENDPOSITION, line);
    const long caret = std::min(lineStart + view.caretColumn, lineEnd);
    // Coloured first: a line is laid out for the caret, and again once its colours change.
    SendScintilla(SCI_COLOURISE, 0UL, lineEnd);
    // A column in the middle of a character goes to the character's start.
    SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_POSITIONBEFORE, caret + 1) == caret
                                   ? caret
                                   : SendScintilla(SCI_POSITIONBEFORE, caret));
    SendScintilla(SCI_SETFIRSTVISIBLELINE, std::min(view.firstVisibleLine, lastLine));
    SendScintilla(SCI_SETXOFFSET, view.horizontalOffset);
}

void PageEditor::GoToLine(long line) {
    const long lastLine = std::max(1L, static_cast<long>(lines()));
    const long index = std::clamp(line, 1L, lastLine) - 1;
    SendScintilla(SCI_GOTOLINE, index);
    ShowLineInTheMiddle(index);
}

void PageEditor::ShowLineInTheMiddle(long index) {
    // Lines in a folded element are opened first.
    SendScintilla(SCI_ENSUREVISIBLE, index);
    const long shown = SendScintilla(SCI_LINESONSCREEN);
    const long first = SendScintilla(SCI_GETFIRSTVISIBLELINE);
    const long visible = SendScintilla(SCI_VISIBLEFROMDOCLINE, index);
    if (visible < first || visible >= first + shown) {
        SendScintilla(SCI_SETFIRSTVISIBLELINE, std::max(0L, visible - shown / 2));
    }
}

long PageEditor::CaretLine() const {
    return SendScintilla(SCI_LINEFROMPOSITION, SendScintilla(SCI_GETCURRENTPOS)) + 1;
}

void PageEditor::SelectRange(long start, long end) {
    ShowLineInTheMiddle(SendScintilla(SCI_LINEFROMPOSITION, start));
    SendScintilla(SCI_SETSEL, start, end);
    SendScintilla(SCI_SCROLLCARET);
}

long PageEditor::SelectionStart() const {
    return SendScintilla(SCI_GETSELECTIONSTART);
}

long PageEditor::SelectionEnd() const {
    return SendScintilla(SCI_GETSELECTIONEND);
}

void PageEditor::MarkMatchingTags() {
    SendScintilla(SCI_SETINDICATORCURRENT, kTagIndicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0L, Length());
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long from = std::max(0L, caret - kTagWindow);
    const long to = std::min(Length(), caret + kTagWindow);
    const std::optional<TagPair> pair =
        TagPair::Around(Range(from, to), static_cast<std::size_t>(caret - from));
    if (!pair) {
        return;
    }
    SendScintilla(SCI_INDICATORFILLRANGE, from + static_cast<long>(pair->openStart),
                  static_cast<long>(pair->openLength));
    SendScintilla(SCI_INDICATORFILLRANGE, from + static_cast<long>(pair->closeStart),
                  static_cast<long>(pair->closeLength));
}

}  // namespace zendal
