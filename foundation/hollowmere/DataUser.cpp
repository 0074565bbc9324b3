/*
 * Loads the stored player record, or begins one stamped with the current time.
 */
#include "foundation/hollowmere/DataUser.h"

#include "foundation/GameSaveData.h"
#include "foundation/Utils.h"

namespace Hollowmere {

void DataUser::InitData() {
  const auto stored = GameSaveData::Instance().Load<DataUserSave>(SaveName);
  save = stored.value_or(DataUserSave{.firstLoginTime = Utils::GetTimeStamp()});
  // Saving at once fixes the first login time, so later starts load it instead of stamping anew.
  if (!stored) Save();
}

void DataUser::Save() { GameSaveData::Instance().Save(SaveName, save); }

}  // namespace Hollowmere
