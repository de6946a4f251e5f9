/*
 * Shows the next grade of the pack chosen by tab, with its price, up to five awards, a model and
 * noble level pictures. RefreshView and the tab callback both end in FlushShow, which draws from
 * the shared index_, act_data_, sex_ and prof_. The config is taken at the first refresh and kept,
 * while the grade is asked for again at each drawing. Packs and grades count from 1, but the tabs
 * and the grade list count from 0.
 */
#include "game/activity_brilliant/shop/grade_purchase_page.h"

#include <array>
#include <cmath>

#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/shop/act_gift_showcase.h"
#include "game/activity_brilliant/shop/act_shop_page_strings.h"
#include "game/activity_brilliant/shop/activity_shop_queries.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

constexpr int kCells = 5;
constexpr float kCellStep = 76;
constexpr int kNobleTier = 3;  // noble levels to a tier

std::string CurrencyName(int type) {
  switch (static_cast<tagAwardType>(type)) {
    case tagAwardType::qatBindMoney: return Language::Common::BindCoin;
    case tagAwardType::qatMoney: return Language::Common::Coin;
    case tagAwardType::qat_7: return Language::Common::BindGold;
    case tagAwardType::qatYuanbao: return Language::Common::Diamond;
    // An unknown currency leaves the name out of the price line.
    default: return {};
  }
}

}  // namespace

struct Act_68_View::Ui {
  Tabbar tabbar;
  std::array<BaseCell, kCells> cell_list;
  ActGiftShowcase show;
};

Act_68_View::Act_68_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_68_View::~Act_68_View() = default;

// Splits a noble level into a tier and a step from 1 to 3 within it. Level 3 gives (1, 3), 4 gives
// (2, 1) and 6 gives (2, 3): a remainder of 0 is the last step of its tier. Level 0 gives (1, 0).
std::pair<int, int> Act_68_View::NobleTierLevel(int zslv) {
  int tier = (zslv + kNobleTier - 1) / kNobleTier;
  if (tier <= 0) tier = 1;
  int level = zslv % kNobleTier;
  if (level == 0 && zslv > 0) level = kNobleTier;
  return {tier, level};
}

// An id may be a plain number, a table by sex, or a table by sex and then profession. Entries
// count from 1, so sex 1 reads entry 2, while prof is used as it is.
int Act_68_View::AwardItemId(const Value& id, int sex, int prof) {
  if (!id.IsTable()) return id.AsInt();
  const Value& by_sex = ActQuery::At(id, sex + 1);
  return by_sex.IsTable() ? ActQuery::At(by_sex, prof).AsInt() : by_sex.AsInt();
}

// A pack that the data does not list is at its first grade.
int Act_68_View::NextGrade(int pack) {
  const std::vector<int> grades = ActShopQueries::GetGradeList();
  if (pack < 1 || pack > std::ssize(grades)) return 1;
  // With grades 0 and 3 listed, pack 1 gives 1 and pack 2 gives 3; a stored 0 has no config row,
  // hence the lower bound.
  return std::max(grades[static_cast<size_t>(pack - 1)], 1);
}

void Act_68_View::InitView() {
  OnClick("btn_buy", [this] { OnClickBuyHandler(); });
  if (const Placeholder* spot = FindPh("ph_tabbar")) {
    std::vector<std::string> names;
    if (const ActivityBrilliantCfg* cfg = GetActCfg()) {
      for (size_t p = 1; p <= ActQuery::EntriesOf(cfg->config).size(); ++p) names.push_back(std::to_string(p));
    }
    // The tabbar reports positions from 0, and packs start at 1.
    ui_->tabbar.CreateWithNameList(*spot, names, [this](int position) { TabSelectCellBack(position + 1); },
                                   {.path = ResPath::GetActivityBrilliant("act_68"),
                                    .font_size = 30,
                                    .vertical_text = true,
                                    .space_interval = 30});
  }
  if (const Placeholder* spot = FindPh("ph_effect_show"); spot && FindNode("layout_jueban_xiangou")) {
    ui_->show.Create(*spot, 1);
  }
  index_ = 1;
  if (const Placeholder* spot = FindPh("ph_cell")) {
    for (BaseCell& cell : ui_->cell_list) {
      // All the cells start hidden on one spot; FlushShow spreads them out.
      cell.PlaceAt(*spot);
      cell.SetVisible(false);
    }
  }
  SetShown("img_stmap", false);
}

void Act_68_View::RefreshView(const Value&) {
  if (!read_) {
    read_ = true;
    if (const ActivityBrilliantCfg* cfg = GetActCfg()) act_data_ = cfg->config;
    sex_ = RoleData::Instance().GetSex();
    prof_ = RoleData::Instance().GetRoleBaseProf();
  }
  if (act_data_) FlushShow();
}

void Act_68_View::TabSelectCellBack(int tab) {
  // Pressing the tab already shown redraws nothing.
  if (tab == index_) return;
  index_ = tab;
  sex_ = RoleData::Instance().GetSex();
  prof_ = RoleData::Instance().GetRoleBaseProf();
  if (act_data_) FlushShow();
}

void Act_68_View::FlushShow() {
  const Value& levels = ActQuery::At(*act_data_, index_)["BuyLevels"];
  const int count = static_cast<int>(ActQuery::EntriesOf(levels).size());
  int grade = NextGrade(index_);
  // With 3 grades, a next grade of 4 means sold out; the third is then shown with the stamp and
  // the button disabled.
  const bool sold_out = grade > count;
  if (sold_out) grade = count;
  SetShown("img_stmap", sold_out);
  if (auto button = FindNode<XButton>("btn_buy")) button->setEnabled(!sold_out);
  const Value& row = ActQuery::At(levels, grade);

  SetRichText(
      "rich_des",
      Format(Text::OutOfPrintDesFormat1, row["money"]["count"].AsInt64(), CurrencyName(row["money"]["type"].AsInt())),
      20, COLOR3B::GREEN);
  if (auto rich = FindNode<XRichText>("rich_des")) XUI::RichTextSetCenter(rich);

  const std::vector<const Value*> awards = ActQuery::EntriesOf(row["award"]);
  // Awards beyond the fifth are not shown.
  const int shown = std::min(static_cast<int>(awards.size()), kCells);
  const Placeholder* spot = FindPh("ph_cell");
  for (int k = 1; k <= kCells; ++k) {
    BaseCell& cell = ui_->cell_list[static_cast<size_t>(k - 1)];
    // Hidden first, so that a cell left over from a grade with more awards disappears.
    cell.SetVisible(false);
    if (k <= shown) {
      const Value& award = *awards[static_cast<size_t>(k - 1)];
      cell.SetData(ItemData::FormatItemData({.id = AwardItemId(award["id"], sex_, prof_),
                                             .count = award["count"].AsInt64(),
                                             .bind = award["bind"].AsInt()}));
      cell.SetVisible(true);
    }
    if (spot) {
      // The placeholder marks the leftmost of five cells, and fewer cells are moved right by half
      // the free width. Three cells start 76 further on, at offsets 76, 152 and 228, around the
      // same middle as five.
      cell.SetPosition(
          {spot->x + static_cast<float>(k - 1) * kCellStep + static_cast<float>(kCells - shown) * kCellStep / 2,
           spot->y});
    }
  }

  // The zhenqi is this page's own; a weapon without a body stands lower and to the right.
  if (RoleDisplay* display = ui_->show.Show(row, sex_)) {
    const Value& look = row["role_model_effect"];
    const int zhenqi = look["zhenqi_model"].AsInt();
    // Also called with 0, so that the one of the pack shown before is hidden.
    display->SetZhenqiResIdAndVis(zhenqi, zhenqi > 0);
    const bool weapon_alone = look["wuqi_model"].AsInt() > 0 && ActQuery::At(look["yifu_model"], sex_ + 1).AsInt() == 0;
    const Vec2 shift = weapon_alone ? Vec2{150, -2} : Vec2{10, 100};
    // Counted from the showcase's fixed spot and not from the present position, so the shifts do
    // not add up over several drawings.
    display->SetPosition({ui_->show.Spot().x + shift.x, ui_->show.Spot().y + shift.y});
  }

  // Level 5 is tier 2, step 2, which gives the pictures txt_2 and hz_2.
  const auto [tier, level] = NobleTierLevel(row["zslv"].AsInt());
  SetImage("img_lv_68", ResPath::GetZsVip("txt_" + std::to_string(tier)));
  SetImage("img_level_68", ResPath::GetZsVip("hz_" + std::to_string(level)));
}

// The request carries the pack alone, not the grade on show.
void Act_68_View::OnClickBuyHandler() { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::JBXG, index_); }

}  // namespace tavo
