/*
 * Turns a kill count into one translated tip, drawn with the world's random generator from the
 * first row whose lower bound the kills reach.
 */
#include "progress/tips.h"

#include <vector>

#include "core/text/translation.h"
#include "engine/game_api.h"

namespace {
struct TipRow {
  double fromKills;
  std::vector<const char*> keys;
};

// Highest range first; the first row the kills reach gives the tips.
const TipRow kTips[] = {
    {200, {"tip_score_200", "tip_one_more_time", "tip_more_kills"}},
    {100, {"tip_one_more_time", "tip_more_kills", "tip_score_100"}},
    {51, {"tip_score_50", "tip_one_more_time", "tip_more_kills"}},
    {11, {"tip_medium_1", "tip_medium_2", "tip_medium_3"}},
    {0, {"tip_easy_1", "tip_easy_2", "tip_easy_3", "tip_easy_4"}},
};
}  // namespace

std::string ChooseTipFromKills(double kills) {
  for (const TipRow& row : kTips) {
    // 50 kills miss 200, 100 and 51 and land on the row from 11; the row from 0 takes whatever is
    // left, even a negative count.
    if (kills < row.fromKills && row.fromKills > 0) continue;
    const auto pick = eng::TheWorld().random().IRandom(static_cast<std::int64_t>(row.keys.size()) - 1);
    return _s(row.keys[static_cast<std::size_t>(pick)]);
  }
  return "";
}
