/*
 * Defines the sheet windows and the table of sheet kinds. Each window of a single-instance kind
 * writes itself into its slot of Korpus().Ansichten in its constructor. Each class's Austragen,
 * run by its own destructor, clears that slot or removes the window from its list in the client's
 * Ansichten. BlattfensterFuerArt maps a sheet kind to its class and fills the window with the
 * project's components and windows.
 */
#include "korvalin/datenblatt/Blattfenster.h"

#include "korvalin/datenblatt/DatenblattZustand.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"
#include "stammwerk/modell/TRFenster.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {
// Indexed by kind: entry i must carry Art i, since BlattartAngaben looks the kind up by position.
constexpr std::array<TBlattart, 15> kBlattarten{{
    {0, " Wärmeschutznachweis ", 0, false},
    {1, " Projekt-Datenblatt ", 0, false},
    {2, " Energie-Datenblatt ", 0, false},
    {3, " Massenermittlung ", 0, false},
    {4, " Klimabedingter Feuchteschutz ", 0, false},
    {5, " Bauteil-Daten ", 1, false}, // or " Fenster-Daten ", source 2
    {6, " Hüllflächen-Datenblatt ", 0, true},
    {7, " Bauteil-Übersicht ", 0, true},
    {8, " Volumen - und Flächendatenblatt ", 0, false},
    {9, " Bauteil - Datei ", 3, false},
    {10, " Bauteil - Datei ", 4, false},
    {11, "Periodischer Wärmeübergang", 1, false},
    {12, "Temperaturverlauf: ", 5, false},
    {13, " Bauteilvergleich-Datenblatt ", 5, false},
    {14, " Bauteilvergleich-Datenblatt ", 5, false},
}};

Einzelansichten& flaggen() {
    return Korpus().Ansichten;
}

// Removes every occurrence of the window, so a duplicate entry does not stay behind.
void austragen(std::vector<TWindow*>& l, TWindow* w) {
    std::erase(l, w);
}

// May be null; the list-based Austragen methods then skip the removal.
korpusMDIClient* client() {
    return Korpus().Client;
}
} // namespace

const TBlattart& BlattartAngaben(int art) {
    // Out-of-range kinds are clamped rather than rejected: kind 20 gives entry 14, and kind -3
    // gives entry 0.
    return kBlattarten.at(size_t(std::clamp(art, 0, 14)));
}

TWaermeschutzWindow::TWaermeschutzWindow(TMDIClient& parent, std::string_view caption, int art,
                                         int umfang, const std::vector<TRBauteil*>& bauteile,
                                         const std::vector<TRFenster*>& fenster)
    : TDatenWindow(parent, caption, art, umfang, bauteile, fenster) {
    // A second sheet of this kind overwrites the slot; the first sheet's Austragen then leaves the
    // slot alone.
    flaggen().Waermeschutz = this;
}

void TWaermeschutzWindow::Austragen() {
    // Clears the slot only while it still points at this window, so a window that closes after a
    // newer one took the slot does not unregister the newer one.
    if (flaggen().Waermeschutz == this) flaggen().Waermeschutz = nullptr;
}

TWaermeschutzWindow::~TWaermeschutzWindow() {
    // Austragen is called from the destructor, where the virtual call resolves to this class's own
    // version.
    Austragen();
}

TFeuchteschutzWindow::TFeuchteschutzWindow(TMDIClient& parent, std::string_view caption, int art,
                                           int umfang, const std::vector<TRBauteil*>& bauteile,
                                           const std::vector<TRFenster*>& fenster)
    : TDatenWindow(parent, caption, art, umfang, bauteile, fenster) {
    flaggen().Feuchteschutz = this;
}

void TFeuchteschutzWindow::Austragen() {
    if (flaggen().Feuchteschutz == this) flaggen().Feuchteschutz = nullptr;
}

TFeuchteschutzWindow::~TFeuchteschutzWindow() {
    Austragen();
}

TEinzelblattWindow::TEinzelblattWindow(TMDIClient& parent, std::string_view caption, int art,
                                       TWindow*& flagge)
    : TDatenWindow(parent, caption, art, 0, {}, {}), flagge_(flagge) {
    // flagge_ refers to a slot in Korpus().Ansichten, which must outlive the window.
    flagge_ = this;
}

void TEinzelblattWindow::Austragen() {
    if (flagge_ == this) flagge_ = nullptr;
}

TEinzelblattWindow::~TEinzelblattWindow() {
    Austragen();
}

TProjektDatenWindow::TProjektDatenWindow(TMDIClient& parent, std::string_view caption, int art)
    : TEinzelblattWindow(parent, caption, art, flaggen().ProjektDaten) {
    // The project sheet shows every proof section the project admits.
    Datenblaetter().NachweisAVVerfahren = Datenblaetter().NachweisBauteilverfahren = true;
    EnergiebilanzGewaehlt = KleineWohngebaeudeGewaehlt = true;
}

TEnergieDatenWindow::TEnergieDatenWindow(TMDIClient& parent, std::string_view caption, int art)
    : TEinzelblattWindow(parent, caption, art, flaggen().EnergieDaten) {}

TMassenDatenWindow::TMassenDatenWindow(TMDIClient& parent, std::string_view caption, int art)
    : TEinzelblattWindow(parent, caption, art, flaggen().MassenDaten) {}

TFassadenDatenWindow::TFassadenDatenWindow(TMDIClient& parent, std::string_view caption, int art)
    : TEinzelblattWindow(parent, caption, art, flaggen().FassadenDaten) {}

TBauteilViewWindow::TBauteilViewWindow(TMDIClient& parent, std::string_view caption, int art)
    : TEinzelblattWindow(parent, caption, art, flaggen().BauteilView) {}

TFlaechenDatenWindow::TFlaechenDatenWindow(TMDIClient& parent, std::string_view caption, int art)
    : TEinzelblattWindow(parent, caption, art, flaggen().FlaechenDaten) {}

TBtAusDateiWindow::TBtAusDateiWindow(TMDIClient& parent, std::string_view caption, int art,
                                     int umfang, std::vector<TRBauteil*> liste)
    : TDatenWindow(parent, caption, art, umfang, BauteilListeAusDatei{std::move(liste)}) {
    flaggen().BtAusDatei = this;
}

void TBtAusDateiWindow::Austragen() {
    if (flaggen().BtAusDatei == this) flaggen().BtAusDatei = nullptr;
}

TBtAusDateiWindow::~TBtAusDateiWindow() {
    Austragen();
}

TFnstAusDateiWindow::TFnstAusDateiWindow(TMDIClient& parent, std::string_view caption, int art,
                                         int umfang, std::vector<TRFenster*> liste)
    : TDatenWindow(parent, caption, art, umfang, FensterListeAusDatei{std::move(liste)}) {
    flaggen().FnstAusDatei = this;
}

void TFnstAusDateiWindow::Austragen() {
    if (flaggen().FnstAusDatei == this) flaggen().FnstAusDatei = nullptr;
}

TFnstAusDateiWindow::~TFnstAusDateiWindow() {
    Austragen();
}

TBauteilDatenWindow::TBauteilDatenWindow(TMDIClient& parent, std::string_view caption,
                                         TRBauteil* bauteil, TEinfachBauteil* variante)
    : TDatenWindow(parent, caption, bauteil, variante) {}

void TBauteilDatenWindow::Austragen() {
    // Removes this window from the client's list of component sheets; the constructor does not add
    // it.
    if (auto* c = client()) austragen(c->Ansichten.BauteilDaten, this);
}

TBauteilDatenWindow::~TBauteilDatenWindow() {
    Austragen();
}

TPeriodenDatenWindow::TPeriodenDatenWindow(TMDIClient& parent, std::string_view caption,
                                           TRBauteil* bauteil, int art)
    : TDatenWindow(parent, caption, bauteil, art) {}

void TPeriodenDatenWindow::Austragen() {
    if (auto* c = client()) austragen(c->Ansichten.PeriodenDaten, this);
}

TPeriodenDatenWindow::~TPeriodenDatenWindow() {
    Austragen();
}

TFensterDatenWindow::TFensterDatenWindow(TMDIClient& parent, std::string_view caption,
                                         TRFenster* fenster, int variante)
    : TDatenWindow(parent, caption, fenster, variante) {}

void TFensterDatenWindow::Austragen() {
    if (auto* c = client()) austragen(c->Ansichten.FensterDaten, this);
}

TFensterDatenWindow::~TFensterDatenWindow() {
    Austragen();
}

TVergleichDatenWindow::TVergleichDatenWindow(TMDIClient& parent, std::string_view caption,
                                             TRBauteil* erster, int wert1, TRBauteil* zweiter,
                                             int wert2, int art)
    : TDatenWindow(parent, caption, erster, wert1, zweiter, wert2, art) {
    // Only kinds 13 and 14 have a slot; kind 12, which also comes here through
    // BlattfensterFuerArt, is kept in no slot.
    if (art == 13) flaggen().Vergleich1 = this;
    if (art == 14) flaggen().Vergleich2 = this;
}

void TVergleichDatenWindow::Austragen() {
    if (flaggen().Vergleich1 == this) flaggen().Vergleich1 = nullptr;
    if (flaggen().Vergleich2 == this) flaggen().Vergleich2 = nullptr;
    // Clears whichever slot holds the window and also removes it from the client's comparison
    // list, since a comparison window may be tracked either way.
    if (auto* c = client()) austragen(c->Ansichten.VergleichDaten, this);
}

TVergleichDatenWindow::~TVergleichDatenWindow() {
    Austragen();
}

// The vectors hold pointers into p.RBauteile and p.RFenster rather than copies.
std::unique_ptr<TDatenWindow> BlattfensterFuerArt(TMDIClient& client, int art, TProjekt& p) {
    const char* titel = BlattartAngaben(art).Titel;
    std::vector<TRBauteil*> bauteile;
    for (TRBauteil& b : p.RBauteile) bauteile.push_back(&b);
    std::vector<TRFenster*> fenster;
    for (TRFenster& f : p.RFenster) fenster.push_back(&f);
    TRBauteil* erstes = bauteile.empty() ? nullptr : bauteile.front();
    // With a single component, the comparison is of that component with itself; with none, erstes
    // and zweites are both null.
    TRBauteil* zweites = bauteile.size() > 1 ? bauteile[1] : erstes;
    switch (art) {
    case 0:
        return std::make_unique<TWaermeschutzWindow>(client, titel, art, 0, bauteile, fenster);
    case 4:
        return std::make_unique<TFeuchteschutzWindow>(client, titel, art, 0, bauteile, fenster);
    case 1:
        return std::make_unique<TProjektDatenWindow>(client, titel, art);
    case 2:
        return std::make_unique<TEnergieDatenWindow>(client, titel, art);
    case 3:
        return std::make_unique<TMassenDatenWindow>(client, titel, art);
    case 6:
        return std::make_unique<TFassadenDatenWindow>(client, titel, art);
    case 7:
        return std::make_unique<TBauteilViewWindow>(client, titel, art);
    case 8:
        return std::make_unique<TFlaechenDatenWindow>(client, titel, art);
    case 5:
        // Kinds 5 and 11 and the comparisons need a component; without one, no window is made.
        if (!erstes) return nullptr;
        return std::make_unique<TBauteilDatenWindow>(client, titel, erstes, nullptr);
    case 9:
        return std::make_unique<TBtAusDateiWindow>(client, titel, art, 0, bauteile);
    case 10:
        return std::make_unique<TFnstAusDateiWindow>(client, titel, art, 0, fenster);
    case 11:
        if (!erstes) return nullptr;
        return std::make_unique<TPeriodenDatenWindow>(client, titel, erstes, art);
    // Every kind without its own case, 12 to 14 and any out-of-range number, makes a comparison
    // window. An out-of-range number still takes its title from the clamped entry, so -1 takes its
    // title from entry 0.
    default:
        if (!erstes) return nullptr;
        return std::make_unique<TVergleichDatenWindow>(client, titel, erstes, 0, zweites, 0, art);
    }
}
