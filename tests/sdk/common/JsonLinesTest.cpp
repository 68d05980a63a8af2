#include "sdk/common/JsonLines.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/json/Json.h"
#include "support/World.h"

namespace sdk {
namespace {

// Every whole line of a killed writer parses; only a cut-short last line may not.
TEST(JsonLines, LinesParseOneByOneAfterAKill) {
  engine::testing::World w;
  std::string path = dataFile("out.jsonl");
  ASSERT_FALSE(path.empty());
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    JsonLines out(path);
    for (int i = 0;; ++i) out.append({{"event", "tick"}, {"n", i}, {"pad", std::string(200, 'x')}});
  }
  usleep(50 * 1000);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);

  std::ifstream in(path);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    if (in.eof()) break;  // no newline: the cut-short last one
    auto j = engine::parseJson(line, "line");
    ASSERT_TRUE(j) << "line " << n;
    EXPECT_EQ((*j)["n"], n);
    ++n;
  }
  EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace sdk
