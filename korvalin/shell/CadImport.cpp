// The CAD import: the transfer file that a CAD program leaves beside the
// project adds or updates the components and windows it names.
#include "hilfsmittel/Formatter.h"
#include "korvalin/datenblatt/BauteilKlassenNamen.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/base/ByteStream.h"
#include "platform/base/FileIO.h"
#include "platform/services/MessageBox.h"
#include "platform/window/MDIChild.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/TCADBauteilDaten.h"
#include "stammwerk/modell/TGesamtProjekt.h"

#include <map>
#include <string_view>

namespace {

constexpr const char* kTitel = "CAD-Daten importieren";
constexpr uint32_t kWarnung = MB_OK | MB_ICONEXCLAMATION;
// The transfer file is text of a few lines per element.
constexpr size_t kGrenze = size_t(16) * 1024 * 1024;

std::vector<uint8_t> bild(const TProjekt& p) {
    ByteWriter out;
    p.Speichern(out);
    return out.Take();
}

std::string zeilen(const std::vector<TCADMeldung>& meldungen) {
    std::string text;
    for (const auto& m : meldungen) text += "\nZeile " + std::to_string(m.Zeile) + ": " + m.Text;
    return text;
}

// The reader leaves its facade even when the file brought nothing to it;
// a facade that holds windows only is kept with them.
void leereFassadeEntfernen(TProjekt& p, size_t fassadenVorher) {
    const size_t n = p.Fassaden.GetItemsInContainer();
    if (n <= fassadenVorher) return;
    const TFassade* letzte = &p.Fassaden[n - 1];
    if (letzte->Elemente.GetItemsInContainer() != 0) return;
    p.Fassaden.Detach([letzte](const TFassade& f) { return &f == letzte; });
}

// What a known element showed before the import, as the user saw it.
struct Stand {
    std::string name, k, flaeche;
    int art = -1; // the component's class; -1 for windows
};
using Staende = std::map<int, Stand>;

std::string kText(const TPBauteil& b) {
    return b.RBauteil ? QTX_format("%4.3lf", b.RBauteil->k_m) : std::string();
}

int art(const TPBauteil& b) {
    return b.RBauteil ? b.RBauteil->Bauteilart : -1;
}

void merken(const TProjekt& p, Staende& bauteile, Staende& fenster) {
    for (const TPBauteil& b : p.PBauteile)
        bauteile[b.Nummer] = {b.Name, kText(b), QTX_format("%3.2lf", b.Nettoflaeche), art(b)};
    for (const TPFenster& f : p.PFenster)
        fenster[f.Nummer] = {f.Name, "", QTX_format("%3.2lf", f.Nettoflaeche)};
}

std::string aenderung(const Stand& alt, const Stand& neu) {
    std::string text;
    // Another class brings other rules and other heat losses Q'H.
    if (neu.art != alt.art)
        text += std::string(", Bauteilart ") + BauteilKlassenName(neu.art) + " (vorher " +
                BauteilKlassenName(alt.art) + ")";
    if (neu.k != alt.k) text += ", k-Wert " + neu.k + " W/m²K (vorher " + alt.k + ")";
    if (neu.flaeche != alt.flaeche)
        text += ", Fläche " + neu.flaeche + " m² (vorher " + alt.flaeche + ")";
    return text.empty() ? text : "\n" + neu.name + ":" + text.substr(1);
}

// The import may change elements the project already had: the user is told
// which, so that a changed k-value, area or class is never reported as a
// plain success.
std::string geaendert(const TProjekt& p, const Staende& bauteile, const Staende& fenster) {
    Staende b, f;
    merken(p, b, f);
    std::string text;
    for (const auto& [nummer, neu] : b)
        if (auto alt = bauteile.find(nummer); alt != bauteile.end())
            text += aenderung(alt->second, neu);
    for (const auto& [nummer, neu] : f)
        if (auto alt = fenster.find(nummer); alt != fenster.end())
            text += aenderung(alt->second, neu);
    return text.empty() ? text : "\nGeänderte Bauteile und Fenster:" + text;
}

// Where the file was looked for, and why it could not be read there.
std::string nichtGeoeffnet(const std::filesystem::path& datei, const FileContents& gelesen) {
    std::error_code fehler;
    const bool vorhanden = std::filesystem::exists(datei, fehler);
    return "CAD-TransferDatei konnte nicht geöffnet werden:\nDie Datei \"" +
           datei.filename().string() + "\" wurde im Ordner des Projekts gesucht:\n" +
           datei.parent_path().string() + "\n" +
           (vorhanden ? gelesen.error : std::string("Dort ist sie nicht vorhanden."));
}

void nachrechnen(TProjekt& p) {
    auto& e = Korpus().Ansichten;
    AnsichtSchliessen(e.FlaechenDaten);
    AnsichtSchliessen(e.Waermeschutz);
    // A type the file changed is shared by every placement of it; new
    // elements change A, and with A/V the limit of the proof. A new type's
    // first computation is not yet what reading the saved file gives.
    ErgebnisseBerechnen(p);
    ProjektGeaendertSetzen(true);
    // The project window rebuilds its trees and results before the message.
    if (auto* w = Korpus().ProjektWindow) w->SendMessage(WM_PROJEKT_AKTUALISIEREN, 2, 0);
    ProjektNeuBerechnen(2, 0);
}

} // namespace

void korpusMDIClient::CMProjektImport() {
    auto& k = Korpus();
    TProjekt* p = AktuelleVariante();
    if (!p || !k.AktuellesProjekt) return;
    if (MessageBox(
            "In das Projekt werden Bauteile aus CAD-Programm importiert! Bereits importierte "
            "Bauteile können dadurch geändert werden.\nFortfahren?",
            kTitel, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const std::filesystem::path pfad = k.AktuellesProjekt->GetProjektPfad() + "divarod.txt";
    const auto datei = ReadWholeFile(pfad, kGrenze);
    if (!datei.ok) {
        MessageBox(nichtGeoeffnet(pfad, datei), kTitel, kWarnung);
        return;
    }
    const std::vector<uint8_t> vorher = bild(*p);
    const size_t fassaden = p->Fassaden.GetItemsInContainer();
    Staende bauteile, fenster;
    merken(*p, bauteile, fenster);
    std::vector<TCADMeldung> meldungen;
    const int ergebnis = p->CADTransferDateiLesen(
        std::string_view(reinterpret_cast<const char*>(datei.bytes.data()), datei.bytes.size()),
        &meldungen);
    // What was read before a faulty line stays, as after a clean read.
    leereFassadeEntfernen(*p, fassaden);
    if (bild(*p) != vorher) nachrechnen(*p);
    const std::string aenderungen = geaendert(*p, bauteile, fenster);
    if (ergebnis == 0)
        MessageBox("CAD-Bauteile wurden erfolgreich importiert." + aenderungen, kTitel, kWarnung);
    else if (ergebnis == 2)
        MessageBox("CAD-Bauteile wurden importiert. Nicht übernommen:" + zeilen(meldungen) +
                       aenderungen,
                   kTitel, kWarnung);
    else
        MessageBox("Fehler in der CAD-TransferDatei, das Lesen wurde abgebrochen:" +
                       zeilen(meldungen) + "\nDie Zeilen davor wurden übernommen." + aenderungen,
                   kTitel, kWarnung);
}
