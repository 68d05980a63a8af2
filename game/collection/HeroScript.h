#pragma once
// A collectible hero: the root component of each hero template. Its body parts carry
// PartDragScripts; it gives each part its own material copy, plays its animator states
// and makes its parts paintable for stickers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "game/egg/EggType.h"
#include "game/persistence/StaticVar.h"
#include "game/persistence/StickerData.h"

namespace game {

class PartDragScript;

// Slot identity of a part.
NAMED_ENUM(PartId, None, Part_1, Part_2, Part_3, Part_4, Part_5, Part_6, Part_7, Part_8, Part_9,
           Part_10)
// The hero animator's state names.
NAMED_ENUM(HeroAnim, Idle, Freeze, EndMerge, DefaultScale)
// Element of a dragon hero.
NAMED_ENUM(DragonId, None, Dragon_Fire, Dragon_Earth, Dragon_Water, Dragon_Wind, Dragon_Thunder)

class HeroScript : public engine::Component {
  ENGINE_TYPE(HeroScript, engine::Component)

 public:
  // Fields
  EggType heroTheme = EggType::None;
  DragonId dragonId = DragonId::None;
  std::string heroId;                       // keys the snapshot, the epic mark and analytics
  engine::Ref<engine::Sprite> iconDefault;  // shelf silhouette, epic offer picture
  engine::Color colorDefault = engine::Color::white();  // silhouette tint of a normal hero
  bool isEpicHero = false;
  engine::Color colorEpic = engine::Color::white();     // silhouette tint of an epic hero
  engine::Ref<engine::Transform> partList_Transparent;  // ghost of the finished hero
  engine::Ref<engine::Transform> partList_Green;        // target highlights
  engine::Ref<engine::Transform> partList_Drag;         // holder of the draggable parts
  engine::Ref<engine::Transform> effectMergePos;        // optional; nothing reads it
  std::vector<engine::Ref<PartDragScript>> bodyPartTargets;
  std::vector<engine::Ref<engine::Material>> defaultMaterials;  // one per part
  std::vector<engine::Ref<engine::Material>> cloneMaterials;    // this hero's copies
  engine::Ref<engine::Animator> animator;
  std::vector<StickerData*> stickerDatas;  // data assets, in sticker-slot order

  // Operations
  // Hands the parts over to the play area: under `partListTransform`, shrunk at the spawn point.
  engine::Sequence setupStartMerge(engine::Ref<engine::Transform> partListTransform,
                                   engine::Ref<engine::Transform> spawnPartPoint);
  // Every part done: the play controller's completion starts, once per hero even when two
  // attaches end in the same step.
  void checkTargetMerge();
  void initHero();  // a material copy per part, given to the part's mesh renderers
  void activeColliderSticker();
  void setAnim(std::string_view animName, float crossFadeTime);
  void freezeAnim(bool isFreeze);
  void freezeHeroSlow(int step);
  void stopFreezeSlow();  // the running slow-to-stop, if any
  engine::Sequence freezeHeroSlowSequence(int step);
  void soundEndMerge();  // the theme's completion sound, once
  static std::optional<StaticVar::keySound> endMergeSound(EggType theme);  // none: no sound

  // Hooks
  void awake() override { initHero(); }

 private:
  engine::SequenceHandle freezeSlow_;
  bool doneMergeStarted_ = false;
};

}  // namespace game
