#pragma once

#include <QWidget>

#include "app/ui/PageSearch.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zendal {

class PageEditor;

// The bar under the editor that finds and replaces: the text to find and its options (match
// case, whole word, regular expression, head only), Next and Previous, and in its replace form
// the replacement with Replace and Replace All. Enter finds the next match, Shift+Enter the one
// before, Escape closes the bar; a line at its end says when nothing was found and why.
class FindBar : public QWidget {
    Q_OBJECT

  public:
    FindBar(PageEditor& editor, QWidget* parent);

    // Shows the bar with the editor's selection (a part of one line) as the text to find.
    void Open(bool withReplace);
    void FindNext();
    void FindPrevious();
    void ReplaceOne();
    void ReplaceAll();
    void Close();
    QString Message() const;

  private:
    PageSearch::Options Options() const;
    void Show(const PageSearch::Result& result);
    void ShowReplace(bool shown);

    PageEditor& editor_;
    PageSearch search_;
    QLineEdit* findText_;
    QLineEdit* replaceText_;
    QCheckBox* matchCase_;
    QCheckBox* wholeWord_;
    QCheckBox* regularExpression_;
    QCheckBox* headOnly_;
    QLabel* replaceLabel_;
    QPushButton* replaceOne_;
    QPushButton* replaceAll_;
    QLabel* message_;
};

}  // namespace zendal
