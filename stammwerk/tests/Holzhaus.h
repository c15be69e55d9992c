#pragma once
// The shipped timber house, and its copy with values changed as a damaged
// file would hold them, written and read back.
#include "stammwerk/modell/TGesamtProjekt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace holzhaus {

inline const std::filesystem::path kDatei =
    std::filesystem::path(KORVALIN_DATEN_DIR) / "beispiel_holzhaus.pro";

// Fails at 1440 h with 80 % inside humidity.
inline TRBauteil* nordwand(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile)
        if (t.Name == "Außenwand Nord") return &t;
    return nullptr;
}

// The timber house (or `datei`) with one change of its first variant, read
// back as a file.
struct Gelesen {
    TGesamtProjekt g{"/tmp"};
    explicit Gelesen(const std::function<void(TProjekt&)>& aendern) : Gelesen(kDatei, aendern) {}
    Gelesen(const std::filesystem::path& datei, const std::function<void(TProjekt&)>& aendern) {
        TGesamtProjekt quelle("/tmp");
        EXPECT_EQ(quelle.Oeffnen(datei), 0) << quelle.LetzterFehler();
        aendern(*quelle.AktuellesProjekt);
        EXPECT_EQ(g.Oeffnen(quelle.Dateibild(), "/tmp/x.pro"), 0) << g.LetzterFehler();
    }
    TProjekt& p() { return *g.AktuellesProjekt; }
};

} // namespace holzhaus
