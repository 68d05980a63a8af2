#pragma once
// The collection part of the "Gameplay" scene: the play controller with every field, the
// gacha machine, the egg tray and choice, the opening and assembly places, the snapshot
// camera, the 48 shelf slots, the panels and buttons and the three drag controllers.
namespace engine {
class Camera;
class SceneObject;
class Templates;
}  // namespace engine

namespace game {

class DragPartController;

// The decorative gacha eggs "GachaEgg_<Theme>" and the shelf slot "ShelvesSlot".
void defineCollectionTemplates(engine::Templates& templates);
// Builds the collection under `root`; the level shell's in-game camera is the touch camera.
// The hero and egg templates must be defined first. Required references are checked.
DragPartController& buildCollection(engine::SceneObject& root, engine::Camera& ingameCamera);

}  // namespace game
