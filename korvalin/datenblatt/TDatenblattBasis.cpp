/*
 * Builds and reloads the nine layout-settings objects that a data sheet is drawn from. From them
 * it derives the company logo, the shading colours, the number separators, the header data and the
 * table row height. The Glaser painter is made on first use from three of these settings objects.
 * The logo queries build on one another: a logo is shown only when it is switched on and has an
 * image, is on every page when placement is 1, and is otherwise on page index 0 only.
 */
#include "korvalin/datenblatt/TDatenblattBasis.h"

#include "hilfsmittel/Formatter.h"
#include "hilfsmittel/layout/AdressGroessen.h"
#include "hilfsmittel/layout/BtGrafikGroessen.h"
#include "hilfsmittel/layout/BtKopfzeileGroessen.h"
#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "hilfsmittel/layout/FirmenLogo.h"
#include "hilfsmittel/layout/LogoGroessen.h"
#include "hilfsmittel/layout/RahmenGroessen.h"
#include "hilfsmittel/layout/UnterlegungsGroessen.h"
#include "hilfsmittel/layout/ZahlenDarstellungGroessen.h"
#include "platform/gdi/MeasuringDC.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "tauplot/diagramm/TBauteilGlaser.h"

#include <algorithm>

TDatenblattBasis::TDatenblattBasis()
    : texte_(std::make_unique<TBtTextGroessen>()), grafik_(std::make_unique<TBtGrafikGroessen>()),
      seiten_(std::make_unique<TBtSeitenGroessen>()),
      kopfzeile_(std::make_unique<TBtKopfzeileGroessen>()),
      zahlen_(std::make_unique<TZahlenDarstellungGroessen>()),
      unterlegung_(std::make_unique<TUnterlegungsGroessen>()),
      rahmen_(std::make_unique<TRahmenGroessen>()), logo_(std::make_unique<TLogoGroessen>()),
      adresse_(std::make_unique<TAdressGroessen>()) {
    // The row-edge list starts with one edge, at 0.
    Zeilenkanten.assign(1, 0);
}

TDatenblattBasis::~TDatenblattBasis() = default;

void TDatenblattBasis::EinstellungenLaden(bool projekt) {
    TIniEinstellungenGroessen::LadenMitMeldung({texte_.get(), grafik_.get(), seiten_.get(),
                                                kopfzeile_.get(), zahlen_.get(), unterlegung_.get(),
                                                rahmen_.get(), logo_.get(), adresse_.get()},
                                               false, projekt);
    firmenLogo_ = TFirmenLogo::Erzeugen(*logo_);
    Zellfarbe = unterlegung_->Unterlegungsfarbe[2];
    Boxfarbe = unterlegung_->Unterlegungsfarbe[3];
    // Only the first character of each separator string is used; an empty thousands separator
    // becomes a space and an empty decimal separator becomes '\0'.
    const char tausend = zahlen_->sThousand.empty() ? ' ' : zahlen_->sThousand[0];
    const char dezimal = zahlen_->sDecimal.empty() ? '\0' : zahlen_->sDecimal[0];
    SetSPRINTFCharacters(tausend, dezimal);
    Kopfzeilendaten.Uebernehmen(*kopfzeile_);
    // Rows follow the fonts the tables write in, measured as the screen and
    // the printer measure them.
    TMeasuringDC mass;
    int zelle = 0;
    for (Textstil stil : {Textstil::TabellenKopf, Textstil::Symbol, Textstil::Tabelle,
                          Textstil::Einheiten, Textstil::Warnung, Textstil::Fussnote}) {
        mass.SelectObject(texte_->Font(stil));
        TEXTMETRIC tm;
        mass.GetTextMetrics(tm);
        zelle = std::max(zelle, int(tm.tmHeight));
    }
    // The row must hold the tallest of the six table fonts plus 5 units of air. A tallest cell of
    // 16 gives 21, which replaces 19; a cell of 12 gives 17, so the row stays at 19.
    Tabellenzeile = std::max(int(Zeilenhoehe), zelle + 5);
}

TBauteilGlaser& TDatenblattBasis::GlaserMaler() {
    // The painter is built once, on the first call, from pointers to the graphic, text and shading
    // settings that this object owns.
    if (!glaser_)
        glaser_ = std::make_unique<TBauteilGlaser>(grafik_.get(), texte_.get(), unterlegung_.get());
    return *glaser_;
}

void TDatenblattBasis::SetFirmenLogo(std::unique_ptr<TFirmenLogo> logo) {
    firmenLogo_ = std::move(logo);
}

TProjekt* TDatenblattBasis::Projekt() const {
    return Gesamtprojekt ? Gesamtprojekt->AktuellesProjekt : nullptr;
}

bool TDatenblattBasis::LogoGezeigt() const {
    return logo_->LogoInclude && firmenLogo_ && firmenLogo_->HatBild();
}

bool TDatenblattBasis::LogoAufJederSeite() const {
    return LogoGezeigt() && logo_->Plazierung == 1;
}

bool TDatenblattBasis::LogoAufDieserSeite() const {
    return LogoAufJederSeite() || (LogoGezeigt() && AktuelleSeite == 0);
}

int TDatenblattBasis::LogoHoehe() const {
    // Without a shown logo no band height is reserved.
    return LogoGezeigt() ? firmenLogo_->BandHoehe() : 0;
}
