// The ad-break pause: its message, the press that asks for the interstitial, and where a
// confirmation is asked for first.
#include "frontend/ad_break_message.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/keys.h"
#include "support/booted_game.h"

namespace {

void Click(sim::GameSim& game) {
  game.PressMouse(eng::MouseButton::Left);
  game.Step();
  game.ReleaseMouse(eng::MouseButton::Left);
  game.Step();
}

TEST(AdBreak, TheSceneShowsOneOfItsTextsUpperCasedAndIgnoresTheBackKey) {
  sim::GameSim game;
  booted::Boot(game, kRoomPopup);
  game.Step();
  const Message* message = game.First<Message>();
  ASSERT_NE(message, nullptr);
  bool known = false;
  for (const char* text : kAdBreakTexts) {
    std::string upper = text;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    known = known || message->text == upper;
  }
  EXPECT_TRUE(known) << message->text;
  game.Press(eng::key::Escape);
  game.Step(2);
  EXPECT_EQ(game.Scene(), kRoomPopup);
}

// The desktop edition leaves at the first press; fake mobile thanks first, and a press while
// the thanks are still coming starts their wait again.
TEST(AdBreak, APressLeavesForTheFightOrFirstShowsTheThanks) {
  const struct {
    const char* release;
    bool confirm;
  } rows[] = {{kReleaseDefault, false}, {kReleasePlom, true}};
  for (const auto& row : rows) {
    sim::GameSim game;
    BuildSettings build;
    build.release = row.release;
    booted::Boot(game, kRoomPopup, {}, build);
    game.Step(2);
    Message* message = game.First<Message>();
    ASSERT_NE(message, nullptr) << row.release;
    EXPECT_EQ(message->confirm, row.confirm) << row.release;
    Click(game);
    if (!row.confirm) {
      EXPECT_EQ(game.Scene(), kRoomGame) << row.release;
      continue;
    }
    ASSERT_EQ(game.Scene(), kRoomPopup) << row.release;
    EXPECT_TRUE(message->text.empty());
    EXPECT_FALSE(message->popup) << "the interstitial was asked for once";
    game.Step(5);
    Click(game);
    game.Step(Message::kThanksDelay - 3);
    EXPECT_FALSE(message->confirmed) << "the second press started the wait again";
    game.Step(3);
    EXPECT_TRUE(message->confirmed);
    EXPECT_EQ(message->text, "THANK YOU FOR SUPPORT!#TAP TO CONTINUE");
    Click(game);
    EXPECT_EQ(game.Scene(), kRoomGame) << row.release;
  }
}

}  // namespace
