/*
 * Tests the save component that keeps balances, switches and a JSON document in the key-value
 * store. Tests set up stored values, start a SaveGame, call it and then compare its answers with
 * the rows in the SQLite file. The file is read through a separate connection, so a change that
 * was made but not committed does not pass for saved. Relaunching the World stands for a killed
 * process. The Effects fixture adds sound, labels, level tracking and the analytics and Adjust
 * simulators, to check what a balance change sets off besides the stored number.
 */
#include "game/persistence/SaveGame.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Text.h"
#include "game/kit/core/OrvAdjust.h"
#include "game/kit/core/OrvAnalytics.h"
#include "game/monetisation/LevelTrackingController.h"
#include "game/persistence/StaticVar.h"
#include "game/persistence/StickerData.h"
#include "game/shell/SoundController.h"
#include "game/shell/UIController.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/adjust/AdjustSimulator.h"
#include "sdk/firebase/FirebaseSimulator.h"
#include "support/World.h"

namespace game {
namespace {

using engine::Json;
using engine::testing::World;

// Compared as text, so the order of the members and the absence of spaces count. The defaults
// written by SaveGame must match it character by character.
constexpr const char* kDefaultDocument =
    R"({"Level":0,"EggSave":[],"EggTypeUnlockByIndex":[0],)"
    R"("EggTypeUnlockNewByIndex":{"EggType":0,"Count":0},"CountProcessEggUnlockByIndex":0,)"
    R"("EggRollCountByType":0,"EggGachaCount":0,"EggOpenedCount":0,"PlayTime_Quest_TargetCount":0,)"
    R"("PlayTime_Quest_Claim":-1,"DailyRewardDate":"00:00:0000 00:00:00","DailyRewardDayCount":0,)"
    R"("campaign_ad_total_view_":0,"campaign_ad_inter_view":0,"campaign_ad_video_view":0})";

// Every row committed to the store's file, read past the engine.
Json committedRows(World& w) {
  Json rows = Json::object();
  sqlite3* db = nullptr;
  std::string path = (w.dataDir() / "prefs.sqlite").string();
  // Read-only, so that looking at the file cannot create or alter it.
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    // SQLite may hand out a handle even when opening fails, and it has to be closed as well. The
    // caller then gets an object without rows.
    sqlite3_close(db);
    return rows;
  }
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, "SELECT key, value FROM kv ORDER BY key", -1, &stmt, nullptr);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    // Copied at once, because SQLite's text pointer is valid only until the next step or finalize.
    std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    // The type is asked before the value is read, since reading a value as text may convert it.
    // Reals and blobs end up as text in the result.
    if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER)
      rows[key] = sqlite3_column_int(stmt, 1);
    else
      rows[key] = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

// Common fixture of the suites below. They are aliases of it, so that groups of tests report under
// names of their own while sharing this setup.
struct Store : ::testing::Test {
  World w;
  // Asked from the engine at each call instead of being kept, so it can be used after a relaunch
  // too.
  engine::KeyValueStore& kv() { return w.engine().service<engine::KeyValueStore>(); }
  SaveGame& start() {
    // Adding the component is enough: the tests find the instance set and the defaults committed
    // without stepping a frame.
    engine::SceneObject::create("SaveGame").addComponent<SaveGame>();
    // Returns the registered instance, not the component just added; the two differ if an earlier
    // store is still alive.
    return *SaveGame::instance->get();
  }
};

using SaveDefaults = Store;

TEST_F(SaveDefaults, FirstStartCommitsExactlyTheDocumentedKeys) {
  SaveGame& save = start();
  // Listed in alphabetical order, as the query returns the rows. A key too many fails the
  // comparison just like a missing one.
  Json expected = {{"Cash", 0},
                   {"DataGameplaySave", "{}"},
                   {"DataSave", kDefaultDocument},
                   {"Music", 0},
                   {"Sound", 0},
                   {"Tutorial", StaticVar::tutorialKey},
                   {"VersionDate", "2023/09/19 00:00"},
                   {"Vibration", 0}};
  EXPECT_EQ(committedRows(w), expected);
  EXPECT_EQ(save.setDefaultSaveGame(), kDefaultDocument);
  // HintCount is not among the defaults; it reads as 0 although its key does not exist.
  EXPECT_FALSE(save.checkKey("HintCount"));
  EXPECT_EQ(save.getHintCount(), 0);
}

// Existing values win over defaults, and the document is completed member by member instead of
// being replaced. Spaces in the stored text disappear because it is parsed and written again.
TEST_F(SaveDefaults, LaterStartKeepsMembersAppendsMissingOnesAndRewritesTheText) {
  kv().setInt("Cash", 25);
  kv().setString("Tutorial", "1,1");
  kv().setString("DataSave", R"({ "EggOpenedCount" : "seven", "Custom" : [1], "Level" : 4 })");
  SaveGame& save = start();
  std::string text = kv().getString("DataSave");
  // Level comes first in the defaults and is already present in the stored text, so the appended
  // part begins at EggSave.
  std::string defaults = kDefaultDocument;
  // The present members first, untouched (also one of another type), then the missing ones.
  std::string rest = defaults.substr(defaults.find(R"("EggSave")"));
  // EggOpenedCount is present too, as a text, and must not be added a second time. The 19
  // characters are the quoted name, its 0 and the comma.
  rest = rest.replace(rest.find(R"("EggOpenedCount":0,)"), 19, "");
  EXPECT_EQ(text, R"({"EggOpenedCount":"seven","Custom":[1],"Level":4,)" + rest);
  EXPECT_EQ(save.getCash(), 25);
  EXPECT_EQ(save.getKey("Tutorial", ""), "1,1");
  EXPECT_EQ(w.console().count("DataSave_Corrupt"), 0);
}

// The stored rows survive each relaunch, so the four passes build on one another: the first copy
// takes the plain name and later ones get _2, _3 and _4. Text that is cut off, valid JSON that is
// not an object, and a number instead of a text are treated alike.
TEST_F(SaveDefaults, UnreadableDocumentIsKeptAsideBeforeTheDefaultsReplaceIt) {
  struct Row {
    std::string raw;
    bool isNumber;
    const char* aside;  // every earlier copy stays where it was kept
  };
  for (const auto& [raw, isNumber, aside] :
       std::vector<Row>{{"{\"Level\":3,", false, "DataSave_Corrupt"},
                        {"[1,2]", false, "DataSave_Corrupt_2"},
                        {"\"text\"", false, "DataSave_Corrupt_3"},
                        {"7", true, "DataSave_Corrupt_4"}}) {
    SCOPED_TRACE(raw);
    w.relaunch();
    // The error line is counted below as exactly one, so lines of earlier passes must go.
    w.console().clear();
    if (isNumber)
      kv().setInt("DataSave", std::stoi(raw));
    else
      kv().setString("DataSave", raw);
    SaveGame& reader = start();
    EXPECT_EQ(committedRows(w)[aside], raw);
    // The copy from the first pass must still be intact after later passes have kept theirs.
    EXPECT_EQ(committedRows(w)["DataSave_Corrupt"], "{\"Level\":3,");
    EXPECT_EQ(kv().getString("DataSave"), kDefaultDocument);
    EXPECT_EQ(w.console().count(engine::LogLevel::Error,
                                std::string("its text is kept under \"") + aside + "\""),
              1);
    // Reads before the rewrite behave as an empty object.
    if (isNumber) continue;
    // Starting the store has already replaced the bad text, so it is put back to see how reads
    // deal with it. The default 5 is not used; the member reads as 0.
    reader.setDataSave(raw);
    EXPECT_EQ(reader.getValueNode("Level", 5), 0);
    EXPECT_FALSE(reader.hasValueNode("Level"));
    EXPECT_EQ(reader.getDataSave(), Json::object());
  }
}

// A balance or switch stored by another writer as another kind of number.
TEST_F(SaveDefaults, IntegerKeysStoredInOtherKindsAreReadOrKeptAside) {
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((w.dataDir() / "prefs.sqlite").c_str(), &db), SQLITE_OK);
    // The value column has no declared type, so SQLite keeps the storage class of what is
    // inserted: 1.0 stays a real and x'01' a blob. 5000000000 is a whole number but above the
    // int32 maximum of 2147483647.
    sqlite3_exec(db,
                 "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);"
                 "INSERT INTO kv VALUES('Cash', 5000000000), ('Sound', 1.0), ('Music', 0.5),"
                 "('Vibration', x'01'), ('HintCount', CAST(12 AS REAL))",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  // Started after the direct connection is closed, so that the store meets these rows as it first
  // reads the file.
  SaveGame& save = start();
  EXPECT_EQ(save.getHintCount(), 12);  // whole numbers read whatever their storage class
  EXPECT_EQ(save.getKey("Sound", -1), 1);
  Json rows = committedRows(w);
  EXPECT_EQ(rows["Cash"], 0);  // the defaults, written after the value was kept
  EXPECT_EQ(rows["Cash_Corrupt"], "5000000000");
  EXPECT_EQ(rows["Music"], 0);
  EXPECT_EQ(rows["Music_Corrupt"], "0.5");
  EXPECT_EQ(rows["Vibration"], 0);
  EXPECT_EQ(rows["Vibration_Corrupt"], "\x01");
  // One error each for Cash, Music and Vibration. Sound and HintCount are whole numbers within
  // range and raise none.
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "neither an int32 nor a text"), 3);
  EXPECT_EQ(w.console().count(engine::LogLevel::Error, "kept under \"Cash_Corrupt\""), 1);
}

// A second store removes itself along with its object. When the first is destroyed the instance
// becomes empty, and the next store takes its place and finds the values written before.
TEST_F(SaveDefaults, OneStorePerSceneAndANewOneAfterItIsGone) {
  SaveGame& first = start();
  auto& second = engine::SceneObject::create("SaveGame 2");
  second.addComponent<SaveGame>();
  engine::Ref<engine::SceneObject> secondRef(&second);
  w.frame();
  EXPECT_FALSE(secondRef.valid());
  EXPECT_EQ(SaveGame::instance->get(), &first);
  // setKey takes the value first and the key second.
  first.setKey(9, "Cash");
  first.setValueNode("Level", 3, true);
  engine::destroy(first.gameObject());
  w.frame();
  EXPECT_EQ(SaveGame::instance->get(), nullptr);
  SaveGame& next = start();
  EXPECT_EQ(next.getCash(), 9);
  EXPECT_EQ(next.getValueNode("Level", 0), 3);
}

using SaveDocument = Store;

// For a document member the default merely picks the overload and so the type: a missing member
// reads as 0, 0.0 or an empty text, and as nullopt for Json. Flat keys read through getKey do
// return the default.
TEST_F(SaveDocument, ReadsIgnoreTheirDefault) {
  SaveGame& save = start();
  EXPECT_EQ(save.getValueNode("Missing", 7), 0);
  EXPECT_EQ(save.getValueNode("Missing", 7.5f), 0.0f);
  EXPECT_EQ(save.getValueNode("Missing", "fallback"), "");
  EXPECT_EQ(save.getValueNode("Missing", Json::object()), std::nullopt);
  EXPECT_EQ(save.getValueNode("EggTypeUnlockNewByIndex", Json::object()),
            Json::parse(R"({"EggType":0,"Count":0})"));
  EXPECT_EQ(save.getKey("Missing", 3), 3);
  EXPECT_EQ(save.getKey("Missing", "x"), "x");
}

// Without override a number is added to the stored one and a text is appended; with override the
// old value is dropped. Json values are replaced in either mode. The call returns the value now
// stored.
TEST_F(SaveDocument, AddingAndOverrideModes) {
  SaveGame& save = start();
  struct IntRow {
    const char* member;
    int value;
    bool isOverride;
    int result;
  };
  // The rows build on one another: 5, then 5 + 3 = 8, then -2 by override, then -2 + INT32_MAX.
  // Adding 10 to that would overflow and stops at INT32_MAX instead. DailyRewardDate holds a text
  // by default, which counts as 0 when a number is added.
  for (auto [member, value, isOverride, result] :
       {IntRow{"Counter", 5, false, 5}, IntRow{"Counter", 3, false, 8},
        IntRow{"Counter", -2, true, -2}, IntRow{"Counter", INT32_MAX, false, INT32_MAX - 2},
        IntRow{"Counter", 10, false, INT32_MAX}, IntRow{"DailyRewardDate", 4, false, 4}}) {
    EXPECT_EQ(save.setValueNode(member, value, isOverride), result) << member << " " << value;
    EXPECT_EQ(save.getValueNode(member, 0), result);
  }
  struct TextRow {
    const char* value;
    bool isOverride;
    const char* result;
  };
  for (auto [value, isOverride, result] :
       {TextRow{"ab", false, "ab"}, TextRow{"cd", false, "abcd"}, TextRow{"x", true, "x"}}) {
    EXPECT_EQ(save.setValueNode("Text", value, isOverride), result);
    EXPECT_EQ(save.getValueNode("Text", ""), result);
  }
  EXPECT_EQ(save.setValueNode("Rate", 0.5f, false), 0.5f);
  EXPECT_EQ(save.setValueNode("Rate", 0.25f, false), 0.75f);
  Json node = Json::parse(R"({"a":1})");
  EXPECT_EQ(save.setValueNode("Node", node, false), node);
  EXPECT_EQ(save.setValueNode("Node", Json(2), false), Json(2));  // replaced, not added
  EXPECT_TRUE(save.hasValueNode("Node"));
  // Each write was committed: a fresh process reads it back.
  w.relaunch();
  // Read straight from the store, without a SaveGame that could rewrite the document first.
  EXPECT_EQ(Json::parse(kv().getString("DataSave"))["Text"], "x");
}

using SaveBalances = Store;

// Adds the receivers of a balance change to the store: two sounds, two labels, a level record,
// analytics and Adjust. The raw pointers refer to components in the World's scene and are valid as
// long as that scene is.
struct Effects : Store {
  LevelTrackingController* levels = nullptr;
  OrvAnalytics* analytics = nullptr;
  SaveGame* save = nullptr;
  engine::Text* coinLabel = nullptr;
  engine::Text* hintLabel = nullptr;
  engine::AudioSource* getCoin = nullptr;
  engine::AudioSource* lostCoin = nullptr;

  // One-shots of the coin sounds since the last call.
  std::string coinSound() {
    std::string played = getCoin->isPlaying()    ? "Get_Coin"
                         : lostCoin->isPlaying() ? "Lost_Coin"
                                                 : "";
    // Both at once would be a mistake that neither single name shows, so it gets a text no test
    // expects.
    if (getCoin->isPlaying() && lostCoin->isPlaying()) played = "both";
    // Stopping both sources makes the next call report just what was started in between.
    getCoin->stop();
    lostCoin->stop();
    return played;
  }

  void SetUp() override {
    save = &start();
    auto& sound = engine::SceneObject::create("SoundController");
    auto& groups = engine::SceneObject::create("groups", &sound);
    for (auto* key : {"Get_Coin", "Lost_Coin"}) {
      auto& source = engine::SceneObject::create(key, &groups).addComponent<engine::AudioSource>();
      source.clip = std::make_shared<engine::AudioClip>(key, 1);
      (std::string(key) == "Get_Coin" ? getCoin : lostCoin) = &source;
    }
    // Added after its sound objects exist beneath it.
    sound.addComponent<SoundController>();
    auto& hub = engine::SceneObject::create("hub");
    auto& ui = hub.addComponent<UIController>();
    auto& counter = engine::SceneObject::create("counter");
    auto& cash = engine::SceneObject::create("cashPos", &counter);
    auto& cube = engine::SceneObject::create("cubeBlockPos", &counter);
    // The label sits in a child of each position object; MoneyPosScript is given the positions,
    // not the labels.
    coinLabel = &engine::SceneObject::create("text", &cash).addComponent<engine::Text>();
    hintLabel = &engine::SceneObject::create("text", &cube).addComponent<engine::Text>();
    auto& money = counter.addComponent<MoneyPosScript>();
    money.cashPos = &cash.transform();
    money.cubeBlockPos = &cube.transform();
    ui.moneyPosScripts.emplace_back(&money);
    levels = &hub.addComponent<LevelTrackingController>();
    // Opens a level record, which the resource counters of a change are written to.
    levels->changeLevelTrackingData(LevelTrackingId::Campaign);
    auto& kit = engine::SceneObject::create("OrvFirebase");
    analytics = &kit.addComponent<OrvAnalytics>();
    // The flags are set by hand in place of an SDK start-up, so events pass through to the
    // simulator.
    analytics->EnableAnalytics = true;
    analytics->IsFirebaseInitialized = true;
    auto& adjust = kit.addComponent<OrvAdjust>();
    adjust.EnableAdjust = true;
    // Adjust needs an entry for the event name, so the spend event is given one here.
    adjust.customAdjustEvents = {{"spend_virtual_currency", "sp3nd1", "ios001"}};
    w.engine().service<sdk::adjust::Adjust>().initSdk({"app-token-1234"});
  }
  // Counts all logged analytics events since the recorder was filled, so tests compare the figures
  // before and after a call.
  std::size_t spendEvents() {
    return w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().count(
        "analytics.logEvent");
  }
  std::size_t adjustEvents() {
    return w.engine().service<sdk::adjust::AdjustSimulator>().recorder().count("trackEvent");
  }
};

// A change is refused if it would take the balance below 0, and then nothing else happens either.
// When it succeeds, the balance, label, level counters, sound and events all follow from it. Gains
// and spending are told apart by the sign, and events are sent for spending alone.
TEST_F(Effects, CoinChangeBoundaries) {
  struct Row {
    int balance, change;
    bool sound;
    bool ok;
    int after;
    int resourceIn, resourceOut;
    const char* soundName;  // nullptr: no sound
    const char* label;      // "stale": not refreshed
  };
  // 50 - 50 is allowed because it lands exactly on 0, while 49 - 50 is not. A change of 0 counts
  // as a gain: it refreshes the label and plays the gain sound. 9990 + 15 = 10005 is shown
  // shortened as 10K. Near the maximum the balance stops at INT32_MAX while the counter still
  // takes the full 10. The amount of INT32_MIN is 2147483648, one more than the largest balance,
  // so it is refused.
  for (auto r : {Row{49, -50, true, false, 49, 0, 0, nullptr, "stale"},
                 Row{50, -50, true, true, 0, 0, 50, "Lost_Coin", "0"},
                 Row{50, -50, false, true, 0, 0, 50, nullptr, "0"},
                 Row{10, 0, true, true, 10, 0, 0, "Get_Coin", "10"},
                 Row{9990, 15, false, true, 10005, 15, 0, nullptr, "10K"},
                 Row{INT32_MAX - 5, 10, false, true, INT32_MAX, 10, 0, nullptr, "0"},
                 Row{INT32_MAX, INT32_MIN, true, false, INT32_MAX, 0, 0, nullptr, "stale"}}) {
    SCOPED_TRACE(std::to_string(r.balance) + " " + std::to_string(r.change));
    save->setKey(r.balance, "Cash");
    // A fresh record for each row, so the counters show this change alone.
    levels->changeLevelTrackingData(LevelTrackingId::Campaign);
    w.console().clear();
    // A marker that survives if the label is not refreshed.
    coinLabel->text = "stale";
    auto events = spendEvents(), tracked = adjustEvents();
    EXPECT_EQ(save->changeCash(r.change, "shop", r.sound), r.ok);
    // A successful change is committed before the call returns.
    kv().dropUncommitted();
    EXPECT_EQ(save->getCash(), r.after);
    EXPECT_EQ(coinLabel->text, r.label);
    EXPECT_EQ(levels->levelTrackingDataCurrent->resource_in, r.resourceIn);
    EXPECT_EQ(levels->levelTrackingDataCurrent->resource_out, r.resourceOut);
    bool spent = r.ok && r.change < 0;
    EXPECT_EQ(spendEvents() - events, spent ? 1u : 0u);
    EXPECT_EQ(adjustEvents() - tracked, spent ? 1u : 0u);
    EXPECT_EQ(coinSound(), r.soundName ? r.soundName : "");
  }
}

// Reads treat the stored -50 as 0 and leave the row alone; the next successful change starts from
// that 0. Adding 10 therefore stores 10 and not -40.
TEST_F(Effects, ANegativeStoredBalanceCountsAsZeroUntilTheNextChange) {
  kv().setInt("Cash", -50);
  kv().setInt("HintCount", -3);
  // The values go in past SaveGame, whose own calls would not leave a balance negative.
  kv().commit();
  w.console().clear();
  UIController::instance->get()->setCash();
  UIController::instance->get()->setHintCount();
  EXPECT_EQ(coinLabel->text, "0");
  EXPECT_EQ(hintLabel->text, "0");
  EXPECT_EQ(save->getCash(), 0);
  EXPECT_FALSE(save->checkCash(-1));
  EXPECT_FALSE(save->changeCash(-1, "", false));
  // The balance has been read several times by now, but the warning comes once per key.
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"Cash\" is -50"), 1);  // once
  EXPECT_EQ(w.console().count(engine::LogLevel::Warning, "\"HintCount\" is -3"), 1);
  EXPECT_EQ(committedRows(w)["Cash"], -50);  // left as it is
  EXPECT_TRUE(save->changeCash(10, "", false));
  EXPECT_EQ(committedRows(w)["Cash"], 10);
  EXPECT_EQ(coinLabel->text, "10");
}

// The event carries the amount without its sign: a change of -50 is reported as a long value of
// 50. The parameters are looked up by position, so their order is part of what is checked.
TEST_F(Effects, SpendEventCarriesTheAmountCurrencyAndSource) {
  save->setKey(80, "Cash");
  ASSERT_TRUE(save->changeCash(-50, "get_more_egg", false));
  auto calls =
      w.engine().service<sdk::firebase::FirebaseSimulator>().recorder().calls("analytics.logEvent");
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args["event"], "spend_virtual_currency");
  Json params = calls[0].args["params"];
  EXPECT_EQ(params[2], Json::parse(R"({"name":"value","type":"long","value":50})"));
  EXPECT_EQ(params[3]["value"], "coin");
  EXPECT_EQ(params[4],
            Json::parse(R"({"name":"item_name","type":"string","value":"get_more_egg"})"));
}

// Hints follow the same rules as coins, but they have counters of their own and set off neither
// sound nor spend event. From 0, taking 1 is refused; 0 + 7 - 3 leaves 4.
TEST_F(Effects, HintChangesFeedTheSecondResourceOnly) {
  EXPECT_FALSE(save->changeHintCount(-1));
  EXPECT_TRUE(save->changeHintCount(0));
  EXPECT_TRUE(save->changeHintCount(7));
  EXPECT_TRUE(save->changeHintCount(-3));
  EXPECT_EQ(save->getHintCount(), 4);
  EXPECT_EQ(hintLabel->text, "4");
  // Still empty, so a change of hints does not refresh the coin label.
  EXPECT_EQ(coinLabel->text, "");
  auto& record = *levels->levelTrackingDataCurrent;
  EXPECT_EQ(record.resource_in_type_2, 7);
  EXPECT_EQ(record.resource_out_type_2, 3);
  EXPECT_EQ(record.resource_in + record.resource_out, 0);
  EXPECT_EQ(spendEvents(), 0u);
  EXPECT_EQ(coinSound(), "");
  // The sign is ignored here as well: 4 hints cover -4 but not 5.
  EXPECT_TRUE(save->checkHintCount(-4));
  EXPECT_FALSE(save->checkHintCount(5));
}

// Callers may pass a price as a positive or a negative number. A balance equal to the price is
// enough.
TEST_F(SaveBalances, ChecksUseTheAbsoluteAmount) {
  SaveGame& save = start();
  for (auto [balance, result] : {std::pair{30, true}, std::pair{29, false}}) {
    save.setKey(balance, "Cash");
    EXPECT_EQ(save.checkCash(-30), result);
    EXPECT_EQ(save.checkCash(30), result);
  }
  save.setKey(INT32_MAX, "Cash");
  // The absolute value of INT32_MIN does not fit an int. It must still count as larger than the
  // balance instead of overflowing to a negative price.
  EXPECT_FALSE(save.checkCash(INT32_MIN));
}

// This scene has no sound, label, tracking or analytics objects. Asking for the sound anyway must
// not stop the change from being stored: 120 - 20 leaves 100.
TEST_F(SaveBalances, WithoutTheHubsTheChangeIsStillStoredAndSurvivesAKill) {
  SaveGame& save = start();
  EXPECT_TRUE(save.changeCash(120, "daily", true));
  EXPECT_TRUE(save.changeCash(-20, "shop", true));
  EXPECT_TRUE(save.changeHintCount(2));
  w.relaunch();  // nothing pending is kept
  SaveGame& again = start();
  EXPECT_EQ(again.getCash(), 100);
  EXPECT_EQ(again.getHintCount(), 2);
}

using SaveLifecycle = Store;

// Keys named after heroes and stickers cannot be listed in advance, so the reset has to empty the
// store and then write the defaults again.
TEST_F(SaveLifecycle, ResetDeletesTheKeysOfEverySubsystem) {
  SaveGame& save = start();
  save.setKey(500, "Cash");
  save.setKey("iVBORw0KGgo=", "Zoos_Lion_IconDone");
  save.setKey(0, "Reward_Epic_Zoos_Lion");
  StickerData sticker;
  sticker.stickerId = "Sticker_Star";
  sticker.unlockSticker();
  kv().setString("OrvFirebaseUserActive", "{}");
  save.setValueNode("EggOpenedCount", 12, true);
  save.reset();
  Json rows = committedRows(w);
  for (auto key : {"Zoos_Lion_IconDone", "Reward_Epic_Zoos_Lion", "Sticker_Star_StickerUnlock",
                   "OrvFirebaseUserActive"})
    EXPECT_FALSE(rows.contains(key)) << key;
  EXPECT_EQ(rows["Cash"], 0);
  EXPECT_EQ(rows["DataSave"], kDefaultDocument);
  // The eight default keys of a first start and nothing more, which also covers keys not named
  // above.
  EXPECT_EQ(rows.size(), 8u);
}

// A step counts as open if its entry is 0, and an open step among the early ones makes the check
// fail and resets the save. Entries that the text does not have are not treated as open.
TEST_F(SaveLifecycle, TutorialCheckLooksOnlyAtStepsThatExist) {
  // Fills the text up to 62 steps with zeros. A head with 3 commas has 4 steps, so the loop adds
  // 58 more.
  auto steps = [](std::string head) {
    for (int i = static_cast<int>(std::count(head.begin(), head.end(), ',')) + 1; i < 62; ++i)
      head += ",0";
    return head;
  };
  struct Row {
    std::string tutorial;
    bool result, wiped;
  };
  // A zero at index 3 or 8 fails the check, while the first zero at index 9 passes. Spaces around
  // an entry are ignored. The untouched default text fails too, but without a reset.
  for (const auto& [tutorial, result, wiped] : std::vector<Row>{
           {StaticVar::tutorialKey, false, false},
           {steps("1,1,1,0"), false, true},
           {steps("1,1,1,1,1,1,1,1,0"), false, true},
           {steps("1,1,1,1,1,1,1,1,1,0"), true, false},
           {" 1 , 0 ", false, true},
           {"1,1", true, false},
           {"", true, false},
       }) {
    SCOPED_TRACE(tutorial);
    SaveGame& save = start();
    save.setKey(tutorial, "Tutorial");
    // The cash shows whether a reset took place. In the first row the Tutorial text alone could
    // not, because a reset would write the same text.
    save.setKey(70, "Cash");
    EXPECT_EQ(save.checkTutorial(), result);
    EXPECT_EQ(save.getCash(), wiped ? 0 : 70);
    EXPECT_EQ(save.getKey("Tutorial", ""), wiped ? StaticVar::tutorialKey : tutorial);
    // The instance must be gone before the next pass, or start() would return this same store.
    engine::destroy(save.gameObject());
    w.frame();
  }
  SaveGame& save = start();
  EXPECT_FALSE(save.checkDoneTutorial());
  // The value stored is 0, so it is the existence of the key that marks the tutorial as done.
  save.setKey(0, "IsDoneTutorial");
  EXPECT_TRUE(save.checkDoneTutorial());
}

using SaveKeyedDocuments = Store;

// Any flat key can hold a small document, which is created by the first write. Members follow the
// rules of the main document: numbers add up unless override is set. A missing key, a missing
// member and unreadable text read as nullopt, and the default passed in is not returned.
TEST_F(SaveKeyedDocuments, MembersUnderAnyFlatKey) {
  SaveGame& save = start();
  EXPECT_EQ(save.getSaveNode("Quest", "", Json(1)), std::nullopt);
  save.setSaveNode("Quest", "name", "daily");
  save.setSaveNode("Quest", "count", 3, false);
  save.setSaveNode("Quest", "count", 4, false);
  // Here 3 + 4 has become 7; the write puts the whole new document on the console.
  EXPECT_EQ(w.console().count(R"({"name":"daily","count":7})"), 1);
  save.setSaveNode("Quest", "count", 1, true);
  save.setSaveNode("Quest", "list", Json::array({1, 2}));
  EXPECT_EQ(save.getSaveNode("Quest", "", Json()),
            Json::parse(R"({"name":"daily","count":1,"list":[1,2]})"));
  EXPECT_EQ(save.getSaveNode("Quest", "count", Json()), Json(1));
  EXPECT_EQ(save.getSaveNode("Quest", "missing", Json()), std::nullopt);
  kv().setString("Broken", "{oops");
  EXPECT_EQ(save.getSaveNode("Broken", "", Json()), std::nullopt);
}

// A path is a list of enum values whose names become the member names, one level of nesting each.
// Missing levels are created on writing. Unlike getSaveNode, the read returns the default passed
// in when nothing is there.
TEST_F(SaveKeyedDocuments, NestedPathsUnderTheGameplayRoot) {
  SaveGame& save = start();
  constexpr auto root = NodeDataSave::DataGameplaySave;
  std::vector<NodeDataSave> path{NodeDataSave::None, NodeDataSave::DataGameplaySave};
  EXPECT_FALSE(save.checkValueMultipleNode(root, path, ""));
  EXPECT_EQ(save.getValueMultipleNode(root, path, "", TypeValue::Int, Json(-1)), Json(-1));
  save.setValueMultipleNode(root, path, "", Json(5), TypeValue::Int, false);
  save.setValueMultipleNode(root, path, "", Json(2), TypeValue::Int, false);
  EXPECT_TRUE(save.checkValueMultipleNode(root, path, ""));
  // 5 + 2, since neither write asked for override.
  EXPECT_EQ(save.getValueMultipleNode(root, path, "", TypeValue::Int, Json(-1)), Json(7));
  EXPECT_EQ(kv().getString("DataGameplaySave"), R"({"None":{"DataGameplaySave":7}})");
  // Kinds that are not handled leave the member as it is and read as the default.
  save.setValueMultipleNode(root, path, "", Json(true), TypeValue::Bool, true);
  EXPECT_EQ(save.getValueMultipleNode(root, path, "", TypeValue::Bool, Json("d")), Json("d"));
  // This path stops one level higher, at a member beside None, so it does not touch the number
  // written above.
  std::vector<NodeDataSave> text{NodeDataSave::DataGameplaySave};
  save.setValueMultipleNode(root, text, "", Json("ab"), TypeValue::String, false);
  save.setValueMultipleNode(root, text, "", Json("cd"), TypeValue::String, false);
  EXPECT_EQ(save.getValueMultipleNode(root, text, "", TypeValue::String, Json()), Json("abcd"));
  // A level that is not an object is not overwritten.
  std::vector<NodeDataSave> deeper{NodeDataSave::DataGameplaySave, NodeDataSave::None};
  save.setValueMultipleNode(root, deeper, "", Json(1), TypeValue::Int, true);
  EXPECT_EQ(save.getValueMultipleNode(root, text, "", TypeValue::JSON, Json()), Json("abcd"));
  EXPECT_EQ(w.console().count("is not an object; nothing is written"), 1);
  // A path without levels names no member, so the write leaves nothing behind for the check to
  // find.
  save.setValueMultipleNode(root, {}, "", Json(1), TypeValue::Int, true);
  EXPECT_FALSE(save.checkValueMultipleNode(root, {}, ""));
}

}  // namespace
}  // namespace game
