/*
 * Shared behaviour of the catalogue browser dialogs. It builds a column of buttons into a dialog
 * resource and anchors controls to the client's right and bottom edges. It also stores and
 * restores the host window's rectangle, and wires search criteria, user-file-only commands and
 * tree drop notices into the response table. Verankern records each anchored control's resource
 * rectangle once, and EvSize then places the controls again from those rectangles on every size
 * change. Mindestgroesse ties the dialog to its host TDateiWindow, whose minimum and frame set how
 * small the stored and applied rectangles may be.
 */
#include "korvalin/bauteil/TDateiDialog.h"

#include "hilfsmittel/ProfileValues.h"
#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TDateiWindow.h"
#include "korvalin/shell/Fenstermasse.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Mapping.h"
#include "platform/gdi/ReferenceScreen.h"
#include "platform/profile/Profile.h"
#include "platform/tree/TreeControl.h"
#include "platform/window/CheckBox.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/Control.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/ToolTip.h"

#include <algorithm>

TDateiDialog::TDateiDialog(TWindow* parent, const TDialogResource& resource)
    : TDialog(parent, resource) {}

void TDateiDialog::KnopfSpalte(TDialogResource& r, int left, int right,
                               std::vector<std::pair<int, const char*>> knoepfe, int top) {
    // Each button is 13 dialog units tall, set 17 units apart. Starting at top 4, the rows are 4
    // to 17, 21 to 34 and 38 to 51.
    for (const auto& [id, text] : knoepfe) {
        const auto art = id == IDOK ? TControlKind::DefButton : TControlKind::Button;
        r.controls.push_back({art, id, text, {left, top, right, top + 13}});
        top += 17;
    }
}

TRect TDateiDialog::Entwurf(int id) const {
    for (const auto& c : Resource().controls)
        if (c.id == id) return MapDialogRect(c.rect);
    // An id that is not in the resource gives an empty rectangle.
    return {};
}

void TDateiDialog::Verankern(std::vector<Anker> anker) {
    anker_.clear();
    // Each anchor keeps its resource rectangle, so every later layout starts from the design and
    // not from where the control stands now.
    for (const Anker& a : anker) anker_.emplace_back(a, Entwurf(a.id));
    const TRect c = GetClientRect();
    anordnen(c.Width(), c.Height());
}

void TDateiDialog::EvSize(uint32_t sizeType, const TSize& size) {
    TDialog::EvSize(sizeType, size);
    if (size.cx > 0 && size.cy > 0) anordnen(size.cx, size.cy);
}

void TDateiDialog::anordnen(int breite, int hoehe) {
    for (const auto& [a, entwurf] : anker_) {
        TRect r = entwurf;
        // Example: client width 500, rechts 10 and design width 50. A moving control gets right
        // 490 and left 440. A stretching control keeps its left edge and gets right 490, but never
        // less than its left edge.
        if (a.rechts >= 0 && a.verschieben) {
            r.right = breite - a.rechts;
            r.left = r.right - entwurf.Width();
        } else if (a.rechts >= 0) {
            r.right = std::max(r.left, breite - a.rechts);
        }
        if (a.unten >= 0) r.bottom = std::max(r.top, hoehe - a.unten);
        if (auto* c = GetDlgItem(a.id)) c->MoveWindow(r, true);
    }
}

TSize TDateiDialog::Mindestgroesse() const {
    if (!Fenster) return GetMinimumSize();
    const TRect aussen = Fenster->GetWindowRect(), innen = Fenster->GetClientRect();
    // The host's frame is what its window rectangle has beyond its client area. Subtracting the
    // frame turns the host's minimum window size into a client size, clamped at zero.
    const TSize rahmen{aussen.Width() - innen.Width(), aussen.Height() - innen.Height()};
    const TSize fenster = Fenster->GetMinimumSize();
    return {std::max(0, fenster.cx - rahmen.cx), std::max(0, fenster.cy - rahmen.cy)};
}

namespace {
TRect mindestens(TRect r, TSize mindest) {
    r.right = std::max(r.right, r.left + mindest.cx);
    r.bottom = std::max(r.bottom, r.top + mindest.cy);
    return r;
}
} // namespace

void TDateiDialog::RechteckSpeichern(const char* schluessel) const {
    Fenstermasse().WriteString(schluessel,
                               ProfileMakeRectangle(mindestens(GetWindowRect(), Mindestgroesse())));
}

void TDateiDialog::RechteckAnwenden(const TRect& gespeichert) {
    // A stored rectangle that fails these checks leaves the size as it is.
    if (gespeichert.right == 0 || gespeichert.bottom == 0 || gespeichert.left >= gespeichert.right)
        return;
    const TRect r = mindestens(gespeichert, Mindestgroesse());
    if (!Fenster) {
        MoveWindow(r);
        return;
    }
    // The dialog fills the host's client area; the frame comes on top.
    const TRect aussen = Fenster->GetWindowRect(), innen = Fenster->GetClientRect();
    // MoveWindow on a child takes parent client coordinates, so the host's current top-left corner
    // is converted and kept, and only the size changes. Example: a stored 600 by 400 with a 16 by
    // 39 pixel frame gives a host of 616 by 439.
    const TPoint oben = Fenster->GetParent()
                            ? Fenster->GetParent()->ScreenToClient({aussen.left, aussen.top})
                            : TPoint{aussen.left, aussen.top};
    const int w = r.Width() + aussen.Width() - innen.Width();
    const int h = r.Height() + aussen.Height() - innen.Height();
    Fenster->MoveWindow({oben.x, oben.y, oben.x + w, oben.y + h});
}

bool TDateiDialog::Angehakt(int id) const {
    auto* c = Item<TCheckBox>(id);
    // A missing control counts as not checked.
    return c && c->GetCheck() == BF_CHECKED;
}

void TDateiDialog::KriterienZuruecksetzen(std::span<const Kriterium> kriterien) {
    for (const auto& k : kriterien) {
        Item<TCheckBox>(k.box)->SetCheck(BF_UNCHECKED);
        for (auto [e, text] : {std::pair{k.von, k.vonText}, std::pair{k.bis, k.bisText}}) {
            // A negative edit id marks an unused second edit.
            if (e < 0) continue;
            GetDlgItem(e)->SetWindowText(text);
            GetDlgItem(e)->EnableWindow(false);
        }
    }
}

void TDateiDialog::KriteriumUmschalten(std::span<const Kriterium> kriterien, int id) {
    for (const auto& k : kriterien) {
        if (k.box != id) continue;
        const bool an = Angehakt(id);
        for (auto [e, text] : {std::pair{k.von, k.vonText}, std::pair{k.bis, k.bisText}}) {
            if (e < 0) continue;
            // Switching a criterion on keeps the edit's current text. Switching it off puts back
            // the resting text before disabling the edit.
            if (!an) GetDlgItem(e)->SetWindowText(text);
            GetDlgItem(e)->EnableWindow(an);
        }
        if (!an) InhaltAktualisieren();
    }
}

TFont TDateiDialog::ListenSchrift() {
    // A negative height asks GDI for the character height, here 8 points at the reference DPI.
    return TFont("MS Sans Serif", -MulDiv(8, kReferenceScreenDpi, 72), 0, 0, 0, FW_BOLD);
}

void TDateiDialog::SucheVerbinden(std::span<const Kriterium> kriterien, int suchen,
                                  std::initializer_list<int> ordnung) {
    auto& r = Responses();
    for (const auto& k : kriterien) {
        // The handlers keep the span, so the criteria array must live as long as the dialog's
        // response table.
        r.Command(k.box, [this, kriterien, id = k.box] { KriteriumUmschalten(kriterien, id); });
        for (int e : {k.von, k.bis}) {
            if (e < 0) continue;
            r.Notify(e, EN_SETFOCUS, [this, suchen] { SetDefaultButton(suchen); });
            r.Notify(e, EN_KILLFOCUS, [this] { SetDefaultButton(IDOK); });
        }
    }
    r.Command(suchen, [this] { InhaltAktualisieren(); });
    for (int id : ordnung) r.Command(id, [this] { InhaltAktualisieren(); });
}

void TDateiDialog::NurAnwenderBefehle(std::initializer_list<int> befehle,
                                      std::function<int()> datei, std::function<bool()> frei) {
    for (int id : befehle)
        Responses().CommandEnable(id, [datei, frei](TCommandEnabler& ce) {
            // datei is called twice per update. A null frei adds no further condition.
            ce.Enable(datei() == 2 && (!frei || frei()));
            ce.SetDisabledHint(NurKopierbarHinweis(datei()));
        });
}

void TDateiDialog::NurAnwenderKnoepfe(std::initializer_list<int> knoepfe, int datei) {
    for (int id : knoepfe) {
        GetDlgItem(id)->EnableWindow(datei == 2);
        SetToolTip(*GetDlgItem(id), NurKopierbarHinweis(datei));
    }
}

void TDateiDialog::AblegenErklaeren(int liste, std::function<std::string()> meldung,
                                    const char* titel) {
    Responses().Notify(liste, TN_DROP, [this, liste, meldung, titel] {
        // Nothing is reordered here. The handler clears the drop highlight and, only when the drop
        // lands on another row of the same tree, shows meldung's text if that text is not empty.
        auto* l = dynamic_cast<TTreeControl*>(GetDlgItem(liste));
        if (!l) return;
        l->SetDropHighlight(-1);
        const TTreeDragInfo& d = l->GetDragInfo();
        if (d.windowUnderCursor != l->GetHandle() || d.itemUnderCursor < 0 ||
            d.itemUnderCursor == l->GetSelectedItem())
            return;
        if (const std::string text = meldung(); !text.empty())
            MessageBox(text, titel, MB_OK | MB_ICONEXCLAMATION);
    });
    Responses().Notify(liste, TN_DRAGCANCEL, [this, liste] {
        // A cancelled drag also clears the highlight.
        if (auto* l = dynamic_cast<TTreeControl*>(GetDlgItem(liste))) l->SetDropHighlight(-1);
    });
}
