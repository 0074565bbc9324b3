#pragma once

#include <optional>
#include <string>
#include <vector>

#include "classic/dictionary/DataService.h"
#include "foundation/Engine.h"

/// Knows which words are real, and what they mean. Words are in upper case, as the wheel spells them.
class ExistingDBScript : public Component {
 public:
  bool isWord(const std::string& word) const { return dataService->getAttrabute(word).has_value(); }
  /// What the dictionary shows below the word.
  std::string findDictoanary(const std::string& word) const;
  /// Lists the rows in the log.
  static void ToConsole(const std::vector<Word>& words);

 protected:
  void start() override { dataService.emplace("database.db"); }

 private:
  std::optional<DataService> dataService;
};
