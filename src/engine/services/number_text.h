#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Numbers as the game stores them in text files: the shortest text that reads back to the
// same double, without needless decimals ("37", "0.7", "-2.5").
std::string FormatNumber(double value);

// Reads a whole text as a finite number ("37", "37.0", " +2.5 ", "1e3"); nullopt otherwise.
std::optional<double> ParseNumber(std::string_view text);

}  // namespace eng
