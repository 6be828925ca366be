#pragma once

#include <string>

#include "base/WizardFields.h"

namespace zendal {

// What the previews of a page show: the search result (its title and description cut at their
// pixel limits, the address from the canonical link, else the page's file name) and the social
// card that a shared link makes (the Open Graph texts, else the title and the description, as
// social sites take them; the site name; the image when it is a file on this computer).
struct PreviewTexts {
    std::string searchTitle;
    std::string searchAddress;
    std::string searchDescription;
    std::string cardSite;
    std::string cardTitle;
    std::string cardDescription;
    std::string cardImageFile;  // the image's file, or empty: then cardImageNote says why
    std::string cardImageNote;

    static constexpr const char* kNoImage = "No Open Graph image";
    static constexpr const char* kImageOnTheWeb =
        "The image is on the web: the preview shows files on this computer only";
    static constexpr const char* kImageMissing = "No such image file: ";

    // The previews of the fields for the page at pagePath (empty: no page).
    static PreviewTexts Of(const WizardFields& fields, const std::string& pagePath);
    // The file of an image address: a file: URL, a path on this computer, or a path relative to
    // the page's folder (one from the site's root, "/images/card.png", taken from that folder
    // too when it is not a path on this computer). Empty for an address on the web.
    static std::string ImageFile(const std::string& address, const std::string& pagePath);
};

}  // namespace zendal
