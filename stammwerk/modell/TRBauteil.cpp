/*
 * Holds a component type with its cross-sections and turns their values into the type's mean
 * U-value, limits and pass/fail marks. WSchVO recomputes each cross-section, takes the
 * percent-weighted means, resets every limit and verdict, fills the limits from a per-kind table
 * and applies the section, component and DIN checks. FeuchteBerechnen gathers the moisture
 * verdicts. Both end in urteileZurueckhalten, so unconfirmed values override any verdict set
 * before. Copying, opening and saving share one fixed 457-byte image that WriteImage and ReadImage
 * must lay out identically; the lists travel separately.
 */
#include "stammwerk/modell/TRBauteil.h"

#include "platform/base/ByteStream.h"
#include "stammwerk/modell/InterpolationDINTabelle2.h"
#include "stammwerk/modell/KlimaPruefung.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

TRBauteil& TRBauteil::operator=(const TRBauteil& o) {
    // Without this guard, assigning an object to itself would flush its own cross-section list at
    // the next step, before that list is copied.
    if (this == &o) return *this;
    // The fixed part travels through its image: every field, none forgotten.
    ByteImage image(kImageSize);
    o.WriteImage(image, 0);
    ReadImage(image, 0);
    // The image holds no list contents, only unused pointer slots, so the cross-sections are
    // deep-copied one by one after the fixed fields.
    Flaechenanteile.Flush();
    for (const TEinfachBauteil& e : o.Flaechenanteile)
        Flaechenanteile.AddAfterEquals(std::make_unique<TEinfachBauteil>(e));
    Textliste.Flush();
    InitTextListe(&Textliste, &o.Textliste);
    TypNummernKopieren(PBauteilListe, o.PBauteilListe);
    // Unbestaetigt is not part of the image. Without this line a copy's next WSchVO would not
    // withhold the verdicts of the values still unconfirmed.
    Unbestaetigt = o.Unbestaetigt;
    return *this;
}

bool operator==(const TRBauteil& a, const TRBauteil& b) {
    // Only a's Nummer picks the rule. A numbered a matches any b with the same number; a catalogue
    // record compares by key.
    if (a.Nummer != TRBauteil::KeineNummer) return a.Nummer == b.Nummer;
    return a.Schluessel == b.Schluessel;
}

bool operator<(const TRBauteil& a, const TRBauteil& b) {
    // Numbered types order first by kind, then by number read as signed. Example: kind 0 number 7
    // sorts before kind 1 number 2.
    if (a.Nummer == TRBauteil::KeineNummer) return a.Schluessel < b.Schluessel;
    if (a.Bauteilart != b.Bauteilart) return int16_t(a.Bauteilart) < int16_t(b.Bauteilart);
    return int16_t(a.Nummer) < int16_t(b.Nummer);
}

bool RBTListCondFunc1(const TRBauteil& t, void* p) {
    // p must point to a uint16_t.
    return t.Nummer == *static_cast<const uint16_t*>(p);
}

void TRBauteil::FlaechenanteilNeu() {
    auto e = std::make_unique<TEinfachBauteil>();
    // The new section is numbered with the current count. With sections 0..2 it becomes number 3,
    // named "Bereich 4".
    e->Nummer = int16_t(Flaechenanteile.GetItemsInContainer());
    e->Name = "Bereich " + std::to_string(e->Nummer + 1); // as the ranges dialog names them
    // The U-value is computed at once with the type's current Rsi, Rse, kind and neighbour, taking
    // normal interior temperature (1).
    e->k_wertBerechnen(Rsi, Rse, Bauteilart, Angrenzung, 1, DINTab2Anwendbar, Umkehrdach != 0);
    Flaechenanteile.AddAfterEquals(std::move(e));
}

void TRBauteil::FlaechenanteilLoeschen(int n) {
    // The bound treats n as a position, which relies on numbers running 0..count-1 as
    // FlaechenanteilNeu assigns them. Out-of-range n changes nothing.
    if (n < 0 || n >= int(Flaechenanteile.GetItemsInContainer())) return;
    // The section whose Nummer equals n is removed. Every remaining section is then passed to
    // EBListIterFunc1 with n.
    Flaechenanteile.Detach([&](const TEinfachBauteil& e) { return e.Nummer == n; });
    for (TEinfachBauteil& e : Flaechenanteile) EBListIterFunc1(e, &n);
}

void TRBauteil::Mittlerer_k_wertBerechnen() {
    double summeK = 0, summeM = 0;
    size_t leicht = 0;
    Dicke_max = 0;
    // Example: 60 % at k 0.40 and 40 % at k 0.50 give 0.01 × (24 + 20) = 0.44 W/(m²K). Shares
    // summing to other than 100 scale the result.
    for (const TEinfachBauteil& e : Flaechenanteile) {
        summeK += e.Flaechenanteil * e.k_Wert;
        summeM += e.Flaechenanteil * e.Flaechenmasse;
        Dicke_max = std::max(Dicke_max, e.Gesamtdicke);
        if (e.Tabelle2Markierung) ++leicht;
    }
    // Shares are percent and deliberately not normalised.
    k_m = 0.01 * summeK;
    Flaechenmasse_m = 0.01 * summeM;
    const size_t n = Flaechenanteile.GetItemsInContainer();
    // With no cross-sections leicht equals n (0), so the status is 1, "all", while k_m is 0.
    Tabelle2Status = leicht == n ? 1 : (leicht == 0 ? 0 : 2);
}

namespace {

// One row per Bauteilart 0..9, indexed by the kind. A negative anl3Niedrig means no limit, checked
// in grenzwerteSetzen.
struct Grenzwerte {
    double reduktion;
    double anl1Z7;
    double anl3Niedrig; // -1: none
    double anl3Normal;
    bool din2Anwendbar;
};

// Per Bauteilart: weight in the transmission heat loss, WSchVO 1995 Anlage 1
// Ziffer 7 Table 2, Anlage 3 Table 1 (low / normal interior temperatures),
// W/(m²K); whether DIN 4108-2 Table 2 may apply.
constexpr Grenzwerte Tabelle[10] = {
    {1.0, 0.50, 0.75, 0.50, true},  // AW outside air (Wandvariante: 0.40)
    {1.0, 0.50, 0.75, 0.40, true},  // AW ventilated
    {0.8, 0.50, 0.75, 0.50, true},  // AW upward
    {0.8, 0.22, 0.40, 0.30, true},  // D
    {0.5, 0.35, -1.0, 0.50, false}, // G
    {1.0, 0.22, 0.40, 0.30, false}, // DL
    {0.5, 0.35, 0.75, 0.50, false}, // AB
    {0.7, 0.50, 0.75, 0.50, true},  // GV cellar
    {0.6, 0.50, 0.75, 0.50, true},  // GV outside air below
    {0.5, 0.50, 0.75, 0.50, true},  // GV unheated room
};

// DIN 4108-2 (1981) Table 1, W/(m²K): mean / least favourable point; -1 none.
std::pair<double, double> dinTabelle1(int art, int angrenzung) {
    // Returns (mean, least favourable point). Kind 3 next to neighbour 3 gives 0.90 and 1.52. Kind
    // 4 has values only for neighbours 4..7 and otherwise returns (-1, -1). Kinds 7..9 take the
    // default.
    switch (art) {
    case 0:
    case 1:
    case 2:
        return angrenzung == 1 ? std::pair{1.32, 1.32} : std::pair{1.39, 1.39};
    case 3:
        return angrenzung == 3 ? std::pair{0.90, 1.52} : std::pair{0.79, 1.03};
    case 4:
        switch (angrenzung) {
        case 4:
            return {0.93, 0.93};
        case 5:
            return {0.81, 0.81};
        case 6:
            return {1.39, 1.39};
        case 7:
            return {0.81, 1.27};
        default:
            return {-1, -1};
        }
    case 5:
        return {0.51, 0.66};
    case 6:
        return {1.96, 1.96};
    default:
        return {1.39, 1.39};
    }
}

uint16_t schlechter(uint16_t a, uint16_t b) {
    // Status codes are 0 none, 1 fulfilled, 2 not fulfilled, so the larger code is the worse one.
    return std::max(a, b);
}

// Inverted roof: the required resistance is raised by 10 %.
double umkehrdachVerschaerft(double k, double rsi, double rse) {
    // Example: k 0.50, Rsi 0.13, Rse 0.04. r = (2 − 0.17) × 1.1 = 2.013, so the new k = 1 / 2.183
    // ≈ 0.458.
    const double r = (1 / k - rsi - rse) * 1.1;
    return 1 / (r + rsi + rse);
}

} // namespace

void TRBauteil::grenzwerteSetzen(int baumassnahme, int normaleInnentemperatur) {
    // A kind outside 0..9 leaves every limit at the -1 that WSchVO set before calling.
    if (Bauteilart > 9) return;
    const Grenzwerte& g = Tabelle[Bauteilart];
    Reduktionsfaktor = g.reduktion;
    k_max_Anl1Z7 = g.anl1Z7;
    // This overwrites the 1 that WSchVO set just before, so the table decides whether DIN Table 2
    // applies.
    DINTab2Anwendbar = g.din2Anwendbar ? 1 : 0;
    std::tie(k_max_DIN_Mittel, k_max_DIN_Stelle) = dinTabelle1(Bauteilart, Angrenzung);
    // Only construction kind 2 gets the Anlage 3 limit and its check. The other kinds stop after
    // the DIN Table 1 limits.
    if (baumassnahme != 2) return;
    double anl3 = normaleInnentemperatur ? g.anl3Normal : g.anl3Niedrig;
    // An outer wall to outside air with Wandvariante set uses 0.40 instead of the table's 0.50.
    if (Bauteilart == 0 && normaleInnentemperatur && Wandvariante) anl3 = 0.40;
    if (anl3 < 0) return; // ground slab with low interior temperatures: no limit
    k_max_Anl3 = anl3;
    // 0.005 W/(m²K): the limit counts as met up to the printed rounding.
    if (k_max_Anl3 + 0.005 <= k_m) BauteilverfahrenErfuellt = 0;
}

void TRBauteil::WSchVO(int baumassnahme, int normaleInnentemperatur, int kleinesWohngebaeude) {
    // The sections use DINTab2Anwendbar as the previous run left it, because the reset to 1 and
    // the table value come after this loop.
    for (TEinfachBauteil& e : Flaechenanteile)
        e.k_wertBerechnen(Rsi, Rse, Bauteilart, Angrenzung, normaleInnentemperatur,
                          DINTab2Anwendbar, Umkehrdach != 0);
    Mittlerer_k_wertBerechnen();

    // Every limit and verdict is reset before grenzwerteSetzen. Otherwise limits and failures from
    // an earlier kind or situation would carry over.
    k_max_Anl1Z7 = k_max_Anl3 = k_max_DIN_Mittel = k_max_DIN_Stelle = k_max_DIN_Tab2 = -1;
    FlaechenheizungStatus = RolladenkastenStatus = 0;
    ZusatzanforderungenErfuellt = BauteilverfahrenErfuellt = DINErfuellt = 1;
    DINTab2Anwendbar = 1;

    grenzwerteSetzen(baumassnahme, normaleInnentemperatur);

    if (Umkehrdach) {
        // Only real limits are tightened; a -1 meaning "none" stays -1.
        if (k_max_DIN_Mittel > 0)
            k_max_DIN_Mittel = umkehrdachVerschaerft(k_max_DIN_Mittel, Rsi, Rse);
        if (k_max_DIN_Stelle > 0)
            k_max_DIN_Stelle = umkehrdachVerschaerft(k_max_DIN_Stelle, Rsi, Rse);
    }

    for (TEinfachBauteil& e : Flaechenanteile) {
        // Unmarked sections start as fulfilled here, so only the point-limit check below can clear
        // them.
        if (e.Tabelle2Markierung == 0) e.Tabelle2Erfuellt = 1;
        // The heating and shutter-box statuses collect the worst value of all sections.
        FlaechenheizungStatus = schlechter(FlaechenheizungStatus, e.FlaechenheizungStatus);
        RolladenkastenStatus = schlechter(RolladenkastenStatus, e.RolladenkastenStatus);
        if (e.FlaechenheizungStatus == 2 || e.RolladenkastenStatus == 2)
            ZusatzanforderungenErfuellt = 0;
        // With low interior temperatures the DIN checks are skipped, but the statuses above are
        // still collected.
        if (!normaleInnentemperatur) continue;
        if (e.Tabelle2Markierung != 0) {
            if (e.Tabelle2Erfuellt == 0) DINErfuellt = 0;
        } else if (e.k_Wert > k_max_DIN_Stelle) {
            // A limit left at -1 (no DIN limit for this kind and neighbour) fails
            // every cross-section: the proof cannot confirm what it has no limit for.
            e.Tabelle2Erfuellt = 0;
            DINErfuellt = 0;
        }
    }

    // The Anlage 1 Ziffer 7 limit counts only for small residential buildings outside construction
    // kind 2.
    if (baumassnahme != 2 && kleinesWohngebaeude && Anl1Z7Ueberschritten())
        BauteilverfahrenErfuellt = 0;
    // A hardship case restores the component verdict after every clear above, including the one
    // from grenzwerteSetzen. Only urteileZurueckhalten can still clear it.
    if (baumassnahme == 2 && Haertefall) BauteilverfahrenErfuellt = 1;

    if (DINTab2Anwendbar == 0) {
        Tabelle2Status = 0;
    } else if (normaleInnentemperatur && Flaechenmasse_m < 300) { // kg/m², DIN 4108-2 Table 2
        k_max_DIN_Tab2 = InterpolationDINTabelle2(Flaechenmasse_m, Rsi, Rse, Umkehrdach != 0);
        if (k_m > k_max_DIN_Tab2) DINErfuellt = 0;
    }
    // A mean limit left at -1 fails every positive k_m at normal interior temperatures.
    if (normaleInnentemperatur && k_m > k_max_DIN_Mittel) DINErfuellt = 0;
    // This runs last, so no verdict set above can outlast an unconfirmed value.
    urteileZurueckhalten();
}

void TRBauteil::urteileZurueckhalten() {
    if (Markiert(Unbestaetigt, FuerNachweis)) {
        BauteilverfahrenErfuellt = DINErfuellt = ZusatzanforderungenErfuellt = 0;
        for (TEinfachBauteil& e : Flaechenanteile) e.Tabelle2Erfuellt = 0;
    }
    if (Markiert(Unbestaetigt, FuerFeuchte)) {
        FeuchteErfuellt = 0;
        for (TEinfachBauteil& e : Flaechenanteile) e.FeuchteErfuellt = 0;
    }
    // Only a Glaser proof uses the period: not a type whose climate leaves
    // the proof out (KlimaMerker1), nor a range without layers to compute.
    if (Klima.KlimaMerker1 != 0 || KlimaBrauchbar(Klima)) return;
    for (TEinfachBauteil& e : Flaechenanteile)
        if (e.GlaserDiagrammAnzeigenMoeglich()) e.FeuchteErfuellt = FeuchteErfuellt = 0;
}

bool TRBauteil::Anl1Z7Ueberschritten() const {
    // Example: limit 0.50 and k_m 0.52 give true. A limit of -1 is never exceeded. Unlike the
    // Anlage 3 check, there is no rounding allowance.
    return k_max_Anl1Z7 > 0 && k_max_Anl1Z7 < k_m;
}

double TRBauteil::k_wert_max_DIN() const {
    // With no Table 2 limit the mean limit counts; otherwise the smaller one. Example: 0.45 and
    // 0.50 give 0.45. A mean of -1 wins the minimum.
    if (k_max_DIN_Tab2 < 0) return k_max_DIN_Mittel;
    return std::min(k_max_DIN_Tab2, k_max_DIN_Mittel);
}

int TRBauteil::GetIndexPBauteil(int n) const {
    return TypNummerIndexNachNummer(PBauteilListe, n);
}

int TRBauteil::Speicherbedarf() const {
    // Six bytes cover the three 16-bit counts that Oeffnen reads. Example: with no sections, (457
    // + 6) × 1.2 = 555.6, truncated to 555.
    double bytes = kImageSize + 6;
    for (const TEinfachBauteil& e : Flaechenanteile) bytes += e.Speicherbedarf();
    return int(bytes * 1.2);
}

void TRBauteil::WriteImage(ByteImage& image, size_t off) const {
    Schluessel.WriteImage(image, off);
    // The layout is fixed: Klima fills bytes 86..297, Temperatur 298..353, and k_max_DIN_Tab2 ends
    // at byte 457, kImageSize. ReadImage must use the same offsets.
    image.SetText(off + 12, kNameWidth, Name);
    image.SetU16(off + 42, Nummer);
    // 44: reference list pointer, meaningless on disk
    image.SetU16(off + 48, RolladenkastenStatus);
    image.SetU16(off + 50, FlaechenheizungStatus);
    image.SetU16(off + 52, Merker1);
    image.SetU16(off + 54, ZusatzanforderungenErfuellt);
    image.SetU16(off + 56, BauteilverfahrenErfuellt);
    image.SetU16(off + 58, DINErfuellt);
    image.SetU16(off + 60, Tabelle2Status);
    image.SetU16(off + 62, FeuchteErfuellt);
    image.SetU16(off + 64, Haertefall);
    image.SetU16(off + 66, Bauteilart);
    image.SetU16(off + 68, Angrenzung);
    image.SetF64(off + 70, Rsi);
    image.SetF64(off + 78, Rse);
    Klima.WriteImage(image, off + 86);
    Temperatur.WriteImage(image, off + 298);
    // 354, 358: text and cross-section list pointers
    const double werte[] = {
        k_m,       k_max_Anl1Z7,   k_max_Anl3, k_max_DIN_Mittel, k_max_DIN_Stelle, Reduktionsfaktor,
        Dicke_max, Flaechenmasse_m};
    // The eight doubles fill bytes 362..425 in this order, which ReadImage's pointer array
    // repeats.
    for (size_t i = 0; i < 8; ++i) image.SetF64(off + 362 + 8 * i, werte[i]);
    image.SetU16(off + 426, DINTab2Anwendbar);
    image.SetU16(off + 428, Umkehrdach);
    // Merker2 is a single byte, so every field after it starts at an odd offset.
    image.SetU8(off + 430, Merker2);
    image.SetU16(off + 431, Merker3);
    image.SetU16(off + 433, Wandvariante);
    image.SetF64(off + 435, Wert1);
    image.SetU16(off + 443, Merker4);
    image.SetU16(off + 445, Feuchteoption);
    image.SetU16(off + 447, Merker5);
    image.SetF64(off + 449, k_max_DIN_Tab2);
}

void TRBauteil::ReadImage(const ByteImage& image, size_t off) {
    Schluessel.ReadImage(image, off);
    // The pointer slots at 44 and 354..361 are skipped, and the lists are left unchanged. Callers
    // fill them separately.
    Name = image.Text(off + 12, kNameWidth);
    Nummer = image.U16(off + 42);
    RolladenkastenStatus = image.U16(off + 48);
    FlaechenheizungStatus = image.U16(off + 50);
    Merker1 = image.U16(off + 52);
    ZusatzanforderungenErfuellt = image.U16(off + 54);
    BauteilverfahrenErfuellt = image.U16(off + 56);
    DINErfuellt = image.U16(off + 58);
    Tabelle2Status = image.U16(off + 60);
    FeuchteErfuellt = image.U16(off + 62);
    Haertefall = image.U16(off + 64);
    Bauteilart = image.U16(off + 66);
    Angrenzung = image.U16(off + 68);
    Rsi = image.F64(off + 70);
    Rse = image.F64(off + 78);
    Klima.ReadImage(image, off + 86);
    Temperatur.ReadImage(image, off + 298);
    double* werte[] = {&k_m,
                       &k_max_Anl1Z7,
                       &k_max_Anl3,
                       &k_max_DIN_Mittel,
                       &k_max_DIN_Stelle,
                       &Reduktionsfaktor,
                       &Dicke_max,
                       &Flaechenmasse_m};
    for (size_t i = 0; i < 8; ++i) *werte[i] = image.F64(off + 362 + 8 * i);
    DINTab2Anwendbar = image.U16(off + 426);
    Umkehrdach = image.U16(off + 428);
    Merker2 = image.U8(off + 430);
    Merker3 = image.U16(off + 431);
    Wandvariante = image.U16(off + 433);
    Wert1 = image.F64(off + 435);
    Merker4 = image.U16(off + 443);
    Feuchteoption = image.U16(off + 445);
    Merker5 = image.U16(off + 447);
    k_max_DIN_Tab2 = image.F64(off + 449);
}

int TRBauteil::Oeffnen(ByteReader& in) {
    // The lists are emptied first. On a -1 return they hold whatever was added before the failure.
    Flaechenanteile.Flush();
    Textliste.Flush();
    PBauteilListe.Flush();
    // Fewer than two bytes counts as no data. A stream cut short further on is caught by the Ok
    // check after the image.
    if (in.Remaining() < 2) return 1;
    const uint16_t nAnteile = in.ReadU16();
    const uint16_t nTexte = in.ReadU16();
    const uint16_t nRefs = in.ReadU16();
    const ByteImage image = in.ReadImage(kImageSize);
    if (!in.Ok()) return -1;
    ReadImage(image, 0);
    // Counts come from the file: each element needs at least these bytes.
    if (!in.CanHold(nAnteile, 2 + TEinfachBauteil::kImageSize)) return -1;
    for (uint16_t i = 0; i < nAnteile; ++i) {
        auto e = std::make_unique<TEinfachBauteil>();
        // Reading computes nothing: the stored results are the file's claim,
        // which opening compares with what the inputs give (a profile taken
        // here would also miss the inverted roof's surcharge).
        if (!e->Oeffnen(in)) return -1;
        Flaechenanteile.AddAfterEquals(std::move(e));
    }
    if (!in.CanHold(nTexte, TTextString::kImageSize)) return -1;
    if (!AddTextStringToList(in, nTexte, &Textliste)) return -1;
    // The stored kinds may be stale: each takes this type's kind before it is
    // sorted in, so the list is ordered by number.
    TTypNummerListe gelesen;
    // The references are read into a temporary list, because each is rebuilt with this type's kind
    // before it enters PBauteilListe.
    if (!TypNummernLesen(in, nRefs, gelesen)) return -1;
    std::vector<std::unique_ptr<TTypNummer>> eigene;
    eigene.reserve(gelesen.GetItemsInContainer());
    for (const TTypNummer& t : gelesen)
        eigene.push_back(std::make_unique<TTypNummer>(TTypNummer{int16_t(Bauteilart), t.Nummer}));
    PBauteilListe.AddAllAfterEquals(std::move(eigene));
    return 0;
}

void TRBauteil::Speichern(ByteWriter& out) const {
    // The order here (three counts, image, sections, texts, references) is the order Oeffnen reads
    // and must stay in step with it.
    out.WriteCount(Flaechenanteile.GetItemsInContainer());
    out.WriteCount(Textliste.GetItemsInContainer());
    out.WriteCount(PBauteilListe.GetItemsInContainer());
    ByteImage image(kImageSize);
    WriteImage(image, 0);
    out.WriteImage(image);
    for (const TEinfachBauteil& e : Flaechenanteile) e.Speichern(out);
    WriteTextStringListToFile(out, int(Textliste.GetItemsInContainer()), &Textliste);
    TypNummernSchreiben(out, PBauteilListe);
}

// Indexed by Angrenzung 0..9 as {Rsi, Rse} in m²K/W. An Rse of 0 adds nothing to the resistance
// sums.
const double TRBauteil::Uebergangswiderstaende[10][2] = {
    {0.13, 0.04}, {0.13, 0.08}, {0.13, 0.04}, {0.13, 0.08}, {0.17, 0},
    {0.17, 0.17}, {0.13, 0},    {0.17, 0.17}, {0.17, 0.04}, {0.13, 0.13}};

void TRBauteil::UebergangSetzen(uint16_t angrenzung) {
    // An index outside 0..9 leaves the neighbour and both resistances unchanged. The DIN Table 1
    // limits follow a new neighbour only at the next WSchVO.
    if (angrenzung >= 10) return;
    Angrenzung = angrenzung;
    Rsi = Uebergangswiderstaende[angrenzung][0];
    Rse = Uebergangswiderstaende[angrenzung][1];
}

void TRBauteil::KlimaUebernehmen(const TKlima& k, double dachOberflaeche) {
    TKlima neu = k;
    // The whole climate is copied, then these three of the type's own fields are put back.
    neu.KlimaMerker1 = Klima.KlimaMerker1;
    neu.AussenluftVerdunstung = Klima.AussenluftVerdunstung;
    neu.Zusatztext = Klima.Zusatztext;
    if (Bauteilart == 3) neu.ThetaOberflaeche_V = dachOberflaeche;
    // Example: neighbour 7 or 9 takes KlimaWert1, 4..6 takes KlimaWert2, and every other neighbour
    // keeps the given climate's ThetaE.
    if (Angrenzung == 7 || Angrenzung == 9)
        neu.ThetaE = k.KlimaWert1;
    else if (Angrenzung >= 4 && Angrenzung <= 6)
        neu.ThetaE = k.KlimaWert2;
    Klima = neu;
}

void TRBauteil::QuerschnitteBerechnen(int normaleInnentemperatur, int vollstaendig) {
    for (TEinfachBauteil& e : Flaechenanteile)
        e.Berechnungen(Klima, Temperatur, Rsi, Rse, Bauteilart, Angrenzung, Umkehrdach != 0,
                       normaleInnentemperatur, Feuchteoption, DINTab2Anwendbar, vollstaendig);
    // Passing 0 only collects the sections' moisture verdicts and applies the withholding, without
    // recomputing them.
    if (vollstaendig) FeuchteBerechnen(0);
}

void TRBauteil::KatalogBerechnen() {
    // The sections are computed first. WSchVO then recomputes their U-values and sets every
    // verdict for a new building (0), normal interior temperatures, not a small residential
    // building.
    QuerschnitteBerechnen(1, 1);
    WSchVO(0, 1, 0);
}

void TRBauteil::FeuchteBerechnen(int rechnen) {
    // The verdict starts as met. Any failing section clears it, so with no sections it stays 1
    // unless withheld.
    FeuchteErfuellt = 1;
    for (TEinfachBauteil& e : Flaechenanteile) {
        if (rechnen) {
            // Layer temperatures, then the profile, then the moisture proof. The section's verdict
            // is read only after all three.
            e.TemperaturSchichten(Klima, Rsi, Rse, short(Umkehrdach));
            e.TemperaturVerlauf(Temperatur, Rsi, Rse, short(Umkehrdach));
            e.FeuchteBerechnen(Klima, Rsi, Feuchteoption);
        }
        if (e.FeuchteErfuellt == 0) FeuchteErfuellt = 0;
    }
    urteileZurueckhalten();
}
