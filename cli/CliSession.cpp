/*
 * Builds the wizard that every command runs on: the home folder is resolved and seeded, an INI
 * settings store over it is created and owned here, and GetDefaults reads the settings into the
 * wizard. A failure while reading is not rethrown; it shows the start-up failure, then a line
 * naming the cause, and sets the flag that stops commands from writing. OpenDocument then makes a
 * file host for a path and hands it to the wizard as its active document.
 */
#include "cli/CliSession.h"

#include "base/ESettingsFailure.h"
#include "base/HomeFolder.h"
#include "base/SettingsDefaults.h"
#include "base/StartUp.h"
#include "base/ZendalError.h"
#include "cli/CliContext.h"
#include "custom/CustomSchemas.h"

namespace zendal::cli {

CliSession::CliSession(CliContext& context)
    : home_(HomeFolder::Resolve(context.homeOption)), wizard_(context.messages, context.status) {
    HomeFolder::Seed(home_);
    settings_ = std::make_unique<IniSettingsStore>(home_);
    wizard_.programFolder = home_;
    // The wizard holds a plain pointer to the store that this session owns, so the pointer stays
    // valid only as long as the session lives.
    wizard_.settings = settings_.get();
    try {
        SettingsDefaults::GetDefaults(wizard_, CustomSchemas::scnameClick);
    } catch (const ZendalError& failure) {
        wizard_.messages.Failure(StartUp::kStartFailure);
        // The store's failures name their value; any other is the stored schema's.
        const std::string settingsFile = home_ + "settings.ini";
        // Failures of the store get the settings file added to their message; any other failure is
        // put down to the stored schema name.
        const std::string cause = dynamic_cast<const ESettingsFailure*>(&failure) != nullptr
                                      ? failure.Message() + " in " + settingsFile
                                      : "the setting schema in " + settingsFile +
                                            " names the schema '" + wizard_.schemaName +
                                            "', which cannot be loaded: " + failure.Message();
        wizard_.messages.Failure(kNothingWritten + cause);
        settingsFailed_ = true;
    }
}

void CliSession::OpenDocument(const std::string& path) {
    // A second call destroys the previous host; wizard_.host is set to the new one straight after.
    document_ = std::make_unique<FileHost>(path);
    // A file that is too large still becomes the host; only the error is shown here.
    if (document_->TooLarge()) {
        // Refused before the command runs: the command then finds the document unreadable.
        wizard_.messages.Error(document_->LoadFailure());
    }
    wizard_.host = document_.get();
    StartUp::TakeActiveDocument(wizard_);
}

}  // namespace zendal::cli
