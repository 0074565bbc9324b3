/*
 * Downloads the fallback CSV for this package and answers lookups from its rows.
 */
#include "sdk/config/RemoteConfigProvider.h"

#include <sstream>

#include "foundation/AssetDownloader.h"
#include "sdk/config/CsvParser.h"
#include "services/Settings.h"

namespace VelmoraSDK {

void RemoteConfigProvider::FetchFromCDN() {
  constexpr int retries = 3;
  const std::string address =
      settings().contentAddress("/velmora/services_remote_config/" + settings().packageId + ".csv");
  AssetDownloader::Instance().DownloadContent(address, 0, retries, [this](const std::string& body) {
    std::istringstream reader{body};
    // The rows are replaced before the flag announces them. Short rows are warned of but kept with
    // the fields they have.
    configs = CsvParser::LoadObjects<RemoteConfigObject>(reader, true);
    isFromCDN = true;
  });
}

std::string RemoteConfigProvider::GetValueFromCache(std::string_view key) const {
  // The first row with the key wins. An unknown key looks the same as an empty value.
  const auto row = std::ranges::find(configs, key, &RemoteConfigObject::key);
  return row == configs.end() ? std::string{} : row->value;
}

}  // namespace VelmoraSDK
