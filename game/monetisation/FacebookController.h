#pragma once
// The Facebook sign-in placeholder: no sign-in SDK is attached, so nobody is ever signed
// in and no callback fires. It keeps the panel's fields and operations and carries the
// avatar download.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Sequence.h"
#include "engine/render/Sprite.h"
#include "game/kit/core/ParamValue.h"
#include "game/monetisation/LogEventKey.h"

namespace engine {
class HttpRequest;
class Image;
class Text;
}  // namespace engine

namespace game {

NAMED_ENUM(PermEnum, public_profile, email, gaming_profile, gaming_user_picture, user_friends)

// The answer of an avatar download; sequences co_await it.
struct AvatarDownload {
  bool done = false;
  ErrorStatus status = ErrorStatus::Error;
  engine::Ref<engine::Sprite> sprite;
  bool isDone() const { return done; }
};

class FacebookController : public engine::Component {
  ENGINE_TYPE_METHODS(FacebookController, engine::Component)

 public:
  static inline engine::PerEngine<engine::Ref<FacebookController>> instance;  // survives scenes
  static constexpr std::size_t kMaxUrlLength = 2048;
  static constexpr double kAvatarTimeLimit = 1.0;  // real seconds

  // Fields
  bool isActiveFacebookSdk = false;
  engine::Ref<engine::Sprite> defaultAvataSprite;  // when a download fails
  std::vector<std::string> perms{"public_profile", "email", "gaming_profile",
                                 "gaming_user_picture"};
  engine::Callback<> callBackFirstLogin;  // never called
  bool isLogInWithReadPermissions = false;
  std::string userId, userName, email, userAvataUrl;
  engine::Ref<engine::Sprite> userAvata;
  std::optional<ParamMap> FBUserDetails;
  engine::Ref<engine::Sprite> spriteLastDownload;

  // Sign-in (nothing happens)
  void initialize() {}
  void InitCallback() {}
  void retrieveLoginStatus() {}
  void FetchFBProfile() {}
  bool isInitialized() const { return false; }
  bool isLoggedIn() const { return false; }
  void logInWithReadPermissions(engine::Callback<> callBack) { (void)callBack; }

  // Display
  void getUserId(const engine::Ref<engine::Text>& userIdText) const;
  void getUserName(const engine::Ref<engine::Text>& userNameText) const;
  void getUserAvata(const engine::Ref<engine::Image>& userAvataImage) const;
  void LoadAvata() const;

  // An http, https or ftp address (any case) of at most kMaxUrlLength characters.
  static bool ValidateUrlWithRegex(std::string_view url);
  // The image at the address, waited for at most kAvatarTimeLimit real seconds: (Done,
  // the image), or (Error, defaultAvataSprite) for a bad address, a failed or late request
  // or a body that is no PNG. A late request is aborted.
  std::shared_ptr<const AvatarDownload> downloadAvata(std::string_view imageUrl);

  // Hooks
  void awake() override;
  void start() override;

 private:
  engine::Sequence download(std::shared_ptr<engine::HttpRequest> request,
                            std::shared_ptr<AvatarDownload> answer);
  void answer(AvatarDownload& download, ErrorStatus status, engine::Ref<engine::Sprite> sprite);
};

}  // namespace game
