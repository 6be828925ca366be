/*
 * Drives the Tpoledit window, four line edits over the RuleBase settings, against an in-memory
 * store and a scripted message port, finding its widgets by object name. Edit1 to Edit4 hold
 * keywords-r, bodychk, keywords and description in that order. Button1 closes without storing,
 * Button2 is Update and Button3 asks the help port, which may be null. Each slot builds a fresh
 * store and window, so nothing carries from one to the next.
 */
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "analysis/ui/Tpoledit.h"
#include "support/MemorySettingsStore.h"
#include "support/RecordingHelpPort.h"
#include "support/ScriptedMessagePort.h"

using namespace zendal;

using RecordingHelp = zendal::test::RecordingHelpPort;

class TpoleditTest : public QObject {
    Q_OBJECT

  private:
    // Every setting is stored as "0", so the window opens on the defaults and any write shows up
    // as a change from "0".
    test::MemorySettingsStore StoredZeros() {
        test::MemorySettingsStore store;
        for (const char* name : {"keywords-r", "bodychk", "keywords", "description"}) {
            store.values[{RuleBase::kKey, name}] = "0";
        }
        return store;
    }

  private slots:
    void showsDefaultsForZeroAndKeepsTypedText() {
        test::MemorySettingsStore store = StoredZeros();
        test::ScriptedMessagePort messages;
        Tpoledit window(store, messages, nullptr);
        auto* edit1 = window.findChild<QLineEdit*>("Edit1");
        QVERIFY(edit1);
        // Each stored 0 is shown as its RuleBase default.
        QCOMPARE(edit1->text(), QString("6"));
        QCOMPARE(window.findChild<QLineEdit*>("Edit2")->text(), QString("1000"));
        QCOMPARE(window.findChild<QLineEdit*>("Edit3")->text(), QString("1000"));
        QCOMPARE(window.findChild<QLineEdit*>("Edit4")->text(), QString("200"));

        // Typed, closed without Update: nothing stored, the text stays for the next opening.
        edit1->setText("9");
        window.findChild<QPushButton*>("Button1")->click();
        QCOMPARE(store.values.at({RuleBase::kKey, "keywords-r"}), std::string("0"));
        QCOMPARE(edit1->text(), QString("9"));
    }

    void groupCaptionsAreSpeltRight() {
        test::MemorySettingsStore store;
        test::ScriptedMessagePort messages;
        Tpoledit window(store, messages, nullptr);
        QStringList titles;
        for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
            titles << group->title();
        }
        // The caption is compared with its surrounding spaces; on failure the message lists every
        // group title found, joined by '|'.
        QVERIFY2(titles.contains(QStringLiteral(" Key Word Repetition ")),
                 qPrintable(titles.join(QLatin1Char('|'))));
    }

    void updateStoresTheBoxesAndSaysSo() {
        test::MemorySettingsStore store = StoredZeros();
        test::ScriptedMessagePort messages;
        RecordingHelp help;
        Tpoledit window(store, messages, &help);
        window.findChild<QLineEdit*>("Edit1")->setText("12");
        // Edit2 is emptied so that the check below shows an empty box keeps its stored value
        // rather than storing an empty text.
        window.findChild<QLineEdit*>("Edit2")->clear();
        QPushButton* update = window.findChild<QPushButton*>("Button2");
        QCOMPARE(update->text(), QString("&Update"));
        QCOMPARE(update->toolTip(), QString("Update The Meta Tag Analysis Settings"));
        update->click();
        QCOMPARE(store.values.at({RuleBase::kKey, "keywords-r"}), std::string("12"));
        QCOMPARE(store.values.at({RuleBase::kKey, "bodychk"}), std::string("0"));
        QCOMPARE(messages.Texts(), std::vector<std::string>{"Default Values Updated!"});

        window.findChild<QPushButton*>("Button3")->click();
        // The recording help port keeps each context it was asked for; Help on this window asks
        // for context 20, once.
        QCOMPARE(help.contexts, std::vector<int>{20});
    }

    // What is no whole number in its range is refused on Update, naming its box.
    void updateRefusesWhatIsNoWholeNumber() {
        test::MemorySettingsStore store = StoredZeros();
        test::ScriptedMessagePort messages;
        Tpoledit window(store, messages, nullptr);
        window.findChild<QLineEdit*>("Edit1")->setText("12");
        window.findChild<QLineEdit*>("Edit2")->setText("abc");
        // Edit1's valid 12 is not stored either, because the boxes are checked before any write;
        // the one message names the box, quotes its text and gives the allowed range.
        window.findChild<QPushButton*>("Button2")->click();
        QCOMPARE(store.values, StoredZeros().values);
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{
                     "Body Check Count: 'abc' is not a whole number from 0 to 2147483647. "
                     "Nothing was stored."});
    }

    void updateHasTheFocusWhenOpened() {
        test::MemorySettingsStore store = StoredZeros();
        test::ScriptedMessagePort messages;
        Tpoledit window(store, messages, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.focusWidget(), window.findChild<QPushButton*>("Button2"));
    }

    // No button is the default: Enter in a box stores nothing and says nothing.
    void enterInABoxStoresNothing() {
        test::MemorySettingsStore store = StoredZeros();
        test::ScriptedMessagePort messages;
        Tpoledit window(store, messages, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Every push button is checked, and a failure names the button that is the default by its
        // object name.
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            QVERIFY2(!button->isDefault(), qPrintable(button->objectName()));
        }
        auto* edit1 = window.findChild<QLineEdit*>("Edit1");
        edit1->setFocus();
        edit1->setText("12");
        // Both the main Return key and keypad Enter are tried; neither may store a value, show a
        // message or close the window.
        QTest::keyClick(edit1, Qt::Key_Return);
        QTest::keyClick(edit1, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(store.values.at({RuleBase::kKey, "keywords-r"}), std::string("0"));
        QVERIFY(messages.shown.empty());
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TpoleditTest)
#include "TpoleditTest.moc"
