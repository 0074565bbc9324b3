/*
 * Builds definition files from a dictionary service, and previews a sample file as text. getWord()
 * takes the listed words one at a time: it fetches the answer, then updateJson() strips it and
 * CreatJson() writes it under the data folder. A failed request skips its word, but an answer that
 * is no list, or a file that cannot be written, ends the run.
 */
#include <nlohmann/json.hpp>

#include "classic/developer/CheatLevel.h"
#include "engine/device/Files.h"
#include "engine/device/Json.h"
#include "engine/device/Log.h"
#include "engine/device/Strings.h"
#include "services/Settings.h"

namespace {

// Erased from each definition before it is written; keys not named here are kept.
constexpr const char* unwantedKeys[] = {
    "sourceDictionary", "attributionText", "labels",       "citations",      "word",      "exampleUses",
    "textProns",        "notes",           "relatedWords", "attributionUrl", "wordnikUrl"};

struct Definition {
  std::string partOfSpeech;
  std::string text;
  JSON_FIELDS(partOfSpeech, text)
};

/// The word as one harmless segment of an address or of a file's path.
std::string asSegment(std::string_view word) {
  // Dots are encoded as well, so ".." becomes "%2E%2E" and cannot act as a step up in a path.
  return engine::replaceAll(engine::percentEncode(word), ".", "%2E");
}

std::string addressOf(std::string_view word) {
  return fmt::format(
      "{}/v4/word.json/{}/definitions?limit=200&includeRelated=false&useCanonical=false"
      "&sourceDictionaries=wiktionary&includeTags=false&api_key={}",
      settings().dictionaryHost, asSegment(word), engine::percentEncode(settings().dictionaryKey));
}

/// A service may quote the request in its answer.
std::string withoutKey(const std::string& text) {
  // With no key set there is nothing to hide, and replaceAll would be given an empty pattern.
  return settings().dictionaryKey.empty() ? text : engine::replaceAll(text, settings().dictionaryKey, "***");
}

template <class Item>
std::vector<Item> listIn(const std::string& json) {
  // Text that cannot be read as such a list counts as an empty one, so the callers' loops simply
  // do not run.
  return engine::json::read<std::vector<Item>>(json).value_or(std::vector<Item>{});
}

}  // namespace

Routine CheatLevel::getWord() {
  const auto words = listIn<std::string>(world().resources.text("SourceDic/3").value_or(""));
  for (const std::string& listed : words) {
    const std::string word = engine::toUpper(listed);
    co_await endOfFrame();
    const engine::WebRequest request =
        world().web.get(addressOf(word), {.timeout = settings().downloadTimeout});
    while (!request.done()) co_await nextFrame();
    if (!request.ok()) {
      engine::log::warn("REQUEST ERROR________");
      continue;
    }
    engine::log::info("{}", withoutKey(request.body()));
    if (!updateJson(request.body(), word)) co_return;
    co_await endOfFrame();
  }
}

bool CheatLevel::updateJson(std::string_view json, std::string_view word) {
  // With exceptions off, malformed JSON yields a discarded value, which is no array and so fails
  // the next test too.
  auto definitions = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!definitions.is_array()) {
    engine::log::error("The answer for {} is no list of definitions", word);
    return false;
  }
  for (auto& definition : definitions)
    for (const char* key : unwantedKeys)
      if (definition.is_object()) definition.erase(key);
  // The tags are removed from the serialized text, which reaches strings at any depth without a
  // walk through the tree.
  const std::string text =
      engine::replaceAll(engine::replaceAll(definitions.dump(), "<xref>", ""), "</xref>", "");
  return CreatJson(text, world().options.dataDir / "StreamingAssets/Dic" / (asSegment(word) + ".json"));
}

bool CheatLevel::CreatJson(std::string_view text, const std::filesystem::path& filePath) {
  const bool written = engine::writeFileAtomically(filePath, text);
  if (!written) engine::log::error("Cannot write {}", filePath.native());
  return written;
}

std::string CheatLevel::changeToSHowText() {
  std::string json = world().resources.text("testDic/RUST").value_or("");
  textText->text.clear();
  for (int number = 1; auto [partOfSpeech, text] : listIn<Definition>(json)) {
    // `text` is a copy, so the returned JSON keeps its own case. An empty definition passes
    // through unchanged.
    text.replace(0, 1, engine::toUpper(text.substr(0, 1)));
    textText->text += fmt::format("{}.({}) {}\n", number++, partOfSpeech, text);
  }
  return json;
}
