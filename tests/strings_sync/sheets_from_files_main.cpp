// Runs the translation sync against sheets saved as files instead of the spreadsheet service:
//   sheets_from_files OUTPUT_FOLDER SHEET_FOLDER LANGUAGE...
// Each request for sheet NAME is answered with SHEET_FOLDER/NAME.csv. Exits with 0 when every
// language got its table source and text file.
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "core/translation_sync/translation_sync.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: sheets_from_files OUTPUT_FOLDER SHEET_FOLDER LANGUAGE...\n";
    return 2;
  }
  const fs::path sheets = argv[2];
  TranslationSyncState state;
  state.outputRoot = argv[1];
  state.sheetHost = "file:";
  for (int i = 3; i < argc; ++i) state.languages.push_back({argv[i], "files", -1});

  std::deque<eng::AsyncEvent> answers;
  int nextId = 1;
  state.request = [&](const std::string& url) {
    const std::string sheet = url.substr(url.rfind('=') + 1);
    std::ifstream in(sheets / (sheet + ".csv"), std::ios::binary);
    const std::string body{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    eng::AsyncEvent answer;
    answer.kind = eng::AsyncKind::Http;
    answer.Set("id", nextId).Set("status", in ? 0 : -1).Set("result", body);
    answers.push_back(std::move(answer));
    return nextId++;
  };

  TranslationSyncStart(state, "files");
  while (!answers.empty()) {
    const eng::AsyncEvent answer = std::move(answers.front());
    answers.pop_front();
    TranslationHandleResult(state, answer);
  }

  int missing = 0;
  for (const SyncLanguage& language : state.languages) {
    for (const fs::path& file : {StringTableSourcePath(language.ID), StringTextFilePath(language.ID)}) {
      if (fs::exists(state.outputRoot / file)) continue;
      std::cerr << "not written: " << (state.outputRoot / file).string() << "\n";
      ++missing;
    }
  }
  return missing == 0 ? 0 : 1;
}
