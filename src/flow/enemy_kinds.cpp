// The kind table of the enemy factory: one row per kind id.
#include "combat/vehicles/firework.h"
#include "combat/vehicles/swinging.h"
#include "combat/vehicles/vehicle_kinds.h"
#include "combat/wolves/body_core.h"
#include "combat/wolves/enemy_setup.h"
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

// A jointed wolf dressed and armed by its kind at once.
eng::Instance& RigWolf(const std::string& kind, double x, double y) {
  BodyCore& body = Stamped<BodyCore>(kind, x, y);
  EnemySetup(body);
  return body;
}

template <class Made>
eng::Instance& Plain(const std::string&, double x, double y) {
  return eng::Create<Made>(x, y);
}

// The barrel and the swing bring their rider through the factory, so it is counted and logged
// as every other wolf is.
BodyCore* RiderFor(const char* kind, double x) { return dynamic_cast<BodyCore*>(Spawn(kind, x)); }

eng::Instance& Barrel(const std::string&, double x, double y) {
  VehicleBarrel& barrel = eng::Create<VehicleBarrel>(x, y);
  if (BodyCore* rider = RiderFor(kKindEnemyFisherman, barrel.x)) HookToVehicle(*rider, barrel);
  return barrel;
}

eng::Instance& Swing(const std::string&, double x, double y) {
  VehiclePirateSwing& swing = eng::Create<VehiclePirateSwing>(x, y);
  if (BodyCore* rider = RiderFor(kKindSwingingPirate, swing.x)) SwingTakesRider(swing, *rider);
  return swing;
}

template <class Kind>
int Standing() {
  return eng::Count<Kind>();
}

template <class Kind>
int CountedAsEnemies() {
  int n = 0;
  eng::ForEach<Kind>([&](const Kind& vehicle) { n += vehicle.countAsEnemy ? 1 : 0; });
  return n;
}

template <class Kind>
EnemyKindRow VehicleRow(std::string_view kind, EnemyMaker make) {
  return {kind, make, Standing<Kind>, CountedAsEnemies<Kind>};
}

const std::vector<EnemyKindRow> kTable = {
    {kKindAxeThrower, Walker},
    {kKindCharger, Runner<EnemyWolf>},
    {kKindBasicWolf, Walker},
    {kKindPogoWolf, Runner<EnemyWolfPogo>},
    {kKindHumperWolf, Runner<EnemyWolfRat>},
    // The rocket is no vehicle and never counts as a standing enemy, only as a flyer.
    {kKindRocketRider, Plain<Firework>, Standing<Firework>},
    VehicleRow<VehicleWreckingBall>(kKindWreckingBall, Plain<VehicleWreckingBall>),
    VehicleRow<VehicleParrot>(kKindParrot, Plain<VehicleParrot>),
    VehicleRow<VehicleBarrel>(kKindPirateBarrel, Barrel),
    VehicleRow<VehiclePirateSwing>(kKindPirateSwing, Swing),
    // Jointed-body wolves.
    {kKindGrannyWolf, RigWolf},
    {kKindWoodCutter, RigWolf},
    {kKindChainsawWolf, RigWolf},
    {kKindTophatWolf, RigWolf},
    {kKindLadyWolf, RigWolf},
    {kKindPoliceWolf, RigWolf},
    {kKindSwatWolf, RigWolf},
    {kKindFootballWolf, RigWolf},
    {kKindPokeWolf, RigWolf},
    {kKindSkaterWolf, RigWolf},
    {kKindPirateSword, RigWolf},
    {kKindPirateCaptain, RigWolf},
    {kKindEnemyFisherman, RigWolf},
    {kKindSwingingPirate, RigWolf},
    {kKindWreckingWolf, RigWolf},
    // Also the row of every word the table does not list: the default pair of axes.
    {kKindSwordWolf, RigWolf},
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
