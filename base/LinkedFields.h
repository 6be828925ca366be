#pragma once

#include <string>

#include "base/FieldTable.h"
#include "base/WizardFields.h"

namespace zendal {

// The fields of today's head tags that hang together with others: a social text that follows the
// title or the description while its "same as" box is ticked, and a custom grid row that names
// the tag of such a field (viewport, twitter:card, ...), which fills the field instead of
// becoming a second tag.
class LinkedFields {
  public:
    // The field of today's head tags whose tag the row names, or null.
    static const WizardField* OfRow(const CustomRow& row);
    // After a read: each "same as" box is ticked when its social text is not empty and equals
    // the title or the description.
    static void TickSame(WizardFields& fields);
    // Sets a text field as typed: a social text typed so is no longer the same as the title or
    // the description (its box is cleared), and the grid rows that name the field's tag take the
    // text too.
    static void Type(WizardFields& fields, const WizardField& field, const std::string& text);
    // Before the tags are made: the first grid row that names a field's tag and holds a value
    // fills the field, then every ticked social text takes the title or the description.
    static void Settle(WizardFields& fields);
};

}  // namespace zendal
