#pragma once
// The user of a Qt dialog that runs its own modal loop (the real font
// dialog): the script acts on it once it is up, as a user waits for it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QDialog;
class QTimer;

namespace testsupport {

class OnModalDialog {
public:
    explicit OnModalDialog(std::function<void(QDialog&)> user);
    ~OnModalDialog();
    OnModalDialog(const OnModalDialog&) = delete;
    OnModalDialog& operator=(const OnModalDialog&) = delete;
    // Whether a dialog came up and the script ran.
    bool Shown() const { return shown_; }

private:
    std::unique_ptr<QTimer> timer_;
    bool shown_ = false;
};

// A click on the dialog's OK or Cancel button.
enum class TDialogButton { Ok, Cancel };
void ClickDialogButton(QDialog& dialog, TDialogButton button);
// A click on the combo box of that object name, then on the entry of that
// index in the list it drops; false when either is missing.
bool ChooseInComboBox(QDialog& dialog, std::string_view name, int index);
// The text of the dialog's n-th line edit.
std::string LineEditText(QDialog& dialog, int n);

} // namespace testsupport
