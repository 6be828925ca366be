/*
 * Keeps the modern head-tag fields and the grid1 rows naming the same meta tags in step. Type
 * pushes a typed text into matching rows and unticks its "same as" box; Settle pulls row values
 * back into fields, then reapplies ticked "same as" texts.
 */
#include "base/LinkedFields.h"

#include <vector>

namespace zendal {

const WizardField* LinkedFields::OfRow(const CustomRow& row) {
    const std::string name = row.MetaName();
    return name.empty() ? nullptr : FieldTable::ModernOfMetaName(name);
}

void LinkedFields::TickSame(WizardFields& fields) {
    for (const WizardField* field : FieldTable::Modern()) {
        if (field->sameAsTicked != nullptr) {
            const std::string& text = fields.*field->text;
            // Two empty texts leave the box unticked.
            fields.*field->sameAsTicked = !text.empty() && text == fields.*field->sameAs;
        }
    }
}

void LinkedFields::Type(WizardFields& fields, const WizardField& field, const std::string& text) {
    fields.*field.text = text;
    if (field.sameAsTicked != nullptr) {
        fields.*field.sameAsTicked = false;
    }
    if (field.modern == 0) {
        return;
    }
    for (CustomRow& row : fields.grid1) {
        if (OfRow(row) == &field) {
            row.value = text;
        }
    }
}

void LinkedFields::Settle(WizardFields& fields) {
    // Indexed by each field's modern place, slot 0 unused; the first grid row with a value wins
    // for its field.
    std::vector<bool> filled(FieldTable::Modern().size() + 1, false);
    for (const CustomRow& row : fields.grid1) {
        const WizardField* field = OfRow(row);
        const std::string value = row.MetaValue();
        if (field != nullptr && !value.empty() && !filled[field->modern]) {
            filled[field->modern] = true;
            fields.*field->text = value;
        }
    }
    for (const WizardField* field : FieldTable::Modern()) {
        if (field->sameAsTicked != nullptr && fields.*field->sameAsTicked) {
            fields.*field->text = fields.*field->sameAs;
        }
    }
}

}  // namespace zendal
