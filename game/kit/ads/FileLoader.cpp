/*
 * Fetches a text over HTTP in a coroutine; the caller lets the sequence finish and then reads
 * GetResult.
 */
#include "game/kit/ads/FileLoader.h"

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace game {

// `url` is taken by value so that the coroutine owns it while suspended.
engine::Sequence FileLoader::LoadFile(std::string url, bool debug) {
  auto request = engine::Engine::current().service<engine::HttpClient>().get(url);
  co_await request;
  // A failure leaves `result` untouched, so the text of an earlier success stays readable.
  if (request->result() == engine::HttpResult::Success) {
    result = request->body();
  } else if (debug) {
    // An error page is no order file: nothing is kept.
    std::string error =
        request->error().empty() ? engine::toString(request->result()) : request->error();
    engine::console::warning("Could not download config file " + error);
  }
}

}  // namespace game
