/*
 * Opens each window of the program and checks keyboard use: which widget has the focus once the
 * window is active, and the order in which Tab visits the widgets of a window or of one of its tab
 * pages. The windows are built once in initTestCase over in-memory and recording ports. Each data
 * row of tabFollowsTheLayout names a window, the object name of the area inside it and the
 * expected chain of object names. tabKeysInTheWizard then presses Tab and Shift+Tab for real, and
 * the last test checks that the about box opens with a push button focused.
 */
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "analysis/ui/Tpoledit.h"
#include "app/ui/TAboutBox.h"
#include "app/ui/TForm1.h"
#include "keywords/KeyWordGenerator.h"
#include "keywords/ui/TKWGenForm.h"
#include "support/FocusChain.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingHelpPort.h"
#include "support/RecordingStatusPort.h"
#include "support/ScriptedMessagePort.h"

using zendal::test::FocusChain;

// Each window by keyboard alone: the field that has the focus when it opens, then the order in
// which Tab goes through it, as it is laid out (top to bottom, left to right).
class KeyboardOrderTest : public QObject {
    Q_OBJECT

  private slots:
    // Built once for every test function, so each window keeps whatever state earlier functions
    // left in it. All of them take the ports declared below, which are members declared before the
    // window pointers and so outlive the windows.
    void initTestCase() {
        form_ = std::make_unique<zendal::TForm1>(&messages_);
        rules_ = std::make_unique<zendal::Tpoledit>(settings_, messages_, &help_);
        // The generator gets the temporary folder with a trailing slash. It must exist before the
        // key word window, which takes it by reference; generator_ is declared before keyWords_,
        // so it is also destroyed after it.
        generator_ = std::make_unique<zendal::KeyWordGenerator>(
            dir_.path().toStdString() + "/", messages_, status_, &settings_, &help_);
        keyWords_ = std::make_unique<zendal::TKWGenForm>(*generator_);
        about_ = std::make_unique<zendal::TAboutBox>();
    }

    // Each row holds the top-level window to show, the object name of the widget whose chain is
    // checked (the window itself or a descendant), and the names Tab should reach, in order. The
    // six wizard rows all show the same form, one tab page each.
    void tabFollowsTheLayout_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QStringList>("chain");
        QWidget* form = form_.get();
        QTest::newRow("key words page")
            << form << "TabSheet1"
            << QStringList{"edit22",       "SpeedButton4", "edit1",        "SpeedButton5",
                           "Titlebox",     "SpeedButton2", "SpeedButton9", "Button15",
                           "SpeedButton8", "savekeywds",   "button14",     "SpeedButton15"};
        QTest::newRow("options page")
            << form << "TabSheet2"
            << QStringList{"Edit4",        "ComboBox1",     "ComboBox3",      "ComboBox2",
                           "ComboBox5",    "Edit6",         "Edit7",          "ComboBox4",
                           "Edit3",        "Edit2",         "CheckBox1",      "rhtmlopt",
                           "SpeedButton7", "SpeedButton11", "HeadTagsButton", "SaveOpt",
                           "Button12"};
        QTest::newRow("custom page")
            << form << "Custom" << QStringList{"CheckBox3",     "CheckBox6",     "scname",
                                               "grid1",         "SpeedButton6",  "button38",
                                               "SpeedButton14", "SpeedButton10", "SpeedButton3"};
        QTest::newRow("generate page")
            << form << "TabSheet5"
            << QStringList{"TagLines", "CheckBox2", "CheckBox4",    "Button32",
                           "Button34", "Button17",  "SpeedButton13"};
        // qt_tabwidget_tabbar is the object name Qt gives to a QTabWidget's tab bar, so this
        // page's chain starts on the bar of a tab widget inside it.
        QTest::newRow("analysis page")
            << form << "TabSheet12"
            << QStringList{"qt_tabwidget_tabbar", "SubmitReady",  "SpeedButton16",
                           "SpeedButton12",       "SpeedButton1", "mta"};
        QTest::newRow("head tags page") << form << "HeadTags"
                                        << QStringList{"charset",
                                                       "viewport",
                                                       "canonical",
                                                       "ogTitle",
                                                       "ogTitleSameAsTitle",
                                                       "ogDescription",
                                                       "ogDescriptionSameAsDescription",
                                                       "ogImage",
                                                       "ogUrl",
                                                       "ogType",
                                                       "ogSiteName",
                                                       "twitterCard",
                                                       "twitterSite",
                                                       "twitterCreator",
                                                       "twitterTitle",
                                                       "twitterTitleSameAsTitle",
                                                       "twitterDescription",
                                                       "twitterDescriptionSameAsDescription",
                                                       "twitterImage",
                                                       "HeadTagsClear",
                                                       "HeadTagsNext",
                                                       "HeadTagsHelp"};
        // The rule base window opens on Update, first in its tab order.
        QTest::newRow("rule base window")
            << static_cast<QWidget*>(rules_.get()) << "poledit"
            << QStringList{"Button2", "Button1", "Button3", "Edit3", "Edit4", "Edit1", "Edit2"};
        QTest::newRow("key word window")
            << static_cast<QWidget*>(keyWords_.get()) << "KWGenForm"
            << QStringList{"ListView1", "SpeedButton1", "SpeedButton3",       "SpeedButton2",
                           "Button1",   "Button2",      "qt_tabwidget_tabbar"};
    }

    void tabFollowsTheLayout() {
        QFETCH(QWidget*, window);
        QFETCH(QString, area);
        QFETCH(QStringList, chain);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window));
        // When the area is the window's own name, as with poledit and KWGenForm, the window is
        // used; otherwise the area is looked up among its descendants, and a missing name fails at
        // the next check.
        QWidget* part = window->objectName() == area ? window : window->findChild<QWidget*>(area);
        QVERIFY(part);
        QCOMPARE(FocusChain(part), chain);
        // The form opens on its first page, so among the wizard rows only TabSheet1 can check the
        // starting focus; for every other window the chain's first name must hold the focus, e.g.
        // Button2 for the rule base window.
        if (window != form_.get() || area == "TabSheet1") {
            QCOMPARE(window->focusWidget()->objectName(), chain.first());
        }
        // Hidden again so that the next row's window is the only one shown and can become active.
        window->hide();
    }

    // The key presses themselves: Tab goes on, Shift+Tab back, in the wizard's first page.
    void tabKeysInTheWizard() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        // edit22 is a plain text editor, which by default inserts a tab character on Tab; the
        // check below passes only if it moves the focus on instead.
        form_->edit22->setFocus();
        QTest::keyClick(form_->edit22, Qt::Key_Tab);
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("SpeedButton4"));
        QTest::keyClick(form_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(form_->focusWidget(), form_->edit1);
        // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so that is what is sent.
        QTest::keyClick(form_->edit1, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(form_->focusWidget()->objectName(), QStringLiteral("SpeedButton4"));
        form_->hide();
    }

    void aboutBoxOpensOnItsButton() {
        about_->show();
        QVERIFY(QTest::qWaitForWindowActive(about_.get()));
        // about_ is not hidden afterwards; this is the last slot, so no later window has to
        // compete with it for activation.
        QVERIFY(qobject_cast<QPushButton*>(about_->focusWidget()));
    }

  private:
    // Declared before the windows so that the folder and ports handed to them stay alive until
    // every window is destroyed.
    QTemporaryDir dir_;
    zendal::test::ScriptedMessagePort messages_;
    zendal::test::MemorySettingsStore settings_;
    zendal::test::RecordingHelpPort help_;
    zendal::test::RecordingStatusPort status_;
    std::unique_ptr<zendal::TForm1> form_;
    std::unique_ptr<zendal::Tpoledit> rules_;
    std::unique_ptr<zendal::KeyWordGenerator> generator_;
    std::unique_ptr<zendal::TKWGenForm> keyWords_;
    std::unique_ptr<zendal::TAboutBox> about_;
};

// QTEST_MAIN supplies main, which creates the application and runs the private slots in
// declaration order; the moc include is needed because the Q_OBJECT class is defined in this
// source file.
QTEST_MAIN(KeyboardOrderTest)
#include "KeyboardOrderTest.moc"
