/*
 * Tests avatar downloads against a local server, and the single-copy rule of the two sign-in
 * controllers. downloadAvata hands back a shared handle at once; frames then carry the request
 * until the handle is done, holding either the downloaded sprite or the default one. Refused
 * addresses, failed answers, time-outs and a destroyed controller are all expected to end in that
 * same default result.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/net/HttpClient.h"
#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"
#include "game/monetisation/FacebookController.h"
#include "game/monetisation/PlayfabController.h"
#include "support/LoopbackServer.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::LoopbackRoute;
using engine::testing::LoopbackServer;
using engine::testing::World;

TEST(AvatarAddress, ThePatternTakesWebAndFtpAddressesOfBoundedLength) {
  struct Row {
    std::string url;
    bool valid;
  };
  // These 11 characters count towards the limit, so the padding is the limit less the host's
  // length: one address ends exactly on it and is accepted, the next is one character longer and
  // is refused.
  std::string host = "http://a.b/";
  for (const auto& [url, valid] : {
           Row{"http://cdn.example/p.png", true},
           Row{"HTTPS://cdn.example/p?s=1", true},
           Row{"ftp://files.example/p.png", true},
           Row{"cdn.example/p.png", false},
           Row{"http://", false},
           Row{"http://.example/p", false},
           Row{"http://ab c", false},
           Row{"mailto://a.b", false},
           Row{host + std::string(FacebookController::kMaxUrlLength - host.size(), 'x'), true},
           Row{host + std::string(FacebookController::kMaxUrlLength + 1 - host.size(), 'x'), false},
           Row{host + std::string(50000, 'x'), false},
       })
    EXPECT_EQ(FacebookController::ValidateUrlWithRegex(url), valid) << url.substr(0, 40);
}

// The world comes first among the members because the controller and the fallback sprite are
// created in it.
struct Avatar : ::testing::Test {
  World w;
  LoopbackServer server;
  FacebookController& facebook =
      engine::SceneObject::create("FacebookController").addComponent<FacebookController>();
  engine::Ref<engine::Sprite> fallback =
      engine::Sprite::create(engine::Texture2D::create(1, 1), {0, 0, 1, 1}, {0.5f, 0.5f});

  Avatar() {
    // The same sprite object is compared later, so a test can tell the default from a download.
    facebook.defaultAvataSprite = fallback;
    // 3 by 2 pixels of 4 bytes each. The unequal sides would reveal swapped width and height.
    std::vector<std::uint8_t> pixels(3 * 2 * 4, 200);
    auto png = engine::encodePng(3, 2, pixels);
    server.route("/avatar.png", {.body = std::string(png.begin(), png.end())});
    server.route("/missing.png", {.status = 404, .body = "gone"});
    // The path looks like an image and the request itself succeeds, so this failure comes from
    // decoding the body.
    server.route("/page.png", {.body = "<html>not an image</html>"});
    server.route("/slow.png", {.mode = LoopbackRoute::Mode::Hang});
  }
  // Answers within the one-second limit come in frames of a millisecond of real time, so a
  // busy machine cannot turn them into time-outs.
  void finish(const std::shared_ptr<const AvatarDownload>& download) {
    ASSERT_TRUE(engine::testing::stepUntil(
        w, [&] { return download->isDone(); }, 5, 0.001));
  }
  void expectDefault(const std::shared_ptr<const AvatarDownload>& download) {
    // A failed ASSERT leaves just this helper, not the calling test, so completion is checked here
    // again even after finish().
    ASSERT_TRUE(download->isDone());
    EXPECT_EQ(download->status, ErrorStatus::Error);
    EXPECT_EQ(download->sprite, fallback);
  }
};

TEST_F(Avatar, AnImageBecomesTheAvatar) {
  auto download = facebook.downloadAvata(server.url("/avatar.png"));
  EXPECT_FALSE(download->isDone());
  finish(download);
  EXPECT_EQ(download->status, ErrorStatus::Done);
  ASSERT_TRUE(download->sprite);
  EXPECT_EQ(download->sprite, facebook.spriteLastDownload);
  EXPECT_EQ(download->sprite->rect().width, 3);
  EXPECT_EQ(download->sprite->rect().height, 2);
  // A downloaded avatar has its pivot in the corner, unlike the centred fallback above.
  EXPECT_EQ(download->sprite->pivot(), engine::Vector2(0, 0));
  EXPECT_EQ(w.console().count("===> Facebook: downloadAvata done."), 1);
}

TEST_F(Avatar, FailedAnswersGiveTheDefaultAvatar) {
  for (const char* path : {"/missing.png", "/page.png"}) {
    SCOPED_TRACE(path);
    // Cleared for each path, so the count of 1 below belongs to this download alone.
    w.console().clear();
    auto download = facebook.downloadAvata(server.url(path));
    finish(download);
    expectDefault(download);
    EXPECT_EQ(w.console().count("===> Facebook: downloadAvata error: "), 1);
  }
  // A failure gives the default through the handle but does not record it as the last download.
  EXPECT_FALSE(facebook.spriteLastDownload);
  // The pattern lets ftp through; the HTTP client does not.
  auto ftp = facebook.downloadAvata("ftp://127.0.0.1/avatar.png");
  finish(ftp);
  expectDefault(ftp);
}

TEST_F(Avatar, BadAddressesAnswerAtOnceWithoutARequest) {
  // No frame runs between the call and the check, so the handle has to come back already done. The
  // empty pending list shows that nothing was queued either.
  for (const std::string& url : {std::string(), std::string("no-scheme.example/a.png"),
                                 "http://a.b/" + std::string(50000, 'x')})
    expectDefault(facebook.downloadAvata(url));
  EXPECT_EQ(w.engine().service<engine::HttpClient>().pending(), 0u);
}

TEST_F(Avatar, ALateAnswerTimesOutAndItsRequestIsAborted) {
  auto download = facebook.downloadAvata(server.url("/slow.png"));
  // Waits until the request really is open on the server, so that the time-out has something to
  // abort. The millisecond frames use up little of the one-second limit on the way.
  ASSERT_TRUE(engine::testing::stepUntil(
      w, [&] { return server.openConnections() == 1; }, 5, 0.001));
  w.advance(0.9);
  EXPECT_FALSE(download->isDone());
  // 0.9 + 0.15 = 1.05 s, past the limit.
  w.advance(0.15);
  expectDefault(download);
  EXPECT_EQ(w.console().count("===> Facebook: downloadAvata timeout"), 1);
  EXPECT_EQ(w.engine().service<engine::HttpClient>().pending(), 0u);
  // The client's list being empty is not enough: the server must also see the connection close,
  // which takes some real time.
  EXPECT_TRUE(engine::testing::stepUntil(w, [&] { return server.openConnections() == 0; }));
}

TEST_F(Avatar, ADownloadEndsWithItsController) {
  auto download = facebook.downloadAvata(server.url("/slow.png"));
  w.frame();
  // The handle outlives the controller because the test shares it. It must still finish, or
  // whoever polls isDone() would wait for ever.
  engine::destroy(facebook.gameObject());
  w.frame();
  expectDefault(download);
  EXPECT_EQ(w.engine().service<engine::HttpClient>().pending(), 0u);
}

TEST(SignInPlaceholders, TheFirstCopySurvivesScenesAndLaterOnesRemoveThemselves) {
  World w;
  auto& facebook = engine::SceneObject::create("fb").addComponent<FacebookController>();
  facebook.isActiveFacebookSdk = true;
  auto& playfab = engine::SceneObject::create("pf").addComponent<PlayfabController>();
  auto& secondFacebook = engine::SceneObject::create("fb2");
  secondFacebook.addComponent<FacebookController>();
  auto& secondPlayfab = engine::SceneObject::create("pf2");
  secondPlayfab.addComponent<PlayfabController>();
  // Checked before a frame runs: the later copies ask for their removal while being added, and the
  // frame below carries it out. The instances must still be the first copies afterwards.
  EXPECT_TRUE(secondFacebook.destroyRequested());
  EXPECT_TRUE(secondPlayfab.destroyRequested());
  w.frame();
  EXPECT_EQ(FacebookController::instance->get(), &facebook);
  EXPECT_EQ(PlayfabController::instance->get(), &playfab);
  EXPECT_TRUE(facebook.gameObject().persistent());
  EXPECT_TRUE(playfab.gameObject().persistent());
  // initialize is still scheduled after one frame, so the start-up does not run straight away.
  EXPECT_TRUE(facebook.isInvoking("initialize"));
  EXPECT_TRUE(playfab.isInvoking("initialize"));
  EXPECT_EQ(facebook.perms, (std::vector<std::string>{"public_profile", "email", "gaming_profile",
                                                      "gaming_user_picture"}));
}

}  // namespace
}  // namespace game
