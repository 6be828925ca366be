/*
 * Draws two mock-ups of how the page's head texts appear elsewhere: a search result and a
 * shared-link card, each made of plain-text labels with fixed pixel fonts and colours on a white
 * frame. The constructor lays both out and adds a note that depends on whether SearchResultWidth
 * has a measuring font. Show fills the labels from a PreviewTexts, cutting the address and card
 * texts to fit their room, and hands the card image to ShowImage, which reads the image file,
 * scales it to cover the box and shows its middle.
 */
#include "app/ui/HeadPreview.h"

#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include "app/PreviewTexts.h"
#include "base/SearchResultWidth.h"

namespace zendal {

namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// Sizes are set in pixels so that they match the pixel limits used to measure the texts; plain
// text shows a tag typed into a title as it is, not as markup.
QLabel* Line(const char* name, int pixelSize, QRgb colour, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    label->setFont(font);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(colours);
    label->setTextFormat(Qt::PlainText);
    return label;
}

// A white box, as the pages of search engines and social sites are.
QWidget* WhiteBox(QWidget* parent) {
    // The background is painted with the palette's window colour only when auto-fill is on.
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::StyledPanel);
    box->setAutoFillBackground(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Window, Qt::white);
    box->setPalette(colours);
    return box;
}

// The text cut with "..." to fit in lines of the label's width.
QString Fitted(const QLabel* label, const std::string& text, int width, int lines) {
    // A quarter of a line is held back for the room that wrapping at word breaks leaves at line
    // ends; with the card's 385 px over 2 lines the text may take 770 - 96 = 674 px.
    return label->fontMetrics().elidedText(Q(text), Qt::ElideRight, width * lines - width / 4);
}

}  // namespace

HeadPreview::HeadPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("HeadPreview"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    auto* search = new QGroupBox(QStringLiteral("In a search result"), this);
    search->setObjectName(QStringLiteral("SearchPreview"));
    auto* searchLayout = new QVBoxLayout(search);
    QWidget* result = WhiteBox(search);
    auto* resultLines = new QVBoxLayout(result);
    resultLines->setSpacing(2);
    searchAddress_ =
        Line("SearchAddress", SearchResultWidth::kDescriptionPixelSize, 0x202124, result);
    searchTitle_ = Line("SearchTitle", SearchResultWidth::kTitlePixelSize, 0x1A0DAB, result);
    searchDescription_ =
        Line("SearchDescription", SearchResultWidth::kDescriptionPixelSize, 0x4D5156, result);
    searchDescription_->setWordWrap(true);
    for (QLabel* line : {searchAddress_, searchTitle_, searchDescription_}) {
        // All three lines share the fixed column width, so the description wraps where the column
        // ends.
        line->setFixedWidth(kColumnWidth);
        resultLines->addWidget(line);
    }
    // At least two lines tall, so the box keeps its height when the description is short or empty.
    searchDescription_->setMinimumHeight(searchDescription_->fontMetrics().lineSpacing() * 2);
    searchLayout->addWidget(result);
    column->addWidget(search);

    auto* card = new QGroupBox(QStringLiteral("In a shared link"), this);
    card->setObjectName(QStringLiteral("CardPreview"));
    auto* cardLayout = new QVBoxLayout(card);
    QWidget* link = WhiteBox(card);
    auto* linkRow = new QHBoxLayout(link);
    // This label shows either the picture or, when there is none, a short centred text in a small
    // font.
    cardImage_ = Line("CardImage", 11, 0x5F6368, link);
    cardImage_->setFixedSize(kImageWidth, kImageHeight);
    cardImage_->setAlignment(Qt::AlignCenter);
    cardImage_->setWordWrap(true);
    cardImage_->setFrameShape(QFrame::Box);
    linkRow->addWidget(cardImage_, 0, Qt::AlignTop);
    auto* cardLines = new QVBoxLayout;
    cardSite_ = Line("CardSite", 12, 0x65676B, link);
    cardTitle_ = Line("CardTitle", 16, 0x050505, link);
    QFont bold = cardTitle_->font();
    bold.setBold(true);
    cardTitle_->setFont(bold);
    cardDescription_ = Line("CardDescription", 13, 0x65676B, link);
    for (QLabel* line : {cardSite_, cardTitle_, cardDescription_}) {
        line->setWordWrap(true);
        cardLines->addWidget(line);
    }
    // The text column takes what the image leaves of the row.
    linkRow->addLayout(cardLines, 1);
    cardLayout->addWidget(link);
    column->addWidget(card);
    // The note depends on whether SearchResultWidth found the font it measures with.
    auto* note = new QLabel(
        SearchResultWidth::Font() != nullptr
            ? QStringLiteral("Drawn as a search result page draws them: Liberation Sans, the title "
                             "at 20 px cut past 580 px, the description at 14 px cut past 920 px.")
            : QStringLiteral("Liberation Sans is not installed (package fonts-liberation2): the "
                             "widths are those built into Zendal, without kerning."),
        this);
    note->setObjectName(QStringLiteral("PreviewNote"));
    note->setWordWrap(true);
    column->addWidget(note);
    // The previews keep their own heights; the room left stays under them.
    for (QGroupBox* preview : {search, card}) {
        preview->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    }
    column->addStretch();
}

void HeadPreview::Show(const PreviewTexts& texts) {
    // The address is cut to one line of the column; the title and description are set in full.
    searchAddress_->setText(searchAddress_->fontMetrics().elidedText(Q(texts.searchAddress),
                                                                     Qt::ElideRight, kColumnWidth));
    searchTitle_->setText(Q(texts.searchTitle));
    searchDescription_->setText(Q(texts.searchDescription));

    // The room beside the image: 600 - 191 - 24 = 385 px, with 24 px left for the gaps around it.
    const int textWidth = kColumnWidth - kImageWidth - 24;
    cardSite_->setText(Q(texts.cardSite).toUpper());
    cardTitle_->setText(Fitted(cardTitle_, texts.cardTitle, textWidth, 2));
    cardDescription_->setText(Fitted(cardDescription_, texts.cardDescription, textWidth, 2));
    ShowImage(texts);
}

void HeadPreview::ShowImage(const PreviewTexts& texts) {
    const QString file = Q(texts.cardImageFile);
    // Only a file name that is unchanged and not empty returns early; an empty name always goes
    // on, so the note text is set again.
    if (file == imageFile_ && !file.isEmpty()) {
        return;
    }
    imageFile_ = file;
    cardImage_->setToolTip(file);
    const QImage image = file.isEmpty() ? QImage() : QImageReader(file).read();
    // A null image means no file was named (the note is shown) or the file could not be read as an
    // image (its name is shown); the pixmap is cleared so the text shows.
    if (image.isNull()) {
        cardImage_->setPixmap(QPixmap());
        cardImage_->setText(file.isEmpty() ? Q(texts.cardImageNote)
                                           : QStringLiteral("Not an image: ") + file);
        return;
    }
    // Filled like a card: the image scaled to cover the box, its middle shown.
    const QImage covering = image.scaled(kImageWidth, kImageHeight, Qt::KeepAspectRatioByExpanding,
                                         Qt::SmoothTransformation);
    // Covering, then cropping to the middle: a 400x100 image needs no scaling to cover 191x100 and
    // is cropped from x = (400 - 191) / 2 = 104, y = 0; a 1000x1000 one becomes 191x191 and is
    // cropped from y = (191 - 100) / 2 = 45.
    cardImage_->setPixmap(QPixmap::fromImage(covering.copy((covering.width() - kImageWidth) / 2,
                                                           (covering.height() - kImageHeight) / 2,
                                                           kImageWidth, kImageHeight)));
}

}  // namespace zendal
