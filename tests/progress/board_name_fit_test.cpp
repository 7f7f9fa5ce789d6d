// A player's name on the board keeps to its column: drawn as it stands where it fits, smaller
// where that is enough, cut by letters with "..." where even that is too wide; it never runs
// into the score drawn at the right of its row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/board_fixture.h"
#include "progress/leaderboards.h"
#include "progress/panel_text.h"

namespace {

using board::BoardTest;

struct NameCase {
  const char* what;
  std::string name;  // as Steam gives it
  double score;
  enum { AsItStands, Smaller, Cut } shown;
};

// The text calls of the last frame drawn with the given text.
std::vector<eng::DrawCall> TextCalls(sim::GameSim& game, const std::string& text) {
  std::vector<eng::DrawCall> calls;
  for (const eng::DrawCall& call : game.backend().display().LastFrame())
    if (call.type == eng::DrawCall::Type::Text && call.utf8 == text) calls.push_back(call);
  return calls;
}

// Left and right edges of a recorded text, by its alignment and the headless font's measure.
std::pair<double, double> Span(sim::GameSim& game, const eng::DrawCall& call) {
  const double w = game.backend().display().MeasureText(call.text, call.utf8).width * call.text.xscale;
  if (call.text.halign == eng::HAlign::Right) return {call.x1 - w, call.x1};
  if (call.text.halign == eng::HAlign::Center) return {call.x1 - w / 2, call.x1 + w / 2};
  return {call.x1, call.x1 + w};
}

TEST_F(BoardTest, ANameKeepsToItsColumn) {
  const std::vector<NameCase> cases = {
      {"short", "Hamhock", 886, NameCase::AsItStands},
      {"twenty letters", "Lord Bacon of Oakham", 886, NameCase::Smaller},
      {"twenty wide letters by a wide score", "WWWWWWWWWWWWWWWWWWWW", 1000000, NameCase::Cut},
      {"cut next to a two-byte letter", "Cochon du G\u00e9rard Bois", 999999, NameCase::Cut},
  };
  std::vector<eng::LeaderboardEntry> rows;
  for (std::size_t i = 0; i < cases.size(); ++i)
    rows.push_back({static_cast<int>(i) + 1, cases[i].name, cases[i].score, 2000 + static_cast<eng::SteamId>(i)});
  steam.SetLeaderboard("lead_forest_201901", rows);
  BootSteam().leadFilter = "top 10";
  ShowLeaderboard("lead_forest_201901");
  game.Step(10);
  const ScoreDisplay* panel = LeaderboardGetDisplay("lead_forest_201901");
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->items.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const NameCase& c = cases[i];
    const ScoreItem& row = *panel->items[i].get();
    const FittedText shown = row.ShownName();
    const double full = row.scale - 0.05;
    switch (c.shown) {
      case NameCase::AsItStands:
        EXPECT_EQ(shown.text, row.name) << c.what;
        EXPECT_DOUBLE_EQ(shown.scale, full) << c.what;
        break;
      case NameCase::Smaller:
        EXPECT_EQ(shown.text, row.name) << c.what << ": every letter stays";
        EXPECT_LT(shown.scale, full) << c.what;
        break;
      case NameCase::Cut:
        ASSERT_GE(shown.text.size(), 3u) << c.what;
        EXPECT_EQ(shown.text.substr(shown.text.size() - 3), "...") << c.what;
        EXPECT_EQ(row.name.rfind(shown.text.substr(0, shown.text.size() - 3), 0), 0u) << c.what << ": a start of the name";
        EXPECT_LT(shown.scale, full) << c.what;
        break;
    }
    // Drawn where it says, clear of the score's left edge.
    const std::vector<eng::DrawCall> names = TextCalls(game, shown.text);
    const std::vector<eng::DrawCall> scores = TextCalls(game, row.kills);
    ASSERT_EQ(names.size(), 1u) << c.what;
    ASSERT_FALSE(scores.empty()) << c.what;
    EXPECT_FLOAT_EQ(names[0].text.xscale, static_cast<float>(shown.scale)) << c.what;
    const double nameRight = Span(game, names[0]).second;
    for (const eng::DrawCall& score : scores) {
      if (score.y1 != names[0].y1) continue;
      EXPECT_LT(nameRight, Span(game, score).first) << c.what << ": the name runs into the score";
    }
    EXPECT_LE(nameRight, row.x + 65 + row.NameColumnWidth() + 0.01) << c.what;
  }
  // Every cut keeps whole letters: the cut text is valid UTF-8 before the dots.
  const std::string cut = panel->items[3].get()->ShownName().text;
  for (std::size_t at = 0; at < cut.size(); ++at) {
    const unsigned char byte = static_cast<unsigned char>(cut[at]);
    if (byte >= 0xC0) {
      ASSERT_LT(at + 1, cut.size());
      EXPECT_EQ(static_cast<unsigned char>(cut[at + 1]) & 0xC0, 0x80) << "a letter split at " << at;
    }
  }
}

}  // namespace
