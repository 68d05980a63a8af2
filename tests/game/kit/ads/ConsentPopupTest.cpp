/*
 * Tests the consent popup alone in a bare world, without the ads facade. The templates are defined
 * first, then the canvas is created and the popup placed under it; Initialize sets the text, stops
 * time and keeps the callback. An answer stores the choice at once, but the callback waits until
 * the popup goes at the end of the frame.
 */
#include "game/kit/ads/ConsentPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/World.h"

namespace game {
namespace {

// Follows one popup from its templates to a rejected answer and requires that nothing is written
// to the console on the way.
TEST(ConsentPopup, TemplatesBuildTheTextAndBothButtonsQuietly) {
  engine::testing::World w;
  auto& templates = w.engine().templates();
  ConsentPopup::DefineTemplates(templates);
  auto* canvas = templates.instantiate(ConsentPopup::kCanvasTemplate);
  ASSERT_NE(canvas, nullptr);
  EXPECT_NE(canvas->getComponent<engine::Canvas>(), nullptr);
  EXPECT_NE(canvas->getComponent<engine::CanvasScaler>(), nullptr);
  auto* object = templates.instantiate(ConsentPopup::kPopupTemplate, canvas);
  auto* popup = object->getComponent<ConsentPopup>();
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->popupText);
  auto buttons = object->getComponentsInChildren<engine::Button>();
  // Number and order both matter: the start tests pick the buttons by index, 0 to accept and 1 to
  // reject.
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->gameObject().name(), "Accept");
  EXPECT_EQ(buttons[1]->gameObject().name(), "Reject");
  int closed = 0;
  popup->Initialize("Text", [&] { ++closed; });
  EXPECT_EQ(popup->popupText->text, "Text");
  EXPECT_EQ(w.time().timeScale, 0.0);
  buttons[1]->press();
  EXPECT_EQ(closed, 0);  // the popup goes at the end of the frame
  w.frame();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(w.time().timeScale, 1.0);
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("UserConsent"), 2);
  // Instances carry the template's name with "(Clone)" added, which is how the canvas is found
  // after its popup has gone.
  EXPECT_NE(w.engine().scenes().findObject(ConsentPopup::kCanvasTemplate + std::string("(Clone)")),
            nullptr);  // the canvas stays
  EXPECT_TRUE(w.console().lines().empty());
}

// The popup calls only SetUserConsent: the answer is committed by it and survives a kill;
// the game runs again before the popup's callback starts the networks.
TEST(ConsentPopup, TheAnswerIsKeptAndTheGameRunsWhenTheCallbackStarts) {
  engine::testing::World w;
  ConsentPopup::DefineTemplates(w.engine().templates());
  auto* canvas = w.engine().templates().instantiate(ConsentPopup::kCanvasTemplate);
  auto* popup = w.engine()
                    .templates()
                    .instantiate(ConsentPopup::kPopupTemplate, canvas)
                    ->getComponent<ConsentPopup>();
  // Starts at -1, which is neither the paused 0 nor the running 1, so a callback that never ran
  // cannot pass for one that did.
  double scaleAtCallback = -1;
  popup->Initialize("Text", [&] { scaleAtCallback = w.time().timeScale; });
  popup->Accept();
  w.frame();
  EXPECT_EQ(scaleAtCallback, 1.0);
  // Relaunching drops the running game, so the 1 read below can only come from storage that was
  // already committed.
  w.relaunch();
  EXPECT_EQ(w.engine().service<engine::KeyValueStore>().getInt("UserConsent"), 1);
}

}  // namespace
}  // namespace game
