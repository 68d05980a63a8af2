// The layer protocol, the themes' timings and each tool by touch, on the egg templates with
// the play controller and the level shell around them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "game/collection/DragPartController.h"
#include "game/collection/HeroScript.h"
#include "game/components/AnimScript.h"
#include "game/egg/EggOpener.h"
#include "game/egg/tools/HammerEggJoystick.h"
#include "game/scenes/EggTemplates.h"
#include "game/shell/UIController.h"
#include "support/World.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::testing::World;

// The play controller, the level shell with its cameras and holding place, and a hero
// without parts whose reveal shows its ghost.
struct Bench : ::testing::Test {
  World w;
  DragPartController* play = nullptr;
  CoreGameplay_Controller* level = nullptr;
  SceneObject* ghost = nullptr;

  Bench() {
    defineEggTemplates(w.engine().templates());
    auto& shell = SceneObject::create("Level");
    level = &shell.addComponent<CoreGameplay_Controller>();
    level->draftPos = &SceneObject::create("DraftPos").transform();
    auto& ui = SceneObject::create("UICamera").addComponent<engine::Camera>();
    ui.orthographic = true;
    level->cameraUI = &ui;
    SceneObject::create("Hub").addComponent<UIController>();
    play = &SceneObject::create("Play").addComponent<DragPartController>();
    auto& hero = SceneObject::create("Hero").addComponent<HeroScript>();
    ghost = &SceneObject::create("Ghost", &hero.gameObject());
    ghost->setActive(false);
    hero.partList_Transparent = &ghost->transform();
    play->heroScriptCurrent = engine::Ref<HeroScript>(hero);
    w.frame();
  }
  template <class Theme>
  Theme& egg(EggType theme) {
    SceneObject* root =
        w.engine().templates().instantiate("Egg_" + std::string(engine::enumName(theme)));
    w.frame();
    root->transform().localScale = engine::Vector3(1.0f);  // as opened
    return *root->getComponent<Theme>();
  }
  double now() { return w.time().gameTime; }
  // Game seconds from now until `done`, in frames; -1 when it takes longer than `limit`.
  double secondsUntil(const std::function<bool()>& done, double limit = 5.0) {
    const double from = now();
    while (!done()) {
      if (now() - from > limit) return -1;
      w.frame();
    }
    return now() - from;
  }
};

// --- the layer protocol ---------------------------------------------------------------

TEST_F(Bench, ALayerReportsItsLengthInWholeSecondsHalvesToEven) {
  struct Row {
    int layer;
    double seconds;
    int reported;
  };
  auto& t = egg<EggScript_Trans>(EggType::Trans);
  for (const Row& r : {Row{1, 2.5, 2}, Row{3, 3.5, 4}}) {
    SCOPED_TRACE(r.layer);
    // The timer's ends as the layer's start and end set them, a whole number of frames apart.
    if (r.layer == 1) t.activeActionStep_1();
    if (r.layer == 3) t.activeActionStep_3();
    play->timeCountAction_Start = 10.0f;
    if (r.layer == 1) t.doneActionStep_1();
    if (r.layer == 3) t.doneActionStep_3();
    play->timeCountAction_End = 10.0f + static_cast<float>(r.seconds);
    EXPECT_EQ(play->getTimeCountAction(), r.reported);
  }
}

TEST_F(Bench, ALayerStartStampsTheBreakWithWholeRealSecondsAndNeedsGameTime) {
  auto& t = egg<EggScript_Trans>(EggType::Trans);
  w.advance(12.9 - w.time().realTime);
  t.activeActionStep_1();
  EXPECT_EQ(play->time_ad_break_open, 12);

  auto& other = egg<EggScript_Trans>(EggType::Trans);
  const float started = play->timeCountAction_Start;
  w.time().timeScale = 0;
  other.startActionEgg();
  w.frames(60);
  EXPECT_TRUE(other.isInvoking("activeActionStep_1"));
  EXPECT_EQ(play->timeCountAction_Start, started) << "no layer starts while time stands";
  w.time().timeScale = 1;
  EXPECT_NEAR(secondsUntil([&] { return play->timeCountAction_Start != started; }), 0.1, 0.02);
}

// --- the themes' timings ----------------------------------------------------------------

TEST_F(Bench, TheDinoSecondLayerArmsHalfASecondAndAStepAfterTheFirstEnds) {
  auto& t = egg<EggScript_Dino>(EggType::Dinosaurs);
  t.activeActionStep_1();
  w.advance(1.0);
  play->time_ad_break_open = 0;
  const float before = play->timeCountAction_Start;
  t.doneActionStep_1();
  EXPECT_NE(play->time_ad_break_open, 0) << "the start hook runs at once";
  const double armed = secondsUntil([&] { return play->timeCountAction_Start != before; });
  EXPECT_GE(armed, 0.5);
  EXPECT_LE(armed, 0.5 + 0.04);
  EXPECT_TRUE(t.hammerEggJoystick->isActiveHammer);
  EXPECT_NEAR(t.scaleTransformStep_2->localScale.x, 1.5f, 1e-4f);
}

TEST_F(Bench, TheMonsterThirdLayerArmsAStepAndQuarterSecondsLater) {
  auto& t = egg<EggScript_Monster>(EggType::Monster);
  const float before = play->timeCountAction_Start;
  t.activeActionStep_3();
  const double armed = secondsUntil([&] { return play->timeCountAction_Start != before; });
  EXPECT_GE(armed, 0.45);
  EXPECT_LE(armed, 0.45 + 0.04);
  EXPECT_TRUE(t.dragProcessEgg_Step_3->gameObject().activeSelf());
}

TEST_F(Bench, ThePrincessSecondLayerStartsAfterTheFirstShellHasDropped) {
  auto& t = egg<EggScript_Princess>(EggType::Princess);
  t.eggStep_1->gameObject().setActive(true);  // as the hand-off shows it
  t.startActionEgg();
  w.advance(0.2);
  t.doneActionStep_1();
  const double started =
      secondsUntil([&] { return t.dragProcessEgg_Step_2->gameObject().activeSelf(); });
  // Two steps, 0.1 + 1 s, a step, then 0.5 + 0.5 s.
  EXPECT_GE(started, 2.1);
  EXPECT_LE(started, 2.1 + 0.08);
  EXPECT_TRUE(t.eggStep_1->gameObject().activeSelf());
  EXPECT_NEAR(secondsUntil([&] { return !t.eggStep_1->gameObject().activeSelf(); }), 1.0, 0.02);
}

TEST_F(Bench, TheDragonHammerStaysHiddenUntilHalfASecondIntoTheThirdLayer) {
  auto& t = egg<EggScript_Dragon>(EggType::Dragon);
  auto& hammer = t.hammerEggJoystick->hammerObject->gameObject();
  hammer.setActive(true);
  t.activeActionStep_1();
  EXPECT_FALSE(hammer.activeSelf());
  t.doneActionStep_1();
  w.advance(0.5);
  EXPECT_FALSE(hammer.activeSelf());
  t.doneActionStep_2();
  const double third = secondsUntil([&] { return t.hammerEggJoystick->isActiveHammer; });
  EXPECT_NEAR(third, 0.5, 0.02);
  EXPECT_FALSE(hammer.activeSelf());
  EXPECT_NEAR(secondsUntil([&] { return hammer.activeSelf(); }), 0.5, 0.02);
}

TEST_F(Bench, TheTurningRevealsCallOpenEggWhileTheTurnStillRuns) {
  for (EggType theme : {EggType::Zoos, EggType::SuperHero, EggType::Trans}) {
    SCOPED_TRACE(engine::enumName(theme));
    EggScript* e = nullptr;
    if (theme == EggType::Zoos) e = &egg<EggScript_Basic>(theme);
    if (theme == EggType::SuperHero) e = &egg<EggScript_SuperHero>(theme);
    if (theme == EggType::Trans) e = &egg<EggScript_Trans>(theme);
    ghost->setActive(false);
    if (theme == EggType::Zoos) static_cast<EggScript_Basic*>(e)->doneActionStep_3();
    if (theme == EggType::SuperHero) static_cast<EggScript_SuperHero*>(e)->doneActionStep_3();
    if (theme == EggType::Trans) static_cast<EggScript_Trans*>(e)->doneActionStep_3();
    ASSERT_GE(secondsUntil([&] { return ghost->activeSelf(); }), 0.1);
    auto& pivot = *e->eggStep_3_Rotate;
    EXPECT_TRUE(engine::tween::isTweening(pivot));
    const float z = pivot.transform().eulerAngles().z;
    EXPECT_GT(z, 0.0f);
    EXPECT_LT(z, 180.0f);
    w.advance(2.5);
  }
}

// --- the tools by touch ----------------------------------------------------------------

// A drag point of the basic egg's first series, driven by the pointer.
struct DragBench : Bench {
  EggScript_Basic* t = nullptr;
  DragActionPoint* point = nullptr;
  engine::Vector2 start{0.0f};
  int scrubs = 0, dones = 0;
  std::vector<std::string> order;

  void arm() {
    t = &egg<EggScript_Basic>(EggType::Zoos);
    t->eggStep_1->gameObject().setActive(true);  // as the hand-off shows it
    t->activeActionStep_1();
    w.frames(3);
    point = t->dragProcessEgg_Step_1->transform()
                .child(0)
                ->gameObject()
                .getComponent<DragActionPoint>();
    point->actionEvent.add([this] { order.push_back("scrub " + std::to_string(point->process)); });
    point->doneActionEvent.add([this] { order.push_back("done"); });
    start = *testing::EggOpener::screenPoint(point->startPointTransform->gameObject());
  }
  // Presses at the start marker and moves past the drag threshold, so the moves that
  // follow count from there.
  void begin() {
    w.pointerDown(start.x, start.y);
    w.pointerMove(start.x + 12.0f, start.y);
    w.pointerMove(start.x + 12.0f, start.y);
    order.clear();
  }
  void moveDown(float px) {
    const auto p = w.engine().input().pointerPosition();
    w.pointerMove(p.x, p.y - px);
  }
};

TEST_F(DragBench, ProgressFollowsThePathWithOneSidedBoundsAndADeadZone) {
  struct Row {
    const char* name;
    std::vector<float> downPx;  // each a pointer move, towards the end marker when positive
    float process;
  };
  const Row rows[] = {
      {"half the path", {150.0f}, 0.5f},
      {"a pixel or less moves nothing", {1.0f, 1.0f, 0.5f}, 0.0f},
      {"back below the start", {-90.0f}, -0.3f},
      {"forward from below the start lifts to 0", {-90.0f, 30.0f}, 0.0f},
      {"back from half way", {150.0f, -60.0f}, 0.3f},
  };
  arm();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    point->setupStart();
    begin();
    for (float px : r.downPx) moveDown(px);
    EXPECT_NEAR(point->process, r.process, 1e-4f);
    EXPECT_EQ(point->pixelPerUnit, 1.0f);
    w.pointerUp();
    if (r.name == rows[1].name) EXPECT_TRUE(order.empty()) << "no event for a still pointer";
  }
}

TEST_F(DragBench, TheMoveThatFinishesScrubsThenReports) {
  arm();
  begin();
  moveDown(200.0f);
  order.clear();
  moveDown(150.0f);
  ASSERT_EQ(order.size(), 2u);
  EXPECT_EQ(order[0].rfind("scrub 1.16", 0), 0u) << order[0];
  EXPECT_EQ(order[1], "done");
  EXPECT_FALSE(point->gameObject().activeSelf());
  w.pointerUp();
}

// A step ended short of its clip's end plays the rest at five times speed before the next
// step; one ended within 0.05 of the end goes straight on, its clip still frozen.
TEST_F(DragBench, AStepEndedShortOfItsClipsEndPlaysTheRestFiveTimesFaster) {
  struct Row {
    const char* name;
    float target;
    float downPx;  // the one move that finishes, from the start marker
    bool playsOut;
  };
  const Row rows[] = {
      {"ended at 0.53", 0.5f, 160.0f, true},
      {"ended at 0.91", 0.9f, 272.0f, true},
      {"ended at 0.97", 0.9f, 290.0f, false},
      {"ended past the end", 1.0f, 350.0f, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    arm();
    DragAnimProcess& series = *t->dragProcessEgg_Step_1;
    engine::Animator& anim = *series.animScriptCurrent->mainAnim;
    const float length = series.animScriptCurrent->getDurationClipByName("Egg_Basic_Step_1_Step_0");
    ASSERT_GT(length, 0.0f);
    point->valueTarget = r.target;
    double doneAt = -1, nextAt = -1;
    float timeAtNext = -1, speedAtNext = -1;
    point->doneActionEvent.add([&] { doneAt = now(); });
    series.eventDoneStep.add([&] {
      nextAt = now();
      timeAtNext = anim.time();
      speedAtNext = anim.speed;
    });
    begin();
    moveDown(r.downPx);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order[1], "done");
    // The finishing move scrubbed first: the clip frozen at that progress.
    const float scrubbed = point->process * length;
    EXPECT_TRUE(anim.isName("Egg_Basic_Step_1_Step_0"));
    EXPECT_NEAR(anim.time(), scrubbed, 1e-3f);
    EXPECT_EQ(anim.speed, 0.0f);
    w.pointerUp();
    ASSERT_GE(secondsUntil([&] { return nextAt >= 0; }), 0.0);
    const double step = w.time().fixedStep;
    const double playOut = r.playsOut ? length * (1.0f - point->process) / 5.0f : 0.0;
    EXPECT_GT(nextAt - doneAt, playOut - 1e-6);
    EXPECT_LE(nextAt - doneAt, playOut + 3 * step + 1e-6);
    if (r.playsOut) {
      EXPECT_EQ(speedAtNext, 5.0f);
      EXPECT_GE(timeAtNext, 0.99f * length) << "the rest of the clip played out";
    } else {
      EXPECT_EQ(speedAtNext, 0.0f);
      EXPECT_NEAR(timeAtNext, scrubbed, 1e-3f) << "no play-out";
    }
    // The next step's clip shows frozen at its start when its drag area shows.
    auto& next = series.transform().child(1)->gameObject();
    EXPECT_NEAR(secondsUntil([&] { return next.activeSelf(); }), 0.5, 0.04);
    EXPECT_TRUE(anim.isName("Egg_Basic_Step_1_Step_1"));
    EXPECT_NEAR(anim.time(), 0.0f, 1e-3f);
    EXPECT_EQ(series.currentStep, 1);
  }
}

// The basic egg's third layer: the generic hold opener.
TEST_F(Bench, AHoldOpensOnlyAfterAFullPressAndAReleaseCancelsIt) {
  auto& t = egg<EggScript_Basic>(EggType::Zoos);
  EggHoldOpen& hold = *t.eggHoldOpen;
  t.activeActionStep_3();
  w.frame();
  const auto at = *testing::EggOpener::screenPoint(hold.eventTrigger->gameObject());
  auto press = [&](double seconds) {
    w.pointerDown(at.x, at.y);
    w.advance(seconds);
    w.pointerUp();
  };
  press(0.25);  // before half time
  EXPECT_TRUE(hold.textHint->activeSelf());
  EXPECT_TRUE(hold.isActiveHold);
  press(0.5);  // after half time
  EXPECT_FALSE(hold.textHint->activeSelf());
  EXPECT_FALSE(hold.handHintHold->activeSelf());
  EXPECT_TRUE(hold.isActiveHold) << "released early: nothing opens";
  // A second press restarts the hold: the full time counts again from it.
  w.pointerDown(at.x, at.y);
  w.advance(0.5);
  w.pointerUp();
  w.pointerDown(at.x, at.y);
  w.advance(0.6);
  EXPECT_TRUE(hold.isActiveHold);
  w.advance(0.3);
  EXPECT_FALSE(hold.isActiveHold) << "the opening began";
  w.pointerUp();
  EXPECT_NEAR(secondsUntil([&] { return ghost->activeSelf(); }), 0.6 + 0.02, 0.1);
  press(1.0);  // after the opening: nothing more
  EXPECT_FALSE(hold.eventTrigger->gameObject().activeSelf());
}

TEST_F(Bench, TheFireHoldFinishesOnlyWhenTheFingerLifts) {
  auto& t = egg<EggScript_Dragon>(EggType::Dragon);
  EggDragon_HoldOpen_Step_2& fire = *t.eggHoldOpen;
  t.activeActionStep_2();
  w.frame();
  const auto at = *testing::EggOpener::screenPoint(fire.eventTrigger->gameObject());
  const engine::Color start = fire.materialDark->color();
  w.pointerDown(at.x, at.y);
  w.advance(1.9);
  w.pointerUp();
  EXPECT_FALSE(fire.isDoneAction);
  const engine::Color partly = fire.materialDark->color();
  EXPECT_LT(partly.r, start.r);
  EXPECT_GT(partly.r, fire.targetColor.r) << "left partly dark";
  EXPECT_FALSE(t.eggStep_3->gameObject().activeSelf());

  const float ended = play->timeCountAction_End;
  w.pointerDown(at.x, at.y);
  w.advance(2.2);
  EXPECT_TRUE(fire.isDoneAction);
  EXPECT_TRUE(t.eggStep_3->gameObject().activeSelf());
  w.advance(1.0);
  EXPECT_EQ(play->timeCountAction_End, ended) << "held on: the layer goes on";
  w.pointerUp();
  const double done = secondsUntil([&] { return play->timeCountAction_End != ended; });
  EXPECT_GE(done, 0.25);
  EXPECT_LE(done, 0.25 + 0.04);
}

TEST_F(Bench, FourBatTapsHalfASecondApartStunTheEggAndAPauseStartsTheCountAgain) {
  auto& t = egg<EggScript_Monster>(EggType::Monster);
  EggMonster_Step_1_Tap& bat = *t.eggMonster_Step_1_Tap;
  t.activeActionStep_1();
  w.frame();
  const auto at = *testing::EggOpener::screenPoint(*t.buttonTap);
  auto tap = [&] { w.tap(at.x, at.y); };
  for (int i = 0; i < 3; ++i) {
    tap();
    w.advance(0.5);
  }
  EXPECT_EQ(bat.countTap, 3);
  w.advance(2.0);
  EXPECT_EQ(bat.countTap, 0);
  tap();
  w.advance(0.5);
  EXPECT_EQ(bat.countTap, 1);
  tap();  // while that tap plays: nothing
  tap();
  w.advance(0.5);
  EXPECT_LE(bat.countTap, 2);
  w.advance(2.0);
  for (int i = 0; i < 4; ++i) {
    tap();
    w.advance(0.5);
  }
  EXPECT_FALSE(bat.isActiveTap);
  w.advance(0.3);
  EXPECT_TRUE(bat.effectStun->activeSelf());
  tap();  // after the series: ignored
  EXPECT_EQ(bat.countTap, 4);
  EXPECT_FALSE(t.textHintTap->activeSelf());
}

TEST_F(Bench, TheKnifeTurnsOnlyForDragsThatStartInItsBand) {
  auto& t = egg<EggScript_Monster>(EggType::Monster);
  EggMonster_Step_2& knife = *t.eggMonster_Step_2;
  t.eggStep_2->gameObject().setActive(true);  // shown by the first layer
  t.activeActionStep_2();
  w.advance(0.6);
  ASSERT_TRUE(knife.isActiveRotate);
  const engine::Vector2 screen = testing::EggOpener::screenSize();
  auto pressAt = [&](float y) {
    for (int i = 0; i < 5 && !knife.isHold; ++i) {
      w.pointerDown(screen.x * 0.2f, y);
      if (!knife.isHold) w.pointerUp();
    }
  };
  // The user-interface camera's default view is 10 units high: a press near its top edge
  // is within 7 units of its centre, one far above the screen is not.
  pressAt(screen.y * 40.0f);
  EXPECT_FALSE(knife.isHold);
  w.pointerUp();
  pressAt(screen.y * 0.5f);
  ASSERT_TRUE(knife.isHold);
  const float before = knife.rotateTransform->localEulerAngles().y;
  // A fast move turns by speedRotate x interpolates at most in one physics step.
  w.pointerMove(screen.x * 0.9f, screen.y * 0.5f);
  float turned = before - knife.rotateTransform->localEulerAngles().y;
  if (turned < -180.0f) turned += 360.0f;
  EXPECT_GT(turned, 0.0f);
  EXPECT_LE(turned, knife.speedRotate * knife.interpolates + 1e-3f);
  w.pointerUp();
  EXPECT_FALSE(knife.isHold);
}

// The turn and the release as a blow's end decides them, from the parts left attached
// (the others knocked off and gone).
TEST_F(Bench, TheHammerTurnsBelowSixFrontPartsAndReleasesBelowTenInAll) {
  struct Row {
    const char* name;
    int front, back;  // attached parts facing the camera and behind the centre
    bool turnedBefore;
    bool turns, releases;
  };
  const Row rows[] = {
      {"six in front", 6, 12, false, false, false},
      {"five in front", 5, 12, false, true, false},
      {"none left, not turned yet: only the turn", 0, 0, false, true, false},
      {"turned, ten left", 4, 6, true, false, false},
      {"turned, nine left", 4, 5, true, false, true},
      {"turned, nine left all behind", 0, 9, true, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    auto& t = egg<EggScript_Basic>(EggType::Zoos);
    HammerEggJoystick& hammer = *t.hammerEggJoystick;
    EXPECT_EQ(hammer.targetRotate, 6);
    EXPECT_EQ(hammer.targetDoneSmash, 10);
    t.eggStep_2->gameObject().setActive(true);  // as the first layer shows it
    hammer.activeHammer(true, &t);
    w.advance(0.6);
    ASSERT_TRUE(hammer.hammerObject->gameObject().activeSelf());
    hammer.isRotate = r.turnedBefore;
    const float centre = hammer.centerEggPoint->position().z;
    int front = 0, back = 0;
    std::vector<engine::Rigidbody*> attached;
    for (const auto& part : hammer.eggPartRigidbodies) {
      const bool isFront = part->position().z <= centre;
      const bool keep = isFront ? front++ < r.front : back++ < r.back;
      part->gameObject().setActive(keep);
      if (keep) attached.push_back(part.get());
    }
    ASSERT_EQ(front, 12);
    ASSERT_EQ(back, 12);
    const engine::Vector3 facing = t.eggStep_2_Rotate->transform().forward();
    hammer.checkRotateEgg();
    EXPECT_EQ(hammer.isRotate, r.turns || r.turnedBefore);
    EXPECT_EQ(!hammer.isActiveHammer, r.releases);
    for (engine::Rigidbody* part : attached) {
      EXPECT_EQ(part->isKinematic, !r.releases);
      if (!r.releases) continue;
      // A whole number from 4 to 7 times a unit direction, over the part's mass.
      const float impulse = glm::length(part->velocity()) * part->mass;
      EXPECT_NEAR(impulse, std::round(impulse), 1e-3f);
      EXPECT_GE(std::round(impulse), 4.0f);
      EXPECT_LE(std::round(impulse), 7.0f);
    }
    bool doneFired = false;
    hammer.eventDone.add([&] { doneFired = true; });
    w.advance(0.25 + 0.7 + 0.1);
    // A half turn about the vertical: the pivot faces the other way.
    const float facingNow = glm::dot(t.eggStep_2_Rotate->transform().forward(), facing);
    EXPECT_NEAR(facingNow, r.turns ? -1.0f : 1.0f, 1e-3f);
    EXPECT_EQ(doneFired, r.releases);
    EXPECT_EQ(hammer.hammerObject->gameObject().activeSelf(), !r.releases);
    engine::destroy(t.gameObject());
    w.frame();
  }
}

// Runs a check after every frame's updates.
class LateProbe : public engine::Component {
  ENGINE_TYPE(LateProbe, engine::Component)

 public:
  std::function<void()> each;
  void lateUpdate() override {
    if (each) each();
  }
};

// Sideways drags until the knife is done: one cut at a time, however many parts pass the
// box meanwhile, and the tool finishes at the first cut that leaves seven parts or fewer.
TEST_F(Bench, TheKnifeCutsOneAtATimeAndFinishesWhenSevenPartsAreLeft) {
  auto& t = egg<EggScript_Monster>(EggType::Monster);
  EggMonster_Step_2& knife = *t.eggMonster_Step_2;
  t.eggRigidbody->isKinematic = true;         // as the opening holds it
  t.eggStep_2->gameObject().setActive(true);  // shown by the first layer
  t.activeActionStep_2();
  const std::vector<engine::Ref<engine::Rigidbody>> parts = knife.eggPartRigidbodies;
  ASSERT_EQ(parts.size(), 12u);
  auto attachedInBox = [&] {
    for (const auto& part : knife.eggPartRigidbodies) {
      if (!part || !part->isKinematic) continue;
      const engine::Vector3 p = part->position();
      if (knife.borderDetect_X_Left->position().x <= p.x &&
          p.x <= knife.borderDetect_X_Right->position().x &&
          knife.borderDetect_Y_Left->position().y <= p.y &&
          p.y <= knife.borderDetect_Y_Right->position().y &&
          knife.borderDetect_Z_Left->position().z <= p.z &&
          p.z <= knife.borderDetect_Z_Right->position().z)
        return true;
    }
    return false;
  };
  struct Cut {
    double start = 0;
    std::size_t partsLeft = 0;  // when it has ended
    bool spinningAfter = true;
  };
  std::vector<Cut> cuts;
  int bladeOns = 0, hitsDuringCut = 0;
  std::size_t mostCutsAtOnce = 0;
  double finishedAt = -1;
  bool wasCutting = false, wasBlade = false;
  auto& probe = SceneObject::create("Probe").addComponent<LateProbe>();
  probe.each = [&] {
    const bool cutting = knife.isCutDowning, blade = knife.colliderKnife->enabled();
    if (cutting && !wasCutting) cuts.push_back({now()});
    if (!cutting && wasCutting) {
      cuts.back().partsLeft = knife.eggPartRigidbodies.size();
      cuts.back().spinningAfter = knife.isActiveRotate;
    }
    bladeOns += blade && !wasBlade;
    hitsDuringCut += cutting && knife.isHold && attachedInBox();
    mostCutsAtOnce = std::max(mostCutsAtOnce, knife.runningSequences());
    if (finishedAt < 0 && !knife.isActiveRotate && !cuts.empty()) finishedAt = now();
    wasCutting = cutting;
    wasBlade = blade;
  };
  const float layerEnd = play->timeCountAction_End;
  double endedAt = -1;
  testing::EggOpener opener(w);
  ASSERT_TRUE(opener.knife(knife))
      << cuts.size() << " cuts, " << knife.eggPartRigidbodies.size() << " parts left, turned to "
      << knife.rotateTransform->localEulerAngles().y;
  ASSERT_GE(secondsUntil([&] {
              if (play->timeCountAction_End != layerEnd) endedAt = now();
              return endedAt >= 0;
            }),
            0.0);
  w.advance(1.5);

  ASSERT_GE(cuts.size(), 2u);
  EXPECT_GT(hitsDuringCut, 0) << "an attached part sat in the box during a cut";
  EXPECT_EQ(mostCutsAtOnce, 1u) << "a box hit during a cut started another";
  EXPECT_EQ(bladeOns, static_cast<int>(cuts.size()));
  for (std::size_t i = 1; i < cuts.size(); ++i)
    EXPECT_GE(cuts[i].start - cuts[i - 1].start, 1.1) << "cut " << i;
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    EXPECT_GE(cuts[i].partsLeft, 8u) << "cut " << i;
    EXPECT_TRUE(cuts[i].spinningAfter) << "cut " << i;
  }
  const Cut& last = cuts.back();
  EXPECT_LE(last.partsLeft, 7u);
  EXPECT_FALSE(last.spinningAfter);
  // The parts left fall away with the list kept; doneActionStep_2 0.6 s after the test.
  for (const auto& part : knife.eggPartRigidbodies) EXPECT_FALSE(part->isKinematic);
  EXPECT_NEAR(endedAt - finishedAt, 0.6, 0.04);
  // Every part cut off has been hidden 2 s after its cut.
  int hidden = 0;
  for (const auto& part : parts) hidden += !part->gameObject().activeSelf();
  EXPECT_EQ(hidden, 12 - static_cast<int>(last.partsLeft));
}

}  // namespace
}  // namespace game
