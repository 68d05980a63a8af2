#pragma once
// Opens an egg through its theme's three layers by injected touch alone: drags along the
// markers, taps on shell parts through the in-game camera, holds and releases on the hold
// areas, button taps, the bat's four taps and sideways knife drags. Each layer waits for
// its tool to show what the player would touch.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/egg/EggScript_Basic.h"
#include "game/egg/EggScript_Dino.h"
#include "game/egg/EggScript_Dragon.h"
#include "game/egg/EggScript_Halloween.h"
#include "game/egg/EggScript_Monster.h"
#include "game/egg/EggScript_Princess.h"
#include "game/egg/EggScript_SuperHero.h"
#include "game/egg/EggScript_Trans.h"
#include "game/egg/tools/DragActionPoint.h"
#include "game/egg/tools/DragAnimProcess.h"
#include "game/egg/tools/EggDino_HoldOpen.h"
#include "game/egg/tools/EggDragon_HoldOpen_Step_2.h"
#include "game/egg/tools/EggDragon_Step1_Tap.h"
#include "game/egg/tools/EggHalloween_Step1_HoldOpen.h"
#include "game/egg/tools/EggHalloween_Step3_Tap.h"
#include "game/egg/tools/EggHoldOpen.h"
#include "game/egg/tools/EggMonster_Step_1_Tap.h"
#include "game/egg/tools/EggMonster_Step_2.h"
#include "game/egg/tools/EggSuperHero_Step1_Tap.h"
#include "game/egg/tools/EggTrans_Step1_HoldOpen.h"
#include "game/egg/tools/EggTrans_Step2_Tap.h"
#include "game/egg/tools/HammerEggJoystick.h"
#include "game/shell/CoreGameplay_Controller.h"
#include "support/World.h"

namespace game::testing {

class EggOpener {
 public:
  using Ref = engine::Ref<engine::SceneObject>;
  static constexpr double kPatienceSeconds = 12.0;
  static constexpr int kAttempts = 5;  // an ad may come over what the player touches

  explicit EggOpener(engine::testing::World& w) : w_(w) {}

  // Runs after each layer's touches (the layer number, 1 to 3), e.g. to look at the screen.
  std::function<void(int)> afterLayer;
  // Runs once, half-way through the second layer's touches.
  std::function<void()> midSecondLayer;

  // The egg's three layers, by touch; false (with a test failure) when one stalls.
  bool open(EggScript& egg) {
    switch (egg.eggType) {
      case EggType::Zoos: {
        auto& t = static_cast<EggScript_Basic&>(egg);
        return layer(1, [&] { return drag(*t.dragProcessEgg_Step_1); }) &&
               layer(2, [&] { return smash(*t.hammerEggJoystick); }) &&
               layer(3, [&] { return hold(t.eggHoldOpen->eventTrigger, 1.0); });
      }
      case EggType::Dinosaurs: {
        auto& t = static_cast<EggScript_Dino&>(egg);
        return layer(1, [&] { return drag(*t.dragProcessEgg_Step_1); }) &&
               layer(2, [&] { return smash(*t.hammerEggJoystick); }) &&
               layer(3, [&] { return hold(t.eggHoldOpen->eventTrigger, 1.0); });
      }
      case EggType::Dragon: {
        auto& t = static_cast<EggScript_Dragon&>(egg);
        auto& tap = *t.eggDragon_Step1;
        return layer(1, [&] {
                 return press({tap.buttonStep_1, tap.buttonStep_2, tap.buttonStep_3});
               }) &&
               layer(2, [&] { return hold(t.eggHoldOpen->eventTrigger, 2.3); }) &&
               layer(3, [&] { return smash(*t.hammerEggJoystick); });
      }
      case EggType::Halloween: {
        auto& t = static_cast<EggScript_Halloween&>(egg);
        auto& tap = *t.eggHalloween_Step3_Tap;
        return layer(1, [&] { return hold(t.eggHalloween_Step1_HoldOpen->eventTrigger, 1.0); }) &&
               layer(2, [&] { return hold(t.eggHoldOpen->eventTrigger, 1.0); }) &&
               layer(3, [&] {
                 return press({tap.buttonStep_1, tap.buttonStep_2, tap.buttonStep_3});
               });
      }
      case EggType::Monster: {
        auto& t = static_cast<EggScript_Monster&>(egg);
        return layer(1, [&] { return bat(t.buttonTap); }) &&
               layer(2, [&] { return knife(*t.eggMonster_Step_2); }) &&
               layer(3, [&] { return drag(*t.dragProcessEgg_Step_3); });
      }
      case EggType::Princess: {
        auto& t = static_cast<EggScript_Princess&>(egg);
        return layer(1, [&] { return drag(*t.dragProcessEgg_Step_1); }) &&
               layer(2, [&] { return drag(*t.dragProcessEgg_Step_2); }) &&
               layer(3, [&] { return hold(t.eggHoldOpen->eventTrigger, 1.0); });
      }
      case EggType::SuperHero: {
        auto& t = static_cast<EggScript_SuperHero&>(egg);
        return layer(1, [&] { return press({t.eggSuperHero_Step1_Tap->buttonStep}); }) &&
               layer(2, [&] { return smash(*t.hammerEggJoystick); }) &&
               layer(3, [&] { return hold(t.eggHoldOpen->eventTrigger, 1.0); });
      }
      case EggType::Trans: {
        auto& t = static_cast<EggScript_Trans&>(egg);
        auto& tap = *t.eggTrans_Step2_Tap;
        return layer(1, [&] { return hold(t.eggTrans_Step1_HoldOpen->eventTrigger, 1.0); }) &&
               layer(2, [&] {
                 return press({tap.buttonStep_2, tap.buttonStep_3, tap.buttonStep_4,
                               tap.buttonStep_5});
               }) &&
               layer(3, [&] { return hold(t.eggHoldOpen->eventTrigger, 1.0); });
      }
      default:
        ADD_FAILURE() << "no egg of type None";
        return false;
    }
  }

  // --- one tool each -------------------------------------------------------------------

  // Waits (in frames) until `ready`; false after the patience runs out.
  bool waitFor(const std::function<bool()>& ready, double seconds = kPatienceSeconds) {
    const double until = w_.time().gameTime + seconds;
    while (!ready()) {
      if (w_.time().gameTime > until) return false;
      w_.frame();
    }
    return true;
  }

  static std::optional<engine::Vector2> screenPoint(const engine::SceneObject& ui) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&ui.transform());
    return rect ? rect->screenPoint() : std::nullopt;
  }

  // The object is what a touch at its screen point reaches (no ad, popup or overlay over it).
  static bool reachable(const engine::SceneObject& o) {
    if (!o.activeInHierarchy()) return false;
    const auto at = screenPoint(o);
    if (!at) return false;
    const engine::SceneObject* hit =
        engine::Engine::current().service<engine::EventSystem>().raycast(*at);
    return hit && hit->transform().isChildOf(o.transform());
  }
  // Raw touches reach the egg (the level shell's may-interact test).
  static bool touchable() {
    auto* shell = CoreGameplay_Controller::instance->get();
    return shell && shell->checkAvailableInteractObject();
  }

  engine::Vector2 onScreen(engine::Vector3 world) const {
    auto* shell = CoreGameplay_Controller::instance->get();
    const engine::Vector3 s = shell->cameraIngame->worldToScreenPoint(world);
    return {s.x, s.y};
  }

  // Each step's drag, from its start marker past its end marker.
  bool drag(DragAnimProcess& series) {
    for (int n = 0; n < series.transform().childCount(); ++n) {
      auto& step = series.transform().child(n)->gameObject();
      auto* point = step.getComponent<DragActionPoint>();
      for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!waitFor([&] { return reachable(step); })) return stalled("drag step", n);
        const auto from = screenPoint(point->startPointTransform->gameObject());
        const auto to = screenPoint(point->endPointTransform->gameObject());
        if (!from || !to) return stalled("drag markers", n);
        glide(*from, *from + (*to - *from) * 1.3f, 14);
        if (point->isDoneDrag) break;
      }
      if (!waitFor([&] { return !step.activeSelf(); }, 1.0)) return stalled("drag done", n);
    }
    return waitFor([&] { return !series.gameObject().activeSelf(); });
  }

  // Taps attached shell parts that face the camera until the hammer has released the rest.
  bool smash(HammerEggJoystick& hammer) {
    if (!waitFor([&] { return hammer.isActiveHammer && hammer.hammerObject->gameObject().activeSelf(); }))
      return stalled("hammer shown", 0);
    for (int blow = 0; blow < 40 && hammer.isActiveHammer; ++blow) {
      if (!waitFor([&] { return hammer.isHammerCooldownAvailable && touchable(); }))
        return stalled("blow", blow);
      const engine::Rigidbody* target = nullptr;
      for (const auto& part : hammer.eggPartRigidbodies)
        if (part && part->isKinematic && part->gameObject().activeInHierarchy() &&
            part->position().z <= hammer.centerEggPoint->position().z) {
          target = part.get();
          break;
        }
      if (!target) {
        w_.advance(0.2);  // the egg is turning
        continue;
      }
      const engine::Vector2 at = onScreen(target->position());
      w_.tap(at.x, at.y);
      w_.advance(0.3);
      if (blow == 0 && midSecondLayer) fireMid();
    }
    return waitFor([&] { return !hammer.hammerObject->gameObject().activeSelf(); }) ||
           stalled("hammer done", 0);
  }

  // A press on the hold area, held for `seconds`, then lifted; pressed again when an ad
  // came over it meanwhile.
  bool hold(const engine::Ref<engine::EventTrigger>& area, double seconds) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      if (!waitFor([&] { return reachable(area->gameObject()); })) return stalled("hold area", 0);
      const auto at = screenPoint(area->gameObject());
      w_.pointerDown(at->x, at->y);
      w_.advance(seconds / 2);
      fireMid();
      w_.advance(seconds / 2);
      w_.pointerUp();
      // The opening hides the area.
      if (waitFor([&] { return !area->gameObject().activeSelf(); }, 1.0)) return true;
    }
    return stalled("hold opening", 0);
  }

  // Each button as it shows, in turn.
  bool press(const std::vector<Ref>& buttons) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const Ref& b = buttons[i];
      for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (!waitFor([&] { return reachable(*b); })) return stalled("button", int(i));
        const auto at = screenPoint(*b);
        w_.tap(at->x, at->y);
        if (!b->activeSelf()) break;
      }
      if (b->activeSelf()) return stalled("button tap", int(i));
      if (i == 0) fireMid();
    }
    return true;
  }

  // Four taps on the bat's button, 0.5 s apart.
  bool bat(const Ref& button) {
    if (!waitFor([&] { return reachable(*button); })) return stalled("bat button", 0);
    w_.frame();
    const auto at = screenPoint(*button);
    if (!at) return stalled("bat point", 0);
    for (int i = 0; i < EggMonster_Step_1_Tap::kTapsToStun; ++i) {
      w_.tap(at->x, at->y);
      w_.advance(0.5);
      if (i == 1) fireMid();
    }
    return true;
  }

  // Sideways drags across the screen until the knife has finished.
  bool knife(EggMonster_Step_2& tool) {
    if (!waitFor([&] { return tool.isActiveRotate && touchable(); }))
      return stalled("knife armed", 0);
    const engine::Vector2 screen = screenSize();
    const engine::Vector2 left{screen.x * 0.2f, screen.y * 0.5f};
    const engine::Vector2 right{screen.x * 0.8f, screen.y * 0.5f};
    for (int sweep = 0; sweep < 60 && tool.isActiveRotate; ++sweep) {
      const engine::Vector2 from = left, to = right;
      w_.pointerDown(from.x, from.y);
      if (!tool.isHold) {  // a press in a frame without a physics step is missed
        w_.pointerUp();
        continue;
      }
      for (int i = 1; i <= 15; ++i) {
        const engine::Vector2 p = from + (to - from) * (static_cast<float>(i) / 15.0f);
        w_.pointerMove(p.x, p.y);
      }
      w_.pointerUp();
      if (sweep == 2) fireMid();
    }
    return !tool.isActiveRotate || stalled("knife done", 0);
  }

  static engine::Vector2 screenSize() {
    const auto& device = engine::Engine::current().service<engine::Device>();
    return {static_cast<float>(device.screenWidth()), static_cast<float>(device.screenHeight())};
  }

 private:
  // Runs `body` as layer N's touches, then the after-layer hook.
  bool layer(int n, const std::function<bool()>& body) {
    layer_ = n;
    if (afterLayer) afterLayer(n * 10);
    const bool ok = body();
    if (ok && afterLayer) afterLayer(n);
    return ok;
  }
  void fireMid() {
    if (layer_ == 2 && midSecondLayer) {
      auto once = std::move(midSecondLayer);
      midSecondLayer = nullptr;
      once();
    }
  }
  bool stalled(const char* what, int i) {
    ADD_FAILURE() << "layer " << layer_ << " stalled at " << what << " " << i;
    return false;
  }
  void glide(engine::Vector2 from, engine::Vector2 to, int frames) {
    w_.pointerDown(from.x, from.y);
    for (int i = 1; i <= frames; ++i) {
      w_.pointerMove(from.x + (to.x - from.x) * static_cast<float>(i) / static_cast<float>(frames),
                     from.y + (to.y - from.y) * static_cast<float>(i) / static_cast<float>(frames));
      if (i == frames / 2) fireMid();
    }
    w_.pointerUp();
  }

  engine::testing::World& w_;
  int layer_ = 0;
};

}  // namespace game::testing
