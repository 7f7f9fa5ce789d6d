/*
 * Reads single values from the settings file and brings them into the form or range the caller
 * asks for. ReadWhole builds on ReadBounded, so both share the same clamping and logging.
 */
#include "core/settings/settings_values.h"

#include <algorithm>
#include <cmath>

#include "core/debug/debug_log.h"

namespace {

void LogReplaced(std::string_view key, std::string_view stored, std::string_view used) {
  Log("Settings: " + std::string(key) + " = \"" + std::string(stored) + "\" is not usable; using " +
      std::string(used));
}

}  // namespace

bool ReadFlag(const eng::IniFile& ini, std::string_view section, std::string_view key, bool fallback) {
  return ini.ReadNumber(section, key, fallback ? 1 : 0) == 1;
}

double ReadBounded(const eng::IniFile& ini, std::string_view section, std::string_view key, double fallback,
                   double low, double high) {
  // A missing key is normal on a first run, so it returns early and logs nothing.
  if (!ini.KeyExists(section, key)) return fallback;
  const double value = ini.ReadNumber(section, key, std::nan(""));
  // This has to come before the clamp, since NaN fails every comparison and std::clamp would pass
  // it through.
  if (!std::isfinite(value)) {
    LogReplaced(key, ini.ReadText(section, key, ""), LogValueText(fallback));
    return fallback;
  }
  const double kept = std::clamp(value, low, high);
  if (kept != value) LogReplaced(key, ini.ReadText(section, key, ""), LogValueText(kept));
  return kept;
}

int ReadWhole(const eng::IniFile& ini, std::string_view section, std::string_view key, int fallback, int low,
              int high) {
  // Clamping first keeps the number within int range before it is rounded. Halves round away from
  // zero, so 2.5 gives 3.
  return static_cast<int>(std::lround(ReadBounded(ini, section, key, fallback, low, high)));
}

std::string ReadWord(const eng::IniFile& ini, std::string_view section, std::string_view key,
                     std::string_view fallback, std::initializer_list<std::string_view> allowed) {
  std::string value = ini.ReadText(section, key, fallback);
  // The match is exact, including case: "On" is not "on" and gives the fallback.
  if (std::find(allowed.begin(), allowed.end(), value) != allowed.end()) return value;
  LogReplaced(key, value, std::string(fallback));
  return std::string(fallback);
}
