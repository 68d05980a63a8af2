#pragma once
// The shipped "Gameplay" scene under the bridge and a facade on scripted networks, for the
// panels around play: taps on its controls, the rewarded videos answered by the test, and
// the events as they reach the analytics stand-in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/monetisation/AdBridge.h"
#include "game/persistence/SaveGame.h"
#include "game/scenes/Scenes.h"
#include "game/shell/GameplayController.h"
#include "game/shell/ShopController.h"
#include "game/shell/UIController.h"

namespace game::testing {

struct PeripheryWorld : AdBridgeRig {
  GameplayController* hub = nullptr;
  UIController* ui = nullptr;
  ShopController* shop = nullptr;

  PeripheryWorld() {
    // The scene's data assets; the collection's catalogues stay out (it is not built).
    for (const char* name : {"DailyBonusData", "DailyOfferData"}) w.asset(name, projectAsset(name));
    registerScenes(w.engine().scenes());
    startBridge();
    {
      engine::SceneManager::BuildScope scope(w.engine().scenes());
      buildGameplay();
    }
    hub = GameplayController::instance->get();
    ui = UIController::instance->get();
    shop = ShopController::instance->get();
    admob->rewardedReady = true;
    w.advance(0.5);
  }
  static std::string projectAsset(const std::string& name) {
    std::ifstream in(std::filesystem::path(SE_DEFAULT_ASSETS_DIR) / "data" / (name + ".json"));
    return {std::istreambuf_iterator<char>(in), {}};
  }
  SaveGame& saved() { return *SaveGame::instance->get(); }
  void tap(engine::SceneObject& o) {
    ASSERT_TRUE(o.activeInHierarchy()) << o.name();
    auto at = static_cast<engine::RectTransform&>(o.transform()).screenPoint();
    ASSERT_TRUE(at) << o.name();
    w.tap(at->x, at->y);
    w.advance(0.1);  // past the button's short input blocker
  }
  void tap(engine::Transform* t, const char* path) {
    engine::Transform* found = t ? t->find(path) : nullptr;
    ASSERT_TRUE(found) << path;
    tap(found->gameObject());
  }
  // Answers the pending rewarded video (rewarded or closed early) once the bridge has it.
  void answerVideo(bool rewarded) {
    stepsUntil([&] { return static_cast<bool>(admob->rewardDone); });
    ASSERT_TRUE(admob->rewardDone) << "no video shown";
    auto done = std::move(admob->rewardDone);
    admob->rewardDone = nullptr;
    done(rewarded);
  }
  // Each game event of that name with its parameters as "name=value" texts, in order.
  std::vector<std::vector<std::string>> sent(const std::string& event) {
    std::vector<std::vector<std::string>> out;
    for (const auto& c : w.firebase("analytics.logEvent")) {
      if (c.args["event"] != event) continue;
      std::vector<std::string> params;
      for (const auto& p : c.args["params"]) {
        const auto& v = p["value"];
        params.push_back(p["name"].get<std::string>() + "=" +
                         (v.is_string() ? v.get<std::string>() : v.dump()));
      }
      out.push_back(params);
    }
    return out;
  }
  // The earn events' "source=value" pairs, in order.
  std::vector<std::string> earned() {
    std::vector<std::string> out;
    for (const auto& params : sent("earn_virtual_currency")) {
      std::string source, value;
      for (const auto& p : params) {
        if (p.rfind("source=", 0) == 0) source = p.substr(7);
        if (p.rfind("value=", 0) == 0) value = p.substr(6);
      }
      out.push_back(source + "=" + value);
    }
    return out;
  }
};

}  // namespace game::testing
