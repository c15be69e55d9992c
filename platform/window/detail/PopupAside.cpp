#include "platform/window/detail/PopupAside.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace window_detail {
namespace {

// Watches every window of the program: it lives as long as the pop-up.
class PopupAside : public QObject {
public:
    explicit PopupAside(QWidget* popup) : QObject(popup), popup_(popup) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::Show || watched == popup_ || !popup_->isVisible()) return false;
        const auto* w = qobject_cast<const QWidget*>(watched);
        if (w && w->isWindow() && w->isModal()) popup_->hide();
        return false;
    }

private:
    QWidget* popup_;
};

} // namespace

void StepAsideForModals(QWidget* popup) {
    if (popup && qApp) new PopupAside(popup);
}

} // namespace window_detail
