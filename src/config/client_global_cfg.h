// The game-wide constants and small lookups of the client: Config(CLIENT_GAME_GLOBAL_CFG).power_rate.
#pragma once

#include "config/award.h"
#include "config/table.h"
#include "protocolcommon/item_type.h"

namespace tavo {

// The categories of the server's synthesis table; they travel as the compose type.
enum class ITEM_SYNTHESIS_TYPES { GOD_WING = 1, STONE = 2, FUWEN = 3, CHUANSHI = 4, BATTLE_LINE = 5, COLOR_STONE = 6 };
// The categories of the server's decomposition table; they travel as the decompose type.
enum class EQUIP_DECOMPOSE_TYPES { GOD_EQUIP = 1, FUWEN = 2, HEART = 3 };

// A tab of the pickup filter.
struct PickupGroup {
  // The least pile of a currency that a row stands for.
  struct Pile {
    MoneyType money_type{};
    int64_t amount = 0;
    void Read(TableReader& r);
  };
  struct Row {
    int index = 0;  // Row m owns the filter flags 2m - 1 (pick up) and 2m (show the name).
    std::string name;
    std::vector<int> item_id;
    int open_day = 0;
    std::optional<Pile> virtual_value;
    void Fields(TableReader& r);
  };

  int index = 0;  // From 1: the rank of its switch among the auto-pickup settings.
  std::string name;
  int open_day = 0;
  bool on_by_default = true;
  std::vector<Row> list;
  void Fields(TableReader& r);
};

// A tab of the automatic recycling settings.
struct RecycleGroup {
  struct Row {
    int index = 0;  // Its recycle flag.
    std::string name;
    std::vector<int> item_id;
    int open_day = 0;
    int circle = 0;
    bool check = false;  // On for a new role.

    bool IsShown(int open_server_day, int role_circle) const {
      return open_server_day >= open_day && role_circle >= circle;
    }
    void Fields(TableReader& r);
  };

  int index = 0;
  std::string name;
  int open_day = 0;
  std::vector<Row> list;
  void Fields(TableReader& r);
};

struct FashionPreviewRow {
  int id = 0;  // The item.
  std::string name;
  int opensvrday = 0;
  int sex = -1;  // -1 for both.

  bool IsShown(int open_server_day, int role_sex) const;
  void Fields(TableReader& r);
};

// What a growth window says has opened so far, and opens next.
struct OpenCondShow {
  struct Caption {
    std::string color;
    std::string str;
    void Fields(TableReader& r);
  };
  struct Row {
    std::vector<int> value_list;
    std::string name;
    std::string str;
    std::string viewLink;
    void Fields(TableReader& r);
  };
  struct Progress {
    const Row* current = nullptr;  // Null before the first row is reached.
    const Row* next = nullptr;     // Null once all are.
  };

  std::string title;
  Caption cur_show;
  Caption next_show;  // Its text takes the name of the next row.
  std::vector<Row> list;

  // `values` is the role's circle, or its grade and level, most significant first.
  Progress ProgressAt(const std::vector<int>& values) const;
  void Fields(TableReader& r);
};

// A row of the office window's task list. Its button follows the first target that it has.
struct OfficeTask {
  struct Place {
    int scene_id = 0;
    int x = 0;
    int y = 0;
    void Fields(TableReader& r);
  };

  int item_id = 0;
  std::string task_desc;
  Award award;
  std::optional<std::string> viewLink;
  std::optional<int> npc_id;
  std::optional<Place> scene_data;
  void Fields(TableReader& r);
};

struct TitleClientConfig {
  int effect_id = 0;
  std::string name;  // as marked-up text names it
  void Fields(TableReader& r);
};

struct ClientGlobalCfg {
  int power_rate = 1;                    // Fight power is held in raw units and shown multiplied by this.
  int atuo_complete_task = 5;            // Seconds until an NPC dialog picks its first option.
  int64_t monster_one_hp_max = 5000000;  // What one bar of a target's layered HP bar holds.
  int change_name_card = 0;
  int fuhuo_item_id = 0;  // The item that revives on the spot.
  int fuwen_equip_id = 0;
  int fuwen_jh_id = 0;  // Rune essence.
  int chuansong_npc_id = 0;
  int decompose_eff_id = 0;
  std::string inner_tip_content;
  std::string prestige_tip_content;

  std::array<int, 2> mainui_stone{};  // The stone that returns to the city, then the one that teleports at random.
  std::set<int> xuelian_items;
  std::set<int> ignore_remind_items;  // Usable items that light no reminder.

  // Shipped with the table, though no feature reads them yet.
  int compose_eff_id = 0, upgrade_eff_id = 0;
  int heart_item_id = 0, prestige_wand_id = 0, shengwu_id = 0, shenyu_id = 0, shenyu2_id = 0;
  int circle_exchange_icon = 0, lunhui_exchange_icon = 0;  // Icon ids.
  std::string dragon_soul_tip_content, fire_vision_tip_content;
  std::vector<int> wing_skill_icon_list;  // Icon ids.
  std::set<int> ignore_openkeyview_items;

  std::map<int, std::string> item_get_ways;  // By item id; for ParseWays.
  std::vector<PickupGroup> item_pickup_show;
  std::vector<RecycleGroup> item_recycle_show;
  std::vector<std::vector<ItemType>> recycle_sort;
  std::map<std::string, std::set<ItemType>> bag_type_list;  // By the name of the bag's tab.
  std::map<int, std::vector<int>> quick_use_bag;            // The items offered over each growth window.
  std::map<tagAwardType, int> virtual_value_buy;            // The item to buy when a currency is short.
  // 1 weapons, 2 fashions, 3 zhenqi, 4 shadow wings by slot.
  std::map<int, std::vector<FashionPreviewRow>> fashion_preview;
  std::map<std::string, OpenCondShow> open_cond_show;  // "circle", "horoscope", "lunhui", "yuanshen".
  std::vector<OfficeTask> office_task;
  std::map<int, std::vector<ItemStack>> time_limit_scene_show;  // The drops of timed scenes, by scene id.
  std::map<int, std::vector<int>> boss_line_cfg;                // A boss scene's id to the ids of its lines.
  std::map<int, TitleClientConfig> title_client_config;         // The titles that the client lists, by id.
  std::map<OBJ_ATTR, std::string> role_attr_up;                 // The digit style in which a gain pops up.
  std::vector<double> gift_treasure_action{0.1};                // Seconds for each step of the reel.
  std::set<std::string> ios_charge;                             // The agent ids that pay the iOS prices.

  bool IsTeleportStone(int item_id) const { return item_id == mainui_stone[0] || item_id == mainui_stone[1]; }
  // The place of an item type in the recycle grid, from 1; 99 for one that is not listed.
  int RecycleRank(ItemType type) const;

  void Fields(TableReader& r);
};

extern template std::shared_ptr<const void> ParseTable<ClientGlobalCfg>(const Value&, std::string_view);
inline constexpr ClientTable<ClientGlobalCfg> CLIENT_GAME_GLOBAL_CFG{"client_game_global_cfg"};

}  // namespace tavo
