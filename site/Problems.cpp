/*
 * Turns a page's set of problems into codes and comma-separated text, and a code back into its
 * problem. A problem's code sits in kCodes at the problem's enum value, and All, Codes and Text
 * walk the problems in that value order.
 */
#include "site/Problems.h"

namespace zendal {

namespace {

// Indexed by the Problem value, so each code's place must match its enumerator.
constexpr const char* kCodes[Problems::kCount] = {
    "unreadable",           "no-title",
    "no-description",       "title-too-long",
    "description-too-long", "description-too-short",
    "duplicate-title",      "duplicate-description",
    "duplicate-canonical",  "no-canonical",
    "no-viewport",          "no-charset",
    "no-og-title",          "no-og-image",
    "no-language",
};

}  // namespace

const std::vector<Problem>& Problems::All() {
    // Built once, from value 0 up to kCount - 1, which gives the enum order.
    static const std::vector<Problem> all = [] {
        std::vector<Problem> problems;
        for (int i = 0; i < kCount; ++i) {
            problems.push_back(static_cast<Problem>(i));
        }
        return problems;
    }();
    return all;
}

const char* Problems::Code(Problem problem) {
    return kCodes[static_cast<int>(problem)];
}

// Linear search over every code. An unknown or differently cased code gives nullopt.
std::optional<Problem> Problems::FromCode(std::string_view code) {
    for (Problem problem : All()) {
        if (code == Code(problem)) {
            return problem;
        }
    }
    return std::nullopt;
}

std::vector<const char*> Problems::Codes() const {
    std::vector<const char*> codes;
    for (Problem problem : All()) {
        if (Has(problem)) {
            codes.push_back(Code(problem));
        }
    }
    return codes;
}

std::string Problems::Text() const {
    std::string text;
    for (const char* code : Codes()) {
        // A comma goes only between codes: {NoTitle, NoOgImage} gives "no-title,no-og-image", and
        // an empty set gives "".
        text += (text.empty() ? "" : ",") + std::string(code);
    }
    return text;
}

}  // namespace zendal
