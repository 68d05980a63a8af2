#pragma once
// The gameplay scene's hub: the play-time tick, the home and in-level panels, the music stage,
// camera viewpoints, the coin offer, the daily reward, the coin and hint flights, and the
// developer keys and tools.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/monetisation/LogEventKey.h"
#include "game/persistence/DailyBonusDataScriptable.h"
#include "game/persistence/StaticKeyEnum.h"
#include "game/persistence/StaticVar.h"

namespace engine {
class Image;
}  // namespace engine

namespace game {

class LeaguesPanel_Element;
class PoolingScript;

class GameplayController : public engine::Component {
  ENGINE_TYPE_METHODS(GameplayController, engine::Component)

 public:
  // The first hub to wake; a later copy removes its own object.
  static inline engine::PerEngine<engine::Ref<GameplayController>> instance;

  // Fields
  engine::Ref<engine::Transform> menuPanel;            // the home view's panel
  engine::Ref<engine::Transform> ingamePanel;          // the in-level panel
  engine::Ref<engine::Transform> coinPosFly;           // where flying coins head
  engine::Ref<engine::Transform> hintPosFly;           // where flying hints head
  engine::Ref<engine::Transform> checkNetworkPopup;    // its first child is the animated body
  int timePlayCount = 0;                               // seconds of play since the hub started
  engine::Ref<engine::Transform> mainCameraTransform;  // glided by the viewpoint moves
  engine::Ref<engine::Transform> camPosRootTransform;  // the camera rig's root
  engine::Ref<engine::Transform> cameraPointPos;       // parent of the named viewpoints
  std::vector<engine::Ref<engine::Sprite>> listFlagCountry;  // named by lower-case country code
  engine::Ref<engine::Transform> coinOfferPanel;
  engine::Ref<engine::Text> coinOfferText;  // its parent is where the offer's coins set off
  engine::Ref<PoolingScript> cashFlyEffectPoolingScript;  // flying coins; none: paid at once
  engine::Ref<PoolingScript> hintFlyEffectPoolingScript;  // flying hints; none: paid at once
  // Child 0 / child 0 holds the day cells (child 1; a cell whose child 1 is shown by itself
  // is claimable) and the button group (child 2; children 0 and 1 claim).
  engine::Ref<engine::Transform> dailyRewardPanel;
  DailyBonusData dailyBonusDataClaim;  // what every daily claim pays
  engine::Ref<engine::SceneObject> debugToolSettingButton;  // shown in test builds only
  engine::Ref<engine::Transform> debugToolPanel;
  std::vector<engine::Ref<engine::SceneObject>> BG_List;  // the backgrounds, one shown
  int bgIndex = 0;                                        // the shown background
  engine::Ref<LeaguesPanel_Element> leaguesPanel_Element;
  // The recorded music stage; the music switch replays it when music comes back on.
  StaticVar::keyMusic keyMusicStageCurrent = StaticVar::keyMusic::None;
  bool debugTool_IsSkipAllAds = false;  // rewarded requests reward at once, no ad

  // Operations
  // No reachable network: the popup shown, "show_disconnect_network" sent, true.
  bool checkNetworkConfig();
  void reconnectNetwork();  // the popup's retry button
  // Back to the home view through an interstitial, always reached: the level cleared, the
  // win, lose and in-level panels hidden, the menu shown, home music (the stage unchanged).
  void backToMenu();
  // From the settings: the same when in a level; the settings closed and home music always.
  void backToMenuFromSetting();
  void showInter(const std::string& position, engine::Callback<> isDone);
  void showInterDelay(const std::string& position);  // no delay, no continuation
  void showInterDelay(float timeDelay);              // "unknow", no continuation
  void showInterDelay(float timeDelay, const std::string& position, engine::Callback<> isDone);
  void showRewardTest();  // a rewarded video, no placement, no continuation
  void initStart();       // developer button in test builds; app-open ads on resume allowed
  // Records the stage, starts its track and stops the other two (None stops all three),
  // through the hub's music forwarders.
  void onMusicStage(StaticVar::keyMusic keyMusic);
  void startPlay(float timeDelay, int levelId);  // the level shell's, which does nothing
  // The last viewpoint under cameraPointPos named like the member: the main camera glides to
  // its position and angles (ease-out-sine). None, and nothing moves, when there is none.
  engine::Transform* changeCameraPos(StaticKeyEnum::TypeCamPos namePos, float timeChange);
  engine::Transform* changeCameraPos(StaticKeyEnum::TypeCamPos namePos, float timeChange,
                                     engine::Transform* target);  // towards `target`
  void changeCamPosRoot(engine::Transform* targetTransform, float timeChange, engine::Ease ease);
  engine::Ref<engine::Sprite> getFlagCountry(const std::string& countryCode);
  void clearTransformChild(engine::Transform* target);  // destroys every direct child
  void loadLevelCampaignConfig();  // writes the campaign text, or the default list of 100
  void callSaveDataGameplay() {}   // every write is committed at once
  void checkTapEffect() {}
  void setAvataFB(engine::Image* image);  // the sign-in avatar into the image; button feedback
  void showLeagesPanel();                 // opens the leagues panel

  // Coin offer
  // "+100" on the offer, the panel shown, "coin_pack_show" and the coinpack checkpoint.
  void openCoinOffer();
  // "coin_pack_get", then the "coin_offer" video: on reward 100 coins fly to the counter
  // and "coin_pack_done"; the panel stays open.
  void rewardCoinOffer();
  // After the "inter_coin_pack" interstitial the offer hides; with no egg on hand play goes
  // on to the get-more-eggs offer when the coins now cover it, else back to the shelves.
  void closeCoinOffer();

  // Flights. Icons from the pool arc to the target, each crediting its share as it lands;
  // a share not landed when a hub goes is credited then, once. Ranges are (min, max), one
  // draw per icon; times in seconds.
  struct FlyEffect {
    int cash = 0;  // coins, resp. hints
    int countSeed = 0;
    engine::Ref<engine::Transform> startTransform, targetFly;
    std::string source;  // the coins' earn source
    engine::Vector3 offsetStart{0.0f};
    engine::Vector2 offsetCurve{-1.5f, 1.5f}, offsetX{-1.0f, 1.0f}, offsetY{-1.0f, 1.0f},
        timeRange{0.7f, 1.0f}, timeDelayFly{0.2f, 0.4f};
    float timeDelay = 0;
  };
  void cashFlyEffect(FlyEffect fly);  // starts cashFlyEffectSequence on the hub
  // The coins: the coin sound, the splash and one earn event for the whole amount at
  // set-off. No icon to fly: all credited at once with the sound, no splash, no event.
  engine::Sequence cashFlyEffectSequence(FlyEffect fly);
  void hintFlyEffect(FlyEffect fly);  // the same for hints: no sound, splash or event

  // Daily reward
  void openDailyRewardPanel();
  void closeDailyRewardPanel();  // the panel hides after the "close_daily_reward" interstitial
  void claimDailyReward();       // the first claimable day; none: nothing
  void claimDailyRewardx2();     // the same through the "x2_dailybonus" video, paid double
  void rewardNextDayDaily();     // "next_dailybonus" video: the next day claimable
  engine::Sequence claimDaily(engine::Ref<engine::Transform> t_Day, bool isX2);
  void checkShowDaily() {}
  void loadDailyReward() {}

  // Developer tools. Coins, hints and the frame-rate readout only in test builds.
  void showDebugTool();                     // the tools panel shown in test builds
  void debugTool_PlusCoin(int coin);        // coins changed when it can be paid
  void debugTool_PlusHintCount(int value);  // hints changed when it can be paid
  void addCoinDebug();                      // 1000 more coins
  void addHintCountDebug();                 // 100 more hints
  void debugTool_SkipFullAds();             // from now on rewarded requests reward at once
  void debugTool_ChooseLevel();             // the tools and settings panels hidden
  // The same, then the whole number in the input field of t_Level's second child, less
  // one and at least 0, to the level shell; any other text is ignored.
  void debugTool_ChooseLevel(engine::Transform* t_Level);
  void debugTool_ChangeBackground();       // the next background, round the list
  void debugTool_ChangeBackground(int i);  // background i modulo the count; none: nothing
  void randomBG();                         // background 8 (all hidden when there is none)
  void debugTool_ShowFPS();                // flips the readout; outside test builds hides it
  void debugTool_ShowRankingPanel();       // the leagues panel instead of the tools

  // Hooks
  void awake() override;
  void start() override;   // timers, banner, the end of loading
  void update() override;  // developer keys P, V, C, B, J, K, W and L
  // Flights that have not landed are credited when the hub goes.
  void onDestroy() override;
  void onApplicationPause(bool isPaused) override;
  void onApplicationQuit() override;

 private:
  engine::Ref<GameplayController> self() { return engine::Ref<GameplayController>(this); }
  engine::Sequence playTimeTick();
  engine::Sequence networkWatchdog();
  void homeMusic();  // home track on, the other two off, the stage unchanged
  engine::Sequence flyEffectSequence(FlyEffect fly, bool hints);
  engine::Transform* claimableDay() const;
  void showBackground();
  void creditFlights();
  // The coin pack event with "time_get", the gacha dispense count; "type" "Ads" when typed.
  void logCoinPack(LogEventKey event, bool typed);
};

}  // namespace game
