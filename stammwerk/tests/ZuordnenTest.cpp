// Re-assigning, moving and inserting placed items: after each operation every
// link agrees both ways.
#include "stammwerk/modell/TProjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Two facades; a wall type (kind 0) and a roof type (kind 3); a window type.
// On F0: wall W with two inserted windows; on F1: a second wall.
struct HausModell {
    TProjekt p;
    TFassade* f0 = neueFassade(0);
    TFassade* f1 = neueFassade(1);
    TRBauteil& wand = typ("Wand", 0);
    TRBauteil& dach = typ("Dach", 3);
    TRFenster& fenster = p.FensterNeu(std::make_unique<TRFenster>());
    TPBauteil* w = p.PBauteilNeu(&wand, f0, 1);
    TPBauteil* w2 = p.PBauteilNeu(&wand, f1, 1);
    TPFenster* a = p.PFensterNeuEinbauen(&fenster, TProjekt::Referenz(*w));
    TPFenster* b = p.PFensterNeuEinbauen(&fenster, TProjekt::Referenz(*w));

    TFassade* neueFassade(uint16_t n) {
        auto f = std::make_unique<TFassade>();
        f->Nummer = n;
        f->Name = "F" + std::to_string(n);
        return &p.Fassaden.Add(std::move(f));
    }
    TRBauteil& typ(const char* name, uint16_t art) {
        auto t = std::make_unique<TRBauteil>();
        t->Name = name;
        t->Bauteilart = art;
        return p.BauteilNeu(std::move(t));
    }
};

struct Haus : ::testing::Test, HausModell {
    void SetUp() override {
        ASSERT_TRUE(a && b);
        pruefen();
    }
    void pruefen() {
        const auto fehler = p.VerknuepfungsFehler();
        EXPECT_TRUE(fehler.empty()) << ::testing::PrintToString(fehler);
    }
};

TEST_F(Haus, EinbauGehoertZurFassadeDesTraegers) {
    EXPECT_EQ(a->Traeger, TProjekt::Referenz(*w));
    EXPECT_EQ(a->FassadenNummer, 0);
    EXPECT_EQ(w->Einbauten.GetItemsInContainer(), 2u);
    // Into an inserted item nothing more goes.
    EXPECT_EQ(p.PFensterNeuEinbauen(&fenster, TProjekt::Referenz(*a)), nullptr);
    pruefen();
}

TEST_F(Haus, NeuZuordnenEinerAnderenArtFolgtUeberall) {
    const TTypNummer alt = TProjekt::Referenz(*w);
    ASSERT_EQ(p.NeuZuordnen(w, &dach), 1);
    const TTypNummer neu = TProjekt::Referenz(*w);
    EXPECT_EQ(neu.Typ, 3);
    EXPECT_EQ(a->Traeger, neu); // the inserted windows name the new kind
    EXPECT_EQ(TypNummerIndex(f0->Elemente, alt), -1);
    EXPECT_GE(TypNummerIndex(f0->Elemente, neu), 0);
    EXPECT_EQ(wand.PBauteilListe.GetItemsInContainer(), 1u);
    EXPECT_EQ(dach.PBauteilListe.GetItemsInContainer(), 1u);
    pruefen();
    // A dependent wall of another kind: its carrier's list follows too.
    TPBauteil* einbau = p.PBauteilNeuEinbauen(&wand, TProjekt::Referenz(*w2));
    ASSERT_NE(einbau, nullptr);
    ASSERT_EQ(p.NeuZuordnen(einbau, &dach), 1);
    EXPECT_GE(TypNummerIndex(w2->Einbauten, TProjekt::Referenz(*einbau)), 0);
    pruefen();
    ASSERT_EQ(p.NeuZuordnen(a, &fenster), 1); // the same type: nothing breaks
    pruefen();
}

TEST_F(Haus, VerschiebenNimmtDieEinbautenMit) {
    ASSERT_EQ(p.AufFassadeVerschieben(TProjekt::Referenz(*w), f1), 1);
    EXPECT_EQ(w->FassadenNummer, 1);
    EXPECT_EQ(a->FassadenNummer, 1);
    EXPECT_EQ(a->Traeger, TProjekt::Referenz(*w));
    EXPECT_TRUE(f0->Elemente.IsEmpty());
    pruefen();
    // Onto its own facade while in no carrier: refused.
    EXPECT_EQ(p.AufFassadeVerschieben(TProjekt::Referenz(*w), f1), 0);
    // An inserted window moved onto its own facade leaves its carrier.
    ASSERT_EQ(p.AufFassadeVerschieben(TProjekt::Referenz(*a), f1), 1);
    EXPECT_EQ(a->Traeger.Nummer, -1);
    EXPECT_EQ(w->Einbauten.GetItemsInContainer(), 1u);
    pruefen();
}

// A window that changes its facade faces the new one, whether moved alone,
// with its carrier or into a carrier there; on its own facade it keeps what
// the user set.
TEST_F(Haus, FensterAufAndererFassadeNimmtDerenOrientierung) {
    f0->Orientierung = 0; // north
    f1->Orientierung = 1; // south
    a->Orientierung = b->Orientierung = 3;
    const auto ref = [](auto* x) { return TProjekt::Referenz(*x); };
    ASSERT_EQ(p.AufFassadeVerschieben(ref(a), f0), 1); // own facade, out of its carrier
    EXPECT_EQ(a->Orientierung, 3);
    ASSERT_EQ(p.AufFassadeVerschieben(ref(a), f1), 1);
    EXPECT_EQ(a->Orientierung, 1);
    ASSERT_EQ(p.AufFassadeVerschieben(ref(w), f1), 1); // b goes along
    EXPECT_EQ(b->Orientierung, 1);
    ASSERT_EQ(p.AufFassadeVerschieben(ref(w), f0), 1);
    EXPECT_EQ(b->Orientierung, 0);
    ASSERT_EQ(p.InTraegerVerschieben(ref(a), ref(w)), 1); // into the wall on F0
    EXPECT_EQ(a->Orientierung, 0);
    pruefen();
}

// Every way a window goes onto a facade. A new one takes what the facade
// sets for new windows. One that comes from another facade, moved or copied,
// faces the new facade, also when both facades set the same for their
// windows, and keeps its own shading, inclination and z factors; its solar
// gain follows from both. On its own facade, and on a copy of its facade, it
// keeps everything.
TEST(FensterPlatzieren, NeuNimmtDieVorgabenHergekommenNurDieRichtung) {
    const auto ref = [](auto* x) { return TProjekt::Referenz(*x); };
    // The copy of a (with its carrier copied along) on F1.
    const auto einbauDerKopie = [](HausModell& h, TPBauteil* wand) {
        return wand ? h.p.PFensterNr(wand->Einbauten[0].Nummer) : nullptr;
    };
    enum Werte { Vorgaben, RichtungDerFassade, Eigene };
    struct Fall {
        const char* weg;
        std::function<TPFenster*(HausModell&)> tun;
        Werte werte;
    };
    const Fall faelle[] = {
        {"neu", [](HausModell& h) { return h.p.PFensterNeu(&h.fenster, h.f1, 1); }, Vorgaben},
        {"neu in eine Wand",
         [&](HausModell& h) { return h.p.PFensterNeuEinbauen(&h.fenster, ref(h.w2)); }, Vorgaben},
        {"bewegt",
         [&](HausModell& h) { return h.p.AufFassadeVerschieben(ref(h.a), h.f1) ? h.a : nullptr; },
         RichtungDerFassade},
        {"mit seiner Wand bewegt",
         [&](HausModell& h) { return h.p.AufFassadeVerschieben(ref(h.w), h.f1) ? h.a : nullptr; },
         RichtungDerFassade},
        {"in eine Wand gezogen",
         [&](HausModell& h) {
             return h.p.InTraegerVerschieben(ref(h.a), ref(h.w2)) ? h.a : nullptr;
         },
         RichtungDerFassade},
        {"kopiert", [](HausModell& h) { return h.p.PFensterKopieren(h.a, h.f1, 1); },
         RichtungDerFassade},
        {"in eine Wand kopiert",
         [](HausModell& h) { return h.p.PFensterKopieren(h.a, h.w2, nullptr); },
         RichtungDerFassade},
        {"mit seiner Wand kopiert",
         [&](HausModell& h) { return einbauDerKopie(h, h.p.PBauteilKopieren(h.w, h.f1, 1)); },
         RichtungDerFassade},
        {"auf die eigene Fassade",
         [&](HausModell& h) { return h.p.AufFassadeVerschieben(ref(h.a), h.f0) ? h.a : nullptr; },
         Eigene},
        {"auf der eigenen Fassade kopiert",
         [](HausModell& h) { return h.p.PFensterKopieren(h.a, h.f0, 1); }, Eigene},
        {"mit der Fassade kopiert",
         [&](HausModell& h) {
             TFassade* kopie = h.p.FassadeKopieren(h.f0);
             return kopie ? einbauDerKopie(h, h.p.PBauteilNr(kopie->Elemente[0].Nummer)) : nullptr;
         },
         Eigene},
    };
    struct VorgabenF1 {
        const char* f1;
        uint16_t orientierung;
        double z_fest, z_bew, verschattung, neigung, I;
    };
    // F0 faces north and keeps what a new facade sets.
    const VorgabenF1 vorgabenF1[] = {{"F1 nach Süden", 1, 0.8, 0.5, 0.3, 45, 400},
                                     {"F1 wie F0", 0, 1.0, 1.0, 0.0, 90, 160}};
    // Over half shaded, a window counts 160 whichever way it faces.
    const double verschattungen[] = {0.2, 0.6};
    for (const VorgabenF1& v : vorgabenF1) {
        for (const double verschattung : verschattungen) {
            for (const Fall& fall : faelle) {
                SCOPED_TRACE(std::string(v.f1) + ", a zu " + std::to_string(verschattung) +
                             " verschattet, " + fall.weg);
                HausModell h;
                h.fenster.g = 0.6;
                h.f0->Orientierung = 0;
                h.f1->Orientierung = v.orientierung;
                h.f1->z_fest_Vorgabe = v.z_fest;
                h.f1->z_bew_Vorgabe = v.z_bew;
                h.f1->Verschattung_Vorgabe = v.verschattung;
                h.f1->Neigung_Vorgabe = v.neigung;
                // a: 2 m², set by hand apart from what either facade sets.
                h.a->Orientierung = 3;
                h.a->Verschattung = verschattung;
                h.a->Neigung = 60;
                h.a->z_fest = 0.9;
                h.a->z_bew = 0.7;
                h.a->Bruttoflaeche = 2;
                h.p.FlaecheBerechnen(h.a);
                TPFenster* x = fall.tun(h);
                ASSERT_NE(x, nullptr);
                const TFassade* fassade = h.p.FassadeNr(x->FassadenNummer);
                ASSERT_NE(fassade, nullptr);
                if (fall.werte != Eigene) {
                    EXPECT_EQ(fassade, h.f1);
                }
                const auto fehler = h.p.VerknuepfungsFehler();
                EXPECT_TRUE(fehler.empty()) << ::testing::PrintToString(fehler);
                // WSchVO 1995 annex 1 (solar gains): I = 400 south, 275 east,
                // 160 north or shaded over half.
                if (fall.werte == Vorgaben) {
                    EXPECT_EQ(x->Orientierung, v.orientierung);
                    EXPECT_EQ(x->z_fest, v.z_fest);
                    EXPECT_EQ(x->z_bew, v.z_bew);
                    EXPECT_EQ(x->Verschattung, v.verschattung);
                    EXPECT_EQ(x->Neigung, v.neigung);
                    EXPECT_DOUBLE_EQ(x->Q_S_voll, v.I * 0.46 * 0.6 * x->Nettoflaeche);
                    continue;
                }
                EXPECT_EQ(x->Orientierung, fall.werte == Eigene ? 3 : v.orientierung);
                EXPECT_EQ(x->z_fest, 0.9);
                EXPECT_EQ(x->z_bew, 0.7);
                EXPECT_EQ(x->Verschattung, verschattung);
                EXPECT_EQ(x->Neigung, 60);
                const double I = verschattung > 0.5 ? 160 : fall.werte == Eigene ? 275 : v.I;
                EXPECT_DOUBLE_EQ(x->Q_S_voll, I * 0.46 * 0.6 * 2);
            }
        }
    }
}

TEST_F(Haus, InTraegerVerschieben) {
    const auto ref = [](auto* x) { return TProjekt::Referenz(*x); };
    EXPECT_EQ(p.InTraegerVerschieben(ref(w), ref(w2)), 0); // has inserted items
    EXPECT_EQ(p.InTraegerVerschieben(ref(w2), ref(a)), 0); // carrier is inserted
    EXPECT_EQ(p.InTraegerVerschieben(ref(a), ref(w)), 0);  // there already
    ASSERT_EQ(p.InTraegerVerschieben(ref(a), ref(w2)), 1);
    EXPECT_EQ(a->FassadenNummer, 1);
    EXPECT_EQ(a->Traeger, ref(w2));
    EXPECT_EQ(w->Einbauten.GetItemsInContainer(), 1u);
    pruefen();
}

TEST_F(Haus, PruefungFindetEinseitigeVerweise) {
    w2->Einbauten.Add(TProjekt::Referenz(*a)); // a does not name w2
    f1->Elemente.Add(TTypNummer{0, 99});
    const auto fehler = p.VerknuepfungsFehler();
    // The carrier names an item that names another; the facade an item that is not there.
    EXPECT_EQ(fehler, (std::vector<std::string>{
                          "Bauteil 3 (Art 0): Einbau Fenster 1 (Art 10) nennt ihn nicht als Träger",
                          "Fassade F1 nennt Bauteil 99 (Art 0), den es nicht gibt"}));
}

TEST_F(Haus, FensterUebernehmenBehaeltDiePlatzierungen) {
    TRFenster kopie(fenster);
    kopie.Name = "Neu";
    kopie.PFensterListe.Flush(); // an editor's copy from before the placements
    ASSERT_EQ(p.FensterUebernehmen(kopie), 1);
    EXPECT_EQ(fenster.Name, "Neu");
    EXPECT_EQ(fenster.PFensterListe.GetItemsInContainer(), 2u);
    EXPECT_EQ(a->RFenster, &fenster);
    kopie.Nummer = 77;
    EXPECT_EQ(p.FensterUebernehmen(kopie), 0);
    pruefen();
}

} // namespace

namespace {
// The facade rows print what the sums count: each placed item stands once in
// its own facade's list and in no other, whatever else the links say.
TEST_F(Haus, EinElementAusserhalbSeinerFassadenlisteWirdGenannt) {
    EXPECT_TRUE(p.FassadenlistenFehler().empty());
    const TTypNummer wand = TProjekt::Referenz(*w);
    const std::string name = "Bauteil \"" + w->Name + "\": ";
    const std::pair<std::function<void()>, std::string> schaeden[] = {
        {[&] { f1->Elemente.Add(wand); }, name + "auch in der Liste der Fassade F1"},
        {[&] { TypNummerEntfernen(f0->Elemente, wand); },
         name + "nicht in der Liste der Fassade F0"},
        {[&] { w->FassadenNummer = 7; }, name + "keine Fassade 7"},
    };
    for (const auto& [schaden, erwartet] : schaeden) {
        schaden();
        const auto fehler = p.FassadenlistenFehler();
        EXPECT_NE(std::find(fehler.begin(), fehler.end(), erwartet), fehler.end())
            << erwartet << ::testing::PrintToString(fehler);
    }
}
} // namespace
