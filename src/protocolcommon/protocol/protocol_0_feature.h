// System 0: the NPC dialog and the small features that have no system of their own.
#pragma once

#include "protocolcommon/item_series.h"
#include "protocolcommon/protocol.h"

namespace tavo {

// The NPC dialog.

struct CSNpcTalkReq : Protocol<CSNpcTalkReq, 0, 5> {
  ObjId obj_id = 0;
  std::string func_name;
  void Fields(auto& wire) { wire(obj_id, func_name); }
};

struct CSClickNpcTalkReq : Protocol<CSClickNpcTalkReq, 0, 6> {
  ObjId obj_id = 0;
  int index = 0;
  int msg_id = 0;
  void Fields(auto& wire) { wire(obj_id, U8(index), msg_id); }
};

struct SCNpcTalkAck : Protocol<SCNpcTalkAck, 0, 11> {
  int is_open = 0;  // 0 closes the dialog.
  ObjId obj_id = 0;
  int dialog_type = 0;
  std::string talk_str;
  void Fields(auto& wire) {
    wire(U8(is_open), obj_id, U8(dialog_type));
    if (is_open != 0) wire(talk_str);
  }
};

// Inner power.

struct CSInnerUpReq : Protocol<CSInnerUpReq, 0, 8> {};

struct CSInnerEquip : Protocol<CSInnerEquip, 0, 9> {
  ItemSeries series;
  void Fields(auto& wire) { wire(series); }
};

struct CSInnerOneKeyUpReq : Protocol<CSInnerOneKeyUpReq, 0, 21> {};

struct SCInnerEquipResult : Protocol<SCInnerEquipResult, 0, 72> {
  int slot = 0;
  int item_num = 0;
  void Fields(auto& wire) { wire(I8(slot), item_num); }
};

struct SCInnerEquipData : Protocol<SCInnerEquipData, 0, 73> {
  std::vector<int16_t> slot_list;  // The number of items in each slot.
  void Fields(auto& wire) { wire(Counted<int8_t>(slot_list)); }
};

// The cauldron of daily activity.

struct CSShenDingUP : Protocol<CSShenDingUP, 0, 10> {};

struct CSReciverRewardReq : Protocol<CSReciverRewardReq, 0, 12> {
  int rew_index = 0;
  void Fields(auto& wire) { wire(U8(rew_index)); }
};

struct ActiveTask {
  int comtime = 0, protime = 0;
  void Fields(auto& wire) { wire(I8(comtime), I8(protime)); }
};

struct SCActiveData : Protocol<SCActiveData, 0, 74> {
  std::vector<ActiveTask> task_list;
  uint32_t rew_state = 0;  // One bit for each reward.
  void Fields(auto& wire) { wire(Counted<uint8_t>(task_list), rew_state); }
};

struct SCActiveDataChange : Protocol<SCActiveDataChange, 0, 75> {
  int index = 0;                  // From 0.
  int com_num = 0, done_num = 0;  // The new comtime and protime.
  void Fields(auto& wire) { wire(U8(index), U8(com_num), U8(done_num)); }
};

struct SCActivityRewardState : Protocol<SCActivityRewardState, 0, 78> {
  uint32_t receive_state = 0;  // One bit for each reward.
  void Fields(auto& wire) { wire(receive_state); }
};

// The diamond pet.

struct CSActivationDiamondPetReq : Protocol<CSActivationDiamondPetReq, 0, 22> {};

struct CSExcavateMonsterCorpseReq : Protocol<CSExcavateMonsterCorpseReq, 0, 23> {
  ObjId obj_id = 0;
  void Fields(auto& wire) { wire(obj_id); }
};

struct PiggybankEntry {
  int item_type = 0;
  uint32_t money = 0;
  void Fields(auto& wire) { wire(U8(item_type), money); }
};

struct SCDiamondPetInfo : Protocol<SCDiamondPetInfo, 0, 79> {
  int pet_lv = 0, excavate_times = 0;
  uint32_t today_diamond = 0;
  int award_index = 0;                            // The rate award just won.
  uint32_t luck_parm = 0;                         // Bits 0 to 7 are eight luck states.
  ItemSeries luck_parm2, luck_parm3, luck_parm4;  // Eight one-byte counters each.
  int luck_type = 0, luck_index = 0;              // The luck drop just won, 0 for none.
  std::vector<PiggybankEntry> piggybank_list;
  void Fields(auto& wire) {
    wire(U8(pet_lv), U8(excavate_times), today_diamond, U8(award_index), luck_parm, luck_parm2, luck_parm3, luck_parm4,
         U8(luck_type), U8(luck_index), Counted<uint8_t>(piggybank_list));
  }
};

// Task gifts.

struct CSTaskGiftSmallReq : Protocol<CSTaskGiftSmallReq, 0, 24> {
  int gift_index = 0;
  void Fields(auto& wire) { wire(U8(gift_index)); }
};

struct CSTaskGiftBigReq : Protocol<CSTaskGiftBigReq, 0, 25> {};

struct TaskGift {
  int complete_num = 0;
  int rew_state = 0;
  void Fields(auto& wire) { wire(U16(complete_num), U8(rew_state)); }
};

struct SCTaskGiftData : Protocol<SCTaskGiftData, 0, 80> {
  int big_task = 0;  // The index of the current big gift.
  std::vector<TaskGift> task_list;
  void Fields(auto& wire) { wire(U8(big_task), Counted<uint8_t>(task_list)); }
};

// The book tasks of the magic treasure.

struct CSBookTaskReq : Protocol<CSBookTaskReq, 0, 26> {
  int task_index = 0;
  void Fields(auto& wire) { wire(U8(task_index)); }
};

struct CSBookTaskInfoReq : Protocol<CSBookTaskInfoReq, 0, 27> {};

struct BookTask {
  int count = 0;
  int state = 0;
  void Fields(auto& wire) { wire(U16(count), U8(state)); }
};

struct SCBookTaskInfo : Protocol<SCBookTaskInfo, 0, 83> {
  int task_group_id = 0;
  std::vector<BookTask> task_list;
  void Fields(auto& wire) { wire(U8(task_group_id), Counted<uint8_t>(task_list)); }
};

// The gift treasure: a draw and its answer.

struct CSGiftTreasureDrawReq : Protocol<CSGiftTreasureDrawReq, 0, 29> {};

struct SCGiftTreasureDraw : Protocol<SCGiftTreasureDraw, 0, 86> {
  uint32_t times = 0, left_count = 0;
  std::vector<uint16_t> attr_list;
  void Fields(auto& wire) { wire(times, left_count, Counted<uint16_t>(attr_list)); }
};

// The times from which the refill of devil tokens is counted.
struct SCTumoAddTime : Protocol<SCTumoAddTime, 0, 81> {
  int64_t start_time = 0, cross_start_time = 0;
  void Fields(auto& wire) { wire(ServerTime(start_time), ServerTime(cross_start_time)); }
};

// The flag words of the role's titles.
struct SCTitleFlags : Protocol<SCTitleFlags, 0, 84> {
  std::vector<uint32_t> sign_list;
  void Fields(auto& wire) { wire(Counted<uint8_t>(sign_list)); }
};

}  // namespace tavo
