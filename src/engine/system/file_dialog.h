#pragma once
#include <optional>
#include <string>
#include <vector>

namespace eng {

enum class DialogTool { Zenity, Kdialog };

// The command line for a file-open dialog, as an argv array (never a shell string, so titles
// and patterns cannot inject anything). `filter` is "Name|*.png;*.jpg|Other|*.*" pairs; the dialog
// opens in `startFolder`, or the tool's own choice when it is empty.
std::vector<std::string> FileDialogArgv(DialogTool tool, const std::string& title, const std::string& filter,
                                        const std::string& startFolder = "");

// The first dialog tool found in the PATH-style folder list `searchPath`; nullopt when none.
std::optional<std::pair<DialogTool, std::string>> FindDialogTool(const std::string& searchPath);

// Runs `argv` (argv[0] a full path) and returns its standard output when it exits with 0;
// nullopt when it cannot run, fails or is cancelled.
std::optional<std::string> RunForOutput(const std::vector<std::string>& argv);

// The chosen file through whatever dialog tool this machine has; nullopt, with a log line,
// when the choice is cancelled or no tool exists.
std::optional<std::string> ChooseFileToOpen(const std::string& title, const std::string& filter,
                                            const std::string& startFolder = "");

}  // namespace eng
