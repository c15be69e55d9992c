// What the model's own changes leave, once every result is computed as
// opening computes it, is what reading the saved file finds: no stored
// result of the examples differs after a save and a second reading.
#include "platform/base/FileIO.h"
#include "stammwerk/modell/ErgebnisPruefung.h"
#include "stammwerk/modell/TBaustoff.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path daten = KORVALIN_DATEN_DIR;

// A wall, a floor on the ground and a window of an extension, in the CAD
// transfer file's columns.
std::string cadZeile(const char* nummer, const char* name, const char* art, const char* formel) {
    std::string z(78, ' ');
    auto setze = [&](size_t spalte, const std::string& s) { z.replace(spalte, s.size(), s); };
    setze(0, "HAUS");
    setze(13, nummer);
    setze(24, name);
    setze(54, art);
    setze(58, "0.000");
    setze(64, "Nord");
    setze(69, "EG");
    setze(75, "1");
    return z + formel + "\r\n";
}

struct Fall {
    const char* name;
    void (*aendern)(TGesamtProjekt&);
};

const Fall kFaelle[] = {
    {"CAD-Import",
     [](TGesamtProjekt& g) {
         const std::string datei = cadZeile("901", "Wand Anbau", "W", "4*5") +
                                   cadZeile("902", "Bodenplatte", "G", "4*6") +
                                   cadZeile("903", "Fenster Anbau", "F", "1.2*1.4");
         ASSERT_EQ(g.AktuellesProjekt->CADTransferDateiLesen(datei), 0);
     }},
    {"Variante kopiert", [](TGesamtProjekt& g) { ASSERT_NE(g.ProjektKopieren(0), nullptr); }},
    {"Typ mit leerem Bereich",
     [](TGesamtProjekt& g) {
         auto t = std::make_unique<TRBauteil>();
         t->Name = "Fenster Süd";
         t->FlaechenanteilNeu();
         g.AktuellesProjekt->BauteilNeu(std::move(t));
     }},
    // Its profile leaves the surcharge on the U-value out: the file holds
    // that profile, and reading it must find the same.
    {"Umkehrdach",
     [](TGesamtProjekt& g) {
         TProjekt& v = *g.AktuellesProjekt;
         auto t = std::make_unique<TRBauteil>();
         t->Name = "Umkehrdach";
         t->Bauteilart = 3;
         t->UebergangSetzen(2);
         t->Umkehrdach = 1;
         t->Klima = v.Klima;
         t->Temperatur = v.Temperatur;
         t->FlaechenanteilNeu();
         struct Schicht {
             const char* name;
             double d, lambda, mu1, mu2;
         };
         // Inside to outside: the deck, the waterproofing, the insulation above it.
         for (const Schicht& s : {Schicht{"Stahlbeton", 200, 2.3, 70, 150},
                                  Schicht{"Bitumendachbahn", 4, 0.17, 10000, 80000},
                                  Schicht{"XPS", 120, 0.031, 80, 250}}) {
             TBaustoff b;
             b.Name = s.name;
             b.Schichtdicke = s.d;
             b.Lambda = s.lambda;
             b.Mu = s.mu1;
             b.Zusatzwert1 = s.mu2;
             t->Flaechenanteile[0].SchichtHinzufuegen(
                 short(t->Flaechenanteile[0].AnzahlSchichten() - 1), &b);
         }
         v.BauteilNeu(std::move(t));
     }},
};

TEST(ErgebnisseBerechnen, LeavesWhatReadingTheSavedFileComputes) {
    for (const char* beispiel : {"beispiel.pro", "beispiel_holzhaus.pro"})
        for (const Fall& f : kFaelle) {
            SCOPED_TRACE(std::string(beispiel) + ": " + f.name);
            TGesamtProjekt g(daten);
            ASSERT_EQ(g.Oeffnen(daten / beispiel), 0) << g.LetzterFehler();
            f.aendern(g);
            for (TProjekt& v : g.Projekte) ErgebnisseBerechnen(v);
            testsupport::TempDir dir;
            ASSERT_TRUE(WriteFileAtomically(dir / "p.pro", g.Dateibild()).ok);
            TGesamtProjekt wieder(daten);
            ASSERT_EQ(wieder.Oeffnen(dir / "p.pro"), 0) << wieder.LetzterFehler();
            EXPECT_TRUE(wieder.NeuBerechneteErgebnisse().empty())
                << GeaenderteErgebnisseMeldung(wieder.NeuBerechneteErgebnisse());
        }
}

} // namespace
