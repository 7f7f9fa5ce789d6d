/*
 * Passes whole texts to and from the save folder and logs each failure there; an empty path is
 * turned down before the folder is asked, without a log line.
 */
#include "core/helpers/file_text.h"

#include "core/startup/services.h"
#include "engine/log.h"

bool FileWrite(std::string_view path, std::string_view data) {
  if (path.empty()) return false;
  if (!GameSaveFolder().WriteText(path, data)) {
    eng::LogWrite("FileWrite: could not write " + std::string(path));
    return false;
  }
  return true;
}

std::optional<std::string> FileRead(std::string_view path) {
  if (path.empty()) return std::nullopt;
  std::optional<std::string> text = GameSaveFolder().ReadText(path);
  if (!text) eng::LogWrite("FileRead: could not read " + std::string(path));
  return text;
}
