/*
 * Draws three small pictures (a closed book, an open book and a page), registers them under fixed
 * ids and hands those ids to a tree control as its item pictures.
 */
#include "lmbhook32/OutlinePictures.h"

#include "platform/tree/TreeControl.h"
#include "platform/window/Picture.h"

namespace {
constexpr int kClosedBook = 130, kOpenBook = 131, kPage = 132;
const TColor kInk(0, 0, 0), kCover(0, 0, 128), kPaper(255, 255, 255), kLines(128, 128, 128);

void registerPictures() {
    TPicture closed;
    closed.AddRect({3, 2, 13, 14}, kInk, kCover).AddLine({5, 2}, {5, 14}, kPaper);
    RegisterPicture(kClosedBook, closed);
    TPicture open;
    open.AddPolygon({{1, 4}, {8, 5}, {8, 14}, {1, 13}}, kInk, kPaper)
        .AddPolygon({{8, 5}, {15, 4}, {15, 13}, {8, 14}}, kInk, kPaper);
    for (int y : {7, 10}) open.AddLine({3, y}, {7, y}, kLines).AddLine({10, y}, {14, y}, kLines);
    RegisterPicture(kOpenBook, open);
    TPicture page;
    page.AddPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 15}, {3, 15}}, kInk, kPaper);
    for (int y : {6, 9, 12}) page.AddLine({5, y}, {11, y}, kLines);
    RegisterPicture(kPage, page);
}
} // namespace

void ShowOutlinePictures(TTreeControl& tree) {
    // The pictures are registered again on each call, before the tree refers to their ids.
    registerPictures();
    tree.SetItemPictures(kClosedBook, kOpenBook, kPage);
}
