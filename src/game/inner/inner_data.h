// Inner power: the inner level that the server raises, in layers of eleven levels, and the three aptitude-pill slots
// whose counts it reports, capped by the level. Two red dots: a level can be raised, and a pill can be injected.
#pragma once

#include <map>
#include <optional>

#include "base/singleton.h"
#include "config/inner_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "protocolcommon/item_type.h"

namespace tavo {

namespace RemindName {
inline constexpr char InnerLevelCanUp[] = "InnerLevelCanUp";
inline constexpr char InnerEquip[] = "InnerEquip";
}  // namespace RemindName

namespace GameCondType {
inline constexpr char InnerLevel[] = "InnerLevel";  // whether the inner equipment is worn
}  // namespace GameCondType

class BagNotice;

class InnerData : public BaseData, public Singleton<InnerData> {
 public:
  // The slot, its new count and its old one.
  static constexpr Event<int, int, int> EQUIP_CHANGE{"equip_change"};
  static constexpr int STAGE_NUM = 10;  // a layer has STAGE_NUM + 1 levels
  enum InnerEquipPos { ShaYuDanPos = 0, BloodYaDanPos = 1, ChiHuangDanPos = 2 };
  static constexpr int InnerEquipPosMax = ChiHuangDanPos;

  InnerData();

  void SetEquipNum(int slot, int count);
  int GetEquipNum(int slot) const;
  // The pills a slot may hold at the current level, and at the last.
  static int GetEquipCurMaxNum();
  static int GetEquipMaxNum();
  bool GetCanEquipDataInBag(int slot) const;
  static std::vector<ItemType> GetConsumeItemTypeList();
  static ItemType PillType(int slot);
  // The pill item of a slot; 0 when the table has none.
  static int GetPillId(int slot);

  static AttrList GetOneEquipAttr(int slot, int count);
  AttrList GetAllEquipAttr() const;
  static AttrList GetInnerAttr();
  static AttrList GetInnerNextAttr();
  static AttrList GetShowInnerAttr();
  AttrList GetAllAttrs() const;
  AttrList GetShowAllAttrs() const;
  AttrList GetAllNextAttrs() const;

  static int GetLevel();
  static int GetChongNum();
  static bool IsMaxLevel();
  static bool IsNotAct() { return GetLevel() == 0; }
  static bool GetStateIsAct(int stage);
  static double GetExpPercent();
  static int64_t GetBindCoinConsumeNum();
  // The record of `level` in the table of `prof` (the role's by default); nothing when missing.
  static std::optional<InnerLevelRow> GetInnerCfg(int level, std::optional<int> prof = {});
  static std::optional<InnerLevelRow> GetNextCfg() { return GetInnerCfg(GetLevel() + 1); }
  std::optional<int> GetInnerConsumeId() const { return consume_id_; }
  static bool IsActEquip();

  int GetInnerLevelCanUpRemind();
  int GetInnerEquipRemind() const;
  // Whether a bag change may change either red dot.
  bool Concerns(const BagNotice& notice) const;

 private:
  std::map<int, int> equip_num_;
  std::optional<int> consume_id_;
};

}  // namespace tavo
