// The kind table of the enemy factory: one row per kind id. The owner of an object that is
// not built yet fills its row's maker (and, for a vehicle, its counters) when it lands.
#include "combat/wolves/enemy_wolf.h"
#include "combat/wolves/hugging_wolf.h"
#include "combat/wolves/pogo_wolf.h"
#include "core/ids.h"
#include "flow/enemy_factory.h"

namespace {
template <class Wolf>
Wolf& Stamped(const std::string& kind, double x, double y) {
  Wolf& wolf = eng::Create<Wolf>(x, y);
  wolf.ID = kind;
  return wolf;
}

eng::Instance& Walker(const std::string& kind, double x, double y) { return Stamped<EnemyWolf>(kind, x, y); }

// Runs at the pig and never throws.
template <class Wolf>
eng::Instance& Runner(const std::string& kind, double x, double y) {
  Wolf& wolf = Stamped<Wolf>(kind, x, y);
  wolf.running = true;
  wolf.walking = false;
  wolf.canThrow = false;
  return wolf;
}

const std::vector<EnemyKindRow> kTable = {
    {kKindAxeThrower, Walker},
    {kKindCharger, Runner<EnemyWolf>},
    {kKindBasicWolf, Walker},
    {kKindPogoWolf, Runner<EnemyWolfPogo>},
    {kKindHumperWolf, Runner<EnemyWolfRat>},
    // Vehicles and the rocket: each row gets its maker and its counters with its object.
    {kKindRocketRider},
    {kKindWreckingBall},
    {kKindParrot},
    {kKindPirateBarrel},
    {kKindPirateSwing},
    // Jointed-body wolves: each row gets the jointed wolf's maker, which dresses it by kind.
    {kKindGrannyWolf},
    {kKindWoodCutter},
    {kKindChainsawWolf},
    {kKindTophatWolf},
    {kKindLadyWolf},
    {kKindPoliceWolf},
    {kKindSwatWolf},
    {kKindFootballWolf},
    {kKindPokeWolf},
    {kKindSkaterWolf},
    {kKindPirateSword},
    {kKindPirateCaptain},
    {kKindEnemyFisherman},
    {kKindSwingingPirate},
    {kKindWreckingWolf},
    // Also the row of every word the table does not list.
    {kKindSwordWolf},
};
}  // namespace

const std::vector<EnemyKindRow>& EnemyKindTable() { return kTable; }

const EnemyKindRow& EnemyKindRowOf(std::string_view kind) {
  const EnemyKindRow* fallback = nullptr;
  for (const EnemyKindRow& row : kTable) {
    if (row.kind == kind) return row;
    if (row.kind == kKindSwordWolf) fallback = &row;
  }
  return *fallback;
}
