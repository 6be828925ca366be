#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QtTest>
#include <cmath>
#include <string>

#include "base/SearchResultWidth.h"

using zendal::SearchResultWidth;

// The widths measured from the font file against Qt's own metrics of the same font, which shape
// the text with its kerning. Qt keeps each glyph's advance in whole 64ths of a pixel, cut down,
// where the widths measured here are exact: the tolerance is a 64th of a pixel per character.
class SearchResultWidthQtTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        if (SearchResultWidth::Font() == nullptr) {
            QSKIP("Liberation Sans is not installed (Debian package fonts-liberation2)");
        }
        QFont font(QStringLiteral("Liberation Sans"));
        QVERIFY2(QFontInfo(font).family() == QStringLiteral("Liberation Sans"),
                 "Qt draws another font for Liberation Sans");
    }

    void widthsAreQtsWidths_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << "Zendal composes the title and meta tags of a page";
        QTest::newRow("kerned pairs") << "AVATAR To Ta Yo LT P. r, \"Wavy\" F.";
        QTest::newRow("accented") << "Wörld café – naïve Ærøskøbing, Łódź, Škoda, São Tomé";
        QTest::newRow("wide letters") << "WWWWW MMMMM mmmmm @@@ %%% ÆÆÆ";
        QTest::newRow("narrow letters") << "iiiii lllll ttttt fffff ... !!!";
        QTest::newRow("Greek and Cyrillic") << "Ελληνικά γράμματα и кириллица: Привет, мир";
        QTest::newRow("combining mark") << QString::fromUtf8("cafe\xcc\x81 re\xcc\x81sume\xcc\x81");
        QTest::newRow("long")
            << "Hand-written pages deserve a head that is right: a title that says what the page "
               "is about, a description that a search result shows whole, and the tags that "
               "social sites read when the page is shared. Zendal composes them all for you.";
    }

    void widthsAreQtsWidths() {
        QFETCH(QString, text);
        const std::string utf8 = text.toStdString();
        const double tolerance = static_cast<double>(text.size()) / 64;
        for (const int pixelSize :
             {SearchResultWidth::kTitlePixelSize, SearchResultWidth::kDescriptionPixelSize}) {
            QFont font(QStringLiteral("Liberation Sans"));
            font.setPixelSize(pixelSize);
            const double qt = QFontMetricsF(font).horizontalAdvance(text);
            const double ours =
                SearchResultWidth::Width(utf8, pixelSize, SearchResultWidth::Font());
            QVERIFY2(
                std::abs(qt - ours) <= tolerance,
                qPrintable(
                    QStringLiteral("%1 px: Qt %2, measured %3").arg(pixelSize).arg(qt).arg(ours)));
        }
        // The whole pixels of the gauges are the same widths rounded.
        QFont title(QStringLiteral("Liberation Sans"));
        title.setPixelSize(SearchResultWidth::kTitlePixelSize);
        QVERIFY(std::abs(SearchResultWidth::TitlePixels(utf8) -
                         QFontMetricsF(title).horizontalAdvance(text)) <= 0.5 + tolerance);
    }
};

QTEST_MAIN(SearchResultWidthQtTest)
#include "SearchResultWidthQtTest.moc"
