#pragma once

#include <QLabel>
#include <cstddef>
#include <string>

namespace zendal {

// The length of the title or the description in characters and in pixels as a search result
// page draws it, against the limits of a search result; past a limit the gauge says so, in words
// and in colour.
class LengthGauge : public QLabel {
  public:
    struct Limits {
        std::size_t fewestCharacters;  // 0: none
        std::size_t mostCharacters;
        int mostPixels;
        int (*pixels)(const std::string& text);
    };
    static Limits TitleLimits();
    static Limits DescriptionLimits();

    enum class Verdict { Within, TooShort, TooLong };

    static constexpr const char* kTooLong = " - too long: a search result cuts it";
    static constexpr const char* kTooShort = " - too short: search engines may show other text";
    // The colours of the text past a limit.
    static constexpr QRgb kTooLongColour = 0xB00020;
    static constexpr QRgb kTooShortColour = 0x8A5A00;

    LengthGauge(const Limits& limits, const char* objectName, QWidget* parent);

    // Shows the length of the text.
    void Measure(const QString& text);
    Verdict verdict() const { return verdict_; }

  private:
    Limits limits_;
    QColor normalColour_;
    Verdict verdict_ = Verdict::Within;
};

}  // namespace zendal
