/*
 * Runs a font dialog laid out as three columns (face, style, size), each an edit above a list,
 * with an effects box and a sample below. The constructor fills the lists and selects the stored
 * values before it connects any signals. It then takes the `initial_` snapshot of what is shown.
 * Typing in an edit moves the list's selection, while `typing_` keeps the list handlers from
 * overwriting the typed text. `ChosenFont` and `ChosenColor` compare the current state with
 * `initial_` and write only the changed fields into the stored record. `done` checks the face and
 * size before OK may close the dialog.
 */
#include "platform/services/detail/FontChooser.h"

#include "platform/detail/QtValues.h"
#include "platform/gdi/Font.h"
#include "platform/services/MessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cmath>

namespace qt_detail {

namespace {

struct NamedColor {
    TColor color;
    const char* name;
};

// The text colours of the Windows font dialog, in its order and with the
// names its German edition gives them.
const NamedColor kColors[] = {
    {{0, 0, 0}, "Schwarz"},      {{128, 0, 0}, "Dunkelrot"},  {{0, 128, 0}, "Grün"},
    {{128, 128, 0}, "Oliv"},     {{0, 0, 128}, "Marineblau"}, {{128, 0, 128}, "Violett"},
    {{0, 128, 128}, "Blaugrün"}, {{128, 128, 128}, "Grau"},   {{192, 192, 192}, "Silber"},
    {{255, 0, 0}, "Rot"},        {{0, 255, 0}, "Hellgrün"},   {{255, 255, 0}, "Gelb"},
    {{0, 0, 255}, "Blau"},       {{255, 0, 255}, "Fuchsie"},  {{0, 255, 255}, "Aqua"},
    {{255, 255, 255}, "Weiß"},
};

const char* const kStyles[] = {"Standard", "Kursiv", "Fett", "Fett Kursiv"};
// Style bits that double as row numbers of `kStyles`: row 3, "Fett Kursiv", is `kBold | kItalic`.
constexpr int kItalic = 1;
constexpr int kBold = 2;

// The settings keep the colour's upper byte; only red, green and blue show.
TColor Rgb(TColor c) {
    return TColor(c.Red(), c.Green(), c.Blue());
}

QIcon Swatch(TColor c) {
    // A 24 by 12 pixel block of the colour, used as the icon of a colour entry.
    QPixmap p(24, 12);
    p.fill(Qc(c));
    return QIcon(p);
}

// Whole points as the Windows dialog shows them; a typed size may have a
// decimal comma or point.
QString PointsText(double points) {
    // `lround` rounds halves away from zero, so 10.5 shows as "11".
    return QString::number(std::lround(points));
}

double ParsePoints(QString text, bool* ok) {
    text.replace(',', '.');
    return text.trimmed().toDouble(ok);
}

bool Allowed(double points, TFontSizeLimits limits) {
    // A limit of 0 or less leaves that side open: with min 6 and max 0, 4 is refused and 72
    // passes.
    if (limits.minPoints > 0 && points < limits.minPoints) return false;
    return limits.maxPoints <= 0 || points <= limits.maxPoints;
}

QListView* List(QStringListModel* model, const char* name) {
    // The view has no parent here; the grid layout takes it over when it is added.
    auto* v = new QListView;
    v->setObjectName(name);
    v->setModel(model);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return v;
}

} // namespace

FontChooser::FontChooser(const LOGFONT& font, TColor color, TFontSizeLimits limits,
                         TFontEffects effects, QWidget* owner)
    : QDialog(owner), stored_(font), storedColor_(color), limits_(limits) {
    setWindowTitle("Schriftart");
    familyEdit_ = new QLineEdit;
    familyModel_ = new QStringListModel(this);
    families_ = List(familyModel_, "Schriftart");
    styleEdit_ = new QLineEdit;
    styleEdit_->setReadOnly(true);
    styles_ = List(new QStringListModel(this), "Schriftschnitt");
    sizeEdit_ = new QLineEdit;
    sizeModel_ = new QStringListModel(this);
    sizes_ = List(sizeModel_, "Schriftgrad");
    strikeOut_ = new QCheckBox("Durch&gestrichen");
    underline_ = new QCheckBox("&Unterstrichen");
    color_ = new QComboBox;
    color_->setObjectName("Farbe");
    sample_ = new QLabel("AaBbYyZz");
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(200, 60);

    QStringList styleNames;
    for (const char* s : kStyles) styleNames << s;
    qobject_cast<QStringListModel*>(styles_->model())->setStringList(styleNames);
    // Each entry carries its colour as `uint32_t` data, which `findData` and `ChosenColor` read
    // back.
    for (const auto& c : kColors) color_->addItem(Swatch(c.color), c.name, uint32_t(c.color));
    // A colour of the settings outside the sixteen is offered as it stands,
    // so that OK keeps it.
    if (color_->findData(uint32_t(Rgb(color))) < 0) {
        const TColor c = Rgb(color);
        color_->addItem(Swatch(c), QString("%1,%2,%3").arg(c.Red()).arg(c.Green()).arg(c.Blue()),
                        uint32_t(c));
    }

    // Grid rows: 0 labels, 1 edits, 2 lists, 3 effects and sample, 4 buttons.
    auto* grid = new QGridLayout(this);
    const char* labels[] = {"Schrift&art:", "Schrift&schnitt:", "Schrift&grad:"};
    QWidget* edits[] = {familyEdit_, styleEdit_, sizeEdit_};
    QListView* lists[] = {families_, styles_, sizes_};
    for (int col = 0; col < 3; ++col) {
        auto* label = new QLabel(labels[col]);
        label->setBuddy(edits[col]);
        grid->addWidget(label, 0, col);
        grid->addWidget(edits[col], 1, col);
        grid->addWidget(lists[col], 2, col);
    }
    // Stretch 3:2:1 makes the face column the widest.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(2, 1);
    auto* effectsBox = new QGroupBox("Effekte");
    auto* effectsLayout = new QVBoxLayout(effectsBox);
    effectsLayout->addWidget(strikeOut_);
    effectsLayout->addWidget(underline_);
    auto* colorLabel = new QLabel("&Farbe:");
    colorLabel->setBuddy(color_);
    effectsLayout->addWidget(colorLabel);
    effectsLayout->addWidget(color_);
    effectsLayout->addStretch();
    grid->addWidget(effectsBox, 3, 0);
    // A hidden box still holds the stored strike-out and underline states, so `ChosenFont` sees no
    // change there.
    effectsBox->setVisible(effects == TFontEffects::StrikeOutUnderlineColor);
    auto* sampleBox = new QGroupBox("Beispiel");
    (new QVBoxLayout(sampleBox))->addWidget(sample_);
    grid->addWidget(sampleBox, 3, 1, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    grid->addWidget(buttons, 4, 0, 1, 3);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    fillFamilies(Qs(FaceNameOf(font)));
    fillSizes();
    const bool bold = font.lfWeight >= 600;
    selectRow(styles_, (bold ? kBold : 0) + (font.lfItalic ? kItalic : 0));
    // A zero height shows the size that a height of -16 gives.
    sizeEdit_->setText(PointsText(FontHeightPoints(font.lfHeight ? font.lfHeight : -16)));
    // Selects the matching size row, or clears the selection when the stored size is not in the
    // list.
    sizeTyped(sizeEdit_->text());
    strikeOut_->setChecked(font.lfStrikeOut != 0);
    underline_->setChecked(font.lfUnderline != 0);
    // Always found, because a colour outside the sixteen was added above.
    color_->setCurrentIndex(color_->findData(uint32_t(Rgb(color))));
    // Taken after every control is set, so that `ChosenFont` treats only the user's later changes
    // as changes.
    initial_ = shown();

    connect(familyEdit_, &QLineEdit::textEdited, this,
            [this](const QString& t) { familyTyped(t); });
    connect(sizeEdit_, &QLineEdit::textEdited, this, [this](const QString& t) { sizeTyped(t); });
    connect(families_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                // While the user types, the edit keeps the typed text: typing "Ar" selects the
                // first face starting with it, but the edit still shows "Ar".
                if (!typing_) familyEdit_->setText(i.data().toString());
                updateSample();
            });
    connect(styles_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                styleEdit_->setText(i.data().toString());
                updateSample();
            });
    connect(sizes_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& i) {
                if (!typing_) sizeEdit_->setText(i.data().toString());
                updateSample();
            });
    for (QCheckBox* box : {strikeOut_, underline_})
        connect(box, &QCheckBox::toggled, this, [this] { updateSample(); });
    connect(color_, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    familyEdit_->setText(families_->currentIndex().data().toString());
    styleEdit_->setText(styles_->currentIndex().data().toString());
    updateSample();
}

void FontChooser::fillFamilies(const QString& stored) {
    QStringList names;
    for (const QString& f : QFontDatabase::families())
        if (!QFontDatabase::isPrivateFamily(f)) names << f;
    // A face that fontconfig maps to another family is not among the
    // families, but it is the one the settings name and the sheets ask for.
    int row = -1;
    // Takes the first case-insensitive match.
    for (int i = 0; i < names.size() && row < 0; ++i)
        if (names[i].compare(stored, Qt::CaseInsensitive) == 0) row = i;
    // An unlisted stored face is added, and the list is re-sorted so that it lands in its place.
    if (row < 0 && !stored.isEmpty()) {
        names << stored;
        names.sort(Qt::CaseInsensitive);
        row = int(names.indexOf(stored));
    }
    familyModel_->setStringList(names);
    // With no match and an empty stored face, the first family is selected.
    selectRow(families_, row < 0 ? 0 : row);
}

void FontChooser::fillSizes() {
    QStringList sizes;
    // Only allowed standard sizes are listed; other sizes can still be typed.
    for (int s : QFontDatabase::standardSizes())
        if (Allowed(s, limits_)) sizes << QString::number(s);
    sizeModel_->setStringList(sizes);
}

void FontChooser::selectRow(QListView* list, int row) {
    const QModelIndex i = list->model()->index(row, 0);
    list->setCurrentIndex(i);
    list->scrollTo(i);
}

void FontChooser::familyTyped(const QString& text) {
    // The list follows what is typed, the typed text stays.
    const QScopedValueRollback typing(typing_, true);
    const QStringList names = familyModel_->stringList();
    for (int i = 0; i < names.size(); ++i)
        if (names[i].startsWith(text, Qt::CaseInsensitive)) {
            selectRow(families_, i);
            return;
        }
}

void FontChooser::sizeTyped(const QString& text) {
    const QScopedValueRollback typing(typing_, true);
    // The match is exact after trimming: "12 " finds "12", but "12,0" clears the selection while
    // the sample still uses 12.
    const int row = int(sizeModel_->stringList().indexOf(text.trimmed()));
    if (row >= 0)
        selectRow(sizes_, row);
    else
        sizes_->setCurrentIndex({});
    // Called directly, because an unchanged or cleared selection may not emit `currentChanged`.
    updateSample();
}

FontChooser::Shown FontChooser::shown() const {
    Shown s;
    s.family = families_->currentIndex().data().toString();
    s.style = styles_->currentIndex().row();
    bool ok = false;
    s.points = ParsePoints(sizeEdit_->text(), &ok);
    // An unreadable size counts as 0.
    if (!ok) s.points = 0;
    s.strikeOut = strikeOut_->isChecked();
    s.underline = underline_->isChecked();
    // The colour is compared by its combo index.
    s.color = color_->currentIndex();
    return s;
}

LOGFONT FontChooser::ChosenFont() const {
    const Shown now = shown();
    LOGFONT lf = stored_;
    // The face is written only when changed, so an unchanged stored name keeps its spelling.
    if (now.family != initial_.family) SetFaceName(lf, now.family.toStdString());
    // A negative height asks for the character height.
    if (now.points != initial_.points) lf.lfHeight = -FontHeightOfPoints(now.points);
    const bool bold = now.style & kBold, italic = now.style & kItalic;
    // The weight becomes 700 or 400 only when bold was toggled; otherwise a stored weight such as
    // 650 stays.
    if (bold != bool(initial_.style & kBold)) lf.lfWeight = bold ? 700 : 400;
    if (italic != bool(initial_.style & kItalic)) lf.lfItalic = italic ? 1 : 0;
    if (now.strikeOut != initial_.strikeOut) lf.lfStrikeOut = now.strikeOut ? 1 : 0;
    if (now.underline != initial_.underline) lf.lfUnderline = now.underline ? 1 : 0;
    return lf;
}

TColor FontChooser::ChosenColor() const {
    // An unchanged choice returns the stored colour with its upper byte.
    if (color_->currentIndex() == initial_.color) return storedColor_;
    return TColor(color_->currentData().toUInt());
}

void FontChooser::updateSample() {
    const LOGFONT lf = ChosenFont();
    QFont f(Qs(FaceNameOf(lf)));
    // A zero height leaves the `QFont` default size.
    if (lf.lfHeight != 0) f.setPointSizeF(FontHeightPoints(lf.lfHeight));
    f.setWeight(lf.lfWeight >= 600 ? QFont::Bold : QFont::Normal);
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    sample_->setFont(f);
    QPalette p = sample_->palette();
    p.setColor(QPalette::WindowText, Qc(ChosenColor()));
    sample_->setPalette(p);
}

void FontChooser::done(int result) {
    if (result == Accepted) {
        const QString typed = familyEdit_->text();
        // The typed face must equal the selected entry, case aside. "Ar", which selected "Arial",
        // is refused, and the early return keeps the dialog open.
        if (typed.compare(families_->currentIndex().data().toString(), Qt::CaseInsensitive) != 0) {
            MessageBox("Es gibt keine Schriftart mit diesem Namen.\nWählen Sie eine Schriftart "
                       "aus der Liste der Schriftarten.",
                       "Schriftart", MB_OK | MB_ICONEXCLAMATION);
            familyEdit_->setFocus();
            return;
        }
        bool number = false;
        const double points = ParsePoints(sizeEdit_->text(), &number);
        if (!number || points <= 0 || !Allowed(points, limits_)) {
            // The message shows a minimum of at least 1, and 999 as the maximum when there is no
            // upper limit.
            const QString text = QString("Die Größe muss zwischen %1 und %2 Punkt liegen.")
                                     .arg(std::max(limits_.minPoints, 1))
                                     .arg(limits_.maxPoints > 0 ? limits_.maxPoints : 999);
            MessageBox(text.toStdString(), "Schriftart", MB_OK | MB_ICONEXCLAMATION);
            sizeEdit_->setFocus();
            return;
        }
    }
    // Cancel reaches here without either check.
    QDialog::done(result);
}

} // namespace qt_detail
