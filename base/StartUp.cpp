/*
 * Performs the shared start-up steps: it asks the host for the open document, records that
 * document as the wizard's active document and only file, fills the status bar panels, and builds
 * the window caption.
 */
#include "base/StartUp.h"

#include <filesystem>

#include "base/EHostFailure.h"
#include "base/Wizard.h"

namespace zendal {

bool StartUp::TakeActiveDocument(Wizard& wizard) {
    std::string fileName;
    try {
        // Only EHostFailure is caught here. Any other exception passes to the caller.
        fileName = wizard.RequireHost().FILENAME();
    } catch (const EHostFailure&) {
        wizard.messages.Failure(kHostFailure);
        return false;
    }
    // The wizard is changed only after the name is known, so a failure above leaves it untouched.
    wizard.activeDocument = fileName;
    ShowStartTexts(wizard.status, fileName);
    wizard.fileList = {fileName};
    return true;
}

void StartUp::ShowStartTexts(StatusPort& status, const std::string& document) {
    status.SetPanelText(StatusPort::StatePanel, "Ready");
    status.SetPanelText(StatusPort::MessagePanel, "Zendal Started...");
    // filename() drops the folder, so "/site/index.html" shows as "index.html".
    status.SetPanelText(StatusPort::SparePanel,
                        std::filesystem::path(document).filename().string());
    status.SetPanelText(StatusPort::FileCounterPanel, "");
}

std::string StartUp::Caption(const Wizard& wizard) {
    return wizard.activeDocument.empty() ? "Zendal" : "Zendal - " + wizard.activeDocument;
}

}  // namespace zendal
