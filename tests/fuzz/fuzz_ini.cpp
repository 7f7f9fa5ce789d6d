// Any bytes as an INI file: opening never crashes, and a save is stable: reopening what was
// saved gives the same sections, keys and values, whatever the input held.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/log.h"
#include "engine/services/ini_file.h"
#include "engine/services/save_folder.h"

namespace {

// A scratch folder of this process, gone when it ends, so no run leaves one behind.
class ScratchFolder {
 public:
  ScratchFolder() {
    // A memory file system where there is one: every save flushes to disk, which would
    // leave the fuzzer a few dozen inputs a second.
    std::error_code error;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string pattern = (base / ("kelbrant-fuzz-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) std::abort();
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

const std::filesystem::path& Folder() {
  static const ScratchFolder folder;
  return folder.path();
}

constexpr char kName[] = "kelbSteam.ini";

// The sections and keys of a saved text, in order, without its comments and blank lines
// (where a comment goes may shift between saves; what the game reads may not).
std::string Entries(const std::string& text) {
  std::string entries;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.front() != ';' && line.front() != '#') entries.append(line).push_back('\n');
    start = end + 1;
  }
  return entries;
}

void Check(bool holds, int line = __builtin_LINE()) {
  if (holds) return;
  std::fprintf(stderr, "fuzz_ini: the check at line %d failed\n", line);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 19)) return 0;  // room left under the file size limit for what is added
  eng::SetLogSink([](std::string_view) {});
  const eng::SaveFolder folder(Folder());
  for (const eng::FolderEntry& entry : folder.List(""))
    if (entry.name.ends_with(".bad")) folder.DeleteFile(entry.name);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  Check(folder.WriteText(kName, input));
  // The input's own bytes also serve as a name and a value, so odd texts get written too.
  std::string text(input.substr(0, 64));
  const std::string key = text.empty() ? "k" : text;

  eng::IniFile ini;
  ini.Open(folder, kName);
  double level = ini.ReadNumber("settings", "soundLevel", 0.7);
  std::string language = ini.ReadText("settings", "language", "en");
  ini.ReadNumber("stats", text, 0);
  bool hadSettings = ini.SectionExists("settings");
  ini.WriteNumber("settings", "soundLevel", level);
  ini.WriteText("settings", "language", language);
  ini.WriteText("fuzz", "value", text);
  ini.WriteNumber("fuzz", key, 12.5);
  const std::string storedValue = ini.ReadText("fuzz", "value", "");
  const bool keyWritten = ini.KeyExists("fuzz", key);
  Check(ini.Save());
  const std::string saved = ini.Text();

  eng::IniFile again;
  Check(again.Open(folder, kName) == eng::IniOpen::Read);
  Check(Entries(again.Text()) == Entries(saved));
  Check(again.ReadNumber("settings", "soundLevel", -1) == level);
  Check(again.ReadText("settings", "language", "") == language);
  Check(again.ReadText("fuzz", "value", "") == storedValue);
  Check(again.KeyExists("fuzz", key) == keyWritten);
  Check(again.SectionExists("settings") || !hadSettings);
  eng::SetLogSink({});
  return 0;
}
