#include "combat/pig/attack.h"

#include "core/startup/config.h"

namespace {
constexpr long long kStrikeIdsPerFrame = 100;
}  // namespace

long long StrikeIdNow() {
  const Config* config = ConfigInstance();
  return (config ? config->step : 0) * kStrikeIdsPerFrame;
}

void Attack::OnCreate() { strikeid = StrikeIdNow(); }
