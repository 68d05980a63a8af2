/*
 * Checks the shared overlay canvas: the loading popup with its time-out and spinner, and the toast
 * with its fade and rise. Both run on real time, so the tests advance the world and look at the
 * state just before and just after a deadline. Where several deadlines follow each other, they are
 * measured from a recorded start so that frame overshoot does not add up.
 */
#include "game/kit/core/OrvCommonCanvas.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonPopupLoading.h"
#include "game/kit/core/RotateLoop.h"
#include "game/kit/core/ToastNoVideo.h"
#include "support/World.h"

namespace game {
namespace {

struct Overlay : ::testing::Test {
  engine::testing::World w;
  // The next two references are taken from this one, so the order of declaration matters.
  OrvCommonCanvas& ui = *OrvCommon::UI();
  OrvCommonPopupLoading& loading = *ui.PopupLoading;
  ToastNoVideo& toast = *ui.goToastNoVideo;

  bool shown() { return loading.gameObject().activeSelf(); }
  // Frames until `seconds` of real time have passed since `since`.
  void until(double since, double seconds) { w.advance(since + seconds - w.time().realTime); }
};

TEST_F(Overlay, CanvasHangsUnderTheCoreWithBothPartsHidden) {
  EXPECT_EQ(ui.gameObject().parent(), &OrvCommon::Instance().gameObject());
  EXPECT_EQ(OrvCommon::UI(), &ui);
  EXPECT_FALSE(shown());
  EXPECT_FALSE(toast.gameObject().activeSelf());
}

TEST_F(Overlay, TimeOutRunsInRealTimeAndTheIconFollowsTheRequest) {
  // With the time scale at zero, a time-out on scaled time would never end; the popup must still
  // vanish between 0.95 s and 1.05 s.
  w.time().timeScale = 0;
  loading.ShowLoading(true, 1.0f);
  EXPECT_TRUE(shown());
  EXPECT_TRUE(loading.IconAds->activeSelf());
  w.advance(0.95);
  EXPECT_TRUE(shown());
  w.advance(0.1);
  EXPECT_FALSE(shown());
  loading.ShowLoading(false, 1.0f);
  EXPECT_FALSE(loading.IconAds->activeSelf());
}

TEST_F(Overlay, HidingEndsThePendingTimeOut) {
  loading.ShowLoading(false, 1.0f);
  w.advance(0.5);
  loading.HideLoading();
  double again = w.time().realTime;
  loading.ShowLoading(false, 3.0f);
  until(again, 2.9);  // the first time-out would have hidden it at 1 s
  EXPECT_TRUE(shown());
  until(again, 3.05);
  EXPECT_FALSE(shown());
}

// Only HideLoading cancels a pending time-out. A second show leaves the first running, so the
// popup closes after 1 s although 3 s were asked for last.
TEST_F(Overlay, ASecondShowAddsASecondTimeOut) {
  loading.ShowLoading(false, 1.0f);
  loading.ShowLoading(false, 3.0f);
  w.advance(1.05);
  EXPECT_FALSE(shown());
}

TEST_F(Overlay, SpinnerTurnsClockwiseAt200DegreesASecond) {
  loading.ShowLoading(false, 10.0f);
  auto* spinner = loading.gameObject().getComponentInChildren<RotateLoop>();
  ASSERT_NE(spinner, nullptr);
  w.frame();  // it takes its rectangle when it starts
  float before = spinner->transform().localEulerAngles().z;
  w.advance(0.25);
  float turned = before - spinner->transform().localEulerAngles().z;
  // 200 degrees a second for 0.25 s is 50. The angle falls and may wrap: from 10 to 320 the
  // difference is -310, and adding 360 gives 50 again.
  EXPECT_NEAR(turned < 0 ? turned + 360.0f : turned, 50.0f, 0.1f);
}

struct Toast : Overlay {
  engine::Image& bg = *toast.bg;
  engine::Text& text = *toast.text;

  float y() { return bg.transform().localPosition.y; }
  void show(const char* label) {
    // The toast starts inactive and deactivates itself at the end, so it has to be activated
    // before each start.
    toast.gameObject().setActive(true);
    toast.StartShow(label);
  }
};

TEST_F(Toast, FadesInStaysThenRisesAndFadesOutAndHidesAfterThreeSeconds) {
  double start = w.time().realTime;
  show("Video is not ready yet");
  EXPECT_EQ(text.text, "Video is not ready yet");
  EXPECT_EQ(y(), 200.0f);
  EXPECT_EQ(bg.color.a, 0.0f);
  until(start, 0.55);
  EXPECT_NEAR(bg.color.a, 0.8f, 1e-4);
  EXPECT_NEAR(text.color.a, 1.0f, 1e-4);
  until(start, 1.45);
  EXPECT_EQ(y(), 200.0f);
  until(start, 2.25);  // half-way up and out
  // The rise goes from 200 to 600, so its middle is 400, where the alphas have halved from 0.8 to
  // 0.4 and from 1 to 0.5. The tolerances allow for the distance covered in a frame.
  EXPECT_NEAR(y(), 400.0f, 25.0f);
  EXPECT_NEAR(bg.color.a, 0.4f, 0.05f);
  EXPECT_NEAR(text.color.a, 0.5f, 0.05f);
  EXPECT_TRUE(toast.gameObject().activeSelf());
  until(start, 3.05);
  EXPECT_FALSE(toast.gameObject().activeSelf());
  EXPECT_NEAR(y(), 600.0f, 1e-3);
}

TEST_F(Toast, StartingAgainWhileShownRestartsAndDropsTheEarlierHide) {
  double first = w.time().realTime;
  show("first");
  until(first, 2.0);
  double second = w.time().realTime;
  show("second");
  // A restart puts position and alpha back at once, without waiting for a frame.
  EXPECT_EQ(y(), 200.0f);
  EXPECT_EQ(text.color.a, 0.0f);
  // This is about 1.3 s into the second run, which is still holding at full height 200, while the
  // first run would have ended at 3 s.
  until(first, 3.3);  // the first timeline would have hidden the toast by now
  EXPECT_TRUE(toast.gameObject().activeSelf());
  EXPECT_EQ(text.text, "second");
  EXPECT_EQ(y(), 200.0f);
  until(second, 3.05);
  EXPECT_FALSE(toast.gameObject().activeSelf());
}

}  // namespace
}  // namespace game
