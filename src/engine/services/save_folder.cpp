#include "engine/services/save_folder.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/log.h"
#include "engine/services/whole_file.h"

namespace eng {
namespace {

constexpr std::size_t kMaxTextBytes = 64u << 20;

std::nullopt_t Refuse(std::string_view name, std::string_view why) {
  LogWrite("Save folder: refused \"" + std::string(name) + "\" (" + std::string(why) + ")");
  return std::nullopt;
}

bool HasDriveLetter(std::string_view name) {
  return name.size() >= 2 && std::isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

}  // namespace

SaveFolder::SaveFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path SaveFolder::DefaultRoot() {
  char* path = SDL_GetPrefPath("", "kelbrant");
  if (!path) {
    LogWrite(std::string("Save folder: no per-user folder: ") + SDL_GetError());
    return {};
  }
  std::filesystem::path root(path);
  SDL_free(path);
  return root;
}

std::string SaveFolder::WorkingFolder() const {
  std::string text = root_.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

std::optional<std::filesystem::path> SaveFolder::PathOf(std::string_view name) const {
  std::string cleaned(name);
  std::replace(cleaned.begin(), cleaned.end(), '\\', '/');
  if (cleaned.find('\0') != std::string::npos) return Refuse(name, "holds a NUL");
  if (!cleaned.empty() && cleaned.front() == '/') return Refuse(name, "absolute");
  if (HasDriveLetter(cleaned)) return Refuse(name, "drive letter");
  std::filesystem::path path = root_;
  std::size_t start = 0;
  while (start <= cleaned.size()) {
    std::size_t end = std::min(cleaned.find('/', start), cleaned.size());
    std::string_view part(cleaned.data() + start, end - start);
    if (part == "..") return Refuse(name, "leaves the save folder");
    if (!part.empty() && part != ".") path /= std::string(part);
    start = end + 1;
  }
  return path;
}

bool SaveFolder::WriteText(std::string_view name, std::string_view text) const {
  auto path = PathOf(name);
  return path && WriteWholeFile(*path, text);
}

std::optional<std::string> SaveFolder::ReadText(std::string_view name) const {
  auto path = PathOf(name);
  if (!path) return std::nullopt;
  FileBytes file = ReadWholeFile(*path, kMaxTextBytes);
  if (file.status == ReadStatus::Ok) return std::move(file.bytes);
  if (file.status != ReadStatus::Missing) LogWrite("Save folder: cannot read " + path->string());
  return std::nullopt;
}

bool SaveFolder::FileExists(std::string_view name) const {
  auto path = PathOf(name);
  std::error_code error;
  return path && std::filesystem::is_regular_file(*path, error);
}

bool SaveFolder::DeleteFile(std::string_view name) const {
  auto path = PathOf(name);
  return path && FileExists(name) && ::unlink(path->c_str()) == 0;
}

bool SaveFolder::CopyFile(std::string_view from, std::string_view to) const {
  auto source = PathOf(from);
  return source && CopyInto(*source, to);
}

bool SaveFolder::ImportFile(const std::filesystem::path& source, std::string_view to) const {
  return CopyInto(source, to);
}

bool SaveFolder::CopyInto(const std::filesystem::path& source, std::string_view to) const {
  auto target = PathOf(to);
  if (!target) return false;
  FileBytes file = ReadWholeFile(source, kMaxTextBytes);
  if (file.status != ReadStatus::Ok) {
    LogWrite("Save folder: cannot copy from " + source.string());
    return false;
  }
  return WriteWholeFile(*target, file.bytes);
}

bool SaveFolder::FolderExists(std::string_view name) const {
  auto path = PathOf(name);
  std::error_code error;
  return path && std::filesystem::is_directory(*path, error);
}

bool SaveFolder::CreateFolder(std::string_view name) const {
  auto path = PathOf(name);
  if (!path) return false;
  std::filesystem::path partial;
  for (const auto& part : *path) {
    partial /= part;
    if (partial == partial.root_path()) continue;
    if (!MakePrivateFolder(partial)) {
      LogWrite("Save folder: cannot create " + partial.string());
      return false;
    }
  }
  return true;
}

std::vector<FolderEntry> SaveFolder::List(std::string_view name) const {
  std::vector<FolderEntry> entries;
  auto path = PathOf(name);
  if (!path) return entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(*path, error), end; !error && it != end; it.increment(error)) {
    std::error_code typeError;
    entries.push_back({it->path().filename().string(), it->is_directory(typeError)});
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
  return entries;
}

}  // namespace eng
