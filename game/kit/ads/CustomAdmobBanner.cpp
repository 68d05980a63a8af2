// The AdMob adapter's banner: its view, its collapsible request, and the display result
// it answers the facade with.
#include "game/kit/ads/CustomAdmob.h"

#include "engine/core/Console.h"
#include "game/kit/ads/AdapterSteps.h"
#include "sdk/admob/BannerView.h"

namespace game {

namespace admob = sdk::admob;

// The stored callback is moved out and the member emptied before the call, so a callback that
// calls ShowBanner again can store a new one without it being wiped on return.
void CustomAdmob::answerDisplay(bool shown) {
  auto cb = std::move(DisplayResult);
  DisplayResult = nullptr;
  cb(shown);
}

// Takes over the pending result and then chooses between three paths: no unit answers false at
// once, a missing or outdated view goes to LoadBanner, and a held view is shown and answers true
// immediately. On the load path the answer comes later, from BannerLoaded or onBannerLoadFailed.
void CustomAdmob::ShowBanner(engine::Callback<bool> result) {
  DisplayResult = std::move(result);
  // Stays false while a new view loads, which makes HideBanner destroy that view instead of just
  // hiding it.
  bannerLoaded = false;
  bannerUsed = true;
  if (bannerId.empty()) {
    answerDisplay(false);  // no unit: the facade moves on
    return;
  }
  if (!banner || forceReload) {
    AdapterHost* h = host();
    LoadBanner(h ? h->adsBannerPosition : BannerPosition::Bottom,
               h ? h->adsBannerType : BannerType::None);
    return;
  }
  logDebug("Admob Show banner");
  bannerLoaded = true;
  banner->show();
  answerDisplay(true);
}

void CustomAdmob::destroyBannerView() {
  if (!banner) return;
  logDebug("Destroy Admob Banner");
  banner->destroy();
  banner.reset();
}

// Replaces the current view with a new one and requests an ad for it. The size follows the type
// passed in, with the standard banner as the default, while the position is read from the host.
void CustomAdmob::LoadBanner(BannerPosition, BannerType bannerType) {
  AdapterHost* h = host();
  // Checked before anything is changed, so an offline call keeps the old view and leaves
  // forceReload set for a later attempt.
  if (bannerId.empty() || !adapter::online() || !h) return;
  logDebug("Admob  Start Loading Banner");
  forceReload = false;
  destroyBannerView();
  admob::AdSize size = admob::AdSize::banner();
  if (bannerType == BannerType::SmartBanner) size = admob::AdSize::smartBanner();
  if (bannerType == BannerType::Adaptive)
    size = admob::AdSize::currentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(
        admob::AdSize::kFullWidth);
  banner = admob::BannerView::create(bannerId, size,
                                     h->adsBannerPosition == BannerPosition::Top
                                         ? admob::AdPosition::Top
                                         : admob::AdPosition::Bottom);
  // A height of zero or less is ignored, so BannerHeight() keeps its previous value: if the first
  // view reports 0, it still returns the initial 100.
  if (float height = banner->getHeightInPixels(); height > 0) _bannerHeight = height;
  auto ref = self();
  // The handlers are attached before loadAd so that no early event is missed. Each one holds a Ref
  // and checks it, because the view's events can arrive after the adapter is gone. The loaded and
  // impression handlers only raise flags.
  banner->onBannerAdLoaded.subscribe([ref] {
    if (CustomAdmob* a = ref.get()) a->isBannerLoadedCallback = true;
  });
  banner->onAdImpressionRecorded.subscribe([ref] {
    if (CustomAdmob* a = ref.get()) a->isBannerShowCallback = true;
  });
  banner->onBannerAdLoadFailed.subscribe([ref](const admob::LoadAdError& e) {
    if (CustomAdmob* a = ref.get()) a->onBannerLoadFailed(e);
  });
  banner->onAdClicked.subscribe([ref] {
    CustomAdmob* a = ref.get();
    if (!a) return;
    a->logDebug(a->describe() + " banner ad clicked");
    if (AdapterHost* host = a->host()) {
      host->HandleBannerClicked(a->record("clicked", a->bannerId, a->adSourceNameBanner));
      host->HandleBannerOpen(a->record("opened", a->bannerId, a->adSourceNameBanner));
    }
  });
  banner->onAdPaid.subscribe([ref](const admob::AdValue& v) {
    if (CustomAdmob* a = ref.get()) a->onPaid(SupportedAdTypes::Banner, v);
  });
  h->HandleBannerCallLoad(record("load", bannerId, adSourceNameBanner));
  h->HandleBannerRequest(record("create", bannerId, adSourceNameBanner));
  banner->loadAd(CreateRequest(SupportedAdTypes::Banner));
}

void CustomAdmob::BannerLoaded() {
  logDebug("Admob Banner Loaded");
  bannerLoaded = true;
  answerDisplay(true);
  // The source comes from the response information; without it the step ends here.
  const admob::ResponseInfo* info = banner ? banner->getResponseInfo() : nullptr;
  if (!info || !info->loadedAdapterResponseInfo) return;
  adSourceNameBanner = info->loadedAdapterResponseInfo->adSourceName;
  if (AdapterHost* h = host())
    h->HandleBannerLoaded(record("loaded", bannerId, adSourceNameBanner));
}

void CustomAdmob::BannerImpression() {
  logDebug("=====> admob banner show");
  if (AdapterHost* h = host()) h->SetTimeShowCollapsibleBanner();
}

void CustomAdmob::onBannerLoadFailed(const admob::LoadAdError& error) {
  engine::console::info("Admob Banner -> Load error string: " + error.toString());
  engine::console::info("Admob Banner -> Response info: " + error.responseInfo.toString());
  // The view goes before the answer is given: with no view held, a ShowBanner called from the
  // callback starts a fresh load instead of showing the failed one.
  destroyBannerView();
  bannerLoaded = false;
  answerDisplay(false);
  AdEventData d = record("load_failed", bannerId, adSourceNameBanner);
  d.AdErrorMessage = AdapterHost::ConvertErrorMessage(error.message);
  if (AdapterHost* h = host()) h->HandleBannerLoadFailed(std::move(d));
}

void CustomAdmob::HideBanner() {
  logDebug("Admob Hide banner");
  if (!banner) return;
  // A view that has not finished loading, or is marked for replacement, is not worth keeping
  // hidden. It is destroyed, and forceReload makes the next ShowBanner load another. A loaded view
  // is only hidden and can be shown again without a request.
  if (!bannerLoaded || forceReload) {
    answerDisplay(false);
    destroyBannerView();
    forceReload = true;
    return;
  }
  banner->hide();
  forceReload = false;
}

void CustomAdmob::DestroyBanner() {
  logDebug("Admob Destroy banner");
  if (!banner) return;
  answerDisplay(false);
  destroyBannerView();
  forceReload = true;
}

// Loads nothing itself. The marks take effect at the next ShowBanner, which sees forceReload and
// calls LoadBanner even though a view exists.
void CustomAdmob::ForceReloadBanner() {
  UUID.clear();
  forceReload = true;
  isCallLoadCollapsibleBanner = true;
}

}  // namespace game
