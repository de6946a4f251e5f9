// The mystery gift bag that the server offers a role for the day: its type, grade and award index, and the purchases
// made and allowed.
#pragma once

#include "base/event.h"
#include "base/singleton.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"

namespace tavo {

struct MysteryBagGrade;
struct MysteryBagRow;

class MysteryGiftBagData : public BaseData, public Singleton<MysteryGiftBagData> {
 public:
  static constexpr Event<> DATA_CHANGE{"data_change"};

  void SetData(const SCMysteryGiftBagInfo& message);
  const SCMysteryGiftBagInfo& GetData() const { return data_; }
  // Whether a purchase is left today.
  bool HasPurchaseLeft() const { return data_.type_id != 0 && data_.times_1 < data_.times_2; }
  // The grade and the bag's row of the table; null when missing.
  const MysteryBagGrade* Grade() const;
  const MysteryBagRow* Row() const;

 private:
  SCMysteryGiftBagInfo data_;
};

}  // namespace tavo
