/*
 * Shows the document's shown topics as an outline tree and keeps that tree in step with a linked
 * help viewer through the lmb link functions and a MessagePort. rowItems_ maps each tree row to
 * its item index and rowOf maps back, so fillTree must run whenever the set of shown items
 * changes. LinkWindow is 0 until SetupWindow has made the port, so StartLink must come after it.
 * Viewer traffic arrives in linkMessage, which routes commands, answers requests and passes
 * notices to notice(). end() tears the link down once and then calls the end handler. The free
 * functions at the end place a dialog beside the tree, convert rectangles to and from 1/1023
 * desktop units and stack the frame with the viewer.
 */
#include "lmbpilot32/CNavView.h"

#include "lmbhook32/LinkProcess.h"
#include "lmbhook32/NavigatorTabPage.h"
#include "lmbhook32/OutlineMenu.h"
#include "lmbhook32/OutlinePictures.h"
#include "lmbhook32/lmbhook32.h"
#include "lmbpilot32/CNavDoc.h"
#include "lmbpilot32/NavMacros.h"
#include "lmbpilot32/NavSettings.h"
#include "platform/base/TextCompare.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/ReferenceScreen.h"
#include "platform/ipc/MessagePort.h"
#include "platform/services/HelpViewerLink.h"
#include "platform/services/MessageBox.h"
#include "platform/tree/TreeControl.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/Menu.h"
#include "platform/window/PopupMenu.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/ZOrder.h"

#include <cmath>
#include <cstring>

namespace {
// Control id under which the tree's notifications are routed to this view.
constexpr int kTreeId = 1000;
} // namespace

CNavView::CNavView(TWindow* parent, CNavDoc& doc, bool authorMode)
    : TWindow(parent), doc_(doc), author_(authorMode), autoSync_(doc.Values.AutoSync != 0) {
    tree_ = new TTreeControl(this, kTreeId);
    ShowOutlinePictures(*tree_);
    // Rows outside rowItems_ are ignored. Choosing the selected topic again does nothing unless
    // preview mode hid the viewer. forceJump_ makes DisplayTopic jump even when the viewer already
    // shows the topic.
    Responses().Notify(kTreeId, TN_SELCHANGE, [this] {
        // A selection made with the mouse displays the topic; in preview
        // mode it shows the viewer again that preview mode hid.
        const int row = tree_->GetSelectedItem();
        if (row < 0 || size_t(row) >= rowItems_.size()) return;
        const int item = rowItems_[size_t(row)];
        if (item == selected_ && !(preview_ && viewerHiddenByPreview_)) return;
        if (preview_) forceJump_ = true;
        DisplayTopic(item);
    });
    // A click on the topic already chosen brings back the viewer that
    // preview mode hid: the selection does not change for it.
    Responses().Notify(kTreeId, TN_CELLCLICK, [this] {
        const int row = tree_->GetSelectedItem();
        if (!preview_ || !viewerHiddenByPreview_ || row < 0 || size_t(row) >= rowItems_.size() ||
            rowItems_[size_t(row)] != selected_)
            return;
        forceJump_ = true;
        DisplayTopic(selected_);
    });
    // DisplayTopic ignores the call when selected_ is not a jump target.
    Responses().Notify(kTreeId, TN_ROWACTIVATE, [this] { DisplayTopic(selected_); });
    // The tree selected the row under the mouse (and showed its topic).
    Responses().Notify(kTreeId, TN_RIGHTCLICK, [this] {
        TMenu menu(OutlineMenu());
        TrackPopupMenu(menu, GetMessagePos(), *this);
    });
}

CNavView::~CNavView() {
    // No port means either SetupWindow never ran or end() has already reset it, so there is no
    // link to quit.
    if (!port_) return;
    // The author's viewer was started for the navigator: it ends with it.
    if (author_ && !ended_ && !LinkedViewerGone()) runMacro("Exit()");
    lmbQuitLinkApp();
}

namespace {
constexpr uint32_t kViewerWatch = 1;
constexpr uint32_t kViewerWatchMilliseconds = 2000;
} // namespace

void CNavView::SetupWindow() {
    TWindow::SetupWindow();
    // The port's Id is the link window given to lmbInitLinkApp, and every message it receives goes
    // to linkMessage.
    port_ = std::make_unique<MessagePort>(
        [this](uint32_t m, uint32_t w, int32_t l) { return linkMessage(m, w, l); });
    // The reader's navigator lives for its viewer: a viewer that ends without
    // its notice (its program crashed or ended at once) must not leave it.
    if (!author_) SetTimer(kViewerWatch, kViewerWatchMilliseconds);
}

void CNavView::EvTimer(uint32_t timerId) {
    if (timerId != kViewerWatch) return TWindow::EvTimer(timerId);
    // Checked every 2000 ms. The timer is stopped before end(), so no later tick repeats the call.
    if (LinkedViewerGone()) {
        KillTimer(kViewerWatch);
        end();
    }
}

void CNavView::EvSize(uint32_t, const TSize& size) {
    // A size message can come before the tree exists; once it does, the tree fills the whole
    // client area.
    if (tree_->IsCreated()) tree_->MoveWindow(TRect(0, 0, size.cx, size.cy));
}

int32_t CNavView::LinkWindow() const {
    return port_ ? port_->Id() : 0;
}

// Hidden topics get no row, so rows and item indices differ: with items 0, 1 and 2 and item 1
// hidden, rowItems_ is {0, 2}. Text is cut to 259 characters, and depths 0 and 1 both become tree
// level 0.
void CNavView::fillTree() {
    tree_->DeleteAll();
    rowItems_.clear();
    for (size_t i = 0; i < doc_.Items.size(); ++i) {
        if (!doc_.IsShown(int(i))) continue;
        const CNavItem& it = doc_.Items[i];
        const int row = tree_->AddItem(it.ShownText().substr(0, 259));
        tree_->SetLevel(row, std::max(0, int(it.OutlineDepth) - 1));
        rowItems_.push_back(int(i));
    }
    ApplyColors();
}

// The viewer's tab page asks for the outline: each shown topic goes into its
// tree through the insertion block, under the row of its parent.
void CNavView::fillTab(int32_t tree, uint32_t address) {
    using namespace tab_insert;
    // The address comes from the viewer's side. It is rebased and mapped, and both the first and
    // the last byte of the block must map before anything is written.
    if (!lmbRebasePointer(&address)) return;
    auto* block = static_cast<uint8_t*>(lmbLinkPointer(address));
    if (!block || !lmbLinkPointer(address + kBlockSize - 1)) return;
    const auto put = [&](uint32_t offset, uint32_t v) { std::memcpy(block + offset, &v, 4); };
    const uint32_t text = lmbLinkAddress(block + kBuffer);
    // Resizing to the level drops deeper rows, and the level is capped at the stack's size. A jump
    // from depth 1 to depth 3 therefore nests only one level deeper.
    std::vector<uint32_t> parents; // the last row of each level
    for (size_t i = 0; i < doc_.Items.size(); ++i) {
        if (!doc_.IsShown(int(i))) continue;
        const CNavItem& it = doc_.Items[i];
        const size_t level =
            std::min(size_t(std::max(0, int(it.OutlineDepth) - 1)), parents.size());
        parents.resize(level);
        put(kParent, level ? parents.back() : kRoot);
        put(kInsertAfter, kLast);
        put(kMask, 0x27); // text, image, selected image, item data
        put(kText, text);
        put(kTextMax, kBufferSize);
        // A book for a topic with subtopics, else a page.
        const uint32_t image = doc_.HasShownSubtopics(int(i)) ? 0 : 2;
        put(kImage, image);
        put(kSelectedImage, image);
        put(kChildren, 0);
        put(kParam, uint32_t(i));
        // The same buffer in the block is reused for every insert: the text and its terminator are
        // copied in again before each message.
        const std::string shown = it.ShownText().substr(0, kBufferSize - 1);
        std::memcpy(block + kBuffer, shown.c_str(), shown.size() + 1);
        // A zero or missing reply stops the fill, and the remaining topics are left out.
        const int32_t row = SendPortMessage(tree, kInsertItem, 0, int32_t(address)).value_or(0);
        if (!row) return;
        parents.push_back(uint32_t(row));
    }
}

void CNavView::ApplyColors() {
    const TColor text(doc_.Values.TextColor), back(doc_.Values.BackgroundColor);
    tree_->SetBackgroundColor(back);
    // Every row's first cell gets the same pair of colors as the background.
    for (int r = 0; r < tree_->GetCount(); ++r) tree_->SetCellColors(r, 0, {back, text});
}

void CNavView::SetTreeFont(const NavFont& font) {
    // Points to pixels at the screen's resolution; negative: character height.
    fontHeight_ = -int32_t(std::lround(font.Size * kReferenceScreenDpi / 72.0f));
    fontStyle_ = {font.Name, font.Bold, font.Italic};
    tree_->SetWindowFont(TFont(font.Name, fontHeight_, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL,
                               DEFAULT_PITCH | FF_DONTCARE, font.Italic ? 1 : 0));
}

NavFont CNavView::TreeFont() const {
    NavFont f;
    f.Name = fontStyle_.Name;
    f.Bold = fontStyle_.Bold;
    f.Italic = fontStyle_.Italic;
    // The reverse rounds to one decimal: -13 at 96 dpi gives 9.75, shown as 9.8, so a round trip
    // need not give back the exact size. A height of 0 keeps NavFont's default size.
    if (fontHeight_ != 0)
        f.Size =
            std::round(float(std::abs(fontHeight_)) * 72.0f / kReferenceScreenDpi * 10.0f) / 10.0f;
    return f;
}

int CNavView::rowOf(int item) const {
    for (size_t r = 0; r < rowItems_.size(); ++r)
        if (rowItems_[r] == item) return int(r);
    return -1;
}

bool CNavView::StartLink() {
    // The selection and the parent button are cleared before refilling, so Sync can choose the
    // viewer's topic afresh.
    selected_ = current_ = -1;
    parentButton_.clear();
    fillTree();
    const CNavDocValues& v = doc_.Values;
    SetTreeFont({v.FontName, v.FontSize, v.Bold != 0, v.Italic != 0});
    // A file without a help file (the author's auto-load file) links to none.
    if (doc_.HelpPath().empty() || v.HelpFileName.empty()) return true;
    // An empty start macro goes to lmbInitLinkApp with its flag at 0.
    const std::string macro = author_ ? JumpMacro(doc_, 0) : std::string();
    // The reader's navigator never starts its viewer again (option 0).
    const bool linked = lmbInitLinkApp(LinkWindow(), doc_.HelpPath().c_str(), author_ ? 1 : 0,
                                       macro.empty() ? 0 : 1, macro.c_str()) != 0;
    // A reader's viewer that died while the navigator started is no link either.
    if (!linked || (!author_ && LinkedViewerGone())) {
        if (!author_) {
            // The program ends after the message, not from under it.
            KillTimer(kViewerWatch);
            // With ended_ set, a later end() returns at once and the destructor skips its Exit()
            // macro.
            ended_ = true;
        }
        MessageBox("Can't initiate connection with WinHelp", "Lumbra Navigator",
                   MB_OK | MB_ICONSTOP);
        lmbQuitLinkApp();
        return false;
    }
    // After a successful link, the tree selects the viewer's current topic.
    Sync();
    return true;
}

void CNavView::Refill() {
    selected_ = current_ = -1;
    fillTree();
    Sync();
}

int32_t CNavView::viewerTopic() const {
    return lmbLGetInfo(HELP_INFO_TOPIC, 0);
}

void CNavView::runMacro(const std::string& macro) {
    // An empty macro is skipped, so callers may pass JumpMacro's empty result directly.
    if (!macro.empty()) lmbHelpCommand(doc_.HelpPath().c_str(), macro.c_str());
}

void CNavView::SelectTopic(int item) {
    // An invalid item becomes -1. A valid but hidden item has no row: the tree selection is
    // cleared while selected_ keeps the item. selected_ is set before the tree's selection
    // changes, so a selection notice for this row finds item == selected_ and does not jump again.
    selected_ = doc_.IsValid(item) ? item : -1;
    const int row = rowOf(selected_);
    if (row >= 0) {
        // Rows above it open so that it shows.
        for (int p = doc_.Parent(selected_); p >= 0; p = doc_.Parent(p))
            if (int r = rowOf(p); r >= 0) tree_->Expand(r, true);
        tree_->SelectItem(row);
    } else {
        tree_->SetSelection(false, -1);
    }
    if (selectHandler_) selectHandler_(selected_);
}

void CNavView::DisplayTopic(int item) {
    if (!doc_.IsTarget(item)) return;
    // A jump is made only when the viewer shows another topic, when the topic number is 0, or when
    // forceJump_ is set. With the viewer on 42 and an item numbered 42, only the selection
    // changes.
    if (viewerTopic() != doc_.Items[size_t(item)].TopicNumber ||
        doc_.Items[size_t(item)].TopicNumber == 0 || forceJump_) {
        runMacro(JumpMacro(doc_, item));
        viewerHiddenByPreview_ = false;
    }
    SelectTopic(item);
}

void CNavView::Sync() {
    const int32_t topic = viewerTopic();
    int item = selected_;
    // A selection that already matches the viewer's topic is kept, so with duplicate topic numbers
    // it does not move to the first match.
    if (!doc_.IsValid(item) || doc_.Items[size_t(item)].TopicNumber != topic)
        item = doc_.FindByTopicNumber(topic);
    SelectTopic(item);
}

void CNavView::ExpandAll(bool expand) {
    for (int r = 0; r < tree_->GetCount(); ++r)
        if (tree_->HasChildren(r)) tree_->Expand(r, expand);
}

bool CNavView::IsItemExpanded(int item) const {
    const int r = rowOf(item);
    return r >= 0 && tree_->IsExpanded(r);
}

void CNavView::PrintRange(int item, int mode) {
    int from = 0, to = 0;
    if (!doc_.PrintRange(item, mode, from, to)) return;
    // PrintStepMacro's end step clears this text again.
    if (status_) status_("Printing...");
    runMacro(PrintRangeMacro(from, to));
}

void CNavView::end() {
    // end() can be called more than once; only the first call quits the link, drops the port so
    // linkMessage gets no more messages, and then calls the end handler.
    if (ended_) return;
    ended_ = true;
    lmbQuitLinkApp();
    port_.reset();
    if (end_) end_();
}

void CNavView::notice(uint32_t code, uint32_t value) {
    // Notices the viewer sent before it ended come after its end: a reader's
    // navigator must not start the viewer again to answer them.
    if (!author_ && LinkedViewerGone()) {
        end();
        return;
    }
    switch (code) {
    case HELP_NOTICE_MINMAX:
        // The reader's navigator goes with its viewer.
        if (!author_ && value == 1 && GetParent()) {
            GetParent()->ShowWindow(SW_HIDE);
            hiddenForViewer_ = true;
        }
        break;
    case HELP_NOTICE_SIZE:
        if (!hiddenForViewer_) break;
        hiddenForViewer_ = false;
        // The frame is not restored when the program itself hid it or when the frame is minimized.
        if (TWindow* frame = GetParent();
            frame && !(hiddenByProgram_ && hiddenByProgram_()) && !frame->IsIconic())
            frame->ShowWindow(SW_RESTORE);
        break;
    case HELP_NOTICE_ACTIVATE:
        viewerActivated(value == 1);
        break;
    case HELP_NOTICE_TERM:
        if (!author_) end();
        break;
    case HELP_NOTICE_JUMPED: {
        // current_ is updated on every jump, whether or not AutoSync is on, but only to topics
        // that are shown.
        if (autoSync_) Sync();
        const int item = doc_.FindByTopicNumber(viewerTopic());
        if (doc_.IsShown(item)) current_ = item;
        // Once LMB_PARENTBUTTON has named a button, each jump runs EB for a topic with a parent
        // and DB for one without.
        if (!parentButton_.empty() && item >= 0)
            runMacro((doc_.Parent(item) >= 0 ? "EB(\"" : "DB(\"") + parentButton_ + "\")");
        break;
    }
    case HELP_NOTICE_FILE: {
        std::string file;
        uint32_t address = value;
        if (value && lmbRebasePointer(&address))
            if (const char* p = static_cast<const char*>(lmbLinkPointer(address))) file = p;
        // The viewer's string is freed after it is read. A value of 0 leaves file empty, which
        // ends a reader's navigator whose help path is not empty.
        if (value) lmbFree(lmbLinkPointer(address));
        // The viewer may spell the path in another case.
        if (!author_ && !EqualNoCase(file, doc_.HelpPath())) end();
        break;
    }
    default:
        break;
    }
}

void CNavView::viewerActivated(bool active) {
    // While the program has hidden the frame, activation changes nothing.
    if (hiddenByProgram_ && hiddenByProgram_()) return;
    TWindow* frame = GetParent();
    if (active) {
        forceJump_ = false;
        // The frame is not restacked when it is always on top or minimized.
        if (!frame || (alwaysOnTop_ && alwaysOnTop_()) || frame->IsIconic()) return;
        if (frame->IsWindowVisible()) StackWithViewer(*frame, true);
        return;
    }
    // On deactivation in preview mode, the viewer is hidden and LMB_SHOW is posted to this view's
    // own port, so the navigator shows again after the current message.
    if (!preview_ || forceJump_) return;
    if (lmbViewerWindow(LMB_VIEWER_ONTOP) == 1) runMacro("HelpOnTop()");
    lmbViewerWindow(LMB_VIEWER_HIDE);
    viewerHiddenByPreview_ = true;
    if (port_) PostPortMessage(port_->Id(), LMB_SHOW, 0, 0);
}

int32_t CNavView::linkMessage(uint32_t msg, uint32_t wParam, int32_t lParam) {
    switch (msg) {
    case WM_COMMAND:
        // A command for the navigator's frame, which routes it to the view.
        if (TWindow* frame = GetParent())
            frame->EvCommand(int(wParam), 0, 0);
        else
            EvCommand(int(wParam), 0, 0);
        return 1;
    case LMB_SHOW:
        // show_ returns true when the program had hidden the frame; without a handler, the frame
        // is simply shown. In both cases the tree takes the focus.
        if (show_) {
            // Back after the program hid it: the outline starts closed at
            // the viewer's topic.
            if (show_()) {
                ExpandAll(false);
                Sync();
            }
        } else if (auto* frame = GetParent()) {
            frame->ShowWindow(SW_SHOWNORMAL);
        }
        tree_->SetFocus();
        return 0;
    case LMB_PARENTTOPIC: {
        // In step with the viewer and in sight, the outline's own Parent
        // command; else the parent of the viewer's topic, the outline left as it is.
        if (autoSync_ && GetParent() && GetParent()->IsWindowVisible()) {
            GetParent()->EvCommand(CM_NAV_PARENT, 0, 0);
            return 0;
        }
        // A viewer topic that is not found gives Parent(-1) == -1, so nothing jumps.
        const int parent = doc_.Parent(doc_.FindByTopicNumber(viewerTopic()));
        if (parent >= 0) runMacro(JumpMacro(doc_, parent));
        return 0;
    }
    case LMB_PARENTBUTTON: {
        uint32_t address = wParam;
        // When the address does not map, the previous button name stays.
        if (lmbRebasePointer(&address))
            if (const char* p = static_cast<const char*>(lmbLinkPointer(address)))
                parentButton_ = p;
        return 0;
    }
    case LMB_PRINTRANGE: {
        const std::string macro = PrintStepMacro(doc_, int(wParam), int(lParam), nullptr);
        if (macro.ends_with("EndMPrint()") && status_) status_("");
        runMacro(macro);
        return 0;
    }
    case LMB_ITEMMACRO: {
        const std::string m = JumpMacro(doc_, int(wParam));
        if (m.empty()) return 0;
        void* block = lmbAlloc(int32_t(m.size() + 1));
        if (!block) return 0;
        std::memcpy(block, m.c_str(), m.size() + 1);
        return int32_t(lmbLinkAddress(block));
    }
    case LMB_PRINT:
        // wParam is the print mode. Mode 2 passes item 0 because PrintRange needs a valid item, so
        // an empty document prints nothing.
        PrintRange(wParam == 2 ? 0 : int(lParam), int(wParam));
        return 0;
    case LMB_FILLTREE:
        fillTab(int32_t(wParam), uint32_t(lParam));
        return 0;
    case LMB_FRAMEVISIBLE:
        return GetParent() && GetParent()->IsWindowVisible() ? 1 : 0;
    default:
        // Notices occupy LMB_NOTICE to LMB_NOTICE + 10, and their code is the offset from
        // LMB_NOTICE.
        if (msg >= LMB_NOTICE && msg <= LMB_NOTICE + 10) notice(msg - LMB_NOTICE, wParam);
        return 0;
    }
}

bool CNavView::EvCommand(int id, HWND control, int notifyCode) {
    switch (id) {
    case CM_NAV_NEXT:
    case CM_NAV_PREVIOUS: {
        // With no selection, NextVisible returns -1, so Next and Previous do nothing until a topic
        // is selected.
        const int next = doc_.NextVisible(selected_, id == CM_NAV_NEXT ? +1 : -1);
        if (next >= 0) DisplayTopic(next);
        return true;
    }
    case CM_NAV_PARENT:
        if (const int p = doc_.Parent(selected_); p >= 0) DisplayTopic(p);
        return true;
    case CM_NAV_EXPANDALL:
    case CM_NAV_COLLAPSEALL:
        ExpandAll(id == CM_NAV_EXPANDALL);
        return true;
    case CM_NAV_EXPAND:
    case CM_NAV_COLLAPSE:
        if (const int r = rowOf(selected_); r >= 0) tree_->Expand(r, id == CM_NAV_EXPAND);
        return true;
    case CM_NAV_SYNC:
        Sync();
        return true;
    case CM_NAV_AUTOSYNC:
        // Only the view's flag changes; doc_.Values.AutoSync stays as it was.
        autoSync_ = !autoSync_;
        return true;
    case CM_NAV_PRINTTOPIC:
    case CM_NAV_PRINTSUBTOPICS:
    case CM_NAV_PRINTALL:
        // Nothing without a selected topic, also for all topics.
        PrintRange(selected_, id - CM_NAV_PRINTTOPIC);
        return true;
    default:
        return TWindow::EvCommand(id, control, notifyCode);
    }
}

void CNavView::EvCommandEnable(TCommandEnabler& ce) {
    switch (ce.GetId()) {
    case CM_NAV_NEXT:
    case CM_NAV_PREVIOUS:
        ce.Enable(doc_.NextVisible(selected_, ce.GetId() == CM_NAV_NEXT ? +1 : -1) >= 0);
        break;
    case CM_NAV_PARENT:
        ce.Enable(doc_.Parent(selected_) >= 0);
        break;
    case CM_NAV_AUTOSYNC:
        ce.Enable();
        ce.SetCheck(autoSync_);
        break;
    case CM_NAV_EXPANDALL:
    case CM_NAV_COLLAPSEALL:
    case CM_NAV_SYNC:
        ce.Enable();
        break;
    case CM_NAV_EXPAND:
    case CM_NAV_COLLAPSE: {
        const int r = rowOf(selected_);
        // Expand is enabled only for a collapsed row with children, and Collapse only for an
        // expanded one.
        ce.Enable(r >= 0 && tree_->HasChildren(r) &&
                  tree_->IsExpanded(r) == (ce.GetId() == CM_NAV_COLLAPSE));
        break;
    }
    case CM_NAV_PRINTSUBTOPICS:
        ce.Enable(doc_.HasShownSubtopics(selected_));
        break;
    case CM_NAV_PRINTTOPIC:
    case CM_NAV_PRINTALL:
        ce.Enable(doc_.IsValid(selected_));
        break;
    default:
        TWindow::EvCommandEnable(ce);
    }
}

// Tries the right, then below, then left, then above, and moves only one coordinate of p. With a
// screen width of 1024, a dialog width of 300 and a tree spanning 100 to 400, 200 < 724, so x
// becomes 400 because 700 ≤ 1024. If no side qualifies, p is returned unchanged.
TPoint PlaceBeside(const TRect& tree, const TSize& dialog, const TSize& screen, TPoint p) {
    const int w = dialog.cx, h = dialog.cy, W = screen.cx, H = screen.cy;
    if (tree.left + 100 < W - w)
        p.x = tree.right + w <= W ? tree.right : W - w;
    else if (tree.top + 100 < H - h)
        p.y = tree.bottom + h <= H ? tree.bottom : H - h;
    else if (tree.right - w > 100)
        p.x = tree.left < w ? 0 : tree.left - w;
    else if (tree.bottom - h > 100)
        p.y = tree.top < h ? 0 : tree.top - h;
    return p;
}

NavRect ToLogicalRect(const TRect& r, const TSize& desktop) {
    // x = 640 on a desktop 1280 wide gives 640 × 1023 / 1280 = 511.5, which rounds to 512. A zero
    // extent gives 0.
    const auto scale = [](int v, int extent) {
        return int16_t(extent > 0 ? std::lround(double(v) * 1023.0 / extent) : 0);
    };
    return {scale(r.left, desktop.cx), scale(r.top, desktop.cy), scale(r.right, desktop.cx),
            scale(r.bottom, desktop.cy)};
}

TRect ToScreenRect(const NavRect& n, const TSize& desktop) {
    const auto scale = [](int v, int extent) {
        // 512 on a desktop 1280 wide gives 640.4, which rounds to 640.
        return int32_t(std::lround(double(v) * extent / 1023.0));
    };
    return {scale(n.Left, desktop.cx), scale(n.Top, desktop.cy), scale(n.Right, desktop.cx),
            scale(n.Bottom, desktop.cy)};
}

void StackWithViewer(TWindow& frame, bool frameBehind) {
    const uint32_t viewer = uint32_t(lmbViewerWindow(LMB_VIEWER_NATIVE));
    const uint32_t own = NativeWindowId(frame);
    // With frameBehind, the frame goes behind the viewer; otherwise the viewer goes behind the
    // frame. The raise fallback is used only when there is no native window or the restack fails.
    if (viewer && own && (frameBehind ? StackBehind(own, viewer) : StackBehind(viewer, own)))
        return;
    // Without a window manager that restacks: the one that goes behind comes
    // to the front first.
    if (!frameBehind) {
        // The frame is raised only when the viewer's raise reports 1.
        if (lmbViewerWindow(LMB_VIEWER_RAISE) == 1) RaiseWindow(frame);
        return;
    }
    RaiseWindow(frame);
    lmbViewerWindow(LMB_VIEWER_RAISE);
}
