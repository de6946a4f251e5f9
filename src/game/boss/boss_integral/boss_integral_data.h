// The crest slots: their levels, what the next level of each costs, the attributes they give, and the red dot.
#pragma once

#include "base/singleton.h"
#include "config/boss_cfg.h"
#include "game/common/base_data.h"
#include "protocolcommon/protocol/protocol_223_boss.h"

namespace tavo {

namespace RemindName {
inline constexpr char IntegerBoss[] = "IntegerBoss";
}

class BossIntegralData : public BaseData, public Singleton<BossIntegralData> {
 public:
  static constexpr Event<> GET_CREST_INFO{"get_crest_info"};
  static constexpr Event<int> CREST_UP_LEVEL{"crest_up_level"};
  static constexpr int kSlots = 4;

  struct Property {
    int slot = 0;
    int level = 0;
    int64_t next_level = 0;  // the energy of the next level; 0 at the top
  };

  BossIntegralData();

  void SetCrestInfo(const SCCrestInfo& message);
  // A level that is not above the one held is ignored.
  void SetCrestSlotLevel(const SCUpCrestSlotResult& message);

  const std::vector<Property>& GetPropertyList();
  int GetSlotLevel(int slot) const;
  // Of the slot's level for the role's profession; a level that gives nothing shows level 1's with value 0.
  static std::vector<TypedAttr> GetPropertyAttrBySlot(int slot, int level, int prof);
  std::vector<TypedAttr> GetPropertyAttr() const;
  // Whether a slot's next level costs no more than the role's energy.
  bool CanUpCrestLevel();

 private:
  void Rebuild();

  std::map<int, int> crest_info_;
  std::optional<std::vector<Property>> property_list_;
};

}  // namespace tavo
