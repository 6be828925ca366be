/*
 * Builds the find and replace bar: a grid with the text to find, the replacement, their buttons, a
 * row of option boxes and a message line at the end. Every button, the Enter key in either field
 * and the Escape action lead to one PageSearch, made for the editor given to the bar. Each call
 * reads the options afresh from the check boxes, and the Result it returns is put in the message
 * line by Show. The bar starts hidden with its replace row hidden; Open shows it, with or without
 * that row.
 */
#include "app/ui/FindBar.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "app/ui/PageEditor.h"

namespace zendal {

namespace {

// Sets the object name and hands back the same pointer, so a widget can be created and named
// within the member initialiser list.
template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

}  // namespace

// Every widget is created with the bar as its parent, so Qt deletes them with the bar; the members
// are built in the order the header declares them.
FindBar::FindBar(PageEditor& editor, QWidget* parent)
    : QWidget(parent),
      editor_(editor),
      search_(editor),
      findText_(Named(new QLineEdit(this), "findText")),
      replaceText_(Named(new QLineEdit(this), "replaceText")),
      matchCase_(Named(new QCheckBox(QStringLiteral("Match &case"), this), "matchCase")),
      wholeWord_(Named(new QCheckBox(QStringLiteral("&Whole word"), this), "wholeWord")),
      regularExpression_(
          Named(new QCheckBox(QStringLiteral("Regular e&xpression"), this), "regularExpression")),
      headOnly_(Named(new QCheckBox(QStringLiteral("In the &head only"), this), "headOnly")),
      replaceLabel_(new QLabel(QStringLiteral("Re&place with:"), this)),
      replaceOne_(Named(new QPushButton(QStringLiteral("&Replace"), this), "replaceOne")),
      replaceAll_(Named(new QPushButton(QStringLiteral("Replace &All"), this), "replaceAll")),
      message_(Named(new QLabel(this), "findMessage")) {
    setObjectName(QStringLiteral("FindBar"));
    auto* findLabel = new QLabel(QStringLiteral("&Find:"), this);
    findLabel->setBuddy(findText_);
    replaceLabel_->setBuddy(replaceText_);
    // Next, Previous and Close are used only by the connections below, so they stay local.
    auto* next = Named(new QPushButton(QStringLiteral("&Next"), this), "findNext");
    auto* previous = Named(new QPushButton(QStringLiteral("Pre&vious"), this), "findPrevious");
    auto* close = Named(new QToolButton(this), "closeFind");
    close->setText(QStringLiteral("\u00D7"));
    close->setToolTip(QStringLiteral("Close the find bar (Escape)"));
    close->setAutoRaise(true);
    // Turned off so that no button acts as a default button and takes Enter; Enter is handled by
    // the fields' returnPressed connections below.
    for (QPushButton* button : {next, previous, replaceOne_, replaceAll_}) {
        button->setAutoDefault(false);
    }

    auto* options = new QHBoxLayout;
    for (QCheckBox* box : {matchCase_, wholeWord_, regularExpression_, headOnly_}) {
        options->addWidget(box);
    }
    // The message takes the stretch and so fills what the option boxes leave of the row.
    options->addWidget(message_, 1);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->addWidget(findLabel, 0, 0);
    grid->addWidget(findText_, 0, 1);
    grid->addWidget(next, 0, 2);
    grid->addWidget(previous, 0, 3);
    grid->addWidget(close, 0, 4);
    grid->addWidget(replaceLabel_, 1, 0);
    grid->addWidget(replaceText_, 1, 1);
    grid->addWidget(replaceOne_, 1, 2);
    grid->addWidget(replaceAll_, 1, 3);
    // The options run under the fields, from column 1 across the four columns to the right.
    grid->addLayout(options, 2, 1, 1, 4);
    grid->setColumnStretch(1, 1);

    connect(next, &QPushButton::clicked, this, &FindBar::FindNext);
    connect(previous, &QPushButton::clicked, this, &FindBar::FindPrevious);
    connect(replaceOne_, &QPushButton::clicked, this, &FindBar::ReplaceOne);
    connect(replaceAll_, &QPushButton::clicked, this, &FindBar::ReplaceAll);
    connect(close, &QToolButton::clicked, this, &FindBar::Close);
    // Shift is read at the moment Enter arrives, so Shift+Enter searches backwards from the same
    // field.
    connect(findText_, &QLineEdit::returnPressed, this, [this] {
        if (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier) {
            FindPrevious();
        } else {
            FindNext();
        }
    });
    connect(replaceText_, &QLineEdit::returnPressed, this, &FindBar::ReplaceOne);
    // Editing the text to find clears the last result, so an old message never stands beside a new
    // search.
    connect(findText_, &QLineEdit::textChanged, message_, &QLabel::clear);
    // Escape closes the bar wherever the focus is in the window, while the bar is shown.
    auto* escape = new QAction(this);
    escape->setObjectName(QStringLiteral("closeFindKey"));
    escape->setShortcut(Qt::Key_Escape);
    escape->setShortcutContext(Qt::WindowShortcut);
    connect(escape, &QAction::triggered, this, &FindBar::Close);
    // The action has to be added to a widget, or its shortcut never fires.
    addAction(escape);
    ShowReplace(false);
    hide();
}

void FindBar::ShowReplace(bool shown) {
    for (QWidget* widget :
         std::initializer_list<QWidget*>{replaceLabel_, replaceText_, replaceOne_, replaceAll_}) {
        widget->setVisible(shown);
    }
}

void FindBar::Open(bool withReplace) {
    const QString selected = editor_.selectedText();
    // Only a selection within one line is taken; an empty or multi-line selection leaves the last
    // text to find in place.
    if (!selected.isEmpty() && !selected.contains(QLatin1Char('\n'))) {
        findText_->setText(selected);
    }
    ShowReplace(withReplace);
    message_->clear();
    show();
    findText_->setFocus();
    // Selected, so typing at once replaces the old search text.
    findText_->selectAll();
}

void FindBar::Close() {
    hide();
    // Focus goes back to the editor, so typing goes on in the page.
    editor_.setFocus();
}

PageSearch::Options FindBar::Options() const {
    PageSearch::Options options;
    options.matchCase = matchCase_->isChecked();
    options.wholeWord = wholeWord_->isChecked();
    options.regularExpression = regularExpression_->isChecked();
    options.headOnly = headOnly_->isChecked();
    return options;
}

void FindBar::Show(const PageSearch::Result& result) {
    // F3 with the bar closed shows what it found, or why nothing.
    show();
    message_->setText(result.message);
}

void FindBar::FindNext() {
    Show(search_.Find(findText_->text(), Options(), true));
}

void FindBar::FindPrevious() {
    Show(search_.Find(findText_->text(), Options(), false));
}

void FindBar::ReplaceOne() {
    Show(search_.Replace(findText_->text(), replaceText_->text(), Options()));
}

void FindBar::ReplaceAll() {
    Show(search_.ReplaceAll(findText_->text(), replaceText_->text(), Options()));
}

// Empty after Open and after each edit of the text to find; otherwise the message of the last
// search.
QString FindBar::Message() const {
    return message_->text();
}

}  // namespace zendal
