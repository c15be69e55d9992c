/*
 * Copies, reads and writes dimension entries and evaluates their formulas. A record is two u16
 * counts, the fixed image, then the lines of Textliste1 and Formelliste in that order.
 * FormelBerechnen joins the variable and formula lines, evaluates them and lets
 * FormelBereichPruefen turn a result outside the area and volume range into an error.
 */
#include "stammwerk/modell/TDimVolumen.h"

#include "hilfsmittel/FormelAuswertung.h"
#include "platform/base/ByteStream.h"
#include "stammwerk/modell/Eingabebereiche.h"

#include <charconv>
#include <memory>

// Both lists are emptied before the copies go in; the guard keeps Flush from emptying o's lists
// first.
TDimVolumen& TDimVolumen::operator=(const TDimVolumen& o) {
    if (this == &o) return *this;
    Name = o.Name;
    Wert3 = o.Wert3;
    Nummer = o.Nummer;
    Wert = o.Wert;
    Formelmodus = o.Formelmodus;
    Rechenoption = o.Rechenoption;
    Textliste1.Flush();
    Formelliste.Flush();
    InitTextListe(&Textliste1, &o.Textliste1);
    InitTextListe(&Formelliste, &o.Formelliste);
    return *this;
}

// Name 0..29, Wert3 at 30, Nummer at 34, Wert at 36..43, then two u16 values at 44 and 46.
void TDimVolumen::WriteImage(ByteImage& image, size_t off) const {
    image.SetText(off, kNameWidth, Name);
    image.SetU32(off + 30, Wert3);
    image.SetU16(off + 34, Nummer);
    image.SetF64(off + 36, Wert);
    image.SetU16(off + 44, Formelmodus);
    image.SetU16(off + 46, Rechenoption);
    // 48..55: the two list pointers, meaningless on disk
}

void TDimVolumen::ReadImage(const ByteImage& image, size_t off) {
    Name = image.Text(off, kNameWidth);
    Wert3 = image.U32(off + 30);
    Nummer = image.U16(off + 34);
    Wert = image.F64(off + 36);
    Formelmodus = image.U16(off + 44);
    Rechenoption = image.U16(off + 46);
}

bool TDimVolumen::Oeffnen(ByteReader& in) {
    Textliste1.Flush();
    Formelliste.Flush();
    // Counts and image are read without checks between them; a short input fails the reader,
    // caught by the single Ok test below, before any field changes.
    const uint16_t n1 = in.ReadU16();
    const uint16_t n2 = in.ReadU16();
    const ByteImage image = in.ReadImage(kImageSize);
    if (!in.Ok()) return false;
    ReadImage(image, 0);
    // The sum of both counts is checked, since the lines of both lists follow one after the other.
    if (!in.CanHold(size_t(n1) + n2, TTextString::kImageSize)) {
        in.Fail();
        return false;
    }
    return AddTextStringToList(in, n1, &Textliste1) && AddTextStringToList(in, n2, &Formelliste);
}

void TDimVolumen::Speichern(ByteWriter& out) const {
    // A count beyond its field fails the writer, and the save is refused.
    const auto n1 = Textliste1.GetItemsInContainer();
    const auto n2 = Formelliste.GetItemsInContainer();
    out.WriteCount(n1);
    out.WriteCount(n2);
    ByteImage image(kImageSize);
    WriteImage(image, 0);
    out.WriteImage(image);
    WriteTextStringListToFile(out, int(n1), &Textliste1);
    WriteTextStringListToFile(out, int(n2), &Formelliste);
}

bool DimVolumenLesen(ByteReader& in, int count, TDimVolumenListe& list) {
    // Each entry takes at least its two counts and its image.
    if (count < 0 || !in.CanHold(size_t(count), 4 + TDimVolumen::kImageSize)) {
        in.Fail();
        return false;
    }
    for (int i = 0; i < count; ++i) {
        auto d = std::make_unique<TDimVolumen>();
        if (!d->Oeffnen(in)) return false;
        list.AddAfterEquals(std::move(d));
    }
    return true;
}

void DimVolumenKopieren(TDimVolumenListe& ziel, const TDimVolumenListe& quelle) {
    // The target is emptied first; each entry is a new copy of the source's.
    ziel.Flush();
    for (const TDimVolumen& d : quelle) ziel.AddAfterEquals(std::make_unique<TDimVolumen>(d));
}

std::string FlaecheVolumenBereichMeldung() {
    constexpr Eingabebereich b = eingabe::FlaecheVolumen;
    // "%1.0lf" with a decimal point.
    const auto ganz = [](double x) {
        char text[64];
        // to_chars with precision 0 writes the number without a fraction and without regard to the
        // locale.
        const auto r = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, 0);
        return std::string(text, r.ptr);
    };
    return "Wert ist nicht im Bereich zwischen\n\n" + ganz(b.Von) + " und " + ganz(b.Bis) + "!";
}

void FormelBereichPruefen(FormelErgebnis& e) {
    constexpr Eingabebereich b = eingabe::FlaecheVolumen;
    // Only a successful result is checked; a NaN fails both comparisons and so becomes an
    // overflow.
    if (e.Art != FormelErgebnis::Ok || (e.Wert >= b.Von && e.Wert <= b.Bis)) return;
    e.Art = FormelErgebnis::Ueberlauf;
    e.Wert = 0;
    e.Meldung = FlaecheVolumenBereichMeldung();
    e.Titel = "Eingabe-Prüfung";
}

FormelErgebnis FormelBerechnen(const TDimVolumen& d) {
    // Each line as the calculator's edits show it: followed by a line break.
    std::string variablen, formel;
    for (const TTextString& z : d.Textliste1) variablen += z.Text + "\n";
    for (const TTextString& z : d.Formelliste) formel += z.Text + "\n";
    // Blank lines alone are no formula: the calculator would give them 0.
    if (formel.find_first_not_of(" \t\r\n") == std::string::npos) formel.clear();
    // Rechenoption 1 is passed to the evaluator as a flag.
    FormelErgebnis e = FormelAuswerten(variablen, formel, d.Rechenoption == 1);
    FormelBereichPruefen(e);
    return e;
}

double WerteSumme(const TDimVolumenListe& liste) {
    double summe = 0;
    // An empty list sums to 0.
    for (const TDimVolumen& d : liste) summe += d.Wert;
    return summe;
}
