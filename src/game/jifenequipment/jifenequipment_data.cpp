/*
 * Keeps the exchange notices newest first, replaced as a whole list or extended by one.
 */
#include "game/jifenequipment/jifenequipment_data.h"

namespace tavo {

void JiFenEquipmentData::SetExchangeInfo(const std::vector<ExchangeNotice>& list) {
  info_.clear();
  for (const ExchangeNotice& notice : list) info_.push_front(notice);
  if (info_.size() > kMaxNotices) info_.resize(kMaxNotices);
}

void JiFenEquipmentData::SetAddExchangeInfo(const ExchangeNotice& info) {
  info_.push_front(info);
  // One push exceeds the limit by one at most, so one pop restores it.
  if (info_.size() > kMaxNotices) info_.pop_back();
}

}  // namespace tavo
