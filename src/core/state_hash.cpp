/*
 * Folds selected game state into one number for comparing runs. The order of the fields is part of
 * the result, so reordering or adding one changes the hash.
 */
#include "core/state_hash.h"

#include "core/globals.h"
#include "engine/instance.h"

void StateHasher::Bytes(const void* data, std::size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 0x100000001b3ULL;
}

std::uint64_t KindStateHash(const eng::Instance& inst) {
  const auto* hashed = dynamic_cast<const HashedState*>(&inst);
  if (!hashed) return 0;
  StateHasher h;
  hashed->HashState(h);
  return h.result();
}

std::uint64_t GlobalsStateHash() {
  const Globals& g = global;
  StateHasher h;
  for (bool v : {g.pause, g.paused, g.wasRevived, g.scoreSaved}) h.Value(v);
  for (int v : {g.runCount, g.shotcounter, g.afterAdTo, g.hitCounter, g.spawnCounter, g.bestCombo, g.tutorial,
                g.sfxCounterStrike, g.sfxCounterPunch, g.sfxCounterRawr}) {
    h.Value(v);
  }
  // Doubles are hashed by their bytes, so 0.0 and -0.0 count as different states.
  for (double v : {g.groundPos, g.ground, g.kills, g.killsSession, g.totalKills, g.totalDeaths, g.best, g.best1hp}) {
    h.Value(v);
  }
  return h.result();
}
