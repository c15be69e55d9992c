/*
 * Edit control that keeps its text in text_ and mirrors it into a QLineEdit (placed in a SpinField
 * when spin arrows are on) or a QPlainTextEdit. Keystrokes pass through acceptTyped, which asks
 * the validator. Refused typing puts text_ back into the widget and sets inputRefused_, which
 * IsValid reports once when the entry ends. SetText writes text_ and the widget directly, cut to
 * the buffer size, without the validator and without telling the parent. Accepted changes send
 * EN_UPDATE and then EN_CHANGE to the parent, and losing the focus to another window of the
 * program checks the whole text.
 */
#include "platform/window/Edit.h"

#include "platform/base/Cp1252.h"
#include "platform/detail/Cp1252Validator.h"
#include "platform/services/MessageBox.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/detail/EditLines.h"
#include "platform/window/detail/SpinField.h"
#include "platform/window/detail/TextTransfer.h"
#include "platform/window/detail/WindowImpl.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

using window_detail::Qs;

namespace {
// The client is the line inside a SpinField when there is one; null for a multi-line edit or
// before creation.
QLineEdit* lineOf(const TWindow& w) {
    return qobject_cast<QLineEdit*>(w.GetImpl().client.data());
}
QPlainTextEdit* textOf(const TWindow& w) {
    // Null for a single-line edit, since that one's widget is a QLineEdit or a SpinField.
    return qobject_cast<QPlainTextEdit*>(w.GetImpl().widget.data());
}

} // namespace

TEdit::TEdit(TWindow* parent, int id, unsigned textLimit, bool multiline)
    : TControl(parent, id), textLimit_(textLimit), multiline_(multiline) {
    EnableTransfer();
    setupEditCommands();
}

TEdit::TEdit(TWindow* parent, int id, std::string_view text, int x, int y, int w, int h,
             unsigned textLimit, bool multiline)
    : TControl(parent, id, text, x, y, w, h), textLimit_(textLimit), multiline_(multiline),
      text_(text) {
    EnableTransfer();
    setupEditCommands();
}

void TEdit::CreateNativeWidget() {
    auto* parent = window_detail::ParentWidget(this);
    if (multiline_)
        createMultiLine(parent);
    else
        createSingleLine(parent);
    // The parent hears when the edit gains the focus (losing it: EvKillFocus).
    window_detail::OnEvent(*this, GetImpl().client.data(), QEvent::FocusIn,
                           [this] { NotifyParent(EN_SETFOCUS); });
}

void TEdit::createSingleLine(QWidget* parent) {
    auto* spin = spinArrows_ ? new SpinField(parent, this) : nullptr;
    auto* e = spin ? spin->Line() : new QLineEdit(parent);
    e->setText(Qs(text_));
    e->setValidator(new Cp1252Validator(e));
    // The limit counts the terminating zero, so 11 allows 10 characters; with 0, Qt's default
    // length stays.
    if (textLimit_) e->setMaxLength(int(textLimit_) - 1);
    e->setReadOnly(readOnly_);
    QObject::connect(e, &QLineEdit::textEdited, [this, e](const QString& t) {
        std::string typed = t.toStdString();
        const int cursor = e->cursorPosition();
        // The keystroke counts as appending when the cursor ends up at the end: typing 3 after
        // "12" gives "123" with the cursor at 3.
        if (!acceptTyped(typed, cursor == int(t.size()))) {
            // Refused: the field keeps what it held before the keystroke.
            inputRefused_ = true;
            e->setText(Qs(text_));
            // Going back one place matches a single typed character; the restored text no longer
            // holds it.
            e->setCursorPosition(std::max(0, cursor - 1));
            return;
        }
        // The validator may rewrite what was typed; the widget then shows the rewritten text and
        // keeps the cursor.
        if (typed != t.toStdString()) {
            e->setText(Qs(typed));
            e->setCursorPosition(cursor);
        }
        text_ = typed;
        modified_ = true;
        notifyChanged();
    });
    if (spin)
        AdoptControl(spin, e);
    else
        AdoptControl(e);
}

void TEdit::createMultiLine(QWidget* parent) {
    auto* e = new QPlainTextEdit(parent);
    e->setPlainText(WidgetTextOf(text_));
    e->setReadOnly(readOnly_);
    QObject::connect(e, &QPlainTextEdit::textChanged, [this, e] {
        // setPlainText also fires textChanged, so without this guard SetText and every restore
        // below would be handled again as typing.
        if (settingText_) return;
        const std::string t = EditTextOf(e->toPlainText());
        // Text outside CP1252 or beyond the limit is put back silently, without setting
        // inputRefused_.
        if (!cp1252::Representable(t) || CutToBufferSize(t, textLimit_) != t) {
            settingText_ = true;
            e->setPlainText(WidgetTextOf(text_)); // refuse what the files could not hold
            settingText_ = false;
            return;
        }
        std::string checked = t;
        const bool accepted = acceptTyped(checked, true);
        if (!accepted || checked != t) {
            // Text the validator rewrote but accepted shows the rewritten form and keeps any
            // earlier refusal.
            inputRefused_ = inputRefused_ || !accepted;
            settingText_ = true;
            e->setPlainText(WidgetTextOf(accepted ? checked : text_));
            settingText_ = false;
            if (!accepted) return;
        }
        text_ = checked;
        modified_ = true;
        notifyChanged();
    });
    AdoptControl(e);
}

void TEdit::notifyChanged() {
    NotifyParent(EN_UPDATE);
    NotifyParent(EN_CHANGE);
}

std::string TEdit::GetText() const {
    return text_;
}

void TEdit::SetText(std::string_view text) {
    const std::string plain = multiline_ ? NormalizeEditLines(text) : std::string(text);
    text_ = CutToBufferSize(plain, textLimit_);
    // Setting text in code clears a pending refusal but leaves modified_ as it was.
    inputRefused_ = false;
    settingText_ = true;
    if (auto* e = lineOf(*this)) e->setText(Qs(text_));
    if (auto* e = textOf(*this)) e->setPlainText(WidgetTextOf(text_));
    settingText_ = false;
}

// Without a widget, the count is one more than the newlines, so "a\r\nb" gives 2.
int TEdit::GetNumLines() const {
    if (auto* e = textOf(*this)) return DisplayLineCount(e);
    if (!multiline_) return 1;
    return 1 + int(std::count(text_.begin(), text_.end(), '\n'));
}

std::string TEdit::GetLine(int lineNumber) const {
    if (auto* e = textOf(*this)) return DisplayLine(e, lineNumber);
    if (!multiline_) return lineNumber == 0 ? text_ : std::string();
    // GetLine(1) on "a\r\nb\r\nc" finds the first CRLF at 1, starts at 3 and returns "b"; a line
    // past the end gives an empty string.
    size_t start = 0;
    for (int i = 0; i < lineNumber; ++i) {
        start = text_.find("\r\n", start);
        if (start == std::string::npos) return {};
        start += 2;
    }
    return text_.substr(start, text_.find("\r\n", start) - start);
}

// Replaces the whole text as typing would: read-only fields and text outside CP1252 are ignored
// without a trace.
void TEdit::Type(std::string_view text) {
    if (readOnly_ || !cp1252::Representable(text)) return;
    std::string typed(text);
    if (!acceptTyped(typed, true)) {
        inputRefused_ = true;
        return;
    }
    // SetText clears inputRefused_, so the flag is saved across it.
    const bool refused = inputRefused_;
    SetText(typed);
    inputRefused_ = refused;
    modified_ = true;
    notifyChanged();
}

void TEdit::LimitText(unsigned textLimit) {
    textLimit_ = textLimit;
    // Limit 0 restores 32767, QLineEdit's default maximum length.
    if (auto* e = lineOf(*this)) e->setMaxLength(textLimit ? int(textLimit) - 1 : 32767);
}

void TEdit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    if (auto* e = lineOf(*this)) e->setReadOnly(readOnly);
    if (auto* e = textOf(*this)) e->setReadOnly(readOnly);
}

void TEdit::SetSelection(int start, int end) {
    // A negative end selects to the end; QLineEdit takes a start and a length, not an end.
    if (auto* e = lineOf(*this))
        e->setSelection(start, end < 0 ? int(e->text().size()) - start : end - start);
    if (auto* e = qobject_cast<QPlainTextEdit*>(GetImpl().widget.data())) {
        auto cursor = e->textCursor();
        // The document's character count includes the final paragraph separator, hence the minus
        // one.
        const int length = int(e->document()->characterCount()) - 1;
        cursor.setPosition(std::clamp(start, 0, length));
        cursor.setPosition(end < 0 ? length : std::clamp(end, 0, length), QTextCursor::KeepAnchor);
        e->setTextCursor(cursor);
    }
}

void TEdit::GetSelection(int& start, int& end) const {
    start = end = 0;
    if (auto* e = lineOf(*this)) {
        // With nothing selected, both ends are the cursor position.
        start = e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
        end = e->hasSelectedText() ? e->selectionEnd() : start;
    }
    if (auto* e = textOf(*this)) {
        start = e->textCursor().selectionStart();
        end = e->textCursor().selectionEnd();
    }
}

void TEdit::ReplaceSelection(std::string_view text) {
    if (IsReadOnly()) return;
    if (auto* e = lineOf(*this)) {
        // insert does not emit textEdited, so text_ and the parent are updated here; the
        // multi-line edit's textChanged handler does that work instead.
        e->insert(Qs(text));
        text_ = e->text().toStdString();
        modified_ = true;
        notifyChanged();
    }
    if (auto* e = textOf(*this)) e->insertPlainText(Qs(text));
}

bool TEdit::Transfer(TTransferBuffer::Field& field, TTransferDirection dir) {
    return TransferText(
        field, dir, [this] { return GetText(); }, [this](const std::string& s) { SetText(s); });
}

void TEdit::SetValidator(TValidator* validator) {
    validator_.reset(validator);
}

bool TEdit::acceptTyped(std::string& text, bool appending) {
    // The validator's second argument is true when the text was not typed at the end.
    return !validator_ || validator_->IsValidInput(text, !appending);
}

bool TEdit::IsValid(bool reportError) {
    if (!validator_) return true;
    // The field holds less than was typed: said once, when the entry ends,
    // instead of at every refused keystroke.
    if (inputRefused_ && reportError) {
        inputRefused_ = false;
        // The refusal is reported before the whole text is checked; if RefusedInputError reports
        // nothing, the check goes on.
        if (validator_->RefusedInputError(this)) return false;
    }
    if (validator_->IsValid(text_)) return true;
    if (reportError) validator_->Error(this);
    return false;
}

bool TEdit::CanClose() {
    if (!TControl::CanClose()) return false;
    // A disabled field passes; a failing field takes the focus back and blocks the close.
    if (!IsWindowEnabled() || IsValid(true)) return true;
    SetFocus();
    return false;
}

void TEdit::EvKillFocus(HWND getFocus) {
    DefaultProcessing();
    NotifyParent(EN_KILLFOCUS);
    // Leaving for another window of the program (not for a message box, not
    // for the Cancel button) checks the entry and brings the user back. An
    // editor laid over a list leaves the entry to the list when the user
    // turns to it: the list takes or drops it, and checks what it takes.
    auto* to = TWindow::FromHandle(getFocus);
    // Nothing is checked when the focus goes to no TWindow (a message box), stays here, moves to
    // Cancel, or goes to the parent.
    if (!validator_ || !to || to == this || to->GetId() == IDCANCEL || to == GetParent()) return;
    // The focus is taken back only after this handler returns, once the focus change has finished.
    if (!IsValid(true)) Defer([this] { SetFocus(); });
}
