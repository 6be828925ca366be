#pragma once

#include <string>
#include <string_view>

namespace zendal {

class Wizard;
class TagList;

// A meta tag line taken apart: its meta name and its content, as text (quotation marks gone,
// character references decoded, trimmed).
struct MetaTag {
    std::string name;
    std::string content;
    bool operator==(const MetaTag&) const = default;
};

// Copies the title and the meta tag values of the head block in the document line buffer into
// the wizard fields.
class MetaTagReader {
  public:
    explicit MetaTagReader(Wizard& wizard) : wizard_(wizard) {}

    // Fills the fields of the set (TagList's set numbers) from the head block: each name takes
    // the content of the first meta tag of that name (letter case ignored). Lines that cannot be
    // taken apart are skipped; a meta tag whose text after <META begins with '=' ends the read
    // with a general failure.
    void ReadTags(int set, TagList& tags);
    // Its name is the value of its first attribute other than content. Throws EInvalidMetaTag
    // when there is no <META or no content attribute, and a general failure when the text after
    // <META begins with '='.
    static MetaTag ParseMetaTag(std::string_view line);
    // Sets the ten option fields from the list, each to an empty text when it has no value.
    void SetMetaTags(const TagList& tags);
    // Fills the fields of today's head tags from the head block, each from the first tag of its
    // kind (ModernHeadTags), empty when the head has none, and ticks the "same as" boxes whose
    // social text equals the title or the description. Comments, scripts and the like are set
    // apart by then, so only live tags count.
    void ReadModernTags();
    // Puts the title element on a line of its own and reads its text into the title field.
    void ReadTitleLine();

  private:
    Wizard& wizard_;
};

}  // namespace zendal
