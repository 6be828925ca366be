/*
 * Checks RuleBase's two static calls against an in-memory settings store. getdefaults turns the
 * four stored texts into the texts shown in the boxes. setdefaults checks the boxes, writes the
 * filled ones back and reports through a ScriptedMessagePort. The store's values map is keyed by a
 * (section, name) pair with RuleBase::kKey as the section, so the checks read and compare it
 * directly. Each test builds its own store, so no state passes between them.
 */
#include "analysis/RuleBase.h"

#include <gtest/gtest.h>

#include "support/MemorySettingsStore.h"
#include "support/ScriptedMessagePort.h"

using namespace zendal;
using zendal::test::MemorySettingsStore;
using zendal::test::ScriptedMessagePort;

namespace {

// Every setting these tests touch lives under this one section.
const std::string kKey = RuleBase::kKey;

// Builds a store holding all four settings, named in the same order as the fields of
// RuleBaseBoxes: keywords-r, bodychk, keywords, description.
MemorySettingsStore StoreWith(const std::string& keywordsR, const std::string& bodychk,
                              const std::string& keywords, const std::string& description) {
    MemorySettingsStore store;
    store.values = {{{kKey, "keywords-r"}, keywordsR},
                    {{kKey, "bodychk"}, bodychk},
                    {{kKey, "keywords"}, keywords},
                    {{kKey, "description"}, description}};
    return store;
}

}  // namespace

TEST(RuleBase, BoxesShowStoredTextsWithDefaultsForZero) {
    struct Case {
        MemorySettingsStore store;
        RuleBaseBoxes boxes;
    };
    // A stored 0 gives each box its default (6, 1000, 1000, 200). Any other text is shown as
    // stored, even an empty or non-numeric one. An empty store gives a default RuleBaseBoxes.
    std::vector<Case> cases = {
        {StoreWith("0", "0", "0", "0"), {"6", "1000", "1000", "200"}},
        {StoreWith("", "500", "x", "150"), {"", "500", "x", "150"}},
        {MemorySettingsStore{}, {}},
    };
    for (Case& c : cases) {
        EXPECT_EQ(RuleBase::getdefaults(c.store), c.boxes);
    }
}

TEST(RuleBase, UpdateWritesOnlyExistingValuesFromFilledBoxes) {
    MemorySettingsStore store = StoreWith("6", "1000", "1000", "200");
    // With description gone, the filled fourth box ("99") shows that a setting the store lacks is
    // not created.
    store.values.erase({kKey, "description"});
    ScriptedMessagePort messages;
    // A box of "0" is written like any other value; only the empty second box is skipped.
    EXPECT_TRUE(RuleBase::setdefaults(store, {"12", "", "0", "99"}, messages));
    EXPECT_EQ(store.values.at({kKey, "keywords-r"}), "12");
    EXPECT_EQ(store.values.at({kKey, "bodychk"}), "1000");  // empty box: left as it was
    EXPECT_EQ(store.values.at({kKey, "keywords"}), "0");
    EXPECT_EQ(store.values.count({kKey, "description"}), 0u);  // never created
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Default Values Updated!"});
}

// A box that holds no whole number in its range is refused by its caption before anything is
// written.
TEST(RuleBase, UpdateRefusesWhatIsNoWholeNumberInRange) {
    const std::vector<std::pair<RuleBaseBoxes, std::string>> cases = {
        {{"abc", "1", "1", "1"}, "Repeated Key Words Allowed: 'abc'"},
        {{"1", "-5", "1", "1"}, "Body Check Count: '-5'"},
        {{"1", "1", "2.5", "1"}, "Key Word check: '2.5'"},
        {{"1", "1", "1", "99999999999"}, "Description Check: '99999999999'"},
        {{"1", "1", "1", "200 chars"}, "Description Check: '200 chars'"},
    };
    for (const auto& [boxes, refusal] : cases) {
        MemorySettingsStore store = StoreWith("6", "1000", "1000", "200");
        ScriptedMessagePort messages;
        EXPECT_FALSE(RuleBase::setdefaults(store, boxes, messages));
        // Compared with a fresh store of the same texts, so no setting was changed or added.
        EXPECT_EQ(store.values, StoreWith("6", "1000", "1000", "200").values) << refusal;
        ASSERT_EQ(messages.shown.size(), 1u) << refusal;
        // rfind at position 0 holds only when the message begins with the caption and the quoted
        // text; whatever follows is not checked here.
        EXPECT_EQ(messages.shown[0].text.rfind(refusal, 0), 0u) << messages.shown[0].text;
        EXPECT_EQ(messages.shown[0].outcome, MessagePort::Outcome::Failure);
    }
}

TEST(RuleBase, RefusedWriteStopsAndReportsTheValue) {
    MemorySettingsStore store = StoreWith("6", "1000", "1000", "200");
    // The store refuses to write bodychk, so the run shows that writes go in box order and stop
    // there: keywords-r before it is written, keywords after it stays at 1000.
    store.refusedWrites = {"bodychk"};
    ScriptedMessagePort messages;
    RuleBase::setdefaults(store, {"7", "8", "9", "10"}, messages);
    EXPECT_EQ(store.values.at({kKey, "keywords-r"}), "7");
    EXPECT_EQ(store.values.at({kKey, "keywords"}), "1000");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Failed to set data for 'bodychk'");
    EXPECT_EQ(messages.shown[0].outcome, MessagePort::Outcome::Failure);
}
