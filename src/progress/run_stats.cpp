/*
 * Keeps the run's named numbers in the first FightStats; without one, writes are dropped and reads
 * give 0.
 */
#include "progress/fight_stats.h"

void RunStatIncrease(const std::string& key, double amount) {
  if (FightStats* stats = eng::First<FightStats>()) stats->run[key] += amount;
}

void RunStatSet(const std::string& key, double value) {
  if (FightStats* stats = eng::First<FightStats>()) stats->run[key] = value;
}

double RunStatValue(const std::string& key) {
  const FightStats* stats = eng::First<FightStats>();
  if (!stats) return 0;
  // Looked up with find, so reading an unknown key does not add it.
  const auto found = stats->run.find(key);
  return found == stats->run.end() ? 0 : found->second;
}
