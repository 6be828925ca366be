/*
 * Main window for one page: a PageEditor with a FindBar beneath it, File and Search menus, and a
 * FileHost that reads and writes the page's file. Open, Reload, CloseDocument and closeEvent ask
 * MayDropChanges first; ShowFile then refreshes the editor text, the enabled actions, the title
 * and the watch on the file. A QFileSystemWatcher on the file and its folder restarts a
 * single-shot timer, and CheckFileOnDisk compares the file's identity on disk with the one the
 * host last saw. The editor holds LF text and EditorText hands CRLF text to the host. beginupdate,
 * SelectAll, InsertText and endupdate let a caller replace the page as one undo step, and they
 * throw EHostFailure without a document.
 */
#include "app/ui/DocumentWindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>
#include <climits>

#include "app/DesktopEntry.h"
#include "app/ExternalEditor.h"
#include "app/ui/FindBar.h"
#include "app/ui/PageEditor.h"
#include "app/ui/WindowPlacement.h"
#include "base/DocumentCodec.h"
#include "base/EFileChanged.h"
#include "base/EHostFailure.h"
#include "base/MessagePort.h"
#include "base/ZendalError.h"

namespace zendal {

namespace {

using LineBreaks = DocumentFormat::LineBreaks;

// Any answer other than Save or Discard counts as Cancel.
DocumentWindow::CloseAnswer AskWithBox(QWidget* parent, const QString& fileName) {
    QMessageBox::StandardButton answer = QMessageBox::question(
        parent, QStringLiteral("Zendal"),
        QStringLiteral("Save the changes to %1 before closing?").arg(fileName),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save) {
        return DocumentWindow::CloseAnswer::Save;
    }
    return answer == QMessageBox::Discard ? DocumentWindow::CloseAnswer::Discard
                                          : DocumentWindow::CloseAnswer::Cancel;
}

}  // namespace

DocumentWindow::DocumentWindow(const std::string& path, MessagePort& messages, QWidget* parent)
    : QMainWindow(parent),
      // Without a document the file host stands on the working folder, which it cannot load.
      file_(path.empty() ? std::string(".") : path),
      messages_(messages),
      editor_(new PageEditor),
      findBar_(new FindBar(*editor_, nullptr)),
      hasDocument_(!path.empty()),
      watcher_(new QFileSystemWatcher(this)),
      diskCheck_(new QTimer(this)) {
    applicationsFolder = DesktopEntry::UserApplicationsFolder();
    setObjectName(QStringLiteral("DocumentWindow"));
    // Dialogs and the external editor are reached through these function members, which the rest
    // of the window calls instead of Qt directly.
    askToSave = [this](const QString& fileName) { return AskWithBox(this, fileName); };
    askForFile = [this](bool forSaving) {
        const QString filter =
            QStringLiteral("HTML pages (*.html *.htm *.shtml *.cfm);;All files (*)");
        return forSaving ? QFileDialog::getSaveFileName(this, QStringLiteral("Save Page As"),
                                                        QString(), filter)
                         : QFileDialog::getOpenFileName(this, QStringLiteral("Open Page"),
                                                        QString(), filter);
    };
    // QInputDialog works in int, so the upper bound is clamped to INT_MAX, and a cancelled dialog
    // gives nullopt.
    askForLine = [this](long lastLine, long caretLine) -> std::optional<long> {
        bool ok = false;
        const int line = QInputDialog::getInt(
            this, QStringLiteral("Go to Line"), QStringLiteral("Line (1 to %1):").arg(lastLine),
            static_cast<int>(caretLine), 1, static_cast<int>(std::min<long>(lastLine, INT_MAX)), 1,
            &ok);
        return ok ? std::optional<long>(line) : std::nullopt;
    };
    startEditor = [](const std::string& file) { return ExternalEditor::Open(file); };
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(editor_, 1);
    layout->addWidget(findBar_);
    setCentralWidget(central);
    connect(editor_, &PageEditor::modificationChanged, this, &DocumentWindow::UpdateTitle);
    // A file replaced by a rename is seen through its folder: the watch on the old file ends.
    // The file is looked at once the burst of changes that a write makes is over.
    diskCheck_->setSingleShot(true);
    // Each fileChanged or directoryChanged signal restarts the timer, so a burst of signals yields
    // one check 250 ms after the last of them.
    diskCheck_->setInterval(250);
    connect(diskCheck_, &QTimer::timeout, this, &DocumentWindow::CheckFileOnDisk);
    connect(watcher_, &QFileSystemWatcher::fileChanged, diskCheck_,
            static_cast<void (QTimer::*)()>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, diskCheck_,
            static_cast<void (QTimer::*)()>(&QTimer::start));

    // The menus must exist before ShowFile, which enables their actions, and before RememberPage,
    // which fills the recent menu.
    BuildFileMenu();
    BuildSearchMenu();
    resize(720, 560);
    ShowFile();
    RememberPage();
    // A file that is missing is reported by the wizard when it reads the document; a refused
    // one gets its own message, which names its size.
    if (hasDocument_ && file_.TooLarge()) {
        messages_.Error(file_.LoadFailure());
    }
}

void DocumentWindow::BuildFileMenu() {
    QMenu* fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    QAction* open = fileMenu->addAction(QStringLiteral("&Open..."), this, [this] {
        const QString chosen = askForFile(false);
        if (!chosen.isEmpty()) {
            Open(chosen.toStdString());
        }
    });
    open->setObjectName(QStringLiteral("Open"));
    open->setShortcut(QKeySequence::Open);
    recentMenu_ = fileMenu->addMenu(QStringLiteral("Open &Recent"));
    recentMenu_->setObjectName(QStringLiteral("RecentMenu"));
    saveAction_ = fileMenu->addAction(QStringLiteral("&Save"), this, [this] { Save(); });
    saveAction_->setObjectName(QStringLiteral("Save"));
    saveAction_->setShortcut(QKeySequence::Save);
    saveAsAction_ = fileMenu->addAction(QStringLiteral("Save &As..."), this, [this] {
        const QString chosen = askForFile(true);
        if (!chosen.isEmpty()) {
            SaveAs(chosen.toStdString());
        }
    });
    saveAsAction_->setObjectName(QStringLiteral("SaveAs"));
    saveAsAction_->setShortcut(QKeySequence::SaveAs);
    reloadAction_ = fileMenu->addAction(QStringLiteral("Re&load"), this, [this] { Reload(); });
    reloadAction_->setObjectName(QStringLiteral("Reload"));
    reloadAction_->setShortcut(QKeySequence::Refresh);
    openInEditorAction_ =
        fileMenu->addAction(QStringLiteral("Open in &Editor"), this, [this] { OpenInEditor(); });
    openInEditorAction_->setObjectName(QStringLiteral("OpenInEditor"));
    fileMenu->addSeparator();
    QAction* close =
        fileMenu->addAction(QStringLiteral("&Close"), this, [this] { CloseDocument(); });
    close->setObjectName(QStringLiteral("Close"));
    close->setShortcut(QKeySequence::Close);
    FillRecentMenu();
}

void DocumentWindow::BuildSearchMenu() {
    QMenu* searchMenu = menuBar()->addMenu(QStringLiteral("&Search"));
    searchMenu->setObjectName(QStringLiteral("SearchMenu"));
    struct Item {
        const char* text;
        const char* name;
        QKeySequence key;
        std::function<void()> run;
    };
    // Each row gives the menu text, the object name, the shortcut and the action it runs.
    const Item items[] = {
        {"&Find...", "Find", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { findBar_->Open(false); }},
        {"&Replace...", "Replace", QKeySequence(Qt::CTRL | Qt::Key_H),
         [this] { findBar_->Open(true); }},
        {"Find &Next", "FindNext", QKeySequence(Qt::Key_F3), [this] { findBar_->FindNext(); }},
        {"Find &Previous", "FindPrevious", QKeySequence(Qt::SHIFT | Qt::Key_F3),
         [this] { findBar_->FindPrevious(); }},
        {"&Go to Line...", "GoToLine", QKeySequence(Qt::CTRL | Qt::Key_G),
         [this] {
             const std::optional<long> line = askForLine(editor_->lines(), editor_->CaretLine());
             if (line) {
                 GoToLine(*line);
             }
         }},
    };
    for (const Item& item : items) {
        QAction* action = searchMenu->addAction(QString::fromLatin1(item.text), this, item.run);
        action->setObjectName(QString::fromLatin1(item.name));
        action->setShortcut(item.key);
    }
}

void DocumentWindow::FillRecentMenu() {
    recentMenu_->clear();
    int number = 0;
    for (const std::string& path : recent_.Files()) {
        ++number;
        const QString name = QString::fromStdString(path);
        // The accelerator is number modulo 10, so the tenth entry gets "&0". An "&" in a path is
        // doubled so that it shows as itself instead of marking an accelerator.
        QAction* action = recentMenu_->addAction(
            QStringLiteral("&%1 %2")
                .arg(number % 10)
                .arg(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&"))),
            this, [this, path] { OpenRecent(path); });
        action->setObjectName(QStringLiteral("Recent%1").arg(number));
    }
    recentMenu_->setEnabled(!recent_.Files().empty());
}

void DocumentWindow::RememberPage() {
    // Only a file that loaded joins the list.
    if (hasDocument_ && file_.Loaded()) {
        recent_.Add(file_.FILENAME());
        FillRecentMenu();
    }
}

void DocumentWindow::UseSettings(SettingsStore& store) {
    settings_ = &store;
    // The list read from the store replaces the one kept in memory, and the page already open is
    // then put on top of it.
    recent_ = RecentFiles(&store);
    RememberPage();
    FillRecentMenu();
    WindowPlacement(store, RecentFiles::kKey, "placement").Restore(*this);
}

bool DocumentWindow::OpenRecent(const std::string& path) {
    // For a missing file, the entry is dropped and the user is told; the current page stays as it
    // was.
    if (!QFileInfo::exists(QString::fromStdString(path))) {
        recent_.Remove(path);
        FillRecentMenu();
        messages_.Message("The file " + path +
                          " is no longer there; it was taken off the list of recent pages.");
        return false;
    }
    return Open(path);
}

bool DocumentWindow::OpenInEditor() {
    if (!hasDocument_) {
        return false;
    }
    if (startEditor(file_.FILENAME())) {
        return true;
    }
    messages_.Error("No editor could be started for " + file_.FILENAME() +
                    ". Set VISUAL or EDITOR to your editor's command, or install xdg-utils.");
    return false;
}

void DocumentWindow::GoToLine(long line) {
    editor_->GoToLine(line);
    editor_->setFocus();
}

void DocumentWindow::ShowFile() {
    const bool loaded = hasDocument_ && file_.Loaded();
    // The editor works in LF; text going back to the file is turned into CRLF by EditorText.
    editor_->SetPageText(loaded ? DocumentCodec::WithLineBreaks(file_.Text(), LineBreaks::LF)
                                : std::string());
    // Nothing to show, and nothing that could be saved over a file that exists.
    editor_->setReadOnly(!loaded);
    saveAction_->setEnabled(loaded);
    saveAsAction_->setEnabled(loaded);
    // Reload and Open in Editor need only a document, even one whose file failed to load.
    reloadAction_->setEnabled(hasDocument_);
    openInEditorAction_->setEnabled(hasDocument_);
    UpdateTitle();
    // Clearing reported_ lets a later change on disk be reported again for the page now shown.
    reported_.reset();
    WatchFile();
}

void DocumentWindow::WatchFile() {
    // The watch starts over on each call, so a path that was renamed or deleted is never left
    // behind.
    if (!watcher_->files().isEmpty()) {
        watcher_->removePaths(watcher_->files());
    }
    if (!watcher_->directories().isEmpty()) {
        watcher_->removePaths(watcher_->directories());
    }
    if (!hasDocument_ || !file_.Loaded()) {
        return;
    }
    const QString path = QString::fromStdString(file_.FILENAME());
    // The folder is watched too, so a file that is recreated or replaced by a rename is still
    // noticed.
    if (QFileInfo::exists(path)) {
        watcher_->addPath(path);
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder)) {
        watcher_->addPath(folder);
    }
}

void DocumentWindow::CheckFileOnDisk() {
    // A check that starts while another is still running returns at once.
    if (checkingDisk_ || !hasDocument_ || !file_.Loaded()) {
        return;
    }
    const std::string name = file_.FILENAME();
    const std::optional<AtomicFile::Identity> now = AtomicFile::IdentityOf(name);
    // The file at this name may be a new one after a rename, so the watch is set up again on every
    // check.
    WatchFile();  // the file may be a new one by now
    // Nothing is done when the identity is the one last loaded or saved, or the one already
    // reported. After the user answers No to reloading, further signals for the same file are
    // ignored until it changes again.
    if (now == file_.DiskIdentity() || (reported_ && *reported_ == now)) {
        return;
    }
    reported_ = now;
    checkingDisk_ = true;
    // A nullopt identity means no file is at the path.
    if (!now) {
        messages_.Message("The file " + name +
                          " was deleted or moved on disk. The window keeps its text: Save "
                          "writes it there again, Save As under another name.");
    } else if (!IsModified() ||
               messages_.AskYesNo("The file " + name +
                                  " changed on disk. Reload it? The changes not yet saved in "
                                  "the window would be lost.")) {
        // Nothing unsaved: the page follows its file, as written in another editor.
        ReloadKeepingView();
    }
    checkingDisk_ = false;
}

void DocumentWindow::ReloadKeepingView() {
    // The view is taken before the new host replaces the text and is put back after ShowFile, so
    // the caret and scroll position survive the reload.
    const PageEditor::View view = editor_->CurrentView();
    // A new FileHost reads the file afresh, and with it the identity that later checks compare
    // against.
    file_ = FileHost(file_.FILENAME());
    if (!file_.Loaded()) {
        messages_.Error(file_.LoadFailure());
    }
    ShowFile();
    editor_->RestoreView(view);
    emit documentShown();
}

bool DocumentWindow::MayDropChanges() {
    if (!hasDocument_ || !IsModified()) {
        return true;
    }
    const QString name = QFileInfo(QString::fromStdString(file_.FILENAME())).fileName();
    const CloseAnswer answer = askToSave(name);
    // Save lets the changes go only when the save succeeds; Cancel or a failed save keeps them.
    return answer == CloseAnswer::Discard || (answer == CloseAnswer::Save && Save());
}

bool DocumentWindow::Open(const std::string& path) {
    if (!MayDropChanges()) {
        return false;
    }
    // A file that fails to load still becomes the document: the error is shown and ShowFile leaves
    // the editor empty and read-only.
    file_ = FileHost(path);
    hasDocument_ = true;
    if (!file_.Loaded()) {
        messages_.Error(file_.LoadFailure());
    }
    ShowFile();
    RememberPage();
    emit documentShown();
    return true;
}

bool DocumentWindow::Reload() {
    // Reload opens the same path again, so unsaved changes get the save question first.
    return hasDocument_ && Open(file_.FILENAME());
}

bool DocumentWindow::CloseDocument() {
    if (!MayDropChanges()) {
        return false;
    }
    // file_ is kept, but with hasDocument_ false ShowFile empties the editor, disables the actions
    // and removes the watch.
    hasDocument_ = false;
    ShowFile();
    emit documentShown();
    return true;
}

bool DocumentWindow::SaveAs(const std::string& path) {
    if (!hasDocument_ || !file_.Loaded()) {
        return false;
    }
    try {
        // The editor text goes into the current host and is saved under the new path; the host is
        // then reopened from that path, so later saves and disk checks use it.
        file_.InsertText(EditorText(), true);
        file_.SaveTo(path);
    } catch (const ZendalError& e) {
        messages_.Error(e.Message());
        return false;
    }
    file_ = FileHost(path);
    ShowFile();
    RememberPage();
    return true;
}

void DocumentWindow::UpdateTitle() {
    if (!hasDocument_) {
        setWindowTitle(QStringLiteral("No document - Zendal"));
        return;
    }
    const QString name = QFileInfo(QString::fromStdString(file_.FILENAME())).fileName();
    // A modified page is shown as "*index.html - Zendal".
    setWindowTitle((IsModified() ? QStringLiteral("*") : QString()) + name +
                   QStringLiteral(" - Zendal"));
}

bool DocumentWindow::IsModified() const {
    return editor_->isModified();
}

void DocumentWindow::RequireDocument() const {
    if (!hasDocument_) {
        throw EHostFailure("The document window has no document");
    }
}

std::string DocumentWindow::EditorText() const {
    return DocumentCodec::WithLineBreaks(editor_->PageText(), LineBreaks::CRLF);
}

std::string DocumentWindow::FILENAME() {
    RequireDocument();
    return file_.FILENAME();
}

// The text is returned by reference to text_, which holds it until the next call.
const std::string& DocumentWindow::Text() {
    RequireDocument();
    file_.Text();  // fails for a file that could not be read
    text_ = EditorText();
    return text_;
}

void DocumentWindow::beginupdate() {
    RequireDocument();
    // Nested beginupdate calls open only one undo action, which the first endupdate closes.
    if (!inUpdate_) {
        // Everything the update does is one step to undo; the caret stays on its line and the
        // page where it was, although the update selects and replaces the whole text.
        editor_->beginUndoAction();
        updateView_ = editor_->CurrentView();
        inUpdate_ = true;
    }
}

void DocumentWindow::SelectAll() {
    RequireDocument();
    editor_->selectAll();
}

void DocumentWindow::InsertText(std::string text, bool) {
    RequireDocument();
    // A read-only editor means the file did not load, so nothing may be written into it.
    if (!file_.Loaded() || editor_->isReadOnly()) {
        throw EHostFailure("The document could not be read");
    }
    // The incoming text may have any line breaks and is stored in the editor as LF.
    editor_->ReplaceSelection(DocumentCodec::WithLineBreaks(text, LineBreaks::LF));
}

void DocumentWindow::endupdate() {
    RequireDocument();
    if (inUpdate_) {
        editor_->endUndoAction();
        editor_->RestoreView(updateView_);
        inUpdate_ = false;
    }
}

// Only the program and the hint are used; a failure to install the entry is passed on as
// EHostFailure.
void DocumentWindow::AddAppToolbutton(const std::string&, const std::string& program,
                                      const std::string&, const std::string& hint) {
    try {
        DesktopEntry::Install(applicationsFolder, program, hint);
    } catch (const ZendalError& e) {
        throw EHostFailure(e.Message());
    }
}

bool DocumentWindow::Save() {
    try {
        file_.InsertText(EditorText(), true);
        try {
            file_.Save();
        } catch (const EFileChanged& e) {
            // Never over another program's change without asking; No keeps the file on disk.
            const std::string question =
                e.Deleted() ? "The file " + e.FileName() +
                                  " was deleted after it was opened. Save the text there again?"
                            : "The file " + e.FileName() +
                                  " changed on disk after it was opened or last saved. Save "
                                  "over it anyway? That change on disk would be lost.";
            // The answer No leaves the save undone and the page still marked modified.
            if (!messages_.AskYesNo(question)) {
                return false;
            }
            file_.SaveOverChanges();
        }
    } catch (const ZendalError& e) {
        messages_.Error(e.Message());
        return false;
    }
    // A save can replace the file on disk, so the report is cleared and the watch renewed.
    // Clearing the modified flag removes the "*" from the title through modificationChanged.
    reported_.reset();
    WatchFile();
    editor_->setModified(false);
    return true;
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (!MayDropChanges()) {
        event->ignore();
        return;
    }
    // Once the close is granted there is no document, so later calls to the document methods throw
    // EHostFailure.
    hasDocument_ = false;
    if (settings_ != nullptr) {
        // The window's placement is saved under the key of the recent list, and only when a
        // settings store was given.
        WindowPlacement(*settings_, RecentFiles::kKey, "placement").Save(*this);
    }
    event->accept();
    emit closed();
}

}  // namespace zendal
