#pragma once
// The backend sign-in placeholder: nobody is ever signed in and no callback fires.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"

namespace game {

class PlayfabController : public engine::Component {
  ENGINE_TYPE_METHODS(PlayfabController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<PlayfabController>> instance;  // survives scenes

  // Fields
  bool isActivePlayfabSdk = false;  // not read
  std::string playFabId;
  std::string idLoginPlayfabKey = "IdLoginPlayfab";    // names a key nothing uses
  std::string avataUrlPlayfabKey = "avataUrlPlayfab";  // names a key nothing uses
  engine::Callback<> callBackLogin;

  void initialize() {}
  void login(engine::Callback<> callBack) { (void)callBack; }
  bool isLogin() const { return false; }

  // Hooks
  void awake() override;
  void start() override;
};

}  // namespace game
