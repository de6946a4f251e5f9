/*
 * Holds which one-time packs the role has bought, and derives from it the global OutOfPrint
 * condition, the page to start on and the grouped offer of the baby gift page. SetOutOfPrintInfo
 * rebuilds the state from the server's bits, then tells listeners and conditions; the queries only
 * read. Until the first message the tag list is empty, so readers must cope with packs it does not
 * cover.
 */
#include "game/out_of_print/out_of_print_data.h"

#include <algorithm>

#include "base/claim_flags.h"
#include "config/welfare_cfg.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/tip_hub.h"
#include "game/common/view_def.h"
#include "game/item/item_data.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol/protocol_220_welfare.h"

namespace tavo {
namespace {

constexpr char kFallbackCond[] = "CondId137";

const std::vector<OutOfPrintPack>& Packs() { return Config(JueBanQiangGouConfig).JBQGAwards; }

}  // namespace

OutOfPrintData::OutOfPrintData() {
  handles_.Add(GameCondMgr::Instance().ResgisterCheckFunc(
      GameCondType::OutOfPrint, [](const Value&) { return Find() && Find()->out_of_print_; }));
  handles_.Add(TipHub::Answers().Add(TipHub::TipAsk::GiftsOnOffer,
                                     [](const ItemDataWrapper&, const ItemConfig&) { return GetIsOpen(); }));
}

OutOfPrintData::~OutOfPrintData() = default;

// Packs after the 32nd are left out of the tags and of the offer alike.
int OutOfPrintData::PackCount() { return std::min<int>(static_cast<int>(Packs().size()), 32); }

void OutOfPrintData::SetOutOfPrintInfo(const SCOutOfPrintInfo& message) {
  // Pack i was bought at bit i − 1.
  ClaimFlags bought;
  bought.Set(message.buy_tag);
  buy_tag_.clear();
  out_of_print_ = false;
  // With three packs and a buy_tag of 5, bits 0 and 2 are set: the tags become {1, 0, 1}, and
  // out_of_print_ is true because pack 2 is still for sale.
  for (int pack = 1; pack <= PackCount(); ++pack) {
    buy_tag_.push_back(bought.Has(pack) ? 1 : 0);
    out_of_print_ |= !bought.Has(pack);
  }
  DispatchEvent(INFO_CHANGE, buy_tag_);
  GameCondMgr::Instance().CheckCondType(GameCondType::OutOfPrint);
}

bool OutOfPrintData::IsBought(int pack) const {
  // A pack beyond the tags counts as not bought, which covers numbers out of range as well as the
  // time before the first message.
  return pack >= 1 && pack <= std::ssize(buy_tag_) && buy_tag_[static_cast<size_t>(pack - 1)] != 0;
}

int OutOfPrintData::GetCurPage() const {
  for (int pack = 1; pack <= std::ssize(buy_tag_); ++pack) {
    if (buy_tag_[static_cast<size_t>(pack - 1)] == 0) return pack;
  }
  return 1;
}

bool OutOfPrintData::GetIsOpen() {
  // The view's own condition decides; the fallback serves only when the view names none.
  const std::string& cond = ViewDef("LimitPreferential#BabyGift").v_open_cond;
  return GameCondMgr::Instance().GetValue(cond.empty() ? kFallbackCond : cond);
}

std::vector<BabyGiftGroup> OutOfPrintData::SetBabyGiftData() const {
  std::vector<BabyGiftGroup> groups;
  // The returned reference holds only until the next new group, since emplace_back may move the
  // vector; the loop below uses it within one pass.
  const auto group_of = [&groups](int type) -> BabyGiftGroup& {
    for (BabyGiftGroup& group : groups) {
      if (group.gift_type == type) return group;
    }
    return groups.emplace_back(BabyGiftGroup{.gift_type = type});
  };
  const auto& packs = Packs();
  for (int pack = 1; pack <= PackCount(); ++pack) {
    const OutOfPrintPack& row = packs[static_cast<size_t>(pack - 1)];
    const bool known = pack <= std::ssize(buy_tag_);
    BabyGiftGroup& group = group_of(row.gift_type);
    // A pack not bought is offered; a bought one, or any before the first message, only marks its group.
    if (!known || buy_tag_[static_cast<size_t>(pack - 1)] != 0) {
      group.active = true;
      continue;
    }
    if (group.name.empty()) group.name = row.name;
    BabyGiftPack offer{.index = pack, .need_diamond_lv = row.needDiamondLv, .consumes = row.consume, .per = row.per};
    for (const Award& award : row.award) {
      if (auto item = ItemData::InitItemDataByCfg(award)) offer.award.push_back(std::move(*item));
    }
    group.packs.push_back(std::move(offer));
  }
  std::ranges::stable_sort(groups, {}, &BabyGiftGroup::gift_type);
  return groups;
}

}  // namespace tavo
