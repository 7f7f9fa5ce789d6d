/*
 * Tests the screen on which a mode and a level are picked, from stepping between cards to the
 * fight that starts. Most tests go through one fixture, which boots the desktop start scene,
 * writes lifetime kills, lets the game work out the locks from them and only then creates the
 * screen. They then step frames before giving input, because the screen ignores confirm, back and
 * card clicks while it is new. Results are read from the cards, the configuration, the current
 * scene and the list of draws. The card stepping is also tried on bare cards, and the layout test
 * boots a game of its own for each combination of edition, window and kills.
 */
#include "frontend/game_select.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/ids.h"
#include "core/startup/config.h"
#include "flow/levels.h"
#include "frontend/menu_screens.h"
#include "progress/stats_manager.h"
#include "frontend/desktop_menu_test.h"
#include "support/layout_boxes.h"

namespace {

// Shared by the whole file, since the callback gets nothing but the card. It must be set back to 0
// before each move that is counted.
int selectedCalls = 0;
void CountSelect(InterfaceItem&) { ++selectedCalls; }

// `index` is the card expected to be selected after the move, and `callback` tells whether the
// selection callback is expected to run.
struct MoveCase {
  int count, selected, change;  // selected -1: none
  int index;
  bool callback;
};

TEST(MoveBetweenItems, WrapsAndRunsTheCallbackOfANewlySelectedCard) {
  const MoveCase cases[] = {
      {3, 0, -1, 2, true},   // up on the forest wraps to the ship
      {3, 2, 1, 0, true},    // down on the ship wraps to the forest
      {4, 3, 1, 0, true},    // right on the last mode card wraps to classic
      {3, 1, 0, 1, false},   // no key: the card stays, nothing runs
      {3, -1, 0, 0, true},   // none selected: the first card becomes it
      {1, 0, 1, 0, false},   // a single card stays selected
  };
  for (const MoveCase& c : cases) {
    // A new simulation for each row, so no cards are left over from the row before.
    sim::Sim s;
    std::vector<InterfaceItem*> cards;
    for (int i = 0; i < c.count; ++i) {
      InterfaceItem& card = eng::Create<InterfaceItem>(0, 0);
      card.index = i;
      // With `selected` at -1 no index matches, and the row starts with nothing selected.
      card.selected = i == c.selected;
      card.selectCallback = CountSelect;
      cards.push_back(&card);
    }
    selectedCalls = 0;
    MoveBetweenItems(cards, c.change);
    SCOPED_TRACE(testing::Message() << c.count << " cards, " << c.selected << " selected, change " << c.change);
    // Looks at every card, not only the expected one, so a move that leaves the old card selected
    // fails too.
    for (InterfaceItem* card : cards) EXPECT_EQ(card->selected, card->index == c.index) << card->index;
    EXPECT_EQ(selectedCalls, c.callback ? 1 : 0);
  }
}

// The mode select opened over a booted start scene, with lifetime kills.
class ModeSelect : public test::DesktopMenuTest {
 protected:
  // The order matters: GameCheckUnlocks works from the totals, so they are written first, and the
  // screen is created last to open on the resulting locks. The default 37 forest kills leave the
  // city, which needs 250, locked. The cast is unchecked and relies on the kind asked for being
  // GameSelect.
  GameSelect& Open(double forestKills = 37, double totalKills = 300) {
    StatsManager& stats = *eng::First<StatsManager>();
    stats.total["stat_levelForest_kills"] = forestKills;
    stats.total["stat_total_kills"] = totalKills;
    GameCheckUnlocks();
    GameSelect& select = static_cast<GameSelect&>(MenuCreate(MenuKind::GameSelect));
    return select;
  }
  // Gives null when no card of type T has the id. Callers use the result directly, so they must
  // pass ids the screen creates, with the matching card type.
  template <class T>
  T* Card(const std::string& id) {
    T* found = nullptr;
    eng::ForEach<T>([&](T& card) {
      if (card.ID == id) found = &card;
    });
    return found;
  }
};

TEST_F(ModeSelect, OpensWithFourModeCardsAndTheCurrentLevelSelected) {
  GameSelect& select = Open();
  sim.Step(10);  // the camera eases to the four cards' zoom
  ASSERT_EQ(select.modeItems.size(), 4u);
  ASSERT_EQ(select.levelItems.size(), 3u);
  // Read after the camera has settled, because the card positions below are measured from the
  // centre of this view.
  const eng::View& view = eng::SceneView();
  const double cx = view.x + view.w / 2, cy = view.y + view.h / 2;
  EXPECT_NEAR(Card<GameModeItem>("classic")->x, cx - 182, 1e-6);
  // Wolfball is the fourth card, three gaps of 222 after classic: -182 + 666 puts it 484 right of
  // the centre.
  EXPECT_NEAR(Card<GameModeItem>("wolfball")->x, cx - 182 + 3 * 222, 1e-6);
  EXPECT_NEAR(Card<LevelItem>("levelForest")->x, cx - 422, 1e-6);
  EXPECT_NEAR(Card<LevelItem>("levelCity")->y, cy, 1e-6);
  EXPECT_TRUE(Card<GameModeItem>("classic")->selected);
  EXPECT_TRUE(Card<LevelItem>("levelForest")->selected);
  EXPECT_TRUE(Card<LevelItem>("levelCity")->locked);
  EXPECT_TRUE(Card<GameModeItem>("wolfball")->scoreKey.empty());
  EXPECT_EQ(Card<GameModeItem>("pigvs100beta")->scoreType, 2);
  EXPECT_EQ(eng::Count<Player>(), 0) << "the carousel's pigs are cleared away";
}

struct GateCase {
  const char* name;
  int afterFrames;  // frames stepped before the input
  bool ad;
  enum Input { Enter, Space, Pad, Corner } input;
  bool acts;
};

class InputGate : public ModeSelect, public testing::WithParamInterface<GateCase> {};

// A row that should act checks that the input works, and a row that should not checks that the
// same input is ignored. Enter, Space and the pad confirm; the corner goes back.
TEST_P(InputGate, ConfirmAndBackWaitTenFramesAndNoAd) {
  const GateCase& c = GetParam();
  Open();
  ConfigInstance()->adPlaying = c.ad;
  // No frames are stepped at all in the row with 0, so its key comes straight after the screen is
  // created.
  sim.Step(c.afterFrames);
  const eng::View& view = eng::SceneView();
  switch (c.input) {
    case GateCase::Enter: PressKeys({eng::key::Enter}); break;
    case GateCase::Space: PressKeys({eng::key::Space}); break;
    case GateCase::Pad:
      sim.PressPad(0, eng::PadButton::Face1);
      sim.Step();
      sim.ReleasePad(0, eng::PadButton::Face1);
      sim.Step();
      break;
    case GateCase::Corner:
      // 40 units in from the left and bottom edges of the view, where the click goes back to the
      // main menu.
      PointAt(view.x + 40, view.y + view.h - 40);
      sim.PressMouse(eng::MouseButton::Left);
      sim.Step();
      sim.ReleaseMouse(eng::MouseButton::Left);
      sim.Step();
      break;
  }
  sim.Step();
  // Going back stays in the start scene, so it is told by one menu replacing the other. Confirming
  // is told by the scene, and a row that must not act fails if the fight starts.
  if (c.input == GateCase::Corner) {
    EXPECT_EQ(eng::Exists<GameSelect>(), !c.acts);
    EXPECT_EQ(eng::Exists<MainMenu>(), c.acts);
  } else {
    EXPECT_EQ(sim.Scene() == kRoomGame, c.acts);
    if (c.acts) {
      EXPECT_EQ(ConfigInstance()->mode, "classic");
    }
  }
}

// The rows with an ad wait 20 frames, well past the ten, so only the ad can be what holds the
// input back. The names become part of the test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Frames, InputGate,
    testing::Values(GateCase{"EnterAtOnce", 0, false, GateCase::Enter, false},
                    GateCase{"EnterAfterTen", 10, false, GateCase::Enter, true},
                    GateCase{"SpaceAfterTen", 10, false, GateCase::Space, true},
                    GateCase{"PadEarly", 5, false, GateCase::Pad, false},
                    GateCase{"PadAfterTen", 10, false, GateCase::Pad, true},
                    GateCase{"EnterDuringAnAd", 20, true, GateCase::Enter, false},
                    GateCase{"CornerEarly", 3, false, GateCase::Corner, false},
                    GateCase{"CornerAfterTen", 10, false, GateCase::Corner, true},
                    GateCase{"CornerDuringAnAd", 20, true, GateCase::Corner, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModeSelect, ClicksOnACardCountFromItsThirtyFirstFrameOnRelease) {
  Open();
  sim.Step();
  GameModeItem& oneHp = *Card<GameModeItem>("1hp");
  // Takes four frames: two to move the pointer, one for the press and one after it. Without
  // `release` the button stays down when the lambda returns, and the caller has to let it go.
  auto click = [&](bool release) {
    // The pointer glides onto the card, as a mouse does.
    PointAt(oneHp.x - 20, oneHp.y);
    sim.Step();
    PointAt(oneHp.x, oneHp.y);
    sim.Step();
    sim.PressMouse(eng::MouseButton::Left);
    sim.Step();
    if (release) sim.ReleaseMouse(eng::MouseButton::Left);
    sim.Step();
  };
  click(true);  // within its first 30 frames
  EXPECT_EQ(sim.Scene(), kRoomStart);
  EXPECT_TRUE(oneHp.selected) << "hovering picks a mode card";
  // Five frames have passed by now, one after opening and four in the first click, so these 30
  // bring the card to 35 before the second click.
  sim.Step(30);
  click(false);
  EXPECT_EQ(sim.Scene(), kRoomStart) << "a press alone starts nothing";
  sim.ReleaseMouse(eng::MouseButton::Left);
  sim.Step(2);
  EXPECT_EQ(sim.Scene(), kRoomGame);
  EXPECT_EQ(ConfigInstance()->mode, "1hp");
}

TEST_F(ModeSelect, BadgesFollowTheBestScoreByMode) {
  struct Case {
    const char* mode;
    double best;
    int badge;  // -1 none drawn
  };
  // The rows sit on the edges: classic gets its first badge, frame 2, at 25 and frame 8 at 175,
  // and 900 still gives 8. The one-hit mode does the same at 10 and 70. The hundred-wolves mode
  // draws no badge, whatever its score.
  const Case cases[] = {{"classic", 24, -1}, {"classic", 25, 2}, {"classic", 175, 8}, {"classic", 900, 8},
                        {"1hp", 9, -1},      {"1hp", 10, 2},      {"1hp", 70, 8},      {"pigvs100beta", 500000, -1}};
  Open();
  sim.Step();
  const eng::SpriteId badges = sim.world().sprites().Find("sprite_bacon_bits");
  for (const Case& c : cases) {
    GameModeItem& card = *Card<GameModeItem>(c.mode);
    card.bestScore = c.best;
    sim.Step();
    // Stays -1 when no badge is drawn. All cards use the same badge sprite, so a draw counts for
    // this card only if its x is within 1 of the card's.
    int drawn = -1;
    for (const eng::DrawCall& call : sim.draws())
      if (call.type == eng::DrawCall::Type::Sprite && call.sprite.sprite == badges &&
          std::abs(call.sprite.x - card.x) < 1)
        drawn = call.sprite.frame;
    EXPECT_EQ(drawn, c.badge) << c.mode << " " << c.best;
  }
}

TEST_F(ModeSelect, LockPanelsShowTheLevelsProgressAndALockedLevelNeverBecomesCurrent) {
  Open(37);
  sim.Step(7);
  LockInfo* city = nullptr;
  int panels = 0;
  eng::ForEach<LockInfo>([&](LockInfo& panel) {
    ++panels;
    if (panel.index == 1) city = &panel;
  });
  // The forest is open and gets no panel.
  EXPECT_EQ(panels, 2) << "the city and the ship";
  ASSERT_NE(city, nullptr);
  EXPECT_TRUE(city->drawLabel);
  EXPECT_EQ(city->unlockText, "37/250");
  EXPECT_EQ(city->iconIndex, 0);
  EXPECT_EQ(city->statText, "") << "the kills-in-a-level stat has no caption";
  PressKeys({eng::key::Down});
  EXPECT_TRUE(Card<LevelItem>("levelCity")->selected);
  EXPECT_FALSE(Card<LevelItem>("levelForest")->selected);
  // The selection has moved to the locked city, but the level to be played has not followed it.
  EXPECT_EQ(ConfigInstance()->level, "levelForest");
  // Together with the 7 frames above this takes the screen past the ten frames in which Enter is
  // ignored, so the fight really starts, on the forest.
  sim.Step(10);
  PressKeys({eng::key::Enter});
  sim.Step();
  EXPECT_EQ(sim.Scene(), kRoomGame);
  EXPECT_EQ(ConfigInstance()->level, "levelForest");
}

TEST_F(ModeSelect, APanelOnAPickerReadsTheRecordOfTheShownOption) {
  Open(37);
  MenuItem& picker = eng::Create<MenuItem>(300, 300);
  picker.mid = "levelSelect";
  for (const LevelRecord& level : global.levels)
    MenuItemAddOption(picker, MenuCreateSimpleOption(level.id, level.title, level.id, level.locked));
  // Options follow the order of the level list, so 0 is the forest and 1 the city.
  MenuItemSelectOptionByIndex(picker, 0);
  LockInfo& panel = eng::Create<LockInfo>(0, 0);
  panel.parent = eng::Ref<eng::Instance>(picker);
  sim.Step();
  EXPECT_FALSE(panel.drawLabel) << "the forest is open";
  MenuItemSelectOptionByIndex(picker, 1);
  sim.Step();
  EXPECT_TRUE(panel.drawLabel);
  EXPECT_EQ(panel.unlockText, "37/250");
  // Two panels belong to the opened screen, for the city and the ship, and the third is the one
  // made here.
  EXPECT_EQ(eng::Count<LockInfo>(), 3);
  picker.Destroy();
  sim.Step(2);
  EXPECT_EQ(eng::Count<LockInfo>(), 2) << "a panel ends with its parent";
}

TEST_F(ModeSelect, InDeveloperModeEveryLevelOpensAndNoPanelShows) {
  // Set before Open, which works out the locks and builds the cards. With 0 kills nothing but
  // developer mode can have opened the levels.
  ConfigInstance()->dev = true;
  Open(0, 0);
  sim.Step();
  EXPECT_EQ(eng::Count<LockInfo>(), 0);
  // Up from the forest, the first card, wraps to the ship, the last. As the ship is open, the
  // current level follows the selection, unlike with the locked city.
  PressKeys({eng::key::Up});
  EXPECT_TRUE(Card<LevelItem>("levelPirateShip")->selected);
  EXPECT_EQ(ConfigInstance()->level, "levelPirateShip");
}

// A locked level's count ("2/250", "249/250") keeps inside its card, on each edition with the
// mode select and at any window shape the game plays in.
TEST(ModeSelectLayout, ALockedLevelsCountKeepsInsideItsCard) {
  struct Window {
    int w, h;
  };
  const Window windows[] = {{1280, 720}, {1920, 1080}, {1280, 800}, {1024, 768}, {1280, 1024}};
  for (const char* release : {"plom", "default", "steam"}) {
    for (const Window& window : windows) {
      for (const double kills : {2.0, 249.0}) {
        SCOPED_TRACE(testing::Message() << release << " " << window.w << "x" << window.h << ", " << kills << " kills");
        sim::GameSim game;
        // Declared after the game, so it is destroyed first, while the display it was given still
        // exists.
        test::RealFontMeasure fonts(game.backend().display());
        ASSERT_TRUE(fonts.Ok());
        game.UseFakeSteam().SetReady(true, true);
        booted::LoadSprites(game);
        booted::Boot(game, kRoomStart, {}, sim::Edition(release));
        game.Step(30);
        // The display is made larger than every window in the list before the window is resized.
        game.backend().headlessWindow().SetDisplaySize(3840, 2400);
        game.backend().headlessWindow().SetSize(window.w, window.h);
        game.Step(40);
        MenuHideAll();
        StatsManager& stats = *eng::First<StatsManager>();
        stats.total["stat_levelForest_kills"] = kills;
        stats.total["stat_total_kills"] = kills;
        GameCheckUnlocks();
        MenuCreate(MenuKind::GameSelect);
        game.Step(40);
        const eng::View& view = eng::SceneView();
        // If the view kept its old shape, the window sizes would all test the same layout.
        ASSERT_NEAR(view.w / view.h, static_cast<double>(window.w) / window.h, 0.01) << "the view follows the window";
        const std::vector<test::Box> drawn = test::FrameBoxes(game.backend().display(), game.world().sprites());
        const std::vector<test::Box> cards = test::BoxesOf(drawn, "sprite_level_border");
        ASSERT_EQ(cards.size(), 3u);
        const std::string count = std::to_string(static_cast<int>(kills)) + "/250";
        const std::vector<test::Box> texts = test::BoxesOf(drawn, count);
        // Without at least one match the loop below would check nothing and the test would pass.
        ASSERT_FALSE(texts.empty()) << "the city card shows " << count;
        for (const test::Box& text : texts) {
          // The level cards are stacked in a column, so the height of the text's middle tells
          // which card it belongs to. Only then are its left and right ends compared with that
          // card.
          const double middle = (text.top + text.bottom) / 2;
          const auto card = std::find_if(cards.begin(), cards.end(),
                                         [middle](const test::Box& c) { return c.top < middle && middle < c.bottom; });
          // Has to stop the test here, because the lines below read through `card`, which would be
          // the end of the list.
          ASSERT_NE(card, cards.end()) << text << " beside no card";
          EXPECT_LE(text.right, card->right) << text << " runs past " << *card;
          EXPECT_GE(text.left, card->left) << text << " starts before " << *card;
        }
      }
    }
  }
}

}  // namespace
