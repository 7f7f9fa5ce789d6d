/*
 * Confines the sync tool's output to one folder and writes its files there. WriteOutputFile first
 * resolves the target with OutputPathBelow, then makes missing folders, then writes; each step
 * runs only if the one before succeeded.
 */
#include "core/translation_sync/translation_files.h"

#include <algorithm>
#include <system_error>

#include "engine/log.h"
#include "engine/services/whole_file.h"

namespace fs = std::filesystem;

namespace {
// Compares whole path components, so "/out2" is not below "/out". A path counts as below itself,
// which is why the caller also rules out target == base.
bool IsBelow(const fs::path& path, const fs::path& root) {
  const auto [rootEnd, pathEnd] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
  return rootEnd == root.end();
}

bool MakeFoldersFor(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) eng::LogWrite("Cannot make folder " + path.parent_path().string() + ": " + error.message());
  return !error;
}
}  // namespace

std::optional<fs::path> OutputPathBelow(const fs::path& root, const fs::path& relative) {
  std::error_code error;
  fs::path base = fs::weakly_canonical(root, error);
  if (!base.has_filename()) base = base.parent_path();  // a trailing '/' would end in ""
  if (error || root.empty()) {
    eng::LogWrite("Output folder \"" + root.string() + "\" cannot be resolved; nothing written");
    return std::nullopt;
  }
  // Links and ".." are resolved before the check, so "a/../../x" is judged by where it really
  // ends.
  const fs::path target = fs::weakly_canonical(base / relative, error);
  if (error || relative.is_absolute() || !IsBelow(target, base) || target == base) {
    eng::LogWrite("Refused to write " + relative.string() + ": it leaves the output folder " +
                  base.string());
    return std::nullopt;
  }
  return target;
}

bool WriteOutputFile(const fs::path& root, const fs::path& relative, std::string_view bytes) {
  const std::optional<fs::path> path = OutputPathBelow(root, relative);
  return path && MakeFoldersFor(*path) && eng::WriteWholeFile(*path, bytes);
}
