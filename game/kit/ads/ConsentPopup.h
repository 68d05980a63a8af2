#pragma once
// The kit's own consent popup: a text with Accept and Reject buttons. Game time stands
// still while it is open; when it goes away the time scale returns to 1 and then the
// kept callback runs. Its two templates are built in code.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace engine {
class Templates;
}

namespace game {

class ConsentPopup : public engine::Component {
  ENGINE_TYPE(ConsentPopup, engine::Component)

 public:
  static constexpr const char* kCanvasTemplate = "ConsentCanvas";  // a canvas with a scaler
  static constexpr const char* kPopupTemplate = "ConsentPopup";    // carries this component

  engine::Ref<engine::Text> popupText;
  engine::Callback<> consentPopupClosed;

  // Sets the text, keeps the callback and stops game time.
  void Initialize(std::string_view text, engine::Callback<> callback);
  void Accept();  // stores the consent as accepted, then closes
  void Reject();  // stores it as denied, then closes
  void Close();   // destroys the popup's object
  void PauseGame();
  void ResumeGame();

  // Defines both templates unless templates of those names exist already.
  static void DefineTemplates(engine::Templates& templates);

  void onDestroy() override;
};

}  // namespace game
