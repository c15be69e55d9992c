// Block runners: each gives one content member one text block of the sheet.
// The layout pass measures, places and breaks pages; the paint pass draws the
// page frame and calls the member only for a block on the page shown.
#include "korvalin/datenblatt/TDatenblattAufbau.h"

#include "hilfsmittel/layout/BtTextGroessen.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/modell/TRFenster.h"

#include <cstdio>

bool TDatenblattAufbau::laeuferAnfang(bool abschnittStempeln, bool seiteVomVorgaenger, int pass) {
    Durchgang = pass;
    if (Ruecksetzen) {
        if (abschnittStempeln)
            Block.Abschnitt = AktuellerAbschnitt;
        else if (size_t(BlockNummer) < Bloecke.size())
            Block.Abschnitt = Bloecke[size_t(BlockNummer)].Abschnitt;
        BlockInitialisieren(BlockNummer);
        ++BlockNummer;
        return false;
    }
    VorgaengerLaden(BlockNummer);
    BlockLaden(BlockNummer);
    if (pass == 0) {
        if (seiteVomVorgaenger) Block.Seite = Vorgaenger.Seite;
        // The section is stamped before the member so that a component
        // block's drawing switches are its component's when it is measured.
        Block.Abschnitt = AktuellerAbschnitt;
        BlockSubjektSetzen();
    }
    return true;
}

void TDatenblattAufbau::laeuferEnde(int art) {
    Block.Abschnitt = AktuellerAbschnitt;
    BlockAbschliessen(BlockNummer, 0, art);
}

template <class Aufruf>
void TDatenblattAufbau::blockLaufen(TDC& dc, int pass, bool abschnittStempeln,
                                    bool seiteVomVorgaenger, Umbruch umbruch, int art,
                                    Aufruf&& aufruf) {
    if (!laeuferAnfang(abschnittStempeln, seiteVomVorgaenger, pass)) return;
    if (pass == 0) {
        aufruf();
        if (umbruch == Umbruch::Immer)
            NeueSeite();
        else if (umbruch == Umbruch::WennVoll && !BlockPasstAufSeite())
            seiteFuerBlock();
        laeuferEnde(art);
    } else {
        SeitenRahmen(dc, 1);
        if (AufAktuellerSeite()) aufruf();
    }
    ++BlockNummer;
}

namespace {
// Blocks that head what follows them and never end a page.
bool istUeberschrift(TDatenblattAufbau::Inhalt inhalt) {
    using B = TDatenblattBasis;
    for (const TDatenblattAufbau::Inhalt u :
         {&B::ProjektKopfTabelle, &B::ProjektdatenAbschnitt, &B::VergleichTitel,
          &B::GlaserVergleichTitel, &B::EnergieTitel, &B::HeindlTitel, &B::MassenTitel,
          &B::BauteilverfahrenTitelKleineWohngebaeude, &B::BauteilverfahrenTitelBestand,
          &B::ZusatzanforderungenUeberschrift})
        if (inhalt == u) return true;
    return false;
}

// Closing lines that never open a page alone: the proof's verdict.
bool schliesstAb(TDatenblattAufbau::Inhalt inhalt) {
    return inhalt == &TDatenblattBasis::WaermeschutzGesamtergebnis;
}
} // namespace

void TDatenblattAufbau::InhaltAusfuehren(TDC& dc, int art, int pass, Inhalt inhalt) {
    const bool layout = pass == 0 && !Ruecksetzen;
    if (layout) {
        if (Seiten.size() < 2) Seiten.resize(2);
        Seiten[1] = {1, BlockNummer};
    }
    const int nummer = BlockNummer;
    mitVorgaenger_ = schliesstAb(inhalt);
    blockLaufen(dc, pass, true, true, Umbruch::WennVoll, art, [&] { (this->*inhalt)(dc, pass); });
    mitVorgaenger_ = false;
    if (layout && istUeberschrift(inhalt)) ueberschriften_.insert(nummer);
}

void TDatenblattAufbau::seiteFuerBlock() {
    int erster = BlockNummer;
    if (mitVorgaenger_) {
        // The block it closes goes along, past empty input fields that print nothing.
        const auto mitnehmen = [&] {
            return erster - 1 >= 1 && Bloecke[size_t(erster - 1)].Seite == Vorgaenger.Seite;
        };
        const auto leer = [](const TBlock& b) {
            return b.Benutzerblock == 1 && (!b.Text || b.Text->empty());
        };
        while (mitnehmen() && leer(Bloecke[size_t(erster - 1)])) --erster;
        if (mitnehmen()) --erster;
    }
    while (erster - 1 >= 1 && ueberschriften_.count(erster - 1) &&
           Bloecke[size_t(erster - 1)].Seite == Vorgaenger.Seite)
        --erster;
    // Headings that open their page gain nothing by moving (block 0 is the builder's own).
    if (erster == BlockNummer || erster <= 1 ||
        Bloecke[size_t(erster - 1)].Seite != Vorgaenger.Seite) {
        NeueSeite();
        return;
    }
    TBlock& kopf = Bloecke[size_t(erster)];
    const int versatz = ObenAufNeuerSeite(kopf) - kopf.Oben;
    // The fit test of the page it goes to, with the same least gap.
    if (Vorgaenger.Unten + versatz + 20 + Block.Hoehe > UntenAufSeite()) {
        NeueSeite();
        return;
    }
    const int seite = Vorgaenger.Seite;
    if (size_t(seite + 1) >= Seiten.size()) Seiten.resize(size_t(seite) + 2);
    Seiten[size_t(seite)].Letzter = erster - 1;
    Seiten[size_t(seite + 1)] = {erster, BlockAnzahl};
    for (int n = erster; n < BlockNummer; ++n) {
        TBlock& b = Bloecke[size_t(n)];
        b.Oben += versatz;
        b.Unten += versatz;
        b.InnenOben += versatz;
        b.InnenUnten += versatz;
        b.Seite = seite + 1;
    }
    VorgaengerLaden(BlockNummer);
    Block.Seite = Vorgaenger.Seite;
}

void TDatenblattAufbau::ZeilenInhaltAusfuehren(TDC& dc, int erstes, int ende, int ersteZeile,
                                               int endZeile, int zeilen, int slot, int art,
                                               int pass, ZeilenInhalt inhalt) {
    blockLaufen(dc, pass, true, true, slot > 0 ? Umbruch::Immer : Umbruch::Nie, art,
                [&] { (this->*inhalt)(dc, erstes, ende, ersteZeile, endZeile, zeilen, pass); });
}

void TDatenblattAufbau::TeilInhaltAusfuehren(TDC& dc, int anzahl, int erster, int teil, int art,
                                             int pass, TeilInhalt inhalt) {
    blockLaufen(dc, pass, false, false, teil > 0 ? Umbruch::Immer : Umbruch::Nie, art,
                [&] { (this->*inhalt)(dc, anzahl, erster, pass); });
}

void TDatenblattAufbau::FlaechenInhaltAusfuehren(TDC& dc, const FlaechenWerte& werte, int slot,
                                                 int art, int pass, FlaechenInhalt inhalt) {
    // The first page starts under the project header: there it must fit.
    blockLaufen(dc, pass, true, true, slot > 0 ? Umbruch::Immer : Umbruch::WennVoll, art,
                [&] { (this->*inhalt)(dc, werte, pass); });
}

namespace {
// The status bar names the component and its area range on its page.
std::string bereichText(const TRBauteil* b, int bereich, int bereiche) {
    char text[128];
    std::snprintf(text, sizeof text, "%s  Flächenbereich %d / %d", b ? b->Name.c_str() : "",
                  bereich + 1, bereiche);
    return text;
}
// "Bauteil: Außenwand Nord, Bereich: 1 (Fortsetzung)" over a component's block that opens a
// page, as the Glaser diagram names it: no remark stands on a page without its component.
// Measures on the layout pass and draws on the paint pass; the height it takes.
int fortsetzungKopf(TDatenblattBasis& b, TDC& dc, const TRBauteil* bauteil, int bereich, int pass) {
    char text[160];
    std::snprintf(text, sizeof text, "Bauteil: %s, Bereich: %d (Fortsetzung)",
                  bauteil ? bauteil->Name.c_str() : "", bereich + 1);
    const TFont alt = dc.SelectObject(b.Texte().Font(Textstil::Titel));
    TRect r(b.BlockLinks() + 5, b.Block.Oben + 5, b.BlockRechts() - 5, b.Block.Oben + 5);
    dc.DrawText(text, r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (pass == 1) {
        const int altModus = dc.SetBkMode(TRANSPARENT);
        dc.DrawText(text, r, DT_SINGLELINE | DT_NOPREFIX);
        dc.SetBkMode(altModus);
    }
    dc.SelectObject(alt);
    return r.bottom - b.Block.Oben + 5;
}

// Runs a component's block content with the heading above it when the block opens a page:
// on the layout pass when a page is pending or the block does not fit, on the paint pass
// when its page is not its predecessor's.
template <class Inhalt>
void mitBauteilKopf(TDatenblattBasis& b, TDC& dc, const TRBauteil* bauteil, int bereich, int pass,
                    Inhalt&& inhalt) {
    if (pass == 0) {
        inhalt();
        if (!b.NeueSeiteAnstehend && b.BlockPasstAufSeite()) return;
        const int h = fortsetzungKopf(b, dc, bauteil, bereich, pass);
        b.Block.Unten += h;
        b.Block.InnenUnten += h;
        b.Block.Hoehe += h;
        b.Block.InnenHoehe += h;
        return;
    }
    if (b.Block.Seite == b.Vorgaenger.Seite) {
        inhalt();
        return;
    }
    const int oben = b.Block.Oben;
    b.Block.Oben += fortsetzungKopf(b, dc, bauteil, bereich, pass);
    inhalt();
    b.Block.Oben = oben;
}
} // namespace

int TDatenblattAufbau::FortsetzungKopfHoehe(TDC& dc, const TRBauteil* bauteil, int bereich) {
    return fortsetzungKopf(*this, dc, bauteil, bereich, 0);
}

void TDatenblattAufbau::bereichAnzeigen(const TRBauteil* bauteil, int bereich, int bereiche,
                                        int pass) {
    if (pass == 1 && !Ruecksetzen && size_t(BlockNummer) < Bloecke.size() &&
        Bloecke[size_t(BlockNummer)].Seite == AktuelleSeite + 1)
        StatusSeiteSetzen(bereichText(bauteil, bereich, bereiche));
}

void TDatenblattAufbau::BauteilInhaltAusfuehren(TDC& dc, TRBauteil* bauteil,
                                                TEinfachBauteil* variante, int bereich,
                                                int bereiche, int art, int pass,
                                                BauteilInhalt inhalt) {
    bereichAnzeigen(bauteil, bereich, bereiche, pass);
    blockLaufen(dc, pass, true, false, Umbruch::WennVoll, art, [&] {
        Block.Bauteil = bauteil;
        Block.Variante = variante;
        mitBauteilKopf(*this, dc, bauteil, bereich, pass,
                       [&] { (this->*inhalt)(dc, variante, pass); });
    });
}

void TDatenblattAufbau::BauteilPaarInhaltAusfuehren(TDC& dc, TRBauteil* bauteil,
                                                    TEinfachBauteil* variante, int bereich,
                                                    int bereiche, int art, int pass,
                                                    BauteilPaarInhalt inhalt) {
    bereichAnzeigen(bauteil, bereich, bereiche, pass);
    blockLaufen(dc, pass, true, false, Umbruch::WennVoll, art, [&] {
        Block.Bauteil = bauteil;
        Block.Variante = variante;
        mitBauteilKopf(*this, dc, bauteil, bereich, pass,
                       [&] { (this->*inhalt)(dc, bauteil, variante, pass); });
    });
}

void TDatenblattAufbau::SchichtTabelleAusfuehren(TDC& dc, TRBauteil* bauteil,
                                                 TEinfachBauteil& variante, int bereich, int pass) {
    blockLaufen(dc, pass, true, true, Umbruch::WennVoll, 2, [&] {
        Block.Bauteil = bauteil;
        Block.Variante = &variante;
        mitBauteilKopf(*this, dc, bauteil, bereich, pass, [&] {
            SchichtTabelleZeichnen(dc, bauteil, &variante, variante.AnzahlSchichten(), pass);
        });
    });
}

void TDatenblattAufbau::FensterInhaltAusfuehren(TDC& dc, TRFenster* fenster, int variante, int art,
                                                int pass, FensterInhalt inhalt) {
    // Window boxes are requirements of the project: none on a catalogue sheet.
    if (DateiFlag()) return;
    // The fit test of the other blocks: a box never runs over the footer.
    blockLaufen(dc, pass, false, false, Umbruch::WennVoll, art, [&] {
        Block.Fenster = fenster;
        Block.Satznummer = fenster ? fenster->Nummer : -1;
        (this->*inhalt)(dc, fenster, variante, pass);
    });
}

void TDatenblattAufbau::VergleichInhaltAusfuehren(TDC& dc, TRBauteil* erster, TRBauteil* zweiter,
                                                  int wert1, int wert2, int bereich, int bereiche,
                                                  int art, int pass, VergleichInhalt inhalt) {
    if (pass == 0 && !Ruecksetzen) {
        if (Seiten.size() < 2) Seiten.resize(2);
        Seiten[1] = {1, BlockNummer};
    }
    bereichAnzeigen(erster, bereich, bereiche, pass);
    blockLaufen(dc, pass, true, false, Umbruch::WennVoll, art, [&] {
        Block.Bauteil = erster;
        (this->*inhalt)(dc, erster, zweiter, wert1, wert2, pass);
    });
}

void TDatenblattAufbau::BlockAusfuehren(TDC& dc, int pass, int umbruch, int art,
                                        const std::function<void()>& inhalt) {
    const Umbruch u = umbruch == 1   ? Umbruch::Immer
                      : umbruch == 2 ? Umbruch::Nie
                                     : Umbruch::WennVoll;
    blockLaufen(dc, pass, true, true, u, art, inhalt);
}

void TDatenblattAufbau::FesterBlockAusfuehren(TDC& dc, int pass, int hoehe, int art,
                                              const std::function<void()>& inhalt) {
    festerBlock(dc, pass, hoehe, art, Umbruch::WennVoll, inhalt);
}

void TDatenblattAufbau::FesterBlockAufNeuerSeite(TDC& dc, int pass, int hoehe, int art,
                                                 const std::function<void()>& inhalt) {
    festerBlock(dc, pass, hoehe, art, Umbruch::Immer, inhalt);
}

void TDatenblattAufbau::festerBlock(TDC& dc, int pass, int hoehe, int art, Umbruch umbruch,
                                    const std::function<void()>& inhalt) {
    blockLaufen(dc, pass, true, true, umbruch, art, [&] {
        if (pass == 0) {
            Block.InnenOben = Block.Oben;
            Block.Unten = Block.InnenUnten = Block.Oben + hoehe;
            Block.Hoehe = Block.InnenHoehe = hoehe;
        } else {
            inhalt();
        }
    });
}
