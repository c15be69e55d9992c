// Editing the page shown: in page-edit mode the user drags the handles of a
// text block to change its height, drags the margins of the page body, and
// types a block's text in place. What changes goes into the stored records,
// which the side files beside the project keep.
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/datenblatt/DatenblattZustand.h"
#include "korvalin/datenblatt/TBauteilEdit.h"
#include "korvalin/datenblatt/TDatenWindow.h"
#include "korvalin/datenblatt/TFixDaten.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/MeasuringDC.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Cursor.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/Scroller.h"
#include "platform/window/UIHandle.h"
#include "stammwerk/modell/TProjekt.h"
#include "tauplot/diagramm/TText.h"

#include <algorithm>

namespace {
// Half the width of a margin handle, in page units.
constexpr int Griff = 6;

// The cursors are made once and kept; a shape missing from the table falls back to the arrow.
void zeiger(TWindow& w, TCursor::TShape form) {
    static TCursor formen[] = {
        TCursor(TCursor::Arrow),    TCursor(TCursor::SizeNS),   TCursor(TCursor::SizeWE),
        TCursor(TCursor::SizeNWSE), TCursor(TCursor::SizeNESW),
    };
    for (const TCursor& c : formen)
        if (c.Shape() == form) {
            w.SetCursor(&c);
            return;
        }
    w.SetCursor(&formen[0]);
}

// Cursor of a margin handle: corners diagonal, top and bottom edge vertical,
// left and right edge horizontal.
TCursor::TShape randZeiger(int griff) {
    // The index must be 0-7, in the order of Randgriffe: four corners, then top, left, bottom and
    // right edge.
    static const TCursor::TShape formen[8] = {
        TCursor::SizeNWSE, TCursor::SizeNESW, TCursor::SizeNESW, TCursor::SizeNWSE,
        TCursor::SizeNS,   TCursor::SizeWE,   TCursor::SizeNS,   TCursor::SizeWE,
    };
    return formen[griff];
}
} // namespace

TPoint TDatenWindow::BlattPunkt(TPoint client) const {
    // The offsets are 0 or negative: with VOffset -200, client y 50 lies at page y 250.
    return {client.x - HOffset, client.y - VOffset};
}

TRect TDatenWindow::ClientRechteck(const TRect& blatt) const {
    return {blatt.left + HOffset, blatt.top + VOffset, blatt.right + HOffset,
            blatt.bottom + VOffset};
}

void TDatenWindow::BlockTreffen(TPoint blatt) {
    Trefferblock = Tabellenblock = -1;
    // Blocks count pages from 1 while the screen page is 0-based, hence the 1 added.
    const int seite = BildschirmSeite() + 1;
    // Block 0 only opens the sheet: a layout reset leaves a copy of the last block in it.
    for (int n = 1; n < int(Bloecke.size()); ++n) {
        const TBlock& b = Bloecke[size_t(n)];
        if (b.Seite != seite || !b.Rechteck().Contains(blatt)) continue;
        // The first block hit decides: a user block becomes the hit block, else a block of kind 1
        // or more the table block; a kind-0 block that is not a user block is passed over and the
        // search goes on.
        if (b.Benutzerblock == 1) {
            Trefferblock = n;
            return;
        }
        if (b.Art >= 1) {
            Tabellenblock = n;
            return;
        }
    }
}

std::vector<TRect> TDatenWindow::Randgriffe() const {
    const int l = Koerper.left, t = Koerper.top, r = Koerper.right, b = Koerper.bottom;
    const int d = Griff;
    // The corner squares lie inside the body; the edge strips straddle their edge, shortened by
    // the handle size at each end so they never overlap a corner. With the body's left at 50, the
    // left strip spans x 44 to 56.
    return {{l, t, l + d, t + d},         {r - d, t, r, t + d},
            {l, b - d, l + d, b},         {r - d, b - d, r, b},
            {l + d, t - d, r - d, t + d}, {l - d, t + d, l + d, b - d},
            {l + d, b - d, r - d, b + d}, {r - d, t + d, r + d, b - d}};
}

// --- Mouse ---

void TDatenWindow::EvLButtonDown(uint32_t, TPoint point) {
    SetFocus();
    // Outside page-edit mode a click only takes the focus.
    if (!SeitenEditModus) return;
    // An open editor is committed first, so its text is not lost to the layout a drag may start.
    EditorBeenden();
    SpalteZiehen = BlockGezogen = RandZiehen = false;
    Trefferblock = Tabellenblock = Randgriff = Griffcode = -1;
    Ziehen = true;
    const TPoint blatt = BlattPunkt(point);
    BlockTreffen(blatt);
    if (Trefferblock >= 0) {
        Ziehrechteck = ClientRechteck(Bloecke[size_t(Trefferblock)].Rechteck());
        Griffcode = TUIHandle(Ziehrechteck, 5).HitTest(point);
        if (Griffcode != TUIHandle::Outside) {
            zeiger(*this, TUIHandle::CursorShape(Griffcode));
            // The capture keeps the drag going when the mouse leaves the window.
            SetCapture();
        }
    }
    // Kept in page units; every later step measures from it.
    LetzterPunkt = blatt;
    MarkeSpalte = -1;
    if (Tabellenblock >= 0) {
        const int art = Bloecke[size_t(Tabellenblock)].Art;
        // Kinds 1-5 select their column-handle set at index kind minus 1.
        if (art >= 1 && art <= 5) {
            const auto& marken = Spaltengriffe[size_t(art - 1)];
            for (int i = 0; i < int(marken.size()); ++i)
                if (!marken[size_t(i)].IsEmpty() && marken[size_t(i)].Contains(blatt)) {
                    zeiger(*this, TCursor::SizeWE);
                    Marke = marken[size_t(i)];
                    MarkeSpalte = i;
                    MarkeBlock = Tabellenblock;
                    SpalteZiehen = true;
                    break;
                }
        }
        // The first step shows the column band at once, before any move.
        if (SpalteZiehen) spaltenSchritt(point);
    }
    // The margin drag is always worked out from the body as it stood at the press.
    altKoerper_ = Koerper;
    randSchritt(point);
}

void TDatenWindow::EvMouseMove(uint32_t, TPoint point) {
    if (!SeitenEditModus) return ZeigerAusserhalbDerBearbeitung(point);
    zeiger(*this, TCursor::Arrow);
    const TPoint blatt = BlattPunkt(point);
    // Without a press the move only sets the cursor to what lies under the mouse.
    if (!Ziehen) {
        BlockTreffen(blatt);
        if (Trefferblock >= 0) {
            const TRect r = ClientRechteck(Bloecke[size_t(Trefferblock)].Rechteck());
            zeiger(*this, TUIHandle::CursorShape(TUIHandle(r, 5).HitTest(point)));
        } else if (Tabellenblock >= 0) {
            const TBlock& b = Bloecke[size_t(Tabellenblock)];
            if (b.Art >= 1 && b.Art <= 5)
                for (TRect& m : Spaltengriffe[size_t(b.Art - 1)]) {
                    if (m.IsEmpty()) continue;
                    // The column handles are stretched to the table block's height, so the whole
                    // height of a border takes the mouse.
                    m.top = b.Oben;
                    m.bottom = b.Unten;
                    if (m.Contains(blatt)) zeiger(*this, TCursor::SizeWE);
                }
        }
        // Cleared so a plain hover leaves no target for the button-up.
        Trefferblock = Tabellenblock = -1;
        randSchritt(point);
        return;
    }
    if (Trefferblock > 0 && Griffcode != TUIHandle::Outside) {
        zeiger(*this, TUIHandle::CursorShape(Griffcode));
        BlockGezogen = true;
        // A block drag marks every stored record changed, and asks for the component drawings
        // anew.
        BtDatenGeaendert = FnDatenGeaendert = BlattDatenGeaendert = VorlageGeaendert = true;
        Datenblaetter().BauteilGrafikGeaendert = true;
        const int dy = blatt.y - LetzterPunkt.y;
        // Top handles move the top, never below the bottom; bottom handles the bottom, never above
        // the top; side handles change neither.
        if (Griffcode <= TUIHandle::TopRight)
            Ziehrechteck.top = std::min(Ziehrechteck.top + dy, Ziehrechteck.bottom);
        else if (Griffcode >= TUIHandle::BottomLeft)
            Ziehrechteck.bottom = std::max(Ziehrechteck.bottom + dy, Ziehrechteck.top);
        band_.Show(Ziehrechteck);
        TBlock& b = Bloecke[size_t(Trefferblock)];
        // The drag rectangle is in client units; taking VOffset off again gives the block page
        // units.
        b.Oben = Ziehrechteck.top - VOffset;
        b.Unten = Ziehrechteck.bottom - VOffset;
        LetzterPunkt = blatt;
    }
    if (SpalteZiehen && MarkeBlock >= 0) {
        BlattDatenGeaendert = VorlageGeaendert = true;
        spaltenSchritt(point);
    }
    randSchritt(point);
}

void TDatenWindow::spaltenSchritt(TPoint client) {
    const TPoint blatt = BlattPunkt(client);
    // The border marker moves by the horizontal step since the last point only.
    Marke.left += blatt.x - LetzterPunkt.x;
    Marke.right += blatt.x - LetzterPunkt.x;
    TRect band = ClientRechteck(Marke);
    band.left += 2;
    // The band is drawn 2 pixels narrower on each side than the marker.
    band.right -= 2;
    band_.Show(band);
    LetzterPunkt = blatt;
    SetCapture();
}

void TDatenWindow::randSchritt(TPoint client) {
    const int o = VOffset;
    // The mouse is held within the window's view of the page, from 0 down to 10 units above the
    // page's bottom edge, and never below 0.
    client.y = std::clamp(client.y, 0, std::max(0, SeitenHoehe + o - 10));
    const TPoint blatt = BlattPunkt(client);
    const std::vector<TRect> griffe = Randgriffe();
    // A handle is taken only at the start of a drag; while the button is up, RandZiehen stays
    // false and the handle only sets the cursor.
    if (!RandZiehen)
        for (int i = 0; i < int(griffe.size()); ++i)
            if (griffe[size_t(i)].Contains(blatt)) {
                Randgriff = i;
                RandZiehen = Ziehen;
                randAnfang_ = blatt;
                zeiger(*this, randZeiger(i));
                break;
            }
    if (!RandZiehen || Randgriff < 0) return;
    zeiger(*this, randZeiger(Randgriff));
    const int dx = blatt.x - randAnfang_.x, dy = blatt.y - randAnfang_.y;
    TRect& k = Koerper;
    // Each move starts again from the body at the press with the total shift, so steps do not add
    // up.
    k = altKoerper_;
    // Which edges each handle moves: left, top, right, bottom.
    static const bool bewegt[8][4] = {
        {true, true, false, false},  {false, true, true, false},  {true, false, false, true},
        {false, false, true, true},  {false, true, false, false}, {true, false, false, false},
        {false, false, false, true}, {false, false, true, false},
    };
    const bool* e = bewegt[Randgriff];
    if (e[0]) k.left += dx;
    if (e[1]) k.top += dy;
    if (e[2]) k.right += dx;
    if (e[3]) k.bottom += dy;
    // The edge stops where opposite margins together reach the most the page
    // settings take, and follows the mouse again once it comes back.
    if (e[0]) k.left = std::min(k.left, MaxRandLinksRechts - (SeitenBreite - k.right));
    // Example: with a combined left and right margin limit of 200 on a page 1000 wide, a body
    // right edge at 900 lets the left edge reach at most 100.
    if (e[2]) k.right = std::max(k.right, SeitenBreite - MaxRandLinksRechts + k.left);
    if (e[1]) k.top = std::min(k.top, MaxRandObenUnten - (SeitenHoehe - k.bottom));
    if (e[3]) k.bottom = std::max(k.bottom, SeitenHoehe - MaxRandObenUnten + k.top);
    // Neither side edge may pass the page's right edge.
    k.left = std::min(k.left, SeitenBreite);
    k.right = std::min(k.right, SeitenBreite);
    band_.Show(ClientRechteck(k));
    LetzterPunkt = blatt;
    SetCapture();
}

void TDatenWindow::EvLButtonUp(uint32_t, TPoint) {
    if (!Ziehen) return;
    if (Trefferblock > 0 && BlockGezogen) {
        TBlock& b = Bloecke[size_t(Trefferblock)];
        // Only a user block takes a dragged height; its inner geometry is set equal to the outer
        // one.
        if (b.Benutzerblock == 1) {
            b.InnenOben = b.Oben;
            b.InnenUnten = b.Unten;
            b.Hoehe = b.InnenHoehe = b.Unten - b.Oben;
            // The height of a title block of section 0 is kept under its block number for later
            // layouts.
            if (b.Abschnitt == 0) Titelhoehen[Trefferblock] = b.Hoehe;
            NeuLayouten();
        }
        BlockGezogen = false;
        Griffcode = -1;
        ReleaseCapture();
    }
    // Block 0 is never a column target.
    if (MarkeBlock > 0 && SpalteZiehen) {
        SpaltenbreiteUebernehmen();
        ProjektNeuBerechnen(2, 0);
        ReleaseCapture();
    }
    if (RandZiehen) {
        const TRect k = Koerper;
        const bool aufDemPapier = k.left >= 0 && k.top >= 0 && k.bottom <= SeitenHoehe &&
                                  k.right <= SeitenBreite && k.left < k.right && k.top < k.bottom;
        if (aufDemPapier) {
            TBtSeitenGroessen& s = SeitenLayout();
            s.Oben = k.top;
            // Margins are the distances from the body to the paper edges: with a page 1100 high
            // and a body bottom at 1000, the bottom margin is 100.
            s.Unten = SeitenHoehe - k.bottom;
            s.Links = k.left;
            s.Rechts = SeitenBreite - k.right;
            // The settings tell a failed write themselves.
            s.Speichern(false, Projektblatt);
            RandZiehen = false;
            NeuLayouten();
        } else {
            // A body off the paper or empty is not kept.
            Koerper = altKoerper_;
        }
        RandZiehen = false;
        ReleaseCapture();
        ProjektNeuBerechnen(2, 0);
    }
    band_.Hide();
    // A click without a drag took the mouse too: menus and tool bar need it back.
    ReleaseCapture();
    // All drag state is cleared, so the next press starts from nothing.
    Ziehen = false;
    SpalteZiehen = false;
    MarkeBlock = MarkeSpalte = -1;
    Trefferblock = Tabellenblock = -1;
    Invalidate(true);
    zeiger(*this, TCursor::Arrow);
}

void TDatenWindow::EvLButtonDblClk(uint32_t, TPoint point) {
    // In page-edit mode a double click starts typing in place; otherwise it opens the editor of
    // the row under it.
    if (SeitenEditModus)
        BearbeitenBeginnen(point);
    else
        ZeileOeffnen(point);
}

// --- Layout ---

void TDatenWindow::NeuLayouten() {
    // The editor is committed first, so its text goes into the block before the layout.
    EditorBeenden();
    // After a margin drag, or with no block hit, only the layout runs; a hit block is reloaded
    // from its neighbours and its texts written back.
    if (!RandZiehen && Trefferblock >= 0 && size_t(Trefferblock) < Bloecke.size()) {
        VorgaengerLaden(Trefferblock);
        BlockLaden(Trefferblock);
        BlocktexteSchreiben();
    }
    NeuAuslegen();
}

// --- Painting ---

void TDatenWindow::SeitenEditRahmen(TDC& dc) {
    const TPen alt = dc.SelectObject(TPen(TColor::Black));
    const TRect& k = Koerper;
    // Lines run across the whole page at each body edge, so the margins show on all sides.
    dc.MoveTo(0, k.top);
    dc.LineTo(SeitenBreite, k.top);
    dc.MoveTo(0, k.bottom);
    dc.LineTo(SeitenBreite, k.bottom);
    dc.MoveTo(k.left, 0);
    dc.LineTo(k.left, SeitenHoehe);
    dc.MoveTo(k.right, 0);
    dc.LineTo(k.right, SeitenHoehe);
    const std::vector<TRect> griffe = Randgriffe();
    // Only the first four handles, the corners, are filled; the edge strips are not drawn.
    for (int i = 0; i < 4; ++i) dc.FillRect(griffe[size_t(i)], TBrush(TColor::Black));
    dc.SelectObject(alt);
}

void TDatenWindow::EingabefeldZeichnen(TDC& dc) {
    // The block handles are drawn even for a block without text.
    BlockGriffeZeichnen(dc);
    if (!Block.Text) return;
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Kommentar));
    TRect r = Block.Rechteck();
    r.left += 10;
    r.right -= 10;
    r.top += 5;
    r.bottom -= 5;
    // The text is inset 10 units at the sides and 5 at top and bottom; DT_NOPREFIX keeps an
    // ampersand as typed.
    dc.DrawText(*Block.Text, r, DT_LEFT | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(alt);
}

// --- Column widths ---

void TDatenWindow::SpaltenbreiteUebernehmen() {
    // Border 0 is the table's left edge and is never moved; an out-of-range block leaves
    // everything unchanged.
    if (MarkeBlock < 0 || size_t(MarkeBlock) >= Bloecke.size() || MarkeSpalte < 1) return;
    const TBlock& b = Bloecke[size_t(MarkeBlock)];
    const int satz = b.Art - 1;
    // Sheets that show catalogue files, and any sheet outside a project, keep their columns in the
    // template record.
    const bool ausDatei = DateiFlag() || !Projektblatt;
    TBlattDaten* d = nullptr;
    if (b.Abschnitt == 4)
        d = ausDatei ? (DateiFixDaten ? &DateiFixDaten->Bauteilspalten : nullptr)
                     : (FixDaten ? &FixDaten->Bauteilspalten : nullptr);
    else if (b.Abschnitt == 5)
        d = ausDatei ? (DateiFixDaten ? &DateiFixDaten->Fensterspalten : nullptr)
                     : (FixDaten ? &FixDaten->Fensterspalten : nullptr);
    else if (FixDaten)
        d = FixDaten->Satz(b.Abschnitt);
    if (!d || satz < 0 || size_t(satz) >= d->Spaltensaetze.size()) return;
    // The component sheet shows columns 1-11 or 12-22 of its second set; the
    // heat-demand table of a building with low internal temperatures has its
    // own columns 8-14 beside those of the normal table.
    int versatz = 0;
    if (b.Abschnitt == 4 && satz == 1 && SeitenLayout().FeuchteDaten != 1) versatz = 11;
    const TProjekt* projekt = Projekt();
    if (b.Abschnitt == 1 && satz == 1 && projekt && projekt->NormaleInnentemperatur == 0)
        versatz = 7;
    auto& breite = d->Spaltensaetze[size_t(satz)].Breite;
    const int i = MarkeSpalte;
    // A border beyond the stored widths changes nothing.
    if (versatz + i > int(breite.size())) return;
    const double w = Koerper.Width() * Breitenfaktor;
    const double u = Zeichenbreite;
    // Widths are hundredths of w, the body width times the factor. With w 100, character width 5
    // and earlier widths 20 and 30, s is 250. A marker 297 past the body's left gives p 290, so
    // the new width is 40/5 = 8, stored as 8.
    const double p = (Marke.left + 3) - Koerper.left - 10;
    double s = 0;
    for (int j = 1; j < i; ++j) s += 0.01 * breite[size_t(versatz + j - 1)] * w;
    s *= u;
    // A border dragged past the one before it leaves its column the least width.
    const double neu = p - s > 5 ? (p - s) / u : double(5 / int(u));
    breite[size_t(versatz + i - 1)] = neu * 100 / w;
    // Only the record the width was written to is marked changed.
    if (ausDatei)
        VorlageGeaendert = true;
    else
        BlattDatenGeaendert = true;
}
