#pragma once

// One version for every place that names the build (crash log tag and report).
inline constexpr char kGameVersion[] = "1.1.54";
