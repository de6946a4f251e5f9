// The HUD's tables: its feature icons, what a boss's head previews, and the times of its pop-ups.
#pragma once

#include "config/award.h"
#include "config/table.h"

namespace tavo {

// One feature icon of the top rows, a child area or a side menu.
struct MainuiIconRow {
  std::string res;       // The picture is "icon_<res>_img".
  std::string area;      // "top1", "top2" or the link of a child area. The side menus have none.
  std::string view_pos;  // The link that a tap opens.
  int index = 0;         // Without a link, 1 to 3 name a page of the channel.
  int order = 0;
  int fixed_order = 0;  // A slot of its own in a menu or panel; that slot of the top rows stays empty.
  std::string vis_cond;
  bool remind = false;       // It starts with a red dot.
  std::string remind_group;  // The reminder group whose count is its red dot.

  void Fields(TableReader& r) {
    r("res", res).Opt("area", area).Opt("view_pos", view_pos).Opt("index", index).Opt("order", order);
    r.Opt("fixed_order", fixed_order).Opt("vis_cond", vis_cond).Opt("remind", remind).Opt("remind_group", remind_group);
  }
};
inline constexpr ClientTable<std::vector<MainuiIconRow>> MainuiIcons{"MainuiIcons"};
inline constexpr ClientTable<std::vector<MainuiIconRow>> MenuUiLeftIcons{"MenuUiLeftIcons"};
inline constexpr ClientTable<std::vector<MainuiIconRow>> MenuUiRightIcons{"MenuUiRightIcons"};

struct AdvanceMonsterRow {
  int id = 0;
  std::map<int, std::vector<Award>> awards;  // By profession.
  void Fields(TableReader& r) { r.Opt("id", id)("awards", awards); }
};
inline constexpr ClientTable<std::vector<AdvanceMonsterRow>> AdvanceMonsterEquipCfg{"AdvanceMonsterEquipCfg"};

// Seconds that a picture takes to zoom in, and then stays.
struct ZoomShowTime {
  double scale_time = 0;
  double delay_time = 0;
  void Fields(TableReader& r) { r("scale_time", scale_time)("delay_time", delay_time); }
};
inline constexpr ClientTable<ZoomShowTime> ClientUplevelTipTime{"ClientUplevelTipTime"};
inline constexpr ClientTable<ZoomShowTime> ClientTextShowTime{"ClientTextShowTime"};

struct CallOutLevels {
  int ChargeGiftLevel = 0;
  void Fields(TableReader& r) { r("ChargeGiftLevel", ChargeGiftLevel); }
};
inline constexpr ClientTable<CallOutLevels> ClientTipXiaoMianBan{"ClientTipXiaoMianBan"};

}  // namespace tavo
