// Floating messages and speech bubbles: how they grow, move and how long they stay.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/chat_bubble.h"
#include "frontend/messages.h"
#include "support/booted_game.h"

namespace {

// Shows messages and speech bubbles in a booted fight and steps the simulation frame by frame to
// compare their size, place and remaining time with counted values. The text enters through
// ShowMessage or Chat, and the tests then read the object that results. An eng::Ref taken while
// the object lives tells later whether it has ended, which a raw pointer or reference could not
// do. The exact step counts matter: one frame more or less moves a check across the end of a
// phase.
TEST(PopMessage, GrowsRisesStaysSixtyFramesAndFadesForTwenty) {
  sim::GameSim sim;
  ASSERT_NE(booted::EnterFight(sim), nullptr);
  ShowMessage("+ 5s!");
  PopMessage& message = *sim.First<PopMessage>();
  const eng::Ref<PopMessage> ref = message;
  EXPECT_EQ(message.text, "+ 5S!");
  EXPECT_DOUBLE_EQ(message.scale, 0.1);
  const double startY = message.y;
  EXPECT_DOUBLE_EQ(message.x, eng::SceneView().x + eng::SceneView().w / 2);
  sim.Step(7);
  EXPECT_NEAR(message.scale, 0.8, 1e-9);
  EXPECT_DOUBLE_EQ(message.y, startY - 14) << "2 px up a frame";
  // 7 + 53 = 60 frames have now passed, the last with full alpha. The next 19 bring the fade to
  // its last visible frame, and frame 80 removes the message.
  sim.Step(53);
  EXPECT_DOUBLE_EQ(message.alpha, 1);
  sim.Step(19);
  ASSERT_TRUE(ref);
  EXPECT_LT(message.alpha, 0.1);
  sim.Step();
  EXPECT_FALSE(ref) << "60 frames and 20 of fading";
}

TEST(PopMessage, EveryHashStartsANewLine) {
  sim::GameSim sim;
  ASSERT_NE(booted::EnterFight(sim), nullptr);
  ShowMessage("buggy score#reset");
  sim.Step();
  const bool split = std::any_of(sim.draws().begin(), sim.draws().end(), [](const eng::DrawCall& c) {
    // The text is compared after both changes: upper case, and the hash replaced by a newline.
    return c.type == eng::DrawCall::Type::Text && c.utf8 == "BUGGY SCORE\nRESET";
  });
  EXPECT_TRUE(split);
}

class Bubbles : public test::FightTest {};

TEST_F(Bubbles, ABubbleCountsNineFramesACharacterAndAtLeast120) {
  struct Case {
    const char* text;
    int frames;
  };
  // The first text has 20 characters, so 20 x 9 = 180 frames. The second has 5, and 5 x 9 = 45 is
  // raised to the minimum of 120.
  for (const Case& c : {Case{"twenty characters!!!", 180}, Case{"hello", 120}}) {
    ChatBubble* bubble = Chat(&pig(), c.text, 96);
    ASSERT_NE(bubble, nullptr);
    const eng::Ref<ChatBubble> ref = bubble;
    sim.Step();
    EXPECT_EQ(bubble->duration, c.frames - 1) << c.text << ": its first frame already counts";
    // One frame is already counted, so frames - 2 more leave exactly 1: for 180 that is 179 - 178.
    // The single step after it reaches 0 and sets hide.
    sim.Step(c.frames - 2);
    EXPECT_FALSE(bubble->hide) << c.text;
    sim.Step();
    EXPECT_TRUE(bubble->hide) << c.text;
    sim.Step(4);
    EXPECT_FALSE(ref) << "it shrinks away within 4 frames";
  }
}

TEST_F(Bubbles, ABubbleRisesOverItsOwnerAndANewOneHidesTheOld) {
  ChatBubble* first = Chat(&pig(), "bring it on!", 96);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "BRING IT ON!");
  sim.Step(5);
  EXPECT_NEAR(first->scale, 0.45, 1e-9);
  EXPECT_NEAR(first->x, pig().x, 1e-6);
  // The expected height uses yprevious, not y: the bubble is placed from where the pig stood a
  // frame earlier.
  EXPECT_NEAR(first->y, pig().yprevious - 96 - first->halfHeight, 1e-6) << "above the pig's head";
  const eng::Ref<ChatBubble> old = first;
  ChatBubble* second = Chat(&pig(), "let's fight!", 96);
  EXPECT_TRUE(old->hide);
  EXPECT_GT(old->depth, second->depth) << "the old one steps behind";
  sim.Step(4);
  EXPECT_FALSE(old);
  EXPECT_GT(second->scale, 0.4);
}

TEST_F(Bubbles, NoBubbleWithoutAnOwner) {
  const int before = sim.Count<ChatBubble>();  // the pig's opening taunt
  EXPECT_EQ(Chat(nullptr, "hello"), nullptr);
  EXPECT_EQ(sim.Count<ChatBubble>(), before);
}

}  // namespace
