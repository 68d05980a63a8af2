#pragma once
// The collection shelves: one slot per hero, showing its silhouette until the hero is
// built and its snapshot after. Also answers which heroes are built or unlocked and
// which hero an egg yields.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Templates.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/egg/EggType.h"

namespace game {

class DragPartController;
class HeroScript;

struct ShelvesSlotData {
  std::string heroId;
  engine::Ref<engine::Transform> slotShevesTransform;
  engine::Ref<engine::Sprite> iconDefault;
  engine::Ref<engine::Sprite> iconDone;  // the decoded snapshot once loaded
};

class ShelvesSlotScript : public engine::Component {
  ENGINE_TYPE_METHODS(ShelvesSlotScript, engine::Component)

 public:
  // Fields
  engine::Template slotShelvesModel;  // children 0 silhouette, 1 done icon (sprite renderers)
  engine::Ref<engine::Transform> shelvesSlotTransform;
  engine::Ref<DragPartController> dragPartController;
  int maxSlotSheves = 0;
  int slotInRow = 1;
  float pivotLeft = 0, pivotRight = 0;
  float horizontalSpacing = 0, verticalSpacing = 0;
  std::vector<ShelvesSlotData> shelvesSlotCurrent;  // one per hero, in template order
  float iconScale = 1;
  float defaultSizeIcon = 200;

  // Heroes. Templates are read through their prototypes; none when the catalogue is empty.
  HeroScript* getHero(std::string_view idHero);  // a random template when none has the id
  // The hero an egg yields: an unbuilt one of the list (any of it when all are built).
  HeroScript* getHeroLock(bool isEpicHero, const std::vector<std::string>& normalIds,
                          const std::vector<std::string>& epicIds);
  std::vector<std::string> getListIdHeroLock(const std::vector<std::string>& listIds);
  bool checkHeroMergeDone(std::string_view idHero);  // its snapshot key is stored
  bool checkHeroUnlock(std::string_view idHero);     // built, or the epic mark is stored
  void unlockEpicHero(std::string_view idHero);
  bool checkHeroDoneByType(EggType eggType);  // every normal and epic hero of it built

  // Slots.
  engine::Vector3 getPosSlotShelves(std::string_view heroId);  // slot 0's without a slot
  void addShelvesSlot(std::string_view heroId, const engine::Ref<engine::Sprite>& icon);
  engine::Ref<engine::Sprite> getIconDone(std::string_view heroId);  // none: absent or bad
  engine::Ref<engine::Sprite> getSpriteByString(std::string_view dataSprite);
  void loadIconDone();  // every stored snapshot into its slot; bad ones keep the silhouette
  engine::Ref<engine::Sprite> getIconDefault(std::string_view heroId);  // none without a hero

  // Layout tools: the slots of every hero template, in rows alternating right and left.
  void spawnShelvesSlot();
  void clearShelvesSlot();  // every slot object goes (at the end of the frame)
  void loadIconDefault();
  void setSizeIcon();
  void setColorIconDefault();

  // Hooks
  void start() override;  // loadIconDone 0.1 s later

 private:
  std::vector<HeroScript*> heroTemplates();
  HeroScript* randomHero(const std::vector<std::string>& ids);
  void showDone(const ShelvesSlotData& slot, const engine::Ref<engine::Sprite>& icon);
  void placeIcon(engine::Transform& child, const engine::Ref<engine::Sprite>& icon) const;
  void tintSilhouette(const ShelvesSlotData& slot, const HeroScript& hero);
};

}  // namespace game
