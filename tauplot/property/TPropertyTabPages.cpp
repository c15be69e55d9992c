// The tab strip's tabs and pages: adding, selecting with the pages' vetoes,
// pages made on demand, the checks and saving on OK.
#include "platform/services/MessageBox.h"
#include "platform/window/Application.h"
#include "platform/window/Mnemonic.h"
#include "platform/window/ResponseTable.h"
#include "tauplot/property/PropdlgKbd.h"
#include "tauplot/property/TPropertyDialog.h"
#include "tauplot/property/TPropertyPage.h"
#include "tauplot/property/TPropertyTab.h"

#include <set>

namespace {
// True when either on-demand style is set; the pages' windows are then made only when their tab
// becomes current, in SetPageFocus.
bool onDemand(Tab::Style s) {
    return s & (Tab::CreateOnDemand | Tab::CreateOnDemandAndKeepIt);
}
} // namespace

// A null title is stored as empty text, and an entry may have no page: such a tab selects nothing
// but still takes part in selection.
void TPropertyTab::Add(const char* title, TPropertyPage* page, int enabled) {
    Entries.push_back({title ? title : "", page, 0, enabled});
    if (!page) return;
    // The strip owns its pages and makes their windows itself.
    if (page->GetParent() != this) page->SetParent(this);
    // Auto-creation is off so that the page's window is not made along with the strip's children;
    // createPage makes it, either in SetupWindow or on demand.
    page->EnableAutoCreate(false);
}

TPropertyPage* TPropertyTab::GetPage(int index) const {
    if (index < 0 || index >= GetEntryCount()) return nullptr;
    return Entries[size_t(index)].Page;
}

// Does nothing for a null page or one already made; a new page starts hidden, and SetPageFocus
// later places and shows the current one.
void TPropertyTab::createPage(TPropertyPage* page) {
    if (!page || page->IsCreated()) return;
    page->Create();
    page->ShowWindow(SW_HIDE);
    placePage(page);
    if (Style & Tab::UseSmallFont) SetSmallFont(page);
}

void TPropertyTab::SetupWindow() {
    TControl::SetupWindow();
    SetTabStop(!(Style & Tab::WizardFrame));
    Responses().Message(WM_SETFOCUS, [this](WPARAM, LPARAM) {
        Invalidate(false); // the focus rectangle shows
        return TResult(0);
    });
    // Without an on-demand style every page's window is made up front; a page shared by several
    // entries (AllowDupPages) is made only once.
    if (!onDemand(Style))
        for (const auto& e : Entries) {
            if ((Style & Tab::AllowDupPages) && e.Page && e.Page->IsCreated()) continue;
            createPage(e.Page);
        }
    // The first tab that is both visible and enabled becomes current directly, without SelectTab,
    // so CanSelectTab, CanLeavePage and SaveData are not asked for it.
    for (int i = 0; i < GetEntryCount(); ++i)
        if (IsTabVisible(i) && IsTabEnabled(i)) {
            Current = i;
            dialog()->TabSelected(i);
            if (auto* page = GetPage(i)) {
                page->Shown = true;
                page->PageSelected();
            }
            break;
        }
    // Zero makes and shows the current page without moving the focus.
    SetPageFocus(0);
}

int TPropertyTab::SelectTab(int index) {
    if (index < 0 || index >= GetEntryCount()) return 0;
    // Choosing the current tab again runs no hooks; it only moves the focus into the page.
    if (index == Current) {
        SetPageFocus(1);
        LastSelected = index;
        return 1;
    }
    // The vetoes are asked at every change, the first one included.
    if (!dialog()->CanSelectTab(index)) return 0;
    // A negative Current counts as tab 0, so page 0 is the one asked whether it can be left.
    if (Current < 0) Current = 0;
    TPropertyPage* old = GetPage(Current);
    TPropertyPage* next = GetPage(index);
    if (old && !old->CanLeavePage()) return 0;
    // A page that cannot save what was typed stays, so the typing is kept.
    const bool saving = Style & (Tab::CreateOnDemand | Tab::SaveOnClosePage);
    // Saving happens before the old page is destroyed or hidden; with CreateOnDemand the window
    // and its typed values are gone right afterwards.
    if (old != next && old && old->IsCreated() && saving && !old->SaveData()) return 0;
    // The origin is adjusted before Current changes; its result decides both AssessScroll and
    // whether Invalidate erases.
    const bool scrolled = AdjustOrigin(index);
    if (old != next && old && old->IsCreated()) {
        if (Style & Tab::CreateOnDemand)
            old->Destroy(IDCANCEL);
        else
            old->ShowWindow(SW_HIDE);
    }
    // The row holding the chosen tab is swapped to the front: a tab in row 2 swaps RowOrder[0] and
    // RowOrder[2].
    if (Style & Tab::Stacked) {
        const int p = GetTabRow(index);
        if (p > 0) std::swap(RowOrder[0], RowOrder[size_t(p)]);
    }
    Current = index;
    if (scrolled) AssessScroll();
    Invalidate(scrolled);
    SetPageFocus(1);
    dialog()->TabSelected(index);
    if (next) {
        next->Shown = true;
        next->PageSelected();
    }
    LastSelected = index;
    return 1;
}

// Steps by direction and wraps around: with 4 tabs, Current 0 and direction -1, ((0-1)%4+4)%4
// gives 3. At most n-1 other tabs are tried, and the first veto ends the search with 0.
int TPropertyTab::SelectNext(int direction) {
    const int n = GetEntryCount();
    if (n == 0) return 0;
    int i = Current < 0 ? 0 : Current;
    for (int step = 1; step < n; ++step) {
        i = ((i + direction) % n + n) % n;
        if (!IsTabVisible(i) || !IsTabEnabled(i)) continue;
        if (!SelectTab(i)) return 0;
        if (IsCreated()) UpdateWindow();
        return 1;
    }
    return 0;
}

// The focus change is posted as WM_NEXTDLGCTL with lParam 1, meaning wParam is a window handle.
// The return value is that handle, or the strip's own handle when the focus stays.
HWND TPropertyTab::SetPageFocus(int moveFocus) {
    TPropertyPage* page = GetPage(Current);
    if (onDemand(Style) && page && !page->IsCreated()) createPage(page);
    HWND chosen = GetHandle();
    if (moveFocus) {
        if (Style & Tab::FocusOnFirstControl) {
            const HWND first = GetFirstControl();
            chosen = first ? first : GetHandle();
            dialog()->PostMessage(WM_NEXTDLGCTL, WPARAM(chosen), 1);
        } else if (GetFocus() != GetHandle()) {
            dialog()->PostMessage(WM_NEXTDLGCTL, WPARAM(GetHandle()), 1);
        }
    }
    // The page is placed again each time it is shown, so it fits the strip's current layout.
    if (page && page->IsCreated()) {
        placePage(page);
        page->ShowWindow(SW_SHOW);
    }
    return chosen;
}

HWND TPropertyTab::GetFirstControl() const {
    TPropertyPage* page = GetPage(Current);
    if (!page || !page->IsCreated()) return 0;
    TWindow* first = page->GetNextDlgTabItem(nullptr, false);
    return first ? first->GetHandle() : 0;
}

int TPropertyTab::SelectFirstControl() {
    const HWND first = GetFirstControl();
    if (!first) return 0;
    GetPage(Current)->PostMessage(WM_NEXTDLGCTL, WPARAM(first), 1);
    return 1;
}

int TPropertyTab::IsTabEnabled(int index) const {
    if (index < 0 || index >= GetEntryCount()) return 0;
    return Entries[size_t(index)].Enabled;
}

int TPropertyTab::IsTabVisible(int index) const {
    return (Style & Tab::Collapsing) ? IsTabEnabled(index) : 1;
}

int TPropertyTab::EnableTab(int index, int enable) {
    if (index < 0 || index >= GetEntryCount()) return 0;
    auto& e = Entries[size_t(index)];
    // States are compared as booleans, so 1 and 2 count as the same; an unchanged state returns
    // without any relayout.
    if ((e.Enabled != 0) == (enable != 0)) return e.Enabled;
    e.Enabled = enable;
    // With Collapsing, disabled tabs are hidden, so the widths change; when AdjustOrigin does not
    // scroll, the scroll state is still reassessed.
    if (Style & Tab::Collapsing) {
        CalculateTabWidths();
        if (!AdjustOrigin(Current)) AssessScroll();
    }
    if (IsCreated()) Invalidate();
    return enable;
}

std::string TPropertyTab::GetTabText(int index) const {
    if (index < 0 || index >= GetEntryCount()) return {};
    return Entries[size_t(index)].Text;
}

int TPropertyTab::SetTabText(int index, const char* text) {
    if (index < 0 || index >= GetEntryCount()) return 0;
    Entries[size_t(index)].Text = text ? text : "";
    // For Stacked strips, the dialogs are redrawn only when the number of rows has changed.
    const int oldRows = RowCount;
    CalculateTabWidths();
    if (Style & Tab::Stacked) {
        if (RowCount != oldRows) RedrawDialogs();
    } else {
        AssessScroll();
    }
    if (IsCreated()) Invalidate();
    return 1;
}

int TPropertyTab::SelectTabByKey(char32_t ch) {
    if (!ch) return 0;
    for (int i = 0; i < GetEntryCount(); ++i)
        if (IsTabEnabled(i) && MatchesMnemonic(Entries[size_t(i)].Text, ch)) return SelectTab(i);
    return 0;
}

// Calls the base TWindow::CanClose, not an override. Pages never made are skipped, and the first
// page that fails becomes the selected one.
int TPropertyTab::ValidatePages() {
    for (int i = 0; i < GetEntryCount(); ++i) {
        TPropertyPage* page = GetPage(i);
        if (!page || !page->IsCreated() || page->TWindow::CanClose()) continue;
        SelectTab(i);
        return 0;
    }
    return 1;
}

// Asks every page, including pages not yet made; the failing page selects its own tab through
// SelectPage.
int TPropertyTab::CheckCanClose() {
    for (int i = 0; i < GetEntryCount(); ++i) {
        TPropertyPage* page = GetPage(i);
        if (page && !page->CanClosePage()) {
            page->SelectPage();
            return 0;
        }
    }
    return 1;
}

// Stops at the first failure, so the pages before it are already saved.
int TPropertyTab::SavePageData() {
    for (int i = 0; i < GetEntryCount(); ++i) {
        TPropertyPage* page = GetPage(i);
        if (page && page->IsCreated() && !page->SaveData()) return 0;
    }
    return 1;
}

void TPropertyTab::DestroyPages() {
    // The set makes a page shared by several entries be destroyed only once.
    std::set<TPropertyPage*> done;
    for (const auto& e : Entries)
        if (e.Page && done.insert(e.Page).second && e.Page->IsCreated()) e.Page->Destroy(IDCANCEL);
}
