/*
 * Checks StartUp::TakeActiveDocument, which takes the open document's file name from the wizard's
 * host. On success the name becomes the active document and the only entry in the file list, and
 * it appears in the caption and the status panels. With a failing host or a null one, the function
 * returns false, shows one Failure message per call and leaves the wizard and the state panel
 * empty.
 */
#include "base/StartUp.h"

#include <gtest/gtest.h>

#include "base/Wizard.h"
#include "support/MemoryHost.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"

using zendal::StartUp;
using zendal::StatusPort;

namespace {

class TakingTheActiveDocument : public testing::Test {
  protected:
    zendal::test::ScriptedMessagePort messages_;
    zendal::test::RecordingStatusPort status_;
    zendal::test::MemoryHost host_;
    // Built from the two ports declared above it. Its host pointer stays unset until a test
    // assigns one.
    zendal::Wizard wizard_{messages_, status_};
};

TEST_F(TakingTheActiveDocument, NameBecomesActiveDocumentAndFileList) {
    host_.fileName = "/site/index.html";
    wizard_.host = &host_;
    EXPECT_TRUE(StartUp::TakeActiveDocument(wizard_));
    EXPECT_EQ(wizard_.activeDocument, "/site/index.html");
    EXPECT_EQ(wizard_.fileList, std::vector<std::string>{"/site/index.html"});
    EXPECT_EQ(StartUp::Caption(wizard_), "Zendal - /site/index.html");
    // The second panel shows only the file's name, without its folder.
    EXPECT_EQ(status_.panels,
              (std::array<std::string, 4>{"Ready", "index.html", "", "Zendal Started..."}));
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(TakingTheActiveDocument, FailingOrMissingHostChangesNothing) {
    host_.failFileName = true;
    // The cast gives the initializer list a single element type, so one loop tries both a host
    // that fails and no host at all.
    for (zendal::Host* host : {static_cast<zendal::Host*>(&host_), (zendal::Host*)nullptr}) {
        wizard_.host = host;
        EXPECT_FALSE(StartUp::TakeActiveDocument(wizard_));
    }
    // Each of the two calls adds the same message, so two texts are expected.
    EXPECT_EQ(messages_.Texts(),
              (std::vector<std::string>(
                  2, "No page is open. Open one in the document window (File > Open).")));
    EXPECT_EQ(messages_.shown[0].outcome, zendal::MessagePort::Outcome::Failure);
    EXPECT_EQ(wizard_.activeDocument, "");
    EXPECT_TRUE(wizard_.fileList.empty());
    EXPECT_EQ(status_.PanelText(StatusPort::StatePanel), "");
}

}  // namespace
