#pragma once

#include <Qsci/qsciscintilla.h>

#include <string>
#include <string_view>

namespace zendal {

// The source editor of the document window: a page's text with HTML highlighting (embedded
// scripts included), line numbers, the caret's line marked, matching braces and tags, folding
// and no line wrapping. Its text is UTF-8 with LF line breaks; every byte of it, NUL bytes
// included, goes in and comes out as it is. Positions are byte offsets into that text.
class PageEditor : public QsciScintilla {
    Q_OBJECT

  public:
    // Where the user was in the text: kept across a reload of the page.
    struct View {
        long caretLine = 0;
        long caretColumn = 0;  // bytes from the start of the line
        long firstVisibleLine = 0;
        long horizontalOffset = 0;
    };

    explicit PageEditor(QWidget* parent = nullptr);

    // Replaces the whole text; the new text cannot be undone and counts as unmodified.
    void SetPageText(std::string_view text);
    // The whole text, without a copy; valid until the text changes.
    std::string_view PageText() const;
    // Replaces the selection with text and puts the caret after it.
    void ReplaceSelection(std::string_view text);
    long Length() const;

    View CurrentView() const;
    // Goes back to a view, as near as the text now allows.
    void RestoreView(const View& view);
    // Puts the caret at the start of a line (counted from 1) and scrolls it into the middle.
    void GoToLine(long line);
    long CaretLine() const;  // counted from 1

    // Selects a range and shows it.
    void SelectRange(long start, long end);
    long SelectionStart() const;
    long SelectionEnd() const;

  private:
    // Scrolls a line (counted from 0) to the middle of the window unless it is in view.
    void ShowLineInTheMiddle(long index);
    void MarkMatchingTags();
    void UpdateLineNumberWidth();
    std::string_view Range(long start, long end) const;
};

}  // namespace zendal
