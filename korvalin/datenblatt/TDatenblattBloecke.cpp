// Text blocks: loading, placing, sizing and storing the blocks of a sheet.
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "platform/window/UIHandle.h"
#include "stammwerk/modell/TRBauteil.h"

namespace {
// The height a block has before anything is measured in it.
constexpr int kGrundhoehe = 5;

// A block of the array, the array grown to hold it.
TBlock& blockAn(std::vector<TBlock>& bloecke, int n) {
    // A negative number is treated as 0. A number past the end grows the array with default
    // blocks, so even a read of an unknown block enlarges Bloecke.
    if (n < 0) n = 0;
    if (size_t(n) >= bloecke.size()) bloecke.resize(size_t(n) + 1);
    return bloecke[size_t(n)];
}

// Loading replaces the working copy whole: an assignment would keep the text
// of the block loaded before when this one has none.
void laden(TBlock& ziel, const TBlock& quelle) {
    ziel.Text.reset();
    ziel = quelle;
}
} // namespace

void TDatenblattBasis::BlockLaden(int n) {
    laden(Block, blockAn(Bloecke, n));
}

void TDatenblattBasis::VorgaengerLaden(int n) {
    // The first block gets an empty predecessor; blockAn would turn -1 into 0 and load the block
    // itself.
    if (n - 1 < 0) {
        laden(Vorgaenger, TBlock());
        return;
    }
    laden(Vorgaenger, blockAn(Bloecke, n - 1));
}

void TDatenblattBasis::NachfolgerLaden(int n) {
    // Reading one block past the current one grows Bloecke by that entry if it was missing.
    laden(Nachfolger, blockAn(Bloecke, n + 1));
}

// Example: with Abstand 10 and no logo, the top is Koerper.top + 50. With a 60-unit logo on every
// page, or on block 1 when the logo is shown, it is Koerper.top + 110.
int TDatenblattBasis::ObenAufNeuerSeite(const TBlock& block) const {
    int t = block.Abstand + 40;
    if (LogoAufJederSeite() || (LogoGezeigt() && block.Nummer == 1))
        t = block.Abstand + LogoHoehe() + 40;
    return Koerper.top + t;
}

int TDatenblattBasis::ObenUnterVorgaenger(const TBlock& block) const {
    // Block 1 always starts at the top of a page; every other block sits Abstand below its
    // predecessor.
    return block.Nummer == 1 ? ObenAufNeuerSeite(block) : Vorgaenger.Unten + block.Abstand;
}

// Reads Vorgaenger, so VorgaengerLaden must come first. The flag set by NeueSeite is used up here:
// exactly one block moves to the next page.
void TDatenblattBasis::BlockPositionieren() {
    if (NeueSeiteAnstehend) {
        Block.Oben = ObenAufNeuerSeite(Block);
        Block.Seite = Vorgaenger.Seite + 1;
        NeueSeiteAnstehend = false;
    } else {
        Block.Oben = ObenUnterVorgaenger(Block);
        Block.Seite = Vorgaenger.Seite;
    }
    Block.Links = Koerper.left + Block.Einzug;
    Block.InnenLinks = Block.Links;
    Block.InnenOben = Block.Oben;
}

// The height comes from InnenHoehe and the width from the body's right edge less Einzug. It relies
// on Links having been set by BlockPositionieren.
void TDatenblattBasis::BlockGroesseSetzen() {
    Block.InnenUnten = Block.InnenOben + Block.InnenHoehe;
    Block.Unten = Block.InnenUnten;
    Block.InnenRechts = Koerper.right - Block.Einzug;
    Block.Rechts = Block.InnenRechts;
    Block.Hoehe = Block.InnenHoehe;
    Block.Breite = Block.Rechts - Block.Links;
    Block.InnenBreite = Block.Breite;
}

// Position, then size, then a copy into Bloecke. Changes to Block after this call are not kept
// until the next store.
void TDatenblattBasis::BlockAbschliessen(int nummer, int benutzerblock, int art) {
    Block.Nummer = nummer;
    BlockPositionieren();
    BlockGroesseSetzen();
    Block.Benutzerblock = benutzerblock;
    Block.Art = art;
    Block.Abschnitt = AktuellerAbschnitt;
    blockAn(Bloecke, nummer) = Block;
}

// Number 0 clears all stored blocks, starting a new sheet. Fields not set here, such as Text,
// Einzug or Abstand, keep their earlier values.
void TDatenblattBasis::BlockInitialisieren(int nummer) {
    if (nummer == 0) Bloecke.clear();
    Block.Nummer = nummer;
    Block.Links = Koerper.left + 10;
    Block.Rechts = Koerper.right - 10;
    Block.Oben = Koerper.top;
    Block.Unten = Koerper.top + kGrundhoehe;
    Block.InnenLinks = Block.Links;
    Block.InnenRechts = Block.Rechts;
    Block.InnenOben = Block.Oben;
    Block.InnenUnten = Block.Unten;
    Block.Breite = Block.InnenBreite = Block.Rechts - Block.Links;
    Block.Hoehe = Block.InnenHoehe = Block.Unten - Block.Oben;
    Block.Seite = 1;
    blockAn(Bloecke, nummer) = Block;
}

// Abschnitt is set again inside BlockAbschliessen; the block is stored as Benutzerblock 0 and Art
// 0.
void TDatenblattBasis::StandardBlockSetzen() {
    Block.Abschnitt = AktuellerAbschnitt;
    BlockInitialisieren(BlockNummer);
    BlockAbschliessen(BlockNummer, 0, 0);
}

void TDatenblattBasis::BlockSubjektSetzen() {
    Block.Bauteil = BlockBauteil;
    Block.Fenster = BlockFenster;
    Block.Variante = nullptr;
    GrafiklageSetzen();
}

// The drawing's orientation is the component's own setting, kept in its
// record (Merker5: layers reversed + 2 x turned by 90°), not the block's.
int TDatenblattBasis::Grafiklage(const TRBauteil& bauteil) {
    // Only the two lowest bits of Merker5 are read.
    return bauteil.Merker5 & 3;
}

void TDatenblattBasis::GrafiklageSpeichern(TRBauteil& bauteil, int lage) {
    // The whole of Merker5 is replaced: any bits above the two lowest are cleared.
    bauteil.Merker5 = uint16_t(lage & 3);
}

void TDatenblattBasis::GrafiklageSetzen() {
    // Only a block of section 4 with a component takes the orientation; in any other case Anzeige
    // keeps its values.
    if (Block.Abschnitt != 4 || !Block.Bauteil) return;
    const int lage = Grafiklage(*Block.Bauteil);
    Block.Anzeige[0] = (lage >> 1) & 1;
    Block.Anzeige[1] = lage & 1;
}

// 40 units stay free for the footer.
int TDatenblattBasis::UntenAufSeite() const {
    return Koerper.bottom - 40;
}

// Example: with Koerper.bottom 1000 and a new-page top of 150, the height is 1000 - 40 - 150 =
// 810.
int TDatenblattBasis::HoeheAufNeuerSeite(const TBlock& block) const {
    return UntenAufSeite() - ObenAufNeuerSeite(block);
}

// mit sets the block's bottom back to its top, lets zeichnen lay out at the given height and
// returns the Block.Hoehe that zeichnen leaves. A later pass reuses the stored height. Otherwise
// the block is drawn at full page height first and, if that overflows the room left, interpolated
// linearly between full and half height.
void TDatenblattBasis::SkaliertZeichnen(const std::function<void(int)>& zeichnen) {
    const auto mit = [&](int hoehe) {
        Block.Unten = Block.InnenUnten = Block.Oben;
        zeichnen(hoehe);
        return Block.Hoehe;
    };
    if (Durchgang != 0 && Block.Rahmenhoehe > 0) {
        mit(Block.Rahmenhoehe);
        return;
    }
    const int voll = HoeheAufNeuerSeite(Block), halb = voll / 2, raum = RaumAufSeite();
    int hoehe = voll;
    const int gross = mit(voll);
    if (gross > raum && voll > halb) {
        // The block grows with the height it is given, its texts staying as they are.
        const int klein = mit(halb);
        const double je = double(gross - klein) / (voll - halb);
        // Example: voll 600, halb 300, gross 700, klein 400 and raum 500 give je = 1 and passend =
        // 300 + 100 - 1 = 399. That height is kept only if a trial still fits within 500;
        // otherwise the full height stays.
        const int passend = je > 0 ? halb + int((raum - klein) / je) - 1 : 0;
        hoehe = passend >= halb && mit(passend) <= raum ? passend : voll;
        // A final run at the chosen height, so that the block is left in that state.
        mit(hoehe);
    }
    Block.Rahmenhoehe = hoehe;
}

// 20 is the least gap under the previous block.
int TDatenblattBasis::RaumAufSeite() const {
    // Example: with Koerper.bottom 1000 and the predecessor ending at 700, the room is 1000 - 40 -
    // 720 = 240.
    return UntenAufSeite() - (Vorgaenger.Unten + 20);
}

// Uses the stored block of the current number, or a default block, for its Abstand and the logo
// rule, and subtracts the height plus a 20-unit gap from a fresh page's height.
int TDatenblattBasis::RaumUnterNeuemBlock(int hoehe) const {
    TBlock naechster;
    if (size_t(BlockNummer) < Bloecke.size()) naechster = Bloecke[size_t(BlockNummer)];
    naechster.Nummer = BlockNummer;
    return HoeheAufNeuerSeite(naechster) - (hoehe + 20);
}

bool TDatenblattBasis::BlockPasstAufSeite() const {
    return RaumAufSeite() >= Block.Hoehe;
}

// Marks the break for the next BlockPositionieren and keeps the Seiten table, indexed by page
// number and grown as needed. It records the predecessor's number as the last block of its page
// and opens an entry for the new page.
void TDatenblattBasis::NeueSeite() {
    NeueSeiteAnstehend = true;
    Block.Seite = Vorgaenger.Seite + 1;
    auto eintrag = [this](int seite) -> TBlockSeiteStruct& {
        if (size_t(seite) >= Seiten.size()) Seiten.resize(size_t(seite) + 1);
        return Seiten[size_t(seite)];
    };
    if (Vorgaenger.Seite == 1) eintrag(1) = {0, 0};
    eintrag(Vorgaenger.Seite).Letzter = Vorgaenger.Nummer;
    eintrag(Block.Seite) = {BlockNummer, BlockAnzahl};
}

// Three modes: Ruecksetzen registers a fresh input block, pass 1 draws it, and any other pass
// places and stores it. Each mode advances BlockNummer; the early return does not.
void TDatenblattBasis::EingabefeldBlock(TDC& dc, int pass, int satznummer, int variantennummer) {
    if (DateiFlag() || SeitenLayout().Eingabefelder != 1) return;
    if (Ruecksetzen) {
        Block.Abschnitt = AktuellerAbschnitt;
        BlockInitialisieren(BlockNummer);
        ++Block.Zaehler;
        const bool eigen = AktuellerAbschnitt == 4 || AktuellerAbschnitt == 5;
        // Record and variant numbers are kept only in sections 4 and 5; in any other section they
        // are -1.
        Block.Satznummer = eigen ? satznummer : -1;
        Block.Variantennummer = eigen ? variantennummer : -1;
        if (AktuellerAbschnitt != 0) EingabefeldZuruecksetzen(AktuellerAbschnitt);
        BlockAbschliessen(BlockNummer, 1, 0);
    } else if (pass == 1) {
        VorgaengerLaden(BlockNummer);
        BlockLaden(BlockNummer);
        SeitenRahmen(dc, pass);
        if (AufAktuellerSeite()) EingabefeldZeichnen(dc);
    } else {
        VorgaengerLaden(BlockNummer);
        BlockLaden(BlockNummer);
        // An empty field of its first height prints nothing: it never opens a page that
        // would stay blank. One the user made taller keeps the room it holds.
        const bool leer = (!Block.Text || Block.Text->empty()) && Block.InnenHoehe <= kGrundhoehe;
        // An empty field only skips the page break: it is still placed and stored.
        if (!leer && !BlockPasstAufSeite()) NeueSeite();
        Block.Abschnitt = AktuellerAbschnitt;
        BlockSubjektSetzen();
        const bool eigene = AktuellerAbschnitt == 4 || AktuellerAbschnitt == 5;
        Block.Satznummer = eigene ? satznummer : -1;
        Block.Variantennummer = eigene ? variantennummer : -1;
        BlockAbschliessen(BlockNummer, 1, 0);
    }
    ++BlockNummer;
}

void TDatenblattBasis::BlockGriffeZeichnen(TDC& dc) const {
    // The handle frame spans the block's outer rectangle.
    if (GriffeZeigen()) TUIHandle(Block.Rechteck(), 5).Paint(dc);
}

void TDatenblattBasis::EingabefeldZeichnen(TDC& dc) {
    if (!Block.Text) return;
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Kommentar));
    TRect r = Block.Rechteck();
    // The text is word-wrapped inside the block rectangle, and & is printed as it stands.
    dc.DrawText(*Block.Text, r, DT_WORDBREAK | DT_NOPREFIX);
    dc.SelectObject(alt);
}
