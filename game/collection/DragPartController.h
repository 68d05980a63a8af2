#pragma once
// The play controller: drives one pass of collection play, egg to shelved hero, and owns
// the counters, timers and stored egg list that egg opening and the shell read.
// Its operations are spread over one source file per stage of the pass.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/json/JsonFwd.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/collection/EggRollResult.h"
#include "game/egg/EggType.h"
#include "game/monetisation/KeyRemoteConfig.h"
#include "game/persistence/CharacterModelData.h"
#include "game/persistence/EggModelData.h"

namespace game {

class EggScript;
class GachaMachineScript;
class HeroScript;
class Joystick_DragPart;
class Joystick_EggChoose;
class Joystick_Sticker;
class ShelvesSlotScript;
struct StickerData;

// The funnel checkpoints, stored and sent by name.
NAMED_ENUM(CheckPointGameplay, home, setting, coinpack, first_layer, second_layer, third_layer,
           build, sticker, collection, get_egg, epic)

class DragPartController : public engine::Component {
  ENGINE_TYPE_METHODS(DragPartController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<DragPartController>> instance;  // the first to wake

  // Fields
  engine::Ref<Joystick_DragPart> joystick_DragPart;
  engine::Ref<Joystick_Sticker> joystick_Sticker;
  CharacterModelData* characterModelData = nullptr;  // hero templates (a data asset)
  engine::Ref<HeroScript> heroScriptCurrent;         // the hero of this pass
  engine::Ref<engine::Transform> partListDragTransform;
  engine::Ref<engine::Transform> characterParentTransform;
  engine::Ref<engine::Transform> gachaMachineTransform;
  engine::Ref<engine::Transform> camPosListTransform;
  engine::Ref<engine::Transform> camGachaMachinePos, camEggPos, camOpenEggPos, camMergePos,
      camStickerPos, camDoneStickerPos, camViewShelves, camFocusHeroPos, camFocusHeroPoint;
  std::int32_t time_ad_break_choose = 0, time_ad_break_open = 0;  // whole real seconds
  engine::Ref<engine::SceneObject> buttonGoGachaBox;
  engine::Ref<GachaMachineScript> gachaMachineScript;
  engine::Ref<engine::SceneObject> hintHandFirstGacha;  // optional
  engine::Ref<engine::SceneObject> boxChooseEgg;
  engine::Ref<engine::SceneObject> circleEggChoose;
  engine::Ref<engine::Transform> eggSpawnParent;
  engine::Ref<engine::Transform> eggChoosePos;
  engine::Ref<engine::Transform> eggUnchoosePoint;
  std::vector<engine::Ref<engine::Transform>> eggUnchoosePoints;  // two tray corners
  engine::Ref<engine::SceneObject> eggRateEpicPos;
  engine::Ref<engine::Text> eggRateEpicText;
  EggModelData* eggModelDatas = nullptr;                  // egg templates (a data asset)
  std::vector<engine::Ref<EggScript>> eggScriptCurrents;  // eggs on hand in the scene
  engine::Ref<engine::SceneObject> buttonChooseEgg, textChooseEgg;
  engine::Ref<Joystick_EggChoose> joystick_EggChoose;
  engine::Ref<engine::SceneObject> getNewEggPanel;
  std::vector<engine::Ref<engine::Transform>> eggElements;
  engine::Ref<engine::SceneObject> buttonGetNewEggIngame, buttonGetNewEgg, buttonRerollNewEgg,
      buttonRerollNewEggGray, buttonClaimNewEgg;
  engine::Ref<engine::Text> costGetNewEggText, costRerollNewEggText, costRerollNewEggGrayText;
  engine::Ref<engine::SceneObject> buttonCloseGetNewEgg;
  bool isGetEgg = false;
  EggRollResult listGetNewEgg;
  engine::Ref<EggScript> eggScriptChoose;
  engine::SequenceHandle moveOpenEggSequence;  // the running hand-off; none when idle
  engine::Ref<engine::SceneObject> epicHeroOfferPanel;
  engine::Ref<engine::Image> epicHeroOfferIcon;
  std::string epicHeroOfferCurrent;
  engine::Ref<engine::Transform> eggOpenPoint;
  engine::Ref<engine::Transform> spawnPartPoint;
  engine::Ref<engine::SceneObject> bg_OpenEgg;
  engine::Ref<engine::Transform> partMergePos;
  engine::Ref<engine::SceneObject> bg_MergeHero, bg_MergeHeroFade;
  engine::Ref<engine::SceneObject> textDoneMergePos;
  std::vector<engine::Ref<engine::SceneObject>> textDoneMerges;
  engine::Ref<engine::SceneObject> duplicateHeroPos;
  engine::Ref<engine::Text> duplicateHeroText;
  engine::Ref<engine::Transform> stickerIconPanel, stickerIconList, stickerDragPos,
      stickerDragPointHit;
  engine::Ref<engine::Image> stickerDragIcon;
  engine::Ref<engine::SceneObject> buttonDoneSticker;
  std::int32_t stickerChooseCurrent = -1;
  engine::Ref<engine::Transform> stickerIconCurrent;
  std::vector<std::int32_t> listStickerDone;
  engine::Ref<engine::SceneObject> afterDoneStickerPanel, buttonRemoveAfterDone,
      buttonShelvesAfterDone;
  engine::Ref<engine::Image> textImageAfterDone;
  std::vector<engine::Ref<engine::Sprite>> listTextImageAfterDone;
  engine::Ref<engine::SceneObject> cameraShotHero;
  engine::Ref<engine::RenderTexture> renderTextureShotHero;
  engine::Ref<ShelvesSlotScript> shelvesSlotScript;
  engine::Ref<engine::SceneObject> eggUnlockProcessPanel, buttonCloseUnlockEgg;
  engine::Ref<engine::Text> processUnlockEggText;
  engine::Ref<engine::Image> iconEggProcessUnlock, iconEggProcessUnlockBack;
  std::vector<engine::Ref<engine::Sprite>> iconEggs;  // eight theme icons
  engine::Ref<engine::SceneObject> fxUnlockEgg;
  bool isUnlockNewEgg = false;
  engine::Ref<engine::SceneObject> processPos;
  std::vector<engine::Ref<engine::SceneObject>> dotNexts, dotCurrents, dotDone;
  std::int32_t processStepCurrent = -1;
  engine::Ref<engine::SceneObject> sellEggPos;
  float timeCountAction_Start = 0, timeCountAction_End = 0;  // game seconds

  // Start-up and the entry into a pass
  void init();
  void initStart();
  void goGachaBox();
  engine::Sequence moveOpenEgg(std::string heroId);
  engine::Sequence startMerge(std::string heroId);
  void openEgg(float startScale);
  engine::Sequence openEggSequence(float startScale);

  // Interstitial breaks, the funnel and events
  void checkShowInterChooseEgg();
  void checkShowInterOpenEgg();
  void delayShowInterOpenEgg();
  static bool breakDue(double realNow, std::int32_t stamp, int breakSeconds);
  void setCheckpointGameplay(CheckPointGameplay checkpoint);
  void setCheckPointGameplay(std::string_view checkpoint);
  void logEvent(std::string_view eventName);
  void logOpenSetting();
  void levelEndLogEvent();  // the level record closed, then the "campaign_open_" milestones
  static bool isOpenMilestone(int count);

  // End of a pass
  engine::Sequence doneMerge();
  engine::Sequence afterDoneStickerSequence();
  void moveHeroDoneShelves(bool withInterstitial);
  engine::Sequence getHeroDoneIcon();
  void removeHeroDone();
  engine::Sequence removeHeroDoneSequence();
  engine::Sequence endMergeHero(bool isFirstBuild);
  engine::Sequence moveChooseNewEgg(float delay);
  // Coins of a duplicate: remote refund by the hero's kind; 0 for a first build.
  int refundFor(const HeroScript& hero);

  // Counters and the action timer
  int getEggOpenCount();
  int getGachaCount();
  void setTimeStartAction();
  void setTimeEndAction();
  int getTimeCountAction() const;  // end minus start, whole seconds, halves to even
  void setProcessPos();
  // Alpha fades: the colour steps once per physics step towards the alpha, after the delay.
  engine::Sequence FadeImage(engine::Ref<engine::Image> target, float alpha, float duration,
                             float delay);
  engine::Sequence FadeSpriteRenderer(engine::Ref<engine::SpriteRenderer> target, float alpha,
                                      float duration, float delay);
  // Start-up: the remote "coin_first" coins, once per install (a negative value gives 0).
  void grantFirstLaunchCoins();
  // A remote integer; the default without an ad controller.
  static int remoteInt(KeyRemoteConfig key, int defaultValue);

  // End of a pass. The rate prompt is due after pass n for the remote first pass L and
  // period D (0: only at L); computed in 64 bits, so no remote value can wrap it.
  static bool rateDue(int n, int levelShowRate, int durationShowRate);
  bool isRateDue();  // rateDue over the opened eggs and the remote values, not rated yet

  // Level-play records: one per pass, from the confirmed egg to the end of the pass.
  void levelStartLogEvent();
  // Closes the kit's current level record as a win with the bridge's counters (0 without
  // them) and the balances; nothing without a current record.
  void endLevelRecord();

  // Egg-type unlocks. The progress of one first-time hero towards the next theme.
  struct UnlockProgress {
    int target = 3;   // first-time heroes that unlock the theme
    int count = 0;    // after this hero
    float start = 0;  // shown before and after, 0 to 1
    float end = 0;
    bool unlocks = false;
  };
  static UnlockProgress unlockProgress(int oldCount, int orderPosition);
  engine::Ref<engine::Sprite> getIconEgg(EggType eggType);
  // Counts a first-time hero towards `eggTypeProcess` (stored at once) and gives the step.
  UnlockProgress addProcessUnlockEgg(EggType eggTypeProcess);
  // Unlocks the theme and starts its welcome batch and roll cadence from 0.
  void unlockProcessEgg(EggType eggTypeProcess);
  void checkUnlockEgg();
  engine::Sequence showProcessUnlockEgg(EggType eggTypeProcess);
  void closeProcessEgg();

  // Stored egg list
  engine::Json getEggSave();  // the stored array; none (null) when missing
  std::string getEggIndexId(EggType eggType);
  void addNewEggSave(EggType eggType, std::string_view eggIndexId, int rateEpic, bool isFixedEpic);
  void removeEggSave(std::string_view eggIndexId);
  void clearEgg();

  // Eggs on hand
  engine::Sequence spawnEggSave();  // recreates the stored eggs, hidden, in the tray
  engine::Vector3 getEggUnchoosePointBorder(engine::Vector3 position) const;  // into the tray
  void checkButtonGetNewEggIngame();
  int getNewEggPrice();  // the remote "coin_get_more_egg"; a negative value counts 0

  // Get-more-eggs offer and selling
  void openGetNewEgg();
  void buyNewEgg();
  void rerollNewEgg();
  engine::Sequence getNewEggSequence(float timeDelay);
  void claimNewEgg();
  void closeGetNewEgg();
  // A roll paid for and never claimed (the game was left): its eggs join the stored list.
  void restorePendingRoll();
  void sellEgg();
  engine::Sequence sellEggSequence();

  // Stickers
  engine::Sequence setupStickerPanel();
  void chooseSticker(engine::Transform* t);
  void rewardUnlockSticker(engine::Transform* t);
  void doneSticker();
  void cancleSticker();
  void checkDoneAllSticker();
  void skipSticker();
  engine::Sequence doneAllSticker();
  StickerData* stickerAt(int index);  // the current hero's sticker of that slot, or none

  // Egg choice
  engine::Sequence activeChooseEgg();
  void chooseEgg();
  engine::Sequence chooseEggSequence();
  void showEpicHeroOffer(const HeroScript& hero);
  void rewardEpicHeroOffer();
  void cancleEpicHeroOffer();
  // The epic roll of the chosen egg.
  struct EpicRoll {
    bool isEpic = false;
    HeroScript* hero = nullptr;  // a template's; none without heroes
    bool offer = false;          // an epic hero not owned yet: through the rewarded offer
  };
  EpicRoll rollEpicHero(const EggScript& egg);

  // Hooks
  void awake() override;
  void start() override;      // the first frame: init, then initStart 0.1 s later
  void onDisable() override;  // its own tweens and sequences stop

 private:
  // An interstitial whose continuation a button waits for: presses are ignored while
  // one under the same guard is pending; the continuation clears the guard.
  void interstitialOnce(const std::string& guard, const std::string& placement,
                        std::function<void(DragPartController&)> then);
  bool isPending(const std::string& guard) const;
  bool coverPrice();  // the coins cover a roll
  void openCoinOfferInstead();
  // The price spent and the roll drawn and kept as pending, in one commit; the coin offer
  // instead when the price is not covered.
  bool payRoll();
  EggRollResult rollNewEgg();       // three eggs (or fewer) for the offer, shuffled
  void dispenseNewEggs();           // stores the rolled eggs and drops the pending roll at once
  int epicRateOf(EggType eggType);  // a new egg's epic chance in the theme; 0 without a model
  bool epicOfferOpen_ = false;      // the offer shown and not yet handed off
  int choiceConfirms_ = 0;          // eggs confirmed so far: a choice run ends at the next one
  float bgOpenEggAlpha_ = -1;       // the opening backdrop's own alpha, read at its first show
  // The sticker stage ends once: by its last paste or by the skip, whichever comes first.
  void endStickerStage();
  bool stickerStageEnded_ = false;
  std::vector<std::string> pendingAds_;
  // The shelved or removed hero's last steps: the camera goes back to the shelves, the
  // pass ends, the level is cleared.
  engine::Sequence backToShelves(float cameraSeconds, float endAfterSeconds, bool isFirstBuild);
};

}  // namespace game
