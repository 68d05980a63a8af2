#pragma once
// The game's shared vocabulary: storage and sound keys, the platform type, save and
// tutorial constants, and small static utilities (number and time texts, text checks,
// weighted picks, child switching, 2D geometry, platform checks).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumInfo.h"
#include "engine/core/Ref.h"
#include "engine/json/JsonFwd.h"
#include "engine/math/Vector.h"

namespace engine {
class Image;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class StaticVar {
 public:
  // Flat keys of the store: the key is the member's name.
  NAMED_NESTED_ENUM(keySaveGame, Cash, DataSave, Sound, Music, Vibration, Tutorial, IsDoneTutorial,
                    IsRateGame, IsFirstTimePlay, IsHintRotateCube, IsHintZoomMove, HintCount,
                    IsShowTutBuildingMode, IsHintFreeUndoItem, IsHintFreeMagnetItem,
                    IsHintFreeExtendItem, IsHintFreePlusTimeItem, IsHintFreeFreezeItem,
                    IsHintFreeShuffleItem, IsShowHandAirBalloon, IsShowHintTimeCount, TimeFirstOpen)

  // Members of the save document "DataSave".
  NAMED_NESTED_ENUM(keyDataSave, None, Level, EggSave, EggTypeUnlockByIndex,
                    EggTypeUnlockNewByIndex, CountProcessEggUnlockByIndex, EggRollCountByType,
                    EggGachaCount, EggOpenedCount, SessionOpen, PlayTime_Quest_TargetCount,
                    PlayTime_Quest_Claim, BlockCollect_Quest_TargetCount, BlockCollect_Quest_Claim,
                    ReachLevel_Quest_TargetCount, ReachLevel_Quest_Claim, DailyRewardDate,
                    DailyRewardDayCount, LastTimeDailyOffer, DailyOfferDataSave, PiggyBankCount)

  // Sound effects; a name is also its audio group's name. Scene data stores the numbers,
  // so the order is fixed.
  NAMED_NESTED_ENUM(keySound, sfx_Click, sfx_Close_Popup, sfx_Open_Popup, sfx_Fail, sfx_Win,
                    Run_Machine, Egg_Fall, Egg_Fit, Egg_Basic_1, Egg_Basic_2, Egg_Basic_3,
                    Egg_Basic_4, Basic_Sound, Egg_Dino_1, Egg_Dino_2, Egg_Dino_3, Egg_Dino_4,
                    Egg_Dino_5, Dino_Sound, Egg_Princess_1, Egg_Princess_2, Egg_Princess_3,
                    Egg_Princess_4, Egg_Princess_5, Egg_Princess_6, Princess_Sound, Egg_Hero_1,
                    Egg_Hero_2, Egg_Hero_3, Egg_Hero_4, Egg_Hero_5, Hero_Sound, Egg_Trans_1,
                    Egg_Trans_2, Egg_Trans_3, Egg_Trans_4, Egg_Trans_5, Egg_Trans_6, Trans_Sound,
                    Egg_Dragon_1, Egg_Dragon_2, Egg_Dragon_3, Dragon_Fire_Sound, Dragon_Earth_Sound,
                    Dragon_Water_Sound, Dragon_Wind_Sound, Dragon_Thunder_Sound, Egg_Hlw_1,
                    Egg_Hlw_2, Egg_Hlw_3, Egg_Hlw_4, Egg_Hlw_5, Hlw_Sound, Build_Item, Show_Item,
                    Sticket_Paste, Increase_Percent, Get_New_Egg, Get_Coin, Lost_Coin, None,
                    Congrat, Item_Show, Model_Fall, Model_Remove, Egg_Basic_5, Egg_Basic_6,
                    Egg_Trans_7, Egg_Hlw_6, Egg_Princess_7, Egg_Remove, Get_New_Model, sfx_Click2,
                    Gacha_Fall, Show_Item_Random, Egg_Dragon_4, Egg_Dragon_5, Dragon_Sound,
                    Egg_Monster_1, Egg_Monster_2, Egg_Monster_3, Egg_Monster_4, Egg_Monster_5,
                    Monster_Sound, Egg_Monster_6, Egg_Monster_7)

  // Music; a name is also its music group's name.
  NAMED_NESTED_ENUM(keyMusic, None, BG_Home, BG_Gameplay, BG_Gacha)

  NAMED_NESTED_ENUM(PlatformType, Editor, Android, IOS)

  // Constants
  static inline const std::string versionDate = "2023/09/19 00:00";  // first install's data version
  static inline const std::string saveKeyText = "SaveKey-";
  static const std::string tutorialKey;                 // 62 "0" joined by commas
  static constexpr std::int32_t maxTutorialStep = 22;   // index of the tutorial's last step
  static constexpr std::int32_t tutorialStepReset = 8;  // an unfinished step up to here wipes

  // Number texts
  static std::string convertCashIntToString(int i);  // 999, 1.1K, 25.6M; "0" above 999,999,999
  static std::string convertGoldIntToString(int i);  // 9999, 12K, 3M; "0" above 999,999,999
  static std::string convertGoldIntToString(std::string_view k);  // parsed first; bad text as 0
  static std::string convertTimeLength(int i);                    // 7 -> "07"

  // Time texts (negative seconds count as 0)
  static std::string getTimeStringShortReverse(int second, int countLengthMax);  // "03m:07s"
  static std::string getTimeStringShort(int second, int countLengthMax);         // "1d:01h"
  static std::string getTimeString(int second);                                  // "01h:03m:07s"
  // True when the first "yyyy/MM/dd HH:mm" text is later; false for anything else.
  static bool compareDateTime(std::string_view firstDate, std::string_view secondDate);

  // Text checks: white space around, an optional sign, digits (and for floats a fraction)
  static bool IsInt(std::string_view s);
  static bool IsLong(std::string_view s);
  static bool IsFloat(std::string_view s);
  static bool IsDouble(std::string_view s);

  // Lists
  static int totalArrayValue(std::span<const int> values);  // sum, clamped to int32
  static int totalArrayValue(const std::vector<int>& values) {
    return totalArrayValue(std::span<const int>(values));
  }
  static int totalArrayValue(const engine::Json& node);            // elements read as integers
  static std::string setArrayString(std::span<const int> values);  // "{ 1 , 2 ,  }"
  // Pieces of at least `splitValue` (at most `splitMaxCount` of them), the rest on the last.
  static std::vector<int> splitCoinValue(int value, int splitValue, int splitMaxCount);
  // The parts of `s` that are integers, in order.
  static std::vector<int> getListByString(std::string_view s, std::string_view stringSplit);

  // Random picks (one draw below 100,000 reduced modulo the range)
  static int getRandom(int count);                                        // 0 without a draw for 0
  static int randomNumber(std::span<const int> probabilityArray);         // weighted index
  static int randomNumber(std::span<const int> probabilityArray, int k);  // k as the total
  static std::string randomId(std::string_view name);                     // name + 20 random digits

  // Children: show one, hide the rest
  static engine::Transform* setActiveChildTransform(engine::Transform& parent, int index);
  static engine::Transform* setActiveChildTransform(
      std::span<const engine::Ref<engine::SceneObject>> objects, int index);
  // Shows every child of that name; the last of them, or none.
  static engine::Transform* setActiveChildTransform(engine::Transform& t_Parent,
                                                    std::string_view nameChild);
  static engine::Transform* getTransformByName(std::string_view nameTransform,
                                               engine::Transform& parent);  // first direct child
  static engine::Transform* getTransformFree(engine::Transform& parent);    // first inactive child

  // Native size, then scaled to fit inside the box keeping its aspect ratio.
  static void fitImage(engine::Image& image, engine::Vector2 sizeFit);

  // 2D geometry
  static engine::Vector2 Rotate(engine::Vector2 v, float degrees);  // counter-clockwise
  // Degrees from up to the direction vec1 -> vec2; negative when vec1 is to the right.
  static float AngleBetweenVector2(engine::Vector2 vec1, engine::Vector2 vec2);

  // Platform
  static bool IsTestMode();           // the application identifier contains "test"
  static PlatformType GetPlatform();  // the device's platform
  static void openAppByPackageName(std::string_view packageName);  // one line when it cannot
  static void openSetting_WIRELESS_SETTINGS();

  // Resources and store
  static std::optional<std::string> loadText(std::string_view path);       // text resource
  static std::optional<engine::Json> loadTextData(std::string_view path);  // parsed
  static std::optional<engine::Json> getSave(int key);  // document under a keySaveGame key

  template <engine::NamedEnum T>
  static std::optional<std::vector<std::string>> EnumToList();  // none without members
};

template <engine::NamedEnum T>
std::optional<std::vector<std::string>> StaticVar::EnumToList() {
  const engine::EnumInfo& info = enumInfo(T{});
  if (info.members().empty()) return std::nullopt;
  return info.names();
}

}  // namespace game
