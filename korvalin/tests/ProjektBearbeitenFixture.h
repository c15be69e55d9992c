/*
 * Builds a small two-facade house and a test fixture that shows it in the project dialog, with
 * editors that only record their calls. SetUp installs the recorder as the editors, then sets and
 * shows the house. Each command sent through Befehl, and the end of each test, checks that the
 * current variant reports no link errors. The row constants are positions in the two trees as the
 * house fills them, so a change to KleinesHaus shifts them.
 */
#pragma once
// A small house for the editing commands of the project dialog: two facades
// "Nord" and "Süd", the types "Wand" (kind 0), "Dach" (kind 3) and the
// window type "F1"; on Nord the wall "Wand: 1" with the window "F1: 1" set
// into it, on Süd the wall "Wand: 2". The editors are stand-ins that record
// what they were asked to open.
#include "ProjektDialogFixture.h"

#include "korvalin/shell/EditorZugang.h"
#include "platform/window/Dialog.h"
#include "stammwerk/modell/TProjekt.h"

namespace projekttest {

// One recorded editor call; the defaulted == lets a test compare the whole list of calls in one
// EXPECT_EQ. Window editor calls keep bereich at 0.
struct EditorAufruf {
    std::string typ;
    std::string platziert;
    EditorAuftrag auftrag;
    int bereich = 0;
    bool operator==(const EditorAufruf&) const = default;
};

class EditorProtokoll : public EditorZugang {
public:
    void BauteilEditor(TRBauteil& t, TPBauteil* p, EditorAuftrag a, int bereich) override {
        // A null placed item is recorded as an empty name, so a call that opens only the type
        // shows "" in platziert.
        aufrufe.push_back({t.Name, p ? p->Name : "", a, bereich});
    }
    void FensterEditor(TRFenster& t, TPFenster* p, EditorAuftrag a) override {
        aufrufe.push_back({t.Name, p ? p->Name : "", a});
    }
    void TypUmbenannt(const TRBauteil& t) override { umbenannt.push_back(t.Name); }
    void TypUmbenannt(const TRFenster& t) override { umbenannt.push_back(t.Name); }
    // Both pickers copy the preset keys into s and return the preset answer on every call.
    bool BauteileWaehlen(std::vector<TBaustoffSchluessel>& s) override {
        s = bauteile;
        return waehlen;
    }
    bool FensterWaehlen(std::vector<TBaustoffSchluessel>& s) override {
        s = fenster;
        return waehlen;
    }
    std::vector<EditorAufruf> aufrufe;
    std::vector<std::string> umbenannt;
    std::vector<TBaustoffSchluessel> bauteile, fenster;
    // False makes both pickers report a cancel, though s has still been filled.
    bool waehlen = true;
};

inline std::unique_ptr<TProjekt> KleinesHaus() {
    auto v = std::make_unique<TProjekt>();
    v->Name = "Variante A";
    for (const char* name : {"Nord", "Süd"}) {
        auto f = std::make_unique<TFassade>();
        // Taken from the count before Add, so Nummer equals the position: Nord 0, Süd 1.
        f->Nummer = uint16_t(v->Fassaden.GetItemsInContainer());
        f->Name = name;
        f->IstFassade = 1;
        v->Fassaden.Add(std::move(f));
    }
    // Returns the reference BauteilNeu hands back, which the project owns once the type is moved
    // in.
    auto typ = [&](const char* name, uint16_t art) -> TRBauteil& {
        auto t = std::make_unique<TRBauteil>();
        t->Name = name;
        t->Bauteilart = art;
        return v->BauteilNeu(std::move(t));
    };
    TRBauteil& wand = typ("Wand", 0);
    typ("Dach", 3);
    auto f = std::make_unique<TRFenster>();
    f->Name = "F1";
    TRFenster& f1 = v->FensterNeu(std::move(f));
    TPBauteil* w1 = v->PBauteilNeu(&wand, &v->Fassaden[0], 1);
    // The window is placed through a reference to w1, which sets "F1: 1" into "Wand: 1" on Nord.
    v->PFensterNeuEinbauen(&f1, TProjekt::Referenz(*w1));
    v->PBauteilNeu(&wand, &v->Fassaden[1], 1);
    return v;
}

struct HausTest : ProjektDialogTest {
    TProjekt* p = nullptr;
    std::shared_ptr<EditorProtokoll> editoren = std::make_shared<EditorProtokoll>();
    // Rows of the envelope tree from the top: each facade, then its wall, then a window set into
    // that wall.
    enum : int { kNord = 0, kWand1 = 1, kF1 = 2, kSued = 3, kWand2 = 4 };
    // Rows of the type tree: group rows with their types below them.
    enum : int { kAussenwand = 0, kWand = 1, kDachGruppe = 2, kDach = 3, kFenster = 4, kF1Typ = 5 };

    void SetUp() override {
        Korpus().Editoren = editoren;
        p = &Setzen(KleinesHaus());
        Zeigen();
    }
    void TearDown() override { Verknuepft(); }
    TSftTree* huelle() { return dialog->HuellBaum(); }
    TSftTree* referenz() { return dialog->BauteilBaum(); }
    std::vector<std::string> Huelle() { return Zeilen(huelle()); }
    std::vector<std::string> Referenz() { return Zeilen(referenz()); }
    void Verknuepft() {
        if (auto* v = AktuelleVariante()) {
            // On failure the whole list of link errors is printed.
            const auto fehler = v->VerknuepfungsFehler();
            EXPECT_TRUE(fehler.empty()) << ::testing::PrintToString(fehler);
        }
    }
    // Runs a command as the menus and buttons send it.
    void Befehl(int id) {
        // The id goes in wParam with lParam 0, as a menu sends it, and the links are checked after
        // every command.
        dialog->SendMessage(WM_COMMAND, WPARAM(id), 0);
        Verknuepft();
    }
    std::vector<std::string> Meldungen() {
        std::vector<std::string> m;
        // Each message becomes "caption: text", in the order the boxes were shown.
        for (const auto& c : services.Messages().Calls()) m.push_back(c.caption + ": " + c.text);
        return m;
    }
};

} // namespace projekttest
