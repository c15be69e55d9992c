// The volumes command of the project dialog and the area and volume
// calculator behind it.
#include "ProjektDialogFixture.h"

#include "korvalin/projekt/TFlaechenVolumenDialog.h"
#include "korvalin/shell/KorpusBefehle.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Button.h"
#include "platform/window/Edit.h"
#include "platform/window/Static.h"
#include "stammwerk/modell/TProjekt.h"
#include "testsupport/UserInput.h"

namespace projekttest {
namespace {

using R = TFlaechenVolumenDialog;

// Fixture for the calculator tests. SetUp installs a project named "Altbau" and shows the project
// dialog, and each test then drives the calculator through rechner. p stays valid while the
// fixture holds the project.
struct Volumen : ProjektDialogTest {
    TProjekt* p = nullptr;
    void SetUp() override {
        Korpus().Programmverzeichnis = dirs.Dirs().programData.string() + "/";
        auto v = std::make_unique<TProjekt>();
        v->Name = "Altbau";
        // Setzen takes ownership, so v is empty afterwards; p keeps the address Setzen returns.
        p = &Setzen(std::move(v));
        Zeigen();
    }
    void rechner(std::function<void(R&)> script) {
        // The script is queued with the dialog service before CM_VOLUMEN is sent, so it runs once
        // the command opens the dialog. The dynamic_cast to a reference throws std::bad_cast if
        // some other dialog opens.
        services.Dialogs().Expect([script](TDialog& d) { script(dynamic_cast<R&>(d)); });
        EXPECT_TRUE(dialog->EvCommand(CM_VOLUMEN, 0, 0));
    }
    // druecken posts the command id straight to the dialog. klicken clicks the centre of the real
    // button, so the button's own mouse handling takes part.
    static void druecken(R& r, int id) { r.SendMessage(WM_COMMAND, WPARAM(id), 0); }
    static void klicken(R& r, int id) {
        TWindow* knopf = r.GetDlgItem(id);
        // A failing ASSERT here leaves only klicken, not the calling test.
        ASSERT_NE(knopf, nullptr);
        const TRect k = knopf->GetClientRect();
        testsupport::LeftClick(*knopf, {k.Width() / 2, k.Height() / 2});
    }
    static void wertEintippen(R& r, int zeile, const char* text) {
        // Column 2 holds a row's value, the column that GetCellText(…, 2) reads in the tests.
        r.Liste()->OpenEditor(zeile, 2);
        r.Liste()->SetEditorText(text);
        r.Liste()->EditorEnter();
    }
    static std::string text(R& r, int id) { return r.Item<TStatic>(id)->GetText(); }
};

TEST_F(Volumen, AbbrechenAendertNichts) {
    rechner([](R& r) {
        EXPECT_EQ(r.GetCaption(), "Volumenberechnung: Altbau");
        ASSERT_EQ(r.Liste()->GetCount(), 1);
        EXPECT_EQ(r.Liste()->GetCellText(0, 1), "Volumen 1");
        EXPECT_FALSE(r.FormelbereichGezeigt());
        wertEintippen(r, 0, "250");
        druecken(r, IDCANCEL);
    });
    // After IDCANCEL the project keeps no rows and a volume of 0, and it is not marked changed,
    // even though a value was typed.
    EXPECT_TRUE(p->Volumina.IsEmpty());
    EXPECT_EQ(p->V, 0.0);
    EXPECT_FALSE(Korpus().ProjektGeaendert);
}

TEST_F(Volumen, OkSummiertDieEintraege) {
    // One answer is queued for the single message expected below, the range warning.
    services.Messages().Answer(IDOK);
    rechner([](R& r) {
        wertEintippen(r, 0, "250,5");
        // The input "250,5" with a decimal comma is shown as "250.500": cells use a dot and three
        // decimals.
        EXPECT_EQ(r.Liste()->GetCellText(0, 2), "250.500");
        druecken(r, R::IDC_NEU);
        EXPECT_EQ(r.Liste()->GetCellText(1, 1), "Volumen 2");
        // 1000000 is refused at the bound itself, so the editor stays open until an accepted value
        // is entered.
        wertEintippen(r, 1, "1000000");
        EXPECT_TRUE(r.Liste()->IsEditing()); // refused with the range message
        r.Liste()->SetEditorText("999999.99");
        r.Liste()->EditorEnter();
        EXPECT_EQ(r.Liste()->GetCellText(1, 2), "999999.990");
        // The sum uses German grouping: 250.5 + 999999.99 = 1000250.49, shown as "1.000.250,490".
        EXPECT_EQ(text(r, R::IDC_SUMME), "1.000.250,490");
        druecken(r, IDOK);
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text,
              "Wert ist nicht im Bereich zwischen\n\n-1000000 und 1000000!");
    ASSERT_EQ(p->Volumina.GetItemsInContainer(), 2u);
    EXPECT_NEAR(p->V, 1000250.49, 1e-6);
    EXPECT_TRUE(Korpus().ProjektGeaendert);

    // All entries deleted: the volume is 0.
    services.Messages().Answer(IDOK);
    // Two answers are queued for the two deletions below.
    services.Messages().Answer(IDOK);
    rechner([](R& r) {
        druecken(r, R::IDC_LOESCHEN);
        druecken(r, R::IDC_LOESCHEN);
        // Once both rows are gone, Kopieren is disabled.
        EXPECT_FALSE(r.GetDlgItem(R::IDC_KOPIEREN)->IsWindowEnabled());
        druecken(r, IDOK);
    });
    EXPECT_TRUE(p->Volumina.IsEmpty());
    EXPECT_EQ(p->V, 0.0);
}

TEST_F(Volumen, FormelSpeichertEchteZeilen) {
    services.Messages().Answer(IDOK);
    rechner([](R& r) {
        wertEintippen(r, 0, "12.5");
        // Turning the formula area on seeds the formula with the row's value, "12.5" becoming
        // "12.500" and the result "12,500".
        druecken(r, R::IDC_FORMEL_AN);
        EXPECT_TRUE(r.FormelbereichGezeigt());
        auto* formel = r.Item<TEdit>(R::IDC_FORMEL);
        EXPECT_EQ(formel->GetText(), "12.500");
        EXPECT_EQ(text(r, R::IDC_ERGEBNIS), "12,500");
        // The definitions, typed by keys: a line longer than 128 characters
        // is refused, and OK keeps the dialog open.
        auto* variablen = r.Item<TEdit>(R::IDC_VARIABLEN);
        variablen->SetFocus();
        testsupport::TypeText(*variablen, ("h = 2 # " + std::string(130, 'x')).c_str());
        // The formula is continued over a line break and is stored as two Formelliste lines.
        formel->Type("a * h +\n1");
        druecken(r, IDOK);
        EXPECT_FALSE(r.Ended());
        variablen->Type("a = 3\nh = 2\n\n");
        druecken(r, R::IDC_BERECHNEN);
        // With a = 3 and h = 2: 3 * 2 + 1 = 7. Calculating also writes 7 back into the row's value
        // cell.
        EXPECT_EQ(text(r, R::IDC_ERGEBNIS), "7,000");
        EXPECT_EQ(r.Liste()->GetCellText(0, 2), "7.000");
        druecken(r, IDOK);
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text,
              "Zeile 1 der Variablen-Definition ist länger als 128 Zeichen.\nTeilen Sie sie auf "
              "mehrere Zeilen auf!");
    const TDimVolumen& d = p->Volumina[0];
    // Formelmodus 1 marks the row as computed from its formula.
    EXPECT_EQ(d.Formelmodus, 1);
    EXPECT_DOUBLE_EQ(d.Wert, 7.0);
    std::vector<std::string> zeilen;
    for (const TTextString& t : d.Formelliste) zeilen.push_back(t.Text);
    EXPECT_EQ(zeilen, (std::vector<std::string>{"a * h +", "1"}));
    ASSERT_EQ(d.Textliste1.GetItemsInContainer(), 2u); // the empty line is skipped
}

TEST_F(Volumen, UeberlaufMeldetSichEinmal) {
    services.Messages().Answer(IDOK);
    rechner([](R& r) {
        druecken(r, R::IDC_FORMEL_AN);
        // 10^400 is beyond the double range: a single "Laufzeit-Fehler" message, the result shows
        // "0", and cancelling adds no second message.
        r.Item<TEdit>(R::IDC_FORMEL)->Type("10^400");
        druecken(r, R::IDC_BERECHNEN);
        EXPECT_EQ(text(r, R::IDC_ERGEBNIS), "0");
        druecken(r, IDCANCEL);
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text, "Überlauf bei der Berechnung");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "Laufzeit-Fehler");
}

TEST_F(Volumen, OkMitUnberechenbarerFormelMeldetWieBerechnenUndBleibtOffen) {
    services.Messages().Answer(IDOK);
    services.Messages().Answer(IDOK);
    rechner([](R& r) {
        klicken(r, R::IDC_FORMEL_AN);
        auto* formel = r.Item<TEdit>(R::IDC_FORMEL);
        formel->SetFocus();
        testsupport::TypeText(*formel, "1/0");
        klicken(r, R::IDC_BERECHNEN);
        klicken(r, IDOK);
        EXPECT_FALSE(r.Ended());
        // The formula is kept for mending, and the dialog still answers.
        formel->SetText("2*3");
        klicken(r, IDOK);
        EXPECT_TRUE(r.Ended());
    });
    const auto& meldungen = services.Messages().Calls();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, "Formel: Fehler in Zeile 1\nDivision durch 0");
    EXPECT_EQ(meldungen[0].caption, "Parser-Meldung");
    EXPECT_EQ(meldungen[1].text, meldungen[0].text);
    EXPECT_EQ(meldungen[1].caption, meldungen[0].caption);
    ASSERT_EQ(p->Volumina.GetItemsInContainer(), 1u);
    // After the formula is mended to 2*3, OK stores 6 as the volume.
    EXPECT_DOUBLE_EQ(p->V, 6.0);
}

// Moving to another row must not leave an uncomputable formula behind as 0.
TEST_F(Volumen, ZeilenwechselMitUnberechenbarerFormelMeldetUndBleibt) {
    services.Messages().Answer(IDOK);
    rechner([](R& r) {
        // The dialog is shown so the list has cell rectangles for the mouse clicks.
        r.ShowWindow(SW_SHOW);
        klicken(r, R::IDC_NEU);
        // zeile clicks 10 pixels into column 1 of row z, at its vertical middle.
        const auto zeile = [&r](int z) {
            const auto zelle = r.Liste()->GetCellRect(z, 1);
            EXPECT_TRUE(zelle.has_value());
            testsupport::LeftClick(*r.Liste(),
                                   {zelle->left + 10, (zelle->top + zelle->bottom) / 2});
        };
        zeile(0);
        klicken(r, R::IDC_FORMEL_AN);
        auto* formel = r.Item<TEdit>(R::IDC_FORMEL);
        formel->SetFocus();
        testsupport::TypeText(*formel, "1/0");
        // Leaving row 0 while it holds 1/0 reports the error, keeps row 0 selected and keeps the
        // formula text.
        zeile(1);
        EXPECT_EQ(r.Liste()->GetSelectedItem(), 0);
        EXPECT_EQ(formel->GetText(), "1/0");
        formel->SetText("2*3");
        zeile(1);
        EXPECT_EQ(r.Liste()->GetSelectedItem(), 1);
        wertEintippen(r, 1, "4");
        klicken(r, IDOK);
        EXPECT_TRUE(r.Ended());
    });
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    ASSERT_EQ(p->Volumina.GetItemsInContainer(), 2u);
    // Row 0 computes to 6 and row 1 holds 4, giving 10; only the first row change produced a
    // message.
    EXPECT_DOUBLE_EQ(p->V, 10.0);
}

// "Neu" and "Kopieren" leave the row too: not with a formula that has no value.
TEST_F(Volumen, NeuUndKopierenVerlassenKeineUnberechenbareFormel) {
    // The same scenario runs once per button. Each round queues one answer and expects exactly one
    // new message, with the row count and selection unchanged.
    for (const int knopf : {int(R::IDC_NEU), int(R::IDC_KOPIEREN)}) {
        services.Messages().Answer(IDOK);
        const size_t vorher = services.Messages().Calls().size();
        rechner([knopf](R& r) {
            r.ShowWindow(SW_SHOW);
            klicken(r, R::IDC_FORMEL_AN);
            auto* formel = r.Item<TEdit>(R::IDC_FORMEL);
            formel->SetFocus();
            testsupport::TypeText(*formel, "1/0");
            const int zeilen = r.Liste()->GetCount();
            klicken(r, knopf);
            EXPECT_EQ(r.Liste()->GetCount(), zeilen) << knopf;
            EXPECT_EQ(r.Liste()->GetSelectedItem(), 0) << knopf;
            EXPECT_EQ(formel->GetText(), "1/0") << knopf;
            druecken(r, IDCANCEL);
        });
        EXPECT_EQ(services.Messages().Calls().size(), vorher + 1) << knopf;
    }
}

TEST_F(Volumen, FlaechenmodusNummeriertNachDemBauteil) {
    TDimVolumenListe liste;
    services.Messages().Answer(IDOK);
    services.Dialogs().Expect([](TDialog& dlg) {
        auto& r = dynamic_cast<R&>(dlg);
        EXPECT_EQ(r.GetCaption(), "Flächenberechnung: Wand Nord");
        druecken(r, R::IDC_NEU);
        druecken(r, R::IDC_NEU);
        druecken(r, R::IDC_NEU);
        EXPECT_EQ(r.Liste()->GetCellText(2, 0), "4.3");
        // The new selection is reported by hand so that the deletion acts on row 1.
        r.Liste()->SelectItem(1);
        r.AuswahlGeaendert();
        druecken(r, R::IDC_LOESCHEN);
        // Deleting renumbers the following row to "4.2" but keeps its name "Fläche 3".
        EXPECT_EQ(r.Liste()->GetCellText(1, 0), "4.2");
        EXPECT_EQ(r.Liste()->GetCellText(1, 1), "Fläche 3");
        druecken(r, IDOK);
    });
    // The dialog is built directly on a local list, with number 4, the name "Wand Nord" and the
    // area mode, without a parent.
    R r(nullptr, liste, 4, "Wand Nord", R::Flaechen);
    EXPECT_EQ(r.Execute(), IDOK);
    ASSERT_EQ(liste.GetItemsInContainer(), 2u);
    EXPECT_EQ(liste[1].Name, "Fläche 3");
    // The stored Nummer 1 appears as "4.2": the part number, a dot, then Nummer plus one.
    EXPECT_EQ(liste[1].Nummer, 1);
    EXPECT_EQ(services.Messages().Calls().at(0).caption, "Fläche löschen");
}

TEST_F(Volumen, BildDesRechners) {
    auto v = std::make_unique<TDimVolumen>();
    v->Name = "Erdgeschoss";
    v->Nummer = 0;
    v->Wert = 240.0;
    v->Formelmodus = 1;
    // Each definition's Nummer is its position in Textliste1. "2,0" uses a decimal comma, which
    // the calculation accepts.
    for (const char* z : {"a = 12 # Länge", "b = 10 # Breite", "h = 2,0 # Höhe"}) {
        auto t = std::make_unique<TTextString>();
        t->Nummer = uint16_t(v->Textliste1.GetItemsInContainer());
        t->Text = z;
        v->Textliste1.AddAfterEquals(std::move(t));
    }
    auto f = std::make_unique<TTextString>();
    f->Nummer = 0;
    f->Text = "a * b * h";
    v->Formelliste.AddAfterEquals(std::move(f));
    p->Volumina.Add(std::move(v));
    rechner([this](R& r) {
        EXPECT_TRUE(r.FormelbereichGezeigt());
        druecken(r, R::IDC_BERECHNEN);
        // 12 * 10 * 2 = 240, shown as "240,000".
        EXPECT_EQ(text(r, R::IDC_ERGEBNIS), "240,000");
        // Pending events are processed so the window is painted before its picture is saved.
        testsupport::ProcessEvents();
        EXPECT_TRUE(
            testsupport::SaveWindowPicture(r, (dirs.Root() / "formeln_rechner.png").c_str()));
        druecken(r, IDCANCEL);
    });
}

} // namespace
} // namespace projekttest
