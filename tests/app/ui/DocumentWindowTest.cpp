/*
 * Drives DocumentWindow over real files in a temporary folder. It covers reading and saving in the
 * file's own encoding and line breaks, the changed mark, the prompts on close and save, and
 * following the file as others change it. It also covers the File menu, find and replace, going to
 * a line, recent pages and window placement. Dialogs are replaced through the window's hook
 * members askToSave, askForFile, askForLine and startEditor, and messages go to a
 * ScriptedMessagePort whose scripted answers and recorded questions and texts the checks read.
 * TagPair, ExternalEditor::Choices and WindowPlacement::OnScreens are also checked directly on
 * made-up input.
 */
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include "app/ExternalEditor.h"
#include "app/RecentFiles.h"
#include "app/TagPair.h"
#include "app/ui/DocumentWindow.h"
#include "app/ui/FindBar.h"
#include "app/ui/PageEditor.h"
#include "app/ui/WindowPlacement.h"
#include "base/EHostFailure.h"
#include "support/MemorySettingsStore.h"
#include "support/ScriptedMessagePort.h"

using zendal::DocumentWindow;
using zendal::PageEditor;

namespace {

// Returns the whole file; an unopened QFile reads as an empty array.
QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Replaces the file's bytes exactly as given, with no change of encoding or line breaks, so each
// test controls what the window reads.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// Types text at the caret, as a paste would.
void Type(PageEditor* editor, const QString& text) {
    editor->ReplaceSelection(text.toStdString());
}

// Sends the editor its document-end command, so text typed next is appended to the page.
void ToEnd(PageEditor* editor) {
    editor->SendScintilla(PageEditor::SCI_DOCUMENTEND);
}

// Returns the selected part of PageText; SelectionStart and SelectionEnd are used as offsets into
// that same text.
QString Selected(const PageEditor* editor) {
    return QString::fromStdString(std::string(editor->PageText().substr(
        editor->SelectionStart(), editor->SelectionEnd() - editor->SelectionStart())));
}

}  // namespace

class DocumentWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // Runs before every test slot. dir_ is one folder for the whole object, so every slot reuses
    // page.html in it, and files written by earlier slots stay there.
    void init() {
        QVERIFY(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("page.html"));
    }

    void showsTheTextAndHandsItOverWithCRLF() {
        // Windows-1252 with LF breaks and a no-break space.
        WriteBytes(path_,
                   "<html>\n<head><title>Caf\xE9\xA0"
                   "bar</title></head>\n</html>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        // An unchanged page shows the bare file name in the title; a changed one gets a leading
        // asterisk, as the next test checks.
        QCOMPARE(window.windowTitle(), QStringLiteral("page.html - Zendal"));
        QVERIFY(!window.IsModified());
        QCOMPARE(window.FILENAME(), path_.toStdString());
        // Text() hands the page over as UTF-8 with CRLF breaks, though the file holds LF breaks
        // and a single-byte encoding.
        QCOMPARE(window.Text(), std::string("<html>\r\n<head><title>Caf\xC3\xA9\xC2\xA0"
                                            "bar</title></head>\r\n</html>\r\n"));
    }

    void marksChangesAndSavesWithCtrlS() {
        const QByteArray original = "<html>\n<head></head>\n<p>Caf\xE9</p>\n</html>\n";
        WriteBytes(path_, original);
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        ToEnd(window.editor());
        // keyClicks types through the keyboard and Type goes through ReplaceSelection; both mark
        // the page changed, while the file on disk stays as it was until Ctrl+S.
        QTest::keyClicks(window.editor(), QStringLiteral("<!-- "));
        Type(window.editor(), QString::fromUtf8("\u00E9t\u00E9 \u2014 x -->"));
        QVERIFY(window.IsModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("*page.html - Zendal"));
        QCOMPARE(ReadBytes(path_), original);

        QTest::keyClick(window.editor(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!window.IsModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("page.html - Zendal"));
        // Saved as it was read: Windows-1252 and LF.
        QCOMPARE(ReadBytes(path_), original + "<!-- \xE9t\xE9 \x97 x -->");
        QVERIFY(messages.shown.empty());
    }

    void unchangedDocumentSavesBackByteForByte() {
        // Three kinds of break and no edit: Save writes the bytes back untouched, without evening
        // out the mixed breaks.
        const QByteArray mixed = "<html>\r\n<head>\n</head>\r<body>\xC3\xA9</body>";
        WriteBytes(path_, mixed);
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        QVERIFY(window.Save());
        QCOMPARE(ReadBytes(path_), mixed);
    }

    void hostUpdateReplacesTheText() {
        WriteBytes(path_, "<html>\r\n<head></head>\r\n</html>\r\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        // beginupdate and endupdate bracket the host's change; InsertText with true replaces the
        // selection that SelectAll made.
        window.beginupdate();
        window.SelectAll();
        window.InsertText("<html>\r\n<head>\r\n<title>New</title>\r\n</head>\r\n</html>\r\n", true);
        window.endupdate();
        QVERIFY(window.IsModified());
        QCOMPARE(window.Text(), std::string("<html>\r\n<head>\r\n<title>New</title>\r\n</head>\r\n"
                                            "</html>\r\n"));
        // One step to undo.
        window.editor()->undo();
        QCOMPARE(window.Text(), std::string("<html>\r\n<head></head>\r\n</html>\r\n"));
    }

    void closingUnsavedWorkAsksFirst() {
        WriteBytes(path_, "<html>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        window.show();
        QStringList asked;
        DocumentWindow::CloseAnswer answer = DocumentWindow::CloseAnswer::Cancel;
        // Stands in for the save prompt: records the file name it is shown and returns answer,
        // which it reads by reference, so later assignments take effect.
        window.askToSave = [&](const QString& name) {
            asked << name;
            return answer;
        };
        QVERIFY(window.close());  // nothing to ask about
        QVERIFY(asked.isEmpty());
        // Once closed, the window holds no document, so Text() throws EHostFailure.
        QVERIFY_THROWS_EXCEPTION(zendal::EHostFailure, window.Text());

        DocumentWindow changed(path_.toStdString(), messages);
        // The copied hook still refers to asked and answer, so both windows share one record of
        // prompts.
        changed.askToSave = window.askToSave;
        changed.show();
        Type(changed.editor(), QStringLiteral("x"));
        // With a change and the Cancel answer, close() is refused and the text stays; the prompt
        // names the file without its folder.
        QVERIFY(!changed.close());
        QCOMPARE(asked, QStringList{QStringLiteral("page.html")});
        QCOMPARE(changed.Text(), std::string("x<html>\r\n"));

        answer = DocumentWindow::CloseAnswer::Save;
        QVERIFY(changed.close());
        // Save from the prompt writes the file in its own LF form, not the CRLF form that Text()
        // shows.
        QCOMPARE(ReadBytes(path_), QByteArray("x<html>\n"));
    }

    void failedSaveKeepsTheWindowOpen() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("page.html"));
        WriteBytes(path, "<html>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path.toStdString(), messages);
        window.show();
        window.askToSave = [](const QString&) { return DocumentWindow::CloseAnswer::Save; };
        Type(window.editor(), QStringLiteral("x"));
        // A folder of its own is used here, so that removing it takes the file's folder away
        // without touching dir_ for the other slots.
        QVERIFY(dir.remove());
        QVERIFY(!window.close());
        // Asked first whether to write the deleted file again; then told why it cannot be.
        QCOMPARE(messages.questions.size(), std::size_t{1});
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"Cannot create file " + path.toStdString() + "\n" +
                                          path.toStdString() + ": No such file or directory"});
        // The failed save leaves the page marked as changed.
        QVERIFY(window.IsModified());
    }

    void savingOverAChangeOnDiskAsksFirst() {
        WriteBytes(path_, "<html>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        ToEnd(window.editor());
        Type(window.editor(), QStringLiteral("mine"));
        // The file is rewritten behind the window after its text changed, so Save finds a file
        // that differs from the one it read.
        WriteBytes(path_, "<html>\ntheirs\n");

        // answers is the queue of replies the scripted port gives to questions; false keeps the
        // file as the other writer left it.
        messages.answers = {false};
        QVERIFY(!window.Save());
        QCOMPARE(messages.questions.size(), std::size_t{1});
        QVERIFY(messages.questions[0].find(path_.toStdString() + " changed on disk") !=
                std::string::npos);
        QCOMPARE(ReadBytes(path_), QByteArray("<html>\ntheirs\n"));
        QVERIFY(window.IsModified());

        messages.answers = {true};
        QVERIFY(window.Save());
        // Overwriting writes the window's text in the file's LF form; "mine" has no break after it
        // because it was typed at the very end.
        QCOMPARE(ReadBytes(path_), QByteArray("<html>\nmine"));
        QVERIFY(!window.IsModified());
        // The file as saved is what the next save compares with: no question.
        Type(window.editor(), QStringLiteral("!"));
        QVERIFY(window.Save());
        QCOMPARE(messages.questions.size(), std::size_t{2});
        QCOMPARE(ReadBytes(path_), QByteArray("<html>\nmine!"));
        QVERIFY(messages.shown.empty());
    }

    // Without unsaved changes the window follows its file as another editor writes it, keeping
    // the caret's line; with them it asks first.
    void followsItsFileOnDiskAndAsksWhenItHoldsUnsavedChanges() {
        WriteBytes(path_, "<html>\n<head>\n<title>A</title>\n</head>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        // The spy counts documentShown, which the checks below expect once for each reload from
        // disk.
        QSignalSpy shown(&window, &DocumentWindow::documentShown);
        window.show();
        // Its own save is no change on disk.
        Type(window.editor(), QStringLiteral("x"));
        QVERIFY(window.Save());
        // The wait gives any notice of the window's own write time to arrive; none may lead to a
        // question or a reload.
        QTest::qWait(400);
        QVERIFY(messages.questions.empty());
        QCOMPARE(shown.count(), 0);

        // Another program writes the file in place: read again without a question.
        window.GoToLine(3);
        WriteBytes(path_, "<html>\n<head>\n<title>B</title>\n</head>\n");
        // QTRY_COMPARE polls while events run, since the change is noticed only some time after
        // the write.
        QTRY_COMPARE(shown.count(), 1);
        QCOMPARE(window.Text(), std::string("<html>\r\n<head>\r\n<title>B</title>\r\n</head>\r\n"));
        QVERIFY(!window.IsModified());
        QCOMPARE(window.editor()->CaretLine(), 3L);
        QVERIFY(messages.questions.empty());

        // With unsaved changes the user is asked, and may keep them.
        Type(window.editor(), QStringLiteral("mine"));
        // The scripted false keeps the unsaved text; no reload takes place, so documentShown stays
        // at 1.
        messages.answers = {false};
        WriteBytes(path_, "<html>\nfirst change\n");
        QTRY_COMPARE(messages.questions.size(), std::size_t{1});
        QVERIFY(messages.questions[0].find(path_.toStdString() + " changed on disk") !=
                std::string::npos);
        QVERIFY(messages.questions[0].find("not yet saved") != std::string::npos);
        QVERIFY(window.Text().find("mine") != std::string::npos);
        QCOMPARE(shown.count(), 1);

        // Another replaces it through a rename, as editors do: the user reloads.
        messages.answers = {true};
        const QString other = dir_.filePath(QStringLiteral("new.html"));
        WriteBytes(other, "<html>\nsecond change\n");
        // Delete then rename puts a new file at the same path; the window still notices it and,
        // answered true, reloads, dropping the unsaved "mine".
        QVERIFY(QFile::remove(path_));
        QVERIFY(QFile::rename(other, path_));
        QTRY_COMPARE(messages.questions.size(), std::size_t{2});
        QCOMPARE(window.Text(), std::string("<html>\r\nsecond change\r\n"));
        QVERIFY(!window.IsModified());
        QCOMPARE(shown.count(), 2);

        // Deleted: the window says so and keeps the text.
        QVERIFY(QFile::remove(path_));
        // A deleted file is reported as a message, not asked about, so questions stays at 2 and
        // the text is kept.
        QTRY_COMPARE(messages.Texts().size(), std::size_t{1});
        QVERIFY(messages.Texts()[0].find(path_.toStdString() + " was deleted") !=
                std::string::npos);
        QCOMPARE(window.Text(), std::string("<html>\r\nsecond change\r\n"));
        QCOMPARE(messages.questions.size(), std::size_t{2});
    }

    void unreadableFileIsNotEditable() {
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(dir_.filePath(QStringLiteral("missing.html")).toStdString(),
                              messages);
        // A missing file opens as an empty read-only editor; Text and InsertText throw
        // EHostFailure instead of working on it.
        QVERIFY(window.editor()->isReadOnly());
        QVERIFY_THROWS_EXCEPTION(zendal::EHostFailure, window.Text());
        QVERIFY_THROWS_EXCEPTION(zendal::EHostFailure, window.InsertText("x", true));
    }

    void fileLargerThan256MegabytesIsRefusedNamingItsSize() {
        QFile big(path_);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // 256 << 20 is 268435456 bytes, so one byte more makes 268435457, which the message shows
        // as 256.0 MB to one decimal.
        QVERIFY(big.resize((qint64{256} << 20) + 1));  // sparse: nothing is written
        big.close();
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"The file " + path_.toStdString() +
                                          " is too large to open: it is 256.0 MB (268435457 "
                                          "bytes), and Zendal opens documents of up to 256 MB."});
        QVERIFY(window.editor()->isReadOnly());
        QVERIFY(window.editor()->text().isEmpty());
        QVERIFY_THROWS_EXCEPTION(zendal::EHostFailure, window.Text());
    }

    void nulBytesAndStrayBytesSurviveAnEditAndASave() {
        // The 35 bytes hold a NUL and three bytes above 0x7F. In Text() each of those three takes
        // two bytes and each of the three LF becomes CRLF, so the length grows to 35 + 3 + 3 = 41.
        // The save turns it all back into the original bytes plus the x.
        const QByteArray original("<html>\n<head></head>\n<p>a\0b\x81\x8d\xff</p>\n", 35);
        WriteBytes(path_, original);
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        QCOMPARE(window.Text(), std::string("<html>\r\n<head></head>\r\n<p>a\0b\xC2\x81\xC2\x8D"
                                            "\xC3\xBF</p>\r\n",
                                            41));
        ToEnd(window.editor());
        Type(window.editor(), QStringLiteral("x"));
        QVERIFY(window.Save());
        QCOMPARE(ReadBytes(path_), original + "x");
    }

    void fileMenuOpensSavesAsReloadsAndCloses() {
        WriteBytes(path_, "<html>\n");
        const QString other = dir_.filePath(QStringLiteral("other.html"));
        WriteBytes(other, "<p>other\n");
        zendal::test::ScriptedMessagePort messages;
        // An empty path gives a window with no document; FILENAME then throws just as Text does.
        DocumentWindow window(std::string(), messages);
        QVERIFY(!window.HasDocument());
        QVERIFY_THROWS_EXCEPTION(zendal::EHostFailure, window.FILENAME());
        QStringList files = {path_};
        // Stands in for the file dialog and hands out the queued paths one per call; the bool it
        // is passed is not looked at here.
        window.askForFile = [&](bool) { return files.takeFirst(); };
        window.askToSave = [](const QString&) { return DocumentWindow::CloseAnswer::Cancel; };
        window.findChild<QAction*>(QStringLiteral("Open"))->trigger();
        QCOMPARE(window.FILENAME(), path_.toStdString());
        QCOMPARE(window.Text(), std::string("<html>\r\n"));

        // Unsaved work is kept when the user cancels.
        Type(window.editor(), QStringLiteral("x"));
        // With Cancel as the answer to the save prompt, neither Open nor Reload may drop the typed
        // x, and both return false.
        QVERIFY(!window.Open(other.toStdString()));
        QVERIFY(!window.Reload());
        QCOMPARE(window.FILENAME(), path_.toStdString());

        const QString copy = dir_.filePath(QStringLiteral("copy.html"));
        files = {copy};
        // Save As writes the changed text to copy.html in the file's LF form and leaves page.html
        // as it was; the window now names the copy and counts as saved.
        window.findChild<QAction*>(QStringLiteral("SaveAs"))->trigger();
        QCOMPARE(window.FILENAME(), copy.toStdString());
        QCOMPARE(ReadBytes(copy), QByteArray("x<html>\n"));
        QCOMPARE(ReadBytes(path_), QByteArray("<html>\n"));
        QVERIFY(!window.IsModified());

        WriteBytes(copy, "<head>\n");
        // Reload reads the copy again as rewritten from outside, with no prompt since nothing is
        // changed.
        window.findChild<QAction*>(QStringLiteral("Reload"))->trigger();
        QCOMPARE(window.Text(), std::string("<head>\r\n"));

        // Closing a saved page needs no answer from askToSave; afterwards the window holds no
        // document but can still open one.
        window.findChild<QAction*>(QStringLiteral("Close"))->trigger();
        QVERIFY(!window.HasDocument());
        QVERIFY_THROWS_EXCEPTION(zendal::EHostFailure, window.Text());
        QVERIFY(window.Open(other.toStdString()));
        QCOMPARE(window.Text(), std::string("<p>other\r\n"));
    }

    void toolbarButtonInstallsADesktopEntry() {
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        // AddAppToolbutton writes its desktop entry into applicationsFolder, which points into
        // dir_ here. The entry is named after the program file, quotes the path on the Exec line
        // before %f, takes its Comment from the last argument and lists HTML as a MIME type.
        window.applicationsFolder = dir_.filePath(QStringLiteral("applications")).toStdString();
        window.AddAppToolbutton("Common", "/opt/zendal/bin/zendal", "", "Run Zendal");
        const QByteArray entry =
            ReadBytes(dir_.filePath(QStringLiteral("applications/zendal.desktop")));
        QVERIFY(entry.contains("Exec=\"/opt/zendal/bin/zendal\" %f\n"));
        QVERIFY(entry.contains("Comment=Run Zendal\n"));
        QVERIFY(entry.contains("MimeType=text/html;"));
        // A folder that cannot be made.
        WriteBytes(dir_.filePath(QStringLiteral("plain")), "x");
        // A plain file named plain stands where a folder must be made, so creating
        // plain/applications fails and the call throws EHostFailure.
        window.applicationsFolder =
            dir_.filePath(QStringLiteral("plain/applications")).toStdString();
        QVERIFY_THROWS_EXCEPTION(zendal::EHostFailure,
                                 window.AddAppToolbutton("Common", "/x", "", "Run Zendal"));
    }

    // Open, edit away from the file's special bytes, save: everything else stays as it was.
    void savedBytesKeepTheFilesEncodingAndLineBreaks_data() {
        QTest::addColumn<QByteArray>("original");
        QTest::addColumn<QByteArray>("saved");
        // Saved once more after the edit is undone: the original, but for mixed breaks.
        QTest::addColumn<QByteArray>("restored");
        // Adds one row; restored defaults to the original. Only the mixed row differs: its two
        // CRLF outnumber its one LF, so it expects all CRLF even after the undo.
        const auto row = [](const char* name, const QByteArray& original, const QByteArray& saved,
                            const QByteArray& restored = QByteArray()) {
            QTest::newRow(name) << original << saved << (restored.isEmpty() ? original : restored);
        };
        const QByteArray edit = "<!--\xC3\xA9-->";  // typed at the start: an e with an acute
        const QByteArray edit1252 = "<!--\xE9-->";
        // Each row types the same edit at the start. Rows expecting edit1252 show the typed
        // character written as one byte, in the file's single-byte encoding, while the UTF-8 rows
        // get two bytes.
        row("UTF-8", "<p>\xE2\x82\xAC 5</p>\n<p>\xC3\xBC</p>\n",
            edit + "<p>\xE2\x82\xAC 5</p>\n<p>\xC3\xBC</p>\n");
        row("UTF-8 with BOM", "\xEF\xBB\xBF<p>\xC3\xBC</p>\n",
            "\xEF\xBB\xBF" + edit + "<p>\xC3\xBC</p>\n");
        row("Windows-1252", "<p>\x80 5 \x93q\x94 \xFC</p>\n",
            edit1252 + "<p>\x80 5 \x93q\x94 \xFC</p>\n");
        row("CR LF", "<p>a</p>\r\n<p>b</p>\r\n", edit + "<p>a</p>\r\n<p>b</p>\r\n");
        row("CR", "<p>a</p>\r<p>b</p>\r", edit + "<p>a</p>\r<p>b</p>\r");
        // Mixed breaks are written in the style most of them have once the text changes.
        row("mixed", "<p>a</p>\r\n<p>b</p>\n<p>c</p>\r\n",
            edit + "<p>a</p>\r\n<p>b</p>\r\n<p>c</p>\r\n", "<p>a</p>\r\n<p>b</p>\r\n<p>c</p>\r\n");
        row("NUL bytes", QByteArray("<p>a\0b</p>\n\0\n", 14),
            edit + QByteArray("<p>a\0b</p>\n\0\n", 14));
        row("stray bytes", "<p>\x81\x8D\x8F\x90\x9D</p>\n",
            edit1252 + "<p>\x81\x8D\x8F\x90\x9D</p>\n");
        // No break is added at the end of a file that had none.
        row("no final line break", "<p>a</p>\n<p>b</p>", edit + "<p>a</p>\n<p>b</p>");
    }

    void savedBytesKeepTheFilesEncodingAndLineBreaks() {
        QFETCH(QByteArray, original);
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, restored);
        WriteBytes(path_, original);
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        // After loading, the caret is at the start of the page, so Type puts the edit before the
        // first byte, as the expected saved bytes show.
        Type(window.editor(), QString::fromUtf8("<!--\u00E9-->"));
        QVERIFY(window.Save());
        QCOMPARE(ReadBytes(path_), saved);
        // Taken back and saved again: the file as it was.
        window.editor()->undo();
        QVERIFY(window.Save());
        QCOMPARE(ReadBytes(path_), restored);
        QVERIFY(messages.shown.empty());
    }

    // The user's own edits before an update stay when the update is undone.
    void anUpdateIsOneStepToUndo() {
        WriteBytes(path_,
                   "<html>\n<head>\n<title>Old</title>\n</head>\n<body>\n</body>\n</html>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        // GoToLine(6) puts the caret at the start of </body>; the typed paragraph with its break
        // moves that line to 7.
        window.GoToLine(6);
        Type(window.editor(), QStringLiteral("<p>mine</p>\n"));
        window.beginupdate();
        window.SelectAll();
        // Text() inside the update is the CRLF form; the whole page, with Old replaced, goes back
        // through InsertText over the selection.
        std::string text = window.Text();
        text.replace(text.find("Old"), 3, "New");
        window.InsertText(text, true);
        window.endupdate();
        QCOMPARE(window.editor()->CaretLine(), 7L);
        QVERIFY(window.Text().find("<title>New</title>") != std::string::npos);
        // Undo takes back only the update: the title reads Old again while the typed paragraph
        // stays, and redo brings the update back beside it.
        window.editor()->undo();
        QCOMPARE(window.Text(), std::string("<html>\r\n<head>\r\n<title>Old</title>\r\n</head>\r\n"
                                            "<body>\r\n<p>mine</p>\r\n</body>\r\n</html>\r\n"));
        window.editor()->redo();
        QVERIFY(window.Text().find("<title>New</title>") != std::string::npos);
        QVERIFY(window.Text().find("<p>mine</p>") != std::string::npos);
    }

    void findAndReplace_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("options");  // c: match case, w: whole word, r: regular expr.
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("result");  // the text after Replace All
        QTest::addColumn<QString>("message");
        const QString page = QStringLiteral(
            "<head><title>Tea</title><meta name=\"x\" content=\"tea, Teapot\"></head>\n"
            "<body><p>Tea time: teapots and tea.</p></body>\n");
        // Six matches when case is ignored: the title, "tea," and "Teapot" in the meta tag, and
        // "Tea", "teapots" and "tea." in the body.
        QTest::newRow("any case") << "tea"
                                  << ""
                                  << "cake"
                                  << QString(page).replace(QStringLiteral("tea"), "cake",
                                                           Qt::CaseInsensitive)
                                  << "Replaced 6 matches.";
        // With case kept, only the title, "Teapot" and the body's "Tea time" match, 3 in all.
        QTest::newRow("match case")
            << "Tea"
            << "c"
            << "Cake" << QString(page).replace(QStringLiteral("Tea"), "Cake")
            << "Replaced 3 matches.";
        // Whole words drop "Teapot" and "teapots", leaving 4.
        QTest::newRow("whole word") << "tea"
                                    << "w"
                                    << "cake"
                                    << QString(page)
                                           .replace(QStringLiteral(">Tea<"), ">cake<")
                                           .replace(QStringLiteral("\"tea,"), "\"cake,")
                                           .replace(QStringLiteral("<p>Tea "), "<p>cake ")
                                           .replace(QStringLiteral(" tea."), " cake.")
                                    << "Replaced 4 matches.";
        // Without c the expression ignores case, so "Teapot" and "teapots" match; \2 puts back the
        // second group, "pot" or "pots", after p, giving "ppot" and "ppots".
        QTest::newRow("regular expression with groups")
            << "t(ea)(pots?)"
            << "r"
            << "p\\2"
            << QString(page)
                   .replace(QStringLiteral("Teapot\""), "ppot\"")
                   .replace(QStringLiteral("teapots"), "ppots")
            << "Replaced 2 matches.";
        // When nothing matches, or the expression does not compile, the text is unchanged and only
        // the bar's message says why.
        QTest::newRow("nothing there") << "coffee"
                                       << ""
                                       << "x" << page << "\"coffee\" was not found.";
        QTest::newRow("bad regular expression")
            << "te(a"
            << "r"
            << "x" << page << "This is not a valid regular expression: te(a";
    }

    void findAndReplace() {
        QFETCH(QString, pattern);
        QFETCH(QString, options);
        QFETCH(QString, replacement);
        QFETCH(QString, result);
        QFETCH(QString, message);
        const QString page = QStringLiteral(
            "<head><title>Tea</title><meta name=\"x\" content=\"tea, Teapot\"></head>\n"
            "<body><p>Tea time: teapots and tea.</p></body>\n");
        WriteBytes(path_, page.toUtf8());
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Ctrl+H opens the bar with its replace line shown; the checkboxes are then set from the
        // row's option letters.
        QTest::keyClick(window.editor(), Qt::Key_H, Qt::ControlModifier);
        auto* bar = window.findBar();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->findChild<QLineEdit*>(QStringLiteral("replaceText"))->isVisible());
        bar->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(pattern);
        bar->findChild<QLineEdit*>(QStringLiteral("replaceText"))->setText(replacement);
        bar->findChild<QCheckBox*>(QStringLiteral("matchCase"))->setChecked(options.contains('c'));
        bar->findChild<QCheckBox*>(QStringLiteral("wholeWord"))->setChecked(options.contains('w'));
        bar->findChild<QCheckBox*>(QStringLiteral("regularExpression"))
            ->setChecked(options.contains('r'));
        bar->findChild<QPushButton*>(QStringLiteral("replaceAll"))->click();
        QCOMPARE(window.editor()->text(), result);
        QCOMPARE(bar->Message(), message);
        // All of it is one step to undo.
        window.editor()->undo();
        QCOMPARE(window.editor()->text(), page);
    }

    void findStepsThroughTheMatchesAndTheHeadOnly() {
        WriteBytes(path_,
                   "<html><head><title>Tea</title></head>\n<body>Tea, tea and tea</body></html>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Ctrl+F opens the bar with the focus in the find line, so the typed pattern lands there.
        QTest::keyClick(window.editor(), Qt::Key_F, Qt::ControlModifier);
        auto* bar = window.findBar();
        auto* findText = bar->findChild<QLineEdit*>(QStringLiteral("findText"));
        QVERIFY(bar->isVisible());
        QVERIFY(findText->hasFocus());
        QTest::keyClicks(findText, QStringLiteral("tea"));
        QTest::keyClick(findText, Qt::Key_Return);
        // Ignoring case, tea starts at 19 (the title), 44, 49 and 57; Return finds the first one
        // from the top.
        QCOMPARE(window.editor()->SelectionStart(), 19L);
        // F3 goes on, Shift+F3 goes back; past the end the search goes on from the start.
        std::vector<long> starts;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(window.editor(), Qt::Key_F3);
            starts.push_back(window.editor()->SelectionStart());
        }
        // Three F3 presses reach 44, 49 and 57, and the fourth wraps back to 19 with the message;
        // Shift+F3 from 19 wraps the other way, to 57.
        QCOMPARE(starts, (std::vector<long>{44, 49, 57, 19}));
        QCOMPARE(bar->Message(), QStringLiteral("Went on from the start."));
        QTest::keyClick(window.editor(), Qt::Key_F3, Qt::ShiftModifier);
        QCOMPARE(window.editor()->SelectionStart(), 57L);

        // In the head only: the title alone, again and again.
        bar->findChild<QCheckBox*>(QStringLiteral("headOnly"))->setChecked(true);
        // With headOnly set, only the title's match at 19 lies in the head, so each FindNext comes
        // back to it.
        for (int i = 0; i < 2; ++i) {
            bar->FindNext();
            QCOMPARE(window.editor()->SelectionStart(), 19L);
            QCOMPARE(Selected(window.editor()), QStringLiteral("Tea"));
        }
        findText->setText(QStringLiteral("and"));
        bar->FindNext();
        QCOMPARE(bar->Message(), QStringLiteral("\"and\" was not found in the head."));
        findText->setText(QStringLiteral("Tea"));
        bar->findChild<QLineEdit*>(QStringLiteral("replaceText"))->setText(QStringLiteral("Tee"));
        // Replace All is kept to the head too, so only the title changes.
        bar->ReplaceAll();
        QCOMPARE(
            window.editor()->text(),
            QStringLiteral(
                "<html><head><title>Tee</title></head>\n<body>Tea, tea and tea</body></html>\n"));

        // A page without a body has its head all the same; a page without a head says so.
        window.editor()->SetPageText("<p>tea</p><head><title>tea</title></head>\n");
        // Without a body, the search still finds the tea inside the head at 23 and passes over the
        // one at 3 in front of it.
        bar->FindNext();
        QCOMPARE(window.editor()->SelectionStart(), 23L);
        window.editor()->SetPageText("<p>tea</p>\n");
        // Without </head> there is no head at all, and the bar says so rather than searching the
        // whole page.
        bar->FindNext();
        QCOMPARE(bar->Message(),
                 QStringLiteral("This page has no head to search in: it has no </head> tag."));

        // Escape closes the bar and gives the editor the focus back.
        findText->setFocus();
        QTest::keyClick(findText, Qt::Key_Escape);
        QVERIFY(!bar->isVisible());
        QVERIFY(window.editor()->hasFocus());
    }

    void replaceOneMatchAtATime() {
        WriteBytes(path_, "a cat, a cat, a cat\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        // Each ReplaceOne after the first replaces the selected match and selects the next, so
        // after three calls two are replaced and the third cat is selected.
        window.findChild<QAction*>(QStringLiteral("Replace"))->trigger();
        auto* bar = window.findBar();
        bar->findChild<QLineEdit*>(QStringLiteral("findText"))->setText(QStringLiteral("cat"));
        bar->findChild<QLineEdit*>(QStringLiteral("replaceText"))->setText(QStringLiteral("dog"));
        bar->ReplaceOne();  // the first Replace finds the first match
        QCOMPARE(window.editor()->text(), QStringLiteral("a cat, a cat, a cat\n"));
        bar->ReplaceOne();
        bar->ReplaceOne();
        QCOMPARE(window.editor()->text(), QStringLiteral("a dog, a dog, a cat\n"));
        QCOMPARE(Selected(window.editor()), QStringLiteral("cat"));
    }

    void goToLine() {
        WriteBytes(path_, "1\n2\n3\n4\n5\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        std::vector<std::pair<long, long>> asked;
        std::optional<long> answer = 4;
        // Stands in for the line prompt: it is given the last line number and the caret's line,
        // and an empty optional means the prompt was cancelled.
        window.askForLine = [&](long last, long caret) {
            asked.emplace_back(last, caret);
            return answer;
        };
        QTest::keyClick(window.editor(), Qt::Key_G, Qt::ControlModifier);
        // Five LF breaks make six lines, the last one empty, and lines count from 1, so the prompt
        // gets (6, 1).
        QCOMPARE(asked, (std::vector<std::pair<long, long>>{{6, 1}}));
        QCOMPARE(window.editor()->CaretLine(), 4L);
        answer = std::nullopt;  // cancelled
        window.findChild<QAction*>(QStringLiteral("GoToLine"))->trigger();
        QCOMPARE(window.editor()->CaretLine(), 4L);
        // Numbers out of range are clamped: 99 goes to the last line, 6, and 0 goes to the first.
        window.GoToLine(99);
        QCOMPARE(window.editor()->CaretLine(), 6L);
        window.GoToLine(0);
        QCOMPARE(window.editor()->CaretLine(), 1L);
    }

    void recentPagesAreKeptInTheSettings() {
        zendal::test::MemorySettingsStore store;
        std::vector<std::string> pages;
        for (int i = 0; i < 12; ++i) {
            const QString page = dir_.filePath(QStringLiteral("p%1.html").arg(i));
            WriteBytes(page, "<p>\n");
            pages.push_back(page.toStdString());
        }
        zendal::test::ScriptedMessagePort messages;
        {
            DocumentWindow window(pages[0], messages);
            // UseSettings ties the recent list to the store, so a later window on the same store
            // sees it.
            window.UseSettings(store);
            for (int i = 1; i < 12; ++i) {
                QVERIFY(window.Open(pages[i]));
            }
            // Of the twelve pages opened, the list keeps only the ten newest, p11 down to p2.
            // Opening p5 again moves it to the top rather than adding it twice, so nothing else is
            // pushed out.
            QVERIFY(window.Open(pages[5]));  // to the top, once
        }
        DocumentWindow window(std::string(), messages);
        window.UseSettings(store);
        const std::vector<std::string> expected = {pages[5], pages[11], pages[10], pages[9],
                                                   pages[8], pages[7],  pages[6],  pages[4],
                                                   pages[3], pages[2]};
        QCOMPARE(window.RecentPages(), expected);
        auto* menu = window.findChild<QMenu*>(QStringLiteral("RecentMenu"));
        QCOMPARE(menu->actions().size(), 10);
        // The second menu entry is p11; opening it moves it to the front again.
        menu->actions()[1]->trigger();
        QCOMPARE(window.FILENAME(), pages[11]);
        QCOMPARE(window.RecentPages().front(), pages[11]);

        // A page that is gone is taken off the list, with a message.
        QVERIFY(QFile::remove(QString::fromStdString(pages[9])));
        // OpenRecent on a removed page fails, keeps the open page, and takes the entry off with a
        // message, leaving nine.
        QVERIFY(!window.OpenRecent(pages[9]));
        QCOMPARE(window.FILENAME(), pages[11]);
        QCOMPARE(messages.Texts(), std::vector<std::string>{
                                       "The file " + pages[9] +
                                       " is no longer there; it was taken off the list of recent "
                                       "pages."});
        QCOMPARE(window.RecentPages().size(), std::size_t{9});
        // A RecentFiles over the same store reads the very list the window wrote.
        QCOMPARE(zendal::RecentFiles(&store).Files(), window.RecentPages());
    }

    void windowKeepsItsSizeAndPlace() {
        zendal::test::MemorySettingsStore store;
        zendal::test::ScriptedMessagePort messages;
        {
            DocumentWindow window(std::string(), messages);
            window.UseSettings(store);
            window.setGeometry(50, 60, 500, 400);
            window.show();
            QVERIFY(window.close());
        }
        DocumentWindow window(std::string(), messages);
        window.UseSettings(store);
        // The geometry left by the first window, which was closed, is what the second window takes
        // on from the store.
        QCOMPARE(window.geometry(), QRect(50, 60, 500, 400));

        using zendal::WindowPlacement;
        // The first screen spans x 0 to 1000 and y 0 to 800; the second spans x 1000 to 1800 and y
        // 0 to 600. A window at (900, 300), 900 by 500, has 100 pixels on the first screen and 800
        // on the second, so it goes to the second at x 1000. A width of 800 fits, but its bottom
        // at 800 is past 600, so it moves up to y 100.
        const QList<QRect> screens = {QRect(0, 0, 1000, 800), QRect(1000, 0, 800, 600)};
        QCOMPARE(WindowPlacement::OnScreens(QRect(100, 100, 500, 400), screens),
                 std::optional<QRect>(QRect(100, 100, 500, 400)));
        // Mostly on the second screen: moved wholly onto it, and made to fit.
        QCOMPARE(WindowPlacement::OnScreens(QRect(900, 300, 900, 500), screens),
                 std::optional<QRect>(QRect(1000, 100, 800, 500)));
        // On a screen that is gone: left where the window opens anyway.
        QCOMPARE(WindowPlacement::OnScreens(QRect(3000, 100, 500, 400), screens), std::nullopt);
    }

    void openInEditorChoosesTheUsersEditor_data() {
        QTest::addColumn<QStringList>("environment");  // NAME=value
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("first");  // program and arguments of the first choice
        QTest::addColumn<int>("choices");
        const QString file = QStringLiteral("/srv/my page's $(x).html");
        const QStringList everything = {"gvim",  "vim",      "nano", "x-terminal-emulator",
                                        "kitty", "xdg-open", "code"};
        // VISUAL is tried before EDITOR. The file path, with its space, quote and $( ), goes as
        // one argument after the program's own arguments.
        QTest::newRow("VISUAL") << QStringList{"VISUAL=gvim -f", "EDITOR=vim"} << everything
                                << QStringList{"/usr/bin/gvim", "-f", file} << 3;
        // A program that needs a terminal is run through the terminal program with -e, followed by
        // the editor's full path and then the file.
        QTest::newRow("VISUAL that needs a terminal")
            << QStringList{"VISUAL=vim", "EDITOR=nano"} << everything
            << QStringList{"/usr/bin/x-terminal-emulator", "-e", "/usr/bin/vim", file} << 3;
        // The double quotes group the option and its space into one argument and are dropped.
        QTest::newRow("VISUAL with a quoted word")
            << QStringList{"VISUAL=code --wait \"--user-data-dir=/tmp/a b\""} << everything
            << QStringList{"/usr/bin/code", "--wait", "--user-data-dir=/tmp/a b", file} << 2;
        QTest::newRow("EDITOR in x-terminal-emulator")
            << QStringList{"EDITOR=nano -w"} << everything
            << QStringList{"/usr/bin/x-terminal-emulator", "-e", "/usr/bin/nano", "-w", file} << 2;
        // TERMINAL names the terminal program used in place of the default one.
        QTest::newRow("EDITOR in TERMINAL")
            << QStringList{"EDITOR=vim", "TERMINAL=kitty"} << everything
            << QStringList{"/usr/bin/kitty", "-e", "/usr/bin/vim", file} << 2;
        QTest::newRow("EDITOR without a terminal: xdg-open")
            << QStringList{"EDITOR=vim"} << QStringList{"vim", "xdg-open"}
            << QStringList{"/usr/bin/xdg-open", file} << 1;
        // A VISUAL that is not installed is passed over, leaving only the fallback opener.
        QTest::newRow("VISUAL not installed") << QStringList{"VISUAL=nothere"} << everything
                                              << QStringList{"/usr/bin/xdg-open", file} << 1;
        // With nothing installed there is no choice at all, and the first command is not checked.
        QTest::newRow("nothing") << QStringList{"EDITOR=vim"} << QStringList{} << QStringList{}
                                 << 0;
    }

    void openInEditorChoosesTheUsersEditor() {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, installed);
        QFETCH(QStringList, first);
        QFETCH(int, choices);
        const std::string file = "/srv/my page's $(x).html";
        // Looks a name up in the row's NAME=value list. section('=', 1) keeps everything after the
        // first '=', so a value with its own '=' stays whole; a missing name gives an empty
        // string.
        const auto variable = [&](const std::string& name) {
            for (const QString& entry : environment) {
                if (entry.startsWith(QString::fromStdString(name) + "=")) {
                    return entry.section('=', 1).toStdString();
                }
            }
            return std::string();
        };
        // Stands in for finding a program: an installed name is found under /usr/bin, and any
        // other gives an empty path.
        const auto find = [&](const std::string& name) {
            return installed.contains(QString::fromStdString(name)) ? "/usr/bin/" + name
                                                                    : std::string();
        };
        const auto chosen = zendal::ExternalEditor::Choices(file, variable, find);
        QCOMPARE(static_cast<int>(chosen.size()), choices);
        if (!chosen.empty()) {
            QStringList command = {QString::fromStdString(chosen[0].program)};
            for (const std::string& argument : chosen[0].arguments) {
                command << QString::fromStdString(argument);
            }
            QCOMPARE(command, first);
        }
    }

    void openInEditorStartsItOrSaysWhyNot() {
        WriteBytes(path_, "<p>\n");
        zendal::test::ScriptedMessagePort messages;
        DocumentWindow window(path_.toStdString(), messages);
        std::vector<std::string> started;
        bool starts = true;
        // Stands in for launching the chosen editor; its result tells the window whether the start
        // worked.
        window.startEditor = [&](const std::string& file) {
            started.push_back(file);
            return starts;
        };
        window.findChild<QAction*>(QStringLiteral("OpenInEditor"))->trigger();
        QCOMPARE(started, std::vector<std::string>{path_.toStdString()});
        QVERIFY(messages.shown.empty());
        starts = false;
        // A failed start makes OpenInEditor return false and show one message naming the file.
        QVERIFY(!window.OpenInEditor());
        QCOMPARE(messages.Texts().size(), std::size_t{1});
        QVERIFY(messages.Texts()[0].starts_with("No editor could be started for " +
                                                path_.toStdString()));
    }

    void matchingTags_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QList<int>>("pair");  // open start, close start; empty: none
        // In nested, the outer <div> is at 0 and the inner one at 5. The inner </div> is at 11, a
        // </div> inside the comment at 22 and the outer </div> at 32, in a text of 38.
        const QString nested = QStringLiteral("<div><div>a</div><!-- </div> --></div>");
        QTest::newRow("outer start tag") << nested << 2 << QList<int>{0, 32};
        QTest::newRow("inner start tag") << nested << 6 << QList<int>{5, 11};
        QTest::newRow("outer end tag") << nested << 34 << QList<int>{0, 32};
        QTest::newRow("inner end tag") << nested << 13 << QList<int>{5, 11};
        QTest::newRow("just after a start tag") << nested << 10 << QList<int>{5, 11};
        // A caret inside a tag or just after it, as at 10 and 38, counts as that tag.
        QTest::newRow("just after the last end tag") << nested << 38 << QList<int>{0, 32};
        QTest::newRow("between tags") << QStringLiteral("<p>ab</p>") << 4 << QList<int>{};
        // A caret inside plain text, or in a void element such as br that has no end tag, finds no
        // pair.
        QTest::newRow("void element") << QStringLiteral("<p><br></p>") << 4 << QList<int>{};
        // Tags pair whatever their letter case.
        QTest::newRow("letter case") << QStringLiteral("<P>x</p>") << 1 << QList<int>{0, 4};
        // The </p> at 12 lies inside the script and is skipped, so the <p> at 0 pairs with the
        // </p> at 26.
        QTest::newRow("script content skipped")
            << QStringLiteral("<p><script>'</p>'</script></p>") << 1 << QList<int>{0, 26};
        QTest::newRow("unclosed") << QStringLiteral("<p>x") << 1 << QList<int>{};
    }

    void matchingTags() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(QList<int>, pair);
        const std::string bytes = text.toStdString();
        // Around works on byte offsets; the rows are plain ASCII, so each QString index equals the
        // byte offset.
        const auto found = zendal::TagPair::Around(bytes, static_cast<std::size_t>(caret));
        QCOMPARE(found.has_value(), !pair.isEmpty());
        if (found) {
            QCOMPARE(static_cast<int>(found->openStart), pair[0]);
            QCOMPARE(static_cast<int>(found->closeStart), pair[1]);
        }
    }

  private:
    // One temporary folder shared by all the slots of this object, removed with the object.
    QTemporaryDir dir_;
    QString path_;
};

QTEST_MAIN(DocumentWindowTest)
#include "DocumentWindowTest.moc"
