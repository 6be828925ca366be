/*
 * Builds the suggestion lists for TDictionary. Suggest first offers splits of the word into two
 * accepted words. It then fills the remaining slots, through TSuggestList, with dictionary and
 * user words whose phonetic code is a prefix of the target code. CompleteWord lists the stored
 * words below the typed letters. Both take UTF-8, work on code page 437, reapply the input's
 * letter case and convert back. Each graph walk has its own WalkBudget, which throws kBrokenGraph
 * when used up, along with caps on sibling count and depth.
 */
#include "spell/TSuggestionEngine.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/AsciiText.h"
#include "spell/CodePage437.h"
#include "spell/EDictionaryCorrupt.h"
#include "spell/LetterCase.h"
#include "spell/PhoneticCode.h"
#include "spell/TDCTFile.h"
#include "spell/TDictionary.h"
#include "spell/TSuggestList.h"
#include "spell/TWordList.h"

namespace zendal {

namespace {

std::size_t ClampCount(int count) {
    // A negative count becomes 0, which gives an empty result.
    return static_cast<std::size_t>(std::clamp(count, 0, TSuggestionEngine::kMaxCount));
}

// Counts the nodes that one walk reads and stops a walk that a crafted graph would keep busy.
class WalkBudget {
  public:
    explicit WalkBudget(const TDCTFile& file) : file_(file), left_(file.WalkBudget()) {}
    // Callers may charge more than one unit, as CandidateWalk does for each ranked candidate by
    // its length.
    void Spend(std::uint64_t units = 1) {
        if (left_ < units) {
            throw EDictionaryCorrupt(file_.FileName(), EDictionaryCorrupt::kBrokenGraph);
        }
        left_ -= units;
    }

  private:
    const TDCTFile& file_;
    std::uint64_t left_;
};

// Lists the words below a node list, depth first in stored sibling order, a word before its
// longer forms, until the result holds count entries.
struct CompletionWalk {
    const TDCTFile& file;
    const std::string& typed;
    std::size_t keyLength;
    std::size_t count;
    std::vector<std::string>& result;
    WalkBudget& budget;

    // False once the result is full.
    bool Enumerate(std::uint32_t list, const std::string& prefix) {
        // The fullness check comes before each node, and result is shared across files, so the
        // total never passes count.
        for (std::uint32_t a = list, seen = 1;; ++a, ++seen) {
            if (result.size() >= count) {
                return false;
            }
            budget.Spend();
            if (seen > TDCTFile::kMaxSiblings) {
                throw EDictionaryCorrupt(file.FileName(), EDictionaryCorrupt::kBrokenGraph);
            }
            std::uint32_t node = file.ReadNode(a);
            std::string letters = prefix + TDCTFile::Letter(node);
            if (TDCTFile::IsEndOfWord(node)) {
                // The typed text is kept as given, not lower-cased: typed "Ca" with letters "t"
                // gives "Cat".
                result.push_back(typed + letters);
            }
            if (std::uint32_t child = TDCTFile::Child(node); child != 0) {
                // No path of a sound graph is longer than the longest word.
                if (keyLength + letters.size() >= TDCTFile::kMaxWordLength) {
                    throw EDictionaryCorrupt(file.FileName(), EDictionaryCorrupt::kBrokenGraph);
                }
                // False travels up through every level, so the walk stops as soon as the result is
                // full.
                if (!Enumerate(child, letters)) {
                    return false;
                }
            }
            if (TDCTFile::IsLastSibling(node)) {
                return true;
            }
        }
    }
};

}  // namespace

std::vector<std::string> TSuggestionEngine::SplitSuggestions(const std::string& word,
                                                             std::size_t count) const {
    std::vector<std::string> splits;
    // k runs from 1 to size-1, so both halves are non-empty: "alot" tries "a lot", "al ot" and
    // "alo t". IsOemWord applies the exclusions and user words to each half.
    for (std::size_t k = 1; k < word.size() && splits.size() < count; ++k) {
        std::string left = word.substr(0, k);
        std::string right = word.substr(k);
        if (dictionary_.IsOemWord(left) && dictionary_.IsOemWord(right)) {
            splits.push_back(left + " " + right);
        }
    }
    return splits;
}

void TSuggestionEngine::CandidateWalk(TSuggestList& list, const TDCTFile& file,
                                      const std::string& word, const std::string& target) const {
    if (word.empty()) {
        return;
    }
    // A 5-letter word accepts candidates of 3 to 7 letters; words of 1 or 2 letters have no lower
    // limit.
    const std::size_t shortest = word.size() > 2 ? word.size() - 2 : 0;
    const std::size_t longest = word.size() + 2;
    const char first = AsciiText::LowerAscii(word[0]);

    // Only words that begin with the word's lower-cased first letter are walked.
    std::uint32_t root = file.FindSibling(1, first);
    if (root == 0) {
        return;
    }
    std::uint32_t rootNode = file.ReadNode(root);
    if (TDCTFile::Child(rootNode) == 0) {
        return;
    }

    // Per length of p: the node to visit next, how many siblings of that list were visited, the
    // node that gave p its last letter, and the code of p.
    constexpr std::size_t kLevels = TDCTFile::kMaxWordLength + 4;
    // Indexed by p's length. Since word is at most kMaxWordLength long, the highest index, longest
    // + 1, stays below kLevels.
    std::array<std::uint32_t, kLevels> next{};
    std::array<std::uint32_t, kLevels> siblingsSeen{};
    std::array<std::uint32_t, kLevels> nodeAt{};
    std::array<PhoneticCode, kLevels> codeAt{};

    std::string p(1, first);
    next[1] = TDCTFile::Child(rootNode);
    nodeAt[1] = rootNode;
    codeAt[1].Append(first);
    WalkBudget budget(file);

    while (!p.empty()) {
        const std::size_t length = p.size();
        budget.Spend();
        if (++siblingsSeen[length] > TDCTFile::kMaxSiblings) {
            throw EDictionaryCorrupt(file.FileName(), EDictionaryCorrupt::kBrokenGraph);
        }
        std::uint32_t node = file.ReadNode(next[length]);
        p += TDCTFile::Letter(node);
        nodeAt[length + 1] = node;
        // Each level copies its parent's code and appends one letter, so no code is recomputed
        // from scratch.
        codeAt[length + 1] = codeAt[length];
        codeAt[length + 1].Append(TDCTFile::Letter(node));

        // A prefix too long for the window, or whose code is no longer a prefix of target, has its
        // whole subtree skipped.
        if (p.size() <= longest && codeAt[length + 1].IsPrefixOf(target)) {
            if (TDCTFile::IsEndOfWord(node) && p.size() >= shortest) {
                budget.Spend(p.size());
                list.Rank(word, p);
            }
            if (TDCTFile::Child(node) != 0) {
                next[p.size()] = TDCTFile::Child(node);
                siblingsSeen[p.size()] = 0;
                continue;
            }
        }
        // Back up: past every list that this node or its parents ended, then on to the next
        // sibling at the level reached. An emptied p means the first letter's words are done.
        if (TDCTFile::IsLastSibling(node)) {
            // Example: with p = "cat", where 't' and 'a' both end their lists, p shrinks to "c",
            // then to "" at the next pop, and the walk ends. If 'a' had a next sibling, p would
            // become "c", and next[1] would move past 'a'.
            p.pop_back();
            while (p.size() > 1 && TDCTFile::IsLastSibling(nodeAt[p.size()])) {
                p.pop_back();
            }
        }
        p.pop_back();
        if (!p.empty()) {
            ++next[p.size()];
        }
    }
}

std::vector<std::string> TSuggestionEngine::Suggest(const std::string& word, int count) const {
    const std::size_t n = ClampCount(count);
    // model keeps the user's capitals for LetterCase::Adjust.
    const std::string model = CodePage437::FromUtf8(word);
    const std::string w =
        AsciiText::Lower(model.substr(0, std::min(model.size(), TDCTFile::kMaxWordLength)));
    if (w.empty() || n == 0) {
        return {};
    }

    // Splits come first; the ranked list only fills the slots that remain.
    std::vector<std::string> result = SplitSuggestions(w, n);
    if (result.size() < n) {
        TSuggestList ranked(n - result.size());
        std::string target = PhoneticCode::Of(w, true);
        target[0] = AsciiText::UpperAscii(w[0]);
        for (const auto& file : dictionary_.DictionaryFiles()) {
            CandidateWalk(ranked, *file, w, target);
        }
        // The user's own words have no length window.
        for (const std::string& userWord : dictionary_.UserWords().Words()) {
            // User words are not limited to the first letter's subtree or the length window.
            if (PhoneticCode::PrefixTest(userWord, target)) {
                ranked.Rank(w, userWord);
            }
        }
        for (const TSuggestion& entry : ranked.Entries()) {
            result.push_back(entry.word);
        }
    }
    for (std::string& entry : result) {
        // Each entry takes the case pattern of the typed word.
        entry = CodePage437::ToUtf8(LetterCase::Adjust(entry, model));
    }
    return result;
}

void TSuggestionEngine::Complete(const TDCTFile& file, const std::string& typed, std::size_t count,
                                 std::vector<std::string>& result) const {
    const std::string key = AsciiText::Lower(typed);
    std::uint32_t list = 1;
    // Needs one list per key letter. The walk starts below the node of the last key letter, so the
    // typed text itself is never listed, and a last node with no children gives nothing.
    for (std::size_t i = 0; i < key.size(); ++i) {
        std::uint32_t found = file.FindSibling(list, key[i]);
        if (found == 0) {
            return;
        }
        list = TDCTFile::Child(file.ReadNode(found));
        if (list == 0) {
            return;
        }
    }

    WalkBudget budget(file);
    CompletionWalk walk{file, typed, key.size(), count, result, budget};
    walk.Enumerate(list, "");
}

std::vector<std::string> TSuggestionEngine::CompleteWord(const std::string& typed,
                                                         int count) const {
    const std::size_t n = ClampCount(count);
    std::string oem = CodePage437::FromUtf8(typed);
    oem.resize(std::min(oem.size(), TDCTFile::kMaxWordLength));
    std::vector<std::string> result;
    if (oem.empty() || n == 0) {
        return result;
    }
    for (const auto& file : dictionary_.DictionaryFiles()) {
        // Files are consulted in order; later ones only fill the slots left.
        if (result.size() >= n) {
            break;
        }
        Complete(*file, oem, n, result);
    }
    for (std::string& entry : result) {
        entry = CodePage437::ToUtf8(LetterCase::Adjust(entry, oem));
    }
    return result;
}

}  // namespace zendal
