// Tables that ship with the client although no feature reads them. One that gains a reader moves to its own header.
#pragma once

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/attribute_type.h"

namespace tavo {

// Takes no field from the file, so the struct is the same whatever the table holds.
struct EmptyAuto {
  void Fields(TableReader&) {}
};
// Key() joins folder and name into config/auto_new/_auto, and the cache adds .json when it loads
// the file.
inline constexpr AutoTable<EmptyAuto> kEmptyAuto{"_auto"};

// The rows sit under the key guide_list, so the file's top level is a record and not a bare list.
// step_list is kept as the text it is written as; nothing here splits it.
struct FunctionGuideAuto {
  struct Guide {
    int id = 0;
    int trigger_type = 0;
    int trigger_param = 0;
    std::string step_list;
    void Fields(TableReader& r) {
      r("id", id)("trigger_type", trigger_type)("trigger_param", trigger_param)("step_list", step_list);
    }
  };

  std::vector<Guide> guide_list;
  void Fields(TableReader& r) { r("guide_list", guide_list); }
};
// inline gives the declaration one address in the whole program. TableCache::Keep uses that
// address as its key, so a separate copy in each source file would be loaded and kept once per
// copy.
inline constexpr AutoTable<FunctionGuideAuto> kFunctionGuideAuto{"function_guide_auto"};

// Rows stay in file order and are not keyed by id, so finding a monster by its id takes a search
// of monster_list.
struct MonsterAuto {
  struct Row {
    int id = 0;
    std::string name;
    int level = 0;
    int type = 0;
    int resid = 0;
    void Fields(TableReader& r) { r("id", id)("name", name)("level", level)("type", type)("resid", resid); }
  };

  std::vector<Row> monster_list;
  void Fields(TableReader& r) { r("monster_list", monster_list); }
};
inline constexpr AutoTable<MonsterAuto> kMonsterAuto{"monster_auto"};

struct FashionPreviewCfg {
  struct Fashion {
    // The braces zero both entries; without them a default-made Fashion would hold indeterminate
    // numbers.
    std::array<int, 2> item_id{};  // By sex.
    void Fields(TableReader& r) { r("item_id", item_id); }
  };

  std::vector<Fashion> fashions;
  std::vector<ItemStack> weapons;
  void Fields(TableReader& r) { r("fashions", fashions)("weapons", weapons); }
};
// The quoted name is the file's path, so its spelling must match the file on disk, whatever the
// constant is called.
inline constexpr ClientTable<FashionPreviewCfg> CLientPreviewFashionCfg{"clinet_fashion_preview_cfg"};
// The file is itself a list of awards, so the vector is the table type and no struct with Fields
// is needed around it.
inline constexpr ClientTable<std::vector<Award>> kDragonSoulPreviewCfg{"dragon_soul_preview_cfg"};
inline constexpr ClientTable<std::vector<Award>> kFireVisionPreviewCfg{"fire_vision_preview_cfg"};

struct ChuanshiSkillCfg {
  struct Skill {
    int effect_id = 0;
    std::string skill_desc;
    void Fields(TableReader& r) { r("effect_id", effect_id)("skill_desc", skill_desc); }
  };

  std::vector<std::vector<GAME_ATTRIBUTE_TYPE>> base_attr_types;
  // Reached in three steps: an int key, a place in the list counted from 0, then another int key.
  // The cache hands tables out as const, so use find or at on both maps; operator[] does not
  // compile there.
  std::map<int, std::vector<std::map<int, Skill>>> chuanshi_equip_cfg;
  void Fields(TableReader& r) { r("base_attr_types", base_attr_types)("chuanshi_equip_cfg", chuanshi_equip_cfg); }
};
inline constexpr ClientTable<ChuanshiSkillCfg> kChuanshiSkillCfg{"chuanshi_cfg"};

// A Level carries no number of its own, so its place in skill is all that orders it. Sorting or
// filtering the list would lose that.
struct FireGodPowerCfg {
  struct Level {
    std::string name;
    std::string desc;
    void Fields(TableReader& r) { r("name", name)("desc", desc); }
  };

  std::vector<Level> skill;
  void Fields(TableReader& r) { r("skill", skill); }
};
inline constexpr ClientTable<FireGodPowerCfg> kFireGodPowerCfg{"fire_god_power_cfg"};

struct HeartSuitPlusRow {
  std::string name;
  std::string act_desc;
  std::string skill_desc;
  int rate = 0;
  void Fields(TableReader& r) { r("name", name)("act_desc", act_desc)("skill_desc", skill_desc)("rate", rate); }
};
inline constexpr ClientTable<std::vector<HeartSuitPlusRow>> kHeartSuitPlusCfg{"heart_suit_plus_cfg"};

// The quoted strings are the keys looked up in the file. A member can be renamed freely, but a key
// such as opne_cond has to change together with the data.
struct FunOpenShowRow {
  int effect_id = 0;
  int name_id = 0;
  int res_id = 0;
  int res_desc_id = 0;
  std::string open_view;
  std::string opne_cond;
  void Fields(TableReader& r) {
    r("effect_id", effect_id)("name_id", name_id)("res_id", res_id)("res_desc_id", res_desc_id);
    r("open_view", open_view)("opne_cond", opne_cond);
  }
};
inline constexpr ClientTable<std::vector<FunOpenShowRow>> ClientFunOpenShowUiCfg{"client_fun_open_show_ui_cfg"};

struct ViewActionRow {
  int type = 0;
  int distance = 0;
  int x = 0;
  int y = 0;
  void Fields(TableReader& r) { r("type", type)("distance", distance)("x", x)("y", y); }
};
// Each string key leads to a list of rows, whose order in the file is preserved.
inline constexpr ClientTable<std::map<std::string, std::vector<ViewActionRow>>> CLIENT_ACTION_CFG{"client_action_cfg"};

// Two levels: a named group holds its maps in InfoList, and each map has its own name, level pair,
// further numeric fields and awards.
struct BossMapGroup {
  struct Map {
    std::string name;
    std::string desc;
    std::array<int, 2> level{};
    int chuansong_id = 0;
    int chibanglv = 0;
    int fengshenglv = 0;
    int xinhunlv = 0;
    std::vector<Award> awards;
    void Fields(TableReader& r) {
      r("name", name)("desc", desc)("level", level)("chuansong_id", chuansong_id)("chibanglv", chibanglv);
      r("fengshenglv", fengshenglv)("xinhunlv", xinhunlv)("awards", awards);
    }
  };

  std::string name;
  std::vector<Map> InfoList;
  void Fields(TableReader& r) { r("name", name)("InfoList", InfoList); }
};
inline constexpr ClientTable<std::vector<BossMapGroup>> CleintBossMapInfoCfg{"cleint_boss_map_info_cfg"};

struct PetTier {
  std::string name;
  int needYB = 0;
  std::vector<TypedAttr> property;
  // A fixed five entries, all 0 until read.
  std::array<int, 5> appearance{};
  void Fields(TableReader& r) { r("name", name)("needYB", needYB)("property", property)("appearance", appearance); }
};
inline constexpr ServerTable<std::vector<PetTier>> PetActiveCfg{"pet/PetActiveCfg"};

inline constexpr ServerTable<std::vector<Award>> kFirstChargeGiftReward{"welfare/FirstChargeGiftReward"};

// The server's own texts.
namespace Lang {
// These name the folder by hand because the aliases in config/table.h do not cover kServerText.
// Mail titles are keyed by number, the two tables below by string.
inline constexpr Table<std::map<int, std::string>> MailTitle{TableFolder::kServerText, "MailTitle"};
inline constexpr Table<std::map<std::string, std::string>> SceneName{TableFolder::kServerText, "SceneName"};
inline constexpr Table<std::map<std::string, std::string>> Store{TableFolder::kServerText, "Store"};
}  // namespace Lang

}  // namespace tavo
