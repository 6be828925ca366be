#pragma once

#include <QString>

namespace zendal {

class PageEditor;

// Find and replace in the editor's text: plain text or a regular expression (ECMAScript, as
// C++ reads it; \1 to \9 in the replacement stand for its groups), with or without letter
// case, whole words only, and in the whole page or only in its head (from its <head> tag, or
// the start of the text, through its </head> tag). A search goes on from the other end of
// its range when it reaches one. Each call says what it did in a message for the user.
class PageSearch {
  public:
    struct Options {
        bool matchCase = false;
        bool wholeWord = false;
        bool regularExpression = false;
        bool headOnly = false;
    };
    struct Result {
        bool found = false;
        QString message;  // empty when a match was found on the way
    };

    explicit PageSearch(PageEditor& editor) : editor_(editor) {}

    // Selects the next match after the selection, or the one before it.
    Result Find(const QString& pattern, const Options& options, bool forward);
    // Replaces the selection when it is a match, then selects the next match.
    Result Replace(const QString& pattern, const QString& replacement, const Options& options);
    // Replaces every match in the range, as one step to undo.
    Result ReplaceAll(const QString& pattern, const QString& replacement, const Options& options);

  private:
    struct Range {
        long start = 0;
        long end = 0;
    };
    // The range searched, or a message why there is none.
    bool SearchRange(const Options& options, Range& range, QString& message) const;
    // Checks the pattern and finds the range to search; the message says what is wrong.
    bool Prepare(const QString& pattern, const Options& options, Range& range, QString& message);
    // The first match in [from, to) (backwards when from > to); -1 when there is none.
    long Search(long from, long to) const;
    long ReplaceTarget(const QString& replacement) const;
    QString NotFound(const QString& pattern, const Options& options) const;

    PageEditor& editor_;
    QByteArray pattern_;
    int flags_ = 0;
};

}  // namespace zendal
