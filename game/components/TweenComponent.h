#pragma once
// Tween components: each turns its fields into one run of a value tween on its own object
// (fade, fill, move, turn, scale, a bare number, a shake, a path), with start and completion
// events. A member plays when it wakes with autoPlay and again at every enable, so the first
// activation of an autoPlay member plays twice. Disabling any member stops every tween on
// its object, siblings' and other code's too; enabling starts a new run from the start.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/math/Ease.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace game {

class TweenComponent : public engine::Component {
  ENGINE_TYPE_METHODS(TweenComponent, engine::Component)

 public:
  using OnStart = engine::EventList<>;
  using OnComplete = engine::EventList<>;

  // Fields
  std::string name;  // a label only
  bool autoPlay = false;
  float waitTime = 0;      // seconds before the run
  float tweenTime = 2.0f;  // seconds of one run
  engine::LoopType loopType = engine::LoopType::None;
  engine::Ease easeType = engine::Ease::Linear;
  bool ignoreTimescale = false;  // run on real time
  OnStart onStart;               // a run began, after waitTime
  OnComplete onComplete;         // a run ended

  // Operations
  virtual void tweenPlay() {}  // starts one run
  // Actions for event lists
  void LoadLevel(std::string sceneName);
  void LoadLevelAdditive(std::string sceneName);
  void EnableObject(engine::SceneObject* target);
  void DisableObject(engine::SceneObject* target);
  void DestroySceneObject(engine::SceneObject* target);
  void EnableComponent(engine::Component* target);
  void DisableComponent(engine::Component* target);
  void DestroyObject(engine::Object* target);
  void PlayTween(TweenComponent* target);

  // Hooks
  void awake() override;      // caches, then a play with autoPlay
  void onEnable() override;   // a play
  void onDisable() override;  // stops every tween on this object

 protected:
  virtual void cache() {}
  // A callback that fires one of this component's lists while it lives: a run belongs to
  // the object and may outlive the component.
  std::function<void()> fire(engine::EventList<> TweenComponent::*list);
  // The settings of a run: time, delay, ease, loop and time source from the fields. Its
  // start fires onStart between the member's own `before` and `after` (either may be
  // empty); its end fires onComplete.
  engine::TweenSettings settings(std::function<void()> before = {},
                                 std::function<void()> after = {});
  bool has(const void* target, const char* action) const;  // one line when it is missing
};

// Shared by the members that drive a vector property from valueFrom to valueTo.
class TweenVectorMember : public TweenComponent {
  ENGINE_TYPE(TweenVectorMember, TweenComponent)

 public:
  // Fields
  engine::Vector3 valueFrom{0.0f};
  engine::Vector3 valueTo{1.0f};
  engine::Vector3 _transition{0.0f};  // valueTo - valueFrom, set at every play

  void tweenPlay() override;

 protected:
  // The property at valueFrom + _transition x t (t may overshoot with the ease).
  virtual void write(const engine::Vector3& value) = 0;
  virtual bool resetsAtStart() const { return true; }    // written once more when the run starts
  virtual bool writesBeforeRun() const { return true; }  // written when the play is asked
  virtual bool canPlay() const { return true; }          // false (one line) without the property
};

class TweenPositionTo : public TweenVectorMember {
  ENGINE_TYPE(TweenPositionTo, TweenVectorMember)

 protected:
  void write(const engine::Vector3& v) override { transform().localPosition = v; }
};

class TweenPositionToNoneReset : public TweenVectorMember {
  ENGINE_TYPE(TweenPositionToNoneReset, TweenVectorMember)

 protected:
  void write(const engine::Vector3& v) override { transform().localPosition = v; }
  bool resetsAtStart() const override { return false; }
};

class TweenRotationTo : public TweenVectorMember {
  ENGINE_TYPE(TweenRotationTo, TweenVectorMember)

 protected:
  void write(const engine::Vector3& v) override;  // world Euler angles
};

class TweenRotationToNoneReset : public TweenVectorMember {
  ENGINE_TYPE(TweenRotationToNoneReset, TweenVectorMember)

 protected:
  void write(const engine::Vector3& v) override;
  bool resetsAtStart() const override { return false; }
};

class TweenLocalRotationToNoneReset : public TweenVectorMember {
  ENGINE_TYPE(TweenLocalRotationToNoneReset, TweenVectorMember)

 protected:
  void write(const engine::Vector3& v) override;  // local Euler angles
  bool resetsAtStart() const override { return false; }
};

class TweenScaleTo : public TweenVectorMember {
  ENGINE_TYPE(TweenScaleTo, TweenVectorMember)

 protected:
  void write(const engine::Vector3& v) override { transform().localScale = v; }
};

// Keeps its current scale until the first step.
class TweenScaleToNoneReset : public TweenVectorMember {
  ENGINE_TYPE(TweenScaleToNoneReset, TweenVectorMember)

 protected:
  void write(const engine::Vector3& v) override { transform().localScale = v; }
  bool resetsAtStart() const override { return false; }
  bool writesBeforeRun() const override { return false; }
};

// The rectangle members move their object's rect transform.
class TweenRectPositionTo : public TweenVectorMember {
  ENGINE_TYPE(TweenRectPositionTo, TweenVectorMember)

 public:
  engine::Ref<engine::RectTransform> rectTransform;  // this object's, cached on wake

 protected:
  void cache() override;
  bool canPlay() const override;
  void write(const engine::Vector3& v) override { rectTransform->localPosition = v; }
};

// Also puts the rectangle on valueFrom when it wakes and at every enable.
class TweenRectPositionToNoneReset : public TweenRectPositionTo {
  ENGINE_TYPE(TweenRectPositionToNoneReset, TweenRectPositionTo)

 public:
  void awake() override;
  void onEnable() override;

 protected:
  bool resetsAtStart() const override { return false; }
};

// Fades whatever is drawn on its object: renderers, images, texts, their effects, a canvas
// group and the mesh's material; each keeps its colour and takes the new alpha.
class TweenAlphaTo : public TweenComponent {
  ENGINE_TYPE(TweenAlphaTo, TweenComponent)

 public:
  // Fields
  float valueFrom = 0;
  float valueTo = 1;
  // Targets found on this object when it wakes.
  engine::Ref<engine::SpriteRenderer> _spriteRenderer;
  engine::Ref<engine::Image> _uiImage;
  engine::Ref<engine::RawImage> _uiRawImage;
  engine::Ref<engine::Text> _uiText;
  engine::Ref<engine::Shadow> _uiShadow;
  engine::Ref<engine::Outline> _uiOutline;
  engine::Ref<engine::CanvasGroup> _uiCanvasGroup;
  engine::Ref<engine::Material> _MaterialMesh;  // the mesh renderer's own copy

  void tweenPlay() override;
  void setAlpha(float alpha);  // on every target present

 protected:
  void cache() override;
};

// Fills the image on its object from valueFrom to valueTo.
class TweenFillAmountTo : public TweenComponent {
  ENGINE_TYPE(TweenFillAmountTo, TweenComponent)

 public:
  // Fields
  float valueFrom = 0;
  float valueTo = 1;
  engine::Ref<engine::Image> _uiImage;  // cached on wake

  void tweenPlay() override;

 protected:
  void cache() override;
  void setFill(float amount);
};

// Reports a bare number from valueFrom to valueTo; plays only on wake with autoPlay or
// when asked, not on enable.
class TweenValueTo : public TweenComponent {
  ENGINE_TYPE(TweenValueTo, TweenComponent)

 public:
  using OnUpdate = engine::EventList<float>;

  // Fields
  float valueFrom = 0;
  float valueTo = 1;
  OnUpdate onUpdate;  // every step's value; valueFrom when the run starts

  void tweenPlay() override;
  void onEnable() override {}
};

// Shakes its object 0.2 s after each play (plus waitTime): type 0 position, 1 rotation,
// 2 scale.
class TweenShake : public TweenComponent {
  ENGINE_TYPE_METHODS(TweenShake, TweenComponent)

 public:
  // Fields
  int type = 0;
  engine::Vector3 amount{0.0f};

  void tweenPlay() override;  // schedules `delay` 0.2 s later
  void delay();               // starts the shake
};

// Moves its object along a named path 0.2 s after each play (plus waitTime).
class TweenPositionPath : public TweenComponent {
  ENGINE_TYPE_METHODS(TweenPositionPath, TweenComponent)

 public:
  // Fields
  std::string path;  // the name a TweenPath registered

  void tweenPlay() override;  // schedules `delay` 0.2 s later
  void delay();               // starts the move
};

// Plays no tween: fires its start event 0.05 s after each enable (through the hub, so the
// wait outlives it) and its completion event when asked.
class OnEnabledObject : public TweenComponent {
  ENGINE_TYPE_METHODS(OnEnabledObject, TweenComponent)

 public:
  // Operations
  void finish(float time);  // onComplete `time` game seconds later (0: the next frame)

  // Hooks
  void onEnable() override;
};

// Operations to bind to tween events while trying them out.
class TweenEventSample : public engine::Component {
  ENGINE_TYPE_METHODS(TweenEventSample, engine::Component)

 public:
  void OnStartEvent();     // "Tween Started!"
  void OnCompleteEvent();  // "Tween Completed!"
};

}  // namespace game
