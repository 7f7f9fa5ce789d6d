/*
 * Lets the user pick a file by running an external dialog program and reading the path it prints.
 * ChooseFileToOpen finds a tool on PATH, builds its arguments, runs it and trims the output. The
 * calling thread blocks until the child closes its output and exits. A missing tool, a failed run
 * and a cancelled dialog all come back as nullopt.
 */
#include "engine/system/file_dialog.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"

namespace eng {
namespace {

struct FilterEntry {
  std::string name;
  std::vector<std::string> patterns;
};

// Keeps empty pieces: "a||b" split at '|' gives "a", "" and "b", and empty text gives one empty
// piece, so the result is never empty.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::vector<FilterEntry> ParseFilter(const std::string& filter) {
  std::vector<FilterEntry> entries;
  const std::vector<std::string> parts = Split(filter, '|');
  // Parts are taken as name and pattern pairs, so a trailing name without patterns is dropped:
  // "Images|*.png;*.jpg|Other" yields only Images.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    FilterEntry entry{parts[i], {}};
    for (const std::string& p : Split(parts[i + 1], ';')) {
      if (!p.empty()) entry.patterns.push_back(p);
    }
    if (!entry.patterns.empty()) entries.push_back(std::move(entry));
  }
  return entries;
}

std::string Join(const std::vector<std::string>& items, const std::string& separator) {
  std::string out;
  for (const std::string& item : items) out += (out.empty() ? "" : separator) + item;
  return out;
}

}  // namespace

std::vector<std::string> FileDialogArgv(DialogTool tool, const std::string& title, const std::string& filter,
                                        const std::string& startFolder) {
  const std::vector<FilterEntry> entries = ParseFilter(filter);
  if (tool == DialogTool::Zenity) {
    std::vector<std::string> argv{"zenity", "--file-selection", "--title=" + title};
    // A trailing separator makes zenity open the folder instead of preselecting a file.
    if (!startFolder.empty())
      argv.push_back("--filename=" + startFolder + (startFolder.back() == '/' ? "" : "/"));
    for (const FilterEntry& e : entries) argv.push_back("--file-filter=" + e.name + " | " + Join(e.patterns, " "));
    return argv;
  }
  std::vector<std::string> lines;
  // kdialog wants the patterns before the name, as in "*.png *.jpg|Images", with one filter per
  // line.
  for (const FilterEntry& e : entries) lines.push_back(Join(e.patterns, " ") + "|" + e.name);
  // The start folder is positional here and the filter follows it, so "." holds its place when no
  // folder is given.
  std::vector<std::string> argv{"kdialog", "--title", title, "--getopenfilename",
                                startFolder.empty() ? std::string(".") : startFolder};
  if (!lines.empty()) argv.push_back(Join(lines, "\n"));
  return argv;
}

std::optional<std::pair<DialogTool, std::string>> FindDialogTool(const std::string& searchPath) {
  // The tool is the outer loop, so zenity in the last folder still wins over kdialog in the first.
  for (const auto& [tool, name] : {std::pair{DialogTool::Zenity, "zenity"}, std::pair{DialogTool::Kdialog, "kdialog"}}) {
    for (const std::string& folder : Split(searchPath, ':')) {
      // An empty PATH entry conventionally means the current directory; it is skipped, so no tool
      // is picked up from there.
      if (folder.empty()) continue;
      const std::filesystem::path path = std::filesystem::path(folder) / name;
      if (access(path.c_str(), X_OK) == 0) return std::pair{tool, path.string()};
    }
  }
  return std::nullopt;
}

std::optional<std::string> RunForOutput(const std::vector<std::string>& argv) {
  if (argv.empty()) return std::nullopt;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return std::nullopt;
  std::vector<char*> args;
  // The pointers borrow the strings' own storage, so argv must stay unchanged until the fork;
  // execv needs the closing null.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return std::nullopt;
  }
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    // execv does no PATH search, hence the full path in argv[0]. It returns only on failure; _exit
    // then skips the parent's exit handlers and buffered output, and 127 reads as a failure below.
    execv(args[0], args.data());
    _exit(127);
  }
  // While the parent holds a write end, read would never report end of file.
  close(pipeEnds[1]);
  std::string output;
  char buffer[4096];
  ssize_t got;
  // A read interrupted by a signal is retried; zero bytes or any other error ends the loop.
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0 || (got < 0 && errno == EINTR)) {
    if (got > 0) output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  // Waiting comes after draining the pipe, since a child blocked on a full pipe would never exit.
  // It also reaps the child, so no zombie remains.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter,
                                            const std::string& startFolder) {
  const char* path = std::getenv("PATH");
  const auto tool = FindDialogTool(path ? path : "");
  if (!tool) {
    LogWrite("file dialog: neither zenity nor kdialog is installed; choice cancelled");
    return std::nullopt;
  }
  std::vector<std::string> argv = FileDialogArgv(tool->first, title, filter, startFolder);
  // Swaps the bare program name for the path that was found.
  argv[0] = tool->second;
  std::optional<std::string> chosen = RunForOutput(argv);
  while (chosen && !chosen->empty() && (chosen->back() == '\n' || chosen->back() == '\r')) chosen->pop_back();
  if (!chosen || chosen->empty()) {
    LogWrite("file dialog: no file chosen");
    return std::nullopt;
  }
  return chosen;
}

}  // namespace eng
