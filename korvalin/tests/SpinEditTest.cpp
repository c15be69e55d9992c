// The spin edits of the settings pages: the value changes by the arrows, the
// keys, typing and SetValue, always within Min..Max with the upper bound
// last, and every change reaches the parent as the edit's change notification.
#include "korvalin/layout/TDoubleSpinEdit.h"
#include "korvalin/layout/TSpinEdit.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ControlCodes.h"
#include "testsupport/ControlInput.h"
#include "testsupport/ScriptedServices.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using testsupport::TSpinArrow;

// Test page that owns both spin edits and records, in order, the id of each child that sends an
// EN_CHANGE command.
struct Seite : TWindow {
    Seite() : TWindow(nullptr) {
        Attr().W = 300;
        Attr().H = 120;
        spin = new TSpinEdit(this, 4102, 10);
        zahl = new TDoubleSpinEdit(this, 4101, 10);
        spin->MoveWindow({10, 10, 100, 36});
        zahl->MoveWindow({10, 50, 100, 76});
    }
    // Every command counts as handled; only EN_CHANGE codes are kept, so the tests can compare the
    // exact sequence of notifications.
    bool EvCommand(int id, HWND, int code) override {
        if (code == EN_CHANGE) changes.push_back(id);
        return true;
    }
    TSpinEdit* spin;
    TDoubleSpinEdit* zahl;
    std::vector<int> changes;
};

// services is declared before seite, so the scripted services exist before the page is built and
// are torn down after it.
struct SpinEdit : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(seite.Create());
        ASSERT_TRUE(testsupport::Activate(seite));
        // Creating the page already sends change notifications (see
        // SetupShowsTheClampedStartValue), so the log is emptied before each test.
        seite.changes.clear();
    }
    testsupport::ScriptedServices services;
    Seite seite;
};

TEST_F(SpinEdit, ScrollCodesOfTheArrows) {
    struct Case {
        uint32_t code;
        uint16_t thumb;
        int32_t from, to;
    };
    // Step 1, page step 10, range 0..1230 (the defaults).
    const Case cases[] = {
        {SB_LINEUP, 0, 5, 6},    {SB_LINEDOWN, 0, 5, 4},        {SB_PAGEUP, 0, 5, 15},
        {SB_PAGEDOWN, 0, 15, 5}, {SB_THUMBPOSITION, 77, 5, 77}, {SB_TOP, 0, 5, 0},
        {SB_BOTTOM, 0, 5, 1230}, {SB_ENDSCROLL, 0, 5, 5},       {SB_LINEUP, 0, 1230, 1230},
        {SB_LINEDOWN, 0, 0, 0},  {SB_PAGEDOWN, 0, 3, 0},        {SB_THUMBPOSITION, 2000, 5, 1230},
    };
    TSpinEdit& spin = *seite.spin;
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "code " << c.code << " from " << c.from);
        spin.SetValue(c.from);
        seite.changes.clear();
        // The scroll code goes in the low word and the thumb position in the high word. Only
        // SB_THUMBPOSITION reads the thumb, so 2000 from 5 is clamped to the maximum of 1230.
        // SB_PAGEDOWN from 3 gives -7, which is raised to the minimum of 0.
        spin.SendMessage(WM_VSCROLL, MAKEWPARAM(uint16_t(c.code), c.thumb));
        EXPECT_EQ(spin.Value, c.to);
        EXPECT_EQ(spin.GetText(), std::to_string(c.to));
        // Every handled code sets the text anew and tells the page.
        const bool handled = c.code != SB_ENDSCROLL;
        // SB_ENDSCROLL leaves both the value and the log untouched. The other codes notify even
        // when the value does not move, as with SB_LINEUP at 1230.
        EXPECT_EQ(seite.changes, handled ? std::vector<int>{4102} : std::vector<int>{});
    }
}

TEST_F(SpinEdit, ArrowsClickedByTheUserStepAndTakeTheFocus) {
    TSpinEdit& spin = *seite.spin;
    spin.Min = 1;
    spin.Max = 8;
    spin.SetValue(7);
    // The focus is moved to the other field first, so the HasFocus check shows that the click
    // itself took the focus.
    seite.zahl->SetFocus();
    testsupport::ClickSpinArrow(spin, TSpinArrow::Up);
    EXPECT_EQ(spin.Value, 8);
    EXPECT_TRUE(spin.HasFocus());
    testsupport::ClickSpinArrow(spin, TSpinArrow::Up); // stays at the top
    EXPECT_EQ(spin.Value, 8);
    // From 8, seven clicks reach 1 and the last two stay at the minimum. That gives one
    // notification from SetValue plus 2 + 9 from the clicks, which is 12.
    for (int i = 0; i < 9; ++i) testsupport::ClickSpinArrow(spin, TSpinArrow::Down);
    EXPECT_EQ(spin.Value, 1);
    EXPECT_EQ(spin.GetText(), "1");
    EXPECT_EQ(seite.changes.size(), 12u); // SetValue, then every click, even at a bound
}

TEST_F(SpinEdit, KeysPressedByTheUser) {
    struct Case {
        uint32_t key;
        int32_t to;
    };
    // From 50, step 1, page step 10, range 0..100.
    const Case cases[] = {
        {VK_PRIOR, 60}, {VK_NEXT, 40}, {VK_END, 0},   {VK_HOME, 100},
        {VK_UP, 51},    {VK_DOWN, 49}, {VK_LEFT, 50}, // passed on to the field
    };
    TSpinEdit& spin = *seite.spin;
    spin.Max = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        spin.SetValue(50);
        seite.zahl->SetFocus();
        // VK_PRIOR and VK_NEXT move by the page step. VK_HOME goes to Max and VK_END goes to Min.
        // VK_LEFT leaves the value at 50.
        testsupport::KeyClick(spin, c.key);
        EXPECT_EQ(spin.Value, c.to);
        EXPECT_EQ(spin.GetText(), std::to_string(c.to));
        EXPECT_TRUE(spin.HasFocus());
    }
}

TEST_F(SpinEdit, UpperBoundWinsWhenTheBoundsCross) {
    TSpinEdit& spin = *seite.spin;
    spin.Min = 10;
    spin.Max = 5;
    // With the bounds crossed, any value ends at Max. For example, 0 is first raised to 10 and
    // then lowered to 5.
    for (int32_t v : {0, 7, 20}) {
        spin.SetValue(v);
        EXPECT_EQ(spin.Value, 5);
    }
    // VK_END aims at Min, which is 10, and the upper bound then brings it back to 5.
    testsupport::KeyClick(spin, VK_END);
    EXPECT_EQ(spin.Value, 5);
}

TEST_F(SpinEdit, StepsPastTheNumberRangeAreClampedNotWrapped) {
    TSpinEdit& spin = *seite.spin;
    spin.Min = INT32_MIN;
    spin.Max = INT32_MAX;
    spin.PageStep = 1000;
    spin.SetValue(INT32_MAX - 5);
    // INT32_MAX - 5 + 1000 would overflow int32_t. The expected result is the bound, not a wrapped
    // negative number.
    testsupport::KeyClick(spin, VK_PRIOR);
    EXPECT_EQ(spin.Value, INT32_MAX);
    spin.SetValue(INT32_MIN + 5);
    testsupport::KeyClick(spin, VK_NEXT);
    EXPECT_EQ(spin.Value, INT32_MIN);
}

TEST_F(SpinEdit, SetupShowsTheClampedStartValue) {
    // These local services are declared before andere, so they outlive the second page.
    testsupport::ScriptedServices local;
    Seite andere;
    andere.spin->Value = 5000;
    andere.zahl->Min = 1.5;
    ASSERT_TRUE(andere.Create());
    // The value set before Create is clamped on setup, from 5000 down to the default maximum.
    EXPECT_EQ(andere.spin->Value, 1230);
    EXPECT_EQ(andere.spin->GetText(), "1230");
    EXPECT_EQ(andere.zahl->GetText(), " 1.5");
    // Setup notifies once per field, in the order the fields were constructed.
    EXPECT_EQ(andere.changes, (std::vector<int>{4102, 4101}));
    EXPECT_FALSE(andere.spin->IsReadOnly());
}

TEST_F(SpinEdit, DecimalFieldShowsOneDecimalInFourPlaces) {
    TDoubleSpinEdit& zahl = *seite.zahl;
    const std::pair<double, const char*> cases[] = {
        {2.5, " 2.5"}, {1230.0, "1230.0"}, {0.0, " 0.0"}, {12.25, "12.2"}, {9999.0, "1230.0"},
    };
    for (auto [value, text] : cases) {
        zahl.SetValue(value);
        EXPECT_EQ(zahl.GetText(), text) << value;
    }
    // Margins: step 0.1, page step 1.0 from 0.0.
    zahl.Step = 0.1;
    zahl.PageStep = 1.0;
    zahl.Max = 200.0;
    zahl.SetValue(0.0);
    testsupport::ClickSpinArrow(zahl, TSpinArrow::Up);
    EXPECT_EQ(zahl.GetText(), " 0.1");
    testsupport::KeyClick(zahl, VK_PRIOR);
    // 0.1 plus the page step of 1.0 is not exact in binary, hence the tolerant comparison.
    EXPECT_DOUBLE_EQ(zahl.Value, 1.1);
    zahl.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 42));
    EXPECT_EQ(zahl.GetText(), "42.0");
}

// Typed numbers are taken as they are typed, with a comma or a point, and
// kept within the bounds; what is no number keeps the last value, and the
// field shows the value taken once it is left, saying why.
TEST_F(SpinEdit, TypedNumbersAreTaken) {
    struct Case {
        const char* typed;
        double value;
        const char* shown;
        const char* message; // when the field is left; none for a number
    };
    const Case cases[] = {
        {"2,5", 2.5, " 2.5", nullptr},
        {"2.5", 2.5, " 2.5", nullptr},
        {" 3 ", 3.0, " 3.0", nullptr},
        {"250", 200.0, "200.0", nullptr},
        {"-1", 0.0, " 0.0", nullptr},
        {"abc", 0.7, " 0.7", "\"abc\" ist keine Zahl.\nEs bleibt beim Wert 0.7."},
        {"", 0.7, " 0.7", "Das Feld ist leer.\nEs bleibt beim Wert 0.7."},
        {"2,5,1", 0.7, " 0.7", "\"2,5,1\" ist keine Zahl.\nEs bleibt beim Wert 0.7."},
        {"nan", 0.7, " 0.7", "\"nan\" ist keine Zahl.\nEs bleibt beim Wert 0.7."},
    };
    TDoubleSpinEdit& zahl = *seite.zahl;
    // With Max 200, 250 is lowered to 200, and -1 is raised to the minimum of 0.
    zahl.Max = 200.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        zahl.SetValue(0.7);
        zahl.SetFocus();
        // Six backspaces are more than enough to clear the four characters of " 0.7".
        for (int i = 0; i < 6; ++i) testsupport::KeyClick(zahl, VK_BACK);
        testsupport::KeyClicks(zahl, c.typed);
        // The value is checked before the field is left, so it is taken while typing.
        EXPECT_DOUBLE_EQ(zahl.Value, c.value);
        const size_t vorher = services.Messages().Calls().size();
        // The answer is queued before the focus moves, because leaving the field is what shows the
        // message box.
        if (c.message) services.Messages().Answer(IDOK);
        seite.spin->SetFocus();
        EXPECT_EQ(zahl.GetText(), c.shown);
        // ASSERT stops this case before back() is read when the expected call is absent.
        ASSERT_EQ(services.Messages().Calls().size(), vorher + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(services.Messages().Calls().back().text, c.message);
            EXPECT_EQ(services.Messages().Calls().back().caption, "Eingabe-Prüfung");
        }
    }
    // The whole-number field likewise.
    TSpinEdit& spin = *seite.spin;
    spin.SetValue(5);
    // Four backspaces clear the single digit "5" before "17" is typed.
    for (int i = 0; i < 4; ++i) testsupport::KeyClick(spin, VK_BACK);
    testsupport::KeyClicks(spin, "17");
    EXPECT_EQ(spin.Value, 17);
}

} // namespace
