// Every way the project dialog puts a window on a facade, walked with the
// mouse on the example house: the window faces that facade; a new one takes
// what the facade sets for new windows, a moved or copied one keeps its own
// shading, inclination and z factors; the proof counts the sun of both.
#include "korvalin/bauteil/TFensterBearbeitenDialog.h"
#include "korvalin/bauteil/TFensterWindow.h"
#include "korvalin/projekt/TProjektDialog.h"
#include "korvalin/shell/EditorZugang.h"
#include "korvalin/shell/korpusMDIClient.h"
#include "korvalin/tests/Kontextmenues.h"
#include "korvalin/tests/ProjektbefehleFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Edit.h"
#include "stammwerk/modell/TFensterDatei.h"
#include "stammwerk/modell/TProjekt.h"
#include "testsupport/ListInput.h"
#include "testsupport/UserInput.h"

#include <functional>
#include <optional>
#include <set>

namespace {

using namespace shelltest;

// The catalogue picker answers with the first window of the DIN catalogue.
struct ErstesKatalogfenster : EditorZugang {
    bool FensterWaehlen(std::vector<TBaustoffSchluessel>& gewaehlt) override {
        const TFensterDatei* katalog = Kataloge().Fenster();
        if (!katalog) return false;
        for (const TRFenster& f : katalog->Liste())
            if (f.Schluessel.Katalog == 0) {
                gewaehlt.push_back(f.Schluessel);
                return true;
            }
        return false;
    }
};

struct FensterAufFassade;

struct Weg {
    const char* name;
    // Puts a window onto "Fassade West" as the user does.
    std::function<void(FensterAufFassade&)> gehen;
    // A new window of the north window's type, a copy of the north window,
    // or the north window itself.
    enum Fenster { Neu, Kopie, Verschoben } fenster;
};

void PrintTo(const Weg& w, std::ostream* os) {
    *os << w.name;
}

struct FensterAufFassade : Projektbefehle, ::testing::WithParamInterface<Weg> {
    TProjekt* v = nullptr;
    TProjektDialog* dialog = nullptr;
    TPFenster* nord = nullptr; // "Fenster Nord 1", in the north wall
    TFassade* west = nullptr;

    void SetUp() override {
        Projektbefehle::SetUp();
        ASSERT_NE(kataloge(), nullptr);
        Korpus().Editoren = std::make_shared<ErstesKatalogfenster>();
        fs::copy_file(fs::path(KORVALIN_DATEN_DIR) / "beispiel.pro", ordner() / "beispiel.pro");
        oeffnen(ordner() / "beispiel.pro");
        Pump();
        ASSERT_NE(projekt(), nullptr);
        v = projekt()->AktuellesProjekt;
        dialog = dynamic_cast<TProjektDialog*>(Korpus().ProjektDialog);
        ASSERT_NE(dialog, nullptr);
        for (TFassade& f : v->Fassaden)
            if (f.Name == "Fassade West") west = &f;
        for (TPFenster& f : v->PFenster)
            if (f.Name.rfind("Fenster Nord 1", 0) == 0) nord = &f;
        ASSERT_TRUE(west && nord);
        ASSERT_EQ(nord->Orientierung, 0);
        ASSERT_EQ(west->Orientierung, 2);
        // What the west facade sets for its windows, apart from the direction,
        // differs from the north facade's too; the north window's own values
        // differ from both. Shaded over half, it counts 160 kWh/(m²a).
        west->Verschattung_Vorgabe = 0.2;
        west->Neigung_Vorgabe = 80;
        west->z_bew_Vorgabe = 0.6;
        const TFassade* nordFassade = v->FassadeNr(nord->FassadenNummer);
        ASSERT_NE(nordFassade, nullptr);
        ASSERT_EQ(nordFassade->Verschattung_Vorgabe, 0);
        ASSERT_EQ(nordFassade->Neigung_Vorgabe, 90);
        ASSERT_EQ(nordFassade->z_fest_Vorgabe, 1.0);
        ASSERT_EQ(nordFassade->z_bew_Vorgabe, 1.0);
        nord->Verschattung = 0.6;
        nord->Neigung = 70;
        nord->z_fest = 0.8;
        nord->z_bew = 0.9;
        v->FlaecheBerechnen(nord);
        // Only the two facades in the tree, opened, so that every row is in view.
        for (TFassade& f : v->Fassaden) f.Merker7 = &f == west || f.Nummer == nord->FassadenNummer;
        for (TPBauteil& b : v->PBauteile) b.Merker6 = 1;
        dialog->FassadenBaumAufbauen();
        // Of the types, only the windows.
        v->Projekteinstellungen.fill(0);
        v->Projekteinstellungen[7] = 1;
        dialog->BauteilBaumAufbauen();
        dialog->ShowWindow(SW_SHOWMAXIMIZED);
        testsupport::ProcessEvents();
    }

    TSftTree& huelle() { return *dialog->HuellBaum(); }
    TSftTree& referenz() { return *dialog->BauteilBaum(); }
    int zeile(const TPFenster& f) {
        return dialog->HuellZeileSuchen(int16_t(f.Nummer), TProjektDialog::Fenster);
    }
    int zeile(const TFassade& f) {
        return dialog->HuellZeileSuchen(int16_t(f.Nummer), TProjektDialog::Fassade);
    }
    int zeile(const std::string& bauteil) {
        for (const TPBauteil& b : v->PBauteile)
            if (b.Name == bauteil)
                return dialog->HuellZeileSuchen(int16_t(b.Nummer), TProjektDialog::Bauteil);
        return -1;
    }
    int typZeile(const TRFenster& t) {
        return dialog->BauteilZeileSuchen(int16_t(t.Nummer), TProjektDialog::Fenster);
    }
    static TPoint mitte(TSftTree& baum, int zeile) {
        const auto r = baum.GetCellRect(zeile, 0);
        EXPECT_TRUE(r && r->top >= 0 && r->bottom <= baum.GetClientRect().bottom) << zeile;
        return r ? TPoint{r->left + r->Width() / 2, (r->top + r->bottom) / 2} : TPoint{};
    }
    void klicken(TSftTree& baum, int z) { testsupport::LeftClick(baum, mitte(baum, z)); }
    void ziehen(int von, int nach, uint32_t tasten = 0) {
        klicken(huelle(), von);
        testsupport::DragTo(huelle(), mitte(huelle(), von), huelle(), mitte(huelle(), nach),
                            tasten);
        testsupport::ProcessEvents();
    }
    // The open dialog's list `id`: the entry of the west facade clicked, then OK.
    void westWaehlen(TDialog& d, int id) {
        d.ShowWindow(SW_SHOW);
        testsupport::ProcessEvents();
        testsupport::LeftClickCentre(*d.GetDlgItem(id));
        ASSERT_TRUE(testsupport::ClickInOpenList(west->Nummer));
        testsupport::LeftClickCentre(*d.GetDlgItem(IDOK));
        testsupport::ProcessEvents();
    }
    // A command of the context menu of the north window's row.
    void ausDemMenue(const char* eintrag) { ausDemMenue(eintrag, zeile(*nord)); }
    void ausDemMenue(const char* eintrag, int z) {
        services.Dialogs().Expect([this](TDialog& d) { westWaehlen(d, 101); });
        antworten();
        ASSERT_TRUE(ZeilenMenue(huelle(), z, eintrag));
        testsupport::ProcessEvents();
        Pump();
    }
    // The answers to the route's own questions, then those in `danach`.
    std::vector<int> danach;
    void antworten(std::optional<int> eigene = std::nullopt) {
        if (eigene) meldungen().Answer(*eigene);
        for (int a : danach) meldungen().Answer(a);
    }
    // The north window's own values, as SetUp gives them.
    static void eigeneWerte(const TPFenster& x) {
        EXPECT_EQ(x.Verschattung, 0.6);
        EXPECT_EQ(x.Neigung, 70);
        EXPECT_EQ(x.z_fest, 0.8);
        EXPECT_EQ(x.z_bew, 0.9);
    }
};

const Weg wege[] = {
    {"Kopieren", [](FensterAufFassade& t) { t.ausDemMenue("Kopieren"); }, Weg::Kopie},
    {"Bewegen", [](FensterAufFassade& t) { t.ausDemMenue("Bewegen"); }, Weg::Verschoben},
    {"Gezogen",
     [](FensterAufFassade& t) {
         t.antworten(IDOK);
         t.ziehen(t.zeile(*t.nord), t.zeile(*t.west));
     },
     Weg::Verschoben},
    {"MitStrgGezogen",
     [](FensterAufFassade& t) {
         t.antworten(IDOK);
         t.ziehen(t.zeile(*t.nord), t.zeile(*t.west), MK_CONTROL);
     },
     Weg::Kopie},
    {"InDieWestwandGezogen",
     [](FensterAufFassade& t) {
         t.antworten(IDOK);
         t.ziehen(t.zeile(*t.nord), t.zeile("Außenwand West"));
     },
     Weg::Verschoben},
    {"MitStrgInDieWestwandGezogen",
     [](FensterAufFassade& t) {
         t.antworten(IDOK);
         t.ziehen(t.zeile(*t.nord), t.zeile("Außenwand West"), MK_CONTROL);
     },
     Weg::Kopie},
    {"HuellflaecheZuordnen",
     [](FensterAufFassade& t) {
         t.klicken(t.huelle(), t.zeile(*t.west));
         t.meldungen().Answer(IDOK);
         ASSERT_TRUE(
             ZeilenMenue(t.referenz(), t.typZeile(*t.nord->RFenster), "Hüllfläche zuordnen"));
         testsupport::ProcessEvents();
     },
     Weg::Neu},
    {"TypAufDieFassadeGezogen",
     [](FensterAufFassade& t) {
         const int typ = t.typZeile(*t.nord->RFenster);
         t.klicken(t.referenz(), typ);
         t.meldungen().Answer(IDOK);
         testsupport::DragTo(t.referenz(), t.mitte(t.referenz(), typ), t.huelle(),
                             t.mitte(t.huelle(), t.zeile(*t.west)));
         testsupport::ProcessEvents();
     },
     Weg::Neu},
    {"AusDemKatalog",
     [](FensterAufFassade& t) {
         t.services.Dialogs().Expect([&t](TDialog& d) {
             d.ShowWindow(SW_SHOW);
             testsupport::ProcessEvents();
             testsupport::LeftClickCentre(*d.GetDlgItem(103)); // "Fenster"
             testsupport::LeftClickCentre(*d.GetDlgItem(105)); // "Sofort einer Hüllfläche zuordnen"
             t.westWaehlen(d, 104);
         });
         ASSERT_TRUE(
             ZeilenMenue(t.referenz(), t.typZeile(*t.nord->RFenster), "Aus Datei einfügen"));
         testsupport::ProcessEvents();
         FensterAufFassade::Pump();
     },
     Weg::Neu},
};

TEST_P(FensterAufFassade, FaehrtDieRichtungDerFassadeUndDieSonneSeinerWerte) {
    std::set<int> vorher;
    for (const TPFenster& f : v->PFenster)
        if (f.FassadenNummer == west->Nummer) vorher.insert(f.Nummer);
    const double qsVorher = v->Q_S, qsNord = nord->Q_S_angerechnet;
    // WSchVO 1995 Anlage 1 (solar gains): shaded over half, I = 160 kWh/(m²a);
    // the house's windows keep under 40 % frame and have no glass porch.
    ASSERT_NEAR(qsNord, 160 * 0.46 * nord->RFenster->g * nord->Nettoflaeche, 1e-9);
    ASSERT_GT(qsNord, 0);

    GetParam().gehen(*this);
    EXPECT_EQ(meldungen().Pending(), 0u) << ::testing::PrintToString(texte());
    ASSERT_TRUE(Korpus().ProjektGeaendert);

    const TPFenster* x = nullptr;
    for (const TPFenster& f : v->PFenster)
        if (f.FassadenNummer == west->Nummer && !vorher.count(f.Nummer)) {
            EXPECT_EQ(x, nullptr) << "more than one window came";
            x = &f;
        }
    ASSERT_NE(x, nullptr) << "no window came onto the west facade";
    const Weg::Fenster art = GetParam().fenster;
    EXPECT_EQ(x == nord, art == Weg::Verschoben);
    EXPECT_EQ(x->Orientierung, 2);
    double I = 160;
    if (art == Weg::Neu) {
        EXPECT_EQ(x->Verschattung, 0.2);
        EXPECT_EQ(x->Neigung, 80);
        EXPECT_EQ(x->z_fest, 1.0);
        EXPECT_EQ(x->z_bew, 0.6);
        I = 275; // west, the west facade's windows unshaded enough to count it
    } else {
        eigeneWerte(*x);
    }
    // The west facade's window share stays under two thirds.
    const double qsWest = I * 0.46 * x->RFenster->g * x->Nettoflaeche;
    EXPECT_NEAR(x->Q_S_angerechnet, qsWest, 1e-9);
    EXPECT_NEAR(v->Q_S, qsVorher + qsWest - (art == Weg::Verschoben ? qsNord : 0), 1e-6);
}

// A south window from the CAD import, dragged onto the west facade: both
// areas set the same for new windows (west, unshaded, upright), yet it
// comes from elsewhere and so faces west.
TEST_F(FensterAufFassade, EinCADFensterAusSuedenGezogenFaehrtNachWesten) {
    west->Verschattung_Vorgabe = 0;
    west->Neigung_Vorgabe = 90;
    west->z_bew_Vorgabe = 1.0;
    // One window line in the file's fixed columns: "Süd", 2 m².
    std::string linie(78, ' ');
    const auto setze = [&](size_t spalte, std::string_view text) {
        linie.replace(spalte, text.size(), text);
    };
    setze(0, "BAUTEIL");
    setze(13, "4711");
    setze(24, "Fenster CAD");
    setze(54, "F");
    setze(58, "12.50");
    setze(64, "S\xFC"
              "d");
    setze(69, "XY");
    setze(75, "1");
    ASSERT_EQ(v->CADTransferDateiLesen(linie + "2.0\r\n"), 0);
    TFassade& cad = v->Fassaden[v->Fassaden.GetItemsInContainer() - 1];
    ASSERT_EQ(cad.Elemente.GetItemsInContainer(), 1u);
    TPFenster* x = v->PFensterNr(cad.Elemente[0].Nummer);
    ASSERT_NE(x, nullptr);
    ASSERT_EQ(x->Orientierung, 1);
    for (TFassade& f : v->Fassaden) f.Merker7 = &f == west || &f == &cad;
    dialog->FassadenBaumAufbauen();
    testsupport::ProcessEvents();

    meldungen().Answer(IDOK);
    ziehen(zeile(*x), zeile(*west));
    EXPECT_EQ(meldungen().Pending(), 0u) << ::testing::PrintToString(texte());
    EXPECT_EQ(x->FassadenNummer, west->Nummer);
    EXPECT_EQ(x->Orientierung, 2);
    // West, WSchVO 1995 Anlage 1 (solar gains): I = 275 kWh/(m²a), not 400.
    EXPECT_NEAR(x->Q_S_voll, 275 * 0.46 * x->RFenster->g * 2.0, 1e-9);
}

// The window editor opened on the north window; meanwhile the window is
// moved to the west facade. "Abbrechen", "Nein" takes back what was typed in
// the editor, but the window keeps facing the facade it is on now, with the
// shading, inclination and z factors it had.
TEST_F(FensterAufFassade, NeinImEditorLaesstDasBewegteFensterNachWesten) {
    TRFenster& typ = *nord->RFenster;
    const double g = typ.g;
    auto* editor = FensterEditorOeffnen(*Korpus().Client, &typ, nord);
    ASSERT_NE(editor, nullptr);
    testsupport::ProcessEvents();
    auto* feld = editor->Item<TEdit>(TFensterBearbeitenDialog::IDC_G);
    ASSERT_NE(feld, nullptr);
    feld->SetFocus();
    feld->Type("0.3");
    ASSERT_EQ(typ.g, 0.3);

    ausDemMenue("Bewegen");
    ASSERT_EQ(nord->FassadenNummer, west->Nummer);
    ASSERT_EQ(nord->Orientierung, 2);

    meldungen().Answer(IDNO);
    testsupport::LeftClickCentre(*editor->GetDlgItem(IDCANCEL));
    Pump();
    ASSERT_TRUE(Korpus().Client->Ansichten.FensterEditoren.empty());
    EXPECT_EQ(typ.g, g);
    EXPECT_EQ(nord->FassadenNummer, west->Nummer);
    EXPECT_EQ(nord->Orientierung, 2);
    eigeneWerte(*nord);
    EXPECT_NEAR(nord->Q_S_angerechnet, 160 * 0.46 * g * nord->Nettoflaeche, 1e-9);
}

// The window editor opened on the north window and its shading typed over;
// then the window is copied, alone, in its wall or with its facade. The copy
// would take the typed shading, which the editor's "Nein" takes back from the
// north window only: so the copy asks first. "Abbrechen" copies nothing and
// leaves the changes to the editor's own question; OK takes them over, and
// the copy and the north window keep them.
struct KopieBeiOffenemEditor : FensterAufFassade {
    // The copies of the north window: the windows that came with its own values.
    std::vector<const TPFenster*> kopien(const std::set<int>& vorher) const {
        std::vector<const TPFenster*> k;
        for (const TPFenster& f : v->PFenster)
            if (!vorher.count(f.Nummer) && f.Neigung == 70 && f.z_fest == 0.8 && f.z_bew == 0.9)
                k.push_back(&f);
        return k;
    }
};

void nordFassadeZiehen(FensterAufFassade& t, uint32_t tasten) {
    t.antworten();
    t.ziehen(t.zeile(*t.v->FassadeNr(t.nord->FassadenNummer)), t.zeile(*t.west), tasten);
}

const Weg kopierWege[] = {
    wege[0], // "Kopieren"
    wege[3], // "MitStrgGezogen"
    wege[5], // "MitStrgInDieWestwandGezogen"
    {"WandKopiert",
     [](FensterAufFassade& t) {
         const TPBauteil* wand = t.v->PBauteilNr(t.nord->Traeger.Nummer);
         ASSERT_NE(wand, nullptr);
         t.ausDemMenue("Kopieren", t.zeile(wand->Name));
     },
     Weg::Kopie},
    {"FassadeKopiert",
     [](FensterAufFassade& t) {
         t.services.Input().Answer(std::string("Fassade Nord 2"));
         t.antworten();
         ASSERT_TRUE(
             ZeilenMenue(t.huelle(), t.zeile(*t.v->FassadeNr(t.nord->FassadenNummer)), "Kopieren"));
         testsupport::ProcessEvents();
     },
     Weg::Kopie},
    {"FassadeMitStrgGezogen", [](FensterAufFassade& t) { nordFassadeZiehen(t, MK_CONTROL); },
     Weg::Kopie},
};

TEST_P(KopieBeiOffenemEditor, UebernimmtDieAenderungenDesEditorsNurNachFrage) {
    auto* editor = FensterEditorOeffnen(*Korpus().Client, nord->RFenster, nord);
    ASSERT_NE(editor, nullptr);
    testsupport::ProcessEvents();
    auto* feld = editor->Item<TEdit>(TFensterBearbeitenDialog::IDC_VERSCHATTUNG);
    ASSERT_NE(feld, nullptr);
    feld->SetFocus();
    feld->Type("40");
    ASSERT_DOUBLE_EQ(nord->Verschattung, 0.4);
    std::set<int> vorher;
    for (const TPFenster& f : v->PFenster) vorher.insert(f.Nummer);
    const size_t fassaden = v->Fassaden.GetItemsInContainer();
    const auto gefragt = [&] {
        ASSERT_FALSE(meldungen().Calls().empty());
        const auto& frage = meldungen().Calls().back();
        EXPECT_EQ(frage.text, "Es befinden sich Bauteile/Fenster in Bearbeitung. Die bereits "
                              "vorgenommenen Änderungen werden übernommen und mitkopiert. Die "
                              "ursprünglichen Bauteile/Fenster werden überschrieben!");
        EXPECT_EQ(frage.type, uint32_t(MB_OKCANCEL | MB_ICONEXCLAMATION));
        EXPECT_EQ(meldungen().Pending(), 0u) << ::testing::PrintToString(texte());
    };

    danach = {IDCANCEL};
    GetParam().gehen(*this);
    gefragt();
    EXPECT_EQ(v->PFenster.GetItemsInContainer(), vorher.size());
    EXPECT_EQ(v->Fassaden.GetItemsInContainer(), fassaden);
    EXPECT_TRUE(editor->Geaendert);

    danach = {IDOK};
    GetParam().gehen(*this);
    gefragt();
    const auto k = kopien(vorher);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_DOUBLE_EQ(k[0]->Verschattung, 0.4);
    EXPECT_FALSE(editor->Geaendert);

    // Taken over: closing the editor asks nothing and keeps them.
    const size_t meldungenVorher = meldungen().Calls().size();
    testsupport::LeftClickCentre(*editor->GetDlgItem(IDCANCEL));
    Pump();
    EXPECT_TRUE(Korpus().Client->Ansichten.FensterEditoren.empty());
    EXPECT_EQ(meldungen().Calls().size(), meldungenVorher) << ::testing::PrintToString(texte());
    EXPECT_DOUBLE_EQ(nord->Verschattung, 0.4);
    EXPECT_DOUBLE_EQ(k[0]->Verschattung, 0.4);
}

// The same for a copy of the window's type: it would take the typed g.
TEST_F(FensterAufFassade, TypKopieUebernimmtDieAenderungenDesEditorsNurNachFrage) {
    TRFenster& typ = *nord->RFenster;
    const size_t typen = v->RFenster.GetItemsInContainer();
    std::set<const TRFenster*> vorher;
    for (const TRFenster& t : v->RFenster) vorher.insert(&t);
    auto* editor = FensterEditorOeffnen(*Korpus().Client, &typ, nord);
    ASSERT_NE(editor, nullptr);
    testsupport::ProcessEvents();
    auto* feld = editor->Item<TEdit>(TFensterBearbeitenDialog::IDC_G);
    feld->SetFocus();
    feld->Type("0.3");
    ASSERT_EQ(typ.g, 0.3);
    for (int antwort : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(antwort);
        services.Dialogs().Expect([](TDialog& d) {
            d.ShowWindow(SW_SHOW);
            testsupport::ProcessEvents();
            testsupport::LeftClickCentre(*d.GetDlgItem(IDOK));
        });
        meldungen().Answer(antwort);
        ASSERT_TRUE(ZeilenMenue(referenz(), typZeile(typ), "Kopieren"));
        testsupport::ProcessEvents();
        EXPECT_EQ(meldungen().Pending(), 0u);
        ASSERT_FALSE(meldungen().Calls().empty());
        EXPECT_EQ(meldungen().Calls().back().caption, "Fenster kopieren");
        EXPECT_EQ(editor->Geaendert, antwort == IDCANCEL);
        EXPECT_EQ(v->RFenster.GetItemsInContainer(), typen + (antwort == IDOK));
    }
    const TRFenster* kopie = nullptr;
    for (const TRFenster& t : v->RFenster)
        if (!vorher.count(&t)) kopie = &t;
    ASSERT_NE(kopie, nullptr);
    EXPECT_EQ(kopie->g, 0.3);
    const size_t meldungenVorher = meldungen().Calls().size();
    testsupport::LeftClickCentre(*editor->GetDlgItem(IDCANCEL));
    Pump();
    EXPECT_EQ(meldungen().Calls().size(), meldungenVorher);
    EXPECT_EQ(typ.g, 0.3);
}

// An editor of another type keeps its changes to itself: the copy asks nothing.
TEST_F(FensterAufFassade, KopieFragtNichtNachDemEditorEinesAnderenTyps) {
    TRFenster* anderer = nullptr;
    for (TRFenster& t : v->RFenster)
        if (&t != nord->RFenster && !t.PFensterListe.IsEmpty()) anderer = &t;
    ASSERT_NE(anderer, nullptr);
    auto* editor = FensterEditorOeffnen(*Korpus().Client, anderer, nullptr);
    ASSERT_NE(editor, nullptr);
    testsupport::ProcessEvents();
    auto* feld = editor->Item<TEdit>(TFensterBearbeitenDialog::IDC_G);
    feld->SetFocus();
    feld->Type("0.3");
    ASSERT_TRUE(editor->Geaendert);
    const size_t fenster = v->PFenster.GetItemsInContainer();
    ausDemMenue("Kopieren");
    EXPECT_TRUE(meldungen().Calls().empty()) << ::testing::PrintToString(texte());
    EXPECT_EQ(v->PFenster.GetItemsInContainer(), fenster + 1);
    EXPECT_TRUE(editor->Geaendert);
}

INSTANTIATE_TEST_SUITE_P(Wege, FensterAufFassade, ::testing::ValuesIn(wege),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Wege, KopieBeiOffenemEditor, ::testing::ValuesIn(kopierWege),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
