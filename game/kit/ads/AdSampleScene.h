#pragma once
// The kit's sample ad scene "AdSample", built in code: a screen with the sample's coin
// count and its ad buttons, the sample script (Implementation) and the test panel
// (TestAds).
namespace engine {
class SceneManager;
}

namespace game {

inline constexpr const char* kAdSampleScene = "AdSample";

void buildAdSample();
void registerAdSampleScene(engine::SceneManager& scenes);

}  // namespace game
