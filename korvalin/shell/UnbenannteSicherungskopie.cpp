// Recovery of the autosave copy of a project made by "Neu" and never saved:
// no project file is ever opened for it, so it is offered at start and on
// "Neu" instead.
#include "korvalin/projekt/AutoSicherung.h"
#include "korvalin/projekt/TSicherungskopieDialog.h"
#include "korvalin/shell/Begleitdateien.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/OffeneAnsichten.h"
#include "korvalin/shell/ProjektBefehle.h"
#include "korvalin/shell/ProjektOeffnung.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/shell/Sicherungskopie.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "platform/base/Directories.h"
#include "platform/base/FileLock.h"
#include "platform/services/MessageBox.h"
#include "stammwerk/modell/TGesamtProjekt.h"

#include <chrono>

namespace fs = std::filesystem;

UnbenannteKopie UnbenannteSicherungskopiePruefen(korpusMDIClient& client) {
    auto& k = Korpus();
    const fs::path ordner = CurrentDirectories().state;
    LeereKopienEntfernen(ordner, fs::file_time_type::clock::now() - std::chrono::minutes(10));
    auto g = std::make_unique<TGesamtProjekt>(k.Programmverzeichnis);
    std::vector<UnlesbareKopie> unlesbar;
    auto kopien = SicherungskopienSuchen(ordner, g->Pfad(), &unlesbar);
    // Every program's new project has this name: a running one's copy is locked.
    const auto laufend = [](const fs::path& p) {
        FileLock probe;
        return probe.Take(p) == FileLock::Result::HeldElsewhere;
    };
    std::erase_if(kopien, [&](const Sicherungskopie& s) { return laufend(s.datei); });
    std::erase_if(unlesbar, [&](const UnlesbareKopie& u) { return laufend(u.datei); });
    UnlesbareKopienMelden(unlesbar);
    if (kopien.empty()) return UnbenannteKopie::Keine;
    // Each copy is the work of another session: one at a time, the others stay.
    const Sicherungskopie& kopie = kopien.front();

    uint16_t wahl[3] = {0, 0, 0};
    TSicherungskopieDialog dialog(&client, wahl, TSicherungskopieDialog::Fall::Unbenannt);
    if (dialog.Execute() != IDOK) return UnbenannteKopie::Abgebrochen;
    if (wahl[0]) {
        if (g->Oeffnen(kopie.bytes, g->Pfad()) != 0) return UnbenannteKopie::Abgebrochen;
        // The sheets left by the crashed session give way to the copy's.
        DatenblattDateienLoeschen(*g, UnbenanntBasis(), true);
        // The rescued work lives nowhere else: the copy stays, as the open
        // project's own, until it is saved or closed.
        if (!SicherungskopieUebernehmen(kopie, {}, UnbenanntBasis(), true))
            return UnbenannteKopie::Abgebrochen;
        const bool markiert =
            GeretteteMarkierungenSetzen(*g, kopie.marken) != GeretteteMarken::Keine;
        GerettetesProjektAnlegen(client, std::move(g));
        if (k.Sicherung) k.Sicherung->Uebernehmen(kopie.datei);
        if (markiert && k.AktuellesProjekt) GeretteteMarkierungenMelden(*k.AktuellesProjekt);
        return UnbenannteKopie::Geoeffnet;
    }
    if (wahl[1]) {
        const std::string ziel = SicherungskopieZielWaehlen(client);
        const std::vector<GespeicherteMarkierung> marken = kopie.marken;
        if (ziel.empty() || !SicherungskopieUebernehmen(kopie, ziel, BegleitBasis(ziel)))
            return UnbenannteKopie::Abgebrochen;
        client.Dateidaten.fileName = ziel;
        Oeffnung().Oeffnen(ziel);
        // The copy is gone: its marks go to the project read from where it went.
        TGesamtProjekt* geoeffnet = k.AktuellesProjekt;
        const GeretteteMarken gerettet = geoeffnet && geoeffnet->Pfad() == fs::absolute(ziel)
                                             ? GeretteteMarkierungenSetzen(*geoeffnet, marken)
                                             : GeretteteMarken::Keine;
        if (gerettet != GeretteteMarken::Keine) {
            if (gerettet == GeretteteMarken::MitErsetzten) ProjektGeaendertSetzen(true);
            ProjektNeuBerechnen(2, 0);
            GeretteteMarkierungenMelden(*geoeffnet);
        }
        return UnbenannteKopie::Geoeffnet;
    }
    if (wahl[2]) SicherungskopieEntfernen(kopie.datei);
    return UnbenannteKopie::Keine;
}
