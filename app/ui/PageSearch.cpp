/*
 * Find and replace over the editor's UTF-8 text, driven through Scintilla's target range: Prepare
 * checks the pattern, builds the search flags and the byte pattern kept in pattern_ and flags_,
 * and works out the range, whole text or head only. Search and ReplaceTarget then act on the
 * editor's target, whose end Scintilla moves to the match's end after a hit, which the callers
 * read back with SCI_GETTARGETEND. Find wraps around at either end of the range, Replace changes
 * the selection only when it is exactly a match and then calls Find, and ReplaceAll walks the
 * range once inside a single undo action.
 */
#include "app/ui/PageSearch.h"

#include <algorithm>
#include <regex>

#include "app/ui/PageEditor.h"
#include "head/EInvalidHTMLFile.h"
#include "head/HeadMarkup.h"
#include "head/HeadSection.h"

namespace zendal {

bool PageSearch::SearchRange(const Options& options, Range& range, QString& message) const {
    // Without the head option the range is the whole text, from 0 to Length(), and no message is
    // set.
    range = {0, editor_.Length()};
    if (!options.headOnly) {
        return true;
    }
    // The view is read once; no text changes happen while the head's bounds are worked out from
    // it.
    const std::string_view text = editor_.PageText();
    std::size_t end;
    try {
        // The head as the update finds it.
        end = HeadSection::Length(text, std::string());
    } catch (const EInvalidHTMLFile&) {
        // A page without a body still has the head up to its </head> tag.
        const std::size_t close = HeadMarkup::FindTag(text, "/head");
        // When no </head> is found close is npos and end stays npos; otherwise end is where the
        // closing tag ends, so the tag itself lies inside the range.
        end = close == HeadMarkup::npos ? close : HeadMarkup::TagEnd(text, close);
        if (end == HeadMarkup::npos) {
            message = QStringLiteral("This page has no head to search in: it has no </head> tag.");
            return false;
        }
    }
    // The opening <head> is looked for only before end; a page without one is searched from its
    // first byte up to the end of </head>.
    const std::size_t start = HeadMarkup::FindTag(text, "head", 0, end);
    range = {start == HeadMarkup::npos ? 0L : static_cast<long>(start), static_cast<long>(end)};
    return true;
}

bool PageSearch::Prepare(const QString& pattern, const Options& options, Range& range,
                         QString& message) {
    if (pattern.isEmpty()) {
        message = QStringLiteral("Type the text to find.");
        return false;
    }
    QString searched = pattern;
    // Letter case is ignored unless the option asks for it; the flags are rebuilt on every call,
    // so nothing from the last search carries over.
    flags_ = options.matchCase ? QsciScintillaBase::SCFIND_MATCHCASE : 0;
    if (options.regularExpression) {
        try {
            // The pattern is compiled here only to be checked, with the same case rule as the
            // search, so a bad pattern gives a message instead of a failed search.
            std::regex check(pattern.toStdString(),
                             options.matchCase ? std::regex::ECMAScript
                                               : std::regex::ECMAScript | std::regex::icase);
        } catch (const std::regex_error& e) {
            message = QStringLiteral("This is not a valid regular expression: %1").arg(pattern);
            return false;
        }
        // SCFIND_CXX11REGEX makes Scintilla read the pattern as a C++ std::regex, the same grammar
        // that was just checked.
        flags_ |= QsciScintillaBase::SCFIND_REGEXP | QsciScintillaBase::SCFIND_CXX11REGEX;
        if (options.wholeWord) {
            // Whole words with a regular expression are put in the pattern as word boundaries; the
            // group is non-capturing, so \1 to \9 in the replacement still count the user's
            // groups. Example: cat|dog becomes \b(?:cat|dog)\b.
            searched = QStringLiteral("\\b(?:%1)\\b").arg(pattern);
        }
    } else if (options.wholeWord) {
        flags_ |= QsciScintillaBase::SCFIND_WHOLEWORD;
    }
    // Scintilla searches bytes, so the pattern is kept as UTF-8 with its length, which lets Search
    // pass the size explicitly.
    pattern_ = searched.toUtf8();
    return SearchRange(options, range, message);
}

long PageSearch::Search(long from, long to) const {
    editor_.SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, flags_);
    editor_.SendScintilla(QsciScintillaBase::SCI_SETTARGETRANGE, static_cast<unsigned long>(from),
                          to);
    const long found =
        editor_.SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET,
                              static_cast<uintptr_t>(pattern_.size()), pattern_.constData());
    // Every negative result from Scintilla comes back as -1.
    return found < 0 ? -1 : found;
}

long PageSearch::ReplaceTarget(const QString& replacement) const {
    const QByteArray bytes = replacement.toUtf8();
    // Only a regular-expression search uses the replacing message that expands \1 to \9; a plain
    // search inserts the replacement text as it is.
    const unsigned int message = (flags_ & QsciScintillaBase::SCFIND_REGEXP)
                                     ? QsciScintillaBase::SCI_REPLACETARGETRE
                                     : QsciScintillaBase::SCI_REPLACETARGET;
    editor_.SendScintilla(message, static_cast<uintptr_t>(bytes.size()), bytes.constData());
    // The target end after a replacement is where the inserted text ends; callers put the caret or
    // the next search there.
    return editor_.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
}

QString PageSearch::NotFound(const QString& pattern, const Options& options) const {
    return options.headOnly ? QStringLiteral("\"%1\" was not found in the head.").arg(pattern)
                            : QStringLiteral("\"%1\" was not found.").arg(pattern);
}

PageSearch::Result PageSearch::Find(const QString& pattern, const Options& options, bool forward) {
    Result result;
    Range range;
    if (!Prepare(pattern, options, range, result.message)) {
        return result;
    }
    const long selectionStart = editor_.SelectionStart();
    const long selectionEnd = editor_.SelectionEnd();
    long found;
    if (forward) {
        // An empty match where the last one was is passed over.
        long from = std::clamp(selectionEnd, range.start, range.end);
        found = Search(from, range.end);
        // A zero-length match at an empty selection would be found again and again, so the search
        // moves one character on; SCI_POSITIONAFTER steps over a whole UTF-8 character, not one
        // byte.
        if (found >= 0 && found == selectionStart && found == selectionEnd &&
            editor_.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND) == found) {
            from = editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, from);
            found = from <= range.end ? Search(from, range.end) : -1;
        }
        if (found < 0) {
            // The wrapped search covers the whole range, so the match already selected can be
            // found again when it is the only one.
            found = Search(range.start, range.end);
            result.message = QStringLiteral("Went on from the start.");
        }
    } else {
        // A search with from greater than to runs backwards, here from the selection's start down
        // to the start of the range.
        found = Search(std::clamp(selectionStart, range.start, range.end), range.start);
        if (found < 0) {
            found = Search(range.end, range.start);
            result.message = QStringLiteral("Went on from the end.");
        }
    }
    if (found < 0) {
        // Any wrap message is replaced here, so the user sees only that nothing matched.
        result.message = NotFound(pattern, options);
        return result;
    }
    result.found = true;
    // After a successful search the target holds the match, so its end is where the selection
    // ends.
    editor_.SelectRange(found, editor_.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND));
    return result;
}

PageSearch::Result PageSearch::Replace(const QString& pattern, const QString& replacement,
                                       const Options& options) {
    // What keeps the pattern from being searched for, Find says.
    Range range;
    QString message;
    const long start = editor_.SelectionStart();
    const long end = editor_.SelectionEnd();
    // The selection is replaced only when a search limited to it matches exactly from its start to
    // its end. Example: with "cat" selected at 10 to 13 and the pattern cat, the match at 10 ends
    // at 13, so it is replaced; "cats" selected at 10 to 14 is not.
    if (Prepare(pattern, options, range, message) && start >= range.start && end <= range.end &&
        Search(start, end) == start &&
        editor_.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND) == end) {
        const long after = ReplaceTarget(replacement);
        // The caret goes after the replacement, so the Find that follows looks for the next match
        // beyond it.
        editor_.SelectRange(after, after);
    }
    // Find runs even when nothing was replaced, so the first match, or the pattern's message, is
    // shown then.
    return Find(pattern, options, true);
}

PageSearch::Result PageSearch::ReplaceAll(const QString& pattern, const QString& replacement,
                                          const Options& options) {
    Result result;
    Range range;
    if (!Prepare(pattern, options, range, result.message)) {
        return result;
    }
    long count = 0;
    long from = range.start;
    // Every replacement up to endUndoAction is undone together by one undo.
    editor_.beginUndoAction();
    for (long found = Search(from, range.end); found >= 0;) {
        const long matchEnd = editor_.SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
        const long after = ReplaceTarget(replacement);
        ++count;
        // The range's end follows the text's change in length. Example: replacing "ab" with "xyz"
        // makes each match one byte longer, so range.end grows by 1 each time.
        range.end += after - matchEnd;
        from = after;
        if (matchEnd == found) {
            // An empty match: the next search starts one character further on.
            if (from >= range.end) {
                break;
            }
            // Without this step the next search would find the same empty match at the same place
            // and never end.
            from = editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONAFTER, from);
        }
        found = from <= range.end ? Search(from, range.end) : -1;
    }
    editor_.endUndoAction();
    if (count == 0) {
        result.message = NotFound(pattern, options);
        return result;
    }
    result.found = true;
    result.message = count == 1 ? QStringLiteral("Replaced 1 match.")
                                : QStringLiteral("Replaced %1 matches.").arg(count);
    return result;
}

}  // namespace zendal
