// An entry of a shipped catalogue file is never changed, and the user who
// tries learns why by every route: a double click on its row in the
// browser says so in a message, the greyed commands of the browser's
// context menu say so in the status bar while the mouse is on them, and the
// greyed buttons in their tool tip. The user's own file shows none of it.
#include "korvalin/bauteil/NurKopierbar.h"
#include "korvalin/bauteil/TFensterDialog.h"
#include "korvalin/shell/KorpusZustand.h"
#include "korvalin/shell/TStatusBarZeit.h"
#include "korvalin/tests/KatalogBrowserFixture.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ToolTip.h"

#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::ProcessEvents;
using testsupport::ReadText;

enum class Browserart { Bauteil, Fenster, Baustoff };

struct Fall {
    const char* name;
    Browserart art;
    int radio; // the radio button of the file shown
    int katalog;
    Katalogeintrag was;
    const char* titel; // of the refusal
    const char* verschieben;
};

const Fall kFaelle[] = {
    {"BauteilQTX", Browserart::Bauteil, TBauteilDateiDialog::IDC_QTX, 1, Katalogeintrag::Bauteil,
     "Bauteil bearbeiten", "Bauteil verschieben"},
    {"FensterDIN", Browserart::Fenster, TFensterDialog::IDC_DIN, 0, Katalogeintrag::Fenster,
     "Fenster bearbeiten", "Fenster verschieben"},
    {"FensterQTX", Browserart::Fenster, TFensterDialog::IDC_QTX, 1, Katalogeintrag::Fenster,
     "Fenster bearbeiten", "Fenster verschieben"},
    {"BaustoffDIN", Browserart::Baustoff, TBaustoffDialog::IDC_DIN, 0, Katalogeintrag::Baustoff,
     "Baustoff ändern", "Baustoff verschieben"},
    {"BaustoffQTX", Browserart::Baustoff, TBaustoffDialog::IDC_QTX, 1, Katalogeintrag::Baustoff,
     "Baustoff ändern", "Baustoff verschieben"},
};

struct NurKopierbar : katalogtest::Browser, testing::WithParamInterface<Fall> {
    TDialog& browser() {
        switch (GetParam().art) {
        case Browserart::Bauteil:
            return Bauteile();
        case Browserart::Baustoff:
            return Baustoffe();
        default:
            return oeffnen<TFensterDialog>(CM_FENSTERDATEI, app->Client()->FensterDateiFenster);
        }
    }
    static TSftTree& liste(TDialog& d) {
        if (auto* b = dynamic_cast<TBauteilDateiDialog*>(&d)) return *b->Liste();
        if (auto* f = dynamic_cast<TFensterDialog*>(&d)) return *f->Liste();
        return *dynamic_cast<TBaustoffDialog&>(d).Liste();
    }
    std::map<std::string, std::string> dateien() {
        std::map<std::string, std::string> m;
        for (const auto& e : fs::directory_iterator(verzeichnis))
            if (e.path().extension() == ".dat") m[e.path().filename()] = ReadText(e.path());
        return m;
    }
    std::string statuszeile() { return Korpus().StatusBar->GetText(); }
    // The hint the status bar shows while the mouse rests on the entry of
    // the row's context menu.
    std::string statusHinweis(TSftTree& l, int zeile, const char* eintrag) {
        const auto r = l.GetCellRect(zeile, 0);
        if (!r) return "no row";
        const TPoint mitte{r->left + r->Width() / 2, (r->top + r->bottom) / 2};
        std::string gesehen = "not seen";
        auto gefunden =
            testsupport::HoverInNextPopupMenu(eintrag, [&] { gesehen = statuszeile(); });
        testsupport::RightClick(l, mitte);
        ProcessEvents();
        EXPECT_TRUE(*gefunden) << eintrag;
        return gesehen;
    }
};

TEST_P(NurKopierbar, JederWegSagtWarum) {
    const Fall& f = GetParam();
    auto& d = browser();
    klicken(d, f.radio);
    ProcessEvents();
    TSftTree& l = liste(d);
    ASSERT_GT(l.GetCount(), 1);
    const std::string name = l.GetCellText(0, 0).value_or("");
    const std::string hinweis = NurKopierbarHinweis(f.katalog);
    const auto vorher = dateien();

    // A double click on the row: the message names the entry and its file.
    const size_t meldungen = Meldungen().size();
    services.Messages().Answer(IDOK);
    const auto r = l.GetCellRect(0, 0);
    ASSERT_TRUE(r.has_value());
    testsupport::DoubleClick(l, {r->left + r->Width() / 2, (r->top + r->bottom) / 2});
    ProcessEvents();
    ASSERT_EQ(Meldungen().size(), meldungen + 1);
    EXPECT_EQ(Meldungen().back().text, NurKopierbarMeldung(f.was, name, f.katalog));
    EXPECT_NE(Meldungen().back().text.find(f.katalog == 0 ? "DIN-Datei" : "QTX-Datei"),
              std::string::npos);
    EXPECT_EQ(Meldungen().back().caption, f.titel);
    EXPECT_TRUE(app->Client()->Ansichten.BauteilEditoren.empty());
    EXPECT_TRUE(app->Client()->Ansichten.FensterEditoren.empty());

    // A row dragged onto another: the file keeps its order, and says why.
    const auto r1 = l.GetCellRect(1, 0);
    ASSERT_TRUE(r1.has_value());
    services.Messages().Answer(IDOK);
    testsupport::Drag(l, {r->left + 20, (r->top + r->bottom) / 2},
                      {r1->left + 20, (r1->top + r1->bottom) / 2});
    ProcessEvents();
    ASSERT_EQ(Meldungen().size(), meldungen + 2);
    EXPECT_EQ(Meldungen().back().text, NurKopierbarMeldung(f.was, name, f.katalog));
    EXPECT_EQ(Meldungen().back().caption, f.verschieben);

    // The greyed commands of the context menu, and "Kopieren" that is not.
    EXPECT_EQ(statusHinweis(l, 0, "Ändern"), hinweis);
    EXPECT_EQ(statusHinweis(l, 0, "Löschen"), hinweis);
    EXPECT_EQ(statusHinweis(l, 0, "Kopieren"), "");
    EXPECT_NE(statuszeile(), hinweis); // no hint stays behind a closed menu
    // The greyed buttons.
    for (int id : {int(TBauteilDateiDialog::IDC_AENDERN), int(TBauteilDateiDialog::IDC_LOESCHEN)}) {
        ASSERT_FALSE(d.GetDlgItem(id)->IsWindowEnabled());
        EXPECT_EQ(GetToolTip(*d.GetDlgItem(id)), hinweis) << id;
    }
    EXPECT_EQ(dateien(), vorher);

    // The user's own file: nothing greyed, nothing to say.
    klicken(d, f.art == Browserart::Bauteil ? int(TBauteilDateiDialog::IDC_ANWENDER)
                                            : int(TFensterDialog::IDC_ANWENDER));
    ProcessEvents();
    EXPECT_TRUE(d.GetDlgItem(TBauteilDateiDialog::IDC_AENDERN)->IsWindowEnabled());
    EXPECT_EQ(GetToolTip(*d.GetDlgItem(TBauteilDateiDialog::IDC_AENDERN)), "");
}

INSTANTIATE_TEST_SUITE_P(Kataloge, NurKopierbar, testing::ValuesIn(kFaelle),
                         [](const auto& i) { return std::string(i.param.name); });

} // namespace
