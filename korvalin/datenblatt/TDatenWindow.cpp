/*
 * Builds and runs a data-sheet window. Each public constructor delegates to the private one, which
 * stores the sheet kind and source; it then sets the fields of its source and only then calls
 * initialisieren. That call reads the settings, sets orientation and text layout, renews the
 * component drawings and registers the commands. Project sheets share the records of the project's
 * side files in the data-sheet state: the first one opened reads them, each closing sheet saves
 * what it changed, and the last one frees them. Any other sheet owns a template record of its own.
 * SetupWindow lays the sheet out and sizes the scroller, and Paint draws the page shown or the
 * page being printed.
 */
#include "korvalin/datenblatt/TDatenWindow.h"

#include "hilfsmittel/layout/BtSeitenGroessen.h"
#include "hilfsmittel/layout/BtTextGroessen.h"
#include "korvalin/datenblatt/DatenblattSchluessel.h"
#include "korvalin/datenblatt/DatenblattZustand.h"
#include "korvalin/datenblatt/TBauteilEdit.h"
#include "korvalin/datenblatt/TFixDaten.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/TStatusBarZeit.h"
#include "platform/base/ApplicationState.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/MeasuringDC.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/Menu.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/Scroller.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/TProjekt.h"
#include "stammwerk/modell/TRBauteil.h"
#include "tauplot/diagramm/TText.h"

#include <cstdio>

DatenblattZustand::DatenblattZustand() = default;
DatenblattZustand::~DatenblattZustand() = default;

// Every sheet window reaches the shared data-sheet state through this call, so counts and records
// set by one are seen by all.
DatenblattZustand& Datenblaetter() {
    return ApplicationState::Current().Get<DatenblattZustand>();
}

// Only kind and source are stored here; initialisieren is left to the public constructors so it
// runs after their source fields are set.
TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, int blattart, int quelle)
    : korpusMDIChild(parent, caption) {
    Blattart = blattart;
    Quelle = quelle;
}

TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, int blattart, int umfang,
                           const std::vector<TRBauteil*>& bauteile,
                           const std::vector<TRFenster*>& fenster)
    : TDatenWindow(parent, caption, blattart, QuelleProjekt) {
    Umfang = umfang;
    // Every chosen component and window gets its sheet, however many.
    GewaehlteBauteile = bauteile;
    GewaehlteFenster = fenster;
    // Last, because the drawing renewal in initialisieren reads the source fields set above.
    initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, int blattart, int umfang,
                           BauteilListeAusDatei liste)
    : TDatenWindow(parent, caption, blattart, QuelleBauteilListe) {
    Umfang = umfang;
    BauteilListe = std::move(liste.liste);
    initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, int blattart, int umfang,
                           FensterListeAusDatei liste)
    : TDatenWindow(parent, caption, blattart, QuelleFensterListe) {
    Umfang = umfang;
    FensterListe = std::move(liste.liste);
    initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, TRBauteil* bauteil,
                           TEinfachBauteil* variante)
    : TDatenWindow(parent, caption, 5, QuelleBauteil) {
    Bauteil = bauteil;
    BauteilVariante = variante;
    initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, TRBauteil* bauteil,
                           int blattart)
    : TDatenWindow(parent, caption, blattart, QuelleBauteil) {
    Bauteil = bauteil;
    initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, TRFenster* fenster,
                           int variante)
    : TDatenWindow(parent, caption, 5, QuelleFenster) {
    Fenster = fenster;
    FensterVariante = variante;
    initialisieren();
}

TDatenWindow::TDatenWindow(TMDIClient& parent, std::string_view caption, TRBauteil* erster,
                           int wert1, TRBauteil* zweiter, int wert2, int blattart)
    : TDatenWindow(parent, caption, blattart, QuelleVergleich) {
    Vergleich1 = erster;
    Vergleich2 = zweiter;
    Vergleichswert1 = wert1;
    Vergleichswert2 = wert2;
    initialisieren();
}

// Resets the shared change and editor flags and copies the chosen proof method from the shared
// state before any layout runs.
void TDatenWindow::initialisieren() {
    DatenblattZustand& z = Datenblaetter();
    z.BauteilGrafikGeaendert = false;
    z.EditorMeldung = false;
    EnergiebilanzGewaehlt = z.NachweisAVVerfahren;
    KleineWohngebaeudeGewaehlt = z.NachweisBauteilverfahren;
    Gesamtprojekt = Korpus().AktuellesProjekt;
    // A window a little smaller than most screens; its opener shows it
    // maximised on small ones. Its place is the client's: cascaded from the
    // sheet before it, not all on one another in the corner.
    Attr().W = 800;
    Attr().H = 600;
    ShowScrollBar(SB_BOTH, true);
    DateiFlagsSetzen();
    // Only the first project sheet reads the side files; later ones use the records already in the
    // shared state.
    if (Projektblatt) {
        if (z.OffeneProjektblaetter == 0) projektDatenOeffnen();
        ++z.OffeneProjektblaetter;
        // Borrowed from the shared state, not owned; the destructor only clears it.
        FixDaten = z.FixDaten.get();
    } else {
        // A non-project sheet owns this template record, read from the program directory, and
        // deletes it again in the destructor.
        DateiFixDaten = new TDateiFixDaten;
        DateiFixDaten->Dateiname = Korpus().Programmverzeichnis + "datei.pbf";
        DateiFixDaten->Oeffnen();
    }
    // Zero ranges for now: SetupWindow sets units and range once the sheet is laid out. Paint
    // places the view origin itself from HOffset and VOffset, hence no automatic origin.
    auto scroller = std::make_unique<TScroller>(this, 0, 0, 0, 0);
    scroller->SetAutoOrg(false);
    SetScroller(std::move(scroller));
    AmEnde = false;
    // Settings come first, because orientation, text layout and drawings below are made from them.
    EinstellungenLaden(Projektblatt);
    SeitenAusrichtung(Querformat(Blattart));
    textLayoutSetzen();
    BauteilGrafikenErneuern();
    befehleEintragen();
    editBefehleEintragen();
}

TDatenWindow::~TDatenWindow() {
    Destroy();
    DatenblattZustand& z = Datenblaetter();
    if (Projektblatt) {
        // The last sheet is the one whose close brings the count to 0 or below.
        const bool letztes = --z.OffeneProjektblaetter <= 0;
        // Each sheet saves what it changed; the last one frees the records.
        if (BtDatenGeaendert && z.BtDaten) z.BtDaten->Speichern();
        if (FnDatenGeaendert && z.FnDaten) z.FnDaten->Speichern();
        if (BlattDatenGeaendert && z.FixDaten) z.FixDaten->Speichern();
        if (letztes) {
            // Set back to 0 so a count that went below zero does not carry over to the next sheet
            // opened.
            z.OffeneProjektblaetter = 0;
            z.BtDaten.reset();
            z.FnDaten.reset();
            z.FixDaten.reset();
        }
    } else {
        if (VorlageGeaendert) DateiFixDaten->Speichern();
        delete DateiFixDaten;
    }
    FixDaten = nullptr;
    DateiFixDaten = nullptr;
}

void TDatenWindow::projektDatenOeffnen() {
    DatenblattZustand& z = Datenblaetter();
    // The records are made even without a project or variant, so later code finds them present;
    // only the file names and the reading need a project.
    z.BtDaten = std::make_unique<TEBDatenblattDatenArray>();
    z.FnDaten = std::make_unique<TFensterDatenblattDatenArray>();
    z.FixDaten = std::make_unique<TFixDaten>();
    const TProjekt* p = Projekt();
    if (!Gesamtprojekt || !p) return;
    // The side files beside the project: its name, the kind and the variant digit.
    const std::string basis = Gesamtprojekt->GetProjektPfad() + Gesamtprojekt->GetFileName(false);
    const auto name = [&](const char* endung) {
        char text[16];
        // For variant number 2 and ending .eb the name is the project base followed by .eb2; the
        // width 1 is a minimum, so more digits are kept.
        std::snprintf(text, sizeof text, "%s%1d", endung, int(p->Nummer));
        return basis + text;
    };
    z.BtDaten->Dateiname = name(".eb");
    z.FnDaten->Dateiname = name(".fb");
    z.FixDaten->Dateiname = name(".pb");
    const std::vector<TBTKey> bauteile = BauteilSchluessel(*p);
    const std::vector<TBTFensterKey> fenster = FensterSchluessel(*p);
    // Each record is read for the keys of the project's components or windows, passed as a pointer
    // and a count.
    z.BtDaten->Oeffnen(bauteile.data(), int(bauteile.size()));
    z.FnDaten->Oeffnen(fenster.data(), int(fenster.size()));
    z.FixDaten->Oeffnen();
}

void TDatenWindow::CleanupWindow() {
    // A sheet that goes takes its page display with it; the sheet that is
    // activated next shows its own.
    if (IsActive()) seitenfeldSetzen({});
    // Closed with the project: what is typed in place is kept.
    EditorBeenden();
    // The shared state must not keep pointing at a window that is going away.
    if (Datenblaetter().SeiteInBearbeitung == this) Datenblaetter().SeiteInBearbeitung = nullptr;
    Austragen();
    // The base cleanup comes last, after the editor and the open-sheet mark are gone.
    korpusMDIChild::CleanupWindow();
}

// Copies the page geometry and counts into the shared text layout; the line height 14 and
// character width 5 are the units SetupWindow gives the scroller.
void TDatenWindow::textLayoutSetzen() {
    TText& t = Seitenlayout();
    t.SeitenBreite = SeitenBreite;
    t.SeitenHoehe = SeitenHoehe;
    t.ZeilenProSeite = ZeilenProSeite;
    t.Seitenanzahl = Seitenzahl;
    t.Einheit = 14;
    t.TextZeilenHoehe = 14;
    t.ZeichenBreite = 5;
}

void TDatenWindow::befehleEintragen() {
    TResponseTable& r = Responses();
    r.Command(CM_FILEPRINT, [this] { CmDrucken(); });
    r.Command(CM_FILEPRINTERSETUP, [this] { CmDruckerEinrichten(); });
    r.Command(CM_FILEPRINTPREVIEW, [this] { CmDruckvorschau(); });
    // Printing, printer setup and preview are offered in every state of the sheet.
    for (int id : {CM_FILEPRINT, CM_FILEPRINTERSETUP, CM_FILEPRINTPREVIEW})
        r.CommandEnable(id, [](TCommandEnabler& ce) { ce.Enable(true); });
    r.Command(CM_GEHE_ZU_SEITE, [this] { GeheZuSeite(); });
    r.Command(CM_SEITEN_NUMMERIERUNG, [this] { SeitenNummerierung(); });
    r.CommandEnable(CM_SEITEN_NUMMERIERUNG,
                    [this](TCommandEnabler& ce) { ce.Enable(SeitenNummerierungMoeglich()); });
    // The notice's WPARAM is the mode; ProjektAktualisieren ignores values outside 0-2.
    r.Message(WM_PROJEKT_AKTUALISIEREN, [this](WPARAM modus, LPARAM) -> TResult {
        ProjektAktualisieren(int(modus));
        return 0;
    });
    // The page field belongs to the active sheet: it shows its own page, and
    // no other window leaves a sheet's page standing there.
    r.Message(WM_MDIACTIVATE, [this](WPARAM, LPARAM aktiviert) -> TResult {
        // LPARAM names the window being activated: only a match with this window shows its own
        // page text, any other clears the field.
        seitenfeldSetzen(HWND(aktiviert) == GetHandle() ? Statustext : std::string());
        return 0;
    });
}

void TDatenWindow::SetupWindow() {
    korpusMDIChild::SetupWindow();
    TText& t = Seitenlayout();
    // Each setup starts on screen, on the first page, at the top.
    t.Drucken = false;
    t.AktuelleSeite = 0;
    t.ScrollPosition = 0;
    SeitenAusrichtung(Querformat(Blattart));
    // Only a project sheet picks up drawings another window asked to renew.
    if (Quelle == QuelleProjekt) geaenderteGrafikenErneuern();
    TMeasuringDC dc;
    Auslegen(dc);
    // Follows the layout run, so the counts it copies are those the run left.
    textLayoutSetzen();
    if (TScroller* s = GetScroller()) {
        s->SetUnits(5, 14);
        // Horizontal range 150 units on screens narrower than 800 pixels, else 100; vertically one
        // unit per line of every page, e.g. 60 lines on 3 pages give 180 steps of 14 pixels.
        s->SetRange(GetScreenSize().cx < 800 ? 150 : 100, ZeilenProSeite * Seitenzahl);
    }
}

void TDatenWindow::EinstellungenNeuLaden() {
    EinstellungenLaden(Projektblatt);
}

void TDatenWindow::NeuAuslegen() {
    TMeasuringDC dc;
    Auslegen(dc);
    layoutZeigen();
}

void TDatenWindow::LayoutNeuLaden() {
    EinstellungenNeuLaden();
    // Orientation and drawings are renewed from the freshly read settings before the layout runs
    // again.
    SeitenAusrichtung(Querformat(Blattart));
    BauteilGrafikenErneuern();
    NeuAuslegen();
}

void TDatenWindow::layoutZeigen() {
    textLayoutSetzen();
    // Only the vertical range changes with the page count; the horizontal one is kept.
    if (TScroller* s = GetScroller()) s->SetRange(s->GetXRange(), ZeilenProSeite * Seitenzahl);
    // Before the window exists there is nothing to repaint.
    if (IsCreated()) Invalidate(true);
}

void TDatenWindow::geaenderteGrafikenErneuern() {
    // Only a sheet that shows layer graphics, and only when a change asked for it; the flag is
    // cleared first, so one change renews once.
    if (SeitenLayout().Schichtgrafik != 1 || !Datenblaetter().BauteilGrafikGeaendert) return;
    Datenblaetter().BauteilGrafikGeaendert = false;
    BauteilGrafikenErneuern();
}

void TDatenWindow::BauteilGrafikenErneuern() {
    // Window sheets draw no component, so there is nothing to renew.
    if (Quelle == QuelleFenster || Quelle == QuelleFensterListe) return; // no component drawn
    if (!BtDatei && !BtDateiListe) {
        // Without a file flag every component of the project is renewed; with a list flag each
        // listed component; otherwise the single component, if one is set.
        if (TProjekt* p = Projekt())
            for (TRBauteil& b : p->RBauteile) b.SetEBGrafikDatenNeu();
    } else if (BtDateiListe) {
        for (TRBauteil* b : BauteilListe)
            if (b) b->SetEBGrafikDatenNeu();
    } else if (Bauteil) {
        Bauteil->SetEBGrafikDatenNeu();
    }
}

void TDatenWindow::ProjektAktualisieren(int modus) {
    if (modus < 0 || modus > 2) return;
    // Any notice may follow a changed build-up, area range or climate,
    // whoever sent it: the drawings are made anew from the components as
    // they stand, as the tables are.
    if (SeitenLayout().Schichtgrafik == 1) {
        // The pending flag is cleared, since this renewal covers any change that set it.
        Datenblaetter().BauteilGrafikGeaendert = false;
        BauteilGrafikenErneuern();
    }
    // Mode 0 stops after the drawings; 1 and 2 run the layout and repaint.
    if (modus >= 1) NeuAuslegen();
}

int TDatenWindow::BildschirmSeite() const {
    return Seitenlayout().AktuelleSeite;
}

void TDatenWindow::BildschirmSeiteSetzen(int seite) {
    Seitenlayout().AktuelleSeite = seite;
    // The layout's page and the window's own page are kept equal, so painting and navigation
    // agree.
    AktuelleSeite = seite;
}

void TDatenWindow::Paint(TDC& dc, bool /*erase*/, TRect& /*rect*/) {
    TText& t = Seitenlayout();
    // While printing, the page drawn is the one being printed, not the one on screen.
    AktuelleSeite = t.Drucken ? t.Seite : t.AktuelleSeite;
    Drucken = t.Drucken;
    // On paper the page starts at the device origin; on screen it is shifted by the scroll
    // offsets.
    if (!t.Drucken) dc.SetViewportOrg({HOffset, VOffset});
    const TFont alt = dc.SelectObject(Texte().Font(Textstil::Tabelle));
    // The whole page is cleared to white before the blocks are drawn over it.
    dc.FillRect(TRect(0, 0, SeitenBreite, SeitenHoehe), TBrush(TColor::White));
    Ruecksetzen = false;
    DatenblattAufbauen(dc, 1);
    dc.SelectObject(alt);
    // Page editing: the margins' frame and the band being dragged, from the window's state.
    if (GriffeZeigen()) SeitenEditRahmen(dc);
    if (!t.Drucken) band_.Paint(dc);
    // The screen page and print flag are restored so a print run leaves no print state behind.
    AktuelleSeite = t.AktuelleSeite;
    Drucken = false;
}

bool TDatenWindow::CanClose() {
    // A veto of the base keeps the window open with its editor untouched.
    if (!korpusMDIChild::CanClose()) return false;
    // Tells the shared state that page-edit mode was open when the sheet closed.
    if (SeitenEditModus) Datenblaetter().SeitenEditSchliessen = true;
    EditorBeenden();
    return true;
}

void TDatenWindow::EvSize(uint32_t sizeType, const TSize& size) {
    korpusMDIChild::EvSize(sizeType, size);
    // The whole page is repainted, since a size change can move what is visible.
    Invalidate(true);
}

void TDatenWindow::TitelSetzen(const std::string& titel) {
    // The caption is set only when it differs, avoiding a needless update.
    if (GetCaption() != titel) SetCaption(titel);
}

void TDatenWindow::StatusSeiteSetzen(const std::string& text) {
    // The pages a print or preview lays out are not the page on screen.
    if (Drucken) return;
    // The text is kept even for an inactive window, so activation can show it later.
    Statustext = text;
    if (IsCreated() && IsActive()) seitenfeldSetzen(text);
}

void TDatenWindow::seitenfeldSetzen(const std::string& text) {
    // Without a status bar nothing is shown.
    if (auto* bar = Korpus().StatusBar) bar->SetText(text);
}

void TDatenWindow::BlattStatusAnzeigen() {
    // The base status comes first; the variant name and changed state are added only for a project
    // sheet that exists and is active.
    TDatenblattAufbau::BlattStatusAnzeigen();
    if (!Projektblatt || !IsCreated() || !IsActive()) return;
    if (const TProjekt* p = Projekt()) {
        StatusVariantenfeld(p->Name);
        StatusZustand(Korpus().ProjektGeaendert);
    }
}
