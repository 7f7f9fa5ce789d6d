#pragma once
#include <optional>
#include <string>
#include <string_view>

// Text files in the save folder. A failed write leaves the old file as it was and answers
// false; a file that cannot be read gives no value (an empty file gives "").
bool FileWrite(std::string_view path, std::string_view data);
std::optional<std::string> FileRead(std::string_view path);
