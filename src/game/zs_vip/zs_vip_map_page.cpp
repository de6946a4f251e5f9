// The noble map page: the grades' gifts before a carousel of the five noble maps, the role's tier in front.
#include "base/format.h"
#include "engine/widgets/widget.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/cost_line.h"
#include "game/zs_vip/zs_vip_ctrl.h"
#include "game/zs_vip/zs_vip_strings.h"
#include "game/zs_vip/zs_vip_views.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/base_render.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Also the number of z-orders, so the map in front is the one whose order equals kMaps.
constexpr int kMaps = 5;
// By z-order 1 to 5: the offset from x 300 and the scale.
constexpr float kPlaceX[kMaps] = {-180, 280, 180, -80, 50};
// Both tables are read with the z-order less 1. Order 5 stands at x 350 in full size, order 1 at x
// 120 and scale 0.8.
constexpr float kPlaceScale[kMaps] = {0.8f, 0.8f, 0.9f, 0.9f, 1};

// The gifts of a grade: its free reward until that is taken, then its bought gift.
class MapPageRender : public Render<SVipGradeRow> {
  void CreateChildCallBack() override { items_.Create(Ph("ph_items"), {.center = true}); }
  void OnFlush(const SVipGradeRow& row) override {
    // While the flags are unknown the free reward is shown, as for a grade not yet taken.
    const bool free_taken = ZsVipData::Instance().GetIsFreeLingQuByLv(row.vip).value_or(false);
    items_.SetDataList(ItemData::InitItemListByCfg(free_taken ? row.buyGift.award : row.reward));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  AwardList items_;
};

// Rounds up: levels 1 to 3 are tier 1, level 4 is tier 2, and level 0 stays tier 0.
int Tier(int level) { return (level + ZsVipData::ENUM_JIE - 1) / ZsVipData::ENUM_JIE; }

std::string TierName(int tier) {
  return tier >= 1 && tier <= std::ssize(Language::ZsVip::jieshu) ? Language::ZsVip::jieshu[tier - 1] : "";
}

}  // namespace

struct ZsVipMapPage::Ui {
  BaseGrid<MapPageRender> grid;
  // The z-order of each map, map 1 first. It has to remain a permutation of 1 to 5, so that each
  // place holds exactly one map; OnFlush keeps it so by only swapping.
  int orders[kMaps] = {1, 2, 3, 4, 5};
};

ZsVipMapPage::ZsVipMapPage() : SubView(ViewDef("ZsVip#Map")) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas(), ResPath::GetVipResPath.Atlas()};
  config_tab_ = {{"zs_vip_ui_cfg", 8}};
}

ZsVipMapPage::~ZsVipMapPage() = default;

int ZsVipMapPage::MapOrder(int map) const { return map >= 1 && map <= kMaps ? ui_->orders[map - 1] : 0; }

// Created at first use and shared by the gift purchase and the map entry. Each of them sets both
// the text and the confirm action before opening it, or the other's would remain.
Alert& ZsVipMapPage::GetAlert() {
  if (!alert_) alert_ = std::make_unique<Alert>();
  return *alert_;
}

void ZsVipMapPage::ReleaseCallBack() { alert_.reset(); }

void ZsVipMapPage::LoadCallBack() {
  // At least one cell is asked for, even when the grade table is empty.
  ui_->grid.Create(Ph("ph_grid"), {.cell = Ph("ph_page").record, .cell_count = std::max(1, ZsVipData::MaxLevel())});
  ui_->grid.SetDataList(Config(SVipConfig).SVipGrade);
  // Grid pages count from 0 and grades from 1. The callback makes page turns, by swipe or by
  // button, end in ShowGrade.
  ui_->grid.SetPageChangeCallBack([this](int page, int) { ShowGrade(page + 1); });
  const int first = ZsVipData::Instance().GetCanLingquPage().value_or(0);
  page_award_idx_ = first > 0 ? first : 1;
  ui_->grid.JumpToPage(page_award_idx_ - 1);
  for (int map = 1; map <= kMaps; ++map) {
    const auto node = Get<Widget>("map_" + std::to_string(map));
    const auto link =
        XUI::CreateText({130, 30}, {200, 30}, TextHAlignment::Center, Language::ZsVip::IntoMap, 20, COLOR3B::GREEN);
    link->setUnderline(true);
    link->setName("lbl_link");
    link->setTouchEnabled(true);
    link->addClickEventListener([this] { OnMapLink(); });
    node->addChild(link, 10);
    // Hidden until OnFlush has given the map its place, size and order.
    node->setVisible(false);
    node->setTouchEnabled(true);
    // Touching a map, unlike its link, only floats a text naming the level after the role's own. A
    // canceled touch counts as well as an ended one.
    node->addTouchEventListener([](Widget&, XuiTouchEventType phase, const Touch&) {
      if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) return;
      const int next = ZsVipData::GetZsVipLv() + 1;
      SysMsgCtrl::FloatingTopRightText(Format(Language::ZsVip::Tip4, ZsVipData::LevelName(next)));
    });
  }
  OnClick("btn_lingqu", [this] { ZsVipCtrl::SendZsVipGetAwardReq(1, page_award_idx_); });
  OnClick("btn_gold_lingqu", [this] {
    const SVipGradeRow* row = ZsVipData::GetGrade(page_award_idx_);
    // Only the first entry of the gift's cost is used. Without one the prompt shows a price of 0
    // in red.
    const std::optional<Consume> price =
        row && !row->buyGift.consume.empty() ? std::optional(row->buyGift.consume.front()) : std::nullopt;
    const int item = price ? ItemData::InitItemDataByCfg(*price).value_or(ItemDataWrapper{}).item_id : 0;
    Alert& alert = GetAlert();
    alert.SetLableString(Format(Language::ZsVip::Tip3,
                                price && CheckCost(*price).Enough() ? COLORSTR::GREEN : COLORSTR::RED,
                                price ? price->count.value_or(0) : 0, ItemData::GetItemName(item)));
    // The grade is copied when the prompt opens, so turning the page meanwhile does not change
    // which gift is bought.
    alert.SetOkFunc([grade = page_award_idx_] { ZsVipCtrl::SendZsVipGetAwardReq(2, grade); });
    alert.Open();
  });
  OnClick("btn_turnleft", [this] {
    // The grade counts from 1 and the page from 0, so the previous page is the grade less 2 and
    // the next one the grade itself. From grade 4, which is page 3, left goes to page 2 and right
    // to page 4.
    if (page_award_idx_ > 1) ui_->grid.ChangeToPage(page_award_idx_ - 2);
  });
  OnClick("btn_turnright", [this] {
    if (page_award_idx_ < ui_->grid.GetPageCount()) ui_->grid.ChangeToPage(page_award_idx_);
  });
  AddEvent(ZsVipData::Instance(), ZsVipData::INFO_CHANGE);
  for (const OBJ_ATTR attr : {OBJ_ATTR::ACTOR_CUTTING_LEVEL, OBJ_ATTR::ACTOR_MAX_EXP_L, OBJ_ATTR::ACTOR_MAX_EXP_H}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr));
  }
  // Draws the starting grade directly, without relying on the jump above to report a page change.
  ShowGrade(page_award_idx_);
}

// Every map's link leads here and the request names no map, so it goes out with the default index
// 0 whichever link was clicked. A role without a noble level gets only a text.
void ZsVipMapPage::OnMapLink() {
  const int level = ZsVipData::GetZsVipLv();
  if (level <= 0) return SysMsgCtrl::FloatingTopRightText(Language::ZsVip::IntoMapTip2);
  const SVipGradeRow* row = ZsVipData::GetGrade(level);
  Alert& alert = GetAlert();
  alert.SetLableString(Format(Language::ZsVip::IntoMapTip, row ? row->SceneNeedYB : 0, TierName(Tier(level))));
  alert.SetOkFunc([] {
    ZsVipCtrl::SendZsVipIntoMapReq();
    ViewDef("ZsVip").Close();
  });
  alert.Open();
}

void ZsVipMapPage::OnFlush(const FlushParams&) {
  // Five maps for five tiers; a level beyond the last tier stays on the last map.
  const int tier = std::clamp(Tier(ZsVipData::GetZsVipLv()), 1, kMaps);
  // The map in front trades its order with the role's tier map, and the others stay put. From 1 2
  // 3 4 5, tier 2 gives 1 5 3 4 2. When the right map is already in front it swaps with itself.
  int* front = std::find(std::begin(ui_->orders), std::end(ui_->orders), kMaps);
  std::swap(*front, ui_->orders[tier - 1]);
  for (int map = 1; map <= kMaps; ++map) {
    const auto node = Get("map_" + std::to_string(map));
    const int z = ui_->orders[map - 1];
    node->setLocalZOrder(z);
    node->setPositionX(300 + kPlaceX[z - 1]);
    node->setScale(kPlaceScale[z - 1]);
    node->setVisible(true);
  }
  // The rows are the same as before, but setting them again lets the cells choose anew between
  // free reward and bought gift.
  ui_->grid.SetDataList(Config(SVipConfig).SVipGrade);
  const int first = ZsVipData::Instance().GetCanLingquPage().value_or(0);
  // Turns to the lowest claimable grade when another is shown; the page callback then calls
  // ShowGrade, so it is not called here as well.
  if (first > 0 && first != page_award_idx_) return ui_->grid.ChangeToPage(first - 1);
  ShowGrade(page_award_idx_);
}

// A grade goes through three states: the claim button until the free reward is taken, then the
// purchase panel, then the stamp. Unknown flags count as not taken, but the claim button is then
// disabled because `can` is false.
void ZsVipMapPage::ShowGrade(int grade) {
  // The claim, purchase and arrow buttons take their grade from this field, so it has to follow
  // the page shown.
  page_award_idx_ = grade;
  const ZsVipData& data = ZsVipData::Instance();
  SetShown("img_remind_l", data.GetCanLingquLeft(grade));
  SetShown("img_remind_r", data.GetCanLingquRight(grade));
  const bool free = data.GetIsFreeLingQuByLv(grade).value_or(false);
  const bool bought = data.GetIsBuyLingQuByLv(grade).value_or(false);
  const bool can = data.GetIsCanFreeLingQuByLv(grade);
  SetShown("btn_lingqu", !free);
  Get<XButton>("btn_lingqu")->setEnabled(can);
  SetShown("img_remind_lingqu", !free && can);
  SetShown("layout_gold_buy", free && !bought);
  SetShown("img_stamp", free && bought);
  SetImage("img_gitf_tip", ResPath::GetZsVip(free ? "bg_4" : "bg_2"));
  const SVipGradeRow* row = ZsVipData::GetGrade(grade);
  const int64_t price = row && !row->buyGift.consume.empty() ? row->buyGift.consume.front().count.value_or(0) : 0;
  SetText("lbl_gold_num", std::to_string(price));
  // The last grade of a tier has remainder 0 and uses the picture of star 3, so grade 6 shows tier
  // 2 with star 3.
  const int star = grade % ZsVipData::ENUM_JIE;
  SetImage("img_tier", ResPath::GetZsVip("txt_" + std::to_string(Tier(grade))));
  SetImage("img_star", ResPath::GetZsVip("hz_" + std::to_string(star == 0 ? ZsVipData::ENUM_JIE : star)));
}

}  // namespace tavo
