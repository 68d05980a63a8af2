/*
 * Checks how a painter refuses a request it cannot carry out: it returns 0, leaves paint and
 * preview as they were and logs a problem once until a request succeeds. The tests drive a
 * DecalPainter through handleHitPoint, and the World's console shows how often a message was
 * logged.
 */
#include "engine/paint/Painter.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "PaintScene.h"
#include "engine/paint/DecalPainter.h"
#include "support/World.h"

namespace engine::testing {
namespace {

TEST(Painter, ARequestThatCannotPaintDoesNothingWithOneConsoleLine) {
  constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
  struct Row {
    const char* name;
    std::function<void(DecalPainter&)> spoil;
    Vector3 hit;
    float pressure;
    const char* line;
  };
  const Row rows[] = {
      {"no texture", [](DecalPainter& p) { p.texture = {}; }, {0, 0, -1}, 1, "no decal texture"},
      {"never applied",
       [](DecalPainter& p) { p.texture = Texture2D::create(2, 2); },
       {0, 0, -1},
       1,
       "has no pixels to show"},
      {"zero radius",
       [](DecalPainter& p) { p.radius = 0; },
       {0, 0, -1},
       1,
       "the radius must be a positive number"},
      {"NaN point", [](DecalPainter&) {}, {kNaN, 0, -1}, 1, "not a finite number"},
      {"NaN pressure", [](DecalPainter&) {}, {0, 0, -1}, kNaN, "not a finite number"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    World w;
    Part part = paintableBox("part", {0, 0, 0});
    auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
    painter.texture = filledTexture(1, 1, kRed);
    painter.radius = 0.25f;
    // A good request comes first, so there is a preview on the box that a refused request could
    // wrongly remove.
    painter.handleHitPoint(true, 0, 1, 0, {0, 0, -1}, identityRotation());
    ASSERT_TRUE(part.paint->previewShowing());

    const auto before = part.paint->texture()->getPixels();
    // Rows with a bad point or pressure leave the painter alone and fail through the arguments
    // below instead.
    row.spoil(painter);
    // The same failure three times in a row must give a single line.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(painter.handleHitPoint(false, 0, row.pressure, 0, row.hit, identityRotation()), 0);
    EXPECT_EQ(w.console().count(row.line), 1);
    // Counts by the painter's name, so a message about some other problem from this painter would
    // show up here too.
    EXPECT_EQ(w.console().count("painter (DecalPainter)"), 1);
    EXPECT_EQ(part.paint->texture()->getPixels(), before);  // nothing painted, nothing removed
    EXPECT_EQ(part.paint->stampCount(), 0);
  }
}

TEST(Painter, TheSameProblemIsLoggedAgainAfterARequestSucceeds) {
  World w;
  Part part = paintableBox("part", {0, 0, 0});
  auto& painter = SceneObject::create("painter").addComponent<DecalPainter>();
  auto paste = [&] { painter.handleHitPoint(false, 0, 1, 0, {0, 0, -1}, identityRotation()); };
  // Two failures share one line, the success in between clears the way, and the last failure logs
  // again: 2 lines in all and 1 stamp.
  paste();
  paste();
  painter.texture = filledTexture(1, 1, kRed);
  paste();
  painter.texture = {};
  paste();
  EXPECT_EQ(w.console().count("no decal texture"), 2);
  EXPECT_EQ(part.paint->stampCount(), 1);
}

}  // namespace
}  // namespace engine::testing
