// Selection, buttons, marking, context menus, Enter and the layout of the
// project dialog on the example house.
#include "ProjektDialogFixture.h"

#include "platform/profile/Profile.h"
#include "platform/services/MessageBox.h"
#include "platform/window/Button.h"
#include "platform/window/ComboBox.h"
#include "platform/window/ControlCodes.h"
#include "stammwerk/modell/TProjekt.h"
#include "testsupport/ControlInput.h"
#include "testsupport/UserInput.h"

namespace projekttest {
namespace {

// The background a marked row takes in either tree; the marking tests compare cells against it and
// expect white again once the marks are cleared.
constexpr TColor kMarkiert(0x808000); // COLORREF
// Rows of the example house: the north facade, its wall with the first of its
// two windows; the wall's type and the heading of the window types.
constexpr int kFassadeNord = 2, kWandNord = 3, kFensterNord1 = 4, kReferenzWandNord = 1,
              kFensterUeberschrift = 11;

// Every test starts from the opened and shown example house; huelle() is the tree of envelope
// areas and placed items, referenz() the tree of reference types.
struct Beispiel : ProjektDialogTest {
    void SetUp() override {
        // Opened before it is shown, so the trees the tests click into are filled from the example
        // house.
        Oeffnen();
        Zeigen();
    }
    // The id must name a control of the dialog: the pointer from GetDlgItem is used unchecked.
    bool an(int id) { return dialog->GetDlgItem(id)->IsWindowEnabled(); }
    TSftTree* huelle() { return dialog->HuellBaum(); }
    TSftTree* referenz() { return dialog->BauteilBaum(); }
};

TEST_F(Beispiel, AuswahlSetztObjekteUndKnoepfe) {
    // Set-up selects the first row of each tree: a facade and a heading.
    EXPECT_NE(dialog->AuswahlFassade, nullptr);
    EXPECT_EQ(dialog->AuswahlGruppe, 0);
    EXPECT_TRUE(an(109));  // a heading may be deleted
    EXPECT_FALSE(an(104)); // but not copied
    EXPECT_FALSE(an(108));
    EXPECT_FALSE(an(114));
    EXPECT_TRUE(an(118));
    EXPECT_TRUE(an(106));

    referenz()->ClickCell(kReferenzWandNord, 0);
    // A type row rather than a heading sets the group to -1, the value that stands for no heading.
    EXPECT_EQ(dialog->AuswahlGruppe, -1);
    ASSERT_NE(dialog->AuswahlRBauteil, nullptr);
    EXPECT_EQ(dialog->AuswahlRBauteil->Name, "Außenwand Nord");
    EXPECT_TRUE(an(104));
    EXPECT_TRUE(an(108)); // facade and type: "<" assigns
    EXPECT_FALSE(an(117));

    // A placed component in the envelope tree clears the facade selection, so the two are never
    // both set.
    huelle()->ClickCell(kWandNord, 0);
    ASSERT_NE(dialog->AuswahlPBauteil, nullptr);
    EXPECT_EQ(dialog->AuswahlFassade, nullptr);
    EXPECT_TRUE(an(114));
    EXPECT_TRUE(an(117));

    huelle()->ClickCell(kFensterNord1, 0);
    ASSERT_NE(dialog->AuswahlPFenster, nullptr);
    EXPECT_EQ(dialog->AuswahlPFenster->Name, "Fenster Nord 1");
    referenz()->ClickCell(kFensterUeberschrift, 0);
    // Row 11 reports group 7, the same group that BauteilZeileSuchen maps back to row 11 in the
    // tree tests.
    EXPECT_EQ(dialog->AuswahlGruppe, 7);
    EXPECT_FALSE(an(117));
    EXPECT_TRUE(an(109));
}

TEST_F(Beispiel, BewegenBleibtBeiAktivemReferenzbaum) {
    huelle()->ClickCell(kWandNord, 0);
    // With focus in the reference tree, a click into the envelope tree still selects there, but
    // the envelope tree stays inactive until it gains focus itself.
    referenz()->FocusGained();
    EXPECT_FALSE(dialog->HuellBaumAktiv);
    huelle()->ClickCell(0, 0); // the facade: no placed item, but the tree is not active
    EXPECT_TRUE(an(114));
    huelle()->FocusGained();
    // Once the envelope tree is active, the facade row it shows as selected has no placed item,
    // and button 114 turns off.
    EXPECT_FALSE(an(114));
}

TEST_F(Beispiel, FokusWechseltAuswahlfarben) {
    // The active tree shows its selection in the first color, the other in the grey one; focus
    // swaps them, and with them black and white text.
    EXPECT_EQ(huelle()->GetSelectionColors()->background, TColor(0x800000));
    EXPECT_EQ(referenz()->GetSelectionColors()->background, TColor(0xC0C0C0));
    referenz()->FocusGained();
    EXPECT_EQ(huelle()->GetSelectionColors()->background, TColor(0xC0C0C0));
    EXPECT_EQ(huelle()->GetSelectionColors()->text, TColor(0x000000));
    EXPECT_EQ(referenz()->GetSelectionColors()->background, TColor(0x800000));
    EXPECT_EQ(referenz()->GetSelectionColors()->text, TColor(0xFFFFFF));
}

TEST_F(Beispiel, MarkierenEinesReferenzbauteils) {
    referenz()->FocusGained();
    referenz()->ClickCell(kReferenzWandNord, 0);
    // A type marks each placed component that uses it: here only the north wall, across all four
    // columns, with its facade expanded and the wall scrolled to the top.
    dialog->Markieren();
    EXPECT_EQ(dialog->HuellMarkierungen, std::vector<int>{kWandNord});
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(huelle()->GetCellColors(kWandNord, s)->background, kMarkiert);
    EXPECT_TRUE(huelle()->IsExpanded(kFassadeNord));
    EXPECT_EQ(huelle()->GetTopItem(), kWandNord);
    // A click into the other tree removes every mark.
    huelle()->FocusGained();
    EXPECT_TRUE(dialog->HuellMarkierungen.empty());
    EXPECT_EQ(huelle()->GetCellColors(kWandNord, 0)->background, TColor::White);
}

TEST_F(Beispiel, MarkierenDerFensterUeberschrift) {
    referenz()->FocusGained();
    referenz()->ClickCell(kFensterUeberschrift, 0);
    // The same marking reached through the button rather than a direct call.
    static_cast<TButton*>(dialog->GetDlgItem(TProjektDialog::IDC_MARKIEREN))->Click();
    // In the order of the window types: north, south, west, east.
    EXPECT_EQ(dialog->HuellMarkierungen, (std::vector<int>{4, 5, 12, 13, 14, 8, 17}));
}

TEST_F(Beispiel, MarkierenOhneNutzerMeldet) {
    auto& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    auto t = std::make_unique<TRBauteil>();
    t->Name = "Unbenutzt";
    // A type no component uses; the reference tree is rebuilt so that it gets a row to click.
    const TRBauteil& neu = p.BauteilNeu(std::move(t));
    dialog->BauteilBaumAufbauen();
    referenz()->FocusGained();
    referenz()->ClickCell(dialog->BauteilZeileSuchen(int16_t(neu.Nummer), 1), 0);
    ASSERT_EQ(dialog->AuswahlRBauteil, &neu);
    // The answer is queued before the call, so the message box returns at once instead of waiting
    // for a user.
    services.Messages().Answer(IDOK);
    dialog->Markieren();
    ASSERT_EQ(services.Messages().Calls().size(), 1u);
    EXPECT_EQ(services.Messages().Calls()[0].text, "Keine zugehörigen Projekt-Bauteile definiert!");
    EXPECT_EQ(services.Messages().Calls()[0].caption, "Bauteile markieren");
    EXPECT_TRUE(dialog->HuellMarkierungen.empty());
}

TEST_F(Beispiel, MarkierenEinerFassadeZeigtIhreTypen) {
    huelle()->ClickCell(kFassadeNord, 0);
    // Marking runs the other way from a facade: the reference tree marks the types used on it and
    // scrolls to the first of them.
    dialog->Markieren();
    // The north wall's type and the types of the two windows in it.
    EXPECT_EQ(dialog->BauteilMarkierungen, (std::vector<int>{kReferenzWandNord, 12, 13}));
    EXPECT_EQ(referenz()->GetCellColors(13, 0)->background, kMarkiert);
    EXPECT_EQ(referenz()->GetTopItem(), kReferenzWandNord);
}

TEST_F(Beispiel, Kontextmenues) {
    auto& popups = services.PopupMenus();
    // Each popup gets its answer queued first; answer 0 picks no command, so the right clicks only
    // record the menus.
    popups.Answer(0);
    huelle()->RightClick(0);
    popups.Answer(0);
    huelle()->RightClick(kWandNord);
    popups.Answer(0);
    referenz()->RightClick(kFensterUeberschrift);
    ASSERT_EQ(popups.Calls().size(), 3u);
    // Reduces one recorded menu to its command ids, in the order the menu holds them.
    auto ids = [&](size_t i) {
        std::vector<int> v;
        for (auto [id, an] : popups.Calls()[i].items) v.push_back(id);
        return v;
    };
    EXPECT_EQ(ids(0), (std::vector<int>{12000, 12001, 12002, 12003, 12004, 12005}));
    // The wall's menu: ten entries, with the component commands before the shared ones.
    EXPECT_EQ(ids(1), (std::vector<int>{12100, 12101, 12102, 12103, 12104, 11844, 11842, 2000, 2010,
                                        12105}));
    // The heading's menu has 14 entries; the loop below checks each one's enabled state.
    EXPECT_EQ(ids(2).size(), 14u);
    // On a heading the commands that need a type are off.
    for (auto [id, an] : popups.Calls()[2].items) {
        // Exactly these eight ids must be off on a heading, and every other entry must be on.
        const bool typNoetig = id == 12202 || id == 12203 || id == 12205 || id == 12206 ||
                               id == 12207 || id == 12208 || id == 11846 || id == 11843;
        EXPECT_EQ(an, !typNoetig) << id;
    }
    // Index 5 of the wall's menu is id 11844 in the list checked above.
    EXPECT_TRUE(popups.Calls()[1].items[5].second); // temperature profile of a component
}

TEST_F(Beispiel, EingabeSchliesstNicht) {
    // IDOK, as Enter sends it, must not close the dialog while no editor is open.
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(dialog->IsCreated());
    // An open editor takes Enter as its commit.
    huelle()->OpenEditor(kWandNord, 0);
    huelle()->SetEditorText("Nordwand");
    // With the editor open, the same IDOK ends the edit rather than closing the dialog.
    dialog->SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(huelle()->IsEditing());
}

// Renaming where the names stand: the edit stops at what the name field
// holds, so a long name is not cut unseen at Enter; an empty name is refused.
TEST_F(Beispiel, UmbenennenImBaumEndetAmNamensfeld) {
    // Real mouse and key input only reaches an active window.
    ASSERT_TRUE(testsupport::Activate(*dialog));
    // The north facade opened by its expand sign, so that its wall is seen.
    const auto fassade = huelle()->GetCellRect(kFassadeNord, 0);
    ASSERT_TRUE(fassade.has_value());
    // Five pixels in from the cell's left edge hits the expand sign, not the name.
    testsupport::LeftClick(*huelle(), {fassade->left + 5, (fassade->top + fassade->bottom) / 2});
    ASSERT_TRUE(huelle()->IsExpanded(kFassadeNord));
    const auto zelleKlicken = [this](int zeile, int spalte) {
        const auto r = huelle()->GetCellRect(zeile, spalte);
        ASSERT_TRUE(r.has_value());
        // On the name, not on the expand sign left of it.
        testsupport::LeftClick(*huelle(), {(r->left + r->right) / 2, (r->top + r->bottom) / 2});
        // Waiting past the double-click time keeps two clicks in a row from being taken as one
        // double click.
        testsupport::ProcessEvents(testsupport::DoubleClickTime() + 50);
    };
    struct Fall {
        int zeile, spalte;
        std::string getippt, gespeichert;
    };
    // 310 characters, well beyond every limit tried here.
    const std::string lang(310, 'x');
    // Facade names stop at 29 characters, component names at 29 as well ("Wand " is 5, plus 24 x),
    // short names at 10: "Kurzname lang" becomes "Kurzname l".
    const Fall faelle[] = {
        {kFassadeNord, 0, lang, std::string(29, 'x')},
        {kWandNord, 0, "Wand " + lang, "Wand " + std::string(24, 'x')},
        {kWandNord, 1, "Kurzname lang", "Kurzname l"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gespeichert);
        zelleKlicken(f.zeile, f.spalte); // selects the row, or opens the cell of the selected
        // The first click only selects a row that was not yet selected; a second click on the
        // selected row opens its editor.
        if (!huelle()->IsEditing()) zelleKlicken(f.zeile, f.spalte);
        ASSERT_TRUE(huelle()->IsEditing());
        huelle()->SetEditorText("");
        testsupport::TypeText(*huelle()->GetEditor(), f.getippt.c_str());
        // The editor refuses characters past the limit while typing, so what is seen before Enter
        // is already what is stored.
        EXPECT_EQ(huelle()->GetEditorText(), f.gespeichert); // seen while typing
        testsupport::PressKey(*huelle()->GetEditor(), VK_RETURN);
        EXPECT_FALSE(huelle()->IsEditing());
        EXPECT_EQ(*huelle()->GetCellText(f.zeile, f.spalte), f.gespeichert);
    }
    // The last case edited the wall's short name, and the model holds the cut text.
    EXPECT_EQ(dialog->AuswahlPBauteil->Zusatztext, "Kurzname l");
    // An empty name keeps the edit open with the message.
    zelleKlicken(kFassadeNord, 0);
    if (!huelle()->IsEditing()) zelleKlicken(kFassadeNord, 0);
    ASSERT_TRUE(huelle()->IsEditing());
    huelle()->SetEditorText("");
    // Queued before Enter, so the refusal message returns at once.
    services.Messages().Answer(IDOK);
    testsupport::PressKey(*huelle()->GetEditor(), VK_RETURN);
    ASSERT_FALSE(services.Messages().Calls().empty());
    EXPECT_EQ(services.Messages().Calls().back().text, "Bitte geben Sie einen Namen ein.");
    EXPECT_EQ(services.Messages().Calls().back().caption, "Name ändern");
    EXPECT_TRUE(huelle()->IsEditing());
    // The refused empty name leaves the 29 characters stored by the first case.
    EXPECT_EQ(dialog->AuswahlFassade->Name, std::string(29, 'x'));
}

TEST_F(Beispiel, AlleAuf_UndZuklappen) {
    dialog->AlleAufklappen();
    EXPECT_TRUE(huelle()->IsExpanded(0));
    // Expansion is kept in the model: the first facade's flag is 1 after expanding.
    EXPECT_EQ(Korpus().AktuellesProjekt->AktuellesProjekt->Fassaden[0].Merker7, 1);
    huelle()->ClickCell(kWandNord, 0);
    dialog->AlleZuklappen();
    EXPECT_FALSE(huelle()->IsExpanded(0));
    // Collapsing hides the selected wall, so the selection moves up to its facade, row 2.
    EXPECT_EQ(dialog->HuellZeile, kFassadeNord); // the selection moved to its facade

    referenz()->FocusGained();
    referenz()->ClickCell(12, 0); // a window type
    dialog->AlleZuklappen();
    // The selected window type is hidden under its heading, which takes the selection.
    EXPECT_EQ(dialog->BauteilZeile, kFensterUeberschrift);
    // The eight entries checked hold 0 once every group of the reference tree is collapsed.
    for (int g = 0; g < 8; ++g)
        EXPECT_EQ(Korpus().AktuellesProjekt->AktuellesProjekt->Projekteinstellungen[size_t(g)], 0);
    dialog->AlleAufklappen();
    EXPECT_TRUE(referenz()->IsExpanded(0));
    EXPECT_TRUE(referenz()->IsExpanded(kFensterUeberschrift));
}

TEST_F(Beispiel, ZiehenEinerUeberschriftWirdAbgebrochen) {
    referenz()->ClickCell(0, 0);
    referenz()->BeginDrag(false);
    // A heading is not a type to place, so the drag ends over the first place it meets.
    referenz()->DragOver(huelle(), 1, false);
    EXPECT_FALSE(referenz()->GetDragInfo().active);
}

TEST_F(Beispiel, ZiehenEinesTypsZeigtZielUndMauszeiger) {
    referenz()->ClickCell(kReferenzWandNord, 0);
    referenz()->BeginDrag(true);
    // A type over the envelope tree's first row may be dropped as a copy; that row is highlighted
    // and becomes the drag target.
    referenz()->DragOver(huelle(), 0, true);
    EXPECT_TRUE(referenz()->GetDragInfo().dropAllowed);
    EXPECT_EQ(referenz()->GetDragInfo().cursor, TCursor::DragCopy);
    EXPECT_EQ(huelle()->GetDropHighlight(), 0);
    EXPECT_EQ(dialog->DragZiel, huelle());
    // Over its own tree the drop is refused and the highlight in the envelope tree is cleared to
    // -1.
    referenz()->DragOver(referenz(), 2, false);
    EXPECT_FALSE(referenz()->GetDragInfo().dropAllowed);
    EXPECT_EQ(referenz()->GetDragInfo().cursor, TCursor::NoDrop);
    EXPECT_EQ(huelle()->GetDropHighlight(), -1);
    // Ends the drag this test started.
    referenz()->CancelDrag();
}

TEST_F(Beispiel, ErgebnislisteZeigtBauteilImBaum) {
    auto& p = *Korpus().AktuellesProjekt->AktuellesProjekt;
    // Clearing these three flags gives the two result entries counted below.
    p.ZusatzErfuellt = 0;
    p.NachweisEinfachverglasung = 0;
    p.PFenster[1].EinfachverglasungErfuellt = 0;
    dialog->ErgebnisseAnzeigen();
    ASSERT_EQ(dialog->ErgebnisSchluessel().size(), 2u);
    auto* liste = dialog->Item<TComboBox>(TProjektDialog::IDC_ERGEBNISLISTE);
    EXPECT_EQ(liste->GetString(1),
              "      bei Fenster \"Fenster Nord 2\" in Hüllfläche \"Fassade Nord\"");
    liste->SetSelIndex(1);
    // Picking an entry posts the same change notice the combo box would send to the dialog.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(TProjektDialog::IDC_ERGEBNISLISTE, CBN_SELCHANGE),
                        LPARAM(liste->GetHandle()));
    // The second north window, row 5, is selected and marked, and its facade and wall are expanded
    // so the row is seen.
    EXPECT_EQ(dialog->HuellZeile, kFensterNord1 + 1);
    EXPECT_EQ(dialog->AuswahlPFenster, &p.PFenster[1]);
    EXPECT_EQ(dialog->HuellMarkierungen, std::vector<int>{kFensterNord1 + 1});
    EXPECT_TRUE(huelle()->IsExpanded(kFassadeNord));
    EXPECT_TRUE(huelle()->IsExpanded(kWandNord));
}

TEST_F(Beispiel, LayoutFolgtDerGroesse) {
    const int W = 700, H = 500;
    // 700 by 500 pixels; the expected values are dialog units mapped to pixels, so they hold for
    // any font.
    dialog->EvSize(0, {W, H});
    auto rect = [&](int id) { return dialog->GetDlgItem(id)->Attr(); };
    auto du = [&](TRect r) { return dialog->MapDialogRect(r); };
    const TRect d = du({0, 0, 354, 247}), t120 = du({7, 108, 209, 226}),
                b105 = du({7, 228, 41, 240});
    // The button row keeps its distance to the dialog's bottom edge: H less the space below button
    // 105 in the template.
    const int B = H - (d.bottom - b105.top);
    EXPECT_EQ(rect(120).X, t120.left);
    // The left tree takes two thirds less 40: 1400 / 3 is 466, so 426 wide; the right one starts
    // at 476 and is 233 - 20 = 213 wide.
    EXPECT_EQ(rect(120).W, 2 * W / 3 - 40);
    EXPECT_EQ(rect(120).H, B - t120.top - 15);
    EXPECT_EQ(rect(121).X, 2 * W / 3 + 10);
    EXPECT_EQ(rect(121).W, W / 3 - 20);
    EXPECT_EQ(rect(105).Y, B);
    const TRect b103 = du({320, 228, 346, 240}), b109 = du({283, 228, 317, 240});
    EXPECT_EQ(rect(103).X, W - b103.Width() - 10);
    // Button 103 starts 10 from the right edge; 109 ends b103.Width() + 17 from it, so a 7 pixel
    // gap lies between them.
    EXPECT_EQ(rect(109).X, W - b109.Width() - (b103.Width() + 17));
    const TRect f300 = du({7, 6, 347, 104});
    EXPECT_EQ(rect(300).W, W - f300.left - 10);
    // The column between the trees; the buttons inside it are placed from its middle X.
    const int X = 2 * W / 3 + t120.left + (50 - t120.left) / 2;
    EXPECT_EQ(rect(515).X, X - 55);
    EXPECT_EQ(rect(511).Y, t120.top + 42);
    EXPECT_EQ(rect(117).X, X - 54);
    EXPECT_EQ(rect(117).W, 28);
}

// The dialog in the project window of its smallest size: A, V and A/V keep
// their frame, right of the texts; no button covers another.
TEST_F(Beispiel, KleinsteGroesseZeigtAlleWerteUndKnoepfe) {
    const int W = 505, H = 365;
    dialog->EvSize(0, {W, H});
    auto rect = [&](int id) {
        const auto a = dialog->GetDlgItem(id)->Attr();
        // Converts a control's position and size into edges for the comparisons below.
        return TRect{a.X, a.Y, a.X + a.W, a.Y + a.H};
    };
    const TRect rahmen = rect(215);
    // The frame keeps the width it has in the template rather than being squeezed.
    EXPECT_EQ(rahmen.Width(), dialog->MapDialogRect({249, 51, 339, 85}).Width());
    EXPECT_LE(rahmen.right, W);
    // These six fields lie inside the frame and still have a width.
    for (int id : {213, 207, 212, 160, 214, 208}) {
        EXPECT_GE(rect(id).left, rahmen.left) << id;
        EXPECT_LE(rect(id).right, rahmen.right) << id;
        EXPECT_GT(rect(id).Width(), 0) << id;
    }
    // The three labels end at or left of the frame.
    for (int id : {211, 203, 206}) EXPECT_LE(rect(id).right, rahmen.left) << id;

    const int knoepfe[] = {105, 114, 118, 106, 107, 104, 109, 103, 515, 511, 512, 108, 117};
    for (int a : knoepfe)
        for (int b : knoepfe) {
            // Each pair is checked once, so 78 pairs for 13 buttons.
            if (a >= b) continue;
            const TRect x = rect(a), y = rect(b);
            const bool getrennt =
                x.right <= y.left || y.right <= x.left || x.bottom <= y.top || y.bottom <= x.top;
            EXPECT_TRUE(getrennt) << a << " covers " << b;
        }
}

// With the mouse and the keyboard, as a user works the trees.
struct BeispielVonHand : Beispiel {
    void SetUp() override {
        Beispiel::SetUp();
        // Expanded so the rows the tests click are visible and have a cell rectangle.
        referenz()->Expand(0, true);          // the walls under their heading
        huelle()->Expand(kFassadeNord, true); // the north wall under its facade
    }
    // The middle of a row's first cell, in the tree's client coordinates.
    static TPoint mitte(TSftTree* baum, int zeile) {
        const auto r = baum->GetCellRect(zeile, 0);
        EXPECT_TRUE(r.has_value()) << zeile;
        // A row without a rectangle records a failure and yields the origin, so the test goes on
        // to report its other checks.
        return r ? TPoint{r->left + r->Width() / 2, (r->top + r->bottom) / 2} : TPoint{};
    }
    std::vector<int> menue(size_t i) {
        std::vector<int> v;
        // at() makes a missing call throw rather than read past the recorded calls.
        for (auto [id, an] : services.PopupMenus().Calls().at(i).items) v.push_back(id);
        return v;
    }
};

TEST_F(BeispielVonHand, RechtsklickOeffnetDasMenueDerZeileAnDerMaus) {
    auto& popups = services.PopupMenus();
    const TPoint p = mitte(referenz(), kReferenzWandNord);
    popups.Answer(0);
    // A right click selects the row under the mouse before its menu opens, so the menu is the one
    // for that row.
    testsupport::RightClick(*referenz(), p);
    ASSERT_EQ(popups.Calls().size(), 1u);
    EXPECT_EQ(referenz()->GetSelectedItem(), kReferenzWandNord);
    ASSERT_NE(dialog->AuswahlRBauteil, nullptr);
    EXPECT_EQ(menue(0).front(), 12200); // "Referenzbauteil bearbeiten"
    // The menu opens at the click's place in screen coordinates.
    EXPECT_EQ(popups.Calls()[0].point, referenz()->ClientToScreen(p));

    const TPoint q = mitte(huelle(), kWandNord);
    popups.Answer(0);
    testsupport::RightClick(*huelle(), q);
    ASSERT_EQ(popups.Calls().size(), 2u);
    EXPECT_EQ(menue(1).front(), 12100); // "Projektbauteile bearbeiten"
    EXPECT_EQ(popups.Calls()[1].point, huelle()->ClientToScreen(q));
}

TEST_F(BeispielVonHand, PfeiltastenBewegenDieAuswahlUndDieKnoepfeFolgen) {
    // The heading: group 0, and button 104 stays off.
    testsupport::LeftClick(*referenz(), mitte(referenz(), 0)); // the heading "Außenwand"
    EXPECT_EQ(dialog->AuswahlGruppe, 0);
    EXPECT_FALSE(an(104));
    testsupport::PressKey(*referenz(), VK_DOWN);
    EXPECT_EQ(referenz()->GetSelectedItem(), kReferenzWandNord);
    ASSERT_NE(dialog->AuswahlRBauteil, nullptr);
    EXPECT_EQ(dialog->AuswahlRBauteil->Name, "Außenwand Nord");
    EXPECT_TRUE(an(104));
    // Moving back to the heading turns 104 off again, as a click would.
    testsupport::PressKey(*referenz(), VK_UP);
    EXPECT_EQ(dialog->AuswahlGruppe, 0);
    EXPECT_FALSE(an(104));
}

TEST_F(BeispielVonHand, GezogeneSpaltenbreitenBleibenUndWerdenGespeichert) {
    const int vorher = huelle()->GetColumnWidth(0);
    // The border of the first column dragged 30 pixels to the right.
    testsupport::DragColumnBorder(*huelle(), 0, 30);
    EXPECT_EQ(huelle()->GetColumnWidth(0), vorher + 30);
    // Rebuilding the tree must not reset a width the user dragged.
    dialog->FassadenBaumAufbauen();
    testsupport::ProcessEvents();
    EXPECT_EQ(huelle()->GetColumnWidth(0), vorher + 30);
    // Closing writes the widths to the profile; the first comma-separated value belongs to the
    // first column.
    ASSERT_TRUE(dialog->CanClose());
    const std::string breiten =
        TProfile("Einstellungen", "korpus.ini").GetString("ProjektWindowSp", "");
    EXPECT_EQ(breiten.substr(0, breiten.find(',')), std::to_string(vorher + 30));
}

} // namespace
} // namespace projekttest
