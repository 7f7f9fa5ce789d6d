// The start scene's top right holds the main screen's toolbar and the side panel: the panel's tab
// row, its CLEAR button with the hint over it, its box and its filter row. The toolbar makes room
// where a panel needs the corner: nothing covers anything else, the title logo included (and at
// the bottom the panel's greeting keeps off the start button), on any
// edition's panel and at any window shape the game plays in; the panel stays clear also while
// a toolbar button pops from a press.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/startup/config.h"
#include "core/startup/scenes.h"
#include "frontend/interface_props.h"
#include "frontend/logo.h"
#include "frontend/menu_dispatch.h"
#include "progress/board_fixture.h"
#include "progress/leaderboards.h"
#include "progress/panel_text.h"
#include "progress/score_menus.h"
#include "progress/stats_display.h"
#include "support/booted_game.h"
#include "support/layout_boxes.h"

namespace {

using test::Box;
using test::Overlap;

// A touch button's disc at the size it is drawn this frame.
Box DiscBox(const MobileButton& button) {
  const eng::SpriteInfo* info = eng::TheWorld().sprites().Get(button.sprite);
  const double scale = std::abs(button.yscale);
  const double w = info ? info->width : 0, h = info ? info->height : 0;
  const double ox = info ? info->xorigin : 0, oy = info ? info->yorigin : 0;
  return {"button " + button.mid, button.x - ox * scale, button.y - oy * scale, button.x + (w - ox) * scale,
          button.y + (h - oy) * scale};
}

// What the panel draws at the top right: its tab row (a tab's box and the marker under it,
// CLEAR with its trash can and, while hovered, its hint), its box, its filter row.
std::vector<Box> PanelBoxes(const ScoreDisplay& panel) {
  std::vector<Box> boxes;
  const eng::View& view = eng::SceneView();
  if (const Menu* top = panel.topMenu.get()) {
    for (const eng::Ref<MenuItem>& ref : top->items) {
      const MenuItem* item = ref.get();
      if (!item || !item->visible) continue;
      if (const auto* clear = dynamic_cast<const ClearButton*>(item)) {
        boxes.push_back({"CLEAR", clear->x - 40, clear->y - 2, clear->x + clear->ww + 4, clear->y + clear->hh + 2});
        if (clear->hovered) {
          const eng::TextSize hint = PanelTextSize(clear->Hint(), 0.3);
          const double right = view.x + view.w - 20, bottom = clear->y - ClearButton::kHintAbove;
          boxes.push_back({"CLEAR hint", right - hint.width, bottom - hint.height, right, bottom});
        }
      } else {
        boxes.push_back({"tab " + item->mid, item->x - 10, item->y, item->x + item->ww + 10, item->y + item->hh + 8});
      }
    }
  }
  if (panel.containerBottom > panel.containerTop)
    boxes.push_back({"box", panel.containerLeft, panel.containerTop, panel.containerRight, panel.containerBottom});
  if (const Menu* bottom = panel.bottomMenu.get()) {
    for (const eng::Ref<MenuItem>& ref : bottom->items)
      if (const MenuItem* item = ref.get(); item && item->visible)
        boxes.push_back({"filter", item->x, item->y, item->x + item->ww, item->y + item->hh});
  }
  return boxes;
}

// The board of the title logo's picture (its pig pops in over the board's left end).
std::vector<Box> LogoBoxes() {
  constexpr double kBoardLeft = 8, kBoardTop = 70, kBoardRight = 504, kBoardBottom = 170;
  std::vector<Box> boxes;
  eng::ForEach<Logo>([&boxes](Logo& logo) {
    boxes.push_back({"logo", logo.x + kBoardLeft, logo.y + kBoardTop, logo.x + kBoardRight, logo.y + kBoardBottom});
  });
  return boxes;
}

std::vector<Box> ToolbarBoxes() {
  std::vector<Box> boxes;
  eng::ForEach<MobileButton>([&boxes](MobileButton& button) {
    if (button.hooked && button.hhook == 2 && button.vhook == 0 && button.visible) boxes.push_back(DiscBox(button));
  });
  return boxes;
}

enum class Panel { Board, Totals };

struct Edition {
  const char* release;
  Panel panel;
  bool clear;  // the totals offer CLEAR
};

struct Window {
  int w, h;
};

// One edition booted to its main screen in a window of the given size, its panel open and the
// pointer on CLEAR where there is one.
class TopRight {
 public:
  TopRight(const Edition& edition, const Window& window) {
    if (std::string(edition.release) == "steam") {
      steam_.SetReady(true, true);
      steam_.SetUser(board::kMe, "Hamhock");
      board::ScriptZeroStats(steam_);
      steam_.SetLeaderboard("lead_forest_201901", board::Board(25));
    }
    booted::LoadSprites(game_);
    game_.Step();
    game_.Boot(sim::Edition(edition.release));
    game_.Step(32);
    eng::GotoScene(kRoomStart);
    // The main screen's camera zoom eases in, refitting the window as it goes: resize after it.
    game_.Step(60);
    game_.backend().headlessWindow().SetDisplaySize(3840, 2400);
    game_.backend().headlessWindow().SetSize(window.w, window.h);
    game_.Step(40);
    if (edition.panel == Panel::Board) {
      ConfigInstance()->leadFilter = "top 10";
      ShowLeaderboard("lead_forest_201901");
    } else {
      ShowStatistics();
    }
    game_.Step(20);
    if (ClearButton* clear = eng::First<ClearButton>()) {
      Point(clear->x + 3, clear->y + 3);
      game_.Step(2);
    }
  }

  sim::GameSim& game() { return game_; }

 private:
  void Point(double x, double y) { board::PointAt(game_, game_.backend().script(), x, y); }

  sim::GameSim game_;
  eng::FakeSteam& steam_ = game_.UseFakeSteam();
};

void ExpectApart(const std::vector<Box>& panel, const std::vector<Box>& toolbar, const std::string& where) {
  for (const Box& p : panel)
    for (const Box& t : toolbar)
      EXPECT_FALSE(Overlap(p, t)) << where << ": " << p.what << " [" << p.left << "," << p.top << " - " << p.right
                                  << "," << p.bottom << "] under " << t.what << " [" << t.left << "," << t.top << " - "
                                  << t.right << "," << t.bottom << "]";
}

TEST(PanelLayout, NothingAtTheTopRightCoversAnythingElse) {
  const Edition editions[] = {
      {"steam", Panel::Board, false},  {"steam", Panel::Totals, true},   {"default", Panel::Totals, false},
      {"zuvo", Panel::Totals, false},  {"plom", Panel::Totals, false},
  };
  // From the usual wide window to the tallest shape played without the rotate cover.
  const Window windows[] = {{1280, 720}, {1920, 1080}, {1280, 800}, {1024, 768}, {1280, 1024}};
  for (const Edition& edition : editions) {
    for (const Window& window : windows) {
      const std::string where = std::string(edition.release) + (edition.panel == Panel::Board ? " board " : " totals ") +
                                std::to_string(window.w) + "x" + std::to_string(window.h);
      TopRight scene(edition, window);
      ScoreDisplay* panel = ScorePanelOpen();
      ASSERT_NE(panel, nullptr) << where;
      const eng::View& view = eng::SceneView();
      ASSERT_NEAR(view.w / view.h, static_cast<double>(window.w) / window.h, 0.01) << where << ": the view follows the window";
      const std::vector<Box> toolbar = ToolbarBoxes();
      ASSERT_GE(toolbar.size(), 4u) << where << ": the main screen's toolbar stands";
      for (const Box& disc : toolbar) ASSERT_GT(disc.bottom - disc.top, 50) << where << ": " << disc.what << " has its picture";
      std::vector<Box> drawn = PanelBoxes(*panel);
      const bool desktop = std::string(edition.release) != "plom";
      const bool tabs = std::any_of(drawn.begin(), drawn.end(), [](const Box& b) { return b.what.rfind("tab ", 0) == 0; });
      EXPECT_EQ(tabs, desktop) << where << ": a desktop panel has its tab row";
      EXPECT_EQ(eng::Exists<ClearButton>(), edition.clear) << where;
      if (edition.clear) {
        EXPECT_TRUE(eng::First<ClearButton>()->hovered) << where;
      }
      const std::vector<Box> logo = LogoBoxes();
      ASSERT_EQ(logo.size(), 1u) << where;
      drawn.insert(drawn.end(), logo.begin(), logo.end());
      ExpectApart(drawn, toolbar, where);
      for (const Box& box : PanelBoxes(*panel)) {
        EXPECT_GE(box.top, view.y) << where << ": " << box.what << " within the view";
        EXPECT_LE(box.bottom, view.y + view.h) << where << ": " << box.what << " within the view";
        // The box runs on past the right edge; what is written stays in.
        if (box.what != "box") {
          EXPECT_LE(box.right, view.x + view.w) << where << ": " << box.what << " within the view";
        }
      }
      // At the bottom middle the greeting stays clear of the main screen's start button.
      if (const std::optional<ScoreDisplay::Greeting> greeting = panel->GreetingShown()) {
        const eng::TextSize size = PanelTextSize(greeting->text, 0.4);
        const double middle = eng::TheWorld().SceneWidth() / 2, bottom = view.y + view.h - 20;
        const MobileButton* start = nullptr;
        eng::ForEach<MobileButton>([&start](MobileButton& b) {
          if (b.mid == "gameSelect") start = &b;
        });
        ASSERT_NE(start, nullptr) << where;
        ExpectApart({{"greeting", middle - size.width / 2, bottom - size.height, middle + size.width / 2, bottom}},
                    {DiscBox(*start)}, where);
      }
      // A press pops a disc beyond its resting size for a few frames.
      MobileButton* sound = nullptr;
      eng::ForEach<MobileButton>([&sound](MobileButton& b) {
        if (b.mid == "soundtoggle") sound = &b;
      });
      ASSERT_NE(sound, nullptr) << where;
      MenuToggletItem(sound->menu.get(), *sound, 1);
      scene.game().Step();
      ExpectApart(PanelBoxes(*panel), ToolbarBoxes(), where + " with a popped disc");
    }
  }
}

}  // namespace
