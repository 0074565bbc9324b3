/*
 * Looks for a whole ".." step after decoding and turning backslashes into slashes: "a%5C..%5Cb" is
 * refused, "a..b" passes.
 */
#include "services/ContentServer.h"

#include <algorithm>

#include "engine/device/Files.h"
#include "engine/device/Strings.h"

bool staysInFolder(std::string_view name) {
  const std::string path = engine::replaceAll(engine::percentDecode(name), "\\", "/");
  const auto steps = engine::split(std::string_view{path}.substr(0, path.find_first_of("?#")), '/');
  return std::ranges::find(steps, "..") == steps.end();
}
