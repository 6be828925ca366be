#pragma once

#include <QWidget>

class QLabel;

namespace zendal {

struct PreviewTexts;

// The previews of the page beside its head tags: the search result as a search result page draws
// it (Liberation Sans, the title at 20 px and the description at 14 px, in a column as wide as
// the title's limit) and the social card of a shared link.
class HeadPreview : public QWidget {
  public:
    static constexpr int kColumnWidth = 600;
    static constexpr int kImageWidth = 191;
    static constexpr int kImageHeight = 100;  // the Open Graph image's shape, 1.91 to 1

    explicit HeadPreview(QWidget* parent);

    void Show(const PreviewTexts& texts);

  private:
    // The image of the card, read again only when its file changes.
    void ShowImage(const PreviewTexts& texts);

    QString imageFile_;
    QLabel* searchAddress_;
    QLabel* searchTitle_;
    QLabel* searchDescription_;
    QLabel* cardImage_;
    QLabel* cardSite_;
    QLabel* cardTitle_;
    QLabel* cardDescription_;
};

}  // namespace zendal
