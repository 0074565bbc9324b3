#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Json.h"

/// Keys, hosts and addresses of this deployment. "settings.json" in the services folder overrides the
/// defaults by name. They are never logged.
struct Settings {
  // These two come from the command line.
  std::filesystem::path servicesDir;
  std::string contentUrl;  ///< Ends with a slash.

  std::string version;  ///< Of this build.
  std::string packageId = "com.velmora.lexmarrow";
  std::string supportEmail = "support@lexmarrow.example";
  std::string privacyUrl = "https://lexmarrow.example/privacy";
  std::string shareUrl = "https://lexmarrow.example/trailer";
  std::string timeServer = "time.lexmarrow.example";
  std::string attributionKey = "Lx7mQ2rW9aK4vT6pZ3nB8c";
  std::string bucketUrl = "gs://lexmarrow.example";
  /// The web dictionary that the developer's definitions builder asks, with its scheme.
  std::string dictionaryHost = "https://dictionary.lexmarrow.example";
  std::string dictionaryKey = "k3v8q1m6z0t5w9r2x7c4n8b1j6h3d0f5s9g2l7p4y8a1e6u3o";
  /// The other applications that the device claims to have.
  std::vector<std::string> installedPackages;
  /// Seconds after which a download counts as failed.
  float downloadTimeout = 30;
  JSON_FIELDS(packageId, supportEmail, privacyUrl, shareUrl, timeServer, attributionKey, bucketUrl,
              dictionaryHost, dictionaryKey, installedPackages, downloadTimeout)

  /// The address of a file on the content server, from a path such as "/velmora/icon.png".
  std::string contentAddress(std::string_view path) const;
  /// Reads the overrides of the file, if there is one.
  void load(const std::filesystem::path& file);
};

Settings& settings();
