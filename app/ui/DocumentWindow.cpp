#include "app/ui/DocumentWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

#include "app/DesktopEntry.h"
#include "base/DocumentCodec.h"
#include "base/EFileChanged.h"
#include "base/EHostFailure.h"
#include "base/MessagePort.h"
#include "base/ZendalError.h"

namespace zendal {

namespace {

using LineBreaks = DocumentFormat::LineBreaks;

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
      editor_(new QPlainTextEdit(this)),
      hasDocument_(!path.empty()),
      watcher_(new QFileSystemWatcher(this)),
      diskCheck_(new QTimer(this)) {
    applicationsFolder = DesktopEntry::UserApplicationsFolder();
    setObjectName(QStringLiteral("DocumentWindow"));
    askToSave = [this](const QString& fileName) { return AskWithBox(this, fileName); };
    askForFile = [this](bool forSaving) {
        const QString filter =
            QStringLiteral("HTML pages (*.html *.htm *.shtml *.cfm);;All files (*)");
        return forSaving ? QFileDialog::getSaveFileName(this, QStringLiteral("Save Page As"),
                                                        QString(), filter)
                         : QFileDialog::getOpenFileName(this, QStringLiteral("Open Page"),
                                                        QString(), filter);
    };
    editor_->setObjectName(QStringLiteral("editor"));
    editor_->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setCentralWidget(editor_);
    connect(editor_->document(), &QTextDocument::modificationChanged, this,
            &DocumentWindow::UpdateTitle);
    // A file replaced by a rename is seen through its folder: the watch on the old file ends.
    // The file is looked at once the burst of changes that a write makes is over.
    diskCheck_->setSingleShot(true);
    diskCheck_->setInterval(250);
    connect(diskCheck_, &QTimer::timeout, this, &DocumentWindow::CheckFileOnDisk);
    connect(watcher_, &QFileSystemWatcher::fileChanged, diskCheck_,
            static_cast<void (QTimer::*)()>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, diskCheck_,
            static_cast<void (QTimer::*)()>(&QTimer::start));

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
    reloadAction_ = fileMenu->addAction(QStringLiteral("&Reload"), this, [this] { Reload(); });
    reloadAction_->setObjectName(QStringLiteral("Reload"));
    reloadAction_->setShortcut(QKeySequence::Refresh);
    fileMenu->addSeparator();
    QAction* close =
        fileMenu->addAction(QStringLiteral("&Close"), this, [this] { CloseDocument(); });
    close->setObjectName(QStringLiteral("Close"));
    close->setShortcut(QKeySequence::Close);
    resize(720, 560);
    ShowFile();
    // A file that is missing is reported by the wizard when it reads the document; a refused
    // one gets its own message, which names its size.
    if (hasDocument_ && file_.TooLarge()) {
        messages_.Error(file_.LoadFailure());
    }
}

void DocumentWindow::ShowFile() {
    const bool loaded = hasDocument_ && file_.Loaded();
    if (loaded) {
        editor_->setPlainText(
            QString::fromStdString(DocumentCodec::WithLineBreaks(file_.Text(), LineBreaks::LF)));
    } else {
        editor_->clear();
    }
    // Nothing to show, and nothing that could be saved over a file that exists.
    editor_->setReadOnly(!loaded);
    editor_->document()->setModified(false);
    saveAction_->setEnabled(loaded);
    saveAsAction_->setEnabled(loaded);
    reloadAction_->setEnabled(hasDocument_);
    UpdateTitle();
    reported_.reset();
    WatchFile();
}

void DocumentWindow::WatchFile() {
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
    if (QFileInfo::exists(path)) {
        watcher_->addPath(path);
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo::exists(folder)) {
        watcher_->addPath(folder);
    }
}

void DocumentWindow::CheckFileOnDisk() {
    if (checkingDisk_ || !hasDocument_ || !file_.Loaded()) {
        return;
    }
    const std::string name = file_.FILENAME();
    const std::optional<AtomicFile::Identity> now = AtomicFile::IdentityOf(name);
    WatchFile();  // the file may be a new one by now
    if (now == file_.DiskIdentity() || (reported_ && *reported_ == now)) {
        return;
    }
    reported_ = now;
    checkingDisk_ = true;
    if (!now) {
        messages_.Message("The file " + name +
                          " was deleted or moved on disk. The window keeps its text: Save "
                          "writes it there again, Save As under another name.");
    } else if (messages_.AskYesNo("The file " + name + " changed on disk. Reload it?" +
                                  (IsModified()
                                       ? " The changes not yet saved in the window would be lost."
                                       : ""))) {
        file_ = FileHost(name);
        if (!file_.Loaded()) {
            messages_.Error(file_.LoadFailure());
        }
        ShowFile();
    }
    checkingDisk_ = false;
}

void DocumentWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    LayOutFirstScreen();
}

void DocumentWindow::LayOutFirstScreen() {
    QAbstractTextDocumentLayout* layout = editor_->document()->documentLayout();
    const qreal height = editor_->viewport()->height();
    qreal top = 0;
    for (QTextBlock block = editor_->cursorForPosition(QPoint(0, 0)).block();
         block.isValid() && top <= height; block = block.next()) {
        top += layout->blockBoundingRect(block).height();
    }
}

bool DocumentWindow::MayDropChanges() {
    if (!hasDocument_ || !IsModified()) {
        return true;
    }
    const QString name = QFileInfo(QString::fromStdString(file_.FILENAME())).fileName();
    const CloseAnswer answer = askToSave(name);
    return answer == CloseAnswer::Discard || (answer == CloseAnswer::Save && Save());
}

bool DocumentWindow::Open(const std::string& path) {
    if (!MayDropChanges()) {
        return false;
    }
    file_ = FileHost(path);
    hasDocument_ = true;
    if (!file_.Loaded()) {
        messages_.Error(file_.LoadFailure());
    }
    ShowFile();
    emit documentShown();
    return true;
}

bool DocumentWindow::Reload() {
    return hasDocument_ && Open(file_.FILENAME());
}

bool DocumentWindow::CloseDocument() {
    if (!MayDropChanges()) {
        return false;
    }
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
        file_.InsertText(EditorText(), true);
        file_.SaveTo(path);
    } catch (const ZendalError& e) {
        messages_.Error(e.Message());
        return false;
    }
    file_ = FileHost(path);
    ShowFile();
    return true;
}

void DocumentWindow::UpdateTitle() {
    if (!hasDocument_) {
        setWindowTitle(QStringLiteral("No document - Zendal"));
        return;
    }
    const QString name = QFileInfo(QString::fromStdString(file_.FILENAME())).fileName();
    setWindowTitle((IsModified() ? QStringLiteral("*") : QString()) + name +
                   QStringLiteral(" - Zendal"));
}

bool DocumentWindow::IsModified() const {
    return editor_->document()->isModified();
}

void DocumentWindow::RequireDocument() const {
    if (!hasDocument_) {
        throw EHostFailure("The document window has no document");
    }
}

std::string DocumentWindow::EditorText() const {
    // The raw text keeps no-break spaces; blocks are separated by paragraph separators.
    QString text = editor_->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return DocumentCodec::WithLineBreaks(text.toStdString(), LineBreaks::CRLF);
}

std::string DocumentWindow::FILENAME() {
    RequireDocument();
    return file_.FILENAME();
}

const std::string& DocumentWindow::Text() {
    RequireDocument();
    file_.Text();  // fails for a file that could not be read
    text_ = EditorText();
    return text_;
}

QTextCursor& DocumentWindow::UpdateCursor() {
    if (!inUpdate_) {
        updateCursor_ = editor_->textCursor();
    }
    return updateCursor_;
}

void DocumentWindow::beginupdate() {
    RequireDocument();
    updateCursor_ = editor_->textCursor();
    updateCursor_.beginEditBlock();
    inUpdate_ = true;
}

void DocumentWindow::SelectAll() {
    RequireDocument();
    UpdateCursor().select(QTextCursor::Document);
    editor_->setTextCursor(updateCursor_);
}

void DocumentWindow::InsertText(std::string text, bool) {
    RequireDocument();
    if (!file_.Loaded() || editor_->isReadOnly()) {
        throw EHostFailure("The document could not be read");
    }
    UpdateCursor().insertText(
        QString::fromStdString(DocumentCodec::WithLineBreaks(text, LineBreaks::LF)));
    editor_->setTextCursor(updateCursor_);
}

void DocumentWindow::endupdate() {
    RequireDocument();
    if (inUpdate_) {
        updateCursor_.endEditBlock();
        inUpdate_ = false;
    }
}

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
            if (!messages_.AskYesNo(question)) {
                return false;
            }
            file_.SaveOverChanges();
        }
    } catch (const ZendalError& e) {
        messages_.Error(e.Message());
        return false;
    }
    reported_.reset();
    WatchFile();
    editor_->document()->setModified(false);
    return true;
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    if (!MayDropChanges()) {
        event->ignore();
        return;
    }
    hasDocument_ = false;
    event->accept();
    emit closed();
}

}  // namespace zendal
