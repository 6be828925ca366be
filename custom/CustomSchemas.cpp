/*
 * Handles the schema selector and the custom grid by turning names into files in the schemas
 * folder. That folder is listed to fill the selector, a file is loaded into the grid, deleted
 * after a question, or written from the grid. Every command that takes the selector's text goes
 * through SchemaFileName first. The delete and save commands report refused names and file errors
 * in message boxes instead of throwing.
 */
#include "custom/CustomSchemas.h"

#include <algorithm>
#include <filesystem>

#include "base/EFileCreate.h"
#include "base/Wizard.h"
#include "custom/CustomGrid.h"
#include "custom/ESchemaName.h"
#include "custom/SchemaFile.h"

namespace fs = std::filesystem;

namespace zendal {

namespace {

bool IsControl(char c) {
    // The cast keeps bytes of 0x80 and above, as in UTF-8 names, from turning negative and being
    // counted as control characters.
    unsigned char byte = static_cast<unsigned char>(c);
    return byte < ' ' || byte == 0x7F;
}

}  // namespace

int CustomSchemas::ListFolderFiles(MessagePort& messages, const std::string& folder,
                                   const std::string& extension, std::vector<std::string>& list) {
    // The error_code overloads keep the folder test and the opening of the listing from throwing.
    std::error_code error;
    if (!fs::is_directory(folder, error)) {
        messages.Failure("Invalid Directory - " + folder);
        return 0;
    }
    const std::string suffix = "." + extension;
    int added = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        std::string name = entry.path().filename().string();
        if (name.ends_with(suffix) && !entry.is_directory(error)) {
            // For example, seo.zds adds seo, and a file named just .zds adds an empty name.
            list.push_back(name.substr(0, name.size() - suffix.size()));
            ++added;
        }
    }
    return added;
}

std::string CustomSchemas::SchemasFolder(const Wizard& wizard) {
    // No separator is added, so the result lies inside the program folder only when programFolder
    // ends with one.
    return wizard.programFolder + "schemas";
}

std::string CustomSchemas::SchemaFileName(const Wizard& wizard, const std::string& name) {
    if (name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos ||
        std::any_of(name.begin(), name.end(), IsControl)) {
        throw ESchemaName(name);
    }
    // For example, meta gives the schemas folder followed by /meta.zds; an empty name is not
    // refused here.
    return SchemasFolder(wizard) + "/" + name + "." + kExtension;
}

bool CustomSchemas::Exists(const std::string& file) {
    // A link to nothing is there all the same, and can be deleted.
    std::error_code error;
    return fs::exists(fs::symlink_status(file, error));
}

void CustomSchemas::FillSchemaList(Wizard& wizard) {
    wizard.schemaList.clear();
    ListFolderFiles(wizard.messages, SchemasFolder(wizard), kExtension, wizard.schemaList);
}

void CustomSchemas::scnameClick(Wizard& wizard) {
    CustomGrid grid(wizard.fields);
    grid.ClearCells();
    SchemaFile::Load(SchemaFileName(wizard, wizard.schemaName), grid);
}

void CustomSchemas::SpeedButton6Click(Wizard& wizard) {
    const std::string name = wizard.schemaName;
    std::string file;
    try {
        file = SchemaFileName(wizard, name);
    } catch (const ESchemaName& refused) {
        wizard.messages.Failure(refused.Message());
        return;
    }
    // When the file is not there, no question is asked, but the selector is still emptied and its
    // list refilled.
    if (Exists(file)) {
        if (!wizard.messages.AskYesNo("Do you really want to delete the schema: " + name +
                                      " \r\rThis Cannot be undone!   Continue?")) {
            return;
        }
        std::error_code error;
        // remove returns false without an error when the file vanished after the check, hence the
        // second reason.
        if (!fs::remove(file, error) || error) {
            wizard.messages.Error("Cannot delete the schema: " + name + "\n" + file + ": " +
                                  (error ? error.message() : "it is no longer there"));
            return;
        }
    }
    wizard.schemaName.clear();
    FillSchemaList(wizard);
}

void CustomSchemas::button38Click(Wizard& wizard) {
    const std::string name = wizard.schemaName;
    // Checked before SchemaFileName, which would accept an empty name, so that a missing name gets
    // this message.
    if (name.empty() || IsControl(name.front())) {
        wizard.messages.Failure("You must specify a name to save the schema");
        return;
    }
    std::string file;
    try {
        file = SchemaFileName(wizard, name);
    } catch (const ESchemaName& refused) {
        wizard.messages.Failure(refused.Message());
        return;
    }
    CustomGrid grid(wizard.fields);
    grid.RemoveBlankRows();
    try {
        SchemaFile::Save(file, grid);
    } catch (const EFileCreate& failed) {
        wizard.messages.Error(failed.Message());
        return;
    }
    FillSchemaList(wizard);
    wizard.messages.Message("Schema: " + name + " Saved successfully");
}

}  // namespace zendal
