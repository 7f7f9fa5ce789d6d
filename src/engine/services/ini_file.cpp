/*
 * Keeps one INI file in memory through SimpleIni. Open starts a fresh State, then sets the file
 * aside, marks it untouchable, or passes the lines that SortIniLines finds sound to the parser.
 * Reads, writes and deletes clean section and key names with the same two helpers, so a name finds
 * the entry it was stored under. Changes stay in memory and set a flag; Close calls Save when that
 * flag is set, and Save refuses a file that could not be read.
 */
#include "engine/services/ini_file.h"

// Only the byte version: the file is checked as UTF-8 before SimpleIni sees it.
#define SI_NO_CONVERSION
#include <SimpleIni.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/log.h"
#include "engine/services/ini_text.h"
#include "engine/services/number_text.h"
#include "engine/services/set_aside.h"

namespace eng {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string TrimBlanks(std::string text) {
  auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
  auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
  return first < last ? std::string(first, last) : std::string();
}

// Names must survive the reader: no characters that end a section name or a key, no
// blanks at the ends, and a key must not look like a comment or a section.
std::string SectionName(std::string_view name) {
  std::string safe = MakeLineSafe(name);
  std::replace(safe.begin(), safe.end(), ']', '_');
  return TrimBlanks(std::move(safe));
}

std::string KeyName(std::string_view name) {
  std::string safe = MakeLineSafe(name);
  std::replace(safe.begin(), safe.end(), '=', '_');
  // Blanks and byte order marks go first, so the check below sees the character that will start
  // the line: "  ;x" ends up as "_x".
  safe = TrimBlanks(std::string(WithoutLeadingMarks(safe)));
  if (!safe.empty() && (safe.front() == '[' || safe.front() == ';' || safe.front() == '#')) safe.front() = '_';
  return safe;
}

// The reader trims blanks around a value and drops one pair of surrounding quotes, so a
// value that would lose either is stored inside quotes.
std::string Quoted(std::string value) {
  bool edgeBlank = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  bool wrapped = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  // The text "hi" with its quotes is stored as ""hi"", and Unquoted takes off just the outer pair.
  // A lone quote has size 1 and goes in bare, since Unquoted leaves that alone too.
  return edgeBlank || wrapped ? '"' + value + '"' : value;
}

std::string_view Unquoted(std::string_view stored) {
  if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"') return stored.substr(1, stored.size() - 2);
  return stored;
}

}  // namespace

struct IniFile::State {
  CSimpleIniA ini{/*utf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
  std::optional<SaveFolder> folder;
  std::string name;
  // Set by Store and the deletes, cleared by a successful Save; Close writes nothing while it is
  // false.
  bool changed = false;
  bool untouchable = false;      // what is there could not be read, so it is never saved over
  std::string keepOnFirstSave;   // the old bytes, when damaged lines were skipped

  // Lines are saved as key=value with no blanks around '=', which is the length Store checks
  // against the line limit.
  State() { ini.SetSpaces(false); }

  void Log(std::string_view text) const { LogWrite("INI " + name + ": " + std::string(text)); }

  // Null means no such key, or a key name with nothing left after cleaning. The pointer refers to
  // the parser's own storage, so callers copy or parse the text at once.
  const char* Stored(std::string_view section, std::string_view key) const {
    std::string keyName = KeyName(key);
    if (keyName.empty()) return nullptr;
    return ini.GetValue(SectionName(section).c_str(), keyName.c_str(), nullptr);
  }

  void Store(std::string_view section, std::string_view key, const std::string& value) {
    std::string keyName = KeyName(key);
    std::string sectionName = SectionName(section);
    // Keys of the nameless section are saved without a header, so they only read back
    // where they were when that section comes first: it is never written to.
    if (keyName.empty() || sectionName.empty()) {
      Log("no section or key name to write under [" + std::string(section) + "]");
      return;
    }
    // The 1 is for '='. Judge would skip a longer line at the next open, and the value would be
    // lost.
    if (keyName.size() + value.size() + 1 > kIniMaxLineBytes) {
      Log("value of " + keyName + " too long, not written");
      return;
    }
    const char* old = ini.GetValue(sectionName.c_str(), keyName.c_str(), nullptr);
    if (old && value == old) return;
    ini.SetValue(sectionName.c_str(), keyName.c_str(), value.c_str());
    changed = true;
  }

  IniOpen SetAside(std::string_view why) {
    std::optional<std::string> aside = MoveAside(*folder, name);
    if (!aside) {
      Log("is " + std::string(why) + " and could not be moved aside; reading defaults and leaving it untouched");
      untouchable = true;
      return IniOpen::Unreadable;
    }
    Log("is " + std::string(why) + "; reading defaults, kept the old file as " + *aside);
    return IniOpen::SetAside;
  }

  IniOpen Load(const std::string& bytes) {
    IniLines lines = SortIniLines(bytes);
    constexpr std::size_t kLoggedLines = 20;
    for (std::size_t i = 0; i < lines.skipped.size() && i < kLoggedLines; ++i) Log("skipped " + lines.skipped[i]);
    if (lines.skipped.size() > kLoggedLines) Log("skipped " + std::to_string(lines.skipped.size() - kLoggedLines) + " more lines");
    // SimpleIni reports errors as negative results. Reset clears whatever was loaded before the
    // failure, so reads give their defaults.
    if (ini.LoadData(lines.sound) < 0) {
      ini.Reset();
      untouchable = true;
      Log("could not be read into memory; reading defaults and leaving it untouched");
      return IniOpen::Unreadable;
    }
    if (lines.skipped.empty()) return IniOpen::Read;
    // These are the bytes as read from disk, not the filtered lines: a save writes just what the
    // parser holds, without the skipped lines.
    keepOnFirstSave = bytes;
    return IniOpen::Repaired;
  }
};

IniFile::IniFile() : state_(std::make_unique<State>()) {}
IniFile::~IniFile() = default;

IniOpen IniFile::Open(const SaveFolder& folder, std::string_view name) {
  // Unsaved changes to a file still open are dropped here; Close is the call that saves them.
  state_ = std::make_unique<State>();
  state_->folder = folder;
  state_->name = std::string(name);
  FileBytes file = folder.Read(name, kIniMaxFileBytes);
  switch (file.status) {
    case ReadStatus::Missing:
      return IniOpen::Missing;
    case ReadStatus::Unreadable:
      state_->untouchable = true;
      state_->Log("cannot be read (" + file.why + "); reading defaults and leaving it untouched");
      return IniOpen::Unreadable;
    case ReadStatus::TooLarge:
      return state_->SetAside("over " + std::to_string(kIniMaxFileBytes >> 20) + " MiB");
    case ReadStatus::Ok:
      break;
  }
  // Judge would treat a NUL as a control byte and skip just its line; checking here first sets the
  // whole file aside instead.
  if (IsIniBinary(file.bytes)) return state_->SetAside("not text");
  return state_->Load(file.bytes);
}

double IniFile::ReadNumber(std::string_view section, std::string_view key, double fallback) const {
  const char* stored = state_->Stored(section, key);
  if (!stored) return fallback;
  return ParseNumber(Unquoted(stored)).value_or(fallback);
}

std::string IniFile::ReadText(std::string_view section, std::string_view key, std::string_view fallback) const {
  const char* stored = state_->Stored(section, key);
  return std::string(stored ? Unquoted(stored) : fallback);
}

void IniFile::WriteNumber(std::string_view section, std::string_view key, double value) {
  if (!std::isfinite(value)) {
    state_->Log(std::string(key) + " is not a finite number, not written");
    return;
  }
  state_->Store(section, key, FormatNumber(value));
}

void IniFile::WriteText(std::string_view section, std::string_view key, std::string_view value) {
  std::string safe = MakeLineSafe(value);
  if (safe != value) state_->Log(std::string(key) + " held line breaks or bad bytes");
  state_->Store(section, key, Quoted(std::move(safe)));
}

bool IniFile::KeyExists(std::string_view section, std::string_view key) const {
  return state_->Stored(section, key) != nullptr;
}

bool IniFile::SectionExists(std::string_view section) const {
  return state_->ini.SectionExists(SectionName(section).c_str());
}

void IniFile::DeleteKey(std::string_view section, std::string_view key) {
  std::string name = KeyName(key);
  if (!name.empty() && state_->ini.Delete(SectionName(section).c_str(), name.c_str())) state_->changed = true;
}

void IniFile::DeleteSection(std::string_view section) {
  // A null key tells SimpleIni to delete the whole section.
  if (state_->ini.Delete(SectionName(section).c_str(), nullptr)) state_->changed = true;
}

std::string IniFile::Text() const {
  std::string text;
  state_->ini.Save(text);
  return text;
}

bool IniFile::Save() {
  State& state = *state_;
  if (!state.folder) {
    LogWrite("INI: save without an open file");
    return false;
  }
  if (state.untouchable) {
    state.Log("was not read, so it is not saved over");
    return false;
  }
  std::string text = Text();
  // Open sets aside a file over this limit, so writing one would lose these values at the next
  // open.
  if (text.size() > kIniMaxFileBytes) {
    state.Log("too large to save, the old file stays");
    return false;
  }
  // The copy must exist before the write below replaces the file. Once it is made the bytes are
  // cleared, so a later save does not make another, even if this write fails.
  if (!state.keepOnFirstSave.empty()) {
    std::optional<std::string> aside = KeepCopyAside(*state.folder, state.name, state.keepOnFirstSave);
    if (!aside) {
      state.Log("the old file could not be kept aside, so it is not saved over");
      return false;
    }
    state.Log("kept the old file as " + *aside);
    state.keepOnFirstSave.clear();
  }
  // On failure the changed flag is left as it was, so Close still tries to write pending changes.
  if (!state.folder->WriteText(state.name, text)) return false;
  state.changed = false;
  return true;
}

bool IniFile::Close() {
  // The state is dropped even when Save fails, so after false the unsaved changes are gone.
  bool ok = !state_->changed || Save();
  state_ = std::make_unique<State>();
  return ok;
}

}  // namespace eng
