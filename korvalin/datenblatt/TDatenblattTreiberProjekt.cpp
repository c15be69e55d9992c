// Page drivers of the project-wide sheets: the title page of the proofs, the
// quantities sheet, the volume and envelope-area calculations.
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/LogoGroessen.h"
#include "hilfsmittel/layout/RahmenGroessen.h"
#include "hilfsmittel/layout/UnterlegungsGroessen.h"
#include "korvalin/datenblatt/TDatenblattAufbau.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Region.h"
#include "stammwerk/modell/TProjekt.h"

#include <algorithm>

namespace {
// The address block without its blank lines: one stays before the range.
void ohneLeerzeilen(std::string& text) {
    std::string knapp;
    size_t anfang = 0;
    while (anfang <= text.size()) {
        const size_t ende = std::min(text.find('\n', anfang), text.size());
        const std::string zeile = text.substr(anfang, ende - anfang);
        if (zeile.find_first_not_of(' ') != std::string::npos) knapp += zeile + '\n';
        anfang = ende + 1;
    }
    text = knapp + '\n';
}

// A title without the blank lines above and below it.
void ohneRandzeilen(std::string& text) {
    const size_t anfang = text.find_first_not_of(" \n");
    text = anfang == std::string::npos
               ? std::string()
               : text.substr(anfang, text.find_last_not_of(" \n") - anfang + 1);
}
} // namespace

bool TDatenblattAufbau::titelseiteKnapp(TDC& dc) {
    const TBtTextGroessen& t = Texte();
    const auto hoehe = [&](const TFont& schrift) {
        const TBlock gesichert = Block;
        TitelTextZeichnen(dc, schrift, TColor::Black, 2, 0);
        const int h = Block.Hoehe;
        Block.Text.reset();
        Block = gesichert;
        return h;
    };
    // The blocks under the title: the project table, the space, the address and the range,
    // on the heat-protection proof the subtitle too.
    int bloecke = 4;
    int bedarf = 0;
    if (Blattart == 0) {
        WaermeschutzTitelSetzen();
        bedarf += hoehe(t.Font(Textstil::Titel));
        WaermeschutzUntertitelSetzen();
        bedarf += hoehe(t.Font(Textstil::TabellenKopf));
        ++bloecke;
    } else {
        FeuchteschutzTitelSetzen();
        bedarf += hoehe(t.Font(Textstil::Titel));
    }
    // The address and the range as they stand where space is short.
    const bool knapp = titelKnapp_;
    const int nummer = BlockNummer;
    titelKnapp_ = true;
    BlockNummer += bloecke - 2;
    bedarf += titelblockHoehe(dc, t.Font(Textstil::Kommentar), 1) +
              titelblockHoehe(dc, t.Font(Textstil::Fussnote), 2);
    BlockNummer = nummer;
    titelKnapp_ = knapp;
    bedarf += ProjektdatenTabelleKleinsteHoehe() + (bloecke - 1) * Block.Abstand + 20;
    TBlock erster = Block;
    erster.Nummer = BlockNummer;
    return bedarf > HoeheAufNeuerSeite(erster);
}

void TDatenblattAufbau::Titelseite(TDC& dc, int pass) {
    Block.Seite = 1;
    if (pass == 1 && !Ruecksetzen && AktuelleSeite == 0) {
        SeitenRandZeichnen(dc, true);
        TRect r(Koerper.left + 2, Koerper.top + 2, Koerper.right - 2, Koerper.bottom - 2);
        if (Logo().LogoInclude == 1) r.top += LogoGezeigt() ? LogoHoehe() + 2 : 0;
        const TColor farbe = Unterlegung().Unterlegungsfarbe[0];
        const int art = Rahmen().Rahmenart;
        if (art == 2 || art == 3) {
            const TBrush alt = dc.SelectObject(TBrush(farbe));
            const TPen stift = dc.SelectObject(TPen::Stock(NULL_PEN));
            dc.RoundRect(r, TPoint(25, 25));
            dc.SelectObject(stift);
            dc.SelectObject(alt);
        } else {
            dc.FillRect(r, TBrush(farbe));
        }
    }
    Block.Unten = Koerper.top;
    VorgaengerLaden(BlockNummer);
    Block.Oben = Vorgaenger.Oben;
    const TBtTextGroessen& t = Texte();
    if (pass == 0 && !Ruecksetzen) kopfKnapp_ = titelseiteKnapp(dc);
    const auto kopf = [&] {
        if (kopfKnapp_) ohneRandzeilen(Titeltext);
    };
    if (Blattart == 0) {
        WaermeschutzTitelSetzen();
        kopf();
        TitelBlockAusgeben(dc, t.Font(Textstil::Titel), t.Farbe(Textstil::Titel), 2, pass);
        WaermeschutzUntertitelSetzen();
        kopf();
        TitelBlockAusgeben(dc, t.Font(Textstil::TabellenKopf), t.Farbe(Textstil::TabellenKopf), 2,
                           pass);
    } else {
        FeuchteschutzTitelSetzen();
        kopf();
        TitelBlockAusgeben(dc, t.Font(Textstil::Titel), t.Farbe(Textstil::Titel), 2, pass);
    }
    ProjektTitelBlockAusgeben(dc, pass);
    // The space down to the address block.
    Durchgang = pass;
    if (Ruecksetzen) {
        Block.Abschnitt = AktuellerAbschnitt;
        BlockInitialisieren(BlockNummer);
    } else if (pass == 0) {
        VorgaengerLaden(BlockNummer);
        BlockLaden(BlockNummer);
        Block.Seite = Vorgaenger.Seite;
        // The address and the page range stay on the title page at any font size:
        // the space gives up what they need beyond the 330 units kept for them.
        const auto folgendeHoehe = [&] {
            return titelblockHoehe(dc, t.Font(Textstil::Kommentar), 1) +
                   titelblockHoehe(dc, t.Font(Textstil::Fussnote), 2);
        };
        titelKnapp_ = false;
        int folgende = folgendeHoehe();
        // Where they would not fit even without the space, the address gives up
        // its blank lines: the page range never stands alone on a page.
        if (folgende > RaumAufSeite() - 2 * Block.Abstand) {
            titelKnapp_ = true;
            folgende = folgendeHoehe();
        }
        Block.InnenHoehe = Block.Hoehe =
            std::max(0, std::min(Koerper.bottom - 330 - Vorgaenger.Unten,
                                 RaumAufSeite() - 2 * Block.Abstand - folgende));
        titelhoeheAnwenden(false);
        if (!BlockPasstAufSeite()) NeueSeite();
        Block.Abschnitt = AktuellerAbschnitt;
        BlockAbschliessen(BlockNummer, 1, 0);
    } else {
        VorgaengerLaden(BlockNummer);
        BlockLaden(BlockNummer);
        SeitenRahmen(dc, pass);
        if (AufAktuellerSeite()) BlockGriffeZeichnen(dc);
    }
    ++BlockNummer;
    AufstellerTextSetzen(dc);
    if (titelKnapp_) ohneLeerzeilen(Titeltext);
    TitelBlockAusgeben(dc, t.Font(Textstil::Kommentar), TColor::Black, 2, pass);
    // Where even then the range does not fit, the address goes to the next page with
    // it: the range closes the address and never stands alone.
    if (pass == 0 && !Ruecksetzen) ueberschriften_.insert(BlockNummer - 1);
    SeitenumfangSetzen();
    TitelBlockAusgeben(dc, t.Font(Textstil::Fussnote), TColor::Black, 0, pass);
}

int TDatenblattAufbau::titelblockHoehe(TDC& dc, const TFont& schrift, int folgender) {
    const TBlock gesichert = Block;
    const int nummer = BlockNummer;
    BlockNummer += folgender;
    if (folgender == 1) {
        AufstellerTextSetzen(dc);
        if (titelKnapp_) ohneLeerzeilen(Titeltext);
    } else {
        SeitenumfangSetzen();
    }
    TitelTextZeichnen(dc, schrift, TColor::Black, 2, 0);
    titelhoeheAnwenden(true);
    const int hoehe = Block.Hoehe;
    BlockNummer = nummer;
    Block.Text.reset();
    Block = gesichert;
    return hoehe;
}

void TDatenblattAufbau::titelhoeheAnwenden(bool text) {
    const auto h = Titelhoehen.find(BlockNummer);
    if (h == Titelhoehen.end()) return;
    // A title never gets shorter than its text, which would run into the block below.
    Block.InnenHoehe = Block.Hoehe =
        text ? std::max(h->second, Block.InnenHoehe) : std::max(0, h->second);
}

void TDatenblattAufbau::TitelBlockAusgeben(TDC& dc, TFont schrift, TColor farbe, int ausrichtung,
                                           int pass) {
    if (!laeuferAnfang(true, true, pass)) return;
    if (pass == 0) {
        TitelTextZeichnen(dc, schrift, farbe, ausrichtung, 0);
        titelhoeheAnwenden(true);
        if (!BlockPasstAufSeite()) seiteFuerBlock();
        Block.Abschnitt = AktuellerAbschnitt;
        BlockAbschliessen(BlockNummer, 1, 0);
    } else {
        SeitenRahmen(dc, 1);
        if (AufAktuellerSeite()) {
            BlockGriffeZeichnen(dc);
            TitelTextZeichnen(dc, schrift, farbe, ausrichtung, 1);
        }
    }
    ++BlockNummer;
}

void TDatenblattAufbau::ProjektTitelBlockAusgeben(TDC& dc, int pass) {
    if (!laeuferAnfang(true, true, pass)) return;
    if (pass == 0) {
        ProjektdatenTabelle(dc, 0);
        titelhoeheAnwenden(true);
        if (!BlockPasstAufSeite()) NeueSeite();
        Block.Abschnitt = AktuellerAbschnitt;
        BlockAbschliessen(BlockNummer, 1, 2);
    } else {
        SeitenRahmen(dc, 1);
        if (AufAktuellerSeite()) {
            BlockGriffeZeichnen(dc);
            ProjektdatenTabelle(dc, 1);
        }
    }
    ++BlockNummer;
}

void TDatenblattAufbau::MassenblattAusgeben(TDC& dc, int pass) {
    InhaltAusfuehren(dc, 0, pass, &TDatenblattBasis::MassenTitel);
    InhaltAusfuehren(dc, 1, pass, &TDatenblattBasis::ProjektKopfTabelle);
    EingabefeldBlock(dc, pass, -1, -1);
    const TProjekt* p = Projekt();
    const int anzahl = p ? int(p->Massenliste.GetItemsInContainer()) : 0;
    const int n = MassenProSeite();
    for (int k = 0; k * n < anzahl; ++k)
        TeilInhaltAusfuehren(dc, std::min(n, anzahl - k * n), k * n, k, 2, pass,
                             &TDatenblattBasis::MassenTabelle);
}

void TDatenblattAufbau::VolumenblattAusgeben(TDC& dc, int pass) {
    InhaltAusfuehren(dc, 1, pass, &TDatenblattBasis::ProjektKopfTabelle);
    const TProjekt* p = Projekt();
    if (!p) return;
    const std::vector<int> seiten = VolumenSeiten();
    const int anzahl = int(p->Volumina.GetItemsInContainer());
    for (size_t s = 0; s < seiten.size(); ++s)
        ZeilenInhaltAusfuehren(dc, seiten[s], s + 1 < seiten.size() ? seiten[s + 1] : anzahl, 0, 0,
                               0, int(s), 2, pass, &TDatenblattBasis::VolumenTabelle);
    // The sheet's own text under the table (the first text of its record).
    EingabefeldBlock(dc, pass, -1, -1);
}

void TDatenblattAufbau::FlaechenblattAusgeben(TDC& dc, int pass) {
    InhaltAusfuehren(dc, 1, pass, &TDatenblattBasis::ProjektKopfTabelle);
    const std::vector<FlaechenWerte> seiten = FlaechenSeitenAufteilen();
    for (size_t s = 0; s < seiten.size(); ++s)
        FlaechenInhaltAusfuehren(
            dc, seiten[s], int(s), 2, pass,
            static_cast<FlaechenInhalt>(&TDatenblattAufbau::HuellflaechenSeite));
}
