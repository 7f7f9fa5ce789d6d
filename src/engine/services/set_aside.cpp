/*
 * Keeps unusable files under numbered names and limits how many stay. Both public functions pass
 * PutAside a way to fill a new name, by writing bytes or by moving the file. PutAside picks the
 * number after the highest one listed, retries while names are taken, and deletes the oldest
 * copies only once the new one is in place.
 */
#include "engine/services/set_aside.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <functional>
#include <vector>

namespace eng {
namespace {

constexpr int kNameAttempts = 20;

struct NameParts {
  std::string folder;  // with its trailing separator, or ""
  std::string leaf;
};

NameParts PartsOf(std::string_view name) {
  std::size_t cut = name.find_last_of("/\\");
  if (cut == std::string_view::npos) return {"", std::string(name)};
  return {std::string(name.substr(0, cut + 1)), std::string(name.substr(cut + 1))};
}

// The numbers of the copies already kept: "<leaf>.<n>.bad".
std::vector<long> KeptNumbers(const SaveFolder& folder, const NameParts& parts) {
  std::vector<long> numbers;
  const std::string prefix = parts.leaf + ".";
  constexpr std::string_view suffix = ".bad";
  for (const FolderEntry& entry : folder.List(parts.folder)) {
    std::string_view name = entry.name;
    if (entry.isFolder || !name.starts_with(prefix) || !name.ends_with(suffix)) continue;
    // For the leaf "a.ini", the name "a.ini.bad" passes both tests although prefix and suffix
    // overlap. The length then wraps to a huge value, substr cuts it to "bad", and the number
    // check rejects that.
    std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    long number = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty() && number > 0) {
      numbers.push_back(number);
    }
  }
  // The listing is sorted as text, where 10 comes before 9; the newest number must be last.
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

std::string CopyName(const NameParts& parts, long number) {
  return parts.folder + parts.leaf + "." + std::to_string(number) + ".bad";
}

// `put` must not replace an existing file, and on failure it must leave errno at EEXIST if the
// name was taken. Any other error ends the attempts.
std::optional<std::string> PutAside(const SaveFolder& folder, std::string_view name,
                                    const std::function<bool(const std::string&)>& put) {
  const NameParts parts = PartsOf(name);
  std::vector<long> numbers = KeptNumbers(folder, parts);
  long next = numbers.empty() ? 1 : numbers.back() + 1;
  // A name can be taken by something the listing leaves out (a link): move past it.
  for (int attempt = 0; attempt < kNameAttempts; ++attempt, ++next) {
    const std::string copy = CopyName(parts, next);
    if (!put(copy)) {
      if (errno == EEXIST) continue;
      return std::nullopt;
    }
    numbers.push_back(next);
    // With 3 to 7 kept, the new copy is 8; six numbers against a limit of five means only i = 0
    // passes, so 3 is deleted.
    for (std::size_t i = 0; i + kKeptAside < numbers.size(); ++i) folder.DeleteFile(CopyName(parts, numbers[i]));
    return PartsOf(copy).leaf;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> KeepCopyAside(const SaveFolder& folder, std::string_view name, std::string_view bytes) {
  return PutAside(folder, name, [&](const std::string& copy) { return folder.WriteNewText(copy, bytes); });
}

std::optional<std::string> MoveAside(const SaveFolder& folder, std::string_view name) {
  return PutAside(folder, name, [&](const std::string& copy) { return folder.MoveToNewName(name, copy); });
}

}  // namespace eng
