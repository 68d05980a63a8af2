/*
 * Shows a short message through chained tweens: background and text fade in together, the end of
 * the text's fade starts a rise, the rise's start fades both out, and its end deactivates the
 * object. StartShow does not activate the object itself.
 */
#include "game/kit/core/ToastNoVideo.h"

#include "engine/core/Console.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace game {

namespace {

// Fades a graphic's alpha from its current value over `time` seconds.
void fade(engine::Graphic& g, float to, float time) {
  engine::TweenSettings s;
  s.time = time;
  engine::tween::value(
      g.gameObject(), g.color.a, to,
      [target = engine::Ref<engine::Graphic>(g)](float a) {
        if (engine::Graphic* graphic = target.get()) graphic->color.a = a;
      },
      s);
}

}  // namespace

void ToastNoVideo::StartShow(std::string_view showText) {
  engine::Image* background = bg.get();
  engine::Text* label = text.get();
  if (!background || !label) {
    engine::console::error(describe() + ": the toast needs its background and its text");
    return;
  }
  // Tweens left from an earlier call would go on changing the colours and position that are reset
  // below, or hide the new message.
  engine::tween::stop(background->gameObject());
  engine::tween::stop(label->gameObject());

  background->color = engine::Color::black().withAlpha(0.0f);
  label->text = std::string(showText);
  label->color = engine::Color::white().withAlpha(0.0f);
  background->transform().localPosition = glm::vec3(0.0f, 200.0f, 0.0f);

  fade(*background, 0.8f, 0.5f);
  engine::TweenSettings in;
  in.time = 0.5f;
  // From here the toast lasts 0.5 seconds of fade, 1.0 of delay and 1.5 of rise, 3.0 in all.
  in.onComplete = [self = engine::Ref<ToastNoVideo>(this)] {
    ToastNoVideo* toast = self.get();
    engine::Image* background = toast ? toast->bg.get() : nullptr;
    if (!background) return;
    engine::TweenSettings rise;
    rise.time = 1.5f;
    rise.delay = 1.0f;
    rise.space = engine::Space::Local;
    rise.onStart = [self] {
      ToastNoVideo* toast = self.get();
      if (!toast) return;
      if (engine::Image* b = toast->bg.get()) fade(*b, 0.0f, 1.5f);
      if (engine::Text* t = toast->text.get()) fade(*t, 0.0f, 1.5f);
    };
    rise.onComplete = [self] {
      if (ToastNoVideo* toast = self.get()) toast->gameObject().setActive(false);
    };
    // Local space matches the localPosition set above, so the background climbs from 200 to 600.
    engine::tween::moveAxisTo(background->gameObject(), engine::Axis::Y, 600.0f, rise);
  };
  engine::tween::value(
      label->gameObject(), 0.0f, 1.0f,
      [target = engine::Ref<engine::Graphic>(label)](float a) {
        if (engine::Graphic* graphic = target.get()) graphic->color.a = a;
      },
      in);
}

}  // namespace game
