/*
 * Implements the help viewer with Qt: Open parses a help file into a HelpFile and runs its start
 * macros, and the show requests (Command, ShowContext, ShowIndex, macro jumps) turn into a topic
 * index that ShowTopic renders and reports to the viewer's libraries. The widgets are built lazily
 * by Impl::build on the first show and thrown away by Open, so the next show rebuilds them from
 * the new file. Macros are parsed by ParseHelpMacro and dispatched by Impl::exec, which handles
 * the built-in names and passes all other names to HelpLibraries. Each viewer gets a number from a
 * process-wide counter and is registered under it in viewers(), where the callback table's
 * functions look it up. Close notifies the libraries and marks the viewer ended, and the next Open
 * replaces those libraries with fresh ones.
 */
#include "platform/services/HelpViewer.h"

#include "platform/base/FileIO.h"
#include "platform/base/TextCompare.h"
#include "platform/detail/QtValues.h"
#include "platform/print/Printer.h"
#include "platform/services/HelpFile.h"
#include "platform/services/HelpLibraries.h"
#include "platform/services/HelpMacro.h"
#include "platform/services/HelpTopicPrintout.h"
#include "platform/services/HelpViewerLink.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Services.h"
#include "platform/window/detail/WindowImpl.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>
#include <map>
#include <vector>

using qt_detail::Qs;

namespace {

// Never destroyed: a viewer held until the program's end leaves it last.
std::map<uint32_t, HelpViewer*>& viewers() {
    static auto* all = new std::map<uint32_t, HelpViewer*>;
    return *all;
}

// Renders a topic as HTML: the title becomes an h2 and each block a paragraph or a list item. A
// run of consecutive ListItem blocks shares one ul, so blocks [Para, Item, Item, Para] give p,
// ul(li, li), p. Linked runs get href "popup:target" or "thema:target", which anchor() splits
// again at the first colon.
QString topicHtml(const HelpTopic& t) {
    QString html = "<h2>" + Qs(t.title).toHtmlEscaped() + "</h2>";
    bool inList = false;
    for (const auto& block : t.body) {
        const bool item = block.kind == HelpBlock::Kind::ListItem;
        // A ul is opened or closed only when the block kind changes from the previous block.
        if (item != inList) html += item ? "<ul>" : "</ul>";
        inList = item;
        html += item ? "<li>" : "<p>";
        for (const auto& run : block.runs) {
            const QString text = Qs(run.text).toHtmlEscaped();
            if (run.target.empty())
                html += text;
            else
                html += QString("<a href=\"%1:%2\">%3</a>")
                            .arg(run.popup ? "popup" : "thema", Qs(run.target), text);
        }
        html += item ? "</li>" : "</p>";
    }
    // A body that ends with a list item still has its ul open at this point.
    if (inList) html += "</ul>";
    return html;
}

// Closing the window only hides it: the program may show it again.
class ViewerWindow : public QWidget {
public:
    // Set by Impl::build; each one is checked before it is called, so an unset callback is
    // skipped.
    std::function<void()> onClose;
    std::function<void(bool)> onActivate;
    std::function<void(uint16_t, int32_t)> onNotice;

protected:
    // Accepting lets Qt hide the top-level window; onClose then runs HelpViewer::Close.
    void closeEvent(QCloseEvent* e) override {
        e->accept();
        if (onClose) onClose();
    }
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange && onActivate) onActivate(isActiveWindow());
        // Minimised (1) or maximised (2); out of an icon, the window has
        // its size again, also when that is the full screen.
        if (e->type() == QEvent::WindowStateChange && onNotice) {
            // A restore from maximised sends only the size notice, because the window is then
            // neither minimised nor maximised.
            if (isMinimized()) {
                onNotice(HELP_NOTICE_MINMAX, 1);
            } else {
                if (isMaximized()) onNotice(HELP_NOTICE_MINMAX, 2);
                onNotice(HELP_NOTICE_SIZE, 0);
            }
        }
        QWidget::changeEvent(e);
    }
    // Sized by the user or back from an icon straight to its full size.
    void resizeEvent(QResizeEvent* e) override {
        // While the window is minimised no size notice goes out, so the libraries never hear the
        // size of the icon.
        if (onNotice && !isMinimized()) onNotice(HELP_NOTICE_SIZE, 0);
        QWidget::resizeEvent(e);
    }
};

// Macro names and button ids are compared after this conversion, so "cb" and "CB" name the same
// macro, and the same holds for button ids.
std::string upper(std::string_view s) {
    return ToUpperCp1252(s);
}

} // namespace

struct HelpViewer::Impl {
    HelpViewer* self = nullptr;
    // The viewer's key in viewers() and the number its HelpLibraries are created with; it starts
    // at 1.
    uint32_t handle = 0;
    std::filesystem::path path;
    HelpFile file;
    std::unique_ptr<HelpLibraries> libraries;
    std::unique_ptr<ViewerWindow> window;
    QTabWidget* tabs = nullptr;
    QListWidget* contents = nullptr;
    QLineEdit* indexEdit = nullptr;
    QListWidget* indexList = nullptr;
    QLabel* note = nullptr;
    QTextBrowser* text = nullptr;
    QHBoxLayout* buttonBar = nullptr;
    std::map<std::string, QPushButton*> buttons; // upper-case ids
    std::unique_ptr<QFrame> popup;
    QTextBrowser* popupText = nullptr;
    // Index of the shown topic; -1 after Open or Close.
    int current = -1;
    int popupTopic = -1;
    // Set by SetPassive and applied by show() each time the window is shown.
    bool passive = false;
    // Toggled by the HELPONTOP macro.
    bool onTop = false;
    // Set only while Close runs, so a Close reached again during the termination notice returns at
    // once.
    bool closing = false;
    // Set by Close and cleared by Open, which also loads new libraries when it is set.
    bool ended = false;
    std::filesystem::path printFile;
    bool printing = false;
    // Topic indices collected between INITMPRINT and ENDMPRINT; printing is true only between
    // those two macros.
    std::vector<int> printTopics;
    std::function<void()> closed;
    // The libraries' tab pages: windows of the layer, by their handles.
    std::vector<HWND> pages;

    void build();
    void openTabs();
    void dropTabs();
    void show();
    void anchor(const QUrl& url);
    int32_t exec(const HelpMacroCall& call, bool& ok);
    bool runMacro(std::string_view macro, int depth);
    bool sameFile(std::string_view file) const;
    bool printCollected();

    ~Impl() {
        // Widgets cannot outlive the application object; at the very end of
        // the process they are left to it.
        if (!QApplication::instance()) {
            (void)window.release();
            (void)popup.release();
        }
        dropTabs();
    }
};

// Does nothing once the window exists, so the lists show the file as it was at the first show
// after Open. The contents list has one row per topic in file order, so a row number is a topic
// index; the click handlers and ShowTopic rely on that.
void HelpViewer::Impl::build() {
    if (window) return;
    window = std::make_unique<ViewerWindow>();
    window->setWindowTitle(Qs(file.Title().empty() ? "Hilfe" : file.Title()));
    window->resize(760, 520);
    // The user's close ends the viewer as Close does: its libraries hear it,
    // so a reader's navigator does not stay behind.
    window->onClose = [this] { self->Close(); };
    window->onActivate = [this](bool active) {
        if (libraries) libraries->Notify(HELP_NOTICE_ACTIVATE, active ? 1 : 0, 0);
    };
    window->onNotice = [this](uint16_t code, int32_t value) {
        if (libraries) libraries->Notify(code, value, 0);
    };
    // Widgets made with new belong to their Qt parents once they are added to the layouts; only
    // the window and the pop-up are held by unique_ptr.
    auto* layout = new QVBoxLayout(window.get());
    buttonBar = new QHBoxLayout;
    auto* inhalt = new QPushButton("&Inhalt");
    auto* index = new QPushButton("In&dex");
    buttonBar->addWidget(inhalt);
    buttonBar->addWidget(index);
    // The stretch stays last: CREATEBUTTON inserts at count() - 1, so the first macro button lands
    // at position 2, after Inhalt and Index.
    buttonBar->addStretch(1);
    layout->addLayout(buttonBar);
    note = new QLabel;
    note->setWordWrap(true);
    note->setStyleSheet("background:#fff4c0; border:1px solid #c8a400; padding:4px;");
    note->hide();
    layout->addWidget(note);
    auto* split = new QSplitter;
    tabs = new QTabWidget;
    contents = new QListWidget;
    for (const auto& t : file.Topics()) contents->addItem(Qs(t.title));
    tabs->addTab(contents, "Inhalt");
    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    indexEdit = new QLineEdit;
    indexList = new QListWidget;
    for (const auto& k : file.Keywords()) indexList->addItem(Qs(k));
    indexLayout->addWidget(new QLabel("Suchbegriff:"));
    indexLayout->addWidget(indexEdit);
    indexLayout->addWidget(indexList);
    tabs->addTab(indexPage, "Index");
    text = new QTextBrowser;
    // Links are not followed by the browser itself; anchorClicked hands them to anchor(), which
    // looks the name up as a topic.
    text->setOpenLinks(false);
    split->addWidget(tabs);
    split->addWidget(text);
    split->setStretchFactor(1, 1);
    // The list pane starts at 220 px and the text pane at 540 px; the stretch factor gives any
    // extra width to the text.
    split->setSizes({220, 540});
    layout->addWidget(split, 1);

    QObject::connect(inhalt, &QPushButton::clicked, [this] { self->ShowContents(); });
    QObject::connect(index, &QPushButton::clicked, [this] { self->ShowIndex({}, true); });
    QObject::connect(contents, &QListWidget::itemActivated,
                     [this](QListWidgetItem* item) { self->ShowTopic(contents->row(item)); });
    QObject::connect(contents, &QListWidget::itemClicked,
                     [this](QListWidgetItem* item) { self->ShowTopic(contents->row(item)); });
    // Typing only selects the first keyword that starts with the text; a topic is shown only when
    // an item is activated.
    QObject::connect(indexEdit, &QLineEdit::textEdited, [this](const QString& key) {
        const auto items = indexList->findItems(key, Qt::MatchStartsWith);
        if (!items.isEmpty()) indexList->setCurrentItem(items.front());
    });
    QObject::connect(indexList, &QListWidget::itemActivated, [this](QListWidgetItem* item) {
        // The first topic found for the keyword is shown; a keyword without a topic does nothing.
        const auto found = file.FindByKeyword(item->text().toStdString(), false);
        if (!found.empty()) self->ShowTopic(found.front());
    });
    QObject::connect(text, &QTextBrowser::anchorClicked, [this](const QUrl& url) { anchor(url); });
}

// Asks each library of a "Reiter" line that has no page yet for one.
void HelpViewer::Impl::openTabs() {
    // Before the window exists there is no tab widget, so no library is asked; show() asks again
    // later.
    if (!window) return;
    for (size_t i = 0; i < file.Tabs().size(); ++i) {
        // Tabs that already have a page are skipped, so a repeated call asks only the libraries
        // that gave nothing before.
        if (i < pages.size() && pages[i]) continue;
        pages.resize(file.Tabs().size(), 0);
        const HWND h = libraries->OpenTab(file.Tabs()[i].library);
        TWindow* page = TWindow::FromHandle(h);
        QWidget* w = page ? window_detail::WidgetOf(page) : nullptr;
        // A handle without a widget is not added: the page object is deleted, the slot stays 0,
        // and a later call asks the library again.
        if (!w) {
            delete page;
            continue;
        }
        pages[i] = h;
        tabs->addTab(w, Qs(file.Tabs()[i].caption));
    }
}

// The pages go before their window and before the libraries that made them.
void HelpViewer::Impl::dropTabs() {
    for (HWND h : pages) {
        TWindow* page = TWindow::FromHandle(h);
        if (!page) continue;
        if (QWidget* w = window_detail::WidgetOf(page); w && tabs)
            tabs->removeTab(tabs->indexOf(w));
        // Without an application object the page is left alone rather than deleted.
        if (QApplication::instance()) delete page;
    }
    pages.clear();
}

void HelpViewer::Impl::show() {
    build();
    // A page shows what its library knew when the window came up.
    if (!window->isVisible()) {
        dropTabs();
        openTabs();
    }
    window->setAttribute(Qt::WA_ShowWithoutActivating, passive);
    // Help asked for in a modal dialog belongs to that dialog: its modal
    // loop lets the viewer through, and the window manager keeps it above.
    QWidget* modal = QApplication::activeModalWidget();
    // A modal viewer window is not made its own transient parent.
    if (modal == window.get()) modal = nullptr;
    // Forces the native window, so windowHandle() is not null when the transient parent is set.
    window->winId();
    // A null parent clears the tie to a dialog from an earlier show.
    window->windowHandle()->setTransientParent(modal ? modal->window()->windowHandle() : nullptr);
    window->show();
    // A passive show neither restores the window from an icon, raises it nor activates it.
    if (!passive) {
        // A topic asked for is seen: a minimised viewer comes back.
        if (window->isMinimized())
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->raise();
        window->activateWindow();
    }
}

// Everything after the first colon is the topic name, so "thema:Start" shows topic "Start" and
// "popup:Start" opens it as a pop-up. A string without a colon is taken whole, and an unknown name
// is ignored.
void HelpViewer::Impl::anchor(const QUrl& url) {
    const QString s = url.toString();
    const int colon = s.indexOf(':');
    const std::string name = s.mid(colon + 1).toStdString();
    const int target = file.FindByName(name);
    if (target < 0) return;
    if (s.startsWith("popup:"))
        self->ShowPopup(target);
    else
        self->ShowTopic(target);
}

// Only the part before '>' counts, compared by file name alone and ignoring case:
// "hilfe/Kunde.hlp>haupt" matches an open "/x/KUNDE.HLP". An empty part means this file.
bool HelpViewer::Impl::sameFile(std::string_view f) const {
    const auto part = f.substr(0, f.find('>'));
    if (part.empty()) return true;
    return EqualNoCase(std::filesystem::path(std::string(part)).filename().string(),
                       path.filename().string());
}

// The list is emptied before printing, so a failed print does not carry its topics into the next
// round. An empty list counts as success without printing. A set print file sends the output to
// that PDF instead of the printer; a failure shows the error in a message box and returns false.
bool HelpViewer::Impl::printCollected() {
    std::vector<HelpTopicPrintout::Topic> topics;
    for (int i : printTopics) {
        const auto& t = file.Topics()[size_t(i)];
        topics.push_back({t.title, HelpFile::PlainText(t)});
    }
    printTopics.clear();
    if (topics.empty()) return true;
    HelpTopicPrintout printout(file.Title(), std::move(topics));
    TPrinter printer;
    const TPrintResult r =
        printFile.empty() ? printer.Print(printout) : printer.PrintToPdf(printout, printFile);
    if (!r) MessageBox(r.error, "Hilfe", MB_OK | MB_ICONSTOP);
    return r.ok;
}

// Returns the call's value and clears ok on failure. Built-in names are matched in upper case, and
// any other name goes on to the libraries with its original spelling. textArg clears ok for a
// missing or non-text argument. want demands an exact argument count and also returns false after
// an earlier failure.
int32_t HelpViewer::Impl::exec(const HelpMacroCall& c, bool& ok) {
    const std::string name = upper(c.name);
    const auto textArg = [&](size_t i) -> std::string {
        if (i >= c.args.size() || c.args[i].kind != HelpMacroArg::Kind::Text) {
            ok = false;
            return {};
        }
        return c.args[i].text;
    };
    const auto want = [&](size_t n) {
        if (c.args.size() != n) ok = false;
        return ok;
    };
    if (name == "JI" || name == "JUMPID" || name == "PI" || name == "POPUPID") {
        if (!want(2)) return 0;
        const std::string f = textArg(0), topic = textArg(1);
        if (!ok) return 0;
        // A topic in another file is passed on as a JI or PI macro with an empty file part, so
        // that file's viewer finds it as its own. For example, JI("kunde.hlp>x","start") becomes
        // WinHelpText("kunde.hlp", HELP_COMMAND, "JI(\"\",\"start\")").
        if (!sameFile(f)) {
            const std::string other = f.substr(0, f.find('>'));
            const std::string macro =
                (name[0] == 'P' ? "PI(\"\",\"" : "JI(\"\",\"") + topic + "\")";
            ok = Help().WinHelpText(other, HELP_COMMAND, macro);
            return ok;
        }
        const int target = file.FindByName(topic);
        // An unknown topic shows the contents with a note; the call gives 0 but leaves ok set.
        if (target < 0) {
            self->ShowContents("Das Thema \"" + topic + "\" gibt es in dieser Hilfedatei nicht.");
            return 0;
        }
        if (name[0] == 'P') return self->ShowPopup(target);
        self->ShowTopic(target);
        return 1;
    }
    if (name == "JC" || name == "JUMPCONTEXT") {
        // The context number is read from the second argument, which must be a number; the first
        // argument is not checked.
        if (!want(2) || c.args[1].kind != HelpMacroArg::Kind::Number) return ok = false;
        self->ShowContext(uint32_t(c.args[1].number));
        return 1;
    }
    // Accepted and ignored, with the value 1.
    if (name == "CW" || name == "CHANGEWINDOW" || name == "NS" || name == "NOSHOW") return 1;
    if (name == "CONTENTS") return self->ShowContents(), 1;
    if (name == "SEARCH") return self->ShowIndex({}, true), 1;
    if (name == "EXIT") return self->Close(), 1;
    if (name == "HELPONTOP") {
        onTop = !onTop;
        // Changing a window flag hides a shown widget in Qt, so the window is shown again if it
        // was visible or a topic was current.
        if (window) {
            window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
            if (window->isVisible() || current >= 0) show();
        }
        return 1;
    }
    if (name == "CREATEBUTTON" || name == "CB") {
        if (!want(3)) return 0;
        const std::string id = textArg(0), label = textArg(1), macro = textArg(2);
        if (!ok) return 0;
        build();
        // The slot for a new id starts out null; an existing id is relabelled and rewired instead
        // of getting a second button.
        auto*& b = buttons[upper(id)];
        if (!b) {
            b = new QPushButton;
            buttonBar->insertWidget(buttonBar->count() - 1, b);
        }
        b->setText(Qs(label));
        // Drops the earlier macro's connection, so a click runs only the latest macro.
        QObject::disconnect(b, nullptr, nullptr, nullptr);
        QObject::connect(b, &QPushButton::clicked, [this, macro] {
            self->RunMacro(macro);
            openTabs(); // the macro may have started what a page needs
        });
        return 1;
    }
    // Enable and disable are told apart by the first letter; DESTROYBUTTON also starts with 'D'
    // but is tested first. An unknown id fails.
    if (name == "EB" || name == "ENABLEBUTTON" || name == "DB" || name == "DISABLEBUTTON" ||
        name == "DESTROYBUTTON") {
        if (!want(1)) return 0;
        const auto it = buttons.find(upper(textArg(0)));
        if (!ok || it == buttons.end()) return ok = false;
        if (name == "DESTROYBUTTON") {
            delete it->second;
            buttons.erase(it);
        } else {
            it->second->setEnabled(name[0] == 'E');
        }
        return 1;
    }
    // The multi-topic print is a sequence: INITMPRINT starts the collection, each MPRINTID adds a
    // topic, and ENDMPRINT prints them all. MPRINTID without INITMPRINT, and ENDMPRINT without it,
    // both fail.
    if (name == "INITMPRINT") {
        printing = true;
        printTopics.clear();
        return 1;
    }
    if (name == "MPRINTID") {
        // Only the first argument is read; further arguments are not checked.
        const int target = file.FindByName(textArg(0));
        if (!ok || !printing || target < 0) return ok = false;
        printTopics.push_back(target);
        return 1;
    }
    if (name == "ENDMPRINT") {
        if (!printing) return ok = false;
        printing = false;
        return ok = printCollected();
    }
    if (name == "REGISTERROUTINE" || name == "RR") {
        if (!want(3)) return 0;
        const std::string lib = textArg(0), routine = textArg(1), sig = textArg(2);
        return ok = ok && libraries->Register(lib, routine, sig);
    }
    // The first argument must be a call, and its value picks the branch: nonzero runs argument 1,
    // zero runs argument 2. Without an ELSE part a zero condition gives branch 2, which is past
    // the two arguments, so nothing runs and the result is 1.
    if (name == "IF" || name == "IFTHEN" || name == "IFELSE" || name == "IFTHENELSE") {
        const bool otherwise = name.find("ELSE") != std::string::npos;
        if (!want(otherwise ? 3 : 2)) return 0;
        if (c.args[0].kind != HelpMacroArg::Kind::Call) return ok = false;
        // Only the first call in the condition argument is evaluated.
        const int32_t cond = exec(c.args[0].call.front(), ok);
        if (!ok) return 0;
        const size_t branch = cond ? 1 : 2;
        if (branch >= c.args.size()) return 1;
        const std::string macro = textArg(branch);
        return ok = ok && self->RunMacro(macro);
    }
    if (name == "NOT") {
        if (!want(1) || c.args[0].kind != HelpMacroArg::Kind::Call) return ok = false;
        // Returns 1 for a zero value and 0 for any nonzero value.
        return !exec(c.args[0].call.front(), ok);
    }
    // A routine registered through REGISTERROUTINE; a call with no result clears ok and gives 0.
    if (libraries->Has(c.name)) {
        const auto r = libraries->Call(c.name, c.args);
        if (!r) ok = false;
        return r.value_or(0);
    }
    ok = false;
    return 0;
}

// Handles count up from 1, so 0 never names a viewer; the viewer is registered at once, so
// FromHandle finds it.
HelpViewer::HelpViewer() : impl_(std::make_unique<Impl>()) {
    static uint32_t next = 0;
    impl_->self = this;
    impl_->handle = ++next;
    impl_->libraries = std::make_unique<HelpLibraries>(impl_->handle);
    viewers()[impl_->handle] = this;
}

HelpViewer::~HelpViewer() {
    // Unregistered first, so a callback during teardown finds no viewer and gets 0. The pages are
    // dropped before their libraries go.
    viewers().erase(impl_->handle);
    impl_->dropTabs();
    impl_->libraries.reset();
}

// Every check comes before any state is touched, so a failed Open leaves the current file and
// window as they were. A parse error with a line number reads, for example, "…: Zeile 12:
// message".
bool HelpViewer::Open(const std::filesystem::path& path, std::string* error) {
    const auto fail = [&](const std::string& why) {
        if (error)
            *error = "Die Hilfedatei " + path.string() + " kann nicht gelesen werden: " + why;
        return false;
    };
    const FileContents bytes = ReadWholeFile(path, HelpFile::kMaxBytes);
    if (!bytes) return fail(bytes.error);
    HelpFileError e;
    HelpFile f = HelpFile::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.bytes.data()), bytes.bytes.size()),
        &e);
    if (!f.IsValid())
        return fail(e.line ? "Zeile " + std::to_string(e.line) + ": " + e.message : e.message);
    // Computed before the path is replaced: a file was open and not ended, so the libraries hear
    // of the change after the switch.
    const bool changed = !impl_->path.empty() && !impl_->ended;
    impl_->dropTabs();
    // Pages are dropped first because they sit in this window; the next show builds the window
    // from the new file.
    impl_->window.reset();
    impl_->popup.reset();
    impl_->buttons.clear();
    impl_->current = impl_->popupTopic = -1;
    // An ended viewer starts as a new one: its libraries are loaded anew and
    // hear their first notices again.
    if (impl_->ended) impl_->libraries = std::make_unique<HelpLibraries>(impl_->handle);
    impl_->path = path;
    impl_->file = std::move(f);
    impl_->ended = false;
    if (changed) impl_->libraries->Notify(HELP_NOTICE_FILE, 1, 0);
    // Start macros run in order; their failures do not make Open fail.
    for (const auto& m : impl_->file.StartMacros()) RunMacro(m);
    return true;
}

const std::filesystem::path& HelpViewer::FilePath() const {
    return impl_->path;
}
const HelpFile& HelpViewer::File() const {
    return impl_->file;
}

bool HelpViewer::Command(uint32_t command, uint32_t data) {
    // Without a parsed file no command is served.
    if (!impl_->file.IsValid()) return false;
    switch (command) {
    case HELP_CONTEXT:
        ShowContext(data);
        return true;
    case HELP_CONTEXTPOPUP:
    // A known context opens as a pop-up; an unknown one goes through ShowContext and shows the
    // contents with a note.
    case HELP_CONTEXTMENU: {
        const int t = impl_->file.FindByContext(data);
        if (t >= 0) return ShowPopup(t);
        ShowContext(data);
        return true;
    }
    case HELP_CONTENTS:
        ShowTopic(impl_->file.ContentsTopic());
        impl_->tabs->setCurrentIndex(0);
        return true;
    case HELP_FINDER:
        ShowContents();
        return true;
    case HELP_HELPONHELP:
        ShowTopic(impl_->file.HelpOnHelpTopic() >= 0 ? impl_->file.HelpOnHelpTopic()
                                                     : impl_->file.ContentsTopic());
        return true;
    // Accepted without any effect.
    case HELP_SETCONTENTS:
        return true;
    case HELP_QUIT:
        Close();
        return true;
    default:
        return false;
    }
}

// Other commands are served by the numeric overload with data 0.
bool HelpViewer::Command(uint32_t command, std::string_view text) {
    if (!impl_->file.IsValid()) return false;
    switch (command) {
    case HELP_KEY:
    case HELP_PARTIALKEY:
        ShowIndex(text, command == HELP_PARTIALKEY);
        return true;
    case HELP_COMMAND:
        return RunMacro(text);
    default:
        return Command(command, 0u);
    }
}

void HelpViewer::ShowContext(uint32_t context) {
    const int t = impl_->file.FindByContext(context);
    if (t >= 0)
        ShowTopic(t);
    else
        ShowContents("Zur Kontextnummer " + std::to_string(context) +
                     " gibt es in dieser Hilfedatei kein Thema. Hier ist der Inhalt.");
}

// An index out of range is ignored without showing anything. The note is cleared so it does not
// outlive its topic, and the libraries hear the 1-based number after the topic is shown.
void HelpViewer::ShowTopic(int index) {
    auto& d = *impl_;
    if (index < 0 || size_t(index) >= d.file.Topics().size()) return;
    d.build();
    d.note->hide();
    d.note->clear();
    d.current = index;
    d.text->setHtml(topicHtml(d.file.Topics()[size_t(index)]));
    d.contents->setCurrentRow(index);
    d.show();
    d.libraries->Notify(HELP_NOTICE_JUMPED, int32_t(CurrentTopicNumber()), 0);
}

void HelpViewer::ShowContents(std::string_view note) {
    auto& d = *impl_;
    // The note is set after ShowTopic, because ShowTopic hides and clears it.
    ShowTopic(d.file.ContentsTopic());
    d.tabs->setCurrentIndex(0);
    if (!note.empty()) {
        d.note->setText(Qs(note));
        d.note->show();
    }
}

// The frame is built once with Qt::Popup and reused. The text is laid out 380 px wide, and the
// height is the text height plus 16, capped at 400: 250 gives 400×266 and 500 gives 400×400.
bool HelpViewer::ShowPopup(int index) {
    auto& d = *impl_;
    if (index < 0 || size_t(index) >= d.file.Topics().size()) return false;
    d.build();
    if (!d.popup) {
        d.popup = std::make_unique<QFrame>(nullptr, Qt::Popup);
        d.popup->setFrameStyle(QFrame::Box);
        auto* l = new QVBoxLayout(d.popup.get());
        l->setContentsMargins(2, 2, 2, 2);
        d.popupText = new QTextBrowser;
        d.popupText->setOpenLinks(false);
        d.popupText->setStyleSheet("background:#ffffe8;");
        l->addWidget(d.popupText);
        QObject::connect(d.popupText, &QTextBrowser::anchorClicked,
                         [&d](const QUrl& url) { d.anchor(url); });
    }
    d.popupTopic = index;
    d.popupText->setHtml(topicHtml(d.file.Topics()[size_t(index)]));
    d.popupText->document()->setTextWidth(380);
    const int h = int(d.popupText->document()->size().height()) + 16;
    d.popup->resize(400, std::min(h, 400));
    // A hidden window is replaced by the rectangle (200,200,760,520), whose centre is (579,459),
    // so the pop-up goes to (379,399); it is centred horizontally and its top sits 60 px above the
    // centre.
    const QRect area = d.window->isVisible() ? d.window->geometry() : QRect(200, 200, 760, 520);
    d.popup->move(area.center() - QPoint(200, 60));
    d.popup->show();
    return true;
}

void HelpViewer::ShowIndex(std::string_view key, bool partial) {
    auto& d = *impl_;
    // An exact key with exactly one topic goes straight to that topic; otherwise the index tab
    // opens.
    if (!partial) {
        const auto found = d.file.FindByKeyword(key, false);
        if (found.size() == 1) {
            ShowTopic(found.front());
            return;
        }
    }
    // With no topic shown yet, the contents topic fills the text pane beside the index.
    if (d.current < 0) ShowTopic(d.file.ContentsTopic());
    d.build();
    d.show();
    d.tabs->setCurrentIndex(1);
    d.indexEdit->setText(Qs(key));
    // setText does not emit textEdited, so the keyword is selected here rather than by the edit
    // handler.
    const auto items = d.indexList->findItems(Qs(key), Qt::MatchStartsWith);
    if (!items.isEmpty()) d.indexList->setCurrentItem(items.front());
    d.indexEdit->setFocus();
}

bool HelpViewer::RunMacro(std::string_view macro) {
    return impl_->runMacro(macro, 0);
}

// Each call runs even after an earlier one failed; the result is true only if all of them
// succeeded. A macro that does not parse runs nothing.
bool HelpViewer::Impl::runMacro(std::string_view macro, int depth) {
    const auto calls = ParseHelpMacro(macro);
    if (!calls) return false;
    bool all = true;
    for (const auto& c : *calls) {
        bool ok = true;
        exec(c, ok);
        all = all && ok;
    }
    return all;
}

void HelpViewer::Close() {
    auto& d = *impl_;
    if (d.closing) return;
    d.closing = true;
    // The libraries hear the end first, before the windows are hidden.
    d.libraries->Notify(HELP_NOTICE_TERM, 0, 0);
    if (d.popup) d.popup->hide();
    if (d.window) d.window->hide();
    d.current = -1;
    d.closing = false;
    d.ended = true;
    // The handler runs last, when the viewer already reports itself as ended.
    if (d.closed) d.closed();
}

bool HelpViewer::IsEnded() const {
    return impl_->ended;
}

bool HelpViewer::IsShown() const {
    return impl_->window && impl_->window->isVisible();
}
int HelpViewer::CurrentTopic() const {
    return impl_->current;
}
uint32_t HelpViewer::CurrentTopicNumber() const {
    return impl_->current < 0 ? 0 : uint32_t(impl_->current + 1);
}
std::string HelpViewer::Note() const {
    // Checks visibility relative to the window, so the note is reported even while the window
    // itself is hidden.
    return impl_->note && impl_->note->isVisibleTo(impl_->window.get())
               ? impl_->note->text().toStdString()
               : std::string();
}
int HelpViewer::PopupTopic() const {
    // Once the pop-up has closed, this reports -1 even though popupTopic keeps the last index.
    return impl_->popup && impl_->popup->isVisible() ? impl_->popupTopic : -1;
}
bool HelpViewer::IndexShown() const {
    // Tab 1 is the index page built by build().
    return impl_->tabs && impl_->tabs->currentIndex() == 1;
}
std::string HelpViewer::IndexKey() const {
    return impl_->indexEdit ? impl_->indexEdit->text().toStdString() : std::string();
}
bool HelpViewer::ButtonEnabled(std::string_view id) const {
    const auto it = impl_->buttons.find(upper(id));
    return it != impl_->buttons.end() && it->second->isEnabled();
}
void HelpViewer::RaiseWindow() {
    QWidget* w = impl_->window.get();
    if (!w || !w->isVisible()) return;
    w->raise();
}
void HelpViewer::HideWindow() {
    if (impl_->window) impl_->window->hide();
}
uint32_t HelpViewer::NativeWindow() const {
    const QWidget* w = impl_->window.get();
    return w && w->isVisible() ? uint32_t(w->internalWinId()) : 0;
}
bool HelpViewer::IsOnTop() const {
    return impl_->onTop;
}
void HelpViewer::SetPassive(bool passive) {
    impl_->passive = passive;
}
bool HelpViewer::IsPassive() const {
    return impl_->passive;
}
void HelpViewer::SetPrintFile(const std::filesystem::path& pdf) {
    impl_->printFile = pdf;
}
void HelpViewer::SetClosedHandler(std::function<void()> handler) {
    impl_->closed = std::move(handler);
}

// The pop-up is painted over the window's picture at its offset from the window, clamped to fit:
// at offset x 700, with a 760 px image and a 400 px pop-up, it lands at x 360. A pop-up wider than
// the image is placed at 0.
bool HelpViewer::SaveImage(const std::filesystem::path& png) const {
    auto& d = *impl_;
    if (!d.window) return false;
    QImage image = d.window->grab().toImage();
    if (d.popup && d.popup->isVisible()) {
        const QPixmap pop = d.popup->grab();
        QPoint at = d.popup->pos() - d.window->pos();
        at.setX(std::clamp(at.x(), 0, std::max(0, image.width() - pop.width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, image.height() - pop.height())));
        QPainter p(&image);
        p.drawPixmap(at, pop);
    }
    return image.save(QString::fromStdString(png.string()));
}

uint32_t HelpViewer::Handle() const {
    return impl_->handle;
}

HelpViewer* HelpViewer::FromHandle(uint32_t handle) {
    const auto it = viewers().find(handle);
    return it == viewers().end() ? nullptr : it->second;
}

namespace {

// The main and top window queries both answer with the viewer's handle; an unknown handle or item
// gives 0.
uint32_t getInfo(uint32_t handle, uint16_t item, uint32_t) {
    HelpViewer* v = HelpViewer::FromHandle(handle);
    if (!v) return 0;
    switch (item) {
    case HELP_INFO_VERSION:
        return 0x0400;
    case HELP_INFO_MAINWINDOW:
    case HELP_INFO_TOPWINDOW:
        return handle;
    case HELP_INFO_TOPIC:
        return v->CurrentTopicNumber();
    default:
        return 0;
    }
}

// A null file or text counts as empty. A file named by another file name, compared ignoring case,
// goes to that file's viewer through Help(). A null text uses the numeric command with data 0.
uint32_t helpApi(uint32_t handle, const char* file, uint32_t command, const char* text) {
    HelpViewer* v = HelpViewer::FromHandle(handle);
    if (!v) return 0;
    const std::string_view f = file ? file : "";
    const std::string_view t = text ? text : "";
    const bool own =
        f.empty() || EqualNoCase(std::filesystem::path(std::string(f)).filename().string(),
                                 v->FilePath().filename().string());
    if (!own) return Help().WinHelpText(f, command, t);
    return text ? v->Command(command, t) : v->Command(command, 0u);
}

// Copies at most size - 1 characters plus a terminator and always returns the full length, so a
// 20-character path in a 10-byte buffer gets 9 characters and the return value 20. A null buffer
// or a size of 0 only returns the length.
size_t currentFile(uint32_t handle, char* buffer, size_t size) {
    HelpViewer* v = HelpViewer::FromHandle(handle);
    if (!v || v->FilePath().empty()) return 0;
    const std::string p = v->FilePath().string();
    if (buffer && size > 0) {
        const size_t n = std::min(p.size(), size - 1);
        std::memcpy(buffer, p.data(), n);
        buffer[n] = 0;
    }
    return p.size();
}

} // namespace

const HelpViewerCallbacks& HelpViewerCallbackTable() {
    // Built once; the order of the entries is getInfo, helpApi, currentFile.
    static const HelpViewerCallbacks table{&getInfo, &helpApi, &currentFile};
    return table;
}
