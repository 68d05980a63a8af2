#pragma once
// Legibility of the shown screen, as a player sees it: each label a player must read
// against what is drawn behind it, and what lies over the buttons.
#include <string>
#include <vector>

#include "engine/math/Rect.h"

namespace engine {
class Graphic;
}

namespace engine::testing {

// Where a graphic lands on the screen, in pixels.
Rect screenRect(const Graphic& g);

struct LabelReading {
  std::string name;  // the object's name and its text
  float ratio;       // contrast of its ink, 1 to 21
  Rect rect;         // on the screen, in pixels
};

// Each shown label on the screen: the contrast of its ink against the colour most of its
// rectangle shows, or against its outline or shadow when that is more. Labels under a
// popup, or hidden under something opaque (their ink shows nowhere in their rectangle),
// are left out.
std::vector<LabelReading> labelReadings();

// Every shown label reads at 4.5:1 at least (and there is one).
void expectLegible(const std::string& view);
// No two shown labels share much of their rectangles, and nothing lies over the middle of
// a shown button but a backdrop over the whole screen (a popup's, which blocks everything
// under it on purpose) and what lies over that.
void expectLaidOut(const std::string& view);

}  // namespace engine::testing
