/*
 * Message and input boxes answer from queues the test fills, and each call is recorded first, so a
 * test can check what was asked even when the answer was unplanned. Leftover queued answers fail
 * the test when the service is destroyed, and so does any call with nothing queued. The help
 * service only records its calls. ScriptedServices makes one object of each service, keeps its own
 * shared pointer to each, and writes them all into the Services record held by scope_, so code
 * that fetches a service from there gets these objects.
 */
#include "testsupport/ScriptedServices.h"

#include "testsupport/ScriptQueue.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace testsupport {

// A queued answer still here means a box the test planned was never shown.
ScriptedMessageService::~ScriptedMessageService() {
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " expected message box(es) never shown";
}

// The call is recorded before any answer is looked up, so unplanned boxes appear in the record
// too.
int ScriptedMessageService::MessageBox(std::string_view text, std::string_view caption,
                                       uint32_t type) {
    calls_.push_back({std::string(text), std::string(caption), type});
    if (auto planned = TakeNext(answers_)) {
        // Without runEvents the answer comes back at once and no event is handled while the box is
        // up.
        if (planned->runEvents) {
            // A round of the box's own loop, one level deeper as the real
            // one runs: what is posted meanwhile and deleted later is
            // handled there just as it would be.
            QEventLoop loop;
            // The timer is parented to the local loop, so it cannot fire once the loop is gone.
            QTimer::singleShot(0, &loop, [&loop] {
                QCoreApplication::sendPostedEvents();
                // One round more, as the user reads: what was closed
                // meanwhile is deleted in this loop.
                QTimer::singleShot(0, &loop, [&loop] {
                    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                    loop.quit();
                });
            });
            // Blocks through two zero-delay rounds: posted events in the first, deferred deletes
            // in the second, after which the inner timer quits the loop.
            loop.exec();
        }
        return planned->answer;
    }
    ADD_FAILURE() << "unexpected message box \"" << caption << "\": " << text;
    return 2; // IDCANCEL: the safest answer to an unplanned question
}

// Leftover input answers are reported just as leftover message answers are.
ScriptedInputService::~ScriptedInputService() {
    if (!answers_.empty())
        ADD_FAILURE() << answers_.size() << " expected input box(es) never shown";
}

std::optional<std::string> ScriptedInputService::InputBox(std::string_view caption,
                                                          std::string_view prompt,
                                                          std::string_view initial, unsigned) {
    // Recorded first, so the test can read caption, prompt and initial text even of an unexpected
    // box.
    calls_.push_back({std::string(caption), std::string(prompt), std::string(initial)});
    if (auto answer = TakeNext(answers_)) return *answer;
    ADD_FAILURE() << "unexpected input box \"" << caption << "\": " << prompt;
    return std::nullopt;
}

// Always succeeds; the call is kept for the test to inspect.
bool RecordingHelpService::WinHelp(std::string_view helpFile, uint32_t command, uint32_t data) {
    calls_.push_back({std::string(helpFile), command, data, {}});
    return true;
}

bool RecordingHelpService::WinHelpText(std::string_view helpFile, uint32_t command,
                                       std::string_view text) {
    // The text form keeps 0 as its data and the text in its own field.
    calls_.push_back({std::string(helpFile), command, 0, std::string(text)});
    return true;
}

// Shared pointers: both this object and the Services record hold each service, and the test
// reaches the recorded calls and queues through the members.
ScriptedServices::ScriptedServices()
    : messages_(std::make_shared<ScriptedMessageService>()),
      input_(std::make_shared<ScriptedInputService>()),
      help_(std::make_shared<RecordingHelpService>()),
      dialogs_(std::make_shared<ScriptedDialogService>()),
      files_(std::make_shared<ScriptedFileDialogService>()),
      choose_(std::make_shared<ScriptedChooseService>()),
      processes_(std::make_shared<RecordingProcessService>()),
      popupMenus_(std::make_shared<ScriptedPopupMenuService>()),
      printerInfo_(std::make_shared<FixedPrinterInfoService>()),
      clipboard_(std::make_shared<MemoryClipboard>()),
      printDialogs_(std::make_shared<ScriptedPrintDialogService>()),
      modalLoops_(std::make_shared<ScriptedModalLoopService>()) {
    // Every service slot is overwritten, so none of the program's own services is reached while
    // this record holds these.
    auto& s = scope_.State().Get<::Services>();
    s.messages = messages_;
    s.input = input_;
    s.help = help_;
    s.dialogs = dialogs_;
    s.files = files_;
    s.choose = choose_;
    s.processes = processes_;
    s.popupMenus = popupMenus_;
    s.printerInfo = printerInfo_;
    s.clipboard = clipboard_;
    s.printDialogs = printDialogs_;
    s.modalLoops = modalLoops_;
}

} // namespace testsupport
