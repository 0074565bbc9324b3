#pragma once

#include "services/Platform.h"

/// The desktop. Every address is also written to the journal, as "open" of the service "platform"; on virtual
/// time nobody is watching, so that is all that happens.
class LocalPlatform final : public Platform {
 public:
  bool openAddress(std::string_view address) override;
  std::vector<std::string> installedPackages() const override;
  void callHelper(std::string_view method, const std::vector<std::string>& arguments) override;

 private:
  void composeMail(std::string_view body);
};
