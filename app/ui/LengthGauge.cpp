/*
 * Measures a text against a set of Limits and shows the result as one line, coloured when a limit
 * is passed. The title's and description's limits come from SearchResultWidth's constants and
 * pixel functions; each Measure works out the verdict afresh.
 */
#include "app/ui/LengthGauge.h"

#include <QPalette>

#include "base/SearchResultWidth.h"

namespace zendal {

// The title has no lower bound, since its fewest characters are 0.
LengthGauge::Limits LengthGauge::TitleLimits() {
    return {0, SearchResultWidth::kTitleMostCharacters, SearchResultWidth::kTitleLimitPx,
            &SearchResultWidth::TitlePixels};
}

LengthGauge::Limits LengthGauge::DescriptionLimits() {
    return {SearchResultWidth::kDescriptionFewestCharacters,
            SearchResultWidth::kDescriptionMostCharacters, SearchResultWidth::kDescriptionLimitPx,
            &SearchResultWidth::DescriptionPixels};
}

LengthGauge::LengthGauge(const Limits& limits, const char* objectName, QWidget* parent)
    : QLabel(parent), limits_(limits), normalColour_(palette().color(QPalette::WindowText)) {
    setObjectName(QString::fromLatin1(objectName));
    setWordWrap(true);
    // Measuring an empty text gives the first line: 0 characters are never too short, so it reads
    // as within.
    Measure(QString());
}

void LengthGauge::Measure(const QString& text) {
    const std::string utf8 = text.toStdString();
    const std::size_t characters = SearchResultWidth::Characters(utf8);
    const int pixels = limits_.pixels(utf8);
    verdict_ = Verdict::Within;
    // Passing either the character or the pixel limit makes the text too long; too short applies
    // only to a text that is not empty.
    if (characters > limits_.mostCharacters || pixels > limits_.mostPixels) {
        verdict_ = Verdict::TooLong;
    } else if (characters > 0 && characters < limits_.fewestCharacters) {
        verdict_ = Verdict::TooShort;
    }
    const QString range =
        limits_.fewestCharacters > 0
            ? QStringLiteral("%1 to %2").arg(limits_.fewestCharacters).arg(limits_.mostCharacters)
            : QStringLiteral("up to %1").arg(limits_.mostCharacters);
    QString shown = QStringLiteral("Length: %1 characters (%2), %3 px (up to %4)")
                        .arg(characters)
                        .arg(range)
                        .arg(pixels)
                        .arg(limits_.mostPixels);
    QPalette colours = palette();
    // Reset first, so a warning colour from the last measure does not stay.
    colours.setColor(QPalette::WindowText, normalColour_);
    if (verdict_ == Verdict::TooLong) {
        shown += QString::fromUtf8(kTooLong);
        colours.setColor(QPalette::WindowText, QColor(kTooLongColour));
    } else if (verdict_ == Verdict::TooShort) {
        shown += QString::fromUtf8(kTooShort);
        colours.setColor(QPalette::WindowText, QColor(kTooShortColour));
    }
    setPalette(colours);
    setText(shown);
}

}  // namespace zendal
