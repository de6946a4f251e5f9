// The diamond pet's levels and luck drops, the legend pets, the piggy bank and the diamond boxes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

struct DiamondPetsTable {
  // An award of a level, with whether the item show presents it when won and whether the corpse shows it.
  struct RateAward {
    Award award;
    int tip = 0;
    std::optional<int> show_type;
    void Fields(TableReader& r) {
      award.Fields(r);
      r.Opt("tip", tip).Opt("show_type", show_type);
    }
  };
  struct Condition {
    int lv = 0;    // The role level; 0 for none.
    int zslv = 0;  // The noble VIP level; 0 for none.
    void Fields(TableReader& r) { r.Opt("lv", lv).Opt("zslv", zslv); }
  };
  struct Level {
    int diamondMax = 0;  // The day's diamonds.
    int limit = 0;       // The day's excavations.
    Condition condition;
    int effect_ui = 1;
    std::vector<RateAward> rateAwards;
    int luckDropLv = 0;
    std::array<int, 2> res_cfg{};  // The UI effects that show the pet from behind and from the front.
    void Fields(TableReader& r) {
      r.Opt("diamondMax", diamondMax)
          .Opt("limit", limit)
          .Opt("condition", condition)
          .Opt("effect_ui", effect_ui)
          .Opt("rateAwards", rateAwards)
          .Opt("luckDropLv", luckDropLv)
          .Opt("res_cfg", res_cfg);
    }
  };
  struct LuckGrade {
    std::vector<Award> awards;  // The first is shown.
    void Fields(TableReader& r) { r.Opt("awards", awards); }
  };
  struct LuckDrop {
    std::string name;
    std::vector<LuckGrade> grade;  // By luck index, from 1.
    void Fields(TableReader& r) { r.Opt("name", name).Opt("grade", grade); }
  };

  std::vector<Level> level;        // From level 1.
  std::vector<LuckDrop> luckDrop;  // By luck type, from 1.
  void Fields(TableReader& r) { r("level", level).Opt("luckDrop", luckDrop); }

  const Level* LevelAt(int lv) const { return lv >= 1 && lv <= std::ssize(level) ? &level[lv - 1] : nullptr; }
};
inline constexpr ServerTable<DiamondPetsTable> DiamondsPetsConfig{"pet/DiamondsPetsConfig"};

struct LegendPetsTable {
  struct Level {
    std::vector<Consume> consumes;  // What reaching this level costs.
    std::vector<TypedAttr> attrs;
    std::string skill_name;
    std::string skill_tips;    // Markup.
    std::vector<int> effects;  // The sixth is the first pet's count limit.
    void Fields(TableReader& r) {
      r.Opt("consumes", consumes)
          .Opt("attrs", attrs)
          .Opt("skill_name", skill_name)
          .Opt("skill_tips", skill_tips)
          .Opt("effects", effects);
    }
  };
  struct Pet {
    int effect_ui = 1;
    int skill_res_id = 0;       // The item icon of its skill; 0 for none.
    std::vector<Level> levels;  // From level 1.
    void Fields(TableReader& r) {
      r.Opt("effect_ui", effect_ui).Opt("skill_res_id", skill_res_id).Opt("levels", levels);
    }

    const Level* LevelAt(int lv) const { return lv >= 1 && lv <= std::ssize(levels) ? &levels[lv - 1] : nullptr; }
  };

  // Pet 1 gives a reward now and then, pet 2 lets the walking pet pick up drops.
  std::vector<Pet> upgradecfg;
  void Fields(TableReader& r) { r("upgradecfg", upgradecfg); }

  const Pet* PetAt(int index) const {
    return index >= 1 && index <= std::ssize(upgradecfg) ? &upgradecfg[index - 1] : nullptr;
  }
};
inline constexpr ServerTable<LegendPetsTable> LegendPetsCfg{"pet/LegendPetsCfg"};

// One item for every started `value` diamonds that the entry at position `indx` holds.
struct PiggyBankRow {
  int indx = 0;
  int value = 0;
  int item_id = 0;
  void Fields(TableReader& r) { r("indx", indx).Opt("value", value).Opt("item_id", item_id); }
};
inline constexpr ServerTable<std::vector<PiggyBankRow>> zPiggyBank{"pet/zPiggyBank"};

// A diamond box: eight slots in a ring, and what each further opening costs.
struct OpenItemBoxRow {
  struct Slot {
    Award award;
    void Fields(TableReader& r) { r.Opt("award", award); }
  };
  struct Cost {
    int id = 0;
    int64_t count = 0;  // 0: free
    void Fields(TableReader& r) { r.Opt("id", id).Opt("count", count); }
  };
  struct Opening {
    std::vector<Cost> consume;  // The first is the cost.
    void Fields(TableReader& r) { r.Opt("consume", consume); }
  };
  int item_id = 0;
  std::vector<Slot> awards;     // In ring order, clockwise from the top left.
  std::vector<Opening> numCfg;  // By the slots opened so far plus 1.
  void Fields(TableReader& r) { r("item_id", item_id).Opt("awards", awards).Opt("numCfg", numCfg); }
};
inline constexpr ServerTable<std::vector<OpenItemBoxRow>> openItemBoxTable{"item/openItemBoxTable"};

}  // namespace tavo
