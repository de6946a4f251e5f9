// What the data cache keeps so that a restarted client can log the same role back in.
//
//   SessionKey::IS_RECONNECT_ING.SetFlag(true);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/text.h"
#include "host/host_adapter.h"

namespace tavo {

// An empty text means "none".
struct DataCacheKey {
  std::string Get() const { return HostAdapter::getInstance().getDataCache(name); }
  int GetInt() const { return ToInt(Get()).value_or(0); }
  int64_t GetInt64() const { return ToInt64(Get()).value_or(0); }
  bool IsTrue() const { return Get() == "true"; }

  void Set(std::string_view text) const { HostAdapter::getInstance().setDataCache(name, text); }
  void Set(int64_t number) const { HostAdapter::getInstance().setDataCache(name, number); }
  void SetFlag(bool flag) const { Set(flag ? "true" : "false"); }

  const char* name;
};

namespace SessionKey {

// The verified account.
inline constexpr DataCacheKey PRVE_ACCOUNT_NAME{"PRVE_ACCOUNT_NAME"};
inline constexpr DataCacheKey PRVE_PLAT_ACCOUNT_TYPE{"PRVE_PLAT_ACCOUNT_TYPE"};
inline constexpr DataCacheKey PRVE_PLAT_FCM{"PRVE_PLAT_FCM"};
inline constexpr DataCacheKey PRVE_PLAT_LOGIN_TIME{"PRVE_PLAT_LOGIN_TIME"};
// This one is a secret of the host, which never reaches the disk.
inline constexpr char PRVE_PLAT_SESSION_KEY[] = "PRVE_PLAT_SESSION_KEY";

// The server and the role.
inline constexpr DataCacheKey PRVE_SRVER_ID{"PRVE_SRVER_ID"};
inline constexpr DataCacheKey MERGE_ID{"MERGE_ID"};
inline constexpr DataCacheKey SET_NOW_ROLE{"SET_NOW_ROLE"};
inline constexpr DataCacheKey SET_NOW_ROLE_NAME{"SET_NOW_ROLE_NAME"};
inline constexpr DataCacheKey LAST_SELECT_ROLE{"LAST_SELECT_ROLE"};

// Flags.
inline constexpr DataCacheKey IS_RECONNECT_ING{"IS_RECONNECT_ING"};
inline constexpr DataCacheKey QUICK_RECONNECT{"QUICK_RECONNECT"};
inline constexpr DataCacheKey IS_RESELECTROLE{"IS_RESELECTROLE"};  // The reconnect ends at the role selection.
inline constexpr DataCacheKey HAS_OPEN_NOTICE{"HAS_OPEN_NOTICE"};

// A switch to a cross server: its id, name, address and port joined by "##", and the ids of the home server.
inline constexpr DataCacheKey CROSS_SERVER_INFO{"CROSS_SERVER_INFO"};
inline constexpr DataCacheKey CROSS_BEFORE_ID{"CROSS_BEFORE_ID"};
inline constexpr DataCacheKey CROSS_BEFORE_MERGE_ID{"CROSS_BEFORE_MERGE_ID"};

// The auto-play that was running, and the scene in which it resumes.
inline constexpr DataCacheKey GUA_JI_TYPE{"GUA_JI_TYPE"};
inline constexpr DataCacheKey SCENE_ID{"SCENE_ID"};

}  // namespace SessionKey
}  // namespace tavo
