#pragma once
// Private to the layer: the font dialog as the Windows one offers it (face,
// style, size and, with its effects, strike-out, underline and the sixteen
// text colours), started from a stored LOGFONT. It lists the stored face
// even where fontconfig only maps it to another family ("Arial": Liberation
// Sans), and what the user leaves alone stays as it was stored.
#include "platform/base/Color.h"
#include "platform/gdi/LogRecords.h"
#include "platform/services/ChooseDialogs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QStringListModel;

namespace qt_detail {

class FontChooser : public QDialog {
public:
    FontChooser(const LOGFONT& font, TColor color, TFontSizeLimits limits, TFontEffects effects,
                QWidget* owner);

    // The stored record and colour with what the user changed.
    LOGFONT ChosenFont() const;
    TColor ChosenColor() const;

    void done(int result) override;

private:
    struct Shown {
        QString family;
        int style = 0; // 0 regular, 1 italic, 2 bold, 3 bold italic
        double points = 0;
        bool strikeOut = false, underline = false;
        int color = 0;
    };
    Shown shown() const;
    void fillFamilies(const QString& stored);
    void fillSizes();
    void selectRow(QListView* list, int row);
    void familyTyped(const QString& text);
    void sizeTyped(const QString& text);
    void updateSample();

    LOGFONT stored_;
    TColor storedColor_;
    TFontSizeLimits limits_;
    Shown initial_;
    QLineEdit* familyEdit_;
    QListView* families_;
    QStringListModel* familyModel_;
    QLineEdit* styleEdit_;
    QListView* styles_;
    QLineEdit* sizeEdit_;
    QListView* sizes_;
    QStringListModel* sizeModel_;
    QCheckBox* strikeOut_;
    QCheckBox* underline_;
    QComboBox* color_;
    QLabel* sample_;
    bool typing_ = false;
};

} // namespace qt_detail
