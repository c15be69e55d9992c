// The smallest values a proof can stand on, read from a file: an ordinary
// layer's λ from 0,001 W/(mK), a condensation or evaporation period from
// 1 h. Below (a tiny number, a denormal, 0) the value is kept, named with
// its value in the opening message and marked, and no verdict is met with
// it; NaN and negative values are out of range and replaced. On the timber
// house, whose ventilated air layer at λ = 1e-9 printed kT 0,000 on the
// periodic sheet, and whose north wall with 80 % inside humidity fails at
// 1440 h but passed at 5e-324 h.
#include "stammwerk/modell/KlimaPruefung.h"
#include "stammwerk/modell/TBaustoff.h"
#include "stammwerk/modell/TGesamtProjekt.h"
#include "stammwerk/modell/WertePruefung.h"
#include "stammwerk/tests/Holzhaus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kDenormal = std::numeric_limits<double>::denorm_min();

using holzhaus::nordwand;

// The first ventilated air layer of the house: its component and its place.
struct Luftschicht {
    TRBauteil* bauteil = nullptr;
    size_t schicht = 0;
};
Luftschicht luftschicht(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile) {
        const auto& s = t.Flaechenanteile[0].Schichten;
        for (size_t i = 0; i < s.GetItemsInContainer(); ++i)
            if (s[i].Schluessel.IsBelueftet()) return {&t, i};
    }
    return {};
}

// The house read back, and the value of the north wall named `feld`.
struct Gelesen : holzhaus::Gelesen {
    using holzhaus::Gelesen::Gelesen;
    const ErsetzterWert* wert(const std::string& feld) const {
        const auto& e = g.ErsetzteWerte();
        const auto it = std::find_if(e.begin(), e.end(), [&](const ErsetzterWert& w) {
            return w.Feld == feld && w.Stelle.find("Außenwand Nord") != std::string::npos;
        });
        return it == e.end() ? nullptr : &*it;
    }
};

enum class Folge { Gilt, Behalten, Ersetzt };

TEST(KleinsteWerte, APeriodUnderAnHourFromAFileIsKeptNamedAndMarked) {
    struct Fall {
        const char* feld;
        double stunden;
        Folge folge;
        const char* genannt; // in the opening message
    };
    const Fall faelle[] = {
        {kTauperiodeFeld, 0, Folge::Behalten, "Dauer der Tauperiode = 0 h (erlaubt 1 bis 8768 h)"},
        {kTauperiodeFeld, kDenormal, Folge::Behalten,
         "Dauer der Tauperiode = 4,940656458E-324 h (erlaubt 1 bis 8768 h)"},
        {kTauperiodeFeld, 0.999, Folge::Behalten, "Dauer der Tauperiode = 0,999 h (erlaubt 1 bis"},
        {kTauperiodeFeld, 1, Folge::Gilt, nullptr},
        {kTauperiodeFeld, kNaN, Folge::Ersetzt, "Dauer der Tauperiode = keine Zahl (erlaubt 0 bis"},
        {kTauperiodeFeld, -1, Folge::Ersetzt, "Dauer der Tauperiode = -1 h (erlaubt 0 bis"},
        {kVerdunstungsperiodeFeld, kDenormal, Folge::Behalten,
         "Dauer der Verdunstungsperiode = 4,940656458E-324 h (erlaubt 1 bis 8768 h)"},
        {kVerdunstungsperiodeFeld, 0, Folge::Behalten,
         "Dauer der Verdunstungsperiode = 0 h (erlaubt 1 bis 8768 h)"},
        {kVerdunstungsperiodeFeld, 1, Folge::Gilt, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.feld) + " " + Dateiwert(f.stunden));
        const bool tau = std::string(f.feld) == kTauperiodeFeld;
        Gelesen r([&](TProjekt& p) {
            TKlima& k = nordwand(p)->Klima;
            // The wall of the issue: it fails at 1440 h.
            k.PhiI = 0.8;
            (tau ? k.Tauperiode : k.Verdunstungsperiode) = f.stunden;
        });
        TRBauteil& t = *nordwand(r.p());
        const ErsetzterWert* w = r.wert(f.feld);
        const std::string meldung = ErsetzteWerteMeldung(r.g.ErsetzteWerte());
        const Markierung marke{f.feld, Eingabeseite::BauteilKlima};
        const bool markiert =
            std::find(t.Unbestaetigt.begin(), t.Unbestaetigt.end(), marke) != t.Unbestaetigt.end();
        if (f.folge == Folge::Gilt) {
            EXPECT_EQ(w, nullptr);
            EXPECT_FALSE(markiert);
            EXPECT_TRUE(KlimaBrauchbar(t.Klima));
            continue;
        }
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->OhneVon, f.folge == Folge::Behalten);
        EXPECT_TRUE(markiert);
        EXPECT_NE(meldung.find(f.genannt), std::string::npos) << meldung;
        // Kept as read, or the default in its place.
        const double jetzt = tau ? t.Klima.Tauperiode : t.Klima.Verdunstungsperiode;
        if (f.folge == Folge::Behalten) {
            EXPECT_EQ(jetzt, f.stunden);
            EXPECT_FALSE(KlimaBrauchbar(t.Klima));
        } else {
            EXPECT_EQ(jetzt, tau ? 1440 : 2160);
        }
        // No moisture verdict is met, however the Glaser method came out.
        EXPECT_EQ(t.FeuchteErfuellt, 0);
        t.FeuchteBerechnen(1);
        EXPECT_EQ(t.FeuchteErfuellt, 0);
    }
}

TEST(KleinsteWerte, ALambdaBelowAnyBuildingMaterialFromAFileIsKeptNamedAndMarked) {
    struct Fall {
        bool luftschicht; // the ventilated air layer (a system material, 30 mm), else the
                          // north wall's first layer
        double lambda;
        Folge folge;
        const char* genannt;
    };
    const Fall faelle[] = {
        {false, 0, Folge::Behalten, "lambda = 0 W/(mK) (erlaubt 0,001 bis 99999 W/(mK))"},
        {false, 1e-9, Folge::Behalten, "lambda = 1E-09 W/(mK) (erlaubt 0,001 bis 99999 W/(mK))"},
        {false, kDenormal, Folge::Behalten,
         "lambda = 4,940656458E-324 W/(mK) (erlaubt 0,001 bis 99999 W/(mK))"},
        {false, 0.000999, Folge::Behalten,
         "lambda = 0,000999 W/(mK) (erlaubt 0,001 bis 99999 W/(mK))"},
        {false, 0.001, Folge::Gilt, nullptr},
        {false, kNaN, Folge::Ersetzt, "lambda = keine Zahl (erlaubt 0 bis 99999 W/(mK))"},
        {false, -0.04, Folge::Ersetzt, "lambda = -0,04 W/(mK) (erlaubt 0 bis 99999 W/(mK))"},
        // d / λ beyond the 9999 m²K/W the resistance row takes.
        {true, 1e-9, Folge::Behalten,
         "lambda = 1E-09 W/(mK) (erlaubt 3,00030003E-06 bis 999990 W/(mK))"},
        {true, 0, Folge::Behalten, "lambda = 0 W/(mK) (erlaubt 3,00030003E-06 bis 999990 W/(mK))"},
        {true, 0.00001, Folge::Gilt, nullptr},
    };
    const auto schicht = [](TProjekt& p, bool luft) -> std::pair<TRBauteil*, TSchicht*> {
        if (!luft) return {nordwand(p), &nordwand(p)->Flaechenanteile[0].Schichten[0]};
        const Luftschicht l = luftschicht(p);
        if (!l.bauteil) return {nullptr, nullptr};
        return {l.bauteil, &l.bauteil->Flaechenanteile[0].Schichten[l.schicht]};
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.luftschicht) + " " + Dateiwert(f.lambda));
        Gelesen r([&](TProjekt& p) {
            TSchicht* s = schicht(p, f.luftschicht).second;
            ASSERT_NE(s, nullptr);
            ASSERT_EQ(s->Schluessel.IsSystemBaustoff(), f.luftschicht);
            s->Lambda = f.lambda;
        });
        const auto [t, s] = schicht(r.p(), f.luftschicht);
        ASSERT_NE(t, nullptr);
        const std::string meldung = ErsetzteWerteMeldung(r.g.ErsetzteWerte());
        const bool markiert =
            std::any_of(t->Unbestaetigt.begin(), t->Unbestaetigt.end(), [](const Markierung& m) {
                return m.Feld.ends_with(": lambda") && m.Ort == Eingabeseite::Bauteil;
            });
        if (f.folge == Folge::Gilt) {
            EXPECT_EQ(meldung.find("lambda"), std::string::npos) << meldung;
            EXPECT_FALSE(markiert);
            EXPECT_FALSE(s->LambdaUnbrauchbar());
            continue;
        }
        EXPECT_NE(meldung.find(f.genannt), std::string::npos) << meldung;
        EXPECT_NE(meldung.find(f.folge == Folge::Behalten ? "beibehalten und markiert"
                                                          : "durch Vorgabewerte ersetzt"),
                  std::string::npos)
            << meldung;
        EXPECT_TRUE(markiert);
        if (f.folge == Folge::Behalten) {
            EXPECT_EQ(s->Lambda, f.lambda);
            EXPECT_EQ(BehalteneWerte(*t).size(), 1u);
        }
        // Neither the heat-protection verdicts nor the moisture one is met.
        EXPECT_EQ(t->DINErfuellt, 0);
        EXPECT_EQ(t->BauteilverfahrenErfuellt, 0);
        EXPECT_EQ(t->FeuchteErfuellt, 0);
    }
}

// A kept period prints with the decimals it has (not "0 h" for half an
// hour); whole hours print as before. One too short for 9 decimals that is
// not 0 prints and shows as its remark names it, never as 0.
TEST(KleinsteWerte, APeriodPrintsWithTheDecimalsItNeeds) {
    struct Fall {
        double stunden;
        int stellen;
        const char* format;
        const char* text; // on the sheets, grouped as their other numbers
    };
    const Fall faelle[] = {
        {1440, 0, "%1.0lf", "1.440"},
        {0, 0, "%1.0lf", "0"},
        {0.5, 1, "%1.1lf", "0,5"},
        {1.5, 1, "%1.1lf", "1,5"},
        {0.25, 2, "%1.2lf", "0,25"},
        {0.1, 1, "%1.1lf", "0,1"},
        {2160.75, 2, "%1.2lf", "2.160,75"},
        {1440.25, 2, "%1.2lf", "1.440,25"},
        {kDenormal, 0, "%1.10lG", "4,940656458E-324"},
        {1e-13, 0, "%1.10lG", "1E-13"},
        {3e-10, 9, "%1.10lG", "3E-10"},
        {2e-9, 9, "%1.9lf", "0,000000002"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(Dateiwert(f.stunden));
        EXPECT_EQ(DauerStellen(f.stunden), f.stellen);
        EXPECT_EQ(DauerFormat(f.stunden), f.format);
        EXPECT_EQ(DauerText(f.stunden), f.text);
        // The field's text reads back as the period itself.
        char feld[64];
        std::snprintf(feld, sizeof feld, DauerFormat(f.stunden).c_str(), f.stunden);
        EXPECT_EQ(f.stunden == 0, std::strtod(feld, nullptr) == 0) << feld;
    }
}

// A system layer's resistance is d / λ: one without thickness is kept and
// marked as its λ would be; an ordinary layer of 0 mm adds nothing and passes.
TEST(KleinsteWerte, ASystemLayerWithoutThicknessFromAFileIsKeptNamedAndMarked) {
    struct Fall {
        bool luftschicht;
        double dicke; // mm
        bool behalten;
    };
    const Fall faelle[] = {{true, 0, true}, {true, 30, false}, {false, 0, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.luftschicht) + " " + Dateiwert(f.dicke));
        const auto schicht = [&f](TProjekt& p) -> std::pair<TRBauteil*, TSchicht*> {
            if (!f.luftschicht) return {nordwand(p), &nordwand(p)->Flaechenanteile[0].Schichten[0]};
            const Luftschicht l = luftschicht(p);
            if (!l.bauteil) return {nullptr, nullptr};
            return {l.bauteil, &l.bauteil->Flaechenanteile[0].Schichten[l.schicht]};
        };
        Gelesen r([&](TProjekt& p) {
            TSchicht* s = schicht(p).second;
            ASSERT_NE(s, nullptr);
            s->Schichtdicke = f.dicke;
        });
        const auto [t, s] = schicht(r.p());
        ASSERT_NE(t, nullptr);
        const std::string meldung = ErsetzteWerteMeldung(r.g.ErsetzteWerte());
        const bool markiert =
            std::any_of(t->Unbestaetigt.begin(), t->Unbestaetigt.end(), [](const Markierung& m) {
                return m.Feld.ends_with(": Dicke") && m.Ort == Eingabeseite::Bauteil;
            });
        EXPECT_EQ(markiert, f.behalten);
        EXPECT_EQ(meldung.find("Dicke = 0 mm (erlaubt über 0 bis 99999 mm)") != std::string::npos,
                  f.behalten)
            << meldung;
        EXPECT_EQ(s->Schichtdicke, f.dicke);
        if (!f.behalten) continue;
        ASSERT_EQ(BehalteneWerte(*t).size(), 1u);
        EXPECT_NE(BehaltenText(BehalteneWerte(*t)[0])
                      .find("Dicke = 0: mit diesem Wert ist kein Nachweis möglich."),
                  std::string::npos);
        EXPECT_EQ(t->DINErfuellt, 0);
        EXPECT_EQ(t->BauteilverfahrenErfuellt, 0);
        EXPECT_EQ(t->FeuchteErfuellt, 0);
    }
}

// The rule itself, for each kind of material: an ordinary one below the
// smallest λ there is, a system one whose resistance d / λ lies beyond
// what the layer table's resistance row takes.
TEST(KleinsteWerte, LambdaRuleByMaterialKind) {
    struct Fall {
        bool system;
        double lambda, dicke; // W/(mK), mm
        bool unbrauchbar;
    };
    const Fall faelle[] = {
        {false, 0.001, 100, false}, {false, 0.000999, 100, true},
        {false, 1e-9, 100, true},   {false, kNaN, 100, true},
        {false, 0, 0, true},        {true, 0, 0, false},
        {true, 0, 100, true},       {true, 0.1 / 9999, 100, false},
        {true, 1e-9, 100, true},    {true, kNaN, 100, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.system) + " " + Dateiwert(f.lambda));
        TBaustoff b;
        if (f.system) b.Schluessel.Gruppe = 9;
        ASSERT_EQ(b.Schluessel.IsSystemBaustoff(), f.system);
        b.Lambda = f.lambda;
        b.Schichtdicke = f.dicke;
        EXPECT_EQ(b.LambdaUnbrauchbar(), f.unbrauchbar);
    }
}

} // namespace
