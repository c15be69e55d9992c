/*
 * Keeps an ordered list of owned gadgets and mirrors each one as a Qt widget in a horizontal
 * layout: text gadgets become labels, button gadgets tool buttons, separators fixed-width blanks,
 * and any other gadget an empty widget. Each view carries its gadget's pointer in a property, by
 * which viewOf finds it again to update or delete it. Gadgets inserted before creation are
 * realized in order by SetupWindow, later ones at once. Clicks go through PressButton, which sets
 * the button states and posts WM_COMMAND to the nearest frame ancestor; UpdateCommandStates asks
 * that frame's enablers which gadgets are enabled.
 */
#include "platform/window/GadgetWindow.h"

#include "platform/window/ButtonGadget.h"
#include "platform/window/CommandEnabler.h"
#include "platform/window/FrameWindow.h"
#include "platform/window/Picture.h"
#include "platform/window/SeparatorGadget.h"
#include "platform/window/StringTable.h"
#include "platform/window/TextGadget.h"
#include "platform/window/detail/PictureRenderer.h"
#include "platform/window/detail/WindowImpl.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVariant>

#include <algorithm>

using window_detail::Qs;

namespace {
const char* const kGadgetProperty = "korvalin.gadget";

Qt::Alignment alignOf(TTextGadget::TAlign a) {
    switch (a) {
    case TTextGadget::Center:
        return Qt::AlignCenter;
    case TTextGadget::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Only direct children of the bar are searched; null when the bar is missing or the gadget has no
// view.
QWidget* viewOf(QWidget* bar, const TGadget* gadget) {
    if (!bar) return nullptr;
    for (auto* w : bar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->property(kGadgetProperty).value<void*>() == gadget) return w;
    return nullptr;
}
} // namespace

// A gadget that is in no window changes without notice.
void TGadget::Changed() {
    if (window_) window_->GadgetChanged(*this);
}

TGadgetWindow::TGadgetWindow(TWindow* parent) : TWindow(parent) {}
TGadgetWindow::~TGadgetWindow() = default;

// A sibling not in the list leaves it at end, so the gadget is appended whatever the placement.
// For gadgets [A, B], Insert(C, After, A) finds A, steps to B, and gives index 1: [A, C, B].
void TGadgetWindow::Insert(TGadget* gadget, TPlacement placement, TGadget* sibling) {
    auto it = sibling ? std::find_if(gadgets_.begin(), gadgets_.end(),
                                     [&](const auto& g) { return g.get() == sibling; })
                      : (placement == After ? gadgets_.end() : gadgets_.begin());
    if (sibling && it != gadgets_.end() && placement == After) ++it;
    gadget->window_ = this;
    // The index is taken before the insert, which may reallocate the vector and invalidate the
    // iterator.
    const int index = int(it - gadgets_.begin());
    gadgets_.insert(it, std::unique_ptr<TGadget>(gadget));
    if (IsCreated()) realize(*gadget, index);
}

TGadget* TGadgetWindow::Remove(TGadget& gadget) {
    auto it = std::find_if(gadgets_.begin(), gadgets_.end(),
                           [&](const auto& g) { return g.get() == &gadget; });
    if (it == gadgets_.end()) return nullptr;
    // The view is deleted with the gadget's removal; the caller gets the gadget back and now owns
    // it.
    delete viewOf(GetImpl().widget, &gadget);
    TGadget* g = it->release();
    gadgets_.erase(it);
    g->window_ = nullptr;
    return g;
}

TGadget* TGadgetWindow::GadgetAt(int index) const {
    return index >= 0 && index < GadgetCount() ? gadgets_[size_t(index)].get() : nullptr;
}

TGadget* TGadgetWindow::GadgetWithId(int id) const {
    for (const auto& g : gadgets_)
        if (g->GetId() == id) return g.get();
    return nullptr;
}

void TGadgetWindow::CreateNativeWidget() {
    auto* w = new QFrame(window_detail::ParentWidget(this));
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(0);
    // The trailing stretch is the layout's last item, so a gadget's index in the list is also its
    // position in the layout.
    layout->addStretch(1);
    // A size of zero or less keeps the widget's default font.
    if (fontPoints_ > 0) {
        QFont f = w->font();
        f.setPointSize(fontPoints_);
        w->setFont(f);
    }
    GetImpl().Adopt(w);
}

void TGadgetWindow::SetupWindow() {
    TWindow::SetupWindow();
    // Realizing in list order keeps each view at its gadget's index.
    for (int i = 0; i < GadgetCount(); ++i) realize(*gadgets_[size_t(i)], i);
}

void TGadgetWindow::realize(TGadget& gadget, int index) {
    auto* bar = GetImpl().widget.data();
    auto* layout = static_cast<QHBoxLayout*>(bar->layout());
    QWidget* view = nullptr;
    int stretch = 0;
    if (auto* text = dynamic_cast<TTextGadget*>(&gadget)) {
        auto* label = new QLabel(Qs(text->GetText()), bar);
        label->setAlignment(alignOf(text->GetAlign()));
        if (gadget.GetBorderStyle() == TGadget::Recessed)
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setContentsMargins(3, 0, 3, 0);
        // A text gadget with no character count takes the free width. Otherwise its width is
        // fixed: 10 characters at an average width of 7 pixels give 78 pixels.
        if (text->NumChars() == 0) {
            // The free width holds what it can: a long hint never widens the frame.
            stretch = 1;
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        } else
            label->setFixedWidth(int(text->NumChars()) * label->fontMetrics().averageCharWidth() +
                                 8);
        view = label;
    } else if (auto* button = dynamic_cast<TButtonGadget*>(&gadget)) {
        auto* tb = new QToolButton(bar);
        tb->setAutoRaise(true);
        tb->setIconSize(QSize(20, 20));
        if (const auto* pic = FindPicture(button->GetBitmapId()))
            tb->setIcon(RenderPicture(*pic, 20));
        tb->setEnabled(button->IsEnabled());
        // Only Command buttons are not checkable.
        tb->setCheckable(button->GetType() != TButtonGadget::Command);
        tb->setChecked(button->GetButtonState() == TButtonGadget::Down);
        const int id = button->CommandId();
        tb->setToolTip(Qs(ToolTipOf(id)));
        // With the hooks object as context, Qt drops the connection once that object is destroyed.
        QObject::connect(tb, &QToolButton::clicked, GetImpl().hooks.get(),
                         [this, id] { PressButton(id); });
        window_detail::OnEvent(*this, tb, QEvent::Enter, [this, id] { ShowHint(id); });
        // Leaving the button passes 0 to ShowHint.
        window_detail::OnEvent(*this, tb, QEvent::Leave, [this] { ShowHint(0); });
        view = tb;
    } else if (auto* sep = dynamic_cast<TSeparatorGadget*>(&gadget)) {
        view = new QWidget(bar);
        view->setFixedWidth(sep->GetSize());
    } else {
        view = new QWidget(bar);
    }
    view->setProperty(kGadgetProperty, QVariant::fromValue<void*>(&gadget));
    // The stretch at the end keeps gadgets left; a stretching gadget replaces it.
    layout->insertWidget(index, view, stretch);
    // Only a trailing spacer is removed; once it is gone, later stretching gadgets find no spacer
    // to remove.
    if (stretch && layout->count() > 0) {
        auto* last = layout->itemAt(layout->count() - 1);
        if (last->spacerItem()) delete layout->takeAt(layout->count() - 1);
    }
}

void TGadgetWindow::GadgetChanged(TGadget& gadget) {
    auto* view = viewOf(GetImpl().widget, &gadget);
    if (!view) return;
    if (auto* text = dynamic_cast<TTextGadget*>(&gadget))
        static_cast<QLabel*>(view)->setText(Qs(text->GetText()));
    if (auto* button = dynamic_cast<TButtonGadget*>(&gadget)) {
        view->setEnabled(button->IsEnabled());
        if (auto* tb = qobject_cast<QToolButton*>(view))
            tb->setChecked(button->GetButtonState() == TButtonGadget::Down);
    }
}

void TGadgetWindow::pressState(TButtonGadget& button) {
    // A non-exclusive button toggles between Down and Up.
    if (button.GetType() == TButtonGadget::NonExclusive) {
        button.SetButtonState(button.GetButtonState() == TButtonGadget::Down ? TButtonGadget::Up
                                                                             : TButtonGadget::Down);
        return;
    }
    // A Command button keeps its state.
    if (button.GetType() != TButtonGadget::Exclusive) return;
    // The group: the unbroken run of exclusive buttons around the pressed one.
    auto exclusive = [this](int i) {
        auto* b = dynamic_cast<TButtonGadget*>(GadgetAt(i));
        return b && b->GetType() == TButtonGadget::Exclusive ? b : nullptr;
    };
    int at = 0;
    while (GadgetAt(at) != &button) ++at;
    // For [X, Y, separator, Z], all exclusive but the separator, pressing Y raises X; the walk
    // stops at the separator, so Z is untouched. The walks also stop past either end, where
    // GadgetAt returns null.
    for (int i = at - 1; auto* b = exclusive(i); --i) b->SetButtonState(TButtonGadget::Up);
    for (int i = at + 1; auto* b = exclusive(i); ++i) b->SetButtonState(TButtonGadget::Up);
    button.SetButtonState(TButtonGadget::Down);
}

// The nearest frame ancestor; without one, the direct parent, which may be null.
TWindow* TGadgetWindow::CommandTarget() const {
    for (auto* w = GetParent(); w; w = w->GetParent())
        if (dynamic_cast<TFrameWindow*>(w)) return w;
    return GetParent();
}

bool TGadgetWindow::PressButton(int commandId) {
    auto* button = dynamic_cast<TButtonGadget*>(GadgetWithId(commandId));
    auto* target = CommandTarget();
    // An unknown or disabled button, or a missing target, changes no state and returns false.
    if (!button || !button->IsEnabled() || !target) return false;
    pressState(*button);
    // The widget may have toggled itself on the click: it shows the state again.
    GadgetChanged(*button);
    // Posting runs the command after the click handling has returned; the post's result is what
    // the method returns.
    return target->PostMessage(WM_COMMAND, WPARAM(commandId), 0);
}

void TGadgetWindow::ShowHint(int commandId) {
    if (auto* frame = dynamic_cast<TFrameWindow*>(CommandTarget()))
        frame->SetHintText(HintOf(commandId));
}

void TGadgetWindow::UpdateCommandStates() {
    auto* frame = dynamic_cast<TFrameWindow*>(CommandTarget());
    for (const auto& g : gadgets_) {
        // Gadgets with command id 0 take part in no enabling.
        if (!g->CommandId()) continue;
        TCommandEnabler ce(g->CommandId());
        if (frame) frame->EvCommandEnable(ce);
        // A gadget is enabled only when an enabler on the frame's route handles its command and
        // enables it.
        g->CommandEnable(ce.IsHandled() && ce.IsEnabled());
    }
}
