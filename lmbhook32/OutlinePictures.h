#pragma once
// The pictures of a navigator outline, in the navigator's window and in the
// viewer's tab page alike: a closed book for a topic with subtopics, an open
// book once it is expanded, a page for a topic without.
class TTreeControl;

void ShowOutlinePictures(TTreeControl& tree);
