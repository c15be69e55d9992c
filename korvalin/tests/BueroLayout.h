#pragma once
// The layouts an office prints its sheets with, written into global.ini as the
// layout settings write them: the shipped defaults, 2,5 cm margins with header
// and footer carrying the page number, the office's logo on every page and its
// address, and every text style at the smallest or the largest size the font
// dialog offers, the address set.
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "platform/base/Directories.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/ImageDC.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

namespace buero_layout {

enum class Layout { Vorgaben, Rand25, KleinsteSchrift, GroessteSchrift };

inline const char* Name(Layout l) {
    switch (l) {
    case Layout::Vorgaben:
        return "Vorgaben";
    case Layout::Rand25:
        return "2,5 cm mit Kopf- und Fußzeile, Logo und Adresse";
    case Layout::KleinsteSchrift:
        return "kleinste Schriften mit Adresse";
    case Layout::GroessteSchrift:
        return "größte Schriften mit Adresse";
    }
    return "";
}

inline std::filesystem::path GlobalIni() {
    return CurrentDirectories().config / "global.ini";
}

// Five address lines, umlauts in Windows-1252 as the file keeps them.
inline void AdresseAnhaengen() {
    std::ofstream(GlobalIni(), std::ios::app)
        << "[Adresse]\r\nZeile1=Ingenieurb\xFCro Kern GmbH\r\nZeile2=Hauptstra\xDF"
           "e 1\r\nZeile3=12345 Talheim\r\nZeile4=Tel. 01234 56789\r\nZeile5=info@kern.example\r\n";
}

// Every style at an end of its sizes, stored as the text page stores a choice of
// its font dialog: the formula's index four units below the formula.
inline void SchriftenAmEnde(bool groesste) {
    TBtTextGroessen texte;
    for (int i = 0; i < AnzahlTextstile; ++i) {
        const auto stil = Textstil(i);
        const TFontSizeLimits grenzen = Schriftgroessen(stil);
        const int punkte = groesste ? grenzen.maxPoints : grenzen.minPoints;
        if (stil == Textstil::FormelIndex || punkte <= 0) continue;
        LOGFONT lf = texte.Schrift(stil);
        lf.lfHeight = -int32_t(std::lround(punkte * 96 / 72.0));
        texte.SetFont(stil, lf);
    }
    LOGFONT index = texte.Schrift(Textstil::Formel);
    index.lfHeight += 4;
    texte.SetFormelIndexFont(index);
    texte.Speichern(true, false);
}

// Margins in page units (1 cm is 42.4 of them) and the height in pixels of the
// office's logo, printed on every page with header and footer; the text styles at
// the largest sizes where asked.
struct Raender {
    int oben, unten, links, rechts, logo;
    bool groessteSchrift = false;
    int logoBreite = 240;
    // Header and footer of three long parts each, the date written out in full.
    bool langeKopfzeilen = false;
};

// The office's three parts, in header and footer alike, as global.ini keeps them.
inline std::string LangeKopfzeilen() {
    std::string s = "Datum=3\r\n";
    for (const char* zeile : {"Kopfzeile", "Fusszeile"})
        s += std::string("Text") + zeile + "L=Planungsb\xFCro Muster - W\xE4rmeschutz\r\nText" +
             zeile + "M=&[Projekt]\r\nText" + zeile + "R=Seite &[Seite], Stand &[Datum]\r\n";
    return s;
}

// The margins with header, footer, the logo and the address, into global.ini.
inline void RaenderMitLogo(const Raender& r) {
    std::filesystem::create_directories(GlobalIni().parent_path());
    if (r.groessteSchrift) SchriftenAmEnde(true);
    const auto logo = CurrentDirectories().config / "logo.png";
    TImageDC bild(r.logoBreite, r.logo);
    bild.FillRect(TRect(0, 0, r.logoBreite, r.logo), TBrush(TColor(0, 90, 160)));
    bild.SavePng(logo);
    std::ofstream(GlobalIni(), std::ios::app)
        << "[Seitenlayout]\r\nOben=" << r.oben << "\r\nUnten=" << r.unten << "\r\nLinks=" << r.links
        << "\r\nRechts=" << r.rechts << "\r\nKopfzeile=1\r\nFusszeile=1\r\n[Kopf/Fu\xDFzeile]\r\n"
        << (r.langeKopfzeilen ? LangeKopfzeilen()
                              : "TextKopfzeileR=&[Seite]\r\nTextFusszeileM=&[Seite]\r\n")
        << "[Logo]\r\nLogoInclude=1\r\nPlazierung=1\r\nLogoFilename=" << logo.string() << "\r\n";
    AdresseAnhaengen();
}

inline void Schreiben(Layout l) {
    std::filesystem::create_directories(GlobalIni().parent_path());
    std::filesystem::remove(GlobalIni());
    switch (l) {
    case Layout::Vorgaben:
        return;
    case Layout::Rand25:
        // 2,5 cm is 106 page units across and down the A4 page.
        RaenderMitLogo({106, 106, 106, 106, 80});
        return;
    case Layout::KleinsteSchrift:
    case Layout::GroessteSchrift:
        SchriftenAmEnde(l == Layout::GroessteSchrift);
        break;
    }
    AdresseAnhaengen();
}

} // namespace buero_layout
