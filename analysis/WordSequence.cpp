/*
 * Turns a text into a sequence of word ids, in which words that share a sort key share an id. It
 * can then count how often a run of words occurs. words_ holds the ids in order, where_ holds each
 * id's positions in words_, and byKey_ maps each sort key to its id.
 */
#include "analysis/WordSequence.h"

#include "base/WordComparison.h"
#include "base/CharacterReference.h"
#include "keywords/WordRule.h"

namespace zendal {

WordSequence::WordSequence(std::string_view text, std::size_t from, std::size_t to) {
    // A spelling's collation key is made once, however often the spelling occurs.
    std::unordered_map<std::string_view, int> bySpelling;
    WordRule::ForEachWord(text, [&](std::string_view word) {
        const auto at = static_cast<std::size_t>(word.data() - text.data());
        // Words that reach outside [from, to) are left out, so positions in words_ count only the
        // words kept.
        if (at < from || at + word.size() > to) {
            return;
        }
        // Spellings already met reuse their id without making the sort key again.
        auto [spelling, isNew] = bySpelling.try_emplace(word, 0);
        if (isNew) {
            auto [key, newKey] =
                byKey_.try_emplace(WordComparison::SortKey(word), static_cast<int>(where_.size()));
            if (newKey) {
                where_.emplace_back();
            }
            spelling->second = key->second;
        }
        where_[static_cast<std::size_t>(spelling->second)].push_back(words_.size());
        words_.push_back(spelling->second);
    });
}

long WordSequence::Count(std::string_view keyWord) const {
    std::vector<int> wanted;
    bool known = true;
    // The key word is decoded and split the same way as the text. If any of its words has no id,
    // it cannot occur, and the count is 0.
    WordRule::ForEachWord(CharacterReference::DecodeAll(keyWord), [&](std::string_view word) {
        auto found = byKey_.find(WordComparison::SortKey(word));
        known = known && found != byKey_.end();
        wanted.push_back(known ? found->second : -1);
    });
    if (wanted.empty() || !known) {
        return 0;
    }
    long hits = 0;
    // Each occurrence of the first word is checked for the remaining ids right after it. For "bake
    // bread" in "we bake bread", bake is at 1 and words_[2] is bread's id, so there is 1 hit;
    // overlapping matches each count.
    for (std::size_t at : where_[static_cast<std::size_t>(wanted.front())]) {
        std::size_t k = 1;
        while (k < wanted.size() && at + k < words_.size() && words_[at + k] == wanted[k]) {
            ++k;
        }
        if (k == wanted.size()) {
            ++hits;
        }
    }
    return hits;
}

}  // namespace zendal
