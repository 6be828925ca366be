/*
 * Clears the line buffer before asking the host, so a failed load leaves it empty; host exceptions
 * become a failure box and a false result.
 */
#include "head/ActiveDocument.h"

#include <exception>

#include "base/EHostFailure.h"
#include "base/Wizard.h"

namespace zendal {

bool ActiveDocument::Load(Wizard& wizard, const std::string& failureMessage) {
    wizard.htmlrichedit.Clear();
    std::string_view text;
    try {
        text = wizard.RequireHost().Text();
    } catch (const std::exception& e) {
        wizard.messages.Failure(EHostFailure::WithReason(failureMessage, e));
        return false;
    }
    wizard.htmlrichedit.AppendText(text);
    return true;
}

}  // namespace zendal
