// The client's command table: project commands, data sheets, catalogue
// editors, the forwarders to the project dialog, calculator and context help.
#include "korvalin/bauteil/TBaustoffDialog.h"
#include "korvalin/bauteil/TBauteilDateiDialog.h"
#include "korvalin/bauteil/TFensterDialog.h"
#include "korvalin/datenblatt/DatenblattOeffnen.h"
#include "korvalin/layout/LayoutEinstellungen.h"
#include "korvalin/projekt/TBTVergleichDialog.h"
#include "korvalin/shell/AusstehendeBefehle.h"
#include "korvalin/shell/Export.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/ProjektBefehle.h"
#include "korvalin/shell/ProjektSpeichern.h"
#include "korvalin/shell/TOptionenDialog.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/services/MessageBox.h"
#include "platform/services/Processes.h"
#include "platform/services/Services.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/MDIChild.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/TGesamtProjekt.h"

#include <algorithm>
#include <cstdio>

namespace {

// Commands that the project dialog carries out while a project is open.
constexpr int kAnDenDialog[] = {CM_EINSTELLUNGEN,
                                CM_VOLUMEN,
                                CM_VARIANTE,
                                CM_NACHWEISE,
                                CM_WAERMEBEDARFSAUSWEIS,
                                CM_BAUTEIL_FENSTERDATEN,
                                CM_TEMPERATURVERLAUF,
                                CM_PERIODISCH,
                                CM_TEMPERATURDIAGRAMM,
                                CM_GLASERDIAGRAMM};

constexpr uint32_t kWarnung = MB_OK | MB_ICONEXCLAMATION;

// Returns true for any window that is given, even one that is not an MDI child, and raises only
// MDI children. So datenblatt treats any non-null open sheet as handled and never makes a second
// one.
bool nachVorn(TWindow* w) {
    if (!w) return false;
    if (auto* c = dynamic_cast<TMDIChild*>(w)) c->BringWindowToTop();
    return true;
}

std::string werteFehlen(const TProjekt& p, const char* schluss) {
    char text[400];
    std::snprintf(text, sizeof text, "%s%10.2lf%s%s%10.2lf%s", "Werte fehlen! \n Volumen = ", p.V,
                  " m³", "\n Außenfläche = ", p.A_Bauteile + p.A_Fenster, schluss);
    return text;
}

const char* const kKeinVolumen = " Kein Gebäudevolumen und keine Bauteilflächen eingegeben! \n\n "
                                 "Das Datenblatt kann nicht geöffnet werden.";
const char* const kKeineBauteile =
    " Keine Bauteile vorhanden! \n\n Das Datenblatt kann nicht geöffnet werden.";

// Both the summed area and the volume must be positive. Zero or less in either shows kKeinVolumen
// under the given title and refuses.
bool flaecheUndVolumen(const TProjekt& p, const char* titel) {
    if (p.A_Bauteile + p.A_Fenster > 0 && p.V > 0) return true;
    MessageBox(kKeinVolumen, titel, kWarnung);
    return false;
}

// Placed components and windows are counted together, so a project that holds only windows passes.
bool platzierteElemente(const TProjekt& p, const char* titel) {
    if (p.PBauteile.GetItemsInContainer() + p.PFenster.GetItemsInContainer() > 0) return true;
    MessageBox(kKeineBauteile, titel, kWarnung);
    return false;
}

// The project data and energy sheets need a proof that can run.
bool nachweisMoeglich(const TProjekt& p, const char* titel, const char* titel3) {
    // When the proof cannot start, the message depends on the components. With no placed
    // components the user is told there are none. Otherwise the missing volume and area values are
    // listed.
    if (!p.CanStartWSchVO()) {
        if (p.PBauteile.GetItemsInContainer() == 0)
            MessageBox("Keine Projekt-Bauteile angelegt! \n\n Berechnung konnte nicht durchgeführt "
                       "werden!",
                       titel, kWarnung);
        else
            MessageBox(werteFehlen(p, " m²\n Berechnung konnte nicht durchgeführt werden!"), titel,
                       kWarnung);
        return false;
    }
    // In this case the user may still go on after the warning: Cancel stops here, and OK falls
    // through to the area and volume check. That check still refuses a volume of zero.
    if (p.Baumassnahme != 2 && p.KleinesWohngebaeude && p.NormaleInnentemperatur && p.V < 0.01 &&
        MessageBox(werteFehlen(p, " m²\n Nur Berechnung nach dem Bauteilverfahren möglich!\n "),
                   titel, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return false;
    // The last check uses the second title, so its box can be captioned differently from the ones
    // above.
    return flaecheUndVolumen(p, titel3);
}

// A data sheet: brought to the top when open, else made once its
// preconditions pass; a sheet still to come says so.
void datenblatt(int befehl, TWindow* offen, bool (*vorbedingung)(const TProjekt&)) {
    auto* p = AktuelleVariante();
    // With no current variant nothing happens. An open sheet is only raised, and its precondition
    // is not checked again.
    if (!p || nachVorn(offen)) return;
    if (!vorbedingung(*p)) return;
    auto* client = Korpus().Client;
    // When there is no client, or DatenblattOeffnen makes nothing, the command is handed to
    // Ausstehend().Ausfuehren instead.
    if (!client || !DatenblattOeffnen(befehl, *client)) Ausstehend().Ausfuehren(befehl);
}

void kontextHilfe(korpusMDIClient& client) {
    auto& k = Korpus();
    const auto& e = k.Ansichten;
    const auto& a = client.Ansichten;
    auto* aktiv = static_cast<TWindow*>(client.GetActiveMDIChild());
    const auto inListe = [&](const std::vector<TWindow*>& l) {
        return aktiv && std::find(l.begin(), l.end(), aktiv) != l.end();
    };
    // The help context follows the active MDI child. The single views are compared first, then the
    // client's lists of editors and data windows, and the first match wins. Two kinds of window
    // share a context: 1146 is used for both BtAusDatei and the BauteilDaten list, and 1147 for
    // both FnstAusDatei and FensterDaten.
    int kontext = 0;
    if (!aktiv)
        kontext = 0;
    else if (aktiv == k.ProjektWindow)
        kontext = 1120;
    else if (aktiv == e.ProjektDaten)
        kontext = 1139;
    else if (aktiv == e.EnergieDaten)
        kontext = 1162;
    else if (aktiv == e.MassenDaten)
        kontext = 1164;
    else if (aktiv == e.FassadenDaten)
        kontext = 1140;
    else if (aktiv == e.BauteilView)
        kontext = 1141;
    else if (aktiv == e.FlaechenDaten)
        kontext = 1142;
    else if (aktiv == e.Waermeschutz)
        kontext = 1143;
    else if (aktiv == e.Feuchteschutz)
        kontext = 1144;
    else if (aktiv == e.BtAusDatei)
        kontext = 1146;
    else if (aktiv == e.FnstAusDatei)
        kontext = 1147;
    else if (aktiv == e.Vergleich1 || aktiv == e.Vergleich2)
        kontext = 1167;
    else if (inListe(a.BauteilEditoren))
        kontext = 1102;
    else if (inListe(a.BauteilDaten))
        kontext = 1146;
    else if (inListe(a.FensterDaten))
        kontext = 1147;
    else if (inListe(a.PeriodenDaten))
        kontext = 1163;
    else if (inListe(a.VergleichDaten))
        kontext = 1166;
    // A zero context means either no active child or one that matched nothing. In that case the
    // help file's finder opens instead of a topic.
    if (kontext)
        Help().WinHelp(k.HilfeDatei, HELP_CONTEXT, uint32_t(kontext));
    else
        Help().WinHelp(k.HilfeDatei, HELP_FINDER, 0);
}

// The desktop's calculator, the first that starts.
void taschenrechner() {
    // The names are tried in order, and the first StartProcess that succeeds ends the search, so
    // at most one calculator starts. Only when all of them fail is the error shown.
    for (const char* programm :
         {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"})
        if (StartProcess(programm)) return;
    MessageBox("Laden des Taschenrechners nicht erfolgreich", "Fehler", MB_OK | MB_ICONSTOP);
}

} // namespace

void korpusMDIClient::befehleEintragen() {
    auto& r = Responses();
    // Registers a handler together with an enabler, so that the menu item is greyed whenever
    // Korpus().ProjektOffen is false.
    const auto mitProjekt = [&r](int id, TResponseTable::CommandHandler h) {
        r.Command(id, std::move(h));
        r.CommandEnable(id, [](TCommandEnabler& ce) { ce.Enable(Korpus().ProjektOffen); });
    };
    // New, Open and Options are registered without the enabler, so they stay available without a
    // project.
    r.Command(CM_PROJEKT_NEU, [this] { CmProjektNeu(*this); });
    r.Command(CM_PROJEKT_OEFFNEN, [this] { CmProjektOeffnen(*this); });
    mitProjekt(CM_PROJEKT_SPEICHERN, [] { ProjektSpeichern(); });
    mitProjekt(CM_PROJEKT_SPEICHERN_UNTER, [] { ProjektSpeichernUnter(); });
    mitProjekt(CM_PROJEKT_SCHLIESSEN, [this] { CmProjektSchliessen(); });
    mitProjekt(CM_PROJEKT_LOESCHEN, [this] { CmProjektLoeschen(*this); });
    mitProjekt(CM_EXPORT, [this] { CmExport(*this); });
    mitProjekt(CM_CAD_IMPORT, [this] { CMProjektImport(); });
    r.Command(CM_OPTIONEN, [this] { CmOptionen(*this); });
    // Each forwarded command captures its own id. When there is no project dialog, or its
    // EvCommand returns false, the id goes to Ausstehend().Ausfuehren.
    for (int id : kAnDenDialog)
        mitProjekt(id, [id] {
            auto* dialog = Korpus().ProjektDialog;
            if (!dialog || !dialog->EvCommand(id, 0, 0)) Ausstehend().Ausfuehren(id);
        });
    // Printing and the closing notice only show a message box.
    r.Command(CM_PROJEKT_DRUCKEN,
              [] { MessageBox(" Projektdaten werden ausgedruckt ", "Projekt drucken", kWarnung); });
    r.Command(CM_PROJEKT_WIRD_GESCHLOSSEN,
              [] { MessageBox(" Projekt wird geschlossen ", "Projekt schließen", kWarnung); });
    mitProjekt(CM_PROJEKTWINDOW_VORDERGRUND, [] {
        // The check repeats the enabler's condition for a command that arrives while no project is
        // open.
        if (Korpus().ProjektOffen) nachVorn(Korpus().ProjektWindow);
    });

    // Catalogue browsers: the open one comes to the top.
    r.Command(CM_FENSTERDATEI, [this] { FensterDateiOeffnen(*this); });
    // The material and component catalogue browsers.
    r.Command(CM_BAUSTOFFDATEI, [this] { BaustoffDateiOeffnen(*this); });
    r.Command(CM_BAUTEILDATEI, [this] { BauteilDateiOeffnen(*this); });

    // The handlers capture this reference to the views and read the sheet pointers only when they
    // run, so a sheet opened or closed after registration is seen as it is then.
    auto& e = Korpus().Ansichten;
    // The project and energy sheets share the proof check and differ only in their titles.
    mitProjekt(CM_PROJEKTDATEN, [&e] {
        datenblatt(CM_PROJEKTDATEN, e.ProjektDaten, [](const TProjekt& p) {
            return nachweisMoeglich(p, "Projekt-Datenblatt anzeigen", " Projekt-Datenblatt ");
        });
    });
    mitProjekt(CM_ENERGIEDATEN, [&e] {
        datenblatt(CM_ENERGIEDATEN, e.EnergieDaten, [](const TProjekt& p) {
            return nachweisMoeglich(p, "Energie-Datenblatt anzeigen", " Energie-Datenblatt ");
        });
    });
    mitProjekt(CM_HUELLFLAECHENDATEN, [&e] {
        datenblatt(CM_HUELLFLAECHENDATEN, e.FassadenDaten, [](const TProjekt& p) {
            return platzierteElemente(p, " Hüllflächen-Datenblatt ");
        });
    });
    mitProjekt(CM_BAUTEIL_UEBERSICHT, [&e] {
        datenblatt(CM_BAUTEIL_UEBERSICHT, e.BauteilView,
                   [](const TProjekt& p) { return platzierteElemente(p, " Bauteil-Übersicht "); });
    });
    mitProjekt(CM_VOLUMEN_FLAECHENDATEN, [&e] {
        datenblatt(CM_VOLUMEN_FLAECHENDATEN, e.FlaechenDaten, [](const TProjekt& p) {
            const char* titel = " Volumen - und Flächendatenblatt ";
            // Because && short-circuits, the area and volume check runs only when elements are
            // placed, so at most one box appears.
            return platzierteElemente(p, titel) && flaecheUndVolumen(p, titel);
        });
    });
    mitProjekt(CM_MASSENERMITTLUNG, [&e] {
        // The take-off is recomputed also for a sheet that is open already.
        if (auto* p = AktuelleVariante()) p->Massenermittlung();
        // The precondition always passes, so the take-off sheet opens for any current variant.
        datenblatt(CM_MASSENERMITTLUNG, e.MassenDaten, [](const TProjekt&) { return true; });
    });
    mitProjekt(CM_VERGLEICH_BAUTEILE, [this] { BauteilVergleichAnzeigen(this); });

    // Print layout settings: a data sheet answers for its own; from here
    // they are the open project's, or the program's without a project.
    r.Command(CM_LAYOUT_EINSTELLUNGEN, [this] {
        // Only when the layout editor reports ok is the change announced to the open sheets.
        if (LayoutEinstellungenBearbeiten({this, LayoutZielDesMenues()}).ok)
            LayoutAenderungMelden();
    });

    r.Command(CM_TASCHENRECHNER, [] { taschenrechner(); });
    r.Command(CM_KONTEXTHILFE, [this] { kontextHilfe(*this); });
    // The recent-project commands form one contiguous range, and their offset is the list index.
    // For example, CM_MRU_ERSTER + 2 opens entry 2.
    for (int id = CM_MRU_ERSTER; id <= CM_MRU_LETZTER; ++id)
        r.Command(id, [this, id] { MruProjektOeffnen(*this, id - CM_MRU_ERSTER); });
}
