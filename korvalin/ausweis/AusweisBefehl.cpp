/*
 * Runs the command that opens the heat demand certificate for the current project variant. It
 * first refuses projects that cannot be computed, telling missing components apart from missing
 * volume or area. It also refuses building measure codes 1 and 2 and closes any certificate that
 * is open. Small residential buildings with normal internal temperatures then choose the A/V
 * method (1) or the component method (0), and a failing proof must be confirmed before anything
 * opens. Only then is the certificate held in Korpus().Ansichten.WBAusweis replaced by a new
 * maximized window, which is returned; every refusal returns nullptr.
 */
#include "korvalin/ausweis/AusweisBefehl.h"

#include "hilfsmittel/Formatter.h"
#include "korvalin/ausweis/AusweisPruefung.h"
#include "korvalin/ausweis/TWaermeBedarfsAusweisWindow.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/services/MessageBox.h"
#include "stammwerk/modell/TProjekt.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr const char* kNachweisTitel = "Wärmeschutznachweis anzeigen";
constexpr const char* kAusweisTitel = "Waermebedarfsausweis";
constexpr uint32_t kWarnung = MB_OK | MB_ICONEXCLAMATION;

// Builds the missing-values text from the volume and the outer area (components plus windows),
// each as %10.2lf, followed by the caller's ending; snprintf cuts off any text beyond the 400-byte
// buffer.
std::string werteFehlen(const TProjekt& p, const char* schluss) {
    char text[400];
    std::snprintf(text, sizeof text, "%s%10.2lf%s%s%10.2lf%s", "Werte fehlen! \n Volumen = ", p.V,
                  " m³", "\n Außenfläche = ", p.A_Bauteile + p.A_Fenster, schluss);
    return text;
}

// The numbers of the warning in the program's number format, as the proof sheet has them.
std::string programmZahl(double x, int stellen) {
    return QTX_format(("%3." + std::to_string(stellen) + "lf").c_str(), x);
}

// Warns before a certificate of a building whose proof fails; true: show it all the same.
bool trotzNichtErfuellt(const TProjekt& p, int methode) {
    const ausweis::Variante v = ausweis::VarianteWaehlen(&p, methode);
    const std::vector<std::string> zeilen = ausweis::NichtErfuellt(p, v, programmZahl);
    // An empty list means nothing fails, so no box is shown and the certificate opens.
    if (zeilen.empty()) return true;
    std::string text = ausweis::NichtErfuelltKopf(p, v) + "\n\n";
    for (const std::string& z : zeilen) text += z + "\n";
    // Added only when the other method meets the proof, so the user can choose that method
    // instead.
    if (const std::string andere = ausweis::AndereMethodeErfuellt(p, v); !andere.empty())
        text += "\n" + andere + "\n";
    text += "\nDer Wärmebedarfsausweis vermerkt dies. Soll er trotzdem angezeigt werden?";
    return MessageBox(text, kAusweisTitel, MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

} // namespace

// Only codes 1 and 2 name a setting; any other code leaves the quotes empty.
std::string AusweisNichtVorgesehen(uint16_t baumassnahme) {
    const char* einstellung = baumassnahme == 1   ? "bauliche Erweiterung eines Gebäudes"
                              : baumassnahme == 2 ? "Einbau oder Ersatz von Außenbauteilen"
                                                  : "";
    return std::string("Für die Projekteinstellung \n'") + einstellung +
           "' \nist der Wärmebedarfsausweis nach\n§ 12 Wärmeschutzverordnung nicht vorgesehen!";
}

TWaermeBedarfsAusweisWindow* CmWaermebedarfsausweis() {
    auto& k = Korpus();
    const TProjekt* p = AktuelleVariante();
    if (!p || !k.Client) return nullptr;
    if (!p->CanStartWSchVO()) {
        // A project without components gets its own message; otherwise the computation lacks
        // volume or area, and their current values are shown.
        if (p->PBauteile.IsEmpty())
            MessageBox("Keine Projekt-Bauteile angelegt! \n\n Berechnung konnte nicht "
                       "durchgeführt werden!",
                       kNachweisTitel, kWarnung);
        else
            MessageBox(werteFehlen(*p, " m²\n Berechnung konnte nicht durchgeführt werden!"),
                       kNachweisTitel, kWarnung);
        return nullptr;
    }
    int methode = 0;
    switch (p->Baumassnahme) {
    case 0:
        break;
    case 1:
    case 2:
        // The setting now rules out every certificate, the open one too.
        AnsichtSchliessen(k.Ansichten.WBAusweis);
        MessageBox(AusweisNichtVorgesehen(p->Baumassnahme), kAusweisTitel, kWarnung);
        return nullptr;
    default:
        return nullptr; // a code the settings cannot set: no certificate applies
    }
    // Small residential buildings with normal internal temperatures may be
    // proved either way; with low ones the certificate is variant C.
    if (p->KleinesWohngebaeude && p->NormaleInnentemperatur) {
        // A volume below 0.01 counts as missing: A/V cannot be formed, so only the component
        // method (0) is offered, and Cancel ends the command.
        if (p->V >= 0.01) {
            methode = MessageBox("Bei den gewählten Projekteinstellungen besteht die Möglichkeit "
                                 "der Wahl zwischen \nA/V - Verfahren (ja) und Bauteilverfahren "
                                 "(nein).",
                                 kAusweisTitel, MB_YESNO | MB_ICONQUESTION) == IDYES
                          ? 1
                          : 0;
        } else if (MessageBox(werteFehlen(*p, " m²\n Nur Berechnung nach dem Bauteilverfahren "
                                              "möglich!\n "),
                              kNachweisTitel, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            return nullptr;
        }
    }

    if (!trotzNichtErfuellt(*p, methode)) return nullptr;
    // The open certificate goes only now: "Nein" or "Abbrechen" above keeps it.
    AnsichtSchliessen(k.Ansichten.WBAusweis);

    auto* fenster = new TWaermeBedarfsAusweisWindow(*k.Client, "Wärmebedarfsausweis");
    fenster->Methode = methode;
    // The view pointer is set before Create and cleared again if Create fails, so Ansichten never
    // keeps a deleted window.
    k.Ansichten.WBAusweis = fenster;
    if (!fenster->Create()) {
        k.Ansichten.WBAusweis = nullptr;
        delete fenster;
        return nullptr;
    }
    fenster->ShowWindow(SW_SHOWMAXIMIZED);
    return fenster;
}
