/*
 * Fills a panel's interface elements with one native ad and switches between that and a
 * placeholder. Content is fetched from the facade on enable or, while none is held, on a load
 * event; both ways lead to Init, which fills the elements and ends in OnShow, which opens the
 * container. A full-screen ad closes the panel through Hide and brings it back through OnShow.
 * With disableBannerWhileShow on, the banner moves the opposite way: Hide asks for it and OnShow
 * puts it away.
 */
#include "game/kit/ads/NativeAdPanel.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/NumberText.h"
#include "game/kit/ads/AdEnums.h"
#include "game/kit/ads/IGameAdController.h"
#include "game/kit/ads/NativeAdHost.h"

namespace game {

// Tried from both start and onEnable, since the controller may not be registered at the first
// attempt. The flag is set only when the controller says the panel was added, so after a false
// answer the next enable asks again.
void NativeAdPanel::registerWithController() {
  if (isAddListNativeAdd) return;
  if (IGameAdController* c = IGameAdController::Get())
    if (c->addNativeAdPanel(*this)) isAddListNativeAdd = true;
}

void NativeAdPanel::start() {
  registerWithController();
  NativeAdHost* host = NativeAdHost::Get();
  // The facade must be registered by this point; the panel does not try again later to join the
  // full-screen events.
  if (!host) return;
  // These two act while the panel is disabled too; they go with the panel.
  showToken_ = host->OnAdShow.subscribe([ref = self()](SupportedAdTypes) {
    if (NativeAdPanel* p = ref.get()) p->Hide();
  });
  hideToken_ = host->OnAdHide.subscribe([ref = self()](SupportedAdTypes) {
    if (NativeAdPanel* p = ref.get()) p->OnShow();
  });
}

void NativeAdPanel::onEnable() {
  registerWithController();
  // Begins from the closed state, so the placeholder rule already applies if no content is found
  // below.
  Hide();
  NativeAdHost* host = NativeAdHost::Get();
  if (!host) return;
  if (auto data = host->GetNativeData(AdsPosition)) {
    currentData = std::move(data);
    Init();
  } else if (currentData) {
    // The facade has nothing for this placement now, so the ad held from an earlier enable is
    // shown again.
    Init();
  }
  // Content that is already there was taken above; these two handlers cover loads that finish
  // while the panel is enabled.
  loadedToken_ = host->OnNativeLoaded.subscribe([ref = self()](const AdEventData& d) {
    if (NativeAdPanel* p = ref.get()) p->HandleNativeAdLoaded(d);
  });
  failedToken_ = host->OnNativeLoadFailed.subscribe([ref = self()](const AdEventData& d) {
    if (NativeAdPanel* p = ref.get()) p->HandleNativeAdLoadFailed(d);
  });
}

// Undoes the subscriptions made in onEnable, so that repeated enabling does not pile up handlers.
// The held content is kept for the next enable.
void NativeAdPanel::onDisable() {
  Hide();
  if (NativeAdHost* host = NativeAdHost::Get()) {
    host->OnNativeLoaded.unsubscribe(loadedToken_);
    host->OnNativeLoadFailed.unsubscribe(failedToken_);
  }
  loadedToken_ = failedToken_ = 0;
}

void NativeAdPanel::onDestroy() {
  if (NativeAdHost* host = NativeAdHost::Get()) {
    host->OnAdShow.unsubscribe(showToken_);
    host->OnAdHide.unsubscribe(hideToken_);
  }
  showToken_ = hideToken_ = 0;
}

void NativeAdPanel::HandleNativeAdLoaded(const AdEventData&) {
  // A panel that has content keeps it when another ad loads; newer content is picked up at the
  // next enable.
  if (currentData) return;
  engine::console::info("Native ad: HandleNativeAdLoaded");
  // The event does not say whether the ad suits this placement, so the facade is asked. If it
  // still returns null, Init leaves at once.
  if (NativeAdHost* host = NativeAdHost::Get())
    if (auto data = host->GetNativeData(AdsPosition)) currentData = std::move(data);
  Init();
}

void NativeAdPanel::HandleNativeAdLoadFailed(const AdEventData&) {
  engine::console::info("Native ad: HandleNativeAdLoadFailed");
  setContainerDefaultNull(true);
}

// Showing needs both flags, while hiding needs only `show` to be false. With showDefaultWhileNull
// off, even a call with true hides the placeholder.
void NativeAdPanel::setContainerDefaultNull(bool show) {
  if (engine::SceneObject* placeholder = ContainerDefaultNull.get())
    placeholder->setActive(show && showDefaultWhileNull);
}

void NativeAdPanel::PlayAnim() {
  engine::Animator* a = animator.get();
  if (!a || ListAnim.empty()) return;
  // Relies on range leaving out its upper bound: with three names the index must be 0, 1 or 2.
  const std::string& state = ListAnim[static_cast<std::size_t>(
      engine::Engine::current().random().range(0, static_cast<int>(ListAnim.size())))];
  // A listed name that the animator does not have is passed over.
  if (a->hasState(state)) a->play(state);
}

void NativeAdPanel::Init() {
  if (!currentData) return;
  const NativeAdData& data = *currentData;
  const engine::Color white(1, 1, 1, 1);
  PlayAnim();
  // Uses the first image only. Without a usable one the element is left as it is, unlike the icons
  // below, which are switched off.
  if (engine::RawImage* image = ContentImage.get();
      image && !data.ImageTextures.empty() && data.ImageTextures.front()) {
    image->texture = data.ImageTextures.front();
    image->color = white;
  }
  // Switches the element on as well as off, so an icon hidden for one ad returns with the next ad
  // that has a texture.
  auto showTexture = [&](engine::RawImage* element, const engine::Ref<engine::Texture2D>& tex) {
    if (!element) return;
    element->gameObject().setActive(static_cast<bool>(tex));
    if (!tex) return;
    element->texture = tex;
    element->color = white;
  };
  showTexture(IconLogoImage.get(), data.IconTexture);
  showTexture(IconAdChoicesImage.get(), data.IconAdChoicesTexture);
  if (engine::Text* t = HeadLineText.get()) t->text = data.HeadlineText;
  if (engine::Text* t = AdvertiserText.get()) t->text = data.AdvertiserText;
  if (engine::Text* t = RatingText.get()) {
    // The row is hidden for a rating below 1 and never shown again by the panel.
    if (data.StarRating < 1) {
      if (engine::Transform* row = t->transform().parent()) row->gameObject().setActive(false);
    } else {
      // One decimal is kept: 4 reads "4.0" and 4.46 reads "4.5".
      t->text = engine::formatFixed(data.StarRating, 1);
    }
  }
  if (engine::Text* t = CallToActionText.get())
    t->text = data.CallToActionText.empty() ? kDefaultCallToAction : data.CallToActionText;
  NativeAdHost* host = NativeAdHost::Get();
  engine::SceneObject* container = ContainerObj.get();
  // Registered once the elements hold this ad and before OnShow opens the container.
  if (host && container) host->NativeAdRegisterObject(*container);
  OnShow();
}

void NativeAdPanel::OnShow() {
  engine::SceneObject* container = ContainerObj.get();
  // OnShow also runs after a full-screen ad closes, when the panel may have no ad yet; this test
  // keeps an empty container shut.
  if (!container || !currentData) return;
  container->setActive(true);
  IGameAdController* controller = IGameAdController::Get();
  if (!controller) return;  // no bridge: the rest is skipped
  controller->setAdFirstChecking(engine::enumName(SupportedAdTypes::Native));
  setContainerDefaultNull(false);
  if (disableBannerWhileShow) {
    controller->hideMREC();
    controller->HideBannerAD();
  }
}

// Asks for the banner even if the panel was not open. On an enable that finds content, the banner
// is therefore requested here and put away again by OnShow.
void NativeAdPanel::Hide() {
  if (disableBannerWhileShow)
    if (IGameAdController* controller = IGameAdController::Get()) controller->ShowBannerAd();
  setContainerDefaultNull(true);
  if (engine::SceneObject* container = ContainerObj.get()) container->setActive(false);
}

// Returns false while the container is visible and disableBannerWhileShow is on, and true in all
// other cases, also when no container is set. True thus means that this panel is not holding the
// banner back.
bool NativeAdPanel::checkIsShowingNativeAd() const {
  const engine::SceneObject* container = ContainerObj.get();
  return !(container && container->activeInHierarchy() && disableBannerWhileShow);
}

void NativeAdPanel::defaultInteract() {
  if (IGameAdController* controller = IGameAdController::Get()) controller->rateGame();
}

}  // namespace game
