#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zendal {

class Wizard;

// The tag lines of the page "3. Generate Tags" made from the wizard fields, the generated meta
// list that the head rewrite writes, and the blank tag list of the values left blank. Values go
// into the lines on one line (a line break becomes a blank) and escaped for where they stand: in
// attribute values "&", '"', "<" and ">", in the title "&", "<" and ">" are written as character
// references. Only the custom grid's cells are trimmed. The tags of today's pages (character set,
// viewport, canonical link, Open Graph, Twitter) follow the custom grid's in the view; a grid row
// that names one of them fills its field (LinkedFields) instead of making a line of its own.
class TagGeneration {
  public:
    explicit TagGeneration(Wizard& wizard);

    // Entering the page: settles the linked fields (LinkedFields::Settle) and rebuilds tagLines
    // and generatedMetaList from the fields.
    void TabSheet5Enter();
    // The Clipboard button: copies the view's text (the title line included).
    void Button32Click(const std::string& tagLinesText);
    // The text of the view: one generated line per line.
    std::string TagLinesText() const;
    // Rebuilds the blank tag list; returns its number of entries.
    int BuildBlankTagList();
    // Deletes the first tag of each blank prefix from the head held in the document line buffer.
    void RemoveBlankTags();

    static std::string NameLine(const std::string& name, const std::string& value);
    static std::string HttpEquivLine(const std::string& name, const std::string& value);
    // The title as the title element's content.
    static std::string TitleText(const std::string& title);

    std::vector<std::string> tagLines;
    std::vector<std::string> generatedMetaList;
    std::vector<std::string> blankTagList;
    // Empties the analysis report view, which the window owns; may be empty.
    std::function<void()> clearReport;

  private:
    Wizard& wizard_;
};

}  // namespace zendal
