// A scripted fight against every jointed kind the waves send, made by the waves' own factory:
// each walks in (the skater rolls in on its board and is knocked off it), attacks with its
// weapon, is struck about by the pig's keys until it dies, and counts as a kill.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "combat/items/item_kinds.h"
#include "combat/vehicles/vehicle.h"
#include "flow/enemy_factory.h"
#include "rig_fight.h"

namespace {

using rigtest::RigFight;

// How a kind's attack reaches the pig: by its weapon's hitbox, by the ball it kicks, or not at
// all (the default pair of axes swings without a hitbox).
enum class Reach { Hitbox, Kick, Never };

struct KindRow {
  const char* kind;
  std::set<std::string> weapons;  // the pictures it may hold as its first attack starts
  Reach reach = Reach::Hitbox;
  // Enters the fight knocked off its wrecking ball, so it takes its weapon on the think after
  // a blow: the pig strikes it before it attacks.
  bool blowFirst = false;
};

const std::vector<KindRow> kKinds{
    {"footballWolf", {"sprite_rig_ball"}, Reach::Kick},
    {"pokeWolf", {"sprite_rig_pokeball"}, Reach::Kick},
    {"grannyWolf", {"sprite_rig_basket"}},
    {"policeWolf", {"sprite_weapon_baton"}},
    {"swatWolf", {"sprite_weapon_baton"}},
    {"tophatWolf", {"sprite_weapon_stick"}},
    {"ladyWolf", {"sprite_weapon_purse"}},
    {"woodCutter", {"sprite_rig_axe"}},
    {"enemyFisherman", {"sprite_weapon_fish"}},
    {"swingingPirate", {"sprite_weapon_pirate_sword"}},
    {"pirateSword", {"sprite_weapon_pirate_sword", "sprite_rig_axe"}},
    {"pirateCaptain", {"sprite_weapon_telescope"}},
    {"skaterWolf", {"sprite_skater_hat"}},
    {"chainsawWolf", {"sprite_chainsaw"}},
    {"wreckingWolf", {"sprite_weapon_hammer"}, Reach::Hitbox, true},
    {"swordWolf", {"sprite_axe_rig"}, Reach::Never},  // no row of its own: the default pair of axes
};

bool Attacking(const BodyCore& body) {
  return body.act == act::kReady || body.act == act::kReady2 || body.act == act::kAttack || body.act == act::kCharge;
}

class RigScriptedFight : public RigFight, public ::testing::WithParamInterface<KindRow> {
 public:
  std::string PictureName(eng::SpriteId id) {
    const eng::SpriteInfo* picture = sim->world().sprites().Get(id);
    return picture ? picture->name : "?";
  }
  std::string Held(BodyCore& body) {
    const RigWeapon* lead = LeadWeapon(Hands(body));
    return lead ? PictureName(lead->sprite) : "";
  }
  bool HitboxOut(BodyCore& body) {
    for (const RigWeapon* w : {Hands(body).weapon1.get(), Hands(body).weapon2.get()}) {
      if (w && w->hitbox) return true;
    }
    return false;
  }
  bool Kicked(BodyCore& body) {
    bool kicked = false;
    sim->world().ForEach<ProjectileCustom>([&](ProjectileCustom& ball) { kicked = kicked || ball.owner.get() == &body; });
    return kicked;
  }
};

// The wolf comes from far off; the pig stands until the wolf's first attack has played out,
// then strikes at it whenever it is near (or rides), until it dies. What the wolf's attack
// does is watched until the pig strikes back.
TEST_P(RigScriptedFight, TheWolfWalksInAttacksIsStruckAboutAndDies) {
  ToughPig();
  const KindRow row = GetParam();
  const double start = Pig().x - 700;
  auto* made = dynamic_cast<BodyCore*>(Spawn(row.kind, start));
  ASSERT_NE(made, nullptr) << row.kind;
  BodyCore& body = *made;
  const eng::Ref<BodyCore> wolf = body;
  const double kills = global.kills;
  const double pigHp = Pig().hp;
  double nearest = std::abs(start - Pig().x);  // before the pig's first strike
  std::string heldAtAttack;
  bool attacked = false, attackOver = false, struckBack = false, hitboxOut = false, kicked = false;
  int knockBacks = 0, sinceAttack = 0;
  bool wasKnockedBack = false;
  int lastStrike = -100;
  for (int frame = 0; frame < 6000 && wolf && !body.dead; ++frame) {
    if (!attacked && Attacking(body)) {
      attacked = true;
      heldAtAttack = Held(body);
    }
    // A frame after the attack acts: the think after the swing is where a footballer kicks.
    attackOver = attackOver || (attacked && !Attacking(body) && ++sinceAttack > 1);
    if (attacked && !struckBack) {
      hitboxOut = hitboxOut || HitboxOut(body);
      kicked = kicked || Kicked(body);
    }
    if (lastStrike < 0) nearest = std::min(nearest, std::abs(body.x - Pig().x));
    knockBacks += body.kb && !wasKnockedBack ? 1 : 0;
    wasKnockedBack = body.kb;
    const double gap = body.x - Pig().x;
    // A rider never attacks from its vehicle: the pig knocks it off first.
    const bool riding = RigHookedToVehicle(body);
    const bool opening = row.blowFirst && knockBacks == 0;
    if ((attackOver || riding || opening) && std::abs(gap) < 130 && frame - lastStrike >= 6) {
      Tap(gap < 0 ? pigtest::Left : pigtest::Right);
      lastStrike = frame;
      struckBack = attacked;
    } else {
      sim->Step();
    }
  }
  ASSERT_TRUE(wolf);
  EXPECT_LT(nearest, 150) << "it never came up to the pig";
  EXPECT_TRUE(row.weapons.count(heldAtAttack)) << "it attacked with \"" << heldAtAttack << '"';
  EXPECT_EQ(hitboxOut, row.reach == Reach::Hitbox);
  EXPECT_EQ(kicked, row.reach == Reach::Kick);
  if (row.reach == Reach::Never) {
    EXPECT_EQ(Pig().hp, pigHp);
  } else {
    EXPECT_LT(Pig().hp, pigHp) << "its attack never reached the pig";
  }
  EXPECT_GE(knockBacks, 1);
  EXPECT_TRUE(body.dead);
  EXPECT_DOUBLE_EQ(global.kills, kills + 1);
  // The dead wolf falls out of the view and is gone with its parts and weapons.
  ASSERT_GE(StepUntil([&] { return !wolf; }, 400), 0);
  EXPECT_EQ(sim->world().Count<BodyPart>(), 0);
  EXPECT_EQ(sim->world().Count<RigWeapon>(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, RigScriptedFight, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindRow>& info) { return std::string(info.param.kind); });

// No jointed kind of the factory is left out of the fight above.
TEST_F(RigFight, EveryJointedKindOfTheFactoryIsFoughtAbove) {
  std::set<std::string> fought;
  for (const KindRow& row : kKinds) fought.insert(row.kind);
  for (const EnemyKindRow& row : EnemyKindTable()) {
    if (!row.make) continue;
    eng::Instance* made = CreateEnemyObject(std::string(row.kind), Pig().x - 500);
    if (dynamic_cast<BodyCore*>(made)) {
      EXPECT_TRUE(fought.count(std::string(row.kind))) << row.kind;
    }
    sim->world().ForEach<eng::Instance>([&](eng::Instance& i) {
      if (!dynamic_cast<Player*>(&i) && (dynamic_cast<Enemy*>(&i) || dynamic_cast<Vehicle*>(&i))) i.Destroy();
    });
    sim->Step();
  }
}

}  // namespace
