#pragma once

#include <string>
#include <vector>

#include "base/CustomGridFrame.h"
#include "base/CustomRow.h"

namespace zendal {

// The metadata values that the wizard pages edit, each named after the control that holds it,
// with their values at start. FieldTable says where each takes part.
struct WizardFields {
    std::string edit22;                // key words
    std::string edit1;                 // description
    std::string Titlebox;              // title
    std::string Edit4;                 // generator
    std::string ComboBox1 = "ALL";     // robots
    std::string ComboBox3 = "Global";  // distribution
    std::string ComboBox2;             // rating
    std::string ComboBox5 = "en-us";   // language
    std::string Edit6;                 // copyright
    std::string Edit7;                 // author
    std::string ComboBox4;             // classification
    std::string Edit3;                 // reply-to address
    std::string Edit2 = "30 days";     // revisit
    bool CheckBox1 = false;            // pragma no-cache
    bool CheckBox2 = true;             // create backup
    bool CheckBox4 = false;            // remove blanks
    // The head tags of today's pages (one tag each; empty: no tag).
    std::string charset;             // <meta charset>
    std::string viewport;            // <meta name="viewport">
    std::string canonical;           // <link rel="canonical" href>
    std::string ogTitle;             // <meta property="og:title">
    std::string ogDescription;       // og:description
    std::string ogImage;             // og:image
    std::string ogUrl;               // og:url
    std::string ogType;              // og:type
    std::string ogSiteName;          // og:site_name
    std::string twitterCard;         // <meta name="twitter:card">
    std::string twitterSite;         // twitter:site
    std::string twitterCreator;      // twitter:creator
    std::string twitterTitle;        // twitter:title
    std::string twitterDescription;  // twitter:description
    std::string twitterImage;        // twitter:image
    // "Same as the title" / "Same as the description": while ticked, the social text follows the
    // title or the description.
    bool ogTitleSameAsTitle = false;
    bool ogDescriptionSameAsDescription = false;
    bool twitterTitleSameAsTitle = false;
    bool twitterDescriptionSameAsDescription = false;
    // Entry rows of the custom grid (the grid's header row is not among them); 4 empty at start.
    std::vector<CustomRow> grid1 = std::vector<CustomRow>(4);
    CustomGridFrame grid1Frame;  // its columns and header row (custom/CustomGrid works on both)
};

}  // namespace zendal
