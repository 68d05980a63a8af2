#pragma once
// A series of drag steps: step n scrubs the clip `animName` + "_Step_" + n of one clip
// driver along its child's drag point, plays the rest of the clip when the drag is done and
// moves on; one child per step, one shown at a time. `eventDone` follows the last step.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/core/Ref.h"
#include "game/persistence/StaticVar.h"

namespace game {

class AnimScript;
class DragActionPoint;

class DragAnimProcess : public engine::Component {
  ENGINE_TYPE(DragAnimProcess, engine::Component)

 public:
  // Fields
  engine::Ref<AnimScript> animScriptCurrent;  // its main animator shows the steps
  std::int32_t currentStep = 0;
  std::int32_t maxStep = 0;  // children minus 1
  std::string animName;      // the clip-name stem
  engine::EventList<> eventDoneStep;  // a step other than the last one ended
  engine::EventList<> eventDone;      // the last step ended
  StaticVar::keySound keySoundDrag = StaticVar::keySound::None;
  StaticVar::keySound keySoundDone = StaticVar::keySound::None;
  std::string stepCurrent;  // the clip of the step in progress

  // Operations
  void startSetupDrag();                    // the series from step 0
  void setProcess(DragActionPoint* point);  // scrubs the step's clip to the point's progress
  void setProcessEnd(DragActionPoint* point);
  std::string clipName(std::int32_t step) const;

 private:
  engine::Sequence stepEnd(std::string clip, engine::Ref<DragActionPoint> point);
  engine::Sequence doneProcess();
  void hideSteps();
  void showStep(std::int32_t step);
};

}  // namespace game
