/*
 * Draws canvases onto a small simulated screen and checks single pixels, the box of inked pixels
 * or the whole picture. A test sets the screen size, builds its scene and calls drawScreen, which
 * in several tests works with no frame run before. Tests that ask the EventSystem what the pointer
 * hits run a frame first. Positions count from the parent's centre, so on a 40 pixel screen a
 * centred 20 pixel box covers pixels 10 to 29.
 */
#include "engine/ui/CanvasRenderer.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "../render/RenderScene.h"
#include "CanvasDrawing.h"
#include "UiScene.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/math/Quaternion.h"
#include "engine/render/PngImage.h"
#include "engine/render/ScreenCapture.h"
#include "engine/ui/Build.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "support/World.h"

namespace engine::testing {
namespace {

Image& box(const char* name, SceneObject& parent, Vector2 centre, Vector2 size, Color color) {
  auto& img = *makeBox(name, parent, centre, size).getComponent<Image>();
  img.color = color;
  return img;
}

// An orthographic camera at (0, 0, -10) drawing into the screen.
Camera& screenCamera(float depth, CameraClearFlags clear = CameraClearFlags::SolidColor) {
  auto& o = SceneObject::create("eye");
  o.transform().localPosition = {0, 0, -10};
  auto& cam = o.addComponent<Camera>();
  cam.orthographic = true;
  cam.depth = depth;
  cam.clearFlags = clear;
  cam.backgroundColor = Color::black();
  return cam;
}

SceneObject& cameraCanvas(Camera& cam, int order) {
  auto& c = makeCanvas("camera canvas", order);
  c.getComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
  c.getComponent<Canvas>()->worldCamera = &cam;
  return c;
}

// Checks that picking and drawing agree, not which graphic wins: the colour of the hit object must
// equal the pixel at the same point. Colours differ within a case, so a pixel tells which image it
// came from. If both orders changed together, the test would still pass.
TEST(CanvasRenderer, TheTopHitIsTheTopDrawn) {
  struct Case {
    const char* name;
    std::function<void()> build;
  };
  const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
  const Case cases[] = {
      {"later sibling over earlier",
       [&] {
         auto& c = makeCanvas();
         box("a", c, {0, 0}, {20, 20}, red);
         box("b", c, {0, 0}, {20, 20}, green);
       }},
      {"a later sibling over the earlier one's child",
       [&] {
         auto& c = makeCanvas();
         auto& a = box("a", c, {0, 0}, {30, 30}, red).gameObject();
         box("b", c, {0, 0}, {20, 20}, green);
         // Made last, yet it belongs to a's subtree, so the case tells tree order from creation
         // order.
         box("a-child", a, {0, 0}, {10, 10}, blue);
       }},
      {"higher sorting order over a later canvas",
       [&] {
         box("a", makeCanvas("top", 5), {0, 0}, {20, 20}, red);
         box("b", makeCanvas("low", 1), {0, 0}, {20, 20}, green);
       }},
      {"overlay over a camera canvas of higher order",
       [&] {
         auto& cam = screenCamera(0);
         box("a", cameraCanvas(cam, 10), {0, 0}, {20, 20}, red);
         box("b", makeCanvas("overlay", 0), {0, 0}, {20, 20}, green);
       }},
      {"the deeper camera's canvas over a higher sorting order",
       [&] {
         auto& low = screenCamera(0);
         // Clearing depth alone keeps what the first camera's pass and canvas drew; a solid colour
         // would paint over it.
         auto& high = screenCamera(1, CameraClearFlags::Depth);
         box("a", cameraCanvas(high, 0), {0, 0}, {20, 20}, red);
         box("b", cameraCanvas(low, 10), {0, 0}, {20, 20}, green);
       }},
      {"a world canvas under a camera canvas of its camera drawn later",
       [&] {
         auto& cam = screenCamera(0);
         auto& world = SceneObject::createWith<RectTransform>("world");
         auto& canvas = world.addComponent<Canvas>();
         canvas.renderMode = RenderMode::WorldSpace;
         canvas.worldCamera = &cam;
         build::rect(world).setSizeDelta({10, 10});
         world.transform().localPosition = {0, 0, 0};  // laid over the screen when added
         box("a", world, {0, 0}, {4, 4}, red);
         box("b", cameraCanvas(cam, 0), {0, 0}, {20, 20}, green);
       }},
      {"a turned world canvas seen through a perspective camera",
       [&] {
         auto& cam = screenCamera(0);
         cam.orthographic = false;
         auto& world = SceneObject::createWith<RectTransform>("world");
         auto& canvas = world.addComponent<Canvas>();
         canvas.renderMode = RenderMode::WorldSpace;
         canvas.worldCamera = &cam;
         build::rect(world).setSizeDelta({10, 10});
         world.transform().localPosition = {0, 0, 0};  // laid over the screen when added
         world.transform().localRotation = euler(30, 20, 0);
         box("a", world, {0, 0}, {4, 4}, red);
         // Half a unit to the right, it spans x -0.5 to 1.5 and so still covers the canvas centre,
         // where the pointer is tested.
         box("b", world, {0.5f, 0}, {2, 2}, green);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World w;
    setScreen(40, 40);
    c.build();
    w.frame();
    SceneObject* top = w.engine().service<EventSystem>().raycast({20, 20});
    ASSERT_TRUE(top);
    // The point (20, 20) lies within every image of every case, so the order alone decides what is
    // seen there.
    const Color32 drawn = drawScreen().get8(20, 20);
    EXPECT_EQ(drawn, detail::quantise(top->getComponent<Image>()->color)) << top->name();
  }
}

TEST(CanvasRenderer, CameraCanvasesComeRightAfterTheirCamerasPass) {
  World w;
  setScreen(40, 40);
  auto& first = screenCamera(0);
  // Masks hold one bit per layer: 1 shows layer 0 and 2 shows layer 1, so each camera sees one of
  // the two boxes.
  first.cullingMask = 1;
  auto& second = screenCamera(1, CameraClearFlags::Depth);
  second.cullingMask = 2;
  boxAt({0, 0, 0}, {20, 20, 1}, {1, 0, 0, 1});  // the first camera's: the whole view
  boxAt({0, 0, 0}, {2, 20, 1}, {0, 0, 1, 1}).gameObject().layer = 1;  // the second's: a band
  box("canvas", cameraCanvas(first, 0), {0, 0}, {40, 20}, {0, 1, 0, 1});
  w.frame();
  const PixelBuffer& p = drawScreen();
  // The 40 x 20 canvas covers rows 10 to 29, so (2, 20) lies in it and (2, 2) does not; the band
  // crosses the centre.
  EXPECT_EQ(p.get8(2, 20), bytes(0, 255, 0));   // the canvas over its camera's pass
  EXPECT_EQ(p.get8(2, 2), bytes(255, 0, 0));    // the pass where the canvas is not
  EXPECT_EQ(p.get8(20, 20), bytes(0, 0, 255));  // the next camera over the canvas
}

TEST(CanvasRenderer, CanvasGroupAlphaMultipliesDownTheTree) {
  struct Row {
    float outer, inner;
    bool ignoreParents;
    double share;  // of full coverage
  };
  // Alphas multiply: 0.5 and 0.5 leave 0.25, unless the inner group ignores its parents and keeps
  // its own 0.5.
  for (const Row& r : {Row{1, 1, false, 1}, Row{0.5f, 1, false, 0.5}, Row{0.5f, 0.5f, false, 0.25},
                       Row{0.5f, 0.5f, true, 0.5}, Row{0, 1, false, 0}}) {
    SCOPED_TRACE(::testing::Message() << r.outer << " " << r.inner << " " << r.ignoreParents);
    World w;
    setScreen(40, 40);
    auto& c = makeCanvas();
    auto& outer = makeRect("outer", c, {0, 0}, {40, 40});
    outer.addComponent<CanvasGroup>().alpha = r.outer;
    auto& inner = makeRect("inner", outer, {0, 0}, {40, 40});
    auto& g = inner.addComponent<CanvasGroup>();
    g.alpha = r.inner;
    g.ignoreParentGroups = r.ignoreParents;
    box("white", inner, {0, 0}, {20, 20}, Color::white());
    // The white box has 400 pixels. At a share of 0.25 a channel is about 64 of 255, which sums to
    // 100.4 instead of 100; the tolerance takes up such rounding.
    EXPECT_NEAR(inkOf(drawScreen()).amount, 400 * r.share, 2);
  }
}

TEST(CanvasRenderer, InactiveObjectsDisabledGraphicsAndCanvasesAreNotDrawn) {
  World w;
  setScreen(40, 40);
  auto& c = makeCanvas();
  auto& a = box("a", c, {-10, 0}, {10, 10}, Color::white());
  auto& b = box("b", c, {10, 0}, {10, 10}, Color::white());
  auto& inner = makeRect("inner", c, {0, 10}, {10, 10});
  inner.addComponent<Canvas>();
  box("c", inner, {0, 0}, {10, 10}, Color::white());
  EXPECT_EQ(inkOf(drawScreen()).count, 300);
  // Each box is hidden in its own way: inactive object, disabled graphic, disabled nested canvas.
  a.gameObject().setActive(false);
  b.setEnabled(false);
  inner.getComponent<Canvas>()->setEnabled(false);
  EXPECT_TRUE(inkOf(drawScreen()).none());
  c.getComponent<Canvas>()->setEnabled(false);
  // Switched on again so that the root canvas is the one thing hiding it; with b still off the
  // check would prove nothing.
  b.setEnabled(true);
  EXPECT_TRUE(inkOf(drawScreen()).none());  // the root canvas is off
}

TEST(CanvasRenderer, AScrollViewCutsItsContentToItsView) {
  World w;
  setScreen(60, 60);
  auto& c = makeCanvas();
  // Without a viewport: its own rectangle (pixels 20..39).
  auto& view = makeRect("view", c, {0, 0}, {20, 20});
  view.addComponent<ScrollRect>();
  box("content", view, {0, 0}, {60, 60}, Color::white());
  Ink ink = inkOf(drawScreen());
  EXPECT_EQ(std::tuple(ink.x0, ink.y0, ink.x1, ink.y1), std::tuple(20, 20, 39, 39));
  // A viewport below it (pixels 25..34) cuts what is below the viewport.
  auto& port = makeRect("viewport", view, {0, 0}, {10, 10});
  // With a viewport set, the view's own rectangle stops cutting: its direct child now fills all 60
  // pixels, and what hangs below the viewport is cut instead.
  view.getComponent<ScrollRect>()->viewport = &build::rect(port);
  box("port content", port, {0, 0}, {60, 60}, {1, 0, 0, 1});
  const PixelBuffer& p = drawScreen();
  ink = inkOf(p);
  EXPECT_EQ(std::tuple(ink.x0, ink.y0, ink.x1, ink.y1), std::tuple(0, 0, 59, 59));  // the first
  EXPECT_EQ(p.get8(30, 30), bytes(255, 0, 0));
  EXPECT_EQ(p.get8(24, 30), bytes(255, 255, 255));

  // What is cut away is not hit either: the pointer finds what is drawn there.
  w.frame();
  auto& events = w.engine().service<EventSystem>();
  EXPECT_EQ(events.raycast({30, 30})->name(), "port content");  // inside the viewport
  EXPECT_EQ(events.raycast({30, 45})->name(), "content");       // the later content is cut here
}

// A scroll view inside another is cut to both views, not to its own rectangle alone.
TEST(CanvasRenderer, AScrollViewInsideAnotherIsCutToBothViews) {
  World w;
  setScreen(60, 60);
  auto& c = makeCanvas();
  auto& outer = makeRect("outer", c, {0, 0}, {20, 20});  // pixels 20..39
  outer.addComponent<ScrollRect>();
  auto& inner = makeRect("inner", outer, {10, 0}, {20, 20});  // x 30..49
  inner.addComponent<ScrollRect>();
  box("content", inner, {0, 0}, {60, 60}, Color::white());
  Ink ink = inkOf(drawScreen());
  // Inner covers x 30 to 49 and outer x 20 to 39, which leaves 30 to 39; both cover y 20 to 39.
  EXPECT_EQ(std::tuple(ink.x0, ink.y0, ink.x1, ink.y1), std::tuple(30, 20, 39, 39));
}

TEST(CanvasRenderer, EffectsDrawTheShapeAgainUnderIt) {
  World w;
  setScreen(40, 40);
  auto& c = makeCanvas();
  auto& shadowed = box("shadowed", c, {-10, 0}, {10, 10}, Color::white());  // x 5..14, y 15..24
  auto& shadow = shadowed.gameObject().addComponent<Shadow>();
  shadow.effectColor = {1, 0, 0, 1};
  // Moves the copy to x 7 to 16 and y 13 to 22, as y counts upwards; (16, 14) is in the copy but
  // outside the white box.
  shadow.effectDistance = {2, -2};
  auto& outlined = box("outlined", c, {10, 0}, {10, 10}, Color::white());  // x 25..34
  auto& outline = outlined.gameObject().addComponent<Outline>();
  outline.effectColor = {0, 0, 1, 1};
  outline.effectDistance = {1, 1};
  const PixelBuffer& p = drawScreen();
  EXPECT_EQ(p.get8(10, 20), bytes(255, 255, 255));  // the graphic on top
  EXPECT_EQ(p.get8(16, 14), bytes(255, 0, 0));      // right and below
  EXPECT_EQ(p.get8(4, 20), bytes(0, 0, 0));         // nothing to the left
  // One pixel beyond each side of the box, whose rows are 15 to 24: a distance of 1 puts a ring
  // one pixel wide around it.
  for (auto [x, y] : {std::pair{24, 20}, {35, 20}, {30, 14}, {30, 25}})
    EXPECT_EQ(p.get8(x, y), bytes(0, 0, 255)) << x << "," << y;
}

TEST(CanvasRenderer, TheCanvasSkeletonDrawsItsBoundsInItsColour) {
  World w;
  setScreen(40, 40);
  auto& c = makeCanvas();
  auto& o = makeRect("hero", c, {0, 0}, {10, 6});
  o.addComponent<SkeletonGraphic>().color = {0, 1, 1, 1};
  const Ink ink = inkOf(drawScreen());
  // 10 x 6 pixels, all inked: the skeleton is drawn as a solid rectangle.
  EXPECT_EQ(ink.count, 60);
  EXPECT_EQ(drawScreen().get8(20, 20), bytes(0, 255, 255));
}

TEST(CanvasRenderer, TheScreenCaptureHasTheCanvasesARenderTextureReadDoesNot) {
  World w;
  setScreen(8, 8);
  auto target = RenderTexture::create(8, 8);
  auto& offscreen = orthoCamera(target, 1, {0, 0, 1, 1});
  box("over everything", makeCanvas(), {0, 0}, {8, 8}, {1, 0, 0, 1});
  box("on the offscreen camera", cameraCanvas(offscreen, 0), {0, 0}, {8, 8}, {0, 1, 0, 1});
  w.frame();
  EXPECT_EQ(ScreenCapture::captureScreenshotAsTexture()->getPixel(4, 4), Color(1, 0, 0, 1));
  // Chooses the texture that readPixels copies from. The target holds the blue of its camera's
  // background, without the green canvas that names that camera, while the screen above showed the
  // red overlay.
  RenderTexture::setActive(target);
  auto read = Texture2D::create(8, 8);
  read->readPixels({0, 0, 8, 8}, 0, 0);
  EXPECT_EQ(read->getPixel(4, 4), Color(0, 0, 1, 1));
}

// Every kind of element on one small screen, against the picture kept beside this
// test (SE_WRITE_REFERENCE=1 writes it anew; a mismatch leaves canvas-actual.png).
TEST(CanvasRenderer, ASmallScreenOfEveryElementMatchesItsReferencePicture) {
  World w;
  setScreen(160, 120);
  auto& canvas = makeCanvas();
  auto panelSprite = spriteOf(8, 8,
                              [](int x, int y) {
                                // The edge is two texels wide on each side, the same as the border
                                // given below, so slicing stretches the light 4 x 4 middle and
                                // keeps the frame's width.
                                const bool edge = x < 2 || y < 2 || x > 5 || y > 5;
                                return edge ? Color(0.2f, 0.3f, 0.8f, 1) : Color(0.85f, 0.9f, 1, 1);
                              },
                              {2, 2, 2, 2});
  auto checker = spriteOf(4, 4, [](int x, int y) {
    // Integer division makes squares of 2 x 2 texels: (0, 0) gives 0 and red, (2, 0) gives 1 and
    // yellow.
    return (x / 2 + y / 2) % 2 ? Color(1, 0.8f, 0.1f, 1) : Color(0.9f, 0.2f, 0.3f, 1);
  });
  auto& panel = *makeBox("panel", canvas, {0, 0}, {150, 110}).getComponent<Image>();
  panel.sprite = panelSprite;
  panel.type = Image::Type::Sliced;

  auto& tiled = box("tiled", canvas, {-50, 30}, {40, 30}, Color::white());
  tiled.sprite = checker;
  tiled.type = Image::Type::Tiled;
  auto& pie = box("pie", canvas, {0, 30}, {30, 30}, {0.1f, 0.7f, 0.2f, 1});
  pie.type = Image::Type::Filled;
  pie.setFillAmount(0.7f);
  auto& bar = box("bar", canvas, {50, 36}, {40, 10}, {0.9f, 0.5f, 0.1f, 1});
  bar.type = Image::Type::Filled;
  bar.fillMethod = Image::FillMethod::Horizontal;
  bar.setFillAmount(0.6f);
  auto& raw = makeRect("raw", canvas, {50, 20}, {40, 10}).addComponent<RawImage>();
  raw.texture = checker->texture();
  raw.uvRect = {0, 0, 4, 1};

  auto& title = makeRect("title", canvas, {0, -8}, {140, 24}).addComponent<Text>();
  title.text = "Surprise Eggs!";
  title.fontSize = 18;
  title.alignment = TextAnchor::MiddleCenter;
  title.color = {1, 0.85f, 0.2f, 1};
  title.gameObject().addComponent<Shadow>().effectDistance = {1, -1};
  auto& body = makeRect("body", canvas, {-35, -36}, {70, 28}).addComponent<Text>();
  body.text = "words wrap in a box";
  body.fontSize = 11;
  body.gameObject().addComponent<Outline>().effectColor = {1, 1, 1, 0.8f};

  auto& view = makeRect("view", canvas, {35, -36}, {60, 28});
  view.addComponent<ScrollRect>();
  view.addComponent<CanvasGroup>().alpha = 0.6f;
  // Cut by the view on the left, top and bottom, it ends 10 pixels short of the right edge. The
  // hero stands across that end, partly over the item and partly beyond it.
  box("item", view, {-10, 0}, {60, 60}, {0.6f, 0.1f, 0.8f, 1});
  makeRect("hero", view, {20, 0}, {12, 40}).addComponent<SkeletonGraphic>().color = {0, 0.8f, 0.8f,
                                                                                     1};

  w.frame();
  const PixelBuffer& shot = drawScreen();
  const auto file = std::filesystem::path(SE_DEFAULT_ASSETS_DIR).parent_path() / "tests" /
                    "engine" / "ui" / "reference" / "canvas.png";
  // PNG stores its rows from the top, so the pixels are taken in that order for writing and
  // comparing.
  const std::vector<std::uint8_t> actual = shot.toRgba8TopDown();
  // The variable counts when it is set at all, whatever its value. The run then goes on to read
  // back the file it has just written.
  if (std::getenv("SE_WRITE_REFERENCE")) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is opened for reading; the encoded bytes also live until then.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(encodePng(160, 120, actual).data()),
               static_cast<std::streamsize>(encodePng(160, 120, actual).size()));
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "no reference picture at " << file;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<std::uint8_t> bytesIn((std::istreambuf_iterator<char>(in)), {});
  auto reference = decodePng(bytesIn);
  ASSERT_TRUE(reference);
  // The loop below indexes the reference by the size of the actual picture, so the sizes have to
  // match first.
  ASSERT_EQ(reference->width, 160);
  ASSERT_EQ(reference->height, 120);
  // Glyph rasterising may differ a little between FreeType builds.
  long long total = 0;
  int worst = 0;
  for (std::size_t i = 0; i < actual.size(); ++i) {
    const int d = std::abs(actual[i] - reference->rgba[i]);
    total += d;
    worst = std::max(worst, d);
  }
  const double mean = static_cast<double>(total) / static_cast<double>(actual.size());
  // The mean catches broad drift and the worst value a strong local change. With 160 x 120 x 4 =
  // 76800 bytes, 400 bytes off by 96 give a mean of exactly 0.5 and pass, while a single byte off
  // by 97 fails. The picture is written before the checks that report the mismatch.
  if (mean > 0.5 || worst > 96) {
    const auto png = encodePng(160, 120, actual);
    std::ofstream("canvas-actual.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
  EXPECT_LE(mean, 0.5);
  EXPECT_LE(worst, 96);
}

}  // namespace
}  // namespace engine::testing
