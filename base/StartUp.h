#pragma once

#include <string>

namespace zendal {

class StatusPort;
class Wizard;

// The steps of the main window's start-up that both programs share.
class StartUp {
  public:
    // No page is open in the document window (or the host failed to name one).
    static constexpr const char* kHostFailure =
        "No page is open. Open one in the document window (File > Open).";
    static constexpr const char* kStartFailure = "An Error has occurred, Zendal could not Start.";

    // Asks the host for its active document's file name. On success the name becomes the
    // active document and the one entry of the file list, and the status bar shows its start
    // texts. Without a host, or when the host fails, shows kHostFailure, changes nothing else
    // and returns false.
    static bool TakeActiveDocument(Wizard& wizard);
    // State "Ready", message "Zendal Started...", the spare panel the name of the document
    // (without its folder), the file counter empty.
    static void ShowStartTexts(StatusPort& status, const std::string& document);
    // "Zendal - " followed by the active document; "Zendal" while there is none.
    static std::string Caption(const Wizard& wizard);
};

}  // namespace zendal
