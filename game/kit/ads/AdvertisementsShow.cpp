// Show paths, gates, the loading overlay, banners, MREC and native content.
#include <algorithm>
#include <exception>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/kit/ads/Advertisements.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonCanvas.h"
#include "game/kit/core/OrvCommonPopupLoading.h"
#include "game/kit/core/ToastNoVideo.h"

namespace game {

namespace {

constexpr const char* kLoadingPlacement = "loaing|||start_init_ads";
constexpr const char* kResumePlacement = "resume|||";
constexpr const char* kNoVideoText = "Video is not ready yet";
constexpr const char* kNoNative = "[Error] Current Native Advertiser NULL";
constexpr float kLoadingWaitStep = 0.1f;    // game seconds between readiness checks
constexpr double kBannerReturnDelay = 0.5;  // real seconds after a full-screen ad
constexpr double kToastDelay = 0.02;        // game seconds

// The one clock behind the show stamps and the gates. A stamp taken from another clock would make
// the gaps in the gates meaningless.
float now() {
  return engine::Engine::current().time().time();
}

// Used for log lines. Prefers the adapter's own type name and falls back to the enumeration's name
// when the entry has no live adapter.
std::string nameOf(const Advertiser& entry) {
  ICustomAds* a = entry.advertiserScript.get();
  return a ? std::string(a->typeName()) : std::string(engine::enumName(entry.advertiser));
}

// Runs a caller's callback so that its failure ends only that callback.
template <class... A>
void runApart(engine::Callback<A...>& callback, A... args) {
  // These callbacks are run from inside a network's answer or a show sequence. An exception let
  // through would unwind that code rather than the caller who supplied the callback.
  try {
    callback(args...);
  } catch (const std::exception& e) {
    engine::console::error(std::string("Advertisements: an ad callback failed: ") + e.what());
  } catch (...) {
    engine::console::error("Advertisements: an ad callback failed");
  }
}

// Returns the first entry in list order that is of this advertiser, has a live adapter and reports
// ready, or null. The pointer refers into the list, so it must not be kept across a change to it.
const Advertiser* findAvailable(const std::vector<Advertiser>& list,
                                SupportedAdvertisers advertiser, bool (ICustomAds::*ready)()) {
  for (const Advertiser& entry : list) {
    ICustomAds* a = entry.advertiserScript.get();
    // The adapter is tested before the call through the member pointer; entries without one are
    // passed over.
    if (entry.advertiser == advertiser && a && (a->*ready)()) return &entry;
  }
  return nullptr;
}

// Answers false for an empty list and for entries without an adapter. It says that something is
// ready, not which entry would be picked.
bool anyAvailable(const std::vector<Advertiser>& list, bool (ICustomAds::*ready)()) {
  return std::any_of(list.begin(), list.end(), [&](const Advertiser& entry) {
    ICustomAds* a = entry.advertiserScript.get();
    return a && (a->*ready)();
  });
}

}  // namespace

// Uses no member of the facade, which lets the Closing() wrappers call it without holding the
// facade. Does nothing when the canvas or its popup is absent.
void Advertisements::HideOverlay() {
  OrvCommonCanvas* ui = OrvCommon::UI();
  if (OrvCommonPopupLoading* popup = ui ? ui->PopupLoading.get() : nullptr) popup->HideLoading();
}

// Wraps a caller's callback for handing to a network. The overlay goes down before the callback
// runs, so a callback that starts another show does not have its new overlay hidden by the old
// one.
engine::Callback<> Advertisements::Closing(engine::Callback<> callback) {
  return [callback]() mutable {
    HideOverlay();
    runApart(callback);
  };
}

// The reward result passes through unchanged: the overlay is hidden for a false as well as for a
// true.
engine::Callback<bool> Advertisements::Closing(engine::Callback<bool> callback) {
  return [callback](bool rewarded) mutable {
    HideOverlay();
    runApart(callback, rewarded);
  };
}

engine::Callback<std::string> Advertisements::Closing(engine::Callback<std::string> callback) {
  return [callback](std::string text) mutable {
    HideOverlay();
    runApart(callback, std::move(text));
  };
}

// Gates

bool Advertisements::CanShowInterstitial() const {
  // Read once, so that each comparison below uses the same moment.
  float t = now();
  // As long as no full-screen ad has been stamped, only the time from the start counts.
  if (timeShowAppOpen <= 0 && timeShowInterstitial <= 0 && timeShowRewarded <= 0)
    return t > intervalInterstitialFromStart;
  // Each gap is measured from its own stamp, and all must have passed. With an interstitial
  // stamped at 40 and a gap of 45, t = 80 is refused (40 < 45) and t = 85 passes. Once one stamp
  // is set, a kind whose stamp is still 0 is measured from time 0.
  return t > intervalInterstitialFromStart &&
         t - timeShowAppOpen >= intervalBetweenInterstitialAppOpen &&
         t - timeShowInterstitial >= intervalBetweenInterstitial &&
         t - timeShowRewarded >= intervalBetweenInterstitialRewarded;
}

// Same shape as CanShowInterstitial() with the app-open intervals. It is asked on resume and by
// ShowAppOpenNow() with conditions; ShowAppOpenAd() itself does not ask, so its caller must.
bool Advertisements::CanShowOpenAd() const {
  float t = now();
  if (timeShowAppOpen <= 0 && timeShowInterstitial <= 0 && timeShowRewarded <= 0)
    return t > intervalAppOpenFromStart;
  return t > intervalAppOpenFromStart && t - timeShowAppOpen >= intervalBetweenAppOpen &&
         t - timeShowInterstitial >= intervalBetweenAppOpenInterstitial &&
         t - timeShowRewarded >= intervalBetweenAppOpenRewarded;
}

// Only reads the stamp; SetTimeShowCollapsibleBanner() moves it. With a gap of 30 and a stamp at
// 100, t = 120 is refused and t = 130 goes on to the test against the start interval.
bool Advertisements::CanShowCollapsibleBanner() const {
  if (!useAdmobCollapsibleBanner) return false;
  float t = now();
  if (timeShowCollapsibleBanner > 0 &&
      t - timeShowCollapsibleBanner < intervalBetweenCollapsibleBanner)
    return false;
  return t > intervalCollapsibleBannerFromStart;
}

void Advertisements::SetTimeShowCollapsibleBanner() {
  timeShowCollapsibleBanner = now();
}

// Marks an app-open ad as just shown without showing one. This restarts the app-open gap and also
// the interstitial gate's gap after an app-open ad.
void Advertisements::SkipTimeAppOpen() {
  timeShowAppOpen = now();
}

// The show sequence

void Advertisements::StartShow(const Advertiser& picked, SupportedAdTypes type,
                               std::function<void(ICustomAds&)> show,
                               std::function<void()> whenGone) {
  // Copies the adapter's reference out of the entry, since the sequence may run on after the
  // caller's pointer into the list has lost its meaning.
  startSequence(ShowSequence(picked.advertiserScript, type, std::move(show), std::move(whenGone)));
}

// Parameters are taken by value because they live on in the coroutine across the wait, where
// references to the caller's objects would dangle. Once the wait is over, either show or whenGone
// is run, not both.
engine::Sequence Advertisements::ShowSequence(engine::Ref<ICustomAds> network,
                                              SupportedAdTypes type,
                                              std::function<void(ICustomAds&)> show,
                                              std::function<void()> whenGone) {
  // The wait applies even when there is no popup to show. A timeLoadingShow of 1.5 waits 1.5 real
  // seconds, a negative one waits 0, and a large one is cut to the overlay's time-out. With the
  // setting off, the ad is shown without a wait.
  if (enableLoadingShow) {
    OrvCommonCanvas* ui = OrvCommon::UI();
    if (OrvCommonPopupLoading* popup = ui ? ui->PopupLoading.get() : nullptr)
      popup->ShowLoading(true, kOverlayTimeOutSeconds);
    // Never longer than the overlay stays up.
    co_await engine::realSeconds(std::clamp(timeLoadingShow, 0.0f, kOverlayTimeOutSeconds));
  }
  // Resolved after the wait, not before: the adapter may have disappeared in the meantime.
  ICustomAds* adapter = network.get();
  // Gone during the wait: nothing will open or fail to hide the overlay. (Interstitials
  // answer their callback themselves; the callback-less app-open show has none.)
  const bool gone = !adapter ||
                    (type == SupportedAdTypes::Rewarded && !adapter->IsRewardVideoAvailable()) ||
                    (type == SupportedAdTypes::AppOpen && !adapter->IsAppOpenAvailable());
  if (gone) {
    // No network will call a Closing() wrapper on this path, so the overlay is taken down here. A
    // wrapper run by whenGone hides it a second time.
    HideOverlay();
    // Null for the app-open show, which has no caller waiting for an answer.
    if (whenGone) whenGone();
    co_return;
  }
  // The request comes first, so banners are hidden and OnAdShow is raised only for shows that got
  // as far as the network.
  show(*adapter);
  AfterShow(type);
}

// Shared by the sequence and by ShowAppOpenNow(). It clears the screen around the ad before
// telling the listeners.
void Advertisements::AfterShow(SupportedAdTypes type) {
  bool hide = (type == SupportedAdTypes::Interstitial && hideBannerWhenShowInterstitial) ||
              (type == SupportedAdTypes::Rewarded && hideBannerWhenShowRewarded) ||
              (type == SupportedAdTypes::AppOpen && hideBannerWhenShowAppOpen);
  // HideBanner() also sets hideBanners, so a banner load that fails while the full-screen ad is up
  // does not go on to another network.
  if (hide) HideBanner();
  // An app-open ad hides the rectangle but leaves isShowingMrec set, so DelayShowBanner() later
  // brings it back. The other kinds clear the flag, and DelayShowBanner() then returns the banner
  // instead.
  if (isShowingMrec) {
    if (type == SupportedAdTypes::AppOpen)
      HideMrecForAppOpen();
    else
      HideMrec();
  }
  OnAdShow.raise(type);
}

// Interstitials

namespace {

// One callback that either the network or the facade runs.
template <class... A>
std::shared_ptr<engine::Callback<A...>> shared(engine::Callback<A...> callback) {
  // The show and whenGone lambdas both need the callback, and std::function requires them to be
  // copyable, so they share it through a pointer. The show path moves the callback out; that is
  // sound because whenGone is not run after it.
  return std::make_shared<engine::Callback<A...>>(std::move(callback));
}

}  // namespace

// InterstitialClosed runs on refusal too, so a caller can continue its flow from the callback
// alone.
void Advertisements::ShowInterstitial(std::string position, engine::Callback<> InterstitialClosed) {
  const Advertiser* picked = nullptr;
  if (!AcceptInterstitial(picked)) {
    // Run at once, inside this call and without Closing(), as no overlay has been raised. An
    // exception from it reaches the caller.
    InterstitialClosed();
    return;
  }
  ShowInterstitialOn(*picked, std::move(position), std::move(InterstitialClosed));
}

// Does not use ShowInterstitialOn() because the adapter needs the placement as well. The placement
// is also recorded as the position.
void Advertisements::ShowInterstitialWithPlacement(std::string adsPlacement,
                                                   engine::Callback<> InterstitialClosed) {
  const Advertiser* picked = nullptr;
  if (!AcceptInterstitial(picked)) {
    InterstitialClosed();
    return;
  }
  positionShowInterstitial = adsPlacement;
  // Stamped when the show is requested, not when the ad opens or closes. With a gap of 30, a
  // request at 100 keeps the gate shut until 130, which covers the loading wait too, and the stamp
  // stays if the ad turns out to be gone.
  timeShowInterstitial = now();
  auto closed = shared(Closing(std::move(InterstitialClosed)));
  StartShow(
      *picked, SupportedAdTypes::Interstitial,
      [closed, adsPlacement](ICustomAds& a) {
        a.ShowInterstitialWithPlacement(std::move(*closed), adsPlacement);
      },
      [closed] { (*closed)(); });
}

// The callback receives a text from the network. When no ad is shown, whether refused here or gone
// after the wait, the text is "Unknown".
void Advertisements::ShowInterstitial(std::string position,
                                      engine::Callback<std::string> InterstitialClosed) {
  const Advertiser* picked = nullptr;
  if (!AcceptInterstitial(picked)) {
    InterstitialClosed("Unknown");
    return;
  }
  positionShowInterstitial = position;
  timeShowInterstitial = now();
  auto closed = shared(Closing(std::move(InterstitialClosed)));
  StartShow(
      *picked, SupportedAdTypes::Interstitial,
      [closed](ICustomAds& a) { a.ShowInterstitialWithText(std::move(*closed)); },
      [closed] { (*closed)("Unknown"); });
}

void Advertisements::ShowInterstitial(SupportedAdvertisers advertiser, std::string position,
                                      engine::Callback<> InterstitialClosed) {
  // Tested before the search, so a closed gate also prevents the fallback to other networks.
  if (debugMode || !CanShowInterstitial()) {
    InterstitialClosed();
    return;
  }
  std::string name(engine::enumName(advertiser));
  const Advertiser* picked =
      findAvailable(interstitialAdvertisers, advertiser, &ICustomAds::IsInterstitialAvailable);
  if (!picked) {
    LogDebug("Interstitial from " + name + " is NOT available");
    // Falls back to the ordinary order, which tests the gate again and answers the callback itself
    // if nothing can be picked.
    ShowInterstitial(std::move(position), std::move(InterstitialClosed));
    return;
  }
  LogDebug("Interstitial from " + name + " is available");
  LogDebug("Interstitial loaded from " + nameOf(*picked));
  ShowInterstitialOn(*picked, std::move(position), std::move(InterstitialClosed));
}

// Leaves out CanShowInterstitial(), so it can show before the start interval is over.
// ShowInterstitialOn() still stamps the time, and later gated requests count from this ad.
void Advertisements::ShowInterstitialWhenLoading(std::string position,
                                                 engine::Callback<> InterstitialClosed) {
  const Advertiser* picked =
      debugMode ? nullptr : UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial);
  if (!picked) {
    InterstitialClosed();
    return;
  }
  LogDebug("Interstitial loaded from " + nameOf(*picked));
  ShowInterstitialOn(*picked, std::move(position), std::move(InterstitialClosed));
}

// The common end of the plain interstitial paths. It makes no checks: callers must have passed
// debugMode and any gate, and must pass an entry they have just picked.
void Advertisements::ShowInterstitialOn(const Advertiser& picked, std::string position,
                                        engine::Callback<> InterstitialClosed) {
  positionShowInterstitial = std::move(position);
  timeShowInterstitial = now();
  auto closed = shared(Closing(std::move(InterstitialClosed)));
  StartShow(
      picked, SupportedAdTypes::Interstitial,
      [closed](ICustomAds& a) { a.ShowInterstitial(std::move(*closed)); },
      [closed] { (*closed)(); });
}

// On true, picked points to an entry of the interstitial list. On false it may be null or
// untouched, so callers must not use it. The gate comes first, so a refused request does not
// consult the order.
bool Advertisements::AcceptInterstitial(const Advertiser*& picked) const {
  if (debugMode || !CanShowInterstitial()) return false;
  picked = UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial);
  if (!picked) return false;
  LogDebug("Interstitial loaded from " + nameOf(*picked));
  return true;
}

// Rewarded

void Advertisements::ShowRewardedVideo(std::string position,
                                       engine::Callback<bool> CompleteMethod) {
  // With debugMode on or no rewarded network configured, the reward is granted without an ad, so
  // that the game is not blocked. Configured networks with nothing to show lead to the toast
  // instead.
  if (debugMode || rewardedAdvertisers.empty()) {
    CompleteMethod(true);
    return;
  }
  ShowRewarded(UseOrder(rewardedAdvertisers, SupportedAdTypes::Rewarded), std::move(position),
               false, {}, std::move(CompleteMethod));
}

void Advertisements::ShowRewardedVideoWithPlacement(engine::Callback<bool> CompleteMethod,
                                                    std::string adsPlacement) {
  if (debugMode || rewardedAdvertisers.empty()) {
    CompleteMethod(true);
    return;
  }
  ShowRewarded(UseOrder(rewardedAdvertisers, SupportedAdTypes::Rewarded), adsPlacement, true,
               adsPlacement, std::move(CompleteMethod));
}

void Advertisements::ShowRewardedVideo(SupportedAdvertisers advertiser, std::string position,
                                       engine::Callback<bool> CompleteMethod) {
  // An empty list is not tested here. The search then finds nothing, and the fallback below
  // reaches the overload that grants the reward.
  if (debugMode) {
    CompleteMethod(true);
    return;
  }
  std::string name(engine::enumName(advertiser));
  const Advertiser* picked =
      findAvailable(rewardedAdvertisers, advertiser, &ICustomAds::IsRewardVideoAvailable);
  if (!picked) {
    LogDebug("Rewarded Video from " + name + " is NOT available");
    ShowRewardedVideo(std::move(position), std::move(CompleteMethod));
    return;
  }
  LogDebug("Rewarded Video from " + name + " is available");
  ShowRewarded(picked, std::move(position), false, {}, std::move(CompleteMethod));
}

// No interval gate applies to rewarded ads, but the stamp set here feeds the interstitial and
// app-open gates.
void Advertisements::ShowRewarded(const Advertiser* picked, std::string position, bool viaPlacement,
                                  std::string adsPlacement, engine::Callback<bool> CompleteMethod) {
  // The player sees the toast and CompleteMethod is not run, with neither true nor false. The same
  // holds when the video is gone after the wait.
  if (!picked) {
    ShowToastNoVideo();
    return;
  }
  LogDebug("Rewarded video loaded from " + nameOf(*picked));
  positionShowRewarded = position;
  timeShowRewarded = now();
  auto complete = shared(Closing(std::move(CompleteMethod)));
  // Captured as a reference to be checked on use, since whenGone runs after the wait and the
  // facade may no longer exist.
  engine::Ref<Advertisements> self(this);
  StartShow(
      *picked, SupportedAdTypes::Rewarded,
      [complete, viaPlacement, adsPlacement](ICustomAds& a) {
        // The flag picks the adapter's overload, not the content of adsPlacement. The callback is
        // moved out in either case, so it can be handed over once.
        if (viaPlacement)
          a.ShowRewardVideo(std::move(*complete), adsPlacement);
        else
          a.ShowRewardVideo(std::move(*complete));
      },
      [self] {
        if (Advertisements* a = self.get()) a->ShowToastNoVideo();
      });
}

// App open

void Advertisements::ShowAppOpenAd(std::string position) {
  if (debugMode) return;
  // Recorded before an ad is picked, so it changes even when nothing can be shown;
  // ShowAppOpenNow() records it only after a pick.
  positionShowAppOpen = position;
  const Advertiser* picked = UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen);
  if (!picked) return;
  LogDebug("App Open Show from " + nameOf(*picked));
  // Set before the sequence starts, so the gates already count this ad while the overlay is up.
  timeShowAppOpen = now();
  StartShow(
      *picked, SupportedAdTypes::AppOpen, [](ICustomAds& a) { a.ShowAppOpenAd(); }, nullptr);
}

// Goes to the network directly, with no overlay and no wait, unlike ShowAppOpenAd().
// AppOpenAdClosed is run here if nothing is picked, otherwise by the network through Closing().
void Advertisements::ShowAppOpenNow(std::string position, bool withConditions,
                                    engine::Callback<> AppOpenAdClosed) {
  // Debug mode always refuses. The interval gate is asked only with conditions; without them an ad
  // can follow another at once.
  const Advertiser* picked = debugMode || (withConditions && !CanShowOpenAd())
                                 ? nullptr
                                 : UseOrder(appOpenAdvertisers, SupportedAdTypes::AppOpen);
  if (!picked) {
    AppOpenAdClosed();
    return;
  }
  LogDebug("App Open Show from " + nameOf(*picked));
  positionShowAppOpen = position;
  timeShowAppOpen = now();
  // Dereferenced without a test, so this relies on UseOrder() picking entries that have a live
  // adapter.
  engine::Ref<ICustomAds> adapter = picked->advertiserScript;
  adapter->ShowAppOpenAd(Closing(std::move(AppOpenAdClosed)));
  AfterShow(SupportedAdTypes::AppOpen);
}

// The loading screen comes before the start interval is over, so the gate is left out.
void Advertisements::ShowAppOpenWhenLoading(std::string position,
                                            engine::Callback<> AppOpenAdClosed) {
  ShowAppOpenNow(std::move(position), false, std::move(AppOpenAdClosed));
}

void Advertisements::ShowAppOpenAdWithConditions(std::string position,
                                                 engine::Callback<> AppOpenAdClosed) {
  ShowAppOpenNow(std::move(position), true, std::move(AppOpenAdClosed));
}

void Advertisements::ShowAppOpenAdWithNoConditions(std::string position,
                                                   engine::Callback<> AppOpenAdClosed) {
  ShowAppOpenNow(std::move(position), false, std::move(AppOpenAdClosed));
}

// Loading-time waits

void Advertisements::ShowAppOpenWhenLoading(engine::Callback<> actionCompleted) {
  startSequence(LoadingWait(true, std::move(actionCompleted)));
}

void Advertisements::ShowInterstitialWhenLoading(engine::Callback<> actionCompleted) {
  startSequence(LoadingWait(false, std::move(actionCompleted)));
}

// Polls until an ad is ready or the time is used up. actionCompleted goes either to the show that
// was found or to the last line, so it is handed on once.
engine::Sequence Advertisements::LoadingWait(bool appOpen, engine::Callback<> actionCompleted) {
  // References to members, so the count outlives a single wait: a second call goes on from the
  // time already used instead of starting afresh.
  float& tick = appOpen ? tickWaitOpenAdWhenLoading : tickWaitInterWhenLoading;
  bool& showed = appOpen ? isShowedAppOpenWhenLoading : isShowedInterWhenLoading;
  // Both kinds of wait are limited by intervalAppOpenFromStart. With 5 seconds and steps of 0.1
  // there are about 50 checks; with 0 the loop is skipped and the action completes at once.
  while (tick < intervalAppOpenFromStart && !showed) {
    co_await engine::seconds(kLoadingWaitStep);
    // The flag is tested again because another wait of the same kind may have shown its ad during
    // the pause.
    if (!showed && (appOpen ? IsAppOpenAvailable() : IsInterstitialAvailable())) {
      // Set before the show so that a parallel wait stops instead of opening a second ad.
      showed = true;
      if (appOpen)
        ShowAppOpenWhenLoading(kLoadingPlacement, std::move(actionCompleted));
      else
        ShowInterstitialWhenLoading(kLoadingPlacement, std::move(actionCompleted));
      // actionCompleted has been moved into the show call, so the line after the loop must not be
      // reached.
      co_return;
    }
    tick += kLoadingWaitStep;
  }
  // Reached when the time is up or an ad of this kind was shown earlier. The caller goes on
  // without one.
  actionCompleted();
}

void Advertisements::onApplicationPause(bool paused) {
  // Acts on the return to the app only, when paused is false, and each of the three switches can
  // veto the ad.
  if (paused || !isCanShowAppopenInGameplay || disableAutoShowAppOpenWhenAppPause ||
      !allowShowAppOpenWhenAppPause)
    return;
  // Both tests belong here, because ShowAppOpenAd() checks no interval and would record its
  // position even with nothing to show.
  if (CanShowOpenAd() && IsAppOpenAvailable()) ShowAppOpenAd(kResumePlacement);
}

// Banner

void Advertisements::ShowBanner() {
  if (debugMode) return;
  for (const Advertiser& entry : bannerAdvertisers)
    if (ICustomAds* a = entry.advertiserScript.get()) a->ResetBannerUsage();
  // Must be cleared before loading: a network may answer within the call, and
  // BannerDisplayedResult() would give up on a failure while this is still set.
  hideBanners = false;
  // With false as the first argument the advertiser is ignored and the configured order decides.
  LoadBanner(false, SupportedAdvertisers::Admob);
}

// The type and position are kept in the facade, so later plain ShowBanner() calls use them too. In
// debug mode they are left unchanged.
void Advertisements::ShowBanner(BannerType bannerType, BannerPosition bannerPosition) {
  if (debugMode) return;
  adsBannerType = bannerType;
  adsBannerPosition = bannerPosition;
  ShowBanner();
}

void Advertisements::ShowBanner(SupportedAdvertisers advertiser) {
  for (const Advertiser& entry : bannerAdvertisers)
    if (ICustomAds* a = entry.advertiserScript.get()) a->ResetBannerUsage();
  hideBanners = false;
  LoadBanner(true, advertiser);
}

// One step in a chain: a network that reports failure comes back through BannerDisplayedResult()
// to this method. The chain ends when a banner is shown, when UseOrder() has nothing left to
// offer, or when banners are hidden.
void Advertisements::LoadBanner(bool specificAdvertiser, SupportedAdvertisers advertiser) {
  if (specificAdvertiser) {
    for (const Advertiser& entry : bannerAdvertisers) {
      // Entries without an adapter are skipped. If the named network is not found, the code goes
      // on to the configured order rather than giving up.
      if (entry.advertiser != advertiser || !entry.advertiserScript) continue;
      LogDebug("Specific banner loaded from " + nameOf(entry));
      engine::Ref<ICustomAds> adapter = entry.advertiserScript;
      // Set before the call, so that an answer given inside it cannot be overwritten by this older
      // choice.
      currentBannerAdvertiser = adapter;
      adapter->ShowBanner(BannerResultCallback());
      return;
    }
    LogDebug(std::string(engine::enumName(advertiser)) + " has no banner ads");
  }
  const Advertiser* picked = UseOrder(bannerAdvertisers, SupportedAdTypes::Banner);
  if (!picked) {
    isBannerOnScreen = false;
    LogDebug("No Banners Available");
    return;
  }
  LogDebug("Banner loaded from " + nameOf(*picked));
  // Remembered before the call: a network may answer inside it, and the next one is then current.
  engine::Ref<ICustomAds> adapter = picked->advertiserScript;
  currentBannerAdvertiser = adapter;
  adapter->ShowBanner(BannerResultCallback());
}

engine::Callback<bool> Advertisements::BannerResultCallback() {
  // Holds a reference to the facade that is checked when the network answers; an answer that
  // arrives after the facade is gone is dropped.
  return [self = engine::Ref<Advertisements>(this)](bool shown) {
    if (Advertisements* a = self.get()) a->BannerDisplayedResult(shown);
  };
}

void Advertisements::BannerDisplayedResult(bool succesfullyDisplayed) {
  if (succesfullyDisplayed) {
    isBannerOnScreen = true;
    LogDebug("Banner is on screen");
    return;
  }
  LogDebug("Banner failed to load -> trying another advertiser");
  // A banner hidden while loading must not return through another network, so the chain stops
  // here.
  if (hideBanners) {
    engine::console::info("Stop Loading Banners");
    return;
  }
  LoadBanner(false, SupportedAdvertisers::Admob);
}

// Asks all networks, not just the current one. currentBannerAdvertiser is kept, so
// DelayShowBanner() can bring the banner back afterwards.
void Advertisements::HideBanner() {
  LogDebug("Hide Banners");
  // Set before the adapters are called, so a failure reported during those calls does not start a
  // new load.
  hideBanners = true;
  for (const Advertiser& entry : allAdvertisers)
    if (ICustomAds* a = entry.advertiserScript.get()) a->HideBanner();
  isBannerOnScreen = false;
}

void Advertisements::DestroyBanner() {
  LogDebug("Destroy Banners");
  hideBanners = true;
  for (const Advertiser& entry : allAdvertisers)
    if (ICustomAds* a = entry.advertiserScript.get()) a->DestroyBanner();
  isBannerOnScreen = false;
}

void Advertisements::ForceReloadBanner() {
  for (const Advertiser& entry : bannerAdvertisers)
    if (ICustomAds* a = entry.advertiserScript.get()) a->ForceReloadBanner();
}

// The gate decides only whether the banners are reloaded first; a banner is shown either way.
void Advertisements::ShowBannerCollap() {
  if (CanShowCollapsibleBanner()) ForceReloadBanner();
  ForceShowBanner();
}

// Reuses the current network's banner if it is available, otherwise starts a full load. The answer
// of the reused banner is just logged, so its failure does not move on to another network.
void Advertisements::ForceShowBanner() {
  ICustomAds* current = currentBannerAdvertiser.get();
  if (current && current->IsBannerAvailable()) {
    current->ShowBanner([](bool shown) {
      engine::console::info(std::string("Force Show Banner ") + (shown ? "True" : "False"));
    });
    return;
  }
  ShowBanner();
  engine::console::info("Force Load - Show Banner ");
}

float Advertisements::GetBannerHeight() const {
  ICustomAds* current = currentBannerAdvertiser.get();
  float height = current ? current->BannerHeight() : 0;
  // A missing network counts as height 0, so layout code gets the default until a positive height
  // is reported.
  return height > 0 ? height : kDefaultBannerHeight;
}

bool Advertisements::IsBannerAvailable() const {
  return anyAvailable(bannerAdvertisers, &ICustomAds::IsBannerAvailable);
}

// Brings back what a full-screen ad covered. Without a current banner network nothing happens,
// even if a rectangle was showing.
void Advertisements::DelayShowBanner() {
  if (!currentBannerAdvertiser) return;
  // Still set after an app-open ad, as HideMrecForAppOpen() leaves it alone. The rectangle returns
  // at the bottom centre, whatever position it had before.
  if (isShowingMrec) {
    ShowMRec(MrecPosition::BottomCenter);
    return;
  }
  startSequence(DelayShowBannerSequence());
}

engine::Sequence Advertisements::DelayShowBannerSequence() {
  // Counted in real time, so the banner's return does not depend on the game clock running.
  co_await engine::realSeconds(kBannerReturnDelay);
  ForceShowBanner();
}

// Medium rectangle

bool Advertisements::IsMrecReady() const {
  const Advertiser* picked = GetMrecAdvertiser();
  ICustomAds* a = picked ? picked->advertiserScript.get() : nullptr;
  return a && a->IsMrecAvailable();
}

void Advertisements::ShowMRec(MrecPosition position) {
  const Advertiser* picked = GetMrecAdvertiser();
  ICustomAds* a = picked ? picked->advertiserScript.get() : nullptr;
  // Returns before any field changes, so the rectangle already showing stays the current one.
  if (!a || !a->IsMrecAvailable()) return;
  // Remembered so that hiding and destroying go to the network that showed the rectangle, even if
  // the order would pick another by then.
  currentMrecAdvertiser = engine::Ref<ICustomAds>(a);
  isShowingMrec = true;
  adsMrecPosition = position;
  a->ShowMRec();
}

void Advertisements::HideMrec() {
  ICustomAds* a = currentMrecAdvertiser.get();
  if (!a) return;
  isShowingMrec = false;
  a->HideMRec();
}

// Hides without clearing isShowingMrec; that flag is how DelayShowBanner() knows to show the
// rectangle again.
void Advertisements::HideMrecForAppOpen() {
  if (ICustomAds* a = currentMrecAdvertiser.get()) a->HideMRec();
}

// Clears the flag even without a current network, unlike HideMrec(), so the rectangle is not
// brought back later.
void Advertisements::DestroyMrec() {
  isShowingMrec = false;
  if (ICustomAds* a = currentMrecAdvertiser.get()) a->DestroyMrec();
}

// Native

bool Advertisements::IsNativeAdReady() const {
  const Advertiser* picked = GetNativeAdvertiser();
  ICustomAds* a = picked ? picked->advertiserScript.get() : nullptr;
  return a && a->IsNativeAdAvailable();
}

std::shared_ptr<NativeAdData> Advertisements::GetNativeData(std::string position) {
  positionShowNativeAd = std::move(position);
  const Advertiser* picked = GetNativeAdvertiser();
  ICustomAds* a = picked ? picked->advertiserScript.get() : nullptr;
  // Stored even when null. Object registration and GetCurrentNativeData() go to this network, so
  // GetNativeData() has to be called before them.
  currentNativeAdvertiser = engine::Ref<ICustomAds>(a);
  return a ? a->GetNativeAdData() : nullptr;
}

// Asks the network chosen by the last GetNativeData() without choosing again, so data and
// registered objects belong to the same network.
std::shared_ptr<NativeAdData> Advertisements::GetCurrentNativeData() const {
  ICustomAds* a = currentNativeAdvertiser.get();
  return a ? a->GetNativeAdData() : nullptr;
}

// The object goes to the current native network. If none has been chosen, only a warning is logged
// and the object is not registered.
void Advertisements::NativeAdRegisterObject(NativeAdComponentType type,
                                            engine::SceneObject& object) {
  if (ICustomAds* a = currentNativeAdvertiser.get())
    a->NativeAdRegisterObject(type, object);
  else
    engine::console::warning(kNoNative);
}

void Advertisements::NativeAdRegisterObject(engine::SceneObject& object) {
  if (ICustomAds* a = currentNativeAdvertiser.get())
    a->NativeAdRegisterObject(object);
  else
    engine::console::warning(kNoNative);
}

void Advertisements::LoadNativeAd() {
  // Once a network is current, only that one loads. Before that, each native network with an
  // adapter is asked, so the first GetNativeData() has more to choose from.
  if (ICustomAds* a = currentNativeAdvertiser.get()) {
    a->LoadNativeAd();
    return;
  }
  for (const Advertiser& entry : nativeAdvertisers)
    if (ICustomAds* a = entry.advertiserScript.get()) a->LoadNativeAd();
  engine::console::warning(kNoNative);
}

// Availability

bool Advertisements::IsInterstitialAvailable() const {
  return anyAvailable(interstitialAdvertisers, &ICustomAds::IsInterstitialAvailable);
}

bool Advertisements::IsRewardVideoAvailable() const {
  return anyAvailable(rewardedAdvertisers, &ICustomAds::IsRewardVideoAvailable);
}

bool Advertisements::IsAppOpenAvailable() const {
  return anyAvailable(appOpenAdvertisers, &ICustomAds::IsAppOpenAvailable);
}

const Advertiser* Advertisements::GetInterstitialAdvertiser() const {
  return UseOrder(interstitialAdvertisers, SupportedAdTypes::Interstitial);
}

const Advertiser* Advertisements::GetNativeAdvertiser() const {
  return UseOrder(nativeAdvertisers, SupportedAdTypes::Native);
}

// May be null, and its callers also test the adapter before using it.
const Advertiser* Advertisements::GetMrecAdvertiser() const {
  return UseOrder(mrecAdvertisers, SupportedAdTypes::MREC);
}

// Toast

void Advertisements::ShowToastNoVideo() {
  startSequence(ToastSequence());
}

engine::Sequence Advertisements::ToastSequence() {
  co_await engine::seconds(kToastDelay);
  // Looked up after the delay, so a canvas replaced or removed in between is noticed.
  OrvCommonCanvas* ui = OrvCommon::UI();
  ToastNoVideo* toast = ui ? ui->goToastNoVideo.get() : nullptr;
  if (!toast) co_return;
  // Switched off first so that switching on is a real change even when the toast is still up from
  // an earlier request.
  toast->gameObject().setActive(false);
  toast->gameObject().setActive(true);
  toast->StartShow(kNoVideoText);
}

}  // namespace game
