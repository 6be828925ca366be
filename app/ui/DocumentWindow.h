#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/RecentFiles.h"
#include "app/ui/PageEditor.h"
#include "base/FileHost.h"
#include "base/Host.h"

class QAction;
class QFileSystemWatcher;
class QMenu;
class QTimer;

namespace zendal {

class FindBar;
class MessagePort;
class SettingsStore;

// The built-in host editor: a window that shows one document file in an HTML source editor. Its
// File menu opens (also one of the recent pages), saves (Ctrl+S, in the encoding and line-break
// style the file was read in, atomically), saves under another name, reloads, opens the page in
// the user's own editor and closes the document; its Search menu finds and replaces, in the
// page or in its head, and goes to a line. Its title carries the file name and marks unsaved
// changes; closing or replacing unsaved work asks first. It watches its file: when another
// program changes it, the window reloads it (keeping the caret's line and the scrolling), and
// asks first when it holds unsaved changes; it says so when the file is deleted; a save never
// overwrites such a change without asking. Without a document (none given, or closed) every
// member of the active document fails.
class DocumentWindow : public QMainWindow, public Host {
    Q_OBJECT

  public:
    enum class CloseAnswer { Save, Discard, Cancel };

    // An empty path opens the window without a document.
    DocumentWindow(const std::string& path, MessagePort& messages, QWidget* parent = nullptr);

    // Host
    std::string FILENAME() override;
    const std::string& Text() override;
    void beginupdate() override;
    void SelectAll() override;
    void InsertText(std::string text, bool replaceSelection) override;
    void endupdate() override;
    // Installs a desktop entry that starts the program (applications menu, "Open With" for
    // HTML pages) into applicationsFolder; throws EHostFailure when it cannot be written.
    void AddAppToolbutton(const std::string& toolbar, const std::string& program,
                          const std::string& iconFile, const std::string& hint) override;

    // Saves the text into the file; false (after an error box) when it cannot. A file that
    // changed on disk since it was opened or saved is saved over only when the user says so.
    bool Save();
    // Looks whether the file on disk is still the one the window holds; when it is not, and the
    // user was not asked about this change yet, offers to reload it (or says it was deleted).
    // The file's watcher calls it.
    void CheckFileOnDisk();
    // Each asks first about unsaved changes and returns false when the user keeps them.
    bool Open(const std::string& path);
    bool Reload();
    bool CloseDocument();
    // Saves the text under another name, which becomes the document's name.
    bool SaveAs(const std::string& path);
    bool HasDocument() const { return hasDocument_; }
    bool IsModified() const;
    PageEditor* editor() const { return editor_; }
    FindBar* findBar() const { return findBar_; }
    // Keeps the recent pages and the window's size and place in store from now on, and gives
    // the window those stored.
    void UseSettings(SettingsStore& store);
    const std::vector<std::string>& RecentPages() const { return recent_.Files(); }
    // Opens a page of the recent list; one that is no longer there is taken off it, with a
    // message.
    bool OpenRecent(const std::string& path);
    // Starts the user's editor on the page; false, after a message, when none could be started.
    bool OpenInEditor();
    // Puts the caret on a line, counted from 1.
    void GoToLine(long line);
    // Asked for a line by Go to Line (the last line and the caret's); a number box unless
    // replaced; nothing when the user cancels.
    std::function<std::optional<long>(long lastLine, long caretLine)> askForLine;
    // Starts the user's editor on a file; ExternalEditor::Open unless replaced.
    std::function<bool(const std::string& file)> startEditor;
    // Asked when unsaved work is about to be closed; a question box unless replaced.
    std::function<CloseAnswer(const QString& fileName)> askToSave;
    // Asked for a file name by Open and Save As; a file dialog unless replaced.
    std::function<QString(bool forSaving)> askForFile;
    std::string applicationsFolder;

  signals:
    // Another page is shown, or none: after Open, Reload and Close.
    void documentShown();
    // The window has closed (nothing unsaved was kept).
    void closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildFileMenu();
    void BuildSearchMenu();
    void FillRecentMenu();
    void UpdateTitle();
    void ShowFile();
    // Reads the file again in place of the text, which holds no unsaved changes, keeping the
    // caret's line and the scrolling.
    void ReloadKeepingView();
    void RememberPage();
    bool MayDropChanges();
    // Points the watcher at the document's file and its folder.
    void WatchFile();
    void RequireDocument() const;
    std::string EditorText() const;

    FileHost file_;
    MessagePort& messages_;
    PageEditor* editor_;
    FindBar* findBar_;
    RecentFiles recent_;
    SettingsStore* settings_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    bool inUpdate_ = false;
    PageEditor::View updateView_;
    bool hasDocument_ = false;
    std::string text_;  // the editor's text as Text() last gave it
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* reloadAction_ = nullptr;
    QAction* openInEditorAction_ = nullptr;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* diskCheck_ = nullptr;
    // The state of the file on disk (none: deleted) that the user was last told about, so that
    // one change is reported once.
    std::optional<std::optional<AtomicFile::Identity>> reported_;
    bool checkingDisk_ = false;
};

}  // namespace zendal
