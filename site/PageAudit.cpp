/*
 * Audits one page on its own messages, status and wizard, so that calls share no state, and turns
 * any thrown error into an unreadable row.
 */
#include "site/PageAudit.h"

#include <exception>

#include "base/FileHost.h"
#include "base/Wizard.h"
#include "head/ReadCommands.h"
#include "site/PageReading.h"
#include "site/RecordedMessages.h"
#include "base/SilentStatus.h"

namespace zendal {

PageRow PageAudit::Of(const std::string& path) {
    RecordedMessages messages;
    SilentStatus status;
    Wizard wizard(messages, status);
    PageReading::Result read;
    try {
        FileHost host(path);
        wizard.host = &host;
        wizard.activeDocument = host.FILENAME();
        wizard.fileList = {wizard.activeDocument};
        ReadCommands commands(wizard);
        read = PageReading::Read(wizard, commands);
        // A read that returns true but recorded a failure message still counts as unclean.
        read.readCleanly = read.readCleanly && !messages.FailureShown();
    } catch (const std::exception& e) {
        // The window's general error handler would show the text.
        messages.Error(e.what());
        read.readCleanly = false;
    }
    // The host ends with the try block, so the pointer is cleared before the wizard is used again.
    wizard.host = nullptr;
    if (wizard.activeDocument.empty()) {
        // When the host could not be made, no file name was set, so the given path names the row.
        wizard.activeDocument = path;
    }
    PageRow row = PageReading::RowOf(wizard, read);
    if (!read.readCleanly) {
        // The recorded messages, or a plain note when there are none, explain the unreadable row.
        row.failure = messages.Text().empty() ? "Could not read " + path : messages.Text();
    }
    return row;
}

}  // namespace zendal
