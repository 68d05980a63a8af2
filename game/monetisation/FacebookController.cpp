/*
 * Downloads an avatar picture under a time limit and hands out profile fields to the interface.
 * downloadAvata returns a shared AvatarDownload at once, and the download sequence fills it in
 * later, so callers must wait for done before reading status or sprite. Each way out of the
 * sequence completes that object, with Pending covering the case where the sequence is cut short.
 * awake keeps a single controller alive across scenes.
 */
#include "game/monetisation/FacebookController.h"

#include <regex>
#include <span>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/MethodTable.h"
#include "engine/core/SceneObject.h"
#include "engine/math/NumberText.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Reachability.h"
#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// A view, not a copy: the body must stay alive and unchanged while the bytes are in use.
std::span<const std::uint8_t> bytesOf(const std::string& body) {
  return {reinterpret_cast<const std::uint8_t*>(body.data()), body.size()};
}

// Ends the download when its sequence stops early (the controller is destroyed): the
// request is aborted and the caller gets the failure.
struct Pending {
  std::shared_ptr<engine::HttpRequest> request;
  std::shared_ptr<AvatarDownload> answer;
  // Copied when the download starts, so the destructor need not reach into a controller that is
  // itself being destroyed.
  engine::Ref<engine::Sprite> fallback;
  ~Pending() {
    // The ordinary endings have already set done through answer, which leaves nothing to do here.
    if (answer->done) return;
    request->abort();
    answer->status = ErrorStatus::Error;
    answer->sprite = fallback;
    // Set last, because waiters take done as the sign that status and sprite are final.
    answer->done = true;
  }
};

}  // namespace

void FacebookController::declareMethods(engine::MethodTable& t) {
  t.add("initialize", &FacebookController::initialize);
}

void FacebookController::awake() {
  if (instance->valid()) {
    // A second controller removes its whole game object, including any other components on it, and
    // returns before it can replace the registered one.
    engine::destroy(gameObject());
    return;
  }
  instance = engine::Ref<FacebookController>(this);
  gameObject().markPersistent();
}

void FacebookController::start() {
  if (isActiveFacebookSdk &&
      engine::Engine::current().service<engine::Reachability>().isReachable())
    invoke("initialize", 0.1f);
}

void FacebookController::getUserId(const engine::Ref<engine::Text>& userIdText) const {
  if (userIdText) userIdText->text = userId;
}

void FacebookController::getUserName(const engine::Ref<engine::Text>& userNameText) const {
  if (userNameText) userNameText->text = userName;
}

void FacebookController::getUserAvata(const engine::Ref<engine::Image>& userAvataImage) const {
  if (userAvataImage) userAvataImage->sprite = userAvata;
}

void FacebookController::LoadAvata() const {
  engine::console::info("===> Facebook: Profile: LoadAvata");
}

bool FacebookController::ValidateUrlWithRegex(std::string_view url) {
  // The matcher recurses per character: a very long address would exhaust the stack.
  if (url.size() > kMaxUrlLength) return false;
  static const std::regex pattern(R"(^(http|https|ftp)://[^\s/$.?#].[^\s]*$)",
                                  std::regex::ECMAScript | std::regex::icase);
  return std::regex_match(url.begin(), url.end(), pattern);
}

void FacebookController::answer(AvatarDownload& download, ErrorStatus status,
                                engine::Ref<engine::Sprite> sprite) {
  download.status = status;
  download.sprite = std::move(sprite);
  download.done = true;
}

std::shared_ptr<const AvatarDownload> FacebookController::downloadAvata(std::string_view imageUrl) {
  auto result = std::make_shared<AvatarDownload>();
  if (imageUrl.empty() || !ValidateUrlWithRegex(imageUrl)) {
    // A refused address gives an object that is already done, so the caller handles it like any
    // other result and no request is made.
    answer(*result, ErrorStatus::Error, defaultAvataSprite);
    return result;
  }
  engine::console::info("===> Facebook: downloadAvata " + std::string(imageUrl));
  auto request = engine::Engine::current().service<engine::HttpClient>().get(std::string(imageUrl));
  // The sequence and the caller share the result, so either one may let go of it first.
  startSequence(download(std::move(request), result));
  return result;
}

engine::Sequence FacebookController::download(std::shared_ptr<engine::HttpRequest> request,
                                              std::shared_ptr<AvatarDownload> result) {
  // Lives in the sequence's frame, so its destructor runs however the sequence ends.
  Pending pending{request, result, defaultAvataSprite};
  const engine::Time& time = engine::Engine::current().time();
  double started = time.realtimeSinceStartup();
  co_await engine::until([&] {
    return request->isDone() || time.realtimeSinceStartup() - started >= kAvatarTimeLimit;
  });
  // Asks the request and not the clock, so a reply that is complete when the limit is noticed
  // still counts.
  if (!request->isDone()) {
    request->abort();
    engine::console::info("===> Facebook: downloadAvata timeout");
    answer(*result, ErrorStatus::Error, defaultAvataSprite);
    co_return;
  }
  engine::console::info("===> Facebook: timeDownLoad " +
                        engine::formatFloat(time.realtimeSinceStartup() - started));
  std::string error;
  if (request->result() != engine::HttpResult::Success) {
    error = request->error();
    // An empty error means success further down, so a failed request without a message is given
    // one from its result and response code.
    if (error.empty())
      error = std::string(engine::toString(request->result())) + " " +
              std::to_string(request->responseCode());
  } else if (!engine::decodePng(bytesOf(request->body()), &error))
    error = "not an image: " + error;
  if (!error.empty()) {
    engine::console::info("===> Facebook: downloadAvata error: " + error);
    answer(*result, ErrorStatus::Error, defaultAvataSprite);
    co_return;
  }
  auto texture = engine::Texture2D::create(2, 2);
  texture->loadImage(bytesOf(request->body()));
  // The size is read after loading, so the sprite covers the picture and not the 2 by 2 starting
  // texture: 100 by 80 pixels give a rectangle of 100 by 80.
  spriteLastDownload = engine::Sprite::create(
      texture, {0, 0, float(texture->width()), float(texture->height())}, {0, 0});
  engine::console::info("===> Facebook: downloadAvata done.");
  answer(*result, ErrorStatus::Done, spriteLastDownload);
}

}  // namespace game
