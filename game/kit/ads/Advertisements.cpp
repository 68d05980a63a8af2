// Start-up, consent, waterfalls and the remote order.
#include "game/kit/ads/Advertisements.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/math/Rounding.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Device.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/kit/ads/ConsentPopup.h"
#include "game/kit/ads/CustomAdmob.h"
#include "game/kit/ads/CustomAppLovin.h"
#include "game/kit/ads/FileLoader.h"
#include "game/kit/core/OrvCommon.h"
#include "game/kit/core/OrvCommonConfig.h"
#include "game/kit/core/OrvDebugLog.h"
#include "game/kit/core/OrvFirebase.h"
#include "game/kit/core/OrvRemoteConfig.h"

namespace game {

namespace {

engine::KeyValueStore& store() {
  return engine::Engine::current().service<engine::KeyValueStore>();
}

// The real adapters unless a caller installs others.
engine::PerEngine<std::map<SupportedAdvertisers, Advertisements::AdapterFactory>> factories{{
    {SupportedAdvertisers::Admob,
     [](engine::SceneObject& o) -> ICustomAds& { return o.addComponent<CustomAdmob>(); }},
    {SupportedAdvertisers::AppLovin,
     [](engine::SceneObject& o) -> ICustomAds& { return o.addComponent<CustomAppLovin>(); }},
}};

// The formats a new order is applied to. ApplyAdOrder dereferences the list of each one unchecked,
// so None must stay out and an added format needs a list in AdOrder.
const SupportedAdTypes kFormats[] = {SupportedAdTypes::Banner,   SupportedAdTypes::Interstitial,
                                     SupportedAdTypes::Rewarded, SupportedAdTypes::AppOpen,
                                     SupportedAdTypes::Native,   SupportedAdTypes::MREC};

}  // namespace

// Makes the facade on first use and registers it as the native host, which is how
// AdsFacade::Instance comes to find it. The popup templates are defined here too, before
// Initialize can lead to LoadPopup.
Advertisements& Advertisements::Instance() {
  if (Advertisements* a = instance.get().get()) return *a;
  auto& object = engine::SceneObject::create(kObjectName);
  object.markPersistent();
  go = engine::Ref<engine::SceneObject>(object);
  auto& facade = object.addComponent<Advertisements>();
  instance = engine::Ref<Advertisements>(facade);
  NativeAdHost::Register(facade);
  ConsentPopup::DefineTemplates(engine::Engine::current().templates());
  return facade;
}

// Takes effect when SetUpNetwork next runs for that network, so call it before Initialize; entries
// already in allAdvertisers keep their adapter. An empty factory makes the network be skipped with
// a warning.
void Advertisements::SetAdapterFactory(SupportedAdvertisers advertiser, AdapterFactory factory) {
  factories.get()[advertiser] = std::move(factory);
}

// Runs start-up in two halves: InitAdSettings makes the adapters and settles consent, then its
// continuation starts the networks.
void Advertisements::Initialize() {
  if (initialized) return;
  engine::console::info("======> Start Init Ads");
  OrvCommon::Instance().Initialize();
  // Raised before consent is settled, so a second call made while a consent window is open does
  // nothing. From here on SetUserConsent also passes its answer straight to the adapters, even
  // ahead of their InitializeAds.
  initialized = true;
  // The continuation may run long after this call, once the user has answered, so it holds a Ref
  // and checks that the facade still exists.
  InitAdSettings([self = engine::Ref<Advertisements>(this)] {
    OrvFirebase::Instance().RequestNotificationPermissionsAndroid13();
    if (Advertisements* a = self.get()) a->startSequence(a->StartNetworks());
  });
}

// The co_await makes this a coroutine that startSequence can run; no work follows the wait.
engine::Sequence Advertisements::StartNetworks() {
  ContinueInitialization();
  co_await engine::nextFrame();
}

// Runs the continuation at once or hands it to a single consent window. When the import leaves no
// settings it returns without running it, and no network is started.
void Advertisements::InitAdSettings(Continuation continuation) {
  LogDebugGameProces("Mobile Ads", "Import Ad Settings");
  ImportAdSettings();
  if (!adSettings) return;
  // This order becomes the order of allAdvertisers. It decides which network is considered first
  // for the consent window and which comes first in a waterfall when two ranks are equal.
  SetUpNetwork(SupportedAdvertisers::Admob);
  SetUpNetwork(SupportedAdvertisers::AppLovin);

  // A stored refusal counts as set as well, so the user is not asked again. Offline the question
  // is skipped without storing an answer, which leaves it open for a later start.
  if (UserConsentWasSet() || !OrvCommon::Instance().IsInternetAvailability()) {
    LogDebugGameProces("Mobile Ads", "GDPR was consent and auto pass");
    continuation();
    return;
  }
  // The first entry that qualifies takes the continuation and ends the search, so two windows
  // can't both start the networks. Admob qualifies even with useGDPR off.
  for (const Advertiser& entry : allAdvertisers) {
    ICustomAds* adapter = entry.advertiserScript.get();
    if (!adapter) continue;
    if ((adapter->HasBuiltInConsentWindow() && entry.useGDPR) ||
        entry.advertiser == SupportedAdvertisers::Admob) {
      LogDebugGameProces("Mobile Ads", "Show GDPR");
      isGDPRAvailable = true;
      adapter->ShowBuiltInConsentWindow(engine::Callback<>(continuation));
      return;
    }
    // The kit's own popup serves a network that wants consent but has no window of its own; both
    // templates must be set.
    if (entry.useGDPR && adSettings->consentCanvas.valid() && adSettings->consentPopup.valid()) {
      LogDebugGameProces("Mobile Ads", "Show GDPR");
      isGDPRAvailable = true;
      LoadPopup(adSettings->consentCanvas, adSettings->consentPopup, continuation);
      return;
    }
  }
  // No network has a way to ask, so start-up goes on without an answer.
  continuation();
}

// Makes the adapter on the facade's own object, where AdapterHost::Of looks for the host. A
// network without a set-up entry, or with useSDK off, is left out silently.
void Advertisements::SetUpNetwork(SupportedAdvertisers advertiser) {
  const AdvertiserSettings* setup = adSettings->GetSetup(advertiser);
  if (!setup || !setup->useSDK) return;
  auto factory = factories.get().find(advertiser);
  if (factory == factories.get().end() || !factory->second) {
    engine::console::warning("Mobile Ads: no adapter for " +
                             std::string(engine::enumName(advertiser)) + "; it is not set up");
    return;
  }
  ICustomAds& adapter = factory->second(gameObject());
  // The entry joins two parts of the settings: GDPR switch and platform ids from the set-up entry,
  // waterfall ranks from the mediation entry.
  allAdvertisers.emplace_back(setup->useGDPR, engine::Ref<ICustomAds>(adapter), advertiser,
                              adSettings->GetAdvertiserSettings(advertiser),
                              setup->platformSettings);
}

void Advertisements::LoadPopup(const engine::Template& canvasTemplate,
                               const engine::Template& popupTemplate, Continuation continuation) {
  auto& engine = engine::Engine::current();
  // Collected before the popup's canvas is made, so that canvas does not count towards its own
  // sorting order.
  auto canvases = engine.scenes().findObjectsOfType<engine::Canvas>();
  // The popup must lie above everything on screen: canvases at 0, 5 and 3 put it at 6, and with no
  // canvas it gets 2.
  int order = 2;
  if (!canvases.empty()) {
    int highest = (*std::max_element(canvases.begin(), canvases.end(), [](auto* a, auto* b) {
                    return a->sortingOrder < b->sortingOrder;
                  }))->sortingOrder;
    order = IncreaseSortingOrder(highest);
  }
  engine::SceneObject* canvasObject = engine.templates().instantiate(canvasTemplate);
  engine::SceneObject* popupObject =
      canvasObject ? engine.templates().instantiate(popupTemplate, canvasObject) : nullptr;
  // A failure to make the canvas, the popup or its component each ends as a null popup, so one
  // branch handles all three.
  ConsentPopup* popup = popupObject ? popupObject->getComponent<ConsentPopup>() : nullptr;
  if (!popup) {
    // A broken template must not hold the start-up for good.
    engine::console::error(
        "Mobile Ads: the consent templates make no ConsentPopup; consent is "
        "not asked");
    if (popupObject) engine::destroy(*popupObject);
    continuation();
    return;
  }
  if (auto* canvas = canvasObject->getComponent<engine::Canvas>()) canvas->sortingOrder = order;
  if (auto* scaler = canvasObject->getComponent<engine::CanvasScaler>()) {
    auto& device = engine.service<engine::Device>();
    // Equal sides count as portrait, as only a width above the height picks landscape.
    scaler->referenceResolution = device.screenWidth() > device.screenHeight()
                                      ? engine::Vector2{1920.0f, 1080.0f}
                                      : engine::Vector2{1080.0f, 1920.0f};
  }
  popup->Initialize(adSettings->nativePopupText, engine::Callback<>(continuation));
}

// The adapters get the consent answers together with their ids, so consent must be settled before
// this runs.
void Advertisements::ContinueInitialization() {
  initialized = true;
  LogDebugGameProces("Mobile Ads", "Init Ads");
  UserConsent consent = GetUserConsent(), ccpa = GetCCPAConsent();
  for (const Advertiser& entry : allAdvertisers)
    if (ICustomAds* adapter = entry.advertiserScript.get())
      adapter->InitializeAds(consent, ccpa, entry.platformSettings);
  // The lists are first built from the asset's ranks, which stay in force when there is no remote
  // order or it can't be parsed.
  ApplySettings();
  LoadRemoteConfigAdOrder();
}

void Advertisements::ApplySettings() {
  // Copies the entries with a rank other than 0 and sorts them, lowest first. Ranks of Admob 2 and
  // AppLovin 1 give AppLovin, Admob; if AppLovin had 0, Admob would stand alone.
  auto build = [&](SupportedAdTypes type) {
    std::vector<Advertiser> list;
    for (const Advertiser& entry : allAdvertisers)
      if (entry.order(type) != 0) list.push_back(entry);
    // Stable, so networks of equal rank keep their set-up order instead of an arbitrary one.
    std::stable_sort(list.begin(), list.end(), [type](const Advertiser& a, const Advertiser& b) {
      return a.order(type) < b.order(type);
    });
    return list;
  };
  bannerAdvertisers = build(SupportedAdTypes::Banner);
  interstitialAdvertisers = build(SupportedAdTypes::Interstitial);
  rewardedAdvertisers = build(SupportedAdTypes::Rewarded);
  appOpenAdvertisers = build(SupportedAdTypes::AppOpen);
  nativeAdvertisers = build(SupportedAdTypes::Native);
  mrecAdvertisers = build(SupportedAdTypes::MREC);
}

// The text in _adOrderJson takes precedence; the remote config is read only when that is empty.
// With neither, or with a text that does not parse, the current ranks stay.
void Advertisements::LoadRemoteConfigAdOrder() {
  std::string text = _adOrderJson;
  if (text.empty()) {
    if (const OrvRemoteConfig* rc = OrvFirebase::RemoteConfig()) text = rc->AdOrderJson;
  }
  if (text.empty()) return;
  if (auto order = AdOrder::parse(text, "Mobile Ads: ad order")) ApplyAdOrder(*order);
}

void Advertisements::ApplyAdOrder(const AdOrder& order) {
  for (SupportedAdTypes type : kFormats) {
    const std::vector<std::string>& names = *order.listFor(type);
    if (names.empty()) {
      // An empty list switches the format off: rank 0 keeps every network out of its waterfall.
      for (Advertiser& entry : allAdvertisers) entry.mediationSettings->setOrder(type, 0);
      continue;
    }
    for (const std::string& name : names) {
      auto network = engine::enumFromName<SupportedAdvertisers>(name);
      // An unknown network name is passed over, so the rest of the list still applies.
      if (!network) continue;
      // The added 1 keeps a network whose enum value is 0 from getting rank 0, which would leave
      // it out.
      for (Advertiser& entry : allAdvertisers)
        if (entry.advertiser == *network)
          entry.mediationSettings->setOrder(type, static_cast<int>(*network) + 1);
    }
  }
  if (debug) engine::console::info("File Config Loaded");
  // The waterfalls were filtered and sorted by the old ranks, so new ones show only after a
  // rebuild. This also makes earlier pointers from UseOrder into those lists invalid.
  ApplySettings();
}

// Stores 1 for yes and 2 for no, leaving 0 to mean not answered. Before Initialize the answer is
// only stored, and ContinueInitialization reads it later.
void Advertisements::SetUserConsent(bool accept) {
  store().setInt(consentKey(MobileAdsConstants::UserConsent), accept ? 1 : 2);
  store().commit();  // an answer survives a kill
  if (initialized) UpdateUserConsent();
}

void Advertisements::SetCCPAConsent(bool accept) {
  store().setInt(consentKey(MobileAdsConstants::CcpaConsent), accept ? 1 : 2);
  store().commit();
  if (initialized) UpdateUserConsent();
}

// Sends both answers even when just one changed, read back from the store so the adapters get what
// was saved.
void Advertisements::UpdateUserConsent() {
  UserConsent consent = GetUserConsent(), ccpa = GetCCPAConsent();
  for (const Advertiser& entry : allAdvertisers)
    if (ICustomAds* adapter = entry.advertiserScript.get()) adapter->UpdateConsent(consent, ccpa);
}

// The cast relies on the values of UserConsent matching the stored 0, 1 and 2.
UserConsent Advertisements::GetUserConsent() const {
  return static_cast<UserConsent>(GetConsent(consentKey(MobileAdsConstants::UserConsent)));
}

UserConsent Advertisements::GetCCPAConsent() const {
  return static_cast<UserConsent>(GetConsent(consentKey(MobileAdsConstants::CcpaConsent)));
}

bool Advertisements::UserConsentWasSet() const {
  return ConsentWasSet(consentKey(MobileAdsConstants::UserConsent));
}

bool Advertisements::CCPAConsentWasSet() const {
  return ConsentWasSet(consentKey(MobileAdsConstants::CcpaConsent));
}

int Advertisements::GetConsent(std::string_view key) const {
  return store().getInt(key, 0);
}

// Tests for the key, not its value, so yes and no both count as set.
bool Advertisements::ConsentWasSet(std::string_view key) const {
  return store().has(key);
}

void Advertisements::CheckInternetAvailability(engine::Callback<> success,
                                               engine::Callback<> failure) {
  startSequence(ProbeSequence(std::move(success), std::move(failure)));
}

// Takes the callbacks by value because the coroutine outlives the call that started it. Only the
// first domain is asked, and an empty domain list counts as offline.
engine::Sequence Advertisements::ProbeSequence(engine::Callback<> success,
                                               engine::Callback<> failure) {
  const auto& domains = OrvCommonConfig::DomainsCheckInternet.get();
  bool online = false;
  if (!domains.empty()) {
    auto request = engine::Engine::current().service<engine::HttpClient>().get(
        domains.front(), kProbeTimeOutSeconds);
    co_await request;
    online = request->result() == engine::HttpResult::Success;
  }
  if (online)
    success();
  else
    failure();
}

// Null means either that the network was not set up or that it has no Android entry.
const PlatformSettings* Advertisements::GetPlatformSettings(SupportedAdvertisers advertiser) const {
  for (const Advertiser& entry : allAdvertisers)
    if (entry.advertiser == advertiser) return androidSettings(entry.platformSettings);
  return nullptr;
}

// Picks the first usable entry, so the list must already be in waterfall order. The result points
// into that list and is valid only until the list is rebuilt.
const Advertiser* Advertisements::UseOrder(const std::vector<Advertiser>& list,
                                           SupportedAdTypes type) const {
  for (const Advertiser& entry : list) {
    ICustomAds* a = entry.advertiserScript.get();
    switch (type) {
      case SupportedAdTypes::Banner:
        // A banner network that was already used is passed over, which lets the next one in the
        // waterfall have its turn.
        if (a && a->IsBannerAvailable() && !a->BannerAlreadyUsed()) return &entry;
        break;
      case SupportedAdTypes::Interstitial:
        if (a && a->IsInterstitialAvailable()) return &entry;
        break;
      case SupportedAdTypes::Rewarded:
        if (a && a->IsRewardVideoAvailable()) return &entry;
        break;
      case SupportedAdTypes::AppOpen:
        if (a && a->IsAppOpenAvailable()) return &entry;
        break;
      case SupportedAdTypes::Native:
        // Native and MREC each belong to one fixed network, so the adapter is not asked whether an
        // ad is ready; the caller must check that.
        if (entry.advertiser == SupportedAdvertisers::Admob) return &entry;
        break;
      case SupportedAdTypes::MREC:
        if (entry.advertiser == SupportedAdvertisers::AppLovin) return &entry;
        break;
      case SupportedAdTypes::None:
        return nullptr;
    }
  }
  return nullptr;
}

void Advertisements::LoadFile() {
  if (!adSettings) return;
  const std::string& url = adSettings->externalFileUrl;
  // The prefix test also admits https. The default text of the setting starts with "Paste", so an
  // unset address starts no download.
  if (url.rfind("http", 0) != 0 && url.rfind("file", 0) != 0) return;
  startSequence(LoadFileSequence(url));
}

engine::Sequence Advertisements::LoadFileSequence(std::string url) {
  if (debug) engine::console::info("URL: " + url);
  auto* loader = getComponent<FileLoader>();
  if (!loader) loader = &gameObject().addComponent<FileLoader>();
  // The component may be destroyed during the download, so it is held by a Ref and tested again
  // after the wait.
  engine::Ref<FileLoader> ref(loader);
  // The loader is reused between calls; without the reset, a failed download could be taken for
  // the previous file.
  loader->result.reset();
  co_await loader->startSequence(loader->LoadFile(url, debug));
  if (!ref || !ref->GetResult()) co_return;  // only a successful download counts
  auto order = AdOrder::parse(*ref->GetResult(), "Mobile Ads: external order file");
  if (!order) {
    if (debug) engine::console::warning("File was not in correct format");
    co_return;
  }
  ApplyAdOrder(*order);
}

void Advertisements::LogDebugGameProces(std::string_view name, std::string_view message) const {
  OrvCommon::LogDebugGameProces(name, message);
}

void Advertisements::DisplayAdvertisers(const std::vector<Advertiser>& list) const {
  for (const Advertiser& entry : list)
    engine::console::info(
        std::string(engine::enumName(entry.advertiser)) + " banner order " +
        std::to_string(entry.order(SupportedAdTypes::Banner)) + " interstitial order " +
        std::to_string(entry.order(SupportedAdTypes::Interstitial)) + " rewarded order " +
        std::to_string(entry.order(SupportedAdTypes::Rewarded)));
}

// Adds 1 without passing 32767: 5 gives 6, while 32767 stays as it is. The saturating add keeps
// the largest int from overflowing before the cap applies.
int Advertisements::IncreaseSortingOrder(int order) {
  return std::min(engine::saturatingAdd(order, std::int64_t{1}), 32767);
}

void Advertisements::LogDebug(std::string_view message) const {
  if (debug) OrvDebugLog::LogDebug(message);
}

// Acts on the return of connectivity, not on being online: the lock is set in each offline frame,
// and the first online frame clears it and asks for the banner once. Without the lock ShowBanner
// would run every frame.
void Advertisements::update() {
  bool online = OrvCommon::Instance().IsInternetAvailability();
  if (!online) {
    isLockReloadBanner = true;
  } else if (isLockReloadBanner) {
    isLockReloadBanner = false;
    ShowBanner();
  }
}

}  // namespace game
