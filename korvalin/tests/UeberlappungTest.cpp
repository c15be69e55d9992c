// No word printed over another: every page of the example's sheets, printed
// through the program's print-out onto a recording printer with real font
// metrics. Words are cut from the drawn lines at their blanks, as a PDF
// reader sees them. The user's own texts print as typed.
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/ausweis/TWaermeBedarfsAusweisWindow.h"
#include "korvalin/shell/TKorpusPrintout.h"
#include "korvalin/shell/TWBAusweisPrintOut.h"
#include "korvalin/tests/BueroLayout.h"
#include "korvalin/tests/DatenfensterFixture.h"
#include "platform/base/Directories.h"
#include "platform/gdi/DrawCall.h"
#include "platform/gdi/MeasuringDC.h"
#include "platform/print/Printer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace datenfenster_test;

struct Wort {
    TRect box;
    std::string text;
};

// A stretch of a drawn line, given along the line from its origin and across it from
// its top, where the page shows it: upright, or turned to read upwards as the tables'
// turned headings do (text turned otherwise is not printed).
TRect AufDerSeite(const TDrawCall& c, int32_t von, int32_t bis, int32_t oben, int32_t unten) {
    const TPoint o = c.device[0];
    if (c.deviceFont.lfEscapement == 900)
        return TRect(o.x + oben, o.y - bis, o.x + unten, o.y - von);
    return TRect(o.x + von, o.y + oben, o.x + bis, o.y + unten);
}

bool Gedreht(const TDrawCall& c) {
    return c.deviceFont.lfEscapement == 900;
}

struct Wortstrecke {
    int32_t von, bis;
    std::string text;
};

// The words of a text line, cut at its blanks, along the line in device units.
std::vector<Wortstrecke> Wortstrecken(const TDrawCall& c, const TMeasuringDC& mass) {
    std::vector<Wortstrecke> strecken;
    size_t i = 0;
    while (i < c.text.size()) {
        if (c.text[i] == ' ') {
            ++i;
            continue;
        }
        const size_t ende = std::min(c.text.find(' ', i), c.text.size());
        const int32_t x0 = mass.GetTextExtent(c.text.substr(0, i)).cx;
        strecken.push_back({x0, x0 + mass.GetTextExtent(c.text.substr(i, ende - i)).cx,
                            c.text.substr(i, ende - i)});
        i = ende;
    }
    return strecken;
}

bool Gedruckt(const TDrawCall& c) {
    return (c.kind == TDrawKind::TextRun || c.kind == TDrawKind::TextOut) &&
           (c.deviceFont.lfEscapement == 0 || Gedreht(c));
}

// The words of the page's text lines in device units.
std::vector<Wort> Woerter(const std::vector<TDrawCall>& calls, const TDeviceCaps& caps) {
    TMeasuringDC mass(caps);
    std::vector<Wort> woerter;
    for (const TDrawCall& c : calls) {
        if (!Gedruckt(c)) continue;
        mass.SelectObject(TFont(c.deviceFont));
        const int32_t hoehe = mass.GetTextExtent(c.text).cy;
        for (const Wortstrecke& s : Wortstrecken(c, mass))
            woerter.push_back({AufDerSeite(c, s.von, s.bis, 0, hoehe), s.text});
    }
    return woerter;
}

// Pairs of words whose boxes share more than a quarter of the smaller one.
std::vector<std::string> Ueberlappungen(const std::vector<Wort>& w) {
    std::vector<std::string> paare;
    for (size_t i = 0; i < w.size(); ++i)
        for (size_t j = i + 1; j < w.size(); ++j) {
            const TRect& a = w[i].box;
            const TRect& b = w[j].box;
            const int64_t ix = std::min(a.right, b.right) - std::max(a.left, b.left);
            const int64_t iy = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
            if (ix <= 0 || iy <= 0) continue;
            // The same word drawn twice in one place reads as one.
            if (w[i].text == w[j].text && a == b) continue;
            const int64_t kleiner =
                std::min(int64_t(a.Width()) * a.Height(), int64_t(b.Width()) * b.Height());
            if (kleiner > 0 && ix * iy * 4 > kleiner)
                paare.push_back(w[i].text + " / " + w[j].text);
        }
    return paare;
}

struct Strecke {
    TPoint a, b;
    int32_t halb; // half the pen's width
};

// Every straight rule of a page: the lines and the sides of rectangles.
std::vector<Strecke> Linien(const std::vector<TDrawCall>& calls) {
    std::vector<Strecke> linien;
    for (const TDrawCall& c : calls) {
        const int32_t halb = c.devicePenWidth / 2;
        if (c.kind == TDrawKind::LineTo) linien.push_back({c.device[0], c.device[1], halb});
        if (c.kind == TDrawKind::Rectangle) {
            const TRect& r = c.deviceBox;
            linien.push_back({{r.left, r.top}, {r.right, r.top}, halb});
            linien.push_back({{r.left, r.bottom}, {r.right, r.bottom}, halb});
            linien.push_back({{r.left, r.top}, {r.left, r.bottom}, halb});
            linien.push_back({{r.right, r.top}, {r.right, r.bottom}, halb});
        }
    }
    return linien;
}

bool Kreuzt(const Strecke& s, const TRect& b) {
    const int32_t x0 = std::min(s.a.x, s.b.x) - s.halb, x1 = std::max(s.a.x, s.b.x) + s.halb;
    const int32_t y0 = std::min(s.a.y, s.b.y) - s.halb, y1 = std::max(s.a.y, s.b.y) + s.halb;
    if (s.a.x == s.b.x)
        return x1 > b.left && x0 < b.right && s.b.y != s.a.y && y1 > b.top && y0 < b.bottom;
    if (s.a.y == s.b.y) return y1 > b.top && y0 < b.bottom && x1 > b.left && x0 < b.right;
    return false;
}

// The words of a page with the boxes their letters take above the baseline, each
// with the call that drew it; words of the neighbouring pages, which fall outside
// this one, are left out.
struct Buchstabenwort {
    Wort wort;
    TRect buchstaben;
    const TDrawCall* aufruf;
};

std::vector<Buchstabenwort> Buchstabenwoerter(const std::vector<TDrawCall>& calls,
                                              const TDeviceCaps& caps) {
    TMeasuringDC mass(caps);
    std::vector<Buchstabenwort> woerter;
    for (const TDrawCall& c : calls) {
        if (!Gedruckt(c)) continue;
        mass.SelectObject(TFont(c.deviceFont));
        TEXTMETRIC tm;
        mass.GetTextMetrics(tm);
        const int32_t hoehe = mass.GetTextExtent(c.text).cy;
        for (const Wortstrecke& s : Wortstrecken(c, mass)) {
            const Wort w{AufDerSeite(c, s.von, s.bis, 0, hoehe), s.text};
            if (w.box.bottom < 0 || w.box.top > caps.height) continue;
            woerter.push_back(
                {w, AufDerSeite(c, s.von, s.bis, tm.tmInternalLeading, tm.tmAscent), &c});
        }
    }
    return woerter;
}

std::string Ort(const Wort& w) {
    return " bei " + std::to_string(w.box.left) + "," + std::to_string(w.box.top);
}

// Words that a rule runs through or touches, or that their rectangle cuts
// off. A word counts with its letters above the baseline: a fill-in rule runs
// in the descent and belongs to its text.
std::vector<std::string> Woerterpruefung(const std::vector<TDrawCall>& calls,
                                         const TDeviceCaps& caps, bool mitLinien,
                                         int32_t mindestLaenge = 0) {
    auto linien = mitLinien ? Linien(calls) : std::vector<Strecke>();
    std::erase_if(linien, [&](const Strecke& s) {
        return std::abs(s.a.x - s.b.x) + std::abs(s.a.y - s.b.y) < mindestLaenge;
    });
    // A quarter of a millimetre apart from a rule, or the letters seem to
    // touch it; a clip that only takes the blank beside the last letter
    // cuts nothing.
    const int32_t luft = caps.dpiX / 100, rundung = caps.dpiX / 150;
    std::vector<std::string> befund;
    for (const Buchstabenwort& bw : Buchstabenwoerter(calls, caps)) {
        const Wort& w = bw.wort;
        const TDrawCall& c = *bw.aufruf;
        TRect b = bw.buchstaben;
        if (c.textClip &&
            (b.left < c.textClip->left - rundung || b.right > c.textClip->right + rundung)) {
            befund.push_back(
                "abgeschnitten: " + w.text + Ort(w) + " um " +
                std::to_string(std::max(c.textClip->left - b.left, b.right - c.textClip->right)));
            continue;
        }
        // The air lies along the line, before its first and after its last letter; a
        // turned heading is held to the rules across it, above and below its ends.
        if (Gedreht(c)) {
            b.top -= luft;
            b.bottom += luft;
        } else {
            b.left -= luft;
            b.right += luft;
        }
        for (const Strecke& s : linien)
            if ((!Gedreht(c) || s.a.y == s.b.y) && Kreuzt(s, b)) {
                befund.push_back("Linie durch " + w.text + Ort(w));
                break;
            }
    }
    return befund;
}

std::vector<std::string> GekreuzteWoerter(const std::vector<TDrawCall>& calls,
                                          const TDeviceCaps& caps) {
    return Woerterpruefung(calls, caps, true);
}

// The rules of the sheets' tables, across a table or a heading row: the short strokes
// of diagrams and drawings, which point at their labels, are left aside.
std::vector<std::string> TabellenlinienDurchWoerter(const std::vector<TDrawCall>& calls,
                                                    const TDeviceCaps& caps) {
    return Woerterpruefung(calls, caps, true, caps.width / 6);
}

// Diagram labels sit in tight frames on the sheets: there only the cut.
std::vector<std::string> AbgeschnitteneWoerter(const std::vector<TDrawCall>& calls,
                                               const TDeviceCaps& caps) {
    return Woerterpruefung(calls, caps, false);
}

std::vector<std::string> Ueberlappungen(const std::vector<TDrawCall>& calls,
                                        const TDeviceCaps& caps) {
    return Ueberlappungen(Woerter(calls, caps));
}

// Names typed with "&" that lost it on the way to the page.
const char* const kMitUnd[] = {"Lutz & Partner", "Haus Kern & Co", "Wand A & B", "Fenster K & L"};

std::vector<std::string> VerloreneUnd(const std::vector<TDrawCall>& calls, const TDeviceCaps&) {
    std::vector<std::string> befund;
    for (const TDrawCall& c : calls) {
        if (c.kind != TDrawKind::TextRun && c.kind != TDrawKind::TextOut) continue;
        for (std::string_view name : kMitUnd) {
            const std::string_view vorUnd = name.substr(0, name.find('&'));
            if (c.text.find(vorUnd) != std::string::npos && c.text.find(name) == std::string::npos)
                befund.push_back(c.text);
        }
    }
    return befund;
}

void MitUndBenennen(TProjekt& p) {
    const auto global = CurrentDirectories().config / "global.ini";
    std::filesystem::create_directories(global.parent_path());
    std::ofstream(global) << "[Adresse]\r\nZeile1=Lutz & Partner\r\n";
    p.Projektangaben[0] = kMitUnd[1];
    p.RBauteile[0].Name = kMitUnd[2];
    p.RFenster[0].Name = kMitUnd[3];
}

// Words beyond the page's frame, the largest rectangle of the page: a column
// laid out for a wider body than the margins leave runs over it.
std::vector<std::string> UeberDemRahmen(const std::vector<TDrawCall>& calls,
                                        const TDeviceCaps& caps) {
    TRect rahmen;
    for (const TDrawCall& c : calls)
        if ((c.kind == TDrawKind::Rectangle || c.kind == TDrawKind::RoundRect) &&
            int64_t(c.deviceBox.Width()) * c.deviceBox.Height() >
                int64_t(rahmen.Width()) * rahmen.Height())
            rahmen = c.deviceBox;
    std::vector<std::string> befund;
    if (rahmen.Width() < caps.width / 2) return befund;
    for (const Buchstabenwort& bw : Buchstabenwoerter(calls, caps)) {
        const TRect& b = bw.buchstaben;
        if (b.left < rahmen.left || b.right > rahmen.right || b.top < rahmen.top ||
            b.bottom > rahmen.bottom)
            befund.push_back("über dem Rahmen: " + bw.wort.text + Ort(bw.wort));
    }
    return befund;
}

// The page range of a proof stands on its title page, under the title.
std::vector<std::string> TitelseiteGetrennt(const std::vector<TDrawCall>& calls,
                                            const TDeviceCaps&) {
    bool umfang = false, titel = false;
    for (const TDrawCall& c : calls) {
        if (c.kind != TDrawKind::TextRun && c.kind != TDrawKind::TextOut) continue;
        umfang = umfang || c.text.find("Dieser Nachweis umfaßt") != std::string::npos;
        titel = titel || c.text.find("nach DIN 4108 Teil 3") != std::string::npos ||
                c.text.find("nach Wärmeschutzverordnung 1995") != std::string::npos;
    }
    if (umfang && !titel) return {"der Seitenumfang ohne den Titel"};
    return {};
}

// What every page of every layout must hold to: no word over another, none
// over the frame, the title page whole.
std::vector<std::string> Seitenpruefung(const std::vector<TDrawCall>& calls,
                                        const TDeviceCaps& caps) {
    std::vector<std::string> befund = Ueberlappungen(calls, caps);
    for (auto* pruefung : {&UeberDemRahmen, &TitelseiteGetrennt})
        for (std::string& b : pruefung(calls, caps)) befund.push_back(std::move(b));
    return befund;
}

// The box a drawing call covers: texts by their letters' row, lines by their ends.
std::vector<std::pair<TRect, std::string>> Gezeichnetes(const std::vector<TDrawCall>& calls,
                                                        const TDeviceCaps& caps) {
    std::vector<std::pair<TRect, std::string>> teile;
    for (const Buchstabenwort& bw : Buchstabenwoerter(calls, caps))
        teile.push_back({bw.buchstaben, bw.wort.text});
    for (const Strecke& s : Linien(calls))
        teile.push_back({TRect(std::min(s.a.x, s.b.x), std::min(s.a.y, s.b.y),
                               std::max(s.a.x, s.b.x), std::max(s.a.y, s.b.y)),
                         "Linie"});
    return teile;
}

// Nothing outside the body the margins leave (its border the frame drawn round it),
// nothing over the logo: a block laid out for more room than the page has runs over
// the footer, the frame or the logo band.
std::vector<std::string> AusserhalbDesKoerpers(const std::vector<TDrawCall>& calls,
                                               const TDeviceCaps& caps) {
    TRect koerper, logo;
    for (const TDrawCall& c : calls) {
        if ((c.kind == TDrawKind::Rectangle || c.kind == TDrawKind::RoundRect) &&
            c.deviceBox.Width() > caps.width / 2)
            koerper = koerper.IsEmpty() ? c.deviceBox
                                        : TRect(std::min(koerper.left, c.deviceBox.left),
                                                std::min(koerper.top, c.deviceBox.top),
                                                std::max(koerper.right, c.deviceBox.right),
                                                std::max(koerper.bottom, c.deviceBox.bottom));
        if (c.kind == TDrawKind::BitBlt) logo = c.deviceBox;
    }
    std::vector<std::string> befund;
    if (koerper.IsEmpty()) return {"kein Rahmen um den Satzspiegel"};
    const int32_t luft = caps.dpiX / 50;
    for (const auto& [box, was] : Gezeichnetes(calls, caps)) {
        const std::string ort = " bei " + std::to_string(box.left) + "," + std::to_string(box.top);
        if (box.left < koerper.left - luft || box.right > koerper.right + luft ||
            box.top < koerper.top - luft || box.bottom > koerper.bottom + luft)
            befund.push_back("außerhalb des Satzspiegels: " + was + ort);
        else if (!logo.IsEmpty() && box.left < logo.right && box.right > logo.left &&
                 box.top < logo.bottom && box.bottom > logo.top)
            befund.push_back("über dem Logo: " + was + ort);
    }
    return befund;
}

bool EnthaeltText(const TDrawCall& c, const char* text) {
    return (c.kind == TDrawKind::TextRun || c.kind == TDrawKind::TextOut) &&
           c.text.find(text) != std::string::npos;
}

// A comparison sheet's title goes with the comparison it heads, the periodic sheet's
// title and introduction with its first case, the proof's verdict with the result or
// requirement above it (each of them cites the regulation).
std::vector<std::string> TitelAllein(const std::vector<TDrawCall>& calls, const TDeviceCaps&) {
    bool titel = false, inhalt = false, heindl = false, fall = false;
    bool urteil = false, zitat = false;
    for (const TDrawCall& c : calls) {
        titel =
            titel || EnthaeltText(c, "Vergleich Glaser") || EnthaeltText(c, "Vergleich Temperatur");
        inhalt = inhalt || EnthaeltText(c, "Randbedingungen") || EnthaeltText(c, "Winter");
        heindl = heindl || EnthaeltText(c, "Heindl-Kennwerte");
        fall = fall || EnthaeltText(c, "Fall I:");
        urteil = urteil || EnthaeltText(c, "Der Wärmeschutznachweis gemäß");
        zitat = zitat || EnthaeltText(c, "WSCHVO");
    }
    std::vector<std::string> befund;
    if (titel && !inhalt) befund.push_back("der Titel allein");
    if (heindl && !fall) befund.push_back("Titel und Einleitung ohne den ersten Fall");
    if (urteil && !zitat) befund.push_back("das Ergebnis des Nachweises allein");
    return befund;
}

// The heading of the proof's further requirements stands over the first of them: some
// text of its own follows it on its page, not only what every page repeats.
std::vector<std::string> UeberschriftAmSeitenende(const std::vector<TDrawCall>& calls,
                                                  const TDeviceCaps&) {
    const std::string ueberschrift =
        "Das Projekt muß folgende Zusatzanforderungen gemäß der Wärmeschutzverordnung erfüllen:";
    const auto teil = [&](const std::string& text) {
        const size_t a = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
        return a != std::string::npos &&
               ueberschrift.find(text.substr(a, e - a + 1)) != std::string::npos;
    };
    const auto kopf = std::find_if(calls.begin(), calls.end(), [](const TDrawCall& c) {
        return EnthaeltText(c, "Zusatzanforderungen");
    });
    if (kopf == calls.end()) return {};
    for (auto c = kopf + 1; c != calls.end(); ++c)
        if ((c->kind == TDrawKind::TextRun || c->kind == TDrawKind::TextOut) &&
            c->text.size() > 20 && !teil(c->text) &&
            std::none_of(calls.begin(), kopf,
                         [&](const TDrawCall& d) { return d.text == c->text; }))
            return {};
    return {"die Überschrift der Zusatzanforderungen allein am Seitenende"};
}

// The pages at the margins and logos the settings take: no word over another, nothing
// outside the body or over the logo, no title or heading without what it heads.
std::vector<std::string> Grenzpruefung(const std::vector<TDrawCall>& calls,
                                       const TDeviceCaps& caps) {
    std::vector<std::string> befund = Seitenpruefung(calls, caps);
    for (auto* pruefung : {&AusserhalbDesKoerpers, &TitelAllein, &UeberschriftAmSeitenende})
        for (std::string& b : pruefung(calls, caps)) befund.push_back(std::move(b));
    return befund;
}

using Pruefung = std::vector<std::string> (*)(const std::vector<TDrawCall>&, const TDeviceCaps&);

// Every page of the print-out, as the printer would get it.
std::vector<std::string> Druckpruefung(TPrinter& drucker, TKorpusPrintout& ausdruck,
                                       Pruefung pruefung = Ueberlappungen) {
    const TDeviceCaps caps = drucker.PdfCaps(ausdruck);
    TRecordingDC dc(TMetricMode::Real, caps);
    const TSize seite{caps.width, caps.height};
    ausdruck.SetPrintParams(&dc, seite);
    int von = 1, bis = 1, a = 0, b = 0;
    ausdruck.GetDialogInfo(von, bis, a, b);
    drucker.GetSetup().AllPages = true;
    ausdruck.BeginPrinting();
    std::vector<std::string> befund;
    for (int p = 1; ausdruck.HasPage(p); ++p) {
        const size_t erster = dc.Calls().size();
        TRect r(0, 0, seite.cx, seite.cy);
        ausdruck.PrintPage(p, r, 0);
        const std::vector<TDrawCall> seitenaufrufe(dc.Calls().begin() + long(erster),
                                                   dc.Calls().end());
        for (const std::string& u : pruefung(seitenaufrufe, caps))
            befund.push_back("Seite " + std::to_string(p) + ": " + u);
    }
    ausdruck.EndPrinting();
    return befund;
}

std::string Liste(const std::vector<std::string>& befund) {
    std::ostringstream o;
    for (const std::string& b : befund) o << "\n  " << b;
    return o.str();
}

// The example's sheets, each printed and checked page by page.
void BlaetterPruefen(Datenfenster& f, Pruefung pruefung, void (*anpassen)(TProjekt&) = nullptr,
                     const char* beispiel = "beispiel.pro") {
    f.Beispiel(beispiel);
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    if (anpassen) anpassen(p);
    p.Massenermittlung();
    TPrinter& drucker = f.app->GetPrinter();
    for (int art = 0; art <= 14; ++art) {
        auto w = BlattfensterFuerArt(*f.app->Client(), art, p);
        if (!w || !w->Create()) continue;
        TKorpusPrintout ausdruck(&drucker, w->GetCaption(), w.get(), true);
        const auto befund = Druckpruefung(drucker, ausdruck, pruefung);
        EXPECT_TRUE(befund.empty()) << "Blatt " << art << Liste(befund);
    }
}

// The certificate in each of its three variants, the project's switches set
// for it; the first paint counts the pages, as on the screen before a print.
void AusweisePruefen(Datenfenster& f, Pruefung pruefung, void (*anpassen)(TProjekt&) = nullptr) {
    f.Beispiel();
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    if (anpassen) anpassen(p);
    TPrinter& drucker = f.app->GetPrinter();
    for (const char variante : {'A', 'B', 'C'}) {
        p.Baumassnahme = 0;
        p.KleinesWohngebaeude = variante == 'B';
        p.NormaleInnentemperatur = variante != 'C';
        p.UmfassungsflaecheBerechnen();
        p.WSchVO();
        TWaermeBedarfsAusweisWindow w(*f.app->Client(), "Wärmebedarfsausweis");
        w.Methode = variante == 'B' ? 0 : 1;
        ASSERT_TRUE(w.Create());
        TMeasuringDC mass;
        TRect flaeche = w.GetClientRect();
        w.Paint(mass, false, flaeche);
        TWBAusweisPrintOut ausdruck(&drucker, w.GetCaption(), &w, true);
        const auto befund = Druckpruefung(drucker, ausdruck, pruefung);
        EXPECT_TRUE(befund.empty()) << "Variante " << variante << Liste(befund);
    }
}

TEST_F(Datenfenster, KeinWortUeberEinemAnderenAufDenBlaetternDesBeispiels) {
    BlaetterPruefen(*this, Ueberlappungen);
}

TEST_F(Datenfenster, KeinWortUeberEinemAnderenImWaermebedarfsausweisDesBeispiels) {
    AusweisePruefen(*this, Ueberlappungen);
}

// The engineer signs these pages: every heading and every value stays
// inside its cell, no rule through it, nothing cut off.
TEST_F(Datenfenster, KeinWortUnterEinerLinieImWaermebedarfsausweisDesBeispiels) {
    AusweisePruefen(*this, GekreuzteWoerter);
}

// A left margin of 2,5 cm for filing narrows every table: a long layer
// name must still stand whole in its cell.
TEST_F(Datenfenster, KeinWortAbgeschnittenAufDenBlaetternMitBreitemHeftrand) {
    const auto global = CurrentDirectories().config / "global.ini";
    std::filesystem::create_directories(global.parent_path());
    std::ofstream(global) << "[Seitenlayout]\r\nOben=30\r\nUnten=30\r\nLinks=106\r\nRechts=30\r\n";
    BlaetterPruefen(*this, AbgeschnitteneWoerter);
}

// Rows and columns follow the fonts at the smallest and the largest size
// the font dialog offers: no word prints over another on any sheet.
TEST_F(Datenfenster, KeinWortUeberEinemAnderenInDerKleinstenSchriftgroesse) {
    buero_layout::SchriftenAmEnde(false);
    BlaetterPruefen(*this, Ueberlappungen);
}

TEST_F(Datenfenster, KeinWortUeberEinemAnderenInDerGroesstenSchriftgroesse) {
    buero_layout::SchriftenAmEnde(true);
    BlaetterPruefen(*this, Ueberlappungen);
}

// Both examples at the layouts an office sets: every block laid out for the body
// the page really has, under the margins, logo and header.
struct Bueroblatt : Datenfenster,
                    ::testing::WithParamInterface<std::tuple<buero_layout::Layout, const char*>> {};

TEST_P(Bueroblatt, KeinWortUeberEinemAnderenOderDemRahmen) {
    const auto [layout, beispiel] = GetParam();
    buero_layout::Schreiben(layout);
    BlaetterPruefen(*this, Seitenpruefung, nullptr, beispiel);
}

std::string BueroblattName(
    const ::testing::TestParamInfo<std::tuple<buero_layout::Layout, const char*>>& info) {
    static const char* const namen[] = {"Vorgaben", "Rand25", "KleinsteSchrift", "GroessteSchrift"};
    const bool haus = std::string(std::get<1>(info.param)) == "beispiel.pro";
    return std::string(namen[int(std::get<0>(info.param))]) + (haus ? "_Beispiel" : "_Holzhaus");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, Bueroblatt,
    ::testing::Combine(::testing::Values(buero_layout::Layout::Vorgaben,
                                         buero_layout::Layout::Rand25,
                                         buero_layout::Layout::KleinsteSchrift,
                                         buero_layout::Layout::GroessteSchrift),
                       ::testing::Values("beispiel.pro", "beispiel_holzhaus.pro")),
    BueroblattName);

// Every rule of the sheets' tables lies between the texts it separates, the turned
// headings' too, at the default sizes and at the smallest and the largest the font
// dialog offers, where rows and heading cells follow their fonts.
struct Schriftgroesse : Bueroblatt {};

TEST_P(Schriftgroesse, KeineTabellenlinieDurchEinWort) {
    const auto [layout, beispiel] = GetParam();
    buero_layout::Schreiben(layout);
    BlaetterPruefen(*this, TabellenlinienDurchWoerter, nullptr, beispiel);
}

INSTANTIATE_TEST_SUITE_P(
    Schriften, Schriftgroesse,
    ::testing::Combine(::testing::Values(buero_layout::Layout::Vorgaben,
                                         buero_layout::Layout::KleinsteSchrift,
                                         buero_layout::Layout::GroessteSchrift),
                       ::testing::Values("beispiel.pro", "beispiel_holzhaus.pro")),
    BueroblattName);

// Margins and logos around the limits the page dialog and the settings' reader keep:
// every block inside the body, none over another, the footer or the logo.
std::string RandgrenzeName(
    const ::testing::TestParamInfo<std::tuple<buero_layout::Raender, const char*>>& info) {
    const buero_layout::Raender& r = std::get<0>(info.param);
    const bool haus = std::string(std::get<1>(info.param)) == "beispiel.pro";
    return "O" + std::to_string(r.oben) + "_L" + std::to_string(r.links) + "_Logo" +
           std::to_string(r.logo) + (r.groessteSchrift ? "_GroessteSchrift" : "") +
           (haus ? "_Beispiel" : "_Holzhaus");
}

struct Randgrenze : Datenfenster,
                    ::testing::WithParamInterface<std::tuple<buero_layout::Raender, const char*>> {
};

TEST_P(Randgrenze, JederBlockImSatzspiegel) {
    const auto [raender, beispiel] = GetParam();
    buero_layout::RaenderMitLogo(raender);
    BlaetterPruefen(*this, Grenzpruefung, nullptr, beispiel);
}

INSTANTIATE_TEST_SUITE_P(Raender, Randgrenze,
                         ::testing::Combine(::testing::Values(
                                                // top and bottom together at the limit of 7,0 cm
                                                buero_layout::Raender{148, 148, 30, 30, 80},
                                                // left and right together at the limit of 6,0 cm
                                                buero_layout::Raender{30, 30, 127, 127, 80},
                                                // both limits and a logo 7 cm high
                                                buero_layout::Raender{148, 148, 127, 127, 297},
                                                // a logo taller than the page
                                                buero_layout::Raender{106, 106, 106, 106, 1400}),
                                            ::testing::Values("beispiel.pro",
                                                              "beispiel_holzhaus.pro")),
                         RandgrenzeName);

// The size of the logo's picture the layout wrote: as printed, its width keeps to
// its height as the picture's does, to the page unit its rounding costs.
TSize logoBild;

std::vector<std::string> LogoVerzerrt(const std::vector<TDrawCall>& calls,
                                      const TDeviceCaps& caps) {
    std::vector<std::string> befund;
    const double einheit = caps.width / 891.0; // device pixels per page unit
    for (const TDrawCall& c : calls) {
        if (c.kind != TDrawKind::BitBlt || logoBild.cy <= 0) continue;
        const TRect& b = c.deviceBox;
        const double breite = double(b.Height()) * logoBild.cx / logoBild.cy;
        if (std::abs(b.Width() - breite) > std::max(0.02 * breite, 1.5 * einheit))
            befund.push_back("Logo " + std::to_string(b.Width()) + " x " +
                             std::to_string(b.Height()) + " für ein Bild von " +
                             std::to_string(logoBild.cx) + " x " + std::to_string(logoBild.cy));
    }
    return befund;
}

bool AufDerSeite(const std::vector<TDrawCall>& calls, const char* text) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const TDrawCall& c) { return EnthaeltText(c, text); });
}

// The page range closes the address above it and both stand on the title page, under
// its project table.
std::vector<std::string> SeitenumfangNichtAufDerTitelseite(const std::vector<TDrawCall>& calls,
                                                           const TDeviceCaps&) {
    const bool umfang = AufDerSeite(calls, "Dieser Nachweis umfaßt");
    const bool adresse = AufDerSeite(calls, "aufgestellt von");
    std::vector<std::string> befund;
    if (umfang && !adresse) befund.push_back("der Seitenumfang allein");
    if ((umfang || adresse) && !AufDerSeite(calls, "Projektname:"))
        befund.push_back("Adresse und Seitenumfang ohne Titelseite");
    return befund;
}

// The proof's project box heads its heat-demand table: the table stands on the box's page.
std::vector<std::string> ProjektkastenAllein(const std::vector<TDrawCall>& calls,
                                             const TDeviceCaps&) {
    if (!AufDerSeite(calls, "Lüftungsanlage:") || AufDerSeite(calls, "Projektname:") ||
        AufDerSeite(calls, " Projektdaten "))
        return {};
    return {"der Projektkasten ohne seine Wärmebedarfstabelle"};
}

// Just inside the limits and at them, with a 7 cm logo and the largest fonts: no word
// over another or over the frame, nothing outside the body, the page range with its
// address on the title page, no comparison's title alone on its page, no heading alone
// at its foot, the proof's project box on the page of its table.
struct RandgrenzeGroessteSchrift : Randgrenze {};

TEST_P(RandgrenzeGroessteSchrift, KeinWortUeberEinemAnderenKeinTitelAllein) {
    const auto [raender, beispiel] = GetParam();
    buero_layout::RaenderMitLogo(raender);
    logoBild = TSize(raender.logoBreite, raender.logo);
    BlaetterPruefen(
        *this,
        [](const std::vector<TDrawCall>& calls, const TDeviceCaps& caps) {
            std::vector<std::string> befund = Ueberlappungen(calls, caps);
            for (auto* pruefung :
                 {&UeberDemRahmen, &AusserhalbDesKoerpers, &SeitenumfangNichtAufDerTitelseite,
                  &TitelAllein, &UeberschriftAmSeitenende, &ProjektkastenAllein, &LogoVerzerrt})
                for (std::string& b : pruefung(calls, caps)) befund.push_back(std::move(b));
            return befund;
        },
        nullptr, beispiel);
}

// A project with every feature and both methods: the titles, the project table, the
// address and the page range fill the title page, and they all stay on it.
TEST_P(RandgrenzeGroessteSchrift, DieTitelseiteHaeltAdresseUndSeitenumfangBeiAllenMerkmalen) {
    const auto [raender, beispiel] = GetParam();
    buero_layout::RaenderMitLogo(raender);
    BlaetterPruefen(
        *this,
        [](const std::vector<TDrawCall>& calls, const TDeviceCaps& caps) {
            std::vector<std::string> befund = Ueberlappungen(calls, caps);
            for (auto* pruefung : {&AusserhalbDesKoerpers, &SeitenumfangNichtAufDerTitelseite})
                for (std::string& b : pruefung(calls, caps)) befund.push_back(std::move(b));
            return befund;
        },
        [](TProjekt& p) {
            p.Baumassnahme = 1;
            p.KleinesWohngebaeude = p.UnterschreitungPruefen = p.ZielwertPruefen = 1;
            p.WestAnsatz = p.ZweiGebaeudetrennwaende = p.MehrAlsZweiVollgeschosse = 1;
            p.Lueftungsanlage = 3;
            p.Zusatzpruefung = 1;
        },
        beispiel);
}

INSTANTIATE_TEST_SUITE_P(
    Raender, RandgrenzeGroessteSchrift,
    ::testing::Combine(::testing::Values(buero_layout::Raender{147, 148, 126, 127, 297, true},
                                         buero_layout::Raender{148, 148, 127, 127, 297, true},
                                         // a 4,5 cm letterhead and a 3,5 cm binding margin
                                         buero_layout::Raender{190, 106, 148, 106, 297, true}),
                       ::testing::Values("beispiel.pro", "beispiel_holzhaus.pro")),
    RandgrenzeName);

// The office's header and footer of three long parts each and its 1200 x 800 logo,
// at its margins of 2,5 cm, at wide margins and at the largest margins and fonts: no
// part of a header printed over another, the logo in its proportions, no heading or
// closing line alone.
INSTANTIATE_TEST_SUITE_P(
    KopfUndLogo, RandgrenzeGroessteSchrift,
    ::testing::Combine(
        ::testing::Values(buero_layout::Raender{106, 106, 106, 106, 800, false, 1200, true},
                          buero_layout::Raender{127, 127, 106, 106, 800, true, 1200, true},
                          // a 4,5 cm letterhead and a 3,5 cm binding margin, and 3,5 cm
                          // margins at the top and bottom: the page breaks fall where
                          // the verdict would stand alone
                          buero_layout::Raender{190, 106, 148, 106, 800, false, 1200, true},
                          buero_layout::Raender{148, 148, 127, 127, 800, false, 1200, true}),
        ::testing::Values("beispiel.pro", "beispiel_holzhaus.pro")),
    RandgrenzeName);

// The pages of the facade sheet that show each facade's row: a facade a page holds
// stands whole on one page, and what a page holds follows the rows the fonts give,
// not an estimate that leaves most of the page empty.
std::map<std::string, std::set<int>> fassadenSeiten;
int fassadenSeite = 0;

std::vector<std::string> FassadenZaehlen(const std::vector<TDrawCall>& calls,
                                         const TDeviceCaps& caps) {
    ++fassadenSeite;
    for (const TDrawCall& c : calls) {
        if (c.kind != TDrawKind::TextRun && c.kind != TDrawKind::TextOut) continue;
        const size_t a = c.text.find_first_not_of(' '), e = c.text.find_last_not_of(' ');
        if (a == std::string::npos) continue;
        const std::string t = c.text.substr(a, e - a + 1);
        if (t.rfind("Fassade ", 0) == 0) fassadenSeiten[t].insert(fassadenSeite);
    }
    std::vector<std::string> befund = Ueberlappungen(calls, caps);
    for (std::string& b : AusserhalbDesKoerpers(calls, caps)) befund.push_back(std::move(b));
    return befund;
}

struct Fassadenblatt : Randgrenze {};

TEST_P(Fassadenblatt, JedeFassadeAufEinerSeiteImSatzspiegel) {
    const auto [raender, beispiel] = GetParam();
    buero_layout::RaenderMitLogo(raender);
    Beispiel(beispiel);
    TProjekt& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    p.Massenermittlung();
    auto w = BlattfensterFuerArt(*app->Client(), 6, p);
    ASSERT_TRUE(w && w->Create());
    TPrinter& drucker = app->GetPrinter();
    TKorpusPrintout ausdruck(&drucker, w->GetCaption(), w.get(), true);
    fassadenSeiten.clear();
    fassadenSeite = 0;
    const auto befund = Druckpruefung(drucker, ausdruck, FassadenZaehlen);
    EXPECT_TRUE(befund.empty()) << Liste(befund);
    EXPECT_EQ(fassadenSeiten.size(), 4u) << "Nord, West, Süd und Ost";
    for (const auto& [fassade, seiten] : fassadenSeiten)
        EXPECT_EQ(seiten.size(), 1u) << fassade << " auf " << seiten.size() << " Seiten";
}

INSTANTIATE_TEST_SUITE_P(
    Raender, Fassadenblatt,
    ::testing::Combine(
        ::testing::Values(buero_layout::Raender{106, 106, 106, 106, 80, true},
                          // a 4,5 cm letterhead with the office's logo and long header
                          buero_layout::Raender{190, 106, 106, 106, 800, true, 1200, true},
                          buero_layout::Raender{148, 148, 127, 127, 800, true, 1200, true}),
        ::testing::Values("beispiel.pro", "beispiel_holzhaus.pro")),
    RandgrenzeName);

// A title goes with the block it heads: at the office layout the Glaser comparison
// stands on the page of its title.
TEST_F(Datenfenster, DerVergleichStehtAufDerSeiteSeinesTitels) {
    buero_layout::Schreiben(buero_layout::Layout::Rand25);
    BlaetterPruefen(*this, TitelAllein);
}

// "Lutz & Partner" prints as typed, not as a menu's "&K" would.
TEST_F(Datenfenster, NamenMitUndDruckenWieGetipptAufDenBlaettern) {
    BlaetterPruefen(*this, VerloreneUnd, MitUndBenennen);
}

TEST_F(Datenfenster, NamenMitUndDruckenWieGetipptImWaermebedarfsausweis) {
    AusweisePruefen(*this, VerloreneUnd, MitUndBenennen);
}

} // namespace
