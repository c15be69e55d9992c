#include "korvalin/projekt/AutoSicherung.h"

#include "korvalin/shell/Begleitdateien.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/Sicherungskopie.h"
#include "korvalin/shell/TStatusBarZeit.h"
#include "platform/base/Directories.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Cursor.h"
#include "platform/window/ResponseTable.h"
#include "stammwerk/modell/ProjektMarkierungen.h"
#include "stammwerk/modell/TGesamtProjekt.h"

#include <system_error>

namespace fs = std::filesystem;

AutoSicherung::AutoSicherung(TWindow& dialog) : dialog_(dialog) {
    dialog_.Responses().Message(WM_TIMER, [this](WPARAM id, LPARAM) {
        if (id == kTimer) EvTimer();
        return TResult(0);
    });
    Korpus().Sicherung = this;
}

AutoSicherung::~AutoSicherung() {
    dialog_.Responses().Message(WM_TIMER, [](WPARAM, LPARAM) { return TResult(0); });
    dialog_.KillTimer(kTimer);
    Loeschen();
    if (Korpus().Sicherung == this) Korpus().Sicherung = nullptr;
}

bool AutoSicherung::TimerStarten() {
    if (!Korpus().AutoSpeichern) return true;
    takte_ = 0;
    timer_ = dialog_.SetTimer(kTimer, kTakt);
    if (timer_) return true;
    MessageBox("Kein Windows Zeitgeber verfügbar, automatisches Speichern ist nicht aktiv!", "",
               MB_OK);
    return false;
}

void AutoSicherung::TimerStoppen() {
    dialog_.KillTimer(kTimer);
    timer_ = false;
}

void AutoSicherung::fehlerMelden(const std::string& text) {
    // Once until the next good copy: the timer would repeat it every minute.
    if (gemeldet_) return;
    gemeldet_ = true;
    MessageBox(text, "", MB_OK | MB_ICONEXCLAMATION);
}

bool AutoSicherung::nameHolen() {
    if (!datei_.empty()) {
        std::error_code ec;
        if (fs::is_regular_file(datei_, ec)) return true;
        datei_.clear(); // removed behind our back: a new name follows
        sperre_.Release();
    }
    datei_ = NeuerKopieName();
    if (datei_.empty()) return false;
    if (Korpus().ProjektUnbenannt) sperre_.Take(datei_);
    return true;
}

bool AutoSicherung::schreiben(std::string& fehler) {
    TGesamtProjekt& g = *Korpus().AktuellesProjekt;
    // Speichern writes beside and renames: a failed write keeps the last copy.
    if (!SicherungskopieSchreiben(g, datei_, fehler)) {
        fehler = "Die Sicherungskopie konnte nicht geschrieben werden!\n" + fehler +
                 "\nDie letzte Sicherungskopie bleibt erhalten.";
        return false;
    }
    // The sheets of variants that are gone must not come back with a recovery.
    const std::string basis = BegleitBasis(datei_);
    if (!DatenblattDateienLoeschen(g, basis, true) ||
        !DatenblattDateienKopieren(g, BegleitBasis(g.Pfad()), basis)) {
        fehler = "Die Datenblatt-Dateien konnten nicht in die Sicherungskopie übernommen werden.";
        return false;
    }
    return true;
}

bool AutoSicherung::Sichern() {
    std::string fehler;
    return Korpus().AktuellesProjekt && nameHolen() && schreiben(fehler);
}

void AutoSicherung::Uebernehmen(const fs::path& kopie, bool gerettet) {
    if (datei_ != kopie) {
        Loeschen();
        datei_ = kopie;
        if (Korpus().ProjektUnbenannt) sperre_.Take(datei_);
    }
    gerettet_ = gerettet;
}

void AutoSicherung::Verwerfen() {
    const TGesamtProjekt* g = Korpus().AktuellesProjekt;
    if (!gerettet_ || !g || UnbestaetigteWerte(*g).empty()) return;
    // The file holds defaults for these values; only the copy's marks say so.
    datei_.clear();
    sperre_.Release();
}

void AutoSicherung::EvTimer() {
    auto& k = Korpus();
    ++takte_;
    if (k.AutoSpeichernIntervall > takte_) return;
    if (!k.AktuellesProjekt) return;
    if (!nameHolen()) {
        fehlerMelden("Temporäre Datei konnte nicht angelegt werden");
        takte_ = 0;
        return;
    }
    std::string status;
    if (k.StatusBar) {
        status = k.StatusBar->GetText();
        k.StatusBar->SetText("Automatisches Speichern");
    }
    const TCursor warten(TCursor::Wait), pfeil(TCursor::Arrow);
    dialog_.SetCursor(&warten);
    std::string fehler;
    if (schreiben(fehler))
        gemeldet_ = false;
    else
        fehlerMelden(fehler);
    dialog_.SetCursor(&pfeil);
    if (k.StatusBar) k.StatusBar->SetText(status);
    takte_ = 0;
}

void AutoSicherung::Loeschen() {
    gerettet_ = false;
    if (datei_.empty()) return;
    // Deletion failures are left: the copy is the user's to recover or remove.
    SicherungskopieEntfernen(datei_);
    datei_.clear();
    sperre_.Release();
}

void AutoSicherungVorDemAbbruch() {
    auto& k = Korpus();
    if (!k.AktuellesProjekt || !k.ProjektGeaendert) return;
    if (k.Sicherung) {
        k.Sicherung->Sichern();
        return;
    }
    const fs::path kopie = NeuerKopieName();
    std::string fehler;
    if (!kopie.empty()) SicherungskopieSchreiben(*k.AktuellesProjekt, kopie, fehler);
}

void AutoSicherungLoeschen() {
    if (auto* s = Korpus().Sicherung) s->Loeschen();
}

void GenommeneKopieUebernehmen(const fs::path& kopie, bool gerettet) {
    // Without the project's autosave the copy stays where it is, and is offered again.
    auto* s = Korpus().Sicherung;
    if (!s) return;
    s->Uebernehmen(kopie, gerettet);
    s->Sichern();
}

void AutoSicherungVerwerfen() {
    if (auto* s = Korpus().Sicherung) s->Verwerfen();
}

bool AutoSicherungTimerStarten() {
    auto* s = Korpus().Sicherung;
    return !s || s->TimerStarten();
}

void AutoSicherungTimerStoppen() {
    if (auto* s = Korpus().Sicherung) s->TimerStoppen();
}
