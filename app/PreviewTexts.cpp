/*
 * Builds what the search-result preview and the social-card preview of a page show, from the
 * wizard's fields. Of takes each card text from its Open Graph field and falls back on the title
 * box or edit1 when that field is empty. It takes the site name from the Open Graph site name,
 * else from the host of the og:url or canonical address. It turns the Open Graph image into a file
 * on this computer through ImageFile, or leaves a note saying why there is none. Scheme and Host
 * take addresses apart by hand, and IsFile checks for a regular file.
 */
#include "app/PreviewTexts.h"

#include <QUrl>
#include <filesystem>

#include "base/AsciiText.h"
#include "base/SearchResultWidth.h"

namespace zendal {

namespace {

std::string Trimmed(const std::string& text) {
    return std::string(AsciiText::Trim(text));
}

// The scheme of an address ("https" of "https://example.org/"), or empty.
std::string Scheme(const std::string& address) {
    // A colon at position 0 leaves no room for a scheme, so ":x" has none.
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0) {
        return std::string();
    }
    // The first character must be a letter, and later ones may also be digits, "+", "-" or ".":
    // "a1+b:x" gives "a1+b", while "1a:x" gives empty.
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = address[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool other = i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.');
        if (!letter && !other) {
            return std::string();
        }
    }
    return address.substr(0, colon);
}

// The host of a web address, or empty.
std::string Host(const std::string& address) {
    const std::size_t slashes = address.find("//");
    // Only an address with a scheme has a host, so "//cdn.example/x" gets none.
    if (slashes == std::string::npos || Scheme(address).empty()) {
        return std::string();
    }
    const std::size_t start = slashes + 2;
    // The host runs from just after "//" to the first "/", "?" or "#", or to the end when there is
    // none.
    const std::size_t end = address.find_first_of("/?#", start);
    std::string host = address.substr(start, end == std::string::npos ? end : end - start);
    if (const std::size_t at = host.rfind('@'); at != std::string::npos) {
        host.erase(0, at + 1);
    }
    return host;
}

bool IsFile(const std::filesystem::path& path) {
    // With the error_code overload, a path that cannot be examined counts as no file instead of
    // throwing.
    std::error_code failure;
    return std::filesystem::is_regular_file(path, failure);
}

}  // namespace

std::string PreviewTexts::ImageFile(const std::string& address, const std::string& pagePath) {
    const std::string image = Trimmed(address);
    const std::string scheme = Scheme(image);
    // An address starting with "//" or with any scheme but file is on the web, and gets an empty
    // result.
    if (image.empty() || image.rfind("//", 0) == 0 || (!scheme.empty() && scheme != "file")) {
        return std::string();
    }
    if (scheme == "file") {
        return QUrl(QString::fromStdString(image)).toLocalFile().toStdString();
    }
    // A path of the page's own site: without its query and fragment, its escapes decoded.
    const std::string path = QUrl::fromPercentEncoding(QByteArray::fromStdString(image.substr(
                                                           0, image.find_first_of("?#"))))
                                 .toStdString();
    const std::filesystem::path folder = std::filesystem::path(pagePath).parent_path();
    // Without a page there is no folder to resolve against, so the path comes back as it is,
    // relative or not.
    if (pagePath.empty()) {
        return path;
    }
    // A leading "/" is first tried as a path on this computer; otherwise it counts from the page's
    // folder. For page /site/a/p.html, a missing "/images/card.png" gives
    // "/site/a/images/card.png".
    if (path.front() == '/') {
        if (IsFile(path)) {
            return path;
        }
        return (folder / path.substr(1)).lexically_normal().string();
    }
    // lexically_normal folds "..": "../img/x.png" for page /site/a/p.html gives "/site/img/x.png".
    return (folder / path).lexically_normal().string();
}

PreviewTexts PreviewTexts::Of(const WizardFields& fields, const std::string& pagePath) {
    PreviewTexts preview;
    preview.searchTitle = SearchResultWidth::ShownTitle(fields.Titlebox);
    preview.searchDescription = SearchResultWidth::ShownDescription(fields.edit1);
    const std::string canonical = Trimmed(fields.canonical);
    // Without a canonical link the address shown is only the page's file name, e.g. "index.html".
    preview.searchAddress =
        !canonical.empty() ? canonical : std::filesystem::path(pagePath).filename().string();

    preview.cardTitle = Trimmed(fields.ogTitle.empty() ? fields.Titlebox : fields.ogTitle);
    preview.cardDescription =
        Trimmed(fields.ogDescription.empty() ? fields.edit1 : fields.ogDescription);
    preview.cardSite = Trimmed(fields.ogSiteName);
    if (preview.cardSite.empty()) {
        // The site name comes from og:url, else from the canonical link, and stays empty when
        // neither has a scheme and "//".
        preview.cardSite = Host(Trimmed(fields.ogUrl.empty() ? canonical : fields.ogUrl));
    }
    const std::string image = Trimmed(fields.ogImage);
    if (image.empty()) {
        preview.cardImageNote = kNoImage;
        return preview;
    }
    // There are three outcomes: an empty file means a web address, a path with no file behind it
    // gets the missing note naming that path, and only an existing file is shown.
    const std::string file = ImageFile(image, pagePath);
    if (file.empty()) {
        preview.cardImageNote = kImageOnTheWeb;
    } else if (!IsFile(file)) {
        preview.cardImageNote = kImageMissing + file;
    } else {
        preview.cardImageFile = file;
    }
    return preview;
}

}  // namespace zendal
