#pragma once
// The panels around play in the "Gameplay" scene: the home view's periphery buttons, the coin
// offer's watch button, the daily reward, the shop's rewarded items and its claim popup, the
// rate prompt's stars and buttons, the leagues panel, the tutorial's hands, the developer
// tools with the test panel, the backgrounds and the pools of flying coins and hints.
namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class DragPartController;
class GameplayController;
class UIController;

namespace build {
class Required;
}  // namespace build

// Builds them on the hub's canvas (under its popups, notices and blockers) and binds them to
// the gameplay hub, the UI hub, the shop, the level shell and the play controller (none: the
// tutorial and the test panel go without their play hooks). Gaps go to `required`.
void buildPeriphery(engine::SceneObject& canvas, GameplayController& hub, UIController& ui,
                    DragPartController* play, build::Required& required);

}  // namespace game
