// Page frame: border, logo, header and footer of each page, and the page
// display of the status bar.
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/FirmenLogo.h"
#include "hilfsmittel/layout/LogoGroessen.h"
#include "hilfsmittel/layout/RahmenGroessen.h"
#include "korvalin/datenblatt/KopfFussZeile.h"
#include "korvalin/datenblatt/TDatenblattBasis.h"
#include "platform/gdi/DC.h"
#include "platform/services/ChooseDialogs.h"
#include "stammwerk/modell/TGesamtProjekt.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

// Draws only on the paint pass and only for a block on the page being shown; a block whose
// predecessor lies on an earlier page opens a new page, which gets the status display and border
// first.
void TDatenblattBasis::SeitenRahmen(TDC& dc, int pass) {
    if (pass != 1 || !AufAktuellerSeite()) return;
    const bool seitenanfang = Vorgaenger.Seite < Block.Seite;
    if (seitenanfang) {
        SeitenStatusAnzeigen();
        SeitenRandZeichnen(dc, true);
    }
    // Logo, header and footer once per page: with the block that opens it,
    // or the sheet's first block (the builder draws page 1's border).
    if (!seitenanfang && Block.Nummer > 1) return;
    // Reached once per page: by the page's opening block, or by blocks 0 and 1 of the sheet.
    if (LogoAufDieserSeite()) {
        FirmenLogo()->Plazieren(Koerper.left, Koerper.top, Koerper.right, Koerper.top + LogoHoehe(),
                                Logo().Orientierung);
        FirmenLogo()->Zeichnen(dc, Drucken);
    }
    // On the first page (index 0), sheet kinds 0 and 4 get the logo but neither header nor footer.
    if ((Blattart == 0 || Blattart == 4) && AktuelleSeite == 0) return;
    if (SeitenLayout().Kopfzeile == 1) KopfzeileZeichnen(dc, pass);
    if (SeitenLayout().Fusszeile == 1) FusszeileZeichnen(dc, pass);
}

// The null brush makes each shape an outline only, so the page content already drawn stays visible
// inside the frame.
void TDatenblattBasis::SeitenRandZeichnen(TDC& dc, bool zeichnen) {
    if (!zeichnen || SeitenLayout().Seitenumrandung != 1) return;
    const TRahmenGroessen& r = Rahmen();
    const TPen altStift = dc.SelectObject(TPen(r.Farbe, r.Stiftdicke, PS_SOLID));
    const TBrush altPinsel = dc.SelectObject(TBrush::Stock(NULL_BRUSH));
    // Frame kinds 2 and 3 use rounded corners with a 25 by 25 rounding; kinds 1 and 3 split the
    // frame into two boxes at the bottom of the logo band when a logo is on the page.
    const bool rund = r.Rahmenart == 2 || r.Rahmenart == 3;
    auto rahmen = [&](const TRect& k) {
        if (rund)
            dc.RoundRect(k, TPoint(25, 25));
        else
            dc.Rectangle(k);
    };
    if ((r.Rahmenart == 1 || r.Rahmenart == 3) && LogoAufDieserSeite()) {
        const int band = Koerper.top + LogoHoehe();
        rahmen(TRect(Koerper.left, Koerper.top, Koerper.right, band));
        rahmen(TRect(Koerper.left, band, Koerper.right, Koerper.bottom));
    } else {
        rahmen(Koerper);
    }
    dc.SelectObject(altPinsel);
    dc.SelectObject(altStift);
}

void TDatenblattBasis::kopfFussZeichnen(TDC& dc, const TRect& r, Textstil stil, int erster,
                                        int abstand) {
    const TFont alt = dc.SelectObject(Texte().Font(stil));
    dc.SetTextColor(Texte().Farbe(stil));
    const int altModus = dc.SetBkMode(TRANSPARENT);
    // Reads three consecutive texts from erster on, so erster + 2 must lie within KopfzeilenTexte.
    const auto e = size_t(erster);
    const std::array<std::string, 3> texte{KopfzeilenTexte[e], KopfzeilenTexte[e + 1],
                                           KopfzeilenTexte[e + 2]};
    // Texts too long for one line are set smaller, down to the smallest size the
    // font dialog offers, then on two lines, then shortened: never one over another.
    const int32_t kleinste = std::abs(FontHeightOfPoints(Schriftgroessen(stil).minPoints));
    // Sizes are compared as absolute heights because FontHeightOfPoints can return a negative
    // height.
    KopfFussZeile::Zeichnen(dc, KopfFussZeile::Setzen(dc, r, texte, abstand, kleinste));
    dc.SetBkMode(altModus);
    dc.SelectObject(alt);
    // The text colour is reset to black, not to the colour the context had before the call.
    dc.SetTextColor(TColor::Black);
}

void TDatenblattBasis::KopfzeileZeichnen(TDC& dc, int /*pass*/) {
    // The header is a 30-unit band inset 10 units on each side, placed under the logo band when
    // the page has one, else at the body's top.
    int oben = Koerper.top;
    if (LogoAufDieserSeite()) oben += LogoHoehe();
    kopfFussZeichnen(dc, TRect(Koerper.left + 10, oben, Koerper.right - 10, oben + 30),
                     Textstil::Kopfzeile, TKopfzeileData::KopfL, 10);
}

void TDatenblattBasis::FusszeileZeichnen(TDC& dc, int /*pass*/) {
    // The footer takes the body's bottom 30 units, with no extra gap between its texts.
    kopfFussZeichnen(
        dc, TRect(Koerper.left + 10, Koerper.bottom - 30, Koerper.right - 10, Koerper.bottom),
        Textstil::Fusszeile, TKopfzeileData::FussL, 0);
}

void TDatenblattBasis::SeitenStatusAnzeigen() {
    char text[96];
    // The page number is shown twice: once on its own, then over the page count, e.g. "Seite 3  3
    // / 7".
    std::snprintf(text, sizeof text, "Seite %i           %i / %i", Block.Seite, Block.Seite,
                  Seitenzahl);
    StatusSeiteSetzen(text);
}

void TDatenblattBasis::KopfzeilenDatenSetzen() {
    // AktuelleSeite counts from 0, while the header shows pages counting from 1.
    KopfSeite = AktuelleSeite + 1;
    if (DateiFlag()) {
        Projektpfad = " ";
        Projektname = " ";
        return;
    }
    // A sheet of no project has no file and no name to show.
    Projektpfad.clear();
    Dateiname.clear();
    Projektname.clear();
    if (!Gesamtprojekt) return;
    Projektpfad = Gesamtprojekt->Pfad().string();
    Dateiname = Gesamtprojekt->GetFileName(false);
    // "Projekt" is the name the title page and the project header print, not
    // the variant's.
    if (const TProjekt* p = Projekt()) Projektname = p->Projektangaben[0];
}

TKopfzeilenAngaben TDatenblattBasis::KopfzeilenAngaben() const {
    TKopfzeilenAngaben a;
    a.Seite = KopfSeite;
    a.Seitenzahl = Seitenzahl;
    a.ErsteSeite = ErsteSeite;
    // Every text set from one call shares this moment as today's date.
    const std::time_t jetzt = std::time(nullptr);
    localtime_r(&jetzt, &a.Heute);
    a.Datei = Dateiname;
    a.Projekt = Projektname;
    // The error_code overloads report a missing or unreadable file without throwing; on any
    // failure ProjektDatum keeps the value the struct starts with.
    std::error_code fehler;
    const std::filesystem::path pfad(Projektpfad);
    if (!Projektpfad.empty() && std::filesystem::is_regular_file(pfad, fehler)) {
        const auto zeit = std::filesystem::last_write_time(pfad, fehler);
        if (!fehler) {
            // The file clock and the system clock can have different epochs, so the write time is
            // moved across by the gap between the two clocks' current times.
            const auto sys = std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                zeit - std::filesystem::file_time_type::clock::now() +
                std::chrono::system_clock::now());
            const std::time_t t = std::chrono::system_clock::to_time_t(sys);
            std::tm tm{};
            localtime_r(&t, &tm);
            a.ProjektDatum = tm;
        }
    }
    return a;
}

void TDatenblattBasis::KopfzeilenTexteSetzen(bool vorlage) {
    // The data is gathered once, so every header and footer text is replaced from the same values.
    const TKopfzeilenAngaben a = KopfzeilenAngaben();
    for (size_t i = 0; i < KopfzeilenTexte.size(); ++i)
        KopfzeilenTexte[i] =
            KopfzeilenTextErsetzen(Kopfzeilendaten.Texte[i], a, Kopfzeilendaten, vorlage);
}
