// The server-wide notices of what players took in the points exchange, the newest first and at most fifty. The client
// keeps them as they come and reads nothing of them.
#pragma once

#include <deque>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_204_equip_growth.h"

namespace tavo {

class JiFenEquipmentData : public BaseData, public Singleton<JiFenEquipmentData> {
 public:
  static constexpr size_t kMaxNotices = 50;

  // A second list is reported and takes over from the first.
  JiFenEquipmentData() { TakeInstance(); }

  // Replaces the list: the message's last record comes first.
  void SetExchangeInfo(const std::vector<ExchangeNotice>& list);
  void SetAddExchangeInfo(const ExchangeNotice& info);
  const std::deque<ExchangeNotice>& GetInfo() const { return info_; }

 private:
  std::deque<ExchangeNotice> info_;
};

}  // namespace tavo
