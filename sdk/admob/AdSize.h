#pragma once
// Banner sizes in density-independent pixels (dp). Smart and adaptive sizes take their
// height from the screen when the view is made.
namespace sdk::admob {

struct AdSize {
  enum class Type { Standard, SmartBanner, AnchoredAdaptive };
  static constexpr int kFullWidth = -1;

  Type type = Type::Standard;
  int width = 320;  // dp; kFullWidth spans the screen
  int height = 50;  // dp; 0 until the screen decides (smart and adaptive)

  static AdSize banner() { return {Type::Standard, 320, 50}; }  // the standard 320 x 50
  static AdSize smartBanner() { return {Type::SmartBanner, kFullWidth, 0}; }
  // Anchored adaptive for the current orientation at `width` dp (kFullWidth: the screen's).
  static AdSize currentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    return {Type::AnchoredAdaptive, width, 0};
  }
};
const char* sizeTypeName(AdSize::Type type);  // "Standard", "SmartBanner", "AnchoredAdaptive"

}  // namespace sdk::admob
