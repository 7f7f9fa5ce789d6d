#include "engine/services/ini_file.h"

// Only the byte version: the file is checked as UTF-8 before SimpleIni sees it.
#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <stdio.h>

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/services/ini_text.h"
#include "engine/services/number_text.h"
#include "engine/services/whole_file.h"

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
  safe = TrimBlanks(std::move(safe));
  if (!safe.empty() && (safe.front() == '[' || safe.front() == ';' || safe.front() == '#')) safe.front() = '_';
  return safe;
}

// The reader trims blanks around a value and drops one pair of surrounding quotes, so a
// value that would lose either is stored inside quotes.
std::string Quoted(std::string value) {
  bool edgeBlank = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  bool wrapped = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return edgeBlank || wrapped ? '"' + value + '"' : value;
}

std::string_view Unquoted(std::string_view stored) {
  if (stored.size() >= 2 && stored.front() == '"' && stored.back() == '"') return stored.substr(1, stored.size() - 2);
  return stored;
}

}  // namespace

struct IniFile::State {
  CSimpleIniA ini{/*utf8=*/true, /*multiKey=*/false, /*multiLine=*/false};
  std::filesystem::path path;
  bool changed = false;

  State() { ini.SetSpaces(false); }

  const char* Stored(std::string_view section, std::string_view key) const {
    std::string name = KeyName(key);
    if (name.empty()) return nullptr;
    return ini.GetValue(SectionName(section).c_str(), name.c_str(), nullptr);
  }

  void Store(std::string_view section, std::string_view key, const std::string& value) {
    std::string name = KeyName(key);
    if (name.empty()) {
      LogWrite("INI " + path.string() + ": no key name to write under [" + std::string(section) + "]");
      return;
    }
    if (name.size() + value.size() + 1 > kIniMaxLineBytes) {
      LogWrite("INI " + path.string() + ": value of " + name + " too long, not written");
      return;
    }
    std::string sectionName = SectionName(section);
    const char* old = ini.GetValue(sectionName.c_str(), name.c_str(), nullptr);
    if (old && value == old) return;
    ini.SetValue(sectionName.c_str(), name.c_str(), value.c_str());
    changed = true;
  }

  void SetAside(std::string_view why) {
    std::filesystem::path aside = path;
    aside += ".bad";
    std::string line = "INI " + path.string() + " is " + std::string(why) + "; reading defaults";
    if (::rename(path.c_str(), aside.c_str()) == 0) {
      line += ", kept the old file as " + aside.filename().string();
    } else {
      line += ", and it could not be moved aside";
    }
    LogWrite(line);
  }
};

IniFile::IniFile() : state_(std::make_unique<State>()) {}
IniFile::~IniFile() = default;

IniOpen IniFile::Open(const std::filesystem::path& path) {
  state_ = std::make_unique<State>();
  state_->path = path;
  FileBytes file = ReadWholeFile(path, kIniMaxFileBytes);
  switch (file.status) {
    case ReadStatus::Missing:
      return IniOpen::Missing;
    case ReadStatus::Unreadable:
      state_->SetAside("unreadable");
      return IniOpen::SetAside;
    case ReadStatus::TooLarge:
      state_->SetAside("too large");
      return IniOpen::SetAside;
    case ReadStatus::Ok:
      break;
  }
  if (auto damage = FindIniDamage(file.bytes)) {
    state_->SetAside("damaged (" + *damage + ")");
    return IniOpen::SetAside;
  }
  if (state_->ini.LoadData(file.bytes) < 0) {
    state_->ini.Reset();
    state_->SetAside("not readable as INI");
    return IniOpen::SetAside;
  }
  return IniOpen::Read;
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
    LogWrite("INI " + state_->path.string() + ": " + std::string(key) + " is not a finite number, not written");
    return;
  }
  state_->Store(section, key, FormatNumber(value));
}

void IniFile::WriteText(std::string_view section, std::string_view key, std::string_view value) {
  std::string safe = MakeLineSafe(value);
  if (safe != value) LogWrite("INI " + state_->path.string() + ": " + std::string(key) + " held line breaks or bad bytes");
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
  if (state_->ini.Delete(SectionName(section).c_str(), nullptr)) state_->changed = true;
}

std::string IniFile::Text() const {
  std::string text;
  state_->ini.Save(text);
  return text;
}

bool IniFile::Save() {
  if (state_->path.empty()) {
    LogWrite("INI: save without an open file");
    return false;
  }
  std::string text = Text();
  if (text.size() > kIniMaxFileBytes) {
    LogWrite("INI " + state_->path.string() + ": too large to save, the old file stays");
    return false;
  }
  if (!WriteWholeFile(state_->path, text)) return false;
  state_->changed = false;
  return true;
}

bool IniFile::Close() {
  bool ok = !state_->changed || Save();
  state_ = std::make_unique<State>();
  return ok;
}

}  // namespace eng
