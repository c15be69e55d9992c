#pragma once
// A started program with a copy of the example project open.
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/ProjektStatus.h"
#include "korvalin/tests/ShellFixture.h"
#include "stammwerk/modell/TGesamtProjekt.h"

#include <filesystem>
#include <memory>

namespace shelltest {

// A copy of the example project, "haus.pro" in the folder, becomes the open project.
inline void BeispielkopieOeffnen(const std::filesystem::path& ordner) {
    namespace fs = std::filesystem;
    const fs::path datei = ordner / "haus.pro";
    fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", datei);
    auto g = std::make_unique<TGesamtProjekt>(ordner);
    ASSERT_EQ(g->Oeffnen(datei), 0) << g->LetzterFehler();
    ProjektSetzen(std::move(g));
}

struct BeispielProjekt : Programm {
    TProjekt& Projekt() { return *Korpus().AktuellesProjekt->AktuellesProjekt; }
    void ProjektOeffnen() {
        Starten();
        Pump();
        BeispielkopieOeffnen(dirs.Dirs().programData);
    }
};

} // namespace shelltest
