// The spell check run driven headless: the dialog's answers come from a script.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "SpellTestSupport.h"
#include "spell/HeadlessSpellDialog.h"
#include "spell/MemoryEditControl.h"
#include "spell/SpellCheckButtons.h"
#include "spell/TSpellDlg.h"
#include "support/ScriptedMessagePort.h"

using namespace zendal;

namespace {

// One answer of the user: the button, after typing the replacement text when one is given.
struct Step {
    // One of TSpellDlg's k constants, passed to Answer.
    int answer;
    // Typed into the dialog's replacement box before answering. nullopt leaves whatever the
    // speller put there.
    std::optional<std::string> replacement = std::nullopt;
};

// asked holds the WaitingWord of each stop, in order. result stays -1 until the run ends.
struct Outcome {
    std::vector<std::string> asked;
    int result = -1;
};

class SpellCheckRunTest : public ::testing::Test {
  protected:
    // Builds a fourteen-word dictionary in home. An empty autofix.txt means no automatic
    // corrections and no missing-file message.
    void SetUp() override {
        test::CompileDictionary(
            home, {"a", "the", "meta", "dog", "dictionary", "dict", "dictate", "diction",
                   "dictionaries", "key", "words", "font", "in", "tag"});
        home.Write("autofix.txt", "");
        MakeSpeller();
    }
    // The old TSpellDlg is destroyed before the new one is made, so the per-speller lists (ignored
    // words, change pairs) start empty. Home gets a trailing slash because file names are appended
    // to it, as the dictionary error text shows.
    void MakeSpeller() {
        speller.reset();
        speller = std::make_unique<TSpellDlg>(messages, home.Path().string() + "/");
        speller->SetDialog(&dialog);
    }
    // Runs over the memo; words asked beyond the script are ignored.
    Outcome Run(MemoryEditControl& memo, const std::vector<Step>& script) {
        Outcome outcome;
        // CheckEdit returns a value only when the run ends without stopping; otherwise a word is
        // waiting. The loop answers until Answer returns a value. In these tests that value is 0
        // when the run changed nothing, 1 after a Change, and 2 after Cancel, closing or a
        // dictionary error.
        std::optional<int> result = speller->CheckEdit(memo);
        for (std::size_t i = 0; !result; ++i) {
            outcome.asked.push_back(speller->WaitingWord());
            EXPECT_EQ(dialog.foundLabel, "Not found:");
            EXPECT_EQ(dialog.currentWord, speller->WaitingWord());
            // Words asked after the script runs out are answered with Ignore.
            Step step = i < script.size() ? script[i] : Step{TSpellDlg::kIgnore};
            if (step.replacement) {
                dialog.replacement = *step.replacement;
            }
            result = speller->Answer(step.answer);
        }
        // The run must close itself: no longer Running, and the dialog hidden.
        outcome.result = *result;
        EXPECT_FALSE(speller->Running());
        EXPECT_FALSE(dialog.visible);
        return outcome;
    }

    test::TempDir home;
    test::ScriptedMessagePort messages;
    HeadlessSpellDialog dialog;
    std::unique_ptr<TSpellDlg> speller;
};

using Words = std::vector<std::string>;

}  // namespace

// In these cases one-letter words and numbers are never asked. Without HTML, both "blink" tag
// names are asked. A possessive 's passes the base word, but quotes stay part of the word. A
// Change replaces only the current occurrence, while Change All lowercases "Metta" and "METTA" to
// "meta". Cancel returns 2 yet keeps the earlier replacements.
TEST_F(SpellCheckRunTest, StopsAtTheRejectedWordsAndActsOnTheAnswers) {
    constexpr int kIgnore = TSpellDlg::kIgnore;
    constexpr int kChange = TSpellDlg::kChange;
    constexpr int kChangeAll = TSpellDlg::kChangeAll;
    constexpr int kIgnoreAll = TSpellDlg::kIgnoreAll;
    constexpr int kCancel = TSpellDlg::kCancel;
    struct Case {
        const char* name;
        std::string text;
        bool html;
        std::vector<Step> script;
        Words asked;
        int result;
        std::string textAfter;
    } cases[] = {
        {"digits and one-letter words are not checked",
         "1998, a, b, metta",
         true,
         {},
         {"metta"},
         0,
         "1998, a, b, metta"},
        {"markup is skipped",
         "<font>metta</font> <blink>x</blink>",
         true,
         {},
         {"metta"},
         0,
         "<font>metta</font> <blink>x</blink>"},
        {"markup is text without HTML",
         "<blink>metta</blink>",
         false,
         {},
         {"blink", "metta", "blink"},
         0,
         "<blink>metta</blink>"},
        {"an unclosed < ends the run normally",
         "metta <b clas",
         true,
         {},
         {"metta"},
         0,
         "metta <b clas"},
        {"quoted words keep their apostrophes, possessives drop 's",
         "'meta' meta's dog's",
         true,
         {},
         {"'meta'"},
         0,
         "'meta' meta's dog's"},
        {"Change replaces and goes on after the new text",
         "teh dogg teh",
         true,
         {{kChange, "the"}, {kIgnore}, {kChange, "tea"}},
         {"teh", "dogg", "teh"},
         1,
         "the dogg tea"},
        {"a change of letter case alone is not applied",
         "teh dog",
         true,
         {{kChange, "Teh"}},
         {"teh"},
         1,
         "teh dog"},
        {"Change All replaces later occurrences without asking",
         "metta, Metta dogg METTA",
         true,
         {{kChangeAll, "meta"}},
         {"metta", "dogg"},
         1,
         "meta, meta dogg meta"},
        {"Ignore All passes later occurrences",
         "metta dogg Metta",
         true,
         {{kIgnoreAll}},
         {"metta", "dogg"},
         0,
         "metta dogg Metta"},
        {"Cancel keeps the replacements made",
         "metta teh dogg",
         true,
         {{kChange, "meta"}, {kCancel}},
         {"metta", "teh"},
         2,
         "meta teh dogg"},
        {"a replacement with accents and blanks",
         "cafe teh",
         true,
         {{kChange, "caf\xC3\xA9 au lait"}},
         {"cafe", "teh"},
         1,
         "caf\xC3\xA9 au lait teh"},
        {"nothing to ask", "the dog", true, {}, {}, 0, "the dog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh speller for each case, so Ignore All and Change All from one case never reach
        // the next.
        MakeSpeller();
        speller->properties.supportHTML = c.html;
        MemoryEditControl memo(c.text);
        Outcome outcome = Run(memo, c.script);
        EXPECT_EQ(outcome.asked, c.asked);
        EXPECT_EQ(outcome.result, c.result);
        EXPECT_EQ(memo.Text(), c.textAfter);
        // Modified is expected exactly when the run reports a change or the text differs.
        EXPECT_EQ(memo.Modified(), c.result == 1 || c.textAfter != c.text);
        EXPECT_TRUE(messages.shown.empty());
    }
}

TEST_F(SpellCheckRunTest, AFiftyCharacterWordEndsTheRun) {
    // The 50-character word stops the run with a message, so "teh" after it is never asked. The
    // result is still 0.
    MemoryEditControl memo("metta " + std::string(50, 'x') + " teh");
    Outcome outcome = Run(memo, {});
    EXPECT_EQ(outcome.asked, Words{"metta"});
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(messages.Texts(),
              Words{"Aborting spell check (Invalid word): \r" + std::string(50, 'x')});
}

TEST_F(SpellCheckRunTest, IgnoreAllHoldsAcrossRunsAndChangeAllDoesNot) {
    MemoryEditControl keyWords("metta, teh");
    MemoryEditControl description("The metta teh.");
    // The second answer covers "teh", since "metta" was already ignored for the rest of the run.
    Run(keyWords, {{TSpellDlg::kIgnoreAll}, {TSpellDlg::kChangeAll, "the"}});
    EXPECT_EQ(keyWords.Text(), "metta, the");
    Outcome second = Run(description, {});
    // Ignore All is kept on the speller across CheckEdit calls, but the Change All pair for "teh"
    // is not, so "teh" is asked again.
    EXPECT_EQ(second.asked, Words{"teh"});  // metta stays ignored; the pairs were rebuilt
    EXPECT_EQ(speller->lists().IgnoredWords(), Words{"metta"});
}

TEST_F(SpellCheckRunTest, AutomaticCorrectionsApplyInEveryRun) {
    // Rewritten after SetUp on the same speller, yet used by both runs below.
    home.Write("autofix.txt", "metta=meta\r\nteh=the\r\n");
    std::vector<std::pair<std::string, std::string>> corrected;
    speller->OnAutoCorrect = [&](const std::string& w, const std::string& r) {
        corrected.emplace_back(w, r);
    };
    for (int run = 0; run < 2; ++run) {
        MemoryEditControl memo("Metta dogg teh");
        Outcome outcome = Run(memo, {});
        EXPECT_EQ(outcome.asked, Words{"dogg"});
        // Replacements without asking leave the result at "nothing changed".
        EXPECT_EQ(outcome.result, 0);
        EXPECT_EQ(memo.Text(), "meta dogg the");
        EXPECT_TRUE(memo.Modified());
    }
    // Two corrections per run, "Metta" and "teh", over two runs. The replacement is taken as
    // written, lowercase.
    EXPECT_EQ(corrected.size(), 4u);
    EXPECT_EQ(corrected[0], std::make_pair(std::string("Metta"), std::string("meta")));
}

TEST_F(SpellCheckRunTest, AddAsksAndWritesTheUserDictionary) {
    // The first question is answered No. The second, beyond the scripted answers, counts as Yes,
    // going by the expected results below.
    messages.answers = {false};
    MemoryEditControl memo("Zendal Zendal, Zendal");
    Outcome outcome = Run(memo, {{TSpellDlg::kAdd}, {TSpellDlg::kAdd}});
    EXPECT_EQ(outcome.asked, Words({"Zendal", "Zendal"}));  // No, then Yes
    EXPECT_EQ(messages.questions,
              Words({"Add \"Zendal\" to dictionary?", "Add \"Zendal\" to dictionary?"}));
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(memo.Text(), "Zendal Zendal, Zendal");
    // The word is stored lowercase, one per line with CRLF, once only.
    EXPECT_EQ(test::ReadFile(home.Path() / "CUSTOM.DCT"), "zendal\r\n");

    MakeSpeller();
    MemoryEditControl next("ZENDAL dogg");
    // A new speller reads CUSTOM.DCT and accepts the word in any letter case.
    EXPECT_EQ(Run(next, {}).asked, Words{"dogg"});

    speller->properties.confirmAdd = false;
    MemoryEditControl unasked("dogg dogg");
    // With confirmAdd off, no question is asked, and the second "dogg" passes because it was
    // added.
    EXPECT_EQ(Run(unasked, {{TSpellDlg::kAdd}}).asked, Words{"dogg"});
    EXPECT_EQ(messages.questions.size(), 2u);
}

TEST_F(SpellCheckRunTest, TheControlIsLeftAsItWas) {
    MemoryEditControl memo("one metta two");
    // Selection starts at 1 with length 3, and Modified is set, so the test can check that the run
    // restores both.
    memo.SetSelection(1, 3);
    memo.SetModified(true);
    Outcome outcome = Run(memo, {{TSpellDlg::kIgnore}});
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(memo.SelStart(), 1);
    EXPECT_EQ(memo.SelLength(), 3);
    EXPECT_TRUE(memo.Modified());  // the user's own changes stay marked
    EXPECT_TRUE(memo.HideSelection());

    MemoryEditControl clean("metta");
    clean.SetModified(false);
    speller->CheckEdit(clean);
    // Read while the run waits on "metta"; the selection is shown while asked and hidden again
    // after the run.
    bool hiddenDuringRun = clean.HideSelection();
    EXPECT_EQ(clean.SelStart(), 0);  // the word is selected while asked
    EXPECT_EQ(clean.SelLength(), 5);
    speller->Answer(TSpellDlg::kIgnore);
    EXPECT_FALSE(hiddenDuringRun);
    // Ignore changes nothing, so the clean memo stays unmodified.
    EXPECT_FALSE(clean.Modified());
}

TEST_F(SpellCheckRunTest, TypingIntoTheMemoWhileAskedRescansFromTheWordStart) {
    MemoryEditControl memo("metta teh dog");
    ASSERT_FALSE(speller->CheckEdit(memo));
    EXPECT_EQ(speller->WaitingWord(), "metta");
    // The text is changed while "metta" waits. After the answer, scanning resumes from the waiting
    // word's start in the new text, so "tehx" and "dogg" are found.
    memo.SetText("metta tehx dogg");
    EXPECT_FALSE(speller->Answer(TSpellDlg::kIgnore));
    EXPECT_EQ(speller->WaitingWord(), "tehx");
    EXPECT_FALSE(speller->Answer(TSpellDlg::kIgnore));
    EXPECT_EQ(speller->WaitingWord(), "dogg");
    // The user's typing is no answer of the dialog: nothing changed by the run, but the memo
    // stays marked as modified.
    EXPECT_EQ(speller->Answer(TSpellDlg::kIgnore), 0);
    EXPECT_TRUE(memo.Modified());
}

TEST_F(SpellCheckRunTest, AChangeAfterTheTextChangedDoesNotHitOtherText) {
    MemoryEditControl memo("metta teh");
    ASSERT_FALSE(speller->CheckEdit(memo));
    // "metta" now starts at 3 instead of 0, so a Change at the old place would hit "xx me".
    memo.SetText("xx metta teh");
    memo.SetModified(false);  // set by a program, which clears the flag
    dialog.replacement = "meta";
    // Instead of replacing, the speller finds the word again and waits on it once more.
    EXPECT_FALSE(speller->Answer(TSpellDlg::kChange));
    EXPECT_EQ(memo.Text(), "xx metta teh");
    EXPECT_EQ(speller->WaitingWord(), "metta");  // found again at its new place
    dialog.replacement = "meta";
    EXPECT_FALSE(speller->Answer(TSpellDlg::kChange));
    EXPECT_EQ(memo.Text(), "xx meta teh");
    EXPECT_EQ(speller->WaitingWord(), "teh");
    EXPECT_EQ(speller->Answer(TSpellDlg::kCancel), 2);
}

TEST_F(SpellCheckRunTest, ASecondRunIsRefusedWhileOneIsOpen) {
    MemoryEditControl keyWords("metta");
    MemoryEditControl description("teh");
    int ended = 0;
    speller->OnRunEnded = [&](int) { ++ended; };
    // CheckEdit returns nullopt while the first memo's run waits on a word.
    ASSERT_FALSE(speller->CheckEdit(keyWords));
    // The second call starts nothing: it brings the open dialog to the front and leaves "metta"
    // waiting.
    EXPECT_FALSE(speller->CheckEdit(description));
    EXPECT_EQ(dialog.broughtToFront, 1);
    EXPECT_EQ(speller->WaitingWord(), "metta");
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(speller->Answer(TSpellDlg::kIgnore), 0);
    // OnRunEnded fires once, when the run ends.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(speller->Answer(TSpellDlg::kIgnore), std::nullopt);  // no run: nothing happens
    EXPECT_EQ(Run(description, {}).asked, Words{"teh"});
}

TEST_F(SpellCheckRunTest, ClosingTheDialogCancels) {
    MemoryEditControl memo("metta teh");
    ASSERT_FALSE(speller->CheckEdit(memo));
    // Closing the dialog returns 2, like Cancel, and ends the run.
    EXPECT_EQ(speller->DialogClosed(), 2);
    EXPECT_FALSE(speller->Running());
}

TEST_F(SpellCheckRunTest, FileFailures) {
    MemoryEditControl memo("metta");
    memo.SetSelection(2, 2);
    memo.SetModified(true);
    std::filesystem::remove(home.Path() / "autofix.txt");
    // The missing autofix.txt is reported, but the run still asks about "metta".
    Outcome outcome = Run(memo, {});
    EXPECT_EQ(outcome.asked, Words{"metta"});  // the run goes on without corrections
    EXPECT_EQ(messages.Texts(), Words{"autofix.txt file not found."});

    messages.shown.clear();
    std::filesystem::remove(home.Path() / "zendal.dct");
    MakeSpeller();
    // Without the dictionary, CheckEdit returns 2 at once, shows an Error box and never opens the
    // dialog. The selection and Modified set above are left untouched.
    EXPECT_EQ(speller->CheckEdit(memo), 2);
    EXPECT_EQ(messages.Texts(),
              Words{"Error opening dictionary " + home.Path().string() + "/zendal.dct"});
    EXPECT_EQ(messages.shown[0].box, MessagePort::Box::Error);
    EXPECT_FALSE(dialog.visible);
    EXPECT_EQ(memo.SelStart(), 2);
    EXPECT_TRUE(memo.Modified());

    messages.shown.clear();
    home.Write("zendal.dct", "not a dictionary");
    // The same speller is used without MakeSpeller, yet this CheckEdit reads the dictionary again
    // and reports it as corrupt.
    EXPECT_EQ(speller->CheckEdit(memo), 2);
    EXPECT_EQ(messages.Texts(), Words{"Dictionary Corrupt.\n" + home.Path().string() +
                                      "/zendal.dct: not a Zendal dictionary file"});
    EXPECT_FALSE(speller->Running());
}

TEST_F(SpellCheckRunTest, SuggestAndQuickSuggestFillTheList) {
    MemoryEditControl memo("dictionery");
    ASSERT_FALSE(speller->CheckEdit(memo));
    // The dialog opens with suggestions: the best one is also put into the replacement box, and
    // focus goes to that box.
    ASSERT_FALSE(dialog.suggestions.empty());  // AutoSuggest
    EXPECT_EQ(dialog.suggestions.front(), "dictionary");
    EXPECT_EQ(dialog.replacement, "dictionary");
    EXPECT_EQ(dialog.focus, "edtWord");

    dialog.replacement = "dict";
    speller->QuickSuggest('T', false);
    // Suggestions begin with the typed "dict" but leave out "dict" itself, in sorted order.
    EXPECT_EQ(dialog.suggestions, Words({"dictate", "diction", "dictionaries", "dictionary"}));
    speller->properties.suggestions = 2;
    speller->QuickSuggest('T', true);  // with Shift, Ctrl or Alt: nothing
    EXPECT_EQ(dialog.suggestions.size(), 4u);
    speller->QuickSuggest(0x10, false);  // the Shift key itself
    EXPECT_EQ(dialog.suggestions.size(), 4u);
    speller->QuickSuggest(0x62, false);  // keypad 2
    // The new limit of 2 takes effect on the next QuickSuggest that runs.
    EXPECT_EQ(dialog.suggestions, Words({"dictate", "diction"}));
    dialog.replacement = "";
    speller->QuickSuggest(0x08, false);  // Backspace clearing the box
    EXPECT_TRUE(dialog.suggestions.empty());

    dialog.replacement = "thedog";
    speller->Suggest();
    // A run-together word is split, and focus moves to the replace button.
    EXPECT_EQ(dialog.suggestions.front(), "the dog");
    EXPECT_EQ(dialog.focus, "btnReplace");
    speller->Answer(TSpellDlg::kCancel);
}

TEST_F(SpellCheckRunTest, TheDialogMovesOffTheWord) {
    struct Case {
        int caretY;
        int top;
    } cases[] = {{500, 10}, {384, 768 - 270 - 10}, {100, 768 - 270 - 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caretY);
        struct PlacedMemo : MemoryEditControl {
            using MemoryEditControl::MemoryEditControl;
            int ClientScreenY() const override { return y; }
            int y = 0;
        } memo("metta");
        memo.y = c.caretY;
        dialog.top = 0;
        dialog.mouseMoved = 0;
        ASSERT_FALSE(speller->CheckEdit(memo));
        EXPECT_EQ(dialog.top, c.top);
        // The mouse is moved by the same amount as the dialog top.
        EXPECT_EQ(dialog.mouseMoved, c.top);
        speller->Answer(TSpellDlg::kCancel);
    }
}

// SpeedButton4Click checks the key words memo and SpeedButton5Click the description. Empty or
// blank text, and here also key words that begin with a tab, give a plain message instead of a
// run.
TEST_F(SpellCheckRunTest, TheButtonsCheckOnlyMemosWithWords) {
    SpellCheckButtons buttons(*speller, messages);
    struct Case {
        std::string text;
        bool keyWords;
        std::optional<std::string> message;
    } cases[] = {
        {"", true, SpellCheckButtons::kNoKeyWords},
        {" ", false, SpellCheckButtons::kNoDescription},
        {"\tmetta", true, SpellCheckButtons::kNoKeyWords},
        {"  metta", false, std::nullopt},
        {"metta", true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        messages.shown.clear();
        MemoryEditControl memo(c.text);
        if (c.keyWords) {
            buttons.SpeedButton4Click(memo);
        } else {
            buttons.SpeedButton5Click(memo);
        }
        // A run starts exactly when no message is expected; it is then cancelled so the next case
        // can start.
        EXPECT_EQ(speller->Running(), !c.message);
        if (c.message) {
            EXPECT_EQ(messages.Texts(), Words{*c.message});
            EXPECT_EQ(messages.shown[0].box, MessagePort::Box::Plain);
        } else {
            speller->Answer(TSpellDlg::kCancel);
        }
    }
}
