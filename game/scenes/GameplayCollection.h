#pragma once
// The collection part of the "Gameplay" scene: the play controller with every field, the
// gacha machine, the egg tray and choice, the opening and assembly places, the snapshot
// camera, the 48 shelf slots, the panels and buttons and the three drag controllers.
namespace engine {
class Templates;
}  // namespace engine

namespace game {

class CoreGameplay_Controller;
class DragPartController;

// The decorative gacha eggs "GachaEgg_<Theme>" and the shelf slot "ShelvesSlot".
void defineCollectionTemplates(engine::Templates& templates);
// Builds the collection beside the level shell: its in-game camera is the touch camera and
// its character holding place the hero's parent. Defines the hero, egg and collection
// templates when they are not yet. Required references are checked. Without the hero and
// egg catalogues nothing is built (one warning) and the result is none.
DragPartController* buildCollection(CoreGameplay_Controller& shell);

}  // namespace game
