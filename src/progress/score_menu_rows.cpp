// The table of the leaderboard tabs and filter screens.
#include "core/startup/config.h"
#include "frontend/menu_rows.h"
#include "progress/leaderboard_download.h"
#include "progress/leaderboards.h"
#include "progress/stats_manager.h"

namespace {

// Without a statistics manager the boards count as not loading.
bool BoardLoading() {
  const StatsManager* stats = eng::First<StatsManager>();
  return stats && stats->loading;
}

void LoadCurrentBoard() {
  if (const Config* config = ConfigInstance()) LoadLeaderboard(config->leadTable, config->leadFilter);
}

// A tab acts only when it is not the active one: it becomes the only active item first.
bool TakeTab(const MenuAction& action) {
  // A press on the active tab ends here, so it starts no second load of the same board.
  if (action.item.active) return false;
  MenuDeselectAll(action.screen);
  action.item.active = true;
  return true;
}

// The board's name goes into the configuration before the load, because LoadCurrentBoard takes
// both table and filter from there.
void BoardTab(const MenuAction& action, const char* board) {
  if (!TakeTab(action)) return;
  if (Config* config = ConfigInstance()) config->leadTable = board;
  LoadCurrentBoard();
}

}  // namespace

// Built once and shared: the handlers capture nothing and get their item and screen from the
// action passed in.
const MenuRows& ScoreMenuRows() {
  static const MenuRows table{
      {
          {"showstats",
           [](const MenuAction& a) {
             const MenuItem& item = a.item;
             Config* config = ConfigInstance();
             // The choice's own text becomes the filter, for example "friends". With an index
             // outside the options the filter stays as it was and the board is loaded with it.
             if (config && item.options && item.actopt >= 0 && item.actopt < static_cast<int>(item.options->size()))
               config->leadFilter = (*item.options)[item.actopt];
             LoadCurrentBoard();
           }},
          {"bestfights",
           [](const MenuAction& a) {
             if (TakeTab(a)) ShowBestLeaderboard();
           }},
          {"totalkills", [](const MenuAction& a) { BoardTab(a, "lead_total_kills"); }},
          {"combo", [](const MenuAction& a) { BoardTab(a, "lead_combo"); }},
          {"history",
           [](const MenuAction& a) {
             StatsManager* stats = eng::First<StatsManager>();
             if (!stats) return;
             stats->history = !stats->history;
             LoadCurrentBoard();
             // The text names the view the next press leads to, so it reads "current" while
             // history is on.
             a.item.text = stats->history ? "current" : "history";
           }},
      },
      nullptr,
      BoardLoading};
  return table;
}
