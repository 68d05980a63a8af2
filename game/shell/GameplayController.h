#pragma once
// The gameplay scene's hub: the play-time tick, the home and in-level panels, the music stage,
// camera viewpoints, the coin offer panel and the developer keys and cheats.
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
#include "game/persistence/StaticKeyEnum.h"
#include "game/persistence/StaticVar.h"

namespace game {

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
  engine::Ref<engine::Text> coinOfferText;
  engine::Ref<engine::SceneObject> debugToolSettingButton;  // shown in test builds only
  engine::Ref<PoolingScript> coinFlyPool;  // optional: the coin sprites of a flight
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
  void openCoinOffer();  // "+100" on the offer, then the panel shown
  // After the "inter_coin_pack" interstitial the offer hides; with no egg on hand play goes
  // on to the get-more-eggs offer when the coins now cover it, else back to the shelves.
  void closeCoinOffer();
  // A coin flight: each sprite credits its share of the coins as it lands (all at once when
  // no sprite can fly), with the coin sound, the splash and the earn event under `source`.
  struct CashFly {
    int coins = 0;
    int sprites = 0;
    engine::Ref<engine::Transform> start, target;
    std::string source;
    engine::Vector3 startOffset{0.0f};
    engine::Vector2 curveOffset{-1.5f, 1.5f}, xOffset{-1.0f, 1.0f}, yOffset{-1.0f, 1.0f},
        flightSeconds{0.7f, 1.0f}, startDelay{0.2f, 0.4f};
    float delay = 0;
  };
  engine::Sequence cashFlyEffectSequence(CashFly fly);
  void addHintCountDebug();                 // test builds: 100 more hints
  void debugTool_PlusHintCount(int value);  // test builds: hints changed when it can be paid

  // Hooks
  void awake() override;
  void start() override;   // timers, banner, the end of loading
  void update() override;  // developer keys P, V, W and L

 private:
  engine::Ref<GameplayController> self() { return engine::Ref<GameplayController>(this); }
  engine::Sequence playTimeTick();
  engine::Sequence networkWatchdog();
  void homeMusic();  // home track on, the other two off, the stage unchanged
};

}  // namespace game
