#pragma once

#include "foundation/Engine.h"

/// Whether the player's ad removal is a mail's gift, which a later mail may take back. Any other counts as
/// bought: the order log cannot tell, since it knows only this device's purchases.
namespace mailedAdRemoval {

inline constexpr std::string_view key = "adRemovalByMail";

inline bool held() { return world().store.getInt(key) != 0; }
inline void set(bool byMail) { world().store.setInt(key, byMail ? 1 : 0); }

}  // namespace mailedAdRemoval
