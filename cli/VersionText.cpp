/*
 * Assembles three lines: the program version, the Qt and ICU versions taken from build-time
 * macros, and the dictionary languages, each preceded by one blank.
 */
#include "cli/VersionText.h"

#include <unicode/uvernum.h>
#include <QtGlobal>

#include "base/HomeFolder.h"
#include "spell/DictionaryLanguages.h"

namespace zendal::cli {

std::string VersionText() {
    std::string text = std::string("zendal-cli ") + ZENDAL_VERSION + "\nBuilt with Qt " +
                       QT_VERSION_STR + " and ICU " + U_ICU_VERSION + "\nDictionaries:";
    for (const std::string& language : DictionaryLanguages::Available("")) {
        // A language counts only if its dictionary file is found among the shipped data.
        if (!HomeFolder::FindShipped(DictionaryLanguages::FileName(language)).empty()) {
            text += ' ' + language;
        }
    }
    return text + '\n';
}

}  // namespace zendal::cli
