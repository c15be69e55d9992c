// The edit's validator: every keystroke passes IsValidInput (which may correct
// the text, and whose refusal keeps the text as it was, without a word); OK
// and leaving the field check IsValid and show Error, or once tell of the
// refused typing.
#include "platform/services/MessageBox.h"
#include "platform/window/Application.h"
#include "platform/window/Dialog.h"
#include "platform/window/Edit.h"
#include "platform/window/ResponseTable.h"
#include "platform/window/Validator.h"
#include "testsupport/ScriptedServices.h"
#include "testsupport/UserInput.h"

#include <gtest/gtest.h>

namespace {

// Digits and one point; a comma becomes the point. Complete: not empty.
struct Numbers : TValidator {
    explicit Numbers(int* errors) : errors(errors) {}
    bool IsValidInput(std::string& text, bool) override {
        for (auto& c : text) {
            if (c == ',') c = '.';
            if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
        }
        return true;
    }
    bool IsValid(std::string_view text) override { return !text.empty(); }
    void Error(TWindow*) override { ++*errors; }
    bool RefusedInputError(TWindow*) override {
        ++refusals;
        return tells;
    }
    int* errors;
    int refusals = 0;
    bool tells = true; // false: a refusal is a plain limit
};

const TDialogResource kResource{
    "Schicht",
    {160, 80},
    {
        {TControlKind::Edit, 101, "", {5, 5, 100, 17}},
        {TControlKind::Edit, 102, "", {5, 25, 100, 37}},
        {TControlKind::DefButton, IDOK, "OK", {5, 50, 45, 64}},
        {TControlKind::Button, IDCANCEL, "Abbrechen", {50, 50, 100, 64}},
    }};

struct Fixture : ::testing::Test {
    testsupport::ScriptedServices services;
    int errors = 0;
    TDialog dlg{nullptr, kResource};
    TEdit* edit = new TEdit(&dlg, 101, 32);
    TEdit* other = new TEdit(&dlg, 102, 32);
    void SetUp() override {
        edit->SetValidator(new Numbers(&errors));
        ASSERT_TRUE(dlg.Create());
    }
};

TEST_F(Fixture, TypingIsCorrectedOrRefusedByTheValidator) {
    edit->Type("12,5");
    EXPECT_EQ(edit->GetText(), "12.5");
    edit->Type("12.5x"); // refused: the field keeps what it had
    EXPECT_EQ(edit->GetText(), "12.5");
    EXPECT_EQ(errors, 0); // typing never shows the error
}

TEST_F(Fixture, OkWithAnInvalidEntryShowsTheErrorAndKeepsTheDialogOpen) {
    services.Dialogs().Expect([&](TDialog& d) {
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_FALSE(d.Ended());
        EXPECT_EQ(errors, 1);
        edit->Type("3");
        d.SendMessage(WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(d.Ended());
    });
    TDialog modal(nullptr, kResource);
    auto* field = new TEdit(&modal, 101, 32);
    field->SetValidator(new Numbers(&errors));
    edit = field;
    EXPECT_EQ(modal.Execute(), IDOK);
    EXPECT_EQ(errors, 1);
}

// "1,2x" typed leaves "1.2": OK says so once and keeps the dialog open,
// the next OK takes what the field shows. A text the program sets is no
// typing; a validator whose refusal is a plain limit lets OK through.
TEST_F(Fixture, RefusedTypingIsToldOnceWhenTheEntryEnds) {
    for (const bool tells : {true, false}) {
        SCOPED_TRACE(tells);
        TDialog modal(nullptr, kResource);
        auto* field = new TEdit(&modal, 101, 32);
        auto* numbers = new Numbers(&errors);
        numbers->tells = tells;
        field->SetValidator(numbers);
        services.Dialogs().Expect([&](TDialog& d) {
            field->Type("1,2x");
            field->SetText("5");
            d.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_EQ(numbers->refusals, 0) << "set by the program";
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(modal.Execute(), IDOK);
        services.Dialogs().Expect([&](TDialog& d) {
            field->Type("1,2");
            field->Type("1,2x");
            EXPECT_EQ(numbers->refusals, 0) << "typing tells nothing";
            d.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_EQ(numbers->refusals, 1);
            EXPECT_EQ(d.Ended(), !tells);
            if (d.Ended()) return;
            d.SendMessage(WM_COMMAND, IDOK, 0);
            EXPECT_EQ(numbers->refusals, 1);
            EXPECT_TRUE(d.Ended());
        });
        EXPECT_EQ(modal.Execute(), IDOK);
        EXPECT_EQ(field->GetText(), "1.2");
    }
    EXPECT_EQ(errors, 0);
}

// Enter ends the entry as leaving the field does: a default button other
// than OK (a search) acts only once the field was checked, in a dialog of
// its own and in one embedded in a window alike.
TEST_F(Fixture, EnterChecksTheFieldBeforeTheDefaultButtonActs) {
    for (const bool embedded : {false, true}) {
        SCOPED_TRACE(embedded);
        TDialogResource r{"Suche",
                          {160, 80},
                          {
                              {TControlKind::Edit, 101, "", {5, 5, 100, 17}},
                              {TControlKind::DefButton, 103, "Suchen", {5, 50, 45, 64}},
                              {TControlKind::Button, IDCANCEL, "Abbrechen", {50, 50, 100, 64}},
                          }};
        r.embedded = embedded;
        TWindow frame(nullptr, "Rahmen");
        TDialog search(embedded ? &frame : nullptr, r);
        auto* field = new TEdit(&search, 101, 32);
        auto* numbers = new Numbers(&errors);
        field->SetValidator(numbers);
        int searches = 0;
        search.Responses().Command(103, [&] { ++searches; });
        ASSERT_TRUE(embedded ? frame.Create() : search.Create());
        (embedded ? static_cast<TWindow&>(frame) : search).ShowWindow(SW_SHOWNORMAL);
        field->SetFocus();
        TApplication::PumpWaitingMessages();
        if (!field->HasFocus()) GTEST_SKIP() << "the platform gives no focus to windows";
        testsupport::TypeText(*field, "1,2x3");
        EXPECT_EQ(field->GetText(), "1.23");
        testsupport::PressKey(*field, VK_RETURN);
        EXPECT_EQ(numbers->refusals, 1);
        EXPECT_EQ(searches, 0) << "the refused typing is told first";
        testsupport::PressKey(*field, VK_RETURN);
        EXPECT_EQ(searches, 1) << "told once, the entry as it stands is searched for";
        field->SetText("");
        testsupport::PressKey(*field, VK_RETURN);
        EXPECT_EQ(errors, 1) << "an empty field says so";
        EXPECT_EQ(searches, 1);
        errors = 0;
    }
}

TEST_F(Fixture, LeavingTheFieldChecksItUnlessTheFocusGoesToCancelOrItsParent) {
    edit->SendMessage(WM_KILLFOCUS, WPARAM(dlg.GetDlgItem(IDCANCEL)->GetHandle()), 0);
    EXPECT_EQ(errors, 0);
    edit->SendMessage(WM_KILLFOCUS, 0, 0); // to a message box or another program
    EXPECT_EQ(errors, 0);
    // To its own parent, as an editor laid over a list to the list: the
    // parent takes or drops the entry itself.
    edit->SendMessage(WM_KILLFOCUS, WPARAM(dlg.GetHandle()), 0);
    EXPECT_EQ(errors, 0);
    edit->SendMessage(WM_KILLFOCUS, WPARAM(other->GetHandle()), 0);
    EXPECT_EQ(errors, 1);
    edit->Type("7");
    edit->SendMessage(WM_KILLFOCUS, WPARAM(other->GetHandle()), 0);
    EXPECT_EQ(errors, 1);
}

TEST_F(Fixture, QtFocusChangesReachTheField) {
    dlg.ShowWindow(SW_SHOWNORMAL);
    edit->SetFocus();
    TApplication::PumpWaitingMessages();
    if (!edit->HasFocus()) GTEST_SKIP() << "the platform gives no focus to windows";
    other->SetFocus();
    TApplication::PumpWaitingMessages();
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(edit->HasFocus()); // brought back to the wrong entry
}

} // namespace
