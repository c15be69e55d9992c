/*
 * Turns version-2 project data into version-3 structures, reading the old file first or starting
 * from an already loaded version-2 project. Most fields are moved by copying byte ranges from each
 * old fixed-layout image to their new offsets; the fields whose meaning changed are then rewritten
 * one by one. ConvertProjekt builds a pool facade first and then converts each component entry.
 * ConvertBauteil converts that component's partial areas, layers and windows, and appends facades
 * and windows to the project under construction. Stored areas become TDimVolumen entries, with
 * variable lines and an expression when side lengths are known. Facades, sums and the proof are
 * recomputed only after all components are in place.
 */
#include "altwandler/TConvert_InV3.h"

#include "altwandler/Bildabbildung.h"
#include "altwandler/Version2.h"
#include "altwandler/Version3.h"
#include "altwandler/Versionscodes.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string>
#include <vector>

namespace {

// "%G" as the C locale writes it: the area calculator reads a point as the
// decimal separator whatever the user's locale.
std::string zahl(double wert) {
    // `to_chars` in general format with precision 6 gives the same digits as "%G", but it never
    // uses a locale separator. For example, 1250000.0 is written as "1.25e+06".
    char puffer[32];
    const auto r =
        std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::general, 6);
    std::string s(puffer, r.ptr);
    // Only the exponent can contain 'e', so uppercasing it gives the "%G" form, for example
    // "1.25E+06".
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    return s;
}

// An area entry "Fläche 1"; with variable lines (name, value) and an
// expression it is computed by formula.
std::unique_ptr<TDimVolumen>
flaeche(double wert, std::initializer_list<std::pair<const char*, double>> variablen,
        const char* ausdruck) {
    auto v = std::make_unique<TDimVolumen>();
    v->Name = "Fläche 1";
    v->Nummer = 0;
    v->Wert = wert;
    // Without an expression, the entry holds only the plain value and stays out of formula mode.
    // `Wert` is set in both cases.
    if (!ausdruck) return v;
    v->Formelmodus = 1;
    // Variable lines and one expression line, as the calculator keeps them:
    // it joins formula lines into one expression.
    uint16_t n = 0;
    // Variable lines are numbered 0, 1, 2 in the order given, and each holds its name followed by
    // the number. For example, {"a = ", 1.25} becomes "a = 1.25".
    for (auto [name, w] : variablen)
        v->Textliste1.AddAfterEquals(
            std::make_unique<TTextString>(TTextString{n++, std::string(name) + zahl(w)}));
    // The expression is a single line numbered 0, and it uses the variable names from the lines
    // above.
    v->Formelliste.AddAfterEquals(std::make_unique<TTextString>(TTextString{0, ausdruck}));
    return v;
}

// Each triple maps an old offset to a new offset over a byte count. The material part keeps the
// same offsets in both versions, so this is shared by material records and by the layers built on
// them.
void baustoffAbbilden(const ByteImage& alt, size_t altOff, ByteImage& neu, size_t neuOff) {
    BytesAbbilden(alt, altOff, neu, neuOff,
                  {
                      {0, 0, 47},    // key, name
                      {47, 47, 40},  // density, conductivity, μ values, thickness
                      {87, 87, 225}, // five texts
                      {316, 316, 10},
                      {326, 326, 4},
                  });
    // The drawing kind of version 3 starts as the material group.
    neu.CopyBytes(neuOff + 330, alt.Slice(altOff + 2, 2));
}

// A layer is the material part plus the layer fields that follow it. Those fields move to new
// offsets, and the 8-byte values at old offsets 354 and 362 change places. The position ends up at
// 472.
void schichtAbbilden(const ByteImage& alt, size_t altOff, ByteImage& neu, size_t neuOff) {
    baustoffAbbilden(alt, altOff, neu, neuOff);
    // The material mapping runs first. This call then fills the layer fields from new offset 332
    // onward, after the 2 bytes the material mapping wrote at 330.
    BytesAbbilden(alt, altOff, neu, neuOff,
                  {
                      {330, 332, 24},
                      {354, 364, 8},
                      {362, 356, 8},
                      {370, 372, 8},
                      {378, 388, 32},
                      {410, 428, 8},
                      {418, 444, 8},
                      {426, 460, 2},
                      {428, 472, 2}, // position
                  });
}

} // namespace

TConvert_InV3::TConvert_InV3(std::filesystem::path programmverzeichnis)
    : verzeichnis_(std::move(programmverzeichnis)) {}

// Version-2 codes 1 to 8 move up by one, 9 becomes 1, and every other value passes through
// unchanged. For example, 3 gives 4, 9 gives 1 and 0 gives 0.
int16_t TConvert_InV3::Bauteiltyp(int16_t typ) {
    if (typ >= 1 && typ <= 8) return int16_t(typ + 1);
    return typ == 9 ? 1 : typ;
}

int TConvert_InV3::ConvertGesamtProjekt(TGesamtProjektVersion3* ziel,
                                        const std::filesystem::path& datei) {
    TGesamtProjektVersion2 alt;
    // Any result other than VersionGelesen is returned as it is, and `ziel` is left untouched.
    const int code = alt.Oeffnen(datei);
    if (code != VersionGelesen) return code;
    return ConvertGesamtProjekt(ziel, &alt);
}

int TConvert_InV3::ConvertGesamtProjekt(TGesamtProjektVersion3* ziel, TGesamtProjektVersion2* alt) {
    // From the whole-project image, only the name part is carried over.
    BytesAbbilden(alt->Bild, 0, ziel->Bild, 0, {{0, 0, TGesamtProjektVersion2::kNameWidth}});
    for (const auto& p : alt->Projekte) {
        auto neu = std::make_unique<TProjektVersion3>();
        ConvertProjekt(neu.get(), p.get());
        ziel->Projekte.push_back(std::move(neu));
    }
    // If no current project is set, it points at the first converted project. With no projects it
    // stays as it was.
    if (!ziel->Projekte.empty() && !ziel->AktuellesProjekt)
        ziel->AktuellesProjekt = ziel->Projekte.front().get();
    return VersionGelesen;
}

void TConvert_InV3::ConvertKlima(ByteImage& neu, size_t neuOff, const ByteImage& alt,
                                 size_t altOff) {
    // The two 8-byte values at old offsets 48 and 56 change places. The new 50-byte text at 88 has
    // no old counterpart and starts empty. Callers pass the block offsets: 76 to 84 for a project,
    // 98 to 94 for a component.
    BytesAbbilden(alt, altOff, neu, neuOff, {{0, 0, 48}, {48, 56, 8}, {56, 48, 8}, {64, 64, 24}});
    neu.SetText(neuOff + 88, 50, "");
}

void TConvert_InV3::ConvertProjekt(TProjektVersion3* neu, TProjektVersion2* alt) {
    // The pool facade has to be the first facade. ConvertBauteil puts windowless components into
    // `Fassaden.front()` and numbers each new facade by the facade count, so real facades start at
    // 1.
    auto pool = std::make_unique<TFassadeVersion3>();
    pool->Bild.SetI16(0, 0);
    pool->Bild.SetText(2, 30, "Bauteil-Pool");
    pool->Bild.SetI16(40, 0);
    neu->Fassaden.push_back(std::move(pool));

    ByteImage& b = neu->Bild;
    BytesAbbilden(alt->Bild, 0, b, 0,
                  {
                      {0, 0, 30},                                    // name
                      {32, 30, 2},                                   // number
                      {34, 36, 8},                                   // joint coefficient
                      {42, 44, 12},                                  // switches
                      {54, 58, 6},     {60, 66, 2},    {62, 68, 10}, // building kind and flags
                      {72, 78, 4},                                   // internal temperatures
                      {164, 222, 8},                                 // °C
                      {172, 230, 270},                               // nine texts
                      {454, 524, 2},                                 // ventilation system
                      {456, 528, 2},   {458, 530, 48},               // proof results
                      {506, 578, 24},  {530, 602, 16}, {546, 634, 32},
                      {578, 674, 24},  {602, 738, 24}, // areas, volume
                      {626, 762, 2},   {628, 768, 4},
                  });
    ConvertKlima(b, 84, alt->Bild, 76);
    // Old offset 610 lies inside the block copied to 738. Its value is therefore kept there, and
    // it also becomes a volume entry, but only when it is positive.
    if (alt->Bild.F64(610) > 0) {
        auto v = std::make_unique<TDimVolumen>();
        v->Name = "Volumen 1";
        v->Nummer = 0;
        v->Wert = alt->Bild.F64(610);
        neu->Volumina.AddAfterEquals(std::move(v));
    }

    // Field 34 starts at -1 and tracks the highest component number. After the +1 it holds the
    // next free number. For example, components 3 and 7 leave 8, and no components leave 0.
    b.SetI16(34, -1);
    for (const TBauteilStatusVersion2& e : alt->Eintraege) {
        // A shared component is converted again for every project naming it.
        auto c = std::make_unique<TBauteilVersion3>();
        // Passing the project lets the component add its facade and windows to it.
        ConvertBauteil(c.get(), e.Bauteil, neu);
        c->WerteBerechnen(neu->Gebaeudeart(), neu->Normal(), b.I16(72));
        b.SetI16(34, std::max(b.I16(34), c->Nummer()));
        neu->Bauteile.push_back(std::move(c));
    }
    b.SetI16(34, int16_t(b.I16(34) + 1));
    // This runs after the loop because ConvertBauteil appends windows to `neu->Fenster` while
    // components are converted.
    b.SetI16(32, int16_t(neu->Fenster.size()));
    InitTextListe(&neu->Textliste1, &alt->Textliste1);
    InitTextListe(&neu->Textliste2, &alt->Textliste2);
    // Facades are computed only after every component has added its entries. The sums come next,
    // and the proof last, since it follows them.
    for (const auto& f : neu->Fassaden) neu->FassadeBerechnen(*f);
    neu->SummenBerechnen();
    neu->NachweisBerechnen();
}

void TConvert_InV3::ConvertBauteil(TBauteilVersion3* neu, TBauteilVersion2* alt,
                                   TProjektVersion3* projekt) {
    const ByteImage& a = alt->Bild;
    ByteImage& b = neu->Bild;
    BytesAbbilden(a, 0, b, 0,
                  {
                      {0, 0, 44},  // key, name, number
                      {44, 50, 6}, // marks
                      {56, 56, 4},
                      {60, 64, 2},
                      {64, 68, 18},  // subtype, surface resistances
                      {90, 86, 8},   // net area
                      {198, 244, 8}, // mean U-value
                      {214, 252, 16},
                      {230, 284, 16},
                      {629, 300, 8},
                      {653, 318, 8},
                      {661, 326, 2},
                      {663, 330, 2},
                  });
    // The type field at 66 is rewritten from the old component kind through Bauteiltyp.
    b.SetI16(66, Bauteiltyp(alt->Bauteilart()));
    // The old 2-byte integer at 665 is stored as an 8-byte floating-point value at 332.
    b.SetF64(332, a.I16(665));
    ConvertKlima(b, 94, a, 98);

    const double brutto = a.F64(82), netto = a.F64(90), sa = a.F64(637), sb = a.F64(645);
    // Without a positive gross area, no area entry is made. Example: gross 20 and net 15 with
    // sides 5 and 4 give "a = 5", "b = 4" and "Fensterflaechen = 5" under "a * b -
    // Fensterflaechen". Gross 12 and net 10 without sides give "Gesamtflaeche - Fensterflaechen"
    // with 12 and 2. In every case the stored value is the net area.
    if (brutto > 0) {
        const bool seiten = sa > 0 || sb > 0;
        const double fenster = brutto - netto;
        std::unique_ptr<TDimVolumen> v;
        if (brutto > netto && seiten)
            v = flaeche(netto, {{"a = ", sa}, {"b = ", sb}, {"Fensterflaechen = ", fenster}},
                        "a * b - Fensterflaechen");
        else if (brutto > netto)
            v = flaeche(netto, {{"Gesamtflaeche = ", brutto}, {"Fensterflaechen = ", fenster}},
                        "Gesamtflaeche - Fensterflaechen");
        else if (seiten)
            v = flaeche(netto, {{"a = ", sa}, {"b = ", sb}}, "a * b");
        else
            v = flaeche(netto, {}, nullptr);
        neu->Volumina.AddAfterEquals(std::move(v));
    }

    // The list is cleared first, so it holds only the converted partial areas.
    neu->Flaechenanteile.clear();
    for (const auto& e : alt->Flaechenanteile) {
        auto anteil = std::make_unique<TEinfachBauteilV3>();
        ConvertEinfachBauteil(anteil.get(), e.get());
        neu->Flaechenanteile.push_back(std::move(anteil));
    }
    // Without a project, nothing is placed in a facade and no window is converted.
    if (projekt) {
        const TTypNummer eintrag{neu->Bauteilart(), neu->Nummer()};
        if (alt->Fenster.empty()) {
            projekt->Fassaden.front()->Eintraege.push_back(eintrag);
        } else {
            // A component with windows gets a facade of its own. It is numbered by the current
            // facade count, so the first one is "Fassade 1", and it is marked with 1 at offset 40,
            // where the pool has 0.
            auto f = std::make_unique<TFassadeVersion3>();
            const int16_t nummer = int16_t(projekt->Fassaden.size());
            f->Bild.SetI16(0, nummer);
            f->Bild.SetI16(40, 1);
            f->Bild.SetText(2, 30, "Fassade " + std::to_string(nummer));
            f->Eintraege.push_back(eintrag);
            for (const auto& w : alt->Fenster) {
                auto fenster = std::make_unique<TFensterVersion3>();
                ConvertFenster(fenster.get(), w.get());
                // Window numbers continue across components because they come from the project's
                // window count. Each number is written into the window at offset 72 and listed in
                // the facade.
                const int16_t fnr = int16_t(projekt->Fenster.size());
                fenster->Bild.SetI16(72, fnr);
                projekt->Fenster.push_back(std::move(fenster));
                f->Eintraege.push_back({TTypNummer::Fenster, fnr});
            }
            projekt->Fassaden.push_back(std::move(f));
        }
    }
    InitTextListe(&neu->Textliste, &alt->Textliste);
}

void TConvert_InV3::ConvertFenster(TFensterVersion3* neu, TFensterVersion1_2* alt) {
    const ByteImage& a = alt->Bild;
    ByteImage& b = neu->Bild;
    // The 30 bytes of the name, from offset 12, are copied a second time to offset 42 as the
    // second name.
    BytesAbbilden(a, 0, b, 0,
                  {
                      {0, 0, 42},   // key, name
                      {12, 42, 30}, // the name again as second name
                      {42, 78, 4},
                      {46, 84, 16},   // g, joint permeability
                      {64, 104, 4},   // glazing index
                      {70, 142, 2},   // glazing-table flag
                      {72, 144, 225}, // five texts
                      {297, 369, 2},
                      {301, 373, 2},
                      {307, 383, 8},  // area
                      {315, 399, 16}, // shading factors
                      {339, 415, 2},  // orientation
                      {341, 449, 2},
                      {343, 453, 24}, // U-value and the two values after it
                      {367, 485, 8},
                      {375, 493, 8},
                  });
    // The new field at 100 is set only when old field 62 is zero.
    if (a.I16(62) == 0) b.SetI16(100, 1);
    const int16_t v299 = a.I16(299);
    // Codes above 5 move down by one, for example 7 becomes 6. Codes 5 and lower stay as they are.
    b.SetI16(371, v299 > 5 ? int16_t(v299 - 1) : v299);
    // The frame share is set only for windows taken from the glazing table. Glazing kinds other
    // than 1 and 2 leave offset 108 as the mapping left it.
    if (a.I16(70)) {
        b.SetI16(132, 1);
        // Frame share in percent by the kind of glazing.
        if (a.I16(68) == 1) b.SetF64(108, 15.0);
        if (a.I16(68) == 2) b.SetF64(108, 5.0);
    }
    if (a.I16(339) == 4) b.SetF64(417, 0.0); // a roof light lies flat
    // Orientation 5 is reset to 0, and the shading at 425 takes its place.
    if (a.I16(339) == 5) {
        b.SetI16(415, 0);
        // Fully shaded: the field is a fraction, which every rule reads as
        // shaded above 0.5 and the window dialog shows in per cent.
        b.SetF64(425, 1.0);
    }
    const double flaeche = a.F64(307), seite = a.F64(331);
    // With a side length, the other side is derived from the area. For example, 2.5 m² with side
    // 1.25 gives "a = 1.25" and "b = 2" under "a * b". A side of 0 gives a plain value and avoids
    // dividing by zero.
    if (flaeche > 0) {
        neu->Volumina.AddAfterEquals(
            seite > 0 ? ::flaeche(flaeche, {{"a = ", seite}, {"b = ", flaeche / seite}}, "a * b")
                      : ::flaeche(flaeche, {}, nullptr));
    }
    InitTextListe(&neu->Textliste, &alt->Textliste);
}

void TConvert_InV3::ConvertEinfachBauteil(TEinfachBauteilV3* neu, TEinfachBauteilV2* alt) {
    const ByteImage& a = alt->Bild;
    ByteImage& b = neu->Bild;
    BytesAbbilden(a, 0, b, 0,
                  {
                      {0, 0, 32}, // name, number
                      {32, 36, 6},
                      {472, 520, 8}, // share of the area
                      {482, 530, 2},
                      {484, 532, 24}, // U-values
                      {508, 556, 8},
                      {516, 564, 24}, // moisture state: three values
                      {540, 600, 10}, // and its five marks
                      {550, 610, 8},
                      {558, 618, 2},
                      {560, 620, 8},
                      {568, 630, 8},
                      {576, 638, 2},
                      {578, 642, 2},
                      {580, 644, 8},
                  });
    // Any nonzero old value becomes 1.
    b.SetI16(528, a.I16(480) ? 1 : 0);
    // The partial area's own layer sits at old offset 42 and new offset 46.
    schichtAbbilden(a, 42, b, 46);
    neu->Schichten.clear();
    for (const auto& s : alt->Schichten) {
        auto schicht = std::make_unique<TSchichtVersion3>();
        ConvertSchicht(schicht.get(), s.get());
        neu->Schichten.push_back(std::move(schicht));
    }
    // This runs once, after every layer has been added.
    neu->SchichtenOrdnen();
}

void TConvert_InV3::ConvertSchicht(TSchichtVersion3* neu, const TSchichtVersion1_2* alt) {
    schichtAbbilden(alt->Bild, 0, neu->Bild, 0);
    neu->Textliste.Flush();
    InitTextListe(&neu->Textliste, &alt->Textliste);
}

void TConvert_InV3::ConvertBaustoff(TBaustoffVersion3* neu, const TBaustoffVersion1_2* alt) {
    // A material record uses only the material mapping, without the layer fields.
    baustoffAbbilden(alt->Bild, 0, neu->Bild, 0);
    neu->Textliste.Flush();
    InitTextListe(&neu->Textliste, &alt->Textliste);
}
