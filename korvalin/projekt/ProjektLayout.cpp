// The project dialog's controls follow its size and its texts: the result
// frames widen, a long verdict takes two lines, the frame of A, V and A/V
// goes under the proof's texts when they need its room, the bottom buttons
// keep their distance from the bottom edge, the trees share the width two
// to one. Smaller than all of that needs, the window scrolls over it.
#include "korvalin/projekt/TProjektDialog.h"

#include "platform/window/Control.h"
#include "platform/window/ControlCodes.h"
#include "platform/window/Scroller.h"
#include "platform/window/TextWidth.h"

#include <algorithm>

namespace {
constexpr int kDialog = 0;
// The design rectangles in dialog units.
const std::pair<int, TRect> kEntwurf[] = {
    {kDialog, {0, 0, 354, 247}}, {300, {7, 6, 347, 104}},     {301, {10, 10, 344, 32}},
    {302, {10, 36, 344, 101}},   {200, {14, 11, 339, 19}},    {201, {14, 22, 339, 30}},
    {207, {281, 53, 336, 61}},   {160, {281, 64, 336, 72}},   {208, {281, 76, 336, 84}},
    {110, {138, 87, 339, 99}},   {105, {7, 228, 41, 240}},    {114, {44, 228, 78, 240}},
    {118, {81, 228, 115, 240}},  {106, {118, 228, 152, 240}}, {107, {217, 228, 243, 240}},
    {104, {246, 228, 280, 240}}, {109, {283, 228, 317, 240}}, {103, {320, 228, 346, 240}},
    {120, {7, 108, 209, 226}},   {121, {227, 108, 347, 226}}, {108, {212, 175, 224, 187}},
    {117, {212, 192, 224, 204}}, {215, {249, 51, 339, 85}},   {204, {14, 39, 340, 47}},
    {211, {14, 51, 245, 59}},    {203, {92, 62, 245, 70}},    {206, {92, 73, 245, 81}},
    {213, {253, 53, 279, 61}},   {212, {253, 64, 279, 72}},   {214, {253, 76, 279, 84}},
    {209, {14, 62, 90, 70}},     {210, {14, 73, 90, 81}},     {205, {14, 88, 136, 96}},
};
constexpr int kBildKnopf = 28;     // pixels
constexpr int kZeilenSchritt = 16; // pixels per arrow of the scroll bars
} // namespace

void TProjektDialog::layoutEntwerfen() {
    entwurf_.clear();
    for (const auto& [id, rect] : kEntwurf) entwurf_.push_back({id, MapDialogRect(rect)});
}

void TProjektDialog::EvSize(uint32_t sizeType, const TSize& size) {
    TDialog::EvSize(sizeType, size);
    if (!entwurf_.empty()) layout(size.cx, size.cy);
}

void TProjektDialog::EvHScroll(uint32_t code, int thumbPos, HWND control) {
    TDialog::EvHScroll(code, thumbPos, control);
    if (!control) neuAnordnen();
}

void TProjektDialog::EvVScroll(uint32_t code, int thumbPos, HWND control) {
    TDialog::EvVScroll(code, thumbPos, control);
    if (!control) neuAnordnen();
}

void TProjektDialog::neuAnordnen() {
    const TRect r = GetWindowRect();
    if (!entwurf_.empty()) layout(r.Width(), r.Height());
}

void TProjektDialog::layout(int W, int H) {
    // Below the size at which results, trees and buttons all fit, the
    // controls keep that size and the window scrolls over them.
    TScroller* s = GetScroller();
    if (!s) {
        s = SetScroller(std::make_unique<TScroller>(this, 1, 1, 0, 0));
        s->SetAutoOrg(false);
        s->SetLineSteps(kZeilenSchritt, kZeilenSchritt);
        ShowScrollBar(SB_BOTH);
    }
    int breite = W, hoehe = H;
    for (int i = 0; i < 3; ++i) {
        // The bars shown take their room from the area.
        const TRect c = GetClientRect(), g = GetWindowRect();
        const int w = W - std::max(0, g.Width() - c.Width());
        const int h = H - std::max(0, g.Height() - c.Height());
        TSize noetig = anordnen(w, 0, 0, 0);
        breite = std::max(w, noetig.cx);
        if (breite != w) noetig = anordnen(breite, 0, 0, 0);
        hoehe = std::max(h, noetig.cy);
        if (s->GetXRange() == breite - w && s->GetYRange() == hoehe - h) break;
        s->SetRange(breite - w, hoehe - h);
    }
    anordnen(breite, hoehe, -s->GetXPos(), -s->GetYPos());
}

// Places the controls at the size W x H shifted by (ox, oy); with H 0 it
// only measures. Answers the least width and, for width W, the least height
// that show everything.
TSize TProjektDialog::anordnen(int W, int H, int ox, int oy) {
    auto entwurf = [this](int id) {
        for (const auto& e : entwurf_)
            if (e.id == id) return e.rect;
        return TRect{};
    };
    const bool messen = H == 0;
    auto setzen = [this, messen, ox, oy](int id, int x, int y, int w, int h) {
        if (auto* c = GetDlgItem(id); c && !messen)
            c->MoveWindow({x + ox, y + oy, x + ox + w, y + oy + h});
    };
    // 1. The results stay readable at every width: a verdict too long for
    //    its line takes two; where the proof's texts would run under the
    //    frame of A, V and A/V, the frame goes under them. The results grow
    //    downwards, and the trees give up that height.
    const auto passt = [this](int id, int breite) {
        const TWindow* c = GetDlgItem(id);
        return !c || TextWidth(*c, c->GetCaption()) <= breite;
    };
    // The height a text needs beyond its one line, wrapped into the width.
    const auto mehrZeilen = [&](int id, int breite) {
        if (passt(id, breite)) return 0;
        const TWindow* c = GetDlgItem(id);
        return std::max(0, WrappedTextHeight(*c, c->GetCaption(), breite) - entwurf(id).Height());
    };
    // Wide, the frame keeps its width and moves left as the dialog narrows;
    // where the texts left of it no longer fit, it goes under them.
    const TRect f = entwurf(215);
    const int fxBreit = std::max(0, std::min(f.left, W - f.Width() - 20));
    bool schmal = false;
    for (int id : {211, 203, 206}) schmal = schmal || !passt(id, fxBreit - 4 - entwurf(id).left);
    const int urteilBreite = W - entwurf(204).left - 20;
    const int zweite = mehrZeilen(204, urteilBreite);
    // Very narrow, the method and the values wrap too.
    const int wertRechts = schmal ? W - 20 : fxBreit - 4;
    const int verfahren = mehrZeilen(211, wertRechts - entwurf(211).left);
    const int umbruch = std::max(mehrZeilen(203, wertRechts - entwurf(203).left),
                                 mehrZeilen(206, wertRechts - entwurf(206).left));
    const int kastenOben = entwurf(206).bottom + zweite + verfahren + 2 * umbruch + 4;
    const int kastenDy = schmal ? kastenOben - f.top : zweite;
    const int listeDy =
        schmal ? kastenOben + f.Height() + 4 - entwurf(110).top : zweite + verfahren + 2 * umbruch;
    // The project's name and address wrap as well, and push the proof down.
    const int k200 = mehrZeilen(200, W - entwurf(200).left - 20);
    const int k201 = mehrZeilen(201, W - entwurf(201).left - 20);
    const int kopf = k200 + k201;
    const int mehr = kopf + listeDy;
    // The proof's controls, under the project's lines.
    auto hoeher = [&](int id, int w, int dy, int dh = 0) {
        const TRect r = entwurf(id);
        setzen(id, r.left, r.top + kopf + dy, w, r.Height() + dh);
    };
    const auto oben = [&](int id, int w, int dy, int dh) {
        const TRect r = entwurf(id);
        setzen(id, r.left, r.top + dy, w, r.Height() + dh);
    };
    oben(300, W - entwurf(300).left - 10, 0, mehr);
    oben(301, W - entwurf(301).left - 17, 0, kopf);
    oben(200, W - entwurf(200).left - 20, 0, k200);
    oben(201, W - entwurf(201).left - 20, k200, k201);
    hoeher(302, W - entwurf(302).left - 17, 0, listeDy);
    hoeher(204, urteilBreite, 0, zweite);
    // 2. Wide, the frame keeps its place at the right and the texts left of
    //    it end before it; narrow, it stands under them at the left.
    const int fx = schmal ? entwurf(211).left - 4 : fxBreit;
    const int dx = fx - f.left;
    for (int id : {215, 213, 207, 212, 160, 214, 208}) {
        const TRect r = entwurf(id);
        setzen(id, r.left + dx, r.top + kopf + kastenDy, r.Width(), r.Height());
    }
    hoeher(211, std::max(0, wertRechts - entwurf(211).left), zweite, verfahren);
    const int werte = zweite + verfahren;
    hoeher(209, entwurf(209).Width(), werte, umbruch);
    hoeher(210, entwurf(210).Width(), werte + umbruch, umbruch);
    hoeher(203, std::max(0, wertRechts - entwurf(203).left), werte, umbruch);
    hoeher(206, std::max(0, wertRechts - entwurf(206).left), werte + umbruch, umbruch);
    hoeher(205, entwurf(205).Width(), listeDy);
    const int R = schmal ? W - 20 : fx + f.Width();
    hoeher(110, std::max(0, R - entwurf(110).left), listeDy);
    // 3. The bottom buttons: the envelope's on the left, the reference's right-aligned.
    const int unten = entwurf(kDialog).bottom;
    auto knopf = [&](int id, int x) {
        const TRect r = entwurf(id);
        setzen(id, x, H - (unten - r.top), r.Width(), r.Height());
    };
    for (int id : {105, 114, 118, 106}) knopf(id, entwurf(id).left);
    const int b103 = entwurf(103).Width(), b109 = entwurf(109).Width();
    const int b104 = entwurf(104).Width(), b107 = entwurf(107).Width();
    // Where the dialog is too narrow for both rows, the reference's buttons
    // start after the envelope's instead of covering them.
    const int rechtsAb = W - (b103 + b109 + b104 + b107 + 31);
    const int v = std::max(0, entwurf(106).right + 7 - rechtsAb);
    knopf(103, v + W - b103 - 10);
    knopf(109, v + W - b109 - (b103 + 17));
    knopf(104, v + W - b104 - (b103 + b109 + 24));
    knopf(107, v + W - b107 - (b103 + b109 + b104 + 31));
    // 4. The trees share the width two to one above the buttons.
    const int B = H - (unten - entwurf(105).top);
    const TRect t120 = entwurf(120), t121 = entwurf(121);
    const int L = t120.left, T = t120.top + mehr;
    setzen(120, L, T, 2 * W / 3 - 40, std::max(0, B - T - 15));
    setzen(121, 2 * W / 3 + 10, t121.top + mehr, W / 3 - 20, std::max(0, B - t121.top - mehr - 15));
    // 5. The picture buttons between the trees, 32 pixels apart; where the
    //    trees are low they close up, so that none reaches the bottom buttons.
    const int X = 2 * W / 3 + L + (50 - L) / 2;
    int erster = T + 10, abstand = 32;
    const int grenze = B - 4;
    if (erster + 4 * abstand + kBildKnopf > grenze) {
        erster = T;
        abstand = std::clamp((grenze - T - kBildKnopf) / 4, kBildKnopf, 32);
    }
    const std::pair<int, int> bilder[] = {{515, 0}, {511, 1}, {512, 2}};
    for (const auto& [id, i] : bilder)
        setzen(id, X - 55, erster + i * abstand, kBildKnopf, kBildKnopf);
    setzen(108, X - 54, erster + 3 * abstand, kBildKnopf, kBildKnopf);
    setzen(117, X - 54, erster + 4 * abstand, kBildKnopf, kBildKnopf);
    // The least size: both rows of buttons side by side, and trees high
    // enough for the picture buttons at their closest.
    return {entwurf(106).right + 7 + b103 + b109 + b104 + b107 + 31,
            T + 5 * kBildKnopf + 4 + (unten - entwurf(105).top)};
}
