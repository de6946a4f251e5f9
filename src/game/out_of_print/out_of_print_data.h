// The out-of-print packs: one-time packs that a role buys once each when its noble VIP level reaches the pack's
// need. One bit a pack says whether it was bought; the packs are grouped by gift type for the baby gift page.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "base/handle.h"
#include "base/singleton.h"
#include "config/award.h"
#include "protocolcommon/item_record.h"

namespace tavo {

struct SCOutOfPrintInfo;

namespace GameCondType {
inline constexpr char OutOfPrint[] = "OutOfPrint";
}  // namespace GameCondType

// An unbought pack as the baby gift page shows it.
struct BabyGiftPack {
  int index = 0;  // the pack's number, from 1
  int need_diamond_lv = 0;
  std::vector<ItemDataWrapper> award;
  std::vector<Consume> consumes;
  int sign = 0;
  int64_t per = 0;
  int64_t Price() const { return consumes.empty() ? 0 : consumes.front().count.value_or(0); }
};

struct BabyGiftGroup {
  int num = 0;
  int gift_type = 0;
  std::string name;
  bool active = false;  // some pack of it is bought
  std::vector<BabyGiftPack> packs;
};

class OutOfPrintData : public EventProtocol, public Singleton<OutOfPrintData> {
 public:
  static constexpr Event<const std::vector<int>&> INFO_CHANGE{"INFO_CHANGE"};

  OutOfPrintData();
  ~OutOfPrintData();

  void SetOutOfPrintInfo(const SCOutOfPrintInfo& message);
  // By pack number from 1 at position number − 1: 1 bought, 0 not; empty before the first message.
  const std::vector<int>& GetOutOfPrintBuyTag() const { return buy_tag_; }
  bool IsBought(int pack) const;
  // The lowest pack not bought; 1 when there is none.
  int GetCurPage() const;
  bool GetOutOfPrint() const { return out_of_print_; }
  // Whether the baby gift page may open.
  static bool GetIsOpen();
  // The groups of packs by gift type, in gift-type order.
  std::vector<BabyGiftGroup> SetBabyGiftData() const;
  static int PackCount();

 private:
  std::vector<int> buy_tag_;
  bool out_of_print_ = false;
  HandleSet handles_;
};

}  // namespace tavo
