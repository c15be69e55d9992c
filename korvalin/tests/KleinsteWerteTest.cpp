// Values below what any dialog takes, read from the timber house's file: a
// ventilated air layer at λ = 1e-9 (the periodic sheet printed kT 0,000) and
// the north wall at 80 % inside humidity with a condensation period of
// 5e-324 h (it fails at 1440 h, and its sheet said "erfüllt"). Opened
// through Projekt › Öffnen, the message names each value; no sheet claims a
// verdict with it. A file whose only marks are such kept values opens
// unchanged and closes without a question: every opening marks them again.
#include "korvalin/datenblatt/Blattfenster.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/tests/BlattTexte.h"
#include "korvalin/tests/MarkenBedienung.h"

#include <algorithm>
#include <functional>

namespace {

using namespace markentest;

constexpr const char* kHolz = "beispiel_holzhaus.pro";

TRBauteil* nordwand(TProjekt& p) {
    for (TRBauteil& t : p.RBauteile)
        if (t.Name == "Außenwand Nord") return &t;
    return nullptr;
}

// The house's first ventilated air layer and its component.
TRBauteil* mitLuftschicht(TProjekt& p, TSchicht** schicht = nullptr) {
    for (TRBauteil& t : p.RBauteile)
        for (TSchicht& s : t.Flaechenanteile[0].Schichten)
            if (s.Schluessel.IsBelueftet()) {
                if (schicht) *schicht = &s;
                return &t;
            }
    return nullptr;
}

void winzigesLambda(TProjekt& p) {
    TSchicht* s = nullptr;
    ASSERT_NE(mitLuftschicht(p, &s), nullptr);
    s->Lambda = 1e-9;
}

void ohneDicke(TProjekt& p) {
    TSchicht* s = nullptr;
    ASSERT_NE(mitLuftschicht(p, &s), nullptr);
    s->Schichtdicke = 0;
}

void winzigeTauperiode(TProjekt& p) {
    TRBauteil* t = nordwand(p);
    ASSERT_NE(t, nullptr);
    t->Klima.PhiI = 0.8;
    t->Klima.Tauperiode = 5e-324;
}

bool enthaelt(const std::vector<std::string>& texte, const std::string& teil) {
    return std::any_of(texte.begin(), texte.end(),
                       [&](const std::string& t) { return t.find(teil) != std::string::npos; });
}

// The components whose sheets print the verdict `verdikt`: each such
// line belongs to the last component name printed before it.
std::vector<std::string> erfuelltBei(const std::vector<std::string>& blatt, TProjekt& p,
                                     const std::string& verdikt) {
    std::vector<std::string> namen;
    std::string bauteil;
    for (const std::string& text : blatt) {
        const size_t a = text.find_first_not_of(' '), e = text.find_last_not_of(' ');
        const std::string kern = a == std::string::npos ? "" : text.substr(a, e - a + 1);
        for (const TRBauteil& t : p.RBauteile)
            if (t.Name == kern) bauteil = kern;
        if (text.find(verdikt) != std::string::npos) namen.push_back(bauteil);
    }
    return namen;
}

struct KleinsteWerte : Marken {};

TEST_F(KleinsteWerte, AValueBelowItsFieldsRuleIsNamedAndHoldsBackEveryVerdict) {
    struct Fall {
        const char* name;
        std::function<void(TProjekt&)> schaden;
        std::function<TRBauteil*(TProjekt&)> bauteil;
        const char* genannt; // in the opening message
        const char* hinweis; // on the sheets
        bool waermeschutz;   // the value counts for the heat-protection verdicts too
        const char* verdikt; // what no sheet of the component may claim
    };
    const Fall faelle[] = {
        {"lambda", winzigesLambda, [](TProjekt& p) { return mitLuftschicht(p); },
         "lambda = 1E-09 W/(mK) (erlaubt ",
         "lambda = 1E-09: mit diesem Wert ist kein Nachweis möglich.", true, "sind erfüllt"},
        {"Dicke", ohneDicke, [](TProjekt& p) { return mitLuftschicht(p); },
         "Dicke = 0 mm (erlaubt über 0 bis 99999 mm)",
         "Dicke = 0: mit diesem Wert ist kein Nachweis möglich.", true, "sind erfüllt"},
        {"Tauperiode", winzigeTauperiode, nordwand,
         "Dauer der Tauperiode = 4,940656458E-324 h (erlaubt 1 bis 8768 h)",
         "Dauer der Tauperiode = 4,940656458E-324 h: mit einer Periode unter 1 h ist kein "
         "Tauwassernachweis möglich.",
         false, "DIN 4108 Teil 3 sind erfüllt"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TProjekt& p = Oeffnen(f.schaden, kHolz);
        TRBauteil* t = f.bauteil(p);
        ASSERT_NE(t, nullptr);
        ASSERT_FALSE(meldungen().Calls().empty());
        const std::string& text = meldungen().Calls().back().text;
        EXPECT_NE(text.find(f.genannt), std::string::npos) << text;
        EXPECT_NE(text.find("beibehalten und markiert"), std::string::npos) << text;
        EXPECT_FALSE(t->Unbestaetigt.empty());
        EXPECT_EQ(t->FeuchteErfuellt, 0);
        if (f.waermeschutz) {
            EXPECT_EQ(t->DINErfuellt, 0);
            EXPECT_EQ(t->BauteilverfahrenErfuellt, 0);
        }
        const auto blatt = blatttest::alleBlaetter(p);
        EXPECT_TRUE(enthaelt(blatt, f.hinweis)) << ::testing::PrintToString(blatt);
        // The house's other components meet theirs; this one's sheets claim none.
        const auto erfuellt = erfuelltBei(blatt, p, f.verdikt);
        EXPECT_EQ(std::count(erfuellt.begin(), erfuellt.end(), t->Name), 0)
            << ::testing::PrintToString(erfuellt);
        EXPECT_FALSE(erfuellt.empty());
        // Only kept values: closing asks nothing.
        befehl(CM_PROJEKT_SCHLIESSEN);
        EXPECT_EQ(projekt(), nullptr);
    }
}

// The periodic sheet of the north wall: its values stand beside the picture
// where its air layers hold a real λ; where a kept one makes them meaningless
// (kT 0,000, νE 4,91E+06) the range shows the component sheet's remark instead.
template <class Fenster, class... Args>
std::vector<std::string> blattVon(Args&&... args) {
    TMDIClient client;
    client.Create();
    TPrinter drucker;
    Fenster w(client, std::forward<Args>(args)...);
    std::vector<std::string> texte;
    if (!w.Create()) return texte;
    TKorpusPrintout ausdruck(&drucker, w.GetCaption(), &w, true);
    TRecordingDC dc;
    shelltest::Aufzeichnen(dc, drucker, ausdruck);
    blatttest::TexteSammeln(dc, texte);
    return texte;
}

TEST_F(KleinsteWerte, APeriodicSheetNamesAKeptLambdaInPlaceOfItsValues) {
    struct Fall {
        const char* name;
        double lambda; // of each ventilated air layer of the north wall
        bool bemerkung;
    };
    const Fall faelle[] = {{"lambda 1e-9", 1e-9, true}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TProjekt& p = Oeffnen(
            [&f](TProjekt& q) {
                TRBauteil* t = nordwand(q);
                ASSERT_NE(t, nullptr);
                int luft = 0;
                for (TEinfachBauteil& e : t->Flaechenanteile)
                    for (TSchicht& s : e.Schichten)
                        if (s.Schluessel.IsBelueftet()) {
                            ++luft;
                            if (f.lambda > 0) s.Lambda = f.lambda;
                        }
                EXPECT_EQ(luft, 2);
            },
            kHolz);
        TRBauteil* t = nordwand(p);
        ASSERT_NE(t, nullptr);
        const auto blatt = blattVon<TPeriodenDatenWindow>("Periodischer Wärmeübergang", t, 11);
        ASSERT_FALSE(blatt.empty());
        // " = " stands before each printed kT, νE, ηE, νH, ηH.
        const auto werte = std::count(blatt.begin(), blatt.end(), std::string(" = "));
        const bool bemerkung =
            enthaelt(blatt, "lambda = 1E-09: mit diesem Wert ist kein Nachweis möglich.") &&
            enthaelt(blatt, "beibehalten und markiert");
        EXPECT_EQ(bemerkung, f.bemerkung) << ::testing::PrintToString(blatt);
        EXPECT_EQ(werte == 0, f.bemerkung) << ::testing::PrintToString(blatt);
        EXPECT_FALSE(enthaelt(blatt, "E+06")) << ::testing::PrintToString(blatt);
        befehl(CM_PROJEKT_SCHLIESSEN);
    }
}

// Saved once, the file holds results that match its values: it opens
// "Nicht geändert" and closes through the menu without a question. A file
// with a replaced value still opens "Geändert".
TEST_F(KleinsteWerte, AFileWhoseOnlyMarksAreKeptValuesOpensUnchanged) {
    Oeffnen(
        [](TProjekt& p) {
            winzigesLambda(p);
            winzigeTauperiode(p);
        },
        kHolz);
    const std::string meldung = OhneFrageSpeichernUndWiederOeffnen();
    ASSERT_NE(projekt(), nullptr);
    EXPECT_NE(meldung.find("lambda = 1E-09"), std::string::npos) << meldung;
    EXPECT_NE(meldung.find("Dauer der Tauperiode = 4,940656458E-324"), std::string::npos)
        << meldung;
    EXPECT_FALSE(Korpus().ProjektGeaendert);
    EXPECT_EQ(status()[2], "Nicht geändert");
    const size_t vorher = meldungen().Calls().size();
    befehl(CM_PROJEKT_SCHLIESSEN);
    EXPECT_EQ(projekt(), nullptr);
    EXPECT_EQ(meldungen().Calls().size(), vorher) << ::testing::PrintToString(texte());

    Oeffnen([](TProjekt& p) { nordwand(p)->Rse = -5; }, kHolz);
    EXPECT_TRUE(Korpus().ProjektGeaendert);
    EXPECT_EQ(status()[2], "Geändert");
}

// A material catalogue reads λ as its file holds it; a layer that takes one
// below any building material's is marked at the editor's OK, as a project
// file's would be, and holds back the verdicts until a real λ is typed.
TEST_F(KleinsteWerte, ALayerWithACataloguesTinyLambdaIsMarkedOnOk) {
    const fs::path haus = ordner() / "holz.pro";
    ASSERT_TRUE(WriteFileAtomically(haus, beispieltest::beispiel(kHolz)).ok);
    oeffnen(haus);
    ASSERT_NE(projekt(), nullptr);
    TRBauteil& t = *nordwand(*projekt()->AktuellesProjekt);
    ASSERT_TRUE(t.Unbestaetigt.empty());
    TBauteilDialog& d = Editor(t);
    // The ventilated air layer: the layers from it outwards count for
    // nothing in the Glaser method, so that no condensate is to be judged.
    TSchicht* s = nullptr;
    for (TSchicht& x : d.AktuellerBereich()->Schichten)
        if (x.Schluessel.IsBelueftet()) s = &x;
    ASSERT_NE(s, nullptr);
    s->Lambda = 1e-9;
    d.SchichtTabelleFuellen();
    knopf(d, IDOK);
    ProcessEvents();
    TRBauteil& jetzt = *nordwand(*projekt()->AktuellesProjekt);
    ASSERT_EQ(jetzt.Unbestaetigt.size(), 1u);
    EXPECT_TRUE(jetzt.Unbestaetigt[0].Feld.ends_with(": lambda")) << jetzt.Unbestaetigt[0].Feld;
    EXPECT_EQ(jetzt.DINErfuellt, 0);
    EXPECT_EQ(jetzt.FeuchteErfuellt, 0);
}

} // namespace
