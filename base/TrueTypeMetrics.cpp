/*
 * Parses the bytes of a TrueType or OpenType font into the measures used to size text: units per
 * em, advance widths, average width, a Unicode character-to-glyph map, pair kerning from GPOS or
 * else from kern, and mark glyphs from GDEF. Reader performs every big-endian read with a bounds
 * check and a read count, and any failure it throws makes Parse return no metrics. Kerning is kept
 * as a list of lookups, each a list of pair subtables. Glyph, Advance, Kerning and IsMark then
 * only look up what Parse stored.
 */
#include "base/TrueTypeMetrics.h"

#include <algorithm>
#include <bit>
#include <set>
#include <stdexcept>
#include <string_view>

namespace zendal {

namespace {

// Past this many characters a character map is not read further (a font has at most 65535
// glyphs), nor a coverage or class table past one entry per glyph.
constexpr std::size_t kMostMappedCharacters = 0x30000;
// One entry per possible 16-bit glyph index (65536). This caps range-format coverage and class
// tables.
constexpr std::size_t kGlyphCount = 0x10000;
// The highest Unicode code point. Characters above it are never mapped.
constexpr char32_t kLastCharacter = 0x10FFFF;

// Packs a glyph pair with the first glyph in the high half: Key(0x0024, 0x0039) is 0x00240039, so
// the two orders of a pair get different keys.
std::uint32_t Key(std::uint16_t first, std::uint16_t second) {
    return (std::uint32_t{first} << 16) | second;
}

}  // namespace

// Big-endian numbers at offsets of the font file; an offset outside it throws out_of_range, and
// so does a read past kMostReads: tables that point into each other over and over make a file
// of a few bytes cost as much as a font many times its size.
class TrueTypeMetrics::Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }
    // The bytes 0x01 0x2C read as 300.
    std::uint16_t U16(std::uint64_t at) const {
        Need(at, 2);
        return static_cast<std::uint16_t>((Byte(at) << 8) | Byte(at + 1));
    }
    // Goes through int16_t to sign-extend: 0xFFCE reads as -50. Kerning values and the OS/2
    // average width are read this way.
    int S16(std::uint64_t at) const { return static_cast<std::int16_t>(U16(at)); }
    std::uint32_t U32(std::uint64_t at) const {
        return (std::uint32_t{U16(at)} << 16) | U16(at + 2);
    }
    std::string_view Tag(std::uint64_t at) const {
        Need(at, 4);
        return bytes_.substr(at, 4);
    }
    // The offset of a table, or 0 when the font has none.
    std::uint32_t Table(std::string_view tag) const {
        // The table count is at offset 4. Records of 16 bytes start at offset 12 and hold the tag,
        // a checksum, the offset at +8 and the length at +12. The first record with a matching tag
        // wins.
        const std::uint16_t count = U16(4);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint64_t record = 12 + 16 * std::uint64_t{i};
            if (Tag(record) == tag) {
                const std::uint32_t offset = U32(record + 8);
                // The whole table must lie inside the file. A length that runs past the end
                // throws, and Parse then fails.
                Need(offset, U32(record + 12));
                return offset;
            }
        }
        // A record whose offset is 0 is treated the same as a missing table.
        return 0;
    }
    // The glyphs of a coverage table, in the order of their coverage indices.
    std::vector<std::uint16_t> Coverage(std::uint64_t at) const {
        std::vector<std::uint16_t> glyphs;
        // Format 1 lists glyph ids after the count. Format 2 lists 6-byte ranges (first glyph,
        // last glyph, starting index), and these ranges are expanded in order without reading the
        // index. Any other format yields no glyphs.
        const std::uint16_t format = U16(at);
        const std::uint16_t count = U16(at + 2);
        for (std::uint32_t i = 0; i < count; ++i) {
            if (format == 1) {
                glyphs.push_back(U16(at + 4 + 2 * i));
            } else if (format == 2) {
                const std::uint64_t range = at + 4 + 6 * std::uint64_t{i};
                for (std::uint32_t glyph = U16(range);
                     glyph <= U16(range + 2) && glyphs.size() < kGlyphCount; ++glyph) {
                    glyphs.push_back(static_cast<std::uint16_t>(glyph));
                }
            }
        }
        return glyphs;
    }
    // The glyphs of a class definition table with a class other than 0.
    std::unordered_map<std::uint16_t, std::uint16_t> Classes(std::uint64_t at) const {
        std::unordered_map<std::uint16_t, std::uint16_t> classes;
        const std::uint16_t format = U16(at);
        // Format 1 gives a first glyph and a count, then one class per consecutive glyph. Because
        // start + i must stay at or below 0xFFFF, a start of 0xFFFE with a count of 5 reads only
        // two glyphs.
        if (format == 1) {
            const std::uint16_t start = U16(at + 2);
            const std::uint16_t count = U16(at + 4);
            for (std::uint32_t i = 0; i < count && start + i <= 0xFFFF; ++i) {
                if (const std::uint16_t value = U16(at + 6 + 2 * i); value != 0) {
                    classes[static_cast<std::uint16_t>(start + i)] = value;
                }
            }
        } else if (format == 2) {
            // Format 2 has 6-byte ranges (first, last, class). A range of class 0 is skipped
            // whole. listed counts glyphs over all ranges, and for a glyph listed twice the later
            // range wins.
            const std::uint16_t count = U16(at + 2);
            std::size_t listed = 0;
            for (std::uint32_t i = 0; i < count; ++i) {
                const std::uint64_t range = at + 4 + 6 * std::uint64_t{i};
                const std::uint16_t value = U16(range + 4);
                for (std::uint32_t glyph = U16(range);
                     glyph <= U16(range + 2) && value != 0 && ++listed <= kGlyphCount; ++glyph) {
                    classes[static_cast<std::uint16_t>(glyph)] = value;
                }
            }
        }
        return classes;
    }

  private:
    // 2^25, or 33,554,432 checked reads. One Reader serves the whole of Parse, so the count covers
    // every table.
    static constexpr std::uint64_t kMostReads = std::uint64_t{1} << 25;

    // Every read passes through here. at + length is computed in 64 bits, so an offset near 2^32
    // cannot wrap.
    void Need(std::uint64_t at, std::uint64_t length) const {
        if (at + length > bytes_.size()) {
            throw std::out_of_range("a font table outside the file");
        }
        if (++reads_ > kMostReads) {
            throw std::out_of_range("a font too costly to read");
        }
    }
    unsigned Byte(std::uint64_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    std::string_view bytes_;
    // The field is mutable so that the const read methods can still count.
    mutable std::uint64_t reads_ = 0;
};

std::optional<TrueTypeMetrics> TrueTypeMetrics::Parse(const std::string& bytes) {
    const Reader font(bytes);
    TrueTypeMetrics metrics;
    try {
        // These four tables are required, and a font missing any of them yields no metrics.
        const std::uint32_t head = font.Table("head");
        const std::uint32_t hhea = font.Table("hhea");
        const std::uint32_t hmtx = font.Table("hmtx");
        const std::uint32_t cmap = font.Table("cmap");
        if (head == 0 || hhea == 0 || hmtx == 0 || cmap == 0) {
            return std::nullopt;
        }
        // unitsPerEm is at offset 18 of head. Zero is rejected because SearchResultWidth divides
        // advances by it.
        metrics.unitsPerEm_ = font.U16(head + 18);
        if (metrics.unitsPerEm_ == 0) {
            return std::nullopt;
        }
        // numberOfHMetrics is at hhea+34. Each hmtx record is 4 bytes, and only its first half,
        // the advance, is kept.
        const std::uint16_t horizontalMetrics = font.U16(hhea + 34);
        for (std::uint32_t glyph = 0; glyph < horizontalMetrics; ++glyph) {
            metrics.advances_.push_back(font.U16(hmtx + 4 * glyph));
        }
        // An empty list is rejected, so Advance can always index its last element.
        if (metrics.advances_.empty()) {
            return std::nullopt;
        }
        const std::uint32_t os2 = font.Table("OS/2");
        // xAvgCharWidth is at OS/2+2. When it is missing or not positive, half the em is used
        // instead, so 2048 units give 1024.
        metrics.averageWidth_ = os2 != 0 ? font.S16(os2 + 2) : 0;
        if (metrics.averageWidth_ <= 0) {
            metrics.averageWidth_ = metrics.unitsPerEm_ / 2;
        }
        metrics.ReadCharacterMap(font, cmap);
        // GPOS is read first, and kern is read only when GPOS left no kerning lookup, so a font
        // with both tables is not kerned twice.
        if (const std::uint32_t gpos = font.Table("GPOS"); gpos != 0) {
            metrics.ReadPositioning(font, gpos);
        }
        if (const std::uint32_t kern = font.Table("kern"); kern != 0 && metrics.kerning_.empty()) {
            metrics.ReadKernTable(font, kern);
        }
        if (const std::uint32_t gdef = font.Table("GDEF"); gdef != 0) {
            metrics.ReadMarks(font, gdef);
        }
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    return metrics;
}

void TrueTypeMetrics::ReadCharacterMap(const Reader& font, std::uint32_t cmap) {
    // The Unicode map of the most characters: format 12, else format 4.
    std::uint64_t segments = 0;
    std::uint64_t groups = 0;
    // Encoding records are 8 bytes from cmap+4: platform, encoding, and a 32-bit offset from the
    // start of cmap. Unicode means platform 0 with any encoding, or platform 3 with encoding 1 or
    // 10. The first subtable of each format is kept.
    const std::uint16_t count = font.U16(cmap + 2);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint64_t record = cmap + 4 + 8 * std::uint64_t{i};
        const std::uint16_t platform = font.U16(record);
        const std::uint16_t encoding = font.U16(record + 2);
        const bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        const std::uint64_t subtable = cmap + std::uint64_t{font.U32(record + 4)};
        if (!unicode) {
            continue;
        }
        const std::uint16_t format = font.U16(subtable);
        if (format == 12 && groups == 0) {
            groups = subtable;
        } else if (format == 4 && segments == 0) {
            segments = subtable;
        }
    }
    std::size_t listed = 0;
    // False once the map has listed as many characters as any font has.
    const auto map = [this, &listed](char32_t character, std::uint32_t glyph) {
        if (glyph != 0 && glyph <= 0xFFFF && character <= kLastCharacter) {
            glyphs_.emplace(character, static_cast<std::uint16_t>(glyph));
        }
        return ++listed < kMostMappedCharacters;
    };
    // Format 12 is preferred, and when it is found format 4 is not read at all.
    if (groups != 0) {
        // numGroups is at +12, after the format, reserved, length and language fields. Groups are
        // 12 bytes from +16: first character, last character, glyph of the first. A group for 0x41
        // to 0x43 with glyph 36 maps A, B and C to 36, 37 and 38.
        const std::uint32_t groupCount = font.U32(groups + 12);
        bool more = true;
        for (std::uint32_t i = 0; i < groupCount && more; ++i) {
            const std::uint64_t group = groups + 16 + 12 * std::uint64_t{i};
            const std::uint32_t first = font.U32(group);
            // Clamping keeps c at or below 0x10FFFF, so ++c cannot wrap.
            const std::uint32_t last = std::min<std::uint32_t>(font.U32(group + 4), kLastCharacter);
            const std::uint32_t glyph = font.U32(group + 8);
            for (std::uint32_t c = first; c <= last && more; ++c) {
                more = map(c, glyph + (c - first));
            }
        }
        return;
    }
    if (segments == 0) {
        return;
    }
    // segCountX2 is at +6. After it come the endCode array at +14, a 2-byte pad, then the
    // startCode, idDelta and idRangeOffset arrays, each segCount entries long.
    const std::uint32_t segmentCount = font.U16(segments + 6) / 2;
    const std::uint64_t ends = segments + 14;
    const std::uint64_t starts = ends + 2 * segmentCount + 2;
    const std::uint64_t deltas = starts + 2 * segmentCount;
    const std::uint64_t rangeOffsets = deltas + 2 * segmentCount;
    bool more = true;
    for (std::uint32_t s = 0; s < segmentCount && more; ++s) {
        const std::uint16_t start = font.U16(starts + 2 * s);
        const std::uint16_t end = font.U16(ends + 2 * s);
        const std::uint16_t delta = font.U16(deltas + 2 * s);
        const std::uint16_t rangeOffset = font.U16(rangeOffsets + 2 * s);
        // The character 0xFFFF, which closes the last segment, is never mapped.
        for (std::uint32_t c = start; c <= end && c != 0xFFFF && more; ++c) {
            std::uint32_t glyph = c;
            if (rangeOffset != 0) {
                // rangeOffset is a byte offset from the segment's own idRangeOffset entry into the
                // glyph array, plus 2 bytes per character past start. A 0 read there means
                // unmapped, and the delta is not added to it.
                glyph = font.U16(rangeOffsets + 2 * s + rangeOffset + 2 * (c - start));
                if (glyph == 0) {
                    continue;
                }
            }
            // The delta is added modulo 65536. With rangeOffset 0, c 0x41 and delta 0xFFE3 give
            // glyph 0x24.
            more = map(c, (glyph + delta) & 0xFFFF);
        }
    }
}

void TrueTypeMetrics::ReadPositioning(const Reader& font, std::uint32_t gpos) {
    // The script, feature and lookup list offsets sit at +4, +6 and +8, each relative to the start
    // of GPOS.
    const std::uint64_t scripts = gpos + std::uint64_t{font.U16(gpos + 4)};
    const std::uint64_t features = gpos + std::uint64_t{font.U16(gpos + 6)};
    const std::uint64_t lookups = gpos + std::uint64_t{font.U16(gpos + 8)};
    // The default language of the Latin script, else of the default script.
    std::uint64_t language = 0;
    // Script records are 6 bytes (tag, offset) from +2, and a script table begins with its default
    // LangSys offset. A script with none lets the search go on. DFLT is used only when latn gives
    // no default.
    for (const std::string_view wanted : {"latn", "DFLT"}) {
        const std::uint16_t scriptCount = font.U16(scripts);
        for (std::uint32_t i = 0; i < scriptCount && language == 0; ++i) {
            const std::uint64_t record = scripts + 2 + 6 * std::uint64_t{i};
            if (font.Tag(record) != wanted) {
                continue;
            }
            const std::uint64_t script = scripts + font.U16(record + 4);
            if (const std::uint16_t defaultLanguage = font.U16(script); defaultLanguage != 0) {
                language = script + defaultLanguage;
            }
        }
        if (language != 0) {
            break;
        }
    }
    if (language == 0) {
        return;
    }
    std::set<std::uint16_t> kernLookups;
    // A LangSys holds its feature count at +4 and its indices from +6. Each index selects a 6-byte
    // feature record (tag, offset).
    const std::uint16_t featureCount = font.U16(language + 4);
    for (std::uint32_t i = 0; i < featureCount; ++i) {
        const std::uint64_t record =
            features + 2 + 6 * std::uint64_t{font.U16(language + 6 + 2 * i)};
        if (font.Tag(record) != "kern") {
            continue;
        }
        const std::uint64_t feature = features + font.U16(record + 4);
        // A feature holds its lookup count at +2 and its indices from +4. The set merges lookups
        // shared by several kern features and orders them by index, so each lookup is read once.
        const std::uint16_t lookupCount = font.U16(feature + 2);
        for (std::uint32_t k = 0; k < lookupCount; ++k) {
            kernLookups.insert(font.U16(feature + 4 + 2 * k));
        }
    }
    for (const std::uint16_t index : kernLookups) {
        // Lookup offsets are at +2 of the list, indexed by lookup. A lookup holds its type, a
        // flag, the subtable count at +4 and the offsets from +6.
        const std::uint64_t lookup = lookups + font.U16(lookups + 2 + 2 * std::uint64_t{index});
        const std::uint16_t type = font.U16(lookup);
        const std::uint16_t subtableCount = font.U16(lookup + 4);
        // ReadPairAdjustments appends to kerning_.back(), so this lookup's entry must exist before
        // its subtables are read.
        kerning_.emplace_back();
        for (std::uint32_t s = 0; s < subtableCount; ++s) {
            std::uint64_t subtable = lookup + font.U16(lookup + 6 + 2 * s);
            std::uint16_t subtableType = type;
            if (type == 9) {  // an extension: the real subtable further on
                // In an extension subtable, the real type is at +2 and a 32-bit offset, counted
                // from the extension subtable, is at +4.
                subtableType = font.U16(subtable + 2);
                subtable += font.U32(subtable + 4);
            }
            // Only pair adjustment subtables (type 2) are read. Other types add nothing.
            if (subtableType == 2) {
                ReadPairAdjustments(font, static_cast<std::uint32_t>(subtable));
            }
        }
        // An entry left empty is removed, so an empty kerning_ in Parse means GPOS had no usable
        // kerning.
        if (kerning_.back().empty()) {
            kerning_.pop_back();
        }
    }
}

void TrueTypeMetrics::ReadPairAdjustments(const Reader& font, std::uint32_t subtable) {
    const std::uint16_t format = font.U16(subtable);
    const std::vector<std::uint16_t> firstGlyphs =
        font.Coverage(subtable + std::uint64_t{font.U16(subtable + 2)});
    // The coverage offset is at +2, and the value formats of the first and second glyph are at +4
    // and +6.
    const std::uint16_t firstValues = font.U16(subtable + 4);
    const std::uint16_t secondValues = font.U16(subtable + 6);
    // Each value record holds a number for each bit of its format; the advance is the third.
    const auto size = [](std::uint16_t values) { return 2 * std::popcount(values & 0xFFu); };
    const auto advance = [&font](std::uint64_t record, std::uint16_t values) {
        return (values & 4) != 0 ? font.S16(record + 2 * std::popcount(values & 3u)) : 0;
    };
    // The second glyph's value record starts right after the first's, and the two advance changes
    // are summed.
    const auto adjustment = [&](std::uint64_t record) {
        return advance(record, firstValues) + advance(record + size(firstValues), secondValues);
    };
    PairAdjustments adjustments;
    if (format == 1) {
        // The pair set count is at +8 and its offsets from +10, one per coverage glyph in coverage
        // order. Each pair record is the second glyph followed by two value records, and emplace
        // keeps the first value for a repeated pair.
        const std::uint16_t setCount = font.U16(subtable + 8);
        const std::uint64_t recordSize = 2 + size(firstValues) + size(secondValues);
        for (std::uint32_t i = 0; i < setCount && i < firstGlyphs.size(); ++i) {
            const std::uint64_t set = subtable + std::uint64_t{font.U16(subtable + 10 + 2 * i)};
            const std::uint16_t pairCount = font.U16(set);
            for (std::uint32_t p = 0; p < pairCount; ++p) {
                const std::uint64_t record = set + 2 + recordSize * p;
                adjustments.pairs.emplace(Key(firstGlyphs[i], font.U16(record)),
                                          adjustment(record + 2));
            }
        }
    } else if (format == 2) {
        // The class definitions are at +8 and +10 and the class counts at +12 and +14. From +16
        // comes a matrix of first-class by second-class records, one row per first class.
        adjustments.firstClass = font.Classes(subtable + std::uint64_t{font.U16(subtable + 8)});
        adjustments.secondClass = font.Classes(subtable + std::uint64_t{font.U16(subtable + 10)});
        const std::uint16_t firstClasses = font.U16(subtable + 12);
        adjustments.secondClasses = font.U16(subtable + 14);
        const std::uint64_t recordSize = size(firstValues) + size(secondValues);
        for (std::uint32_t i = 0; i < std::uint32_t{firstClasses} * adjustments.secondClasses;
             ++i) {
            adjustments.classPairs.push_back(adjustment(subtable + 16 + recordSize * i));
        }
        // A bitmap of all 65536 glyphs lets Of test the first glyph directly. A non-empty bitmap
        // also marks this subtable as the class form.
        adjustments.covered.assign(0x10000, false);
        for (const std::uint16_t glyph : firstGlyphs) {
            adjustments.covered[glyph] = true;
        }
    } else {
        return;
    }
    kerning_.back().push_back(std::move(adjustments));
}

void TrueTypeMetrics::ReadKernTable(const Reader& font, std::uint32_t kern) {
    // Only the version 0 header is read, with nTables at +2. A header whose first two bytes are
    // not 0 is skipped.
    if (font.U16(kern) != 0) {
        return;  // the table of old Macintosh fonts
    }
    PairAdjustments adjustments;
    const std::uint16_t tableCount = font.U16(kern + 2);
    std::uint64_t table = kern + 4;
    for (std::uint32_t t = 0; t < tableCount; ++t) {
        // Each subtable header holds a version, its length at +2 and coverage at +4, and the next
        // subtable starts length bytes later.
        const std::uint16_t length = font.U16(table + 2);
        const std::uint16_t coverage = font.U16(table + 4);
        // Format 0, horizontal, kerning values (not minimums, not across the line).
        if ((coverage >> 8) == 0 && (coverage & 7) == 1) {
            // Format 0 puts the pair count at +6, then 6 bytes of search fields, then 6-byte pairs
            // from +14: left glyph, right glyph, signed value. All qualifying subtables go into
            // one set, keeping the first value for a repeated pair.
            const std::uint16_t pairCount = font.U16(table + 6);
            for (std::uint32_t p = 0; p < pairCount; ++p) {
                const std::uint64_t pair = table + 14 + 6 * std::uint64_t{p};
                adjustments.pairs.emplace(Key(font.U16(pair), font.U16(pair + 2)),
                                          font.S16(pair + 4));
            }
        }
        table += length;
    }
    // The pairs are stored as one lookup of one subtable, so Kerning adds at most one kern value
    // per pair.
    if (!adjustments.pairs.empty()) {
        kerning_.emplace_back();
        kerning_.back().push_back(std::move(adjustments));
    }
}

void TrueTypeMetrics::ReadMarks(const Reader& font, std::uint32_t gdef) {
    // The glyph class definition offset is at GDEF+4. When it is 0, marks_ stays empty and IsMark
    // is always false.
    const std::uint16_t classes = font.U16(gdef + 4);
    if (classes == 0) {
        return;
    }
    marks_.assign(0x10000, false);
    constexpr std::uint16_t kMarkClass = 3;
    for (const auto& [glyph, glyphClass] : font.Classes(gdef + std::uint64_t{classes})) {
        marks_[glyph] = glyphClass == kMarkClass;
    }
}

// A list subtable (covered empty) looks up the exact pair. A class subtable needs the first glyph
// covered, and an unlisted glyph counts as class 0. First class 2, second class 3 and 5 second
// classes give index 13. No value lets Kerning try the lookup's next subtable.
std::optional<int> TrueTypeMetrics::PairAdjustments::Of(std::uint16_t first,
                                                        std::uint16_t second) const {
    if (covered.empty()) {
        const auto pair = pairs.find(Key(first, second));
        return pair != pairs.end() ? std::optional<int>(pair->second) : std::nullopt;
    }
    if (!covered[first]) {
        return std::nullopt;
    }
    const auto classOf = [](const std::unordered_map<std::uint16_t, std::uint16_t>& classes,
                            std::uint16_t glyph) {
        const auto found = classes.find(glyph);
        return found != classes.end() ? std::size_t{found->second} : std::size_t{0};
    };
    const std::size_t index =
        classOf(firstClass, first) * secondClasses + classOf(secondClass, second);
    if (classOf(secondClass, second) >= secondClasses || index >= classPairs.size()) {
        return std::nullopt;
    }
    return classPairs[index];
}

// 0 means the font lacks the character, and SearchResultWidth then falls back to its own widths.
std::uint16_t TrueTypeMetrics::Glyph(char32_t character) const {
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : 0;
}

int TrueTypeMetrics::Advance(std::uint16_t glyph) const {
    // A glyph past the metrics takes the last advance: with 300 metrics, glyph 500 uses
    // advances_[299].
    return advances_[std::min<std::size_t>(glyph, advances_.size() - 1)];
}

int TrueTypeMetrics::Kerning(std::uint16_t first, std::uint16_t second) const {
    // Within a lookup, only the first subtable with a value for the pair counts. The results of
    // all lookups are summed, and the total is 0 when none applies.
    int total = 0;
    for (const std::vector<PairAdjustments>& lookup : kerning_) {
        for (const PairAdjustments& subtable : lookup) {
            if (const std::optional<int> adjustment = subtable.Of(first, second)) {
                total += *adjustment;
                break;
            }
        }
    }
    return total;
}

bool TrueTypeMetrics::IsMark(std::uint16_t glyph) const {
    // marks_ holds 65536 entries when present, so any glyph index is in range.
    return !marks_.empty() && marks_[glyph];
}

}  // namespace zendal
