#pragma once
// Private to the layer: a pop-up kept on top (the start-up picture) goes
// out of the way when a modal window (a message box, a question, a dialog)
// is shown, so that nothing the user must answer lies under it. It does not
// come back over the windows the user goes on with; its own end is as before.
class QWidget;

namespace window_detail {

void StepAsideForModals(QWidget* popup);

} // namespace window_detail
