/*
 * Checks how the ad controller reads remote configuration, how its shared instance is held, and
 * which defaults the settings asset carries. A read goes from the controller through the hub to
 * the kit's list, and the type of the default picks the overload: integer, truth value, text or
 * JSON. The tests separate three states, which answer differently: no hub, a hub whose list does
 * not exist yet, and a list that may lack the key or its text. The last test compares the asset
 * with the key enum and looks at the simulated server's values.
 */
#include "game/monetisation/AdsController.h"

#include <map>
#include <memory>
#include <utility>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "game/kit/core/FirebaseSettings.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::SceneObject;
using engine::testing::World;
using K = KeyRemoteConfig;

// A services hub whose remote configuration holds the given custom texts (none: the
// list does not exist yet), and the scene's ad controller.
struct Remote : ::testing::Test {
  World w;
  OrvRemoteConfig* rc = nullptr;
  AdsController* ads = nullptr;

  // The hub is made the shared instance by hand and pointed at the remote component, since no
  // frame runs here. The list is left unset, which is the state the quiet-default test needs.
  Remote() {
    auto& hubObject = SceneObject::create("OrvFirebase");
    auto& hub = hubObject.addComponent<OrvFirebase>();
    OrvFirebase::instance = engine::Ref<OrvFirebase>(hub);
    rc = &hubObject.addComponent<OrvRemoteConfig>();
    hub.remoteConfig = engine::Ref<OrvRemoteConfig>(rc);
    ads = &SceneObject::create("AdsController").addComponent<AdsController>();
  }
  // Replaces the whole list. An entry with nullopt is listed without a text, which reads
  // differently from a key that is not listed at all.
  void list(std::vector<std::pair<std::string, std::optional<std::string>>> entries) {
    rc->customRemoteConfigs = OrvRemoteConfig::Entries{};
    for (auto& [key, value] : entries)
      rc->customRemoteConfigs->push_back(
          std::make_shared<CustomRemoteConfig>(CustomRemoteConfig{key, value}));
  }
};

// The default is not a general fallback. An unlisted integer reads 0 and an unlisted truth value
// false, without a message, even when the caller passed 7 or true. The default comes back when a
// listed value cannot be read as the wanted type.
TEST_F(Remote, TypedReadsGiveTheKitsAnswerAndTheDefaultOnlyWhenTheReadFails) {
  list({{"coin_first", "120"},
        {"ad_break_open", " -5 "},
        {"coin_refund_normal", "abc"},
        {"eye_sticker_ads", "True"},
        {"gacha_free_while_egg_empty", "yes"},
        {"order_egg", "Dragon,Zoos"},
        {"level_campaign_config", ""},
        {"rate_level_config", std::nullopt},
        {"level_show_inter", R"({"a":1})"}});
  // The last column is the number of console lines the read must cause. " -5 " reads as -5 with
  // its spaces ignored, while "abc" gives back 7 and one line.
  struct IntRow {
    K key;
    int fallback, expected, lines;
  };
  for (auto [key, fallback, expected, lines] : {
           IntRow{K::coin_first, 7, 120, 0}, IntRow{K::ad_break_open, 7, -5, 0},
           IntRow{K::coin_refund_normal, 7, 7, 1},  // not a number
           IntRow{K::coin_get_more_egg, 7, 0, 0},   // not listed: the kit's empty value
           IntRow{K::rate_level_config, 7, 7, 1},   // listed without a text
       }) {
    w.console().clear();
    EXPECT_EQ(ads->getRemoteConfig(key, fallback), expected) << engine::enumName(key);
    EXPECT_EQ(w.console().count("AdsController: remote " + std::string(engine::enumName(key)) +
                                " is not an integer; the default is used"),
              lines)
        << engine::enumName(key);
  }
  EXPECT_TRUE(ads->getRemoteConfig(K::eye_sticker_ads, false));
  // "yes" is not accepted as a truth value, so the default true comes back. With false as the
  // default this could not be told from an unlisted key.
  EXPECT_TRUE(ads->getRemoteConfig(K::gacha_free_while_egg_empty, true));
  EXPECT_EQ(w.console().count("gacha_free_while_egg_empty is not true or false"), 1);
  EXPECT_FALSE(ads->getRemoteConfig(K::sticker_unlock_consume, true));  // not listed

  // A string literal converts to bool more readily than to std::string, so these calls also hold
  // the overloads to treating a literal as text. Missing text and an unlisted key both give
  // nullopt here, not "d".
  EXPECT_EQ(ads->getRemoteConfig(K::order_egg, ""), "Dragon,Zoos");
  EXPECT_EQ(ads->getRemoteConfig(K::level_campaign_config, "d"), "");
  EXPECT_EQ(ads->getRemoteConfig(K::rate_level_config, "d"), std::nullopt);
  EXPECT_EQ(ads->getRemoteConfig(K::coin_first, std::string("d")), "120");
  EXPECT_EQ(ads->getRemoteConfig(K::rate_inter_open, "d"), std::nullopt);  // not listed

  // For JSON the fallback answers for text that does not parse, such as "abc", and that costs one
  // console line. A key that is unlisted or has no text gives nullopt instead.
  const Json fallback = "fallback";
  EXPECT_EQ(ads->getRemoteConfig(K::level_show_inter, fallback), Json::parse(R"({"a":1})"));
  EXPECT_EQ(ads->getRemoteConfig(K::level_campaign_config, fallback), std::nullopt);
  EXPECT_EQ(ads->getRemoteConfig(K::rate_level_config, fallback), std::nullopt);
  EXPECT_EQ(ads->getRemoteConfig(K::rate_inter_open, fallback), std::nullopt);
  w.console().clear();
  EXPECT_EQ(ads->getRemoteConfig(K::coin_refund_normal, fallback), fallback);
  EXPECT_EQ(w.console().count("AdsController remote coin_refund_normal"), 1);
}

// Without a list even sticker_unlock_consume gives the caller's true, where an existing list
// lacking it gives false. The controller keeps no early answer: once the list arrives, coin_first
// changes from 5 to 9.
TEST_F(Remote, BeforeTheKitHasItsListEveryReadGivesTheDefaultQuietly) {
  EXPECT_EQ(ads->getRemoteConfig(K::coin_first, 5), 5);
  EXPECT_TRUE(ads->getRemoteConfig(K::sticker_unlock_consume, true));
  EXPECT_EQ(ads->getRemoteConfig(K::order_egg, "Zoos"), "Zoos");
  EXPECT_EQ(ads->getRemoteConfig(K::level_show_inter, Json::array()), Json::array());
  EXPECT_EQ(w.console().count("AdsController"), 0);
  list({{"coin_first", "9"}});
  EXPECT_EQ(ads->getRemoteConfig(K::coin_first, 5), 9);
}

// A missing hub is reported on each read, unlike a missing list, so three reads leave three lines.
TEST(RemoteWithoutKit, ReadsGiveTheDefaultWithOneLineEach) {
  World w;
  auto& ads = SceneObject::create("AdsController").addComponent<AdsController>();
  EXPECT_EQ(ads.getRemoteConfig(K::coin_first, 3), 3);
  EXPECT_TRUE(ads.getRemoteConfig(K::sticker_unlock_consume, true));
  EXPECT_EQ(ads.getRemoteConfig(K::order_egg, "Zoos"), "Zoos");
  EXPECT_EQ(w.console().count("AdsController: no remote configuration; coin_first reads its "
                              "default"),
            1);
  EXPECT_EQ(w.console().count("AdsController: no remote configuration"), 3);
}

// A later controller neither replaces the first nor is destroyed for being second. When the first
// is gone the second is not promoted; the reference stays invalid until another controller wakes
// and takes the place.
TEST(AdsControllerInstance, FirstToWakeStaysUntilDestroyed) {
  World w;
  auto& first = SceneObject::create("first").addComponent<AdsController>();
  auto& second = SceneObject::create("second");
  second.addComponent<AdsController>();
  EXPECT_EQ(AdsController::instance->get(), &first);
  engine::destroy(first.gameObject());
  w.frame();
  EXPECT_FALSE(AdsController::instance->valid());
  EXPECT_FALSE(second.destroyRequested());
  auto& third = SceneObject::create("third").addComponent<AdsController>();
  EXPECT_EQ(AdsController::instance->get(), &third);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

using K = KeyRemoteConfig;

// The in-app defaults are the callers' own defaults, so a launch without a fetch plays as
// the callers expect; the tuned values come from the remote side.
TEST(RemoteDefaults, TheSettingsListEveryGameKeyWithItsCallSiteDefault) {
  engine::testing::World w;
  auto* settings =
      w.engine().service<engine::Resources>().dataAsset<FirebaseSettings>("FirebaseSettingsData");
  ASSERT_TRUE(settings);
  std::map<std::string, std::string> listed;
  for (const auto& entry : settings->CustomRemoteConfigs)
    listed[entry->key.value_or("")] = entry->value.value_or("(none)");
  // Each key of the enum starts at "0" and the exceptions are then overwritten. Comparing whole
  // maps makes a missing key, an extra key and a changed value all fail, so a new key needs an
  // entry in the asset and, if its default is not "0", a line here.
  std::map<std::string, std::string> expected;
  for (const auto& name : enumInfo(K{}).names()) expected[name] = "0";
  expected["level_campaign_config"] = expected["rate_level_config"] = expected["order_egg"] = "";
  expected["sticker_unlock_consume"] = "true";
  expected["eye_sticker_ads"] = expected["gacha_free_while_egg_empty"] = "false";
  EXPECT_EQ(listed, expected);

  auto server = w.engine().service<engine::Resources>().loadText("sdk/remote_config.json");
  ASSERT_TRUE(server);
  auto values = engine::parseJson(*server, "remote_config.json");
  ASSERT_TRUE(values);
  // These ten keys are "0" in the asset, so a value above zero shows that the simulated server
  // really supplies a tuned one.
  for (const char* key : {"session_start_show_appopen", "rate_inter_open", "level_show_rate",
                          "duration_show_rate", "ad_break_choose", "ad_break_open", "coin_first",
                          "coin_get_more_egg", "coin_refund_normal", "coin_refund_epic"})
    EXPECT_GT(engine::asInt(engine::member(*values, key)), 0) << key;
}

}  // namespace
}  // namespace game
