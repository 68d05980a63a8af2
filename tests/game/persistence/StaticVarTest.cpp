#include "game/persistence/StaticVar.h"

#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/json/Json.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/World.h"

namespace game {
namespace {

using engine::testing::World;
using Sound = StaticVar::keySound;

TEST(StaticVarKeys, SoundNumbersAreFixedBecauseScenesStoreThem) {
  const auto& members = enumInfo(Sound{}).members();
  ASSERT_EQ(members.size(), 86u);
  EXPECT_EQ(static_cast<int>(Sound::sfx_Click), 0);
  EXPECT_EQ(static_cast<int>(Sound::Get_Coin), 58);
  EXPECT_EQ(static_cast<int>(Sound::Lost_Coin), 59);
  EXPECT_EQ(static_cast<int>(Sound::None), 60);
  EXPECT_EQ(static_cast<int>(Sound::Egg_Monster_7), 85);
  EXPECT_EQ(engine::enumName(Sound::Sticket_Paste), "Sticket_Paste");
  for (std::size_t i = 0; i < members.size(); ++i) EXPECT_EQ(members[i].value, int(i));
}

TEST(StaticVarKeys, FlatKeysFollowTheirDeclarationOrder) {
  using K = StaticVar::keySaveGame;
  EXPECT_EQ(static_cast<int>(K::Cash), 0);
  EXPECT_EQ(static_cast<int>(K::Tutorial), 5);
  EXPECT_EQ(static_cast<int>(K::IsDoneTutorial), 6);
  EXPECT_EQ(static_cast<int>(K::IsRateGame), 7);
  EXPECT_EQ(static_cast<int>(K::HintCount), 11);
  EXPECT_EQ(static_cast<int>(K::TimeFirstOpen), 21);
  EXPECT_EQ(StaticVar::tutorialKey.size(), 123u);
  EXPECT_EQ(StaticVar::EnumToList<StaticVar::keyMusic>(),
            (std::vector<std::string>{"None", "BG_Home", "BG_Gameplay", "BG_Gacha"}));
}

TEST(StaticVarTexts, ShortCountText) {
  struct Row {
    int value;
    const char* text;
  };
  for (auto [value, text] :
       {Row{999, "999"}, Row{1000, "1K"}, Row{1099, "1K"}, Row{1100, "1.1K"}, Row{12345, "12.3K"},
        Row{10050, "10K"}, Row{999999, "999.9K"}, Row{1000000, "1M"}, Row{1099999, "1M"},
        Row{25600000, "25.6M"}, Row{999999999, "999.9M"}, Row{1000000000, "0"},
        Row{-12345, "-12345"}, Row{INT32_MIN, "-2147483648"}})
    EXPECT_EQ(StaticVar::convertCashIntToString(value), text) << value;
}

TEST(StaticVarTexts, GoldTextHasNoDecimalAndParsesTextFirst) {
  EXPECT_EQ(StaticVar::convertGoldIntToString(9999), "9999");
  EXPECT_EQ(StaticVar::convertGoldIntToString(12999), "12K");
  EXPECT_EQ(StaticVar::convertGoldIntToString(3999999), "3M");
  EXPECT_EQ(StaticVar::convertGoldIntToString(1000000000), "0");
  EXPECT_EQ(StaticVar::convertGoldIntToString(" 25000 "), "25K");
  World w;
  EXPECT_EQ(StaticVar::convertGoldIntToString("lots"), "0");
  EXPECT_EQ(w.console().count("\"lots\" is not an integer"), 1);
}

TEST(StaticVarTexts, CountdownFromTheSmallUnitUp) {
  struct Row {
    int seconds, units;
    const char* text;
  };
  for (auto [seconds, units, text] :
       {Row{3787, 1, "07s"}, Row{3787, 2, "03m:07s"}, Row{3787, 3, "01h:03m:07s"},
        Row{3787, 4, "01h:03m:07s"}, Row{90061, 3, "01h:01m:01s"}, Row{90061, 4, "1d:01h:01m:01s"},
        Row{0, 3, "00h:00m:00s"}, Row{-50, 2, "00m:00s"}, Row{3787, 0, ""}, Row{3787, -1, ""}})
    EXPECT_EQ(StaticVar::getTimeStringShortReverse(seconds, units), text)
        << seconds << "/" << units;
}

TEST(StaticVarTexts, DurationFromTheLargeUnitDown) {
  EXPECT_EQ(StaticVar::getTimeStringShort(90061, 2), "1d:01h");
  EXPECT_EQ(StaticVar::getTimeStringShort(3787, 2), "01h:03m");
  EXPECT_EQ(StaticVar::getTimeStringShort(67, 4), "00h:01m:07s");
  EXPECT_EQ(StaticVar::getTimeStringShort(90061, 9), "1d:01h:01m:01s");
  EXPECT_EQ(StaticVar::getTimeString(3787), "01h:03m:07s");
  EXPECT_EQ(StaticVar::getTimeString(90061), "1d:01h:01m:01s");
  EXPECT_EQ(StaticVar::convertTimeLength(7), "07");
  EXPECT_EQ(StaticVar::convertTimeLength(123), "123");
}

TEST(StaticVarTexts, NumberChecks) {
  struct Row {
    const char* text;
    bool isInt, isLong;
  };
  for (auto [text, isInt, isLong] :
       {Row{"42", true, true}, Row{" -7 ", true, true}, Row{"+5", true, true},
        Row{"2147483647", true, true}, Row{"2147483648", false, true},
        Row{"1768478400", true, true}, Row{"17684784001", false, true},
        Row{"9223372036854775808", false, false}, Row{"", false, false}, Row{" ", false, false},
        Row{"4.5", false, false}, Row{"12a", false, false}, Row{"+-3", false, false},
        Row{"0x1F", false, false}})
    EXPECT_EQ(std::pair(StaticVar::IsInt(text), StaticVar::IsLong(text)), std::pair(isInt, isLong))
        << '"' << text << '"';
  EXPECT_TRUE(StaticVar::IsFloat("4.5"));
  EXPECT_FALSE(StaticVar::IsDouble("4,5"));
}

TEST(StaticVarTexts, DateComparisonNeedsTheWholeShape) {
  EXPECT_TRUE(StaticVar::compareDateTime("2024/03/05 10:01", "2024/03/05 10:00"));
  EXPECT_TRUE(StaticVar::compareDateTime("2025/01/01 00:00", "2024/12/31 23:59"));
  EXPECT_FALSE(StaticVar::compareDateTime("2024/03/05 10:00", "2024/03/05 10:00"));
  EXPECT_FALSE(StaticVar::compareDateTime("2024/03/04 23:59", "2024/03/05 00:00"));
  EXPECT_FALSE(StaticVar::compareDateTime("2025/03/05", "2024/03/05 10:00"));
  EXPECT_FALSE(StaticVar::compareDateTime("2025/03/05 xx:00", "2024/03/05 10:00"));
}

TEST(StaticVarLists, SplitCoinValue) {
  struct Row {
    int value, piece, maxCount;
    std::vector<int> pieces;
  };
  for (const auto& [value, piece, maxCount, pieces] : std::vector<Row>{
           {100, 30, 0, {30, 30, 40}},
           {100, 10, 4, {25, 25, 25, 25}},
           {103, 10, 4, {25, 25, 25, 28}},
           {5, 10, 0, {5}},     // below one piece
           {50, 0, 0, {50}},    // no piece size
           {0, 10, 3, {}},      // nothing to split
           {10, -3, -2, {10}},  // a negative piece size is no piece
           {INT32_MIN, 1, -1, {INT32_MIN}},
       })
    EXPECT_EQ(StaticVar::splitCoinValue(value, piece, maxCount), pieces)
        << value << " " << piece << " " << maxCount;
}

TEST(StaticVarLists, IntegersFromTextAndSums) {
  EXPECT_EQ(StaticVar::getListByString("1, 2,x, 30 ,,4", ","), (std::vector<int>{1, 2, 30, 4}));
  EXPECT_EQ(StaticVar::getListByString("7--8", "--"), (std::vector<int>{7, 8}));
  EXPECT_TRUE(StaticVar::getListByString("", ",").empty());
  std::vector<int> big{INT32_MAX, INT32_MAX};
  EXPECT_EQ(StaticVar::totalArrayValue(big), INT32_MAX);
  EXPECT_EQ(StaticVar::totalArrayValue(engine::Json::parse("[1, 2.9, \"3\", 4]")), 7);
  EXPECT_EQ(StaticVar::setArrayString(std::vector<int>{1, 2}), "{ 1 , 2 ,  }");
}

TEST(StaticVarChildren, ShowsExactlyOneChild) {
  World w;
  auto& parent = engine::SceneObject::create("parent");
  std::vector<engine::Ref<engine::SceneObject>> kids;
  for (auto name : {"a", "b", "a"}) kids.emplace_back(&engine::SceneObject::create(name, &parent));
  auto active = [&] {
    std::string s;
    for (auto& k : kids) s += k->activeSelf() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(StaticVar::setActiveChildTransform(parent.transform(), 1), &kids[1]->transform());
  EXPECT_EQ(active(), "010");
  EXPECT_EQ(StaticVar::setActiveChildTransform(parent.transform(), 3), nullptr);
  EXPECT_EQ(active(), "000");
  EXPECT_EQ(StaticVar::getTransformFree(parent.transform()), &kids[0]->transform());
  EXPECT_EQ(StaticVar::setActiveChildTransform(parent.transform(), "a"), &kids[2]->transform());
  EXPECT_EQ(active(), "101");
  EXPECT_EQ(StaticVar::setActiveChildTransform(kids, -1), nullptr);
  EXPECT_EQ(active(), "000");
  EXPECT_EQ(StaticVar::setActiveChildTransform(kids, 2), &kids[2]->transform());
  EXPECT_EQ(active(), "001");
  EXPECT_EQ(StaticVar::getTransformByName("b", parent.transform()), &kids[1]->transform());
}

TEST(StaticVarGeometry, RotationAndAngleFromUp) {
  engine::Vector2 r = StaticVar::Rotate({1, 0}, 90);
  EXPECT_NEAR(r.x, 0, 1e-6);
  EXPECT_NEAR(r.y, 1, 1e-6);
  EXPECT_NEAR(StaticVar::AngleBetweenVector2({0, 0}, {1, 1}), 45, 1e-4);
  EXPECT_NEAR(StaticVar::AngleBetweenVector2({1, 1}, {0, 0}), -135, 1e-4);
  EXPECT_EQ(StaticVar::AngleBetweenVector2({1, 1}, {1, 1.000001f}), 0);
}

TEST(StaticVarImages, FitKeepsTheAspectInsideTheBox) {
  World w;
  auto& object = engine::SceneObject::createWith<engine::RectTransform>("icon");
  auto& image = object.addComponent<engine::Image>();
  auto& rect = static_cast<engine::RectTransform&>(object.transform());
  StaticVar::fitImage(image, {100, 100});  // no sprite: the size is left as it was
  EXPECT_EQ(rect.sizeDelta(), engine::Vector2(100, 100));
  auto texture = engine::Texture2D::create(200, 100);
  image.sprite = engine::Sprite::create(texture, {0, 0, 200, 100}, {0.5f, 0.5f});
  struct Row {
    engine::Vector2 box, size;
  };
  for (auto [box, size] :
       {Row{{100, 100}, {100, 50}}, Row{{300, 100}, {200, 100}}, Row{{400, 200}, {400, 200}}}) {
    StaticVar::fitImage(image, box);
    EXPECT_EQ(rect.sizeDelta(), size) << box.x << "x" << box.y;
  }
  auto& plain = engine::SceneObject::create("plain").addComponent<engine::Image>();
  StaticVar::fitImage(plain, {10, 10});
  EXPECT_EQ(w.console().count("has no rect transform"), 1);
}

TEST(StaticVarPlatform, TestModeIsCaseSensitiveAndPlatformFollowsTheDevice) {
  World w;
  auto& device = w.engine().service<engine::Device>();
  device.setApplicationIdentifier("com.maker.eggs.Test");
  EXPECT_FALSE(StaticVar::IsTestMode());
  device.setApplicationIdentifier("com.maker.eggs.test");
  EXPECT_TRUE(StaticVar::IsTestMode());
  EXPECT_EQ(StaticVar::GetPlatform(), StaticVar::PlatformType::Android);
  device.setPlatform(engine::PlatformKind::IPhonePlayer);
  EXPECT_EQ(StaticVar::GetPlatform(), StaticVar::PlatformType::IOS);
  device.setPlatform(engine::PlatformKind::Editor);
  EXPECT_EQ(StaticVar::GetPlatform(), StaticVar::PlatformType::Editor);
  StaticVar::openAppByPackageName("com.other.app");
  EXPECT_EQ(w.console().count("\"com.other.app\" has no launch intent"), 1);
}

TEST(StaticVarRandom, IdHasTwentyDigitsFromTheEngineSource) {
  World w;
  w.random().script({3, 9});
  auto before = w.random().draws();
  std::string id = StaticVar::randomId("egg_");
  ASSERT_EQ(id.size(), 24u);
  EXPECT_EQ(id.substr(0, 6), "egg_39");
  EXPECT_EQ(id.find_first_not_of("0123456789", 4), std::string::npos);
  EXPECT_EQ(w.random().draws() - before, 20u);
}

}  // namespace
}  // namespace game
