#include "platform/services/ChooseDialogs.h"

#include "platform/detail/QtValues.h"
#include "platform/gdi/Font.h"
#include "platform/services/Services.h"
#include "platform/services/detail/DialogOwner.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QListView>
#include <QMessageBox>
#include <QStringListModel>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

bool Allowed(double points, TFontSizeLimits limits) {
    if (limits.minPoints > 0 && points < limits.minPoints) return false;
    return limits.maxPoints <= 0 || points <= limits.maxPoints;
}

bool IsSizeList(const QStringListModel& model) {
    const QStringList entries = model.stringList();
    if (entries.isEmpty()) return false;
    for (const QString& e : entries) {
        bool number = false;
        e.toInt(&number);
        if (!number) return false;
    }
    return true;
}

// The dialog lists only the sizes the caller takes and refuses a typed one
// outside them, as the Windows dialog does with its size limits.
class LimitedFontDialog : public QFontDialog {
public:
    LimitedFontDialog(const QFont& initial, QWidget* owner, TFontSizeLimits limits)
        : QFontDialog(initial, owner), limits_(limits) {
        // The size list below is the widget dialog's own.
        setOption(QFontDialog::DontUseNativeDialog);
        if (limits_.minPoints <= 0 && limits_.maxPoints <= 0) return;
        for (auto* list : findChildren<QListView*>()) {
            auto* model = qobject_cast<QStringListModel*>(list->model());
            if (!model || !IsSizeList(*model)) continue;
            prune(*model);
            // The list is filled anew for every family and style.
            connect(model, &QAbstractItemModel::modelReset, this, [this, model] { prune(*model); });
        }
    }

    void done(int result) override {
        if (result == Accepted && !Allowed(currentFont().pointSizeF(), limits_)) {
            const QString text = QString("Die Größe muss zwischen %1 und %2 Punkt liegen.")
                                     .arg(std::max(limits_.minPoints, 1))
                                     .arg(limits_.maxPoints > 0 ? limits_.maxPoints : 999);
            QMessageBox::warning(this, windowTitle(), text);
            return;
        }
        QFontDialog::done(result);
    }

private:
    void prune(QStringListModel& model) const {
        for (int row = model.rowCount() - 1; row >= 0; --row)
            if (!Allowed(model.stringList().at(row).toInt(), limits_)) model.removeRows(row, 1);
    }

    TFontSizeLimits limits_;
};

class QtChooseService : public ChooseService {
public:
    bool ChooseFont(LOGFONT& lf, TColor&, TFontSizeLimits limits) override {
        QFont initial(qt_detail::Qs(FaceNameOf(lf)));
        if (lf.lfHeight != 0) initial.setPointSizeF(FontHeightPoints(lf.lfHeight));
        initial.setBold(lf.lfWeight >= 600);
        initial.setItalic(lf.lfItalic != 0);
        initial.setUnderline(lf.lfUnderline != 0);
        initial.setStrikeOut(lf.lfStrikeOut != 0);
        LimitedFontDialog dialog(initial, qt_detail::DialogOwner(), limits);
        // A face that is not installed shows as the nearest family: only a
        // family the user picks replaces the stored name, and likewise size
        // and style.
        const QFont shown = dialog.currentFont();
        if (dialog.exec() != QDialog::Accepted) return false;
        const QFont f = dialog.selectedFont();
        if (f.family() != shown.family()) SetFaceName(lf, f.family().toStdString());
        // A negative height asks for the character height.
        if (f.pointSizeF() != shown.pointSizeF()) lf.lfHeight = -FontHeightOfPoints(f.pointSizeF());
        if (f.bold() != shown.bold()) lf.lfWeight = f.bold() ? 700 : 400;
        lf.lfItalic = f.italic() ? 1 : 0;
        lf.lfUnderline = f.underline() ? 1 : 0;
        lf.lfStrikeOut = f.strikeOut() ? 1 : 0;
        return true;
    }
    bool ChooseColor(TColor& color) override {
        const QColor c = QColorDialog::getColor(qt_detail::Qc(color), qt_detail::DialogOwner());
        if (!c.isValid()) return false;
        color = TColor(c.red(), c.green(), c.blue());
        return true;
    }
};

ChooseService& choose() {
    auto& s = CurrentServices();
    if (!s.choose) s.choose = std::make_shared<QtChooseService>();
    return *s.choose;
}

} // namespace

bool ChooseFont(LOGFONT& font, TColor& color, TFontSizeLimits limits) {
    return choose().ChooseFont(font, color, limits);
}
bool ChooseColor(TColor& color) {
    return choose().ChooseColor(color);
}

double FontHeightPoints(int32_t height) {
    return std::abs(height) * 72.0 / 96.0;
}

int32_t FontHeightOfPoints(double points) {
    return int32_t(std::lround(points * 96.0 / 72.0));
}
