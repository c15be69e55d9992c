// The sheet builder: which drivers a sheet kind runs, in which order, with
// which new pages and page borders between them.
#include "korvalin/datenblatt/TDatenblattAufbau.h"

#include "hilfsmittel/layout/FirmenLogo.h"

#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "korvalin/datenblatt/TFixDaten.h"
#include "platform/gdi/DC.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/modell/TRFenster.h"

#include <algorithm>
#include <cstdio>

// All four flags are cleared first, so a source that sets none, such as the project source, leaves
// them all false.
void TDatenblattAufbau::DateiFlagsSetzen() {
    BtDatei = FnDatei = BtDateiListe = FnDateiListe = false;
    switch (Quelle) {
    case QuelleFenster:
        // A single window counts as catalogue data only when its number is TRFenster::KeineNummer.
        FnDatei = Fenster && Fenster->Nummer == TRFenster::KeineNummer;
        break;
    case QuelleBauteilListe:
        BtDateiListe = true;
        break;
    case QuelleFensterListe:
        FnDateiListe = true;
        break;
    case QuelleBauteil:
        BtDatei = Bauteil && Bauteil->Nummer == TRBauteil::KeineNummer;
        break;
    case QuelleVergleich:
        // A comparison sets both the single-component flag and the list flag, from the first
        // component only.
        BtDatei = BtDateiListe = Vergleich1 && Vergleich1->Nummer == TRBauteil::KeineNummer;
        break;
    default:
        break;
    }
    // Computed after the flags above so that the two queries see the values just set.
    Projektblatt = !DateiFlag() && !DateiListe();
}

void TDatenblattAufbau::SeitenAusrichtung(bool quer) {
    // Landscape swaps width and height and holds 57 rows per page, against 90 in portrait.
    SeitenBreite = quer ? 1260 : 891;
    SeitenHoehe = quer ? 891 : 1260;
    ZeilenProSeite = quer ? 57 : 90;
    const TBtSeitenGroessen& s = SeitenLayout();
    // The body is the page minus the four margins of the page layout.
    Koerper = TRect(s.Links, s.Oben, SeitenBreite - s.Rechts, SeitenHoehe - s.Unten);
    // A logo band takes at most a fifth of the body: the rest holds the title page.
    // The band spans the body: the layout passes size it as the paint pass places it.
    if (TFirmenLogo* logo = FirmenLogo()) {
        // With a body 1000 units high, the logo band may reach 200.
        logo->HoechsteBandHoehe = Koerper.Height() / 5;
        logo->Platz = Koerper.Width();
    }
}

// The settings are read once per run, not once per pass.
void TDatenblattAufbau::Auslegen(TDC& dc) {
    // The first run lays out with Ruecksetzen set: each block is initialised and no new pages are
    // opened. The second run, with the flag cleared, is the real layout.
    Ruecksetzen = true;
    EinstellungenNeuLaden();
    aufbauen(dc, 0);
    Ruecksetzen = false;
    aufbauen(dc, 0);
}

// Reloads the settings on every call, whereas Auslegen loads them once for both of its runs.
TBlock& TDatenblattAufbau::DatenblattAufbauen(TDC& dc, int pass) {
    EinstellungenNeuLaden();
    return aufbauen(dc, pass);
}

void TDatenblattAufbau::aufbauVorbereiten(TDC& dc, int pass) {
    Durchgang = pass;
    // On the paint pass, block 1 decides the first page number.
    if (pass == 1) {
        BlockLaden(1);
        // The first page number is the switch of the record of the first block's section.
        ErsteSeite = 1;
        // A project sheet asks FixDaten for the page of the first block's section, except for
        // section 11. A catalogue sheet that starts with section 4 or 5 takes the switch of the
        // component or window columns instead.
        if (Projektblatt && FixDaten && Block.Abschnitt != 11)
            ErsteSeite = FixDaten->ErsteSeite(Block.Abschnitt);
        else if (!Projektblatt && DateiFixDaten && (Block.Abschnitt == 4 || Block.Abschnitt == 5))
            ErsteSeite = Block.Abschnitt == 4 ? DateiFixDaten->Bauteilspalten.Schalter
                                              : DateiFixDaten->Fensterspalten.Schalter;
    }
    KopfzeilenDatenSetzen();
    KopfzeilenTexteSetzen(!Projektblatt);
    // Re-applies the current orientation so that the body and logo sizes are recomputed on every
    // run.
    SeitenAusrichtung(SeitenBreite > SeitenHoehe);
    // Counting restarts at 0 and is raised to 1 below, so the first content block is number 1.
    BlockNummer = 0;
    NeueSeiteAnstehend = false;
    if (!Ruecksetzen) {
        dc.SetBkMode(TRANSPARENT);
        Zeilenschritt = 14;
        // The page table and the heading set are reset only on the real layout pass; the paint
        // pass leaves them as they are.
        if (pass == 0) {
            Seiten.assign(2, {1, 0});
            ueberschriften_.clear();
        }
    } else {
        // The reset run initialises block 0 instead of resetting the page table.
        BlockInitialisieren(0);
    }
    ++BlockNummer;
}

void TDatenblattAufbau::BlattStatusAnzeigen() {
    char text[64];
    // Shows page 1 of Seitenzahl, for example "Seite 1          1 / 4"; snprintf keeps the text
    // within the 64-byte buffer.
    std::snprintf(text, sizeof text, "%s%d", "Seite 1          1 / ", Seitenzahl);
    StatusSeiteSetzen(text);
}

void TDatenblattAufbau::randRegel(TDC& dc, int pass) {
    // Draws the border only on the paint pass, and only when the block's page equals AktuelleSeite
    // + 1.
    if (pass == 1 && AktuelleSeite + 1 == Block.Seite) SeitenRandZeichnen(dc, true);
}

void TDatenblattAufbau::NeueSeiteVorAbschnitt(int pass) {
    // No page breaks are made on the paint pass or in the reset run.
    if (pass != 0 || Ruecksetzen) return;
    // Loads the previous and the current block so the new page opens for the block about to run.
    VorgaengerLaden(BlockNummer);
    BlockLaden(BlockNummer);
    NeueSeite();
}

void TDatenblattAufbau::abschnitt(int id, bool zaehlerZuruecksetzen) {
    AktuellerAbschnitt = id;
    // Section 11 passes false and keeps its counter.
    if (zaehlerZuruecksetzen) Block.Zaehler = 0;
}

TBlock& TDatenblattAufbau::aufbauen(TDC& dc, int pass) {
    aufbauVorbereiten(dc, pass);
    BlattStatusAnzeigen();
    const TProjekt* p = Projekt();
    // Kinds 0 and 4 open with a title page unless the sheet is a catalogue list.
    const bool titelseite = (Blattart == 0 || Blattart == 4) && !DateiListe();
    if (titelseite) {
        abschnitt(0);
        Titelseite(dc, pass);
    }
    if ((Blattart == 0 || Blattart == 1) && p) {
        // Kind 1 has no title page and no new page before its first section.
        bool erster = Blattart == 1;
        const auto vorAbschnitt = [&] {
            if (erster)
                randRegel(dc, pass);
            else
                NeueSeiteVorAbschnitt(pass);
            erster = false;
        };
        // Building measure 2 shows only the Anlage 3 proof. Other measures may show the
        // energy-balance proof and the small-residential proof, each under its own conditions.
        if (p->Baumassnahme == 2) {
            vorAbschnitt();
            abschnitt(9);
            Anlage3NachweisAusgeben(dc, pass);
        } else {
            if (EnergiebilanzGewaehlt && p->V > 0) {
                vorAbschnitt();
                abschnitt(1);
                WaermeschutzNachweisAusgeben(dc, pass);
            }
            if (p->NormaleInnentemperatur && p->KleinesWohngebaeude && KleineWohngebaeudeGewaehlt) {
                vorAbschnitt();
                abschnitt(8);
                KleineWohngebaeudeAusgeben(dc, pass);
            }
        }
    }
    // Kind 0 adds the volume sheet when V is positive and the area sheet when components and
    // windows have area.
    if (Blattart == 0 && p) {
        if (p->V > 0) {
            NeueSeiteVorAbschnitt(pass);
            abschnitt(10);
            VolumenblattAusgeben(dc, pass);
        }
        if (p->A_Bauteile + p->A_Fenster > 0) {
            NeueSeiteVorAbschnitt(pass);
            abschnitt(11, false);
            FlaechenblattAusgeben(dc, pass);
        }
    }
    // Kinds 0 and 4 add the component and window sheets when anything was chosen.
    if ((Blattart == 0 || Blattart == 4) &&
        (!GewaehlteBauteile.empty() || !GewaehlteFenster.empty())) {
        NeueSeiteVorAbschnitt(pass);
        BauteilFensterblaetterAusgeben(dc, pass);
    }
    // Kinds 5, 9 and 10 draw the border on every paint pass, with no page check and no new page.
    if (Blattart == 5 || Blattart == 9 || Blattart == 10) {
        if (pass == 1) SeitenRandZeichnen(dc, true);
        BauteilFensterblaetterAusgeben(dc, pass);
    }
    // Single-section kinds: kind 11 runs section 12, and kinds 12 and 13 share section 13.
    switch (Blattart) {
    case 6:
        randRegel(dc, pass);
        abschnitt(6);
        FassadenblattAusgeben(dc, pass);
        break;
    case 7:
        randRegel(dc, pass);
        abschnitt(7);
        BauteilUebersichtAusgeben(dc, pass);
        break;
    case 8: {
        // Kind 8 opens a new page before the area sheet only when the volume sheet came first.
        bool vorher = false;
        if (p && p->V > 0) {
            randRegel(dc, pass);
            abschnitt(10);
            VolumenblattAusgeben(dc, pass);
            vorher = true;
        }
        if (p && p->A_Bauteile + p->A_Fenster > 0) {
            if (vorher) NeueSeiteVorAbschnitt(pass);
            abschnitt(11, false);
            FlaechenblattAusgeben(dc, pass);
        }
        break;
    }
    case 3:
        randRegel(dc, pass);
        abschnitt(3);
        MassenblattAusgeben(dc, pass);
        break;
    case 2:
        randRegel(dc, pass);
        abschnitt(2);
        EnergieblattAusgeben(dc, pass);
        break;
    case 11:
        randRegel(dc, pass);
        abschnitt(12);
        HeindlblattAusgeben(dc, pass);
        break;
    case 12:
    case 13:
        randRegel(dc, pass);
        abschnitt(13);
        TemperaturVergleichAusgeben(dc, pass);
        break;
    case 14:
        randRegel(dc, pass);
        abschnitt(14);
        GlaserVergleichAusgeben(dc, pass);
        break;
    default:
        break;
    }
    // Only the real layout pass fixes the block count and the page count.
    if (pass == 0 && !Ruecksetzen) {
        BlockAnzahl = BlockNummer;
        // Blocks of a longer earlier layout are no part of this one.
        if (Bloecke.size() > size_t(BlockAnzahl)) Bloecke.resize(size_t(BlockAnzahl));
        // There is always at least one page: a last block on page 0 still counts as 1.
        Seitenzahl = std::max(1, Block.Seite);
    }
    // Set on every run, the paint pass included, before the block is returned.
    Block.Unten = Koerper.top + 40;
    return Block;
}
