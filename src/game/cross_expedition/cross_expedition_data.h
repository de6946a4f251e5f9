// The cross-server expedition: the standings of the arena and the ice-and-fire battlefield, and the magic equipment.
#pragma once

#include <map>

#include "base/singleton.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"
#include "game/equip/equip_data.h"
#include "protocolcommon/protocol/protocol_250_cross_arena.h"

namespace tavo {

enum class MagicEquipKind { Synthesis = 1, Enchantment = 2 };

struct MagicEquipRow {
  std::string name;
  int item_id = 0;  // the item that the tip shows
  int circle = 0;
  AttrList attrs;
};

// The standings of one battle.
struct CrossBattleData {
  std::vector<CrossRankEntry> zy_rank_data;
  std::map<int, CrossCampEntry> zy_data;  // by camp id
};

class CrossExpeditionData : public BaseData, public Singleton<CrossExpeditionData> {
 public:
  // Adds what magic equipment shows to the item tip.
  CrossExpeditionData();

  static constexpr Event<> CROSS_DATA{"cross_data"};
  // The kinds of battle.
  static constexpr int kArena = 1;
  static constexpr int kBinghuo = 2;

  // By kind of battle; empty before the first standings.
  static const std::map<int, CrossBattleData>& GetCrossData();
  void SetCrossData(const SCCrossBattleData& message);
  // TODO(game/cross_expedition): the winner's countdown once the battle has a winner.
  // Seconds left of the battle, 0 before its standings.
  static double GetFbRemindTime();
  // The main role's camp in the standings of the battle of the current scene; 1 when it is not listed.
  static int GetZhenyingId();

  // TODO(game/cross_expedition): the number of magic-equipment slots of the synthesis table.
  static int GetMagicEquipSlotCount() { return 0; }
  // TODO(game/cross_expedition): the orders (Synthesis) or enchant levels (Enchantment) of the slots, by slot from 1.
  static const std::map<int, int>& GetMagicEquipData(MagicEquipKind) {
    static const std::map<int, int> none;
    return none;
  }
  // TODO(game/cross_expedition): the row of a slot's order or enchant level, both from 1.
  static const MagicEquipRow* GetMagicEquipCfg(MagicEquipKind, int /*slot*/, int /*level*/) { return nullptr; }
  // A piece that is not made yet shows its first order.
  static const MagicEquipRow* GetSynthesisRow(const MagicEquipInfo& piece) {
    return GetMagicEquipCfg(MagicEquipKind::Synthesis, piece.slot, std::max(piece.order, 1));
  }
  // TODO(game/cross_expedition): the suit that the piece belongs to.
  static SuitData GetMagicSuitData(const MagicEquipInfo&) { return {}; }
  // TODO(game/cross_expedition): the suit of the selected slot's group, by the page that is open.
  static SuitData GetMagicSuitData() { return {}; }

  // TODO(game/cross_expedition): select a slot in the window of the magic equipment.
  static void SetMagicEquipSelectSlot(int /*slot*/) {}

 private:
  std::map<int, CrossBattleData> battles_;
  double end_time_ = 0;  // on the game clock
};

}  // namespace tavo
