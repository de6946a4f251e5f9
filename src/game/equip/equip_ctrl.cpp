/*
 * Keeps the main role's worn equipment in step with the server and lets the shared parts of the
 * game ask about it. Server messages go into the data store held here, and the reminder is
 * recounted after a list, a put-on or a take-off. The constructor hands callbacks to the tip, role
 * page and wear offer hubs; these read the store and send requests. A request changes nothing
 * locally: the store moves only when the server's message comes back. Trial pieces are noticed on
 * the same path, and a timer quest watches for their end.
 */
#include "game/equip/equip_ctrl.h"

#include <algorithm>

#include "base/log.h"
#include "base/timer_quest.h"
#include "base/value.h"
#include "game/common/common_consts.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_role_data_init_event_type.h"
#include "game/common/remind_manager.h"
#include "game/common/role_pages.h"
#include "game/common/tip_hub.h"
#include "game/common/tip_places.h"
#include "game/common/view_def.h"
#include "game/common/wear_offers.h"
#include "game/equip/equip_view.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "manager/audio_manager.h"
#include "protocolcommon/protocol/protocol_207_equip.h"
#include "protocolcommon/protocol/protocol_67.h"
#include "protocolcommon/protocol/protocol_7.h"

namespace tavo {
namespace {

// The bound itself is excluded: a role of level 79 is still dressed automatically, one of level 80
// is not.
constexpr int kAutoReplaceBelowLevel = 80;
constexpr int kActionsPlace = 70;
constexpr int kWearCheckPlace = 10;

// Ordinary pieces are taken off by series, killing-god pieces by position. The position is looked
// up in the store, and when the series is not worn there, nothing is sent.
void TakeOffWorn(const ItemDataWrapper& item, const ItemConfig& config) {
  if (!ItemData::IsShashenEquip(config.type)) return EquipCtrl::SendTakeOffEquip(item.series);
  if (const auto slot = EquipData::Instance().GetShashenSlotBySeries(item.series))
    EquipCtrl::SendTakeOffShashenEquip(*slot);
}

// What the item tip's buttons do with the main role's own equipment.
bool EquipPress(const TipPress& press) {
  using enum TipHandle;
  using enum EquipTip;
  const ItemDataWrapper& item = press.item;
  EquipData& worn = EquipData::Instance();
  switch (press.handle) {
    case HANDLE_EQUIP:
      // The server refuses a piece that the role may not wear without a word, so the tip says why and sends nothing.
      if (ItemData::IsBaseEquipType(press.config.type) && !EquipData::CanEquip(item, {}, true)) return true;
      if (ItemData::IsBaseEquipType(press.config.type)) {
        // A piece that beats nothing can still be put on by hand: the lookup then gives none, and
        // the default BetterEquip sends it to the left hand.
        EquipCtrl::FitOutEquip(item, worn.GetIsBetterEquip(item).value_or(BetterEquip()).hand_pos);
      } else if (ItemData::IsHaoEquip(item.item_id)) {
        // The store answers with a slot here, while the request wants a hand, so the slot is
        // converted first.
        EquipCtrl::FitOutEquip(item, EquipData::GetEquipHandPos(worn.GetFreeHandPosByType(press.config.type)));
      } else if (press.config.type == ItemType::itGlove) {
        // The glove has no choice of hand, so the default seat goes out with the request.
        EquipCtrl::SendFitOutEquip(item.series);
      } else {
        return false;
      }
      return true;
    case HANDLE_TAKEOFF:
      // A worn piece may be a killing-god one and needs the choice made in TakeOffWorn. From the
      // other two places the piece is taken off by its series.
      if (press.FromWorn()) {
        TakeOffWorn(item, press.config);
      } else if (press.from == FROM_ROlE_CHUANG_SHI || press.from == FROM_ROlE_NEWREXUE_EQUIP) {
        EquipCtrl::SendTakeOffEquip(item.series);
      } else {
        return false;
      }
      return true;
    // The handed-down pieces have no compose or decompose page: their tips' put-in and take-out do nothing.
    default: return false;
  }
}

bool IsTrialPiece(const ItemDataWrapper& item) { return item.item_id >= 2093 && item.item_id <= 2095; }

// Works on the type's number: 28 gives the weapon sound, 29 the clothing sound, 30 the accessory
// sound. A number in none of the lists, such as 5, stays silent.
std::optional<int> PutOnSound(ItemType type) {
  constexpr int kPutOnAccessory = 64;
  const auto among = [number = static_cast<int>(type)](std::initializer_list<int> types) {
    return std::ranges::count(types, number) > 0;
  };
  if (among({1, 14, 28, 121})) return AudioEffect::PutOnWuqi;
  if (among({2, 12, 29, 120})) return AudioEffect::WearEquip;
  if (among({3, 4, 6, 7, 8, 9, 30, 31, 32, 33, 34, 35})) return kPutOnAccessory;
  return std::nullopt;
}

// One notice view serves both moments of a trial: "change_btn1" when the second piece is put on,
// "change_btn" when the time is up. It is opened first and then flushed with the look as the key.
void ShowTrialNotice(const std::string& look) {
  ViewNode& notice = ViewDef("TaskEquipTiYanGuide");
  notice.Open();
  notice.Flush(0, look, Value::Object({{"index", 1}}));
}

// A number that is no position would reach the role panel as one.
bool IsShashenPosition(int slot, std::string_view message) {
  if (EquipData::GetTypeByShashenSlot(slot)) return true;
  Log("[EquipCtrl] {} names the killing-god position {}, which does not exist; it is ignored", message, slot);
  return false;
}

}  // namespace

EquipCtrl::EquipCtrl() {
  RegisterProtocol(*this, &EquipCtrl::OnEquipList);
  RegisterProtocol(*this, &EquipCtrl::OnOneEquip);
  RegisterProtocol<SCDelOneEquip>([this](const auto& gone) { data_.DelOneEquip(gone.series); });
  RegisterProtocol<SCTakeOffOneEquip>([this](const auto& taken) {
    data_.TakeOffOneEquip(taken.series);
    // The count has to follow the change in the store, because the reminder's check reads the
    // store.
    RecountRemind(RemindName::BestEquip);
  });
  RegisterShashenProtocols();
  RegisterTipParts();
  RegisterRolePages();
  RegisterWearOffers();

  // The reminder is on as soon as one slot's best piece is still in the bag. The check compares no
  // scores itself; GetBestEquipList has already done that.
  Own(RemindManager::Instance().RegisterCheckRemind(RemindName::BestEquip, [this] {
    return std::ranges::any_of(data_.GetBestEquipList(), [](const auto& entry) { return entry.second.IsInBag(); });
  }));
  // Asking only now means that the role's info has arrived before the list does, and
  // AutoReplaceEquip reads the role's level while handling that list.
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [] { SendGetOwnEquipInfo(); });
}

void EquipCtrl::RegisterRolePages() {
  constexpr int kPlace = 10;
  Own(RolePages::Add(kPlace,
                     {.link = "Role#RoleInfoList#Intro", .make = [] { return std::make_unique<EquipIntroView>(); }}));
  // The role info page's strip shows the kill-array slots.
  Own(RolePages::Slots().Add(kPlace, [this](int slot) -> std::optional<RolePages::Slot> {
    // Every slot gets an answer. An empty one gives a Slot with a null piece, not none.
    const ItemRef worn = data_.GetEquipDataBySolt(slot);
    return RolePages::Slot{.piece = worn,
                           .better = EquipData::FindBetterInBag(EquipData::GetTypeByEquipSlot(slot), worn) != nullptr};
  }));
}

// Two halves of one offer: the first callback judges whether a new piece is worth offering, the
// second puts it on when the offer is taken.
void EquipCtrl::RegisterWearOffers() {
  constexpr int kPlace = 10;
  Own(WearOffers::Betters().Add(kPlace,
                                [this](const ItemDataWrapper& item, const ItemConfig& config) -> std::optional<bool> {
                                  if (!ItemData::IsBaseEquipType(config.type) && config.type != ItemType::itSpecialRing)
                                    return std::nullopt;
                                  // With kIgnoreAll, level, circle, gender and the other listed
                                  // conditions do not count, so the answer is about the score and
                                  // not about whether the role can wear the piece today.
                                  return data_.GetIsBetterEquip(item, EquipData::kIgnoreAll).has_value();
                                }));
  Own(WearOffers::Wearers().Add(kPlace, [this](const ItemDataWrapper& item, const ItemConfig& config) {
    if (ItemData::IsBaseEquipType(config.type)) {
      // The hand is worked out when the offer is taken, since the worn pieces may have changed
      // after it was made. Without a better slot the left hand is used.
      const auto better = data_.GetIsBetterEquip(item);
      FitOutEquip(item, better ? better->hand_pos : EQUIP_HAND_POS::LEFT);
      return true;
    }
    if (config.type != ItemType::itGlove) return false;
    SendFitOutEquip(item.series);
    return true;
  }));
}

void EquipCtrl::RegisterTipParts() {
  using TipHub::TipAsk;
  Own(TipHub::ComparedPieces().Add(
      TipPlace::ComparedPieces::WornEquipment,
      [this](const ItemDataWrapper& item, const ItemConfig&, EquipTip) -> std::optional<ItemRef> {
        // None means that the piece is of a kind not handled here. A null reference from
        // WornInSlotOf means that the kind is known but there is nothing to compare with.
        if (!ItemData::IsBaseEquipType(item.type) && !ItemData::IsShaShenEquip(item.item_id) &&
            !ItemData::IsHaoEquip(item.item_id)) {
          return std::nullopt;
        }
        return data_.WornInSlotOf(item);
      }));
  Own(TipHub::Actions().Add(kActionsPlace, EquipPress));
  Own(TipHub::WornSlots().Add(ReplaceShowType::BasicEquipment,
                              [this](ItemSeries series) { return data_.GetSlotBySeries(series); }));
  Own(TipHub::WornSlots().Add(ReplaceShowType::ShashenEquip,
                              [this](ItemSeries series) { return data_.GetShashenSlotBySeries(series); }));
  using enum ReplaceShowType;
  // `tell` becomes CanEquip's `show_tip`, so the caller decides whether the player hears the
  // reason for a refusal.
  Own(TipHub::WearChecks().Add(
      kWearCheckPlace, [](const ItemDataWrapper& item, bool tell) { return EquipData::CanEquip(item, {}, tell); }));
  Own(TipHub::ReplaceWornPieces().Add(BasicEquipment, [this](int slot) { return data_.GetEquipDataBySolt(slot); }));
  Own(TipHub::ReplaceWornPieces().Add(ShashenEquip, [this](int slot) { return data_.GetShashenEquip(slot); }));
  Own(TipHub::ReplaceCandidateLists().Add(BasicEquipment,
                                          [](int slot, std::optional<int>, const TipHub::BagPieces& bag) {
                                            // A basic slot filters the bag by type alone; the
                                            // killing-god positions below need the subtype as
                                            // well.
                                            return bag(EquipData::GetTypeByEquipSlot(slot), std::nullopt);
                                          }));
  Own(TipHub::ReplaceCandidateLists().Add(ShashenEquip, [](int slot, std::optional<int>, const TipHub::BagPieces& bag) {
    const auto kind = EquipData::GetTypeByShashenSlot(slot);
    // A number that is no position gives an empty list, so `kind` is never read without a value.
    return kind ? bag(kind->type, kind->stype) : std::vector<ItemDataWrapper>();
  }));
  Own(TipHub::ReplaceWearers().Add(BasicEquipment, [](const ItemDataWrapper& item, int slot) {
    SendFitOutEquip(item.series, EquipData::GetEquipHandPos(slot));
  }));
  Own(TipHub::ReplaceWearers().Add(ShashenEquip, [](const ItemDataWrapper& item, int slot) {
    SendFitOutShashenEquip(item.series, EquipData::GetShashenEquipHandPos(slot));
  }));
  Own(TipHub::Answers().Add(TipAsk::KeptOn, [](const ItemDataWrapper&, const ItemConfig& config) {
    return EquipData::CannotTakeOffEquip(config.type);
  }));
  Own(TipHub::Answers().Add(TipAsk::Limited, [](const ItemDataWrapper&, const ItemConfig& config) {
    return EquipData::CheckHasLimit(config);
  }));
}

// Slot and piece are optional in the single messages. One that lacks a needed field is dropped
// silently, while one with an unknown position is dropped with a log line.
void EquipCtrl::RegisterShashenProtocols() {
  RegisterProtocol<SCFitOutShashenEquip>([this](const auto& put_on) {
    if (put_on.slot && put_on.equip && IsShashenPosition(*put_on.slot, "SCFitOutShashenEquip"))
      data_.SetShashenEquip(*put_on.slot, std::make_shared<ItemDataWrapper>(*put_on.equip));
  });
  RegisterProtocol<SCTakeOffShashenEquip>([this](const auto& taken) {
    if (taken.slot && IsShashenPosition(*taken.slot, "SCTakeOffShashenEquip"))
      data_.SetShashenEquip(*taken.slot, nullptr);
  });
  RegisterProtocol<SCShashenEquipList>([this](const auto& all) {
    // The list is built aside and then replaces the old one whole, so a position that the message
    // leaves out ends up empty. A bad row costs only itself, and if a position comes twice, the
    // later row stays.
    EquipData::Worn list;
    for (const ShashenPiece& piece : all.equip_list) {
      if (IsShashenPosition(piece.slot, "SCShashenEquipList"))
        list[piece.slot] = std::make_shared<ItemDataWrapper>(piece.equip);
    }
    data_.SetShashenList(std::move(list));
  });
}

void EquipCtrl::SendGetOwnEquipInfo() { Send(CSGetOwnEquipInfo{}); }

void EquipCtrl::SendFitOutEquip(ItemSeries series, int seat) { Send(CSFitOutEquipReq{.series = series, .seat = seat}); }

void EquipCtrl::SendTakeOffEquip(ItemSeries series) { Send(CSTakeOffEquip{.series = series}); }

void EquipCtrl::SendFitOutShashenEquip(ItemSeries series, int hand_pos) {
  Send(CSFitOutShashenEquipReq{.series = series, .hand_pos = hand_pos});
}

void EquipCtrl::SendTakeOffShashenEquip(int slot) { Send(CSTakeOffShashenEquipReq{.slot = slot}); }

void EquipCtrl::AutoReplaceEquip() const {
  if (RoleData::Instance().GetLevel() >= kAutoReplaceBelowLevel) return;
  for (const auto& [slot, entry] : data_.GetBestEquipList()) {
    // IsInBag also protects the dereference: an empty slot without a candidate holds two null
    // references, which are equal, and is skipped.
    if (entry.IsInBag()) FitOutEquip(*entry.best_equip_data, EquipData::GetEquipHandPos(slot));
  }
}

void EquipCtrl::OnEquipList(const SCEquipList& message) {
  data_.SetDataList(message.equip_list);
  Fire(MainRoleDataInitEventType::EQUIP_DATA);
  // Must come after SetDataList, because the best pieces are found by comparing the bag with what
  // the store says is worn.
  AutoReplaceEquip();
  if (const auto trial = std::ranges::find_if(message.equip_list, IsTrialPiece); trial != message.equip_list.end()) {
    // Set before the watch starts, as the watch reads this field on each run. Only the first trial
    // piece in the list counts.
    trial_end_ = trial->use_time;
    // The event goes out only when this call started the watch, so a second list from the server
    // does not repeat it.
    if (WatchTrial()) Fire(TIYAN_SHEN_BIn_EVENT::TIYAN_SKILL_TiME, *trial);
  }
  RecountRemind(RemindName::BestEquip);
}

void EquipCtrl::OnOneEquip(const SCOneEquip& message) {
  const ItemDataWrapper& piece = message.equip;
  data_.PutOnEquip(piece);
  if (const std::optional<int> sound = PutOnSound(piece.type)) AudioManager::Instance().PlayEffect(*sound);
  if (IsTrialPiece(piece)) {
    // A later trial piece moves the end even while the watch is running, since the watch keeps no
    // copy of the time.
    trial_end_ = piece.use_time;
    WatchTrial();
    // Counts put-on messages for trial pieces over the controller's life. The first shows nothing,
    // the second brings the notice and the event, and the third and later ones pass without
    // either.
    if (++trial_pieces_put_on_ == 2) {
      ShowTrialNotice("change_btn1");
      Fire(TIYAN_SHEN_BIn_EVENT::TIYAN_SKILL_TiME, piece);
    }
  }
  RecountRemind(RemindName::BestEquip);
}

bool EquipCtrl::WatchTrial() {
  // The exchange sets the flag and returns its old value in one step, so only the first call gets
  // past this line.
  if (std::exchange(is_trial_watched_, true)) return false;
  trial_watch_ = GlobalTimerQuest().AddRunQuest(
      [this] {
        // A piece without an end is no trial that runs out.
        if (trial_end_ == 0 || trial_end_ == COMMON_CONSTS::SERVER_TIME_OFFSET) return;
        // With an end of 1000 the watch waits at server time 999 and goes on at 1000.
        if (static_cast<double>(trial_end_) > TimeCtrl::GetServerTime()) return;
        // Dropping the handle ends the quest, so the notice comes once. The flag stays set, and no
        // later trial piece starts another watch.
        trial_watch_ = {};
        ShowTrialNotice("change_btn");
      },
      1);
  return true;
}

}  // namespace tavo
