#pragma once

#include "engine/device/Json.h"
#include "foundation/Singleton.h"

namespace Hollowmere {

/// An older player record, which nothing in the game uses.
struct DataUserSave {
  int firstLoginTime = 0;  ///< Unix seconds.
  int stars = 0;
  int coins = 20000;
  int version = 5;
  JSON_FIELDS(firstLoginTime, stars, coins, version)
};

/// Keeps a `DataUserSave`: the one stored, or a new one begun at the first login.
class DataUser : public Singleton<DataUser> {
 public:
  DataUser() { InitData(); }

  const DataUserSave& data() const { return save; }

  void InitData();
  void Save();

 private:
  static constexpr const char* SaveName = "DataUserSave";

  DataUserSave save;
};

}  // namespace Hollowmere
