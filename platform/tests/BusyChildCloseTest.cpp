// A child that gets closed while one of its own commands still waits for
// the user lives until that command has returned.
#include "platform/services/MessageBox.h"
#include "platform/window/Application.h"
#include "platform/window/CommandIds.h"
#include "platform/window/DecoratedMDIFrame.h"
#include "platform/window/Dialog.h"
#include "platform/window/MDIChild.h"
#include "platform/window/MDIClient.h"
#include "platform/window/Menu.h"
#include "platform/window/ResponseTable.h"
#include "testsupport/FrameInput.h"
#include "testsupport/ScriptedServices.h"
#include "testsupport/UserInput.h"

#include <gtest/gtest.h>

namespace {

constexpr int CM_PRUEFEN = 1190;

struct App : TApplication {
    App() : TApplication("QTX KORVALIN") {}
    void InitMainWindow() override {
        client = new TMDIClient;
        frame = new TDecoratedMDIFrame(GetName(), *client, true);
        frame->AssignMenu({MenuPopup("&Ausgabe", {MenuItem(CM_PRUEFEN, "&Nachweise")}),
                           MenuPopup("&Window", {MenuItem(CM_CLOSECHILDREN, "&Alle schließen")})});
        SetMainWindow(frame);
    }
    TMDIClient* client = nullptr;
    TDecoratedMDIFrame* frame = nullptr;
};

// Its command runs a dialog, and writes down the answer once it has it.
struct Fragend : TMDIChild {
    Fragend(TMDIClient& c, int& deleted) : TMDIChild(c, "Nachweis"), deleted_(deleted) {
        Responses().Command(CM_PRUEFEN, [this] {
            TDialog dialog(nullptr, TDialogResource{"Nachweise - Dialog", {100, 60}, {}});
            answer = dialog.Execute();
        });
    }
    ~Fragend() override { ++deleted_; }
    int answer = 0;
    int& deleted_;
};

} // namespace

// A menu command of the child and Ctrl+F4 right after it: the close comes
// while the command's dialog is open.
TEST(BusyChild, ClosedWhileItsMenuCommandRunsADialogIsDeletedAfterTheCommand) {
    testsupport::ScriptedServices services;
    App app;
    ASSERT_TRUE(app.Start());
    int deleted = 0;
    auto* child = new Fragend(*app.client, deleted);
    ASSERT_TRUE(child->Create());
    testsupport::ProcessEvents();
    services.Dialogs().Expect([&](TDialog& d) {
        // The dialog's loop runs what was posted meanwhile, twice over.
        testsupport::ProcessEvents();
        testsupport::ProcessEvents();
        EXPECT_EQ(deleted, 0);
        d.EndDialog(IDOK);
    });
    EXPECT_TRUE(testsupport::ChooseMenuItem(*app.frame, "&Ausgabe", "&Nachweise"));
    testsupport::PressKey(*child, VK_F4, MK_CONTROL);
    EXPECT_EQ(deleted, 0);
    testsupport::ProcessEvents();
    TApplication::PumpWaitingMessages();
    testsupport::ProcessEvents();
    EXPECT_EQ(services.Dialogs().Captions().size(), 1u);
    EXPECT_EQ(deleted, 1);
    EXPECT_TRUE(app.client->MDIChildren().empty());
}
