/*
 * Builds the modal rule base dialog: four labelled boxes in three navy groups, a picture, and
 * Update, Close and Help buttons. FormCreate fills the boxes from the settings store once the
 * widgets exist. Update passes the boxes to RuleBase::setdefaults and leaves the dialog open,
 * Close accepts the dialog, and Help opens the rule base help topic when a help port was given.
 */
#include "analysis/ui/Tpoledit.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "base/ui/WindowButtons.h"

namespace zendal {

namespace {

// Navy captions are set through a style sheet on the group box.
QGroupBox* NavyGroup(const char* caption, QWidget* parent) {
    auto* group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setStyleSheet("QGroupBox { color: navy; }");
    return group;
}

QString Text(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

Tpoledit::Tpoledit(SettingsStore& store, MessagePort& messages, HelpPort* help, QWidget* parent)
    : QDialog(parent), store_(store), messages_(messages), help_(help) {
    setObjectName("poledit");
    setWindowTitle("Meta Tag Analysis Rule Base");
    setModal(true);

    auto* left = new QVBoxLayout;
    QGroupBox* characters = NavyGroup(" Search Engine Characters Allowed ", this);
    auto* charactersGrid = new QGridLayout(characters);
    // The third argument is the caption and the fourth the box's object name; the last is a fixed
    // label shown to the right of the box.
    Edit3_ = AddBox(charactersGrid, 0, "Key Word check", "Edit3", "1000");
    Edit4_ = AddBox(charactersGrid, 1, "Description Check", "Edit4", "200");
    left->addWidget(characters);

    QGroupBox* repetition = NavyGroup(" Key Word Repetition ", this);
    auto* repetitionGrid = new QGridLayout(repetition);
    Edit1_ = AddBox(repetitionGrid, 0, "Repeated Key Words Allowed", "Edit1", "6");
    left->addWidget(repetition);

    QGroupBox* body =
        NavyGroup("  Body Check Count  (Verify Key Word Usage / Create Key Words) ", this);
    auto* bodyGrid = new QGridLayout(body);
    Edit2_ = AddBox(bodyGrid, 0, "Body Check Count", "Edit2", "1000");
    left->addWidget(body);

    auto* right = new QVBoxLayout;
    auto* picture = new QLabel(this);
    picture->setObjectName("Image1");
    picture->setPixmap(style()->standardPixmap(QStyle::SP_FileDialogDetailedView));
    picture->setAlignment(Qt::AlignCenter);
    right->addWidget(picture);
    QPushButton* update = WindowButtons::AddPushButton(this, right, "&Update", "Button2",
                                                       "Update The Meta Tag Analysis Settings");
    QPushButton* close =
        WindowButtons::AddPushButton(this, right, "&Close", "Button1", "Close The Form");
    QPushButton* helpButton = WindowButtons::AddPushButton(this, right, "&Help", "Button3",
                                                           "Help with editing the Rule Base");
    right->addStretch();
    connect(update, &QPushButton::clicked, this, &Tpoledit::Button2Click);
    connect(close, &QPushButton::clicked, this, &Tpoledit::Button1Click);
    connect(helpButton, &QPushButton::clicked, this, &Tpoledit::Button3Click);
    update->setDefault(true);
    // Focus is given to Update, which is also the default button, so Enter triggers it.
    update->setFocus();  // first in the tab order: it has the focus when the window opens

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);

    // Update comes first in the tab order, then Close and Help, then the boxes.
    setTabOrder(update, close);
    setTabOrder(close, helpButton);
    setTabOrder(helpButton, Edit3_);
    setTabOrder(Edit3_, Edit4_);
    setTabOrder(Edit4_, Edit1_);
    setTabOrder(Edit1_, Edit2_);
    // The store is read only after all four boxes exist, since FormCreate writes into them.
    FormCreate();
}

// Lays out a row as caption, box and fixed label. The caption is the box's buddy so its shortcut
// moves focus there, and the fixed label is named after the box with "Default" appended.
QLineEdit* Tpoledit::AddBox(QGridLayout* grid, int row, const char* caption, const char* name,
                            const char* fixedLabel) {
    auto* label = new QLabel(caption, this);
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    label->setBuddy(box);
    auto* fixed = new QLabel(fixedLabel, this);
    fixed->setObjectName(QString(name) + "Default");
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(fixed, row, 2);
    return box;
}

RuleBaseBoxes Tpoledit::Boxes() const {
    // The boxes are returned in the field order of RuleBaseBoxes, Edit1 to Edit4, not in screen
    // order.
    return {Edit1_->text().toStdString(), Edit2_->text().toStdString(),
            Edit3_->text().toStdString(), Edit4_->text().toStdString()};
}

void Tpoledit::FormCreate() {
    RuleBaseBoxes boxes = RuleBase::getdefaults(store_);
    Edit1_->setText(Text(boxes.Edit1));
    Edit2_->setText(Text(boxes.Edit2));
    Edit3_->setText(Text(boxes.Edit3));
    Edit4_->setText(Text(boxes.Edit4));
}

void Tpoledit::Button2Click() {
    // The result is not used: on failure setdefaults has already shown the message, and the dialog
    // stays open either way.
    RuleBase::setdefaults(store_, Boxes(), messages_);
}

void Tpoledit::Button1Click() {
    accept();
}

void Tpoledit::Button3Click() {
    // Help is optional; without a help port the button does nothing.
    if (help_ != nullptr) {
        help_->ShowContext(HelpContext::RuleBase);
    }
}

}  // namespace zendal
