/*
 * Chooses the text below a word. The row is tested before the length, so a long word without a
 * definition gets the first stock sentence, not the second.
 */
#include "classic/dictionary/ExistingDBScript.h"

#include "engine/device/Log.h"

std::string ExistingDBScript::findDictoanary(const std::string& word) const {
  constexpr std::size_t longestDefinedWord = 7;
  const std::optional<Word> row = dataService->getAttrabute(word);
  if (!row || row->valueString.empty()) return "An abbreviate scramble word";
  return word.size() <= longestDefinedWord ? row->valueString : "You reached the limits of our dictionary.";
}

void ExistingDBScript::ToConsole(const std::vector<Word>& words) {
  for (const Word& word : words) engine::log::info("{}", word.ToString());
}
