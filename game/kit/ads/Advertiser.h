#pragma once
// The facade's entry of one set-up network.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/kit/ads/AdSettings.h"
#include "game/kit/ads/ICustomAds.h"

namespace game {

struct Advertiser {
  bool useGDPR = false;
  engine::Ref<ICustomAds> advertiserScript;
  SupportedAdvertisers advertiser = SupportedAdvertisers::Admob;
  // The asset's own entry (shared), so that order changes made at run time write into
  // it; made for the network when the asset has none.
  std::shared_ptr<MediationSettings> mediationSettings;
  std::vector<PlatformSettings> platformSettings;

  Advertiser(bool useGDPR, engine::Ref<ICustomAds> script, SupportedAdvertisers advertiser,
             std::shared_ptr<MediationSettings> settings, std::vector<PlatformSettings> platforms)
      : useGDPR(useGDPR),
        advertiserScript(std::move(script)),
        advertiser(advertiser),
        mediationSettings(settings ? std::move(settings)
                                   : std::make_shared<MediationSettings>(advertiser)),
        platformSettings(std::move(platforms)) {}

  int order(SupportedAdTypes type) const { return mediationSettings->orderFor(type); }
};

}  // namespace game
