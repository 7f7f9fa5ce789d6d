#pragma once
#include <concepts>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Each argument replaces the first "%" the text holds at that moment, in order: surplus
// arguments change nothing, unfilled "%" stay, and a "%" brought in by one argument is filled by
// the next. There is no escape for a literal "%".
std::string FillPlaceholders(std::string text, const std::vector<std::string>& args);

std::string PlaceholderText(std::string_view value);
std::string PlaceholderText(double value);
template <std::integral Number>
std::string PlaceholderText(Number value) {
  return std::to_string(value);
}

// The given text (no lookup) with its "%" marks filled from the arguments.
template <class... Args>
std::string _f(std::string text, const Args&... args) {
  return FillPlaceholders(std::move(text), {PlaceholderText(args)...});
}
