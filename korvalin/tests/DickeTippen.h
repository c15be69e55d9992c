#pragma once
// The first layer's thickness typed anew in a component editor, as the user
// does it: a click on the cell, a second one to edit it, the value, Enter.
#include "korvalin/bauteil/TBauteilDialog.h"
#include "korvalin/shell/TSftTree.h"
#include "platform/window/Messages.h"
#include "testsupport/UserInput.h"

#include <gtest/gtest.h>

namespace shelltest {

inline void DickeTippen(TBauteilDialog& e, const char* dicke) {
    TSftTree& t = *e.SchichtTabelle();
    t.EnsureVisible(1);
    const auto r = t.GetCellRect(1, 1);
    ASSERT_TRUE(r.has_value());
    const TPoint mitte{r->left + r->Width() / 2, (r->top + r->bottom) / 2};
    for (int i = 0; i < 2; ++i) {
        testsupport::LeftClick(t, mitte);
        testsupport::ProcessEvents(testsupport::DoubleClickTime() + 50);
    }
    ASSERT_TRUE(t.IsEditing());
    t.SetEditorText("");
    testsupport::TypeText(*t.GetEditor(), dicke);
    testsupport::PressKey(*t.GetEditor(), VK_RETURN);
    ASSERT_FALSE(t.IsEditing());
}

} // namespace shelltest
