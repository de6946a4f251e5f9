// The noble page of the noble VIP window: a page for each noble grade with its free reward, its gift and a carousel
// of its privileges.
#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/cost_line.h"
#include "game/zs_vip/zs_vip_ctrl.h"
#include "game/zs_vip/zs_vip_strings.h"
#include "game/zs_vip/zs_vip_views.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/page_scroll_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr char kPage[] = "ZsVip#VipChild";

// The painting, the name picture and the line of each kind of privilege.
struct CardLook {
  // Number added to "zsvip_map" to name the big painting. Kinds can share one: ids 1 and 2 both
  // use 1, while id 7 and the default both use 6.
  int painting = 1;
  // Atlas picture that opens the line, before the first value.
  std::string lead;
  std::string trail;  // after the first value; empty for none
  // Writes the second value as digits at the end of the line, after the trail.
  bool second_value = false;
  // The first value picks a picture by number instead of being written as digits.
  bool pet = false;
};

// An id outside 1 to 8 gets the default look, so an unknown privilege still draws a line. The name
// picture is not covered by this: the render builds it from the raw id.
CardLook LookOf(int id) {
  switch (id) {
    case 1: return {1, "zsvip_map_text_1", "zsvip_map_text_15", true};
    case 2: return {1, "zsvip_map_text_2", "zsvip_map_text_15", true};
    case 3: return {2, "zsvip_map_text_3", "zsvip_map_text_10"};
    case 4: return {3, "zsvip_map_text_4", "zsvip_map_text_11"};
    case 5: return {4, "zsvip_map_text_5", "", false, true};
    case 6: return {5, "zsvip_map_text_6", "zsvip_map_text_17"};
    case 7: return {6, "zsvip_map_text_7", "zsvip_map_text_16"};
    case 8: return {7, "zsvip_map_text_8", "zsvip_map_text_13"};
    default: return {6, "zsvip_map_text_18", "zsvip_map_text_12"};
  }
}

}  // namespace

// Builds the markup from left to right: lead picture, first value, trail, second value. A card
// with id 1 and values 10 and 20 gives zsvip_map_text_1, the digits of 10, zsvip_map_text_15 and
// the digits of 20. Missing values are written as 0.
std::string NoblePrivilegeLine(const SVipPrivilege& card) {
  const CardLook look = LookOf(card.id);
  const int64_t first = card.val.empty() ? 0 : card.val[0];
  std::string line = ZsVipImage(look.lead);
  // Returns early, so a pet card has neither digits nor a trail: id 5 with value 3 gives
  // zsvip_map_text_5 and zsvip_map_pet_3.
  if (look.pet) return line + ZsVipImage("zsvip_map_pet_" + std::to_string(first));
  line += ZsVipDigits(first, "map_num_1_");
  if (!look.trail.empty()) line += ZsVipImage(look.trail);
  if (look.second_value) line += ZsVipDigits(card.val.size() > 1 ? card.val[1] : 0, "map_num_1_");
  return line;
}

namespace {

class ZsVipMapRender : public Render<SVipPrivilege> {
  void OnFlush(const SVipPrivilege& card) override {
    SetImageLater("img_bg", ResPath::GetBigPainting("zsvip_map" + std::to_string(LookOf(card.id).painting)));
    SetImage("img_name", ResPath::GetZsVip("zsvip_map_name_" + std::to_string(card.id)));
    SetRichText("rich_line", NoblePrivilegeLine(card));
    XUI::RichTextSetCenter(Get<XRichText>("rich_line"));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// One page of the grid, for one grade. Both of its buttons end in the same request, where the
// first argument tells them apart: 1 claims the free reward, 2 buys the gift.
class ZsVipGuizuRender : public Render<SVipGradeRow> {
  void CreateChildCallBack() override {
    free_.Create(Ph("ph_free"), {.center = true});
    gift_.Create(Ph("ph_gift"), {.center = true});
    cards_.Create(Ph("ph_cards"), {.page = Ph("ph_card").record, .item_scale = 0.85f, .scope_num = 3, .interval = -30});
    // The row is read when the button is pressed, so the request carries the grade that the cell
    // holds at that moment.
    OnClick("btn_lingqu", [this] {
      if (GetData()) ZsVipCtrl::SendZsVipGetAwardReq(1, GetData()->vip);
    });
    OnClick("btn_buy", [this] { Buy(); });
  }

  void OnFlush(const SVipGradeRow& row) override {
    const int g = row.vip;
    const int n = ZsVipData::GetZsVipLv();
    const ZsVipData& data = ZsVipData::Instance();
    SetRichText("rich_title", NobleLevelMarks(g));
    const auto title = Get<XRichText>("rich_title");
    XUI::RichTextSetCenter(title);
    title->setScale(0.9f);

    // No answer for the grade counts as not taken. The level check below still keeps the button
    // off for grades not reached.
    const bool taken = data.GetIsFreeLingQuByLv(g).value_or(false);
    const auto claim = Get<XButton>("btn_lingqu");
    // At noble level 3 the pages of grades 1 to 3 can be claimed until taken, and page 4 stays
    // disabled.
    claim->setEnabled(!taken && n >= g);
    claim->setTitleText(taken ? Language::Common::YiLingQu : Language::Common::LingQu);
    SetShown("img_remind_lingqu", data.GetIsCanFreeLingQuByLv(g));

    // The first consume entry is the whole price shown. With no entry, the icon and the count both
    // fall back to 0.
    const std::optional<Consume> price =
        row.buyGift.consume.empty() ? std::nullopt : std::optional(row.buyGift.consume.front());
    const int icon =
        price ? ItemData::GetItemConfig(ItemData::InitItemDataByCfg(*price).value_or(ItemDataWrapper{}).item_id).icon
              : 0;
    SetRichText("rich_price",
                Format("{image;%s;40,40;0.45}%d", ResPath::GetItem(icon), price ? price->count.value_or(0) : 0));
    XUI::RichTextSetCenter(Get<XRichText>("rich_price"));
    const bool bought = data.GetIsBuyLingQuByLv(g).value_or(false);
    const auto buy = Get<XButton>("btn_buy");
    buy->setEnabled(!bought && n >= g);
    buy->setTitleText(bought ? Language::Common::YiLingQu : Language::Common::CanPurchase);

    free_.SetDataList(ItemData::InitItemListByCfg(row.reward));
    gift_.SetDataList(ItemData::InitItemListByCfg(row.buyGift.award));

    std::vector<SVipPrivilege> cards;
    // Grades count from 1 and the table from 0, so grade 1 reads entry 0. A null result leaves the
    // carousel with an empty list.
    if (const auto* privileges = FindAt(Config(SVipPrivilegesCfg), g - 1)) {
      for (const SVipPrivilege& card : *privileges) {
        // A first value of 0, or no value, means that this grade lacks the privilege, so its card
        // is left out.
        if (!card.val.empty() && card.val[0] != 0) cards.push_back(card);
      }
    }
    // Counted before the vector is moved away, since its size can't be relied on afterwards. Five
    // cards give index (5 + 1) / 2 - 1 = 2, four give index 1, and an empty list skips the jump.
    const int count = static_cast<int>(cards.size());
    cards_.SetDataList(std::move(cards));
    // The middle card, counted from 1 as ceil(count / 2).
    if (count > 0) cards_.JumpToPage((count + 1) / 2 - 1);
  }

  // Fills the page's shared dialog for this grade and opens it. The page is found through its view
  // definition, and the purchase is dropped if the cell has no row or the page object is not
  // there.
  void Buy() const {
    if (!GetData()) return;
    auto* page = dynamic_cast<ZsVipNoblePage*>(ViewDef(kPage).view_obj);
    if (!page) return;
    const SVipGradeRow& row = *GetData();
    const std::optional<Consume> price =
        row.buyGift.consume.empty() ? std::nullopt : std::optional(row.buyGift.consume.front());
    // Decides the colour of the count in the question, green or red; confirming sends the request
    // in both cases.
    const bool enough = price && CheckCost(*price).Enough();
    const int item = price ? ItemData::InitItemDataByCfg(*price).value_or(ItemDataWrapper{}).item_id : 0;
    Alert& alert = page->GetAlert();
    alert.SetLableString(Format(Language::ZsVip::Tip3, enough ? COLORSTR::GREEN : COLORSTR::RED,
                                price ? price->count.value_or(0) : 0, ItemData::GetItemName(item)));
    // The grade is copied into the handler because it runs after this method has returned, when
    // the row reference is gone.
    alert.SetOkFunc([grade = row.vip] { ZsVipCtrl::SendZsVipGetAwardReq(2, grade); });
    alert.Open();
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  AwardList free_;
  AwardList gift_;
  PageScrollView<ZsVipMapRender> cards_;
};

}  // namespace

struct ZsVipNoblePage::Ui {
  BaseGrid<ZsVipGuizuRender> grid;
};

ZsVipNoblePage::ZsVipNoblePage() : SubView(ViewDef(kPage)) {
  SetModal(true);
  texture_path_list_ = {ResPath::GetZsVip.Atlas()};
  config_tab_ = {{"zs_vip_ui_cfg", 7}};
}

// Defined here, where Alert is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete it.
ZsVipNoblePage::~ZsVipNoblePage() = default;

// Created at the first purchase and then shared by the cells of all grades. Text and OK function
// stay from the previous use, so a caller has to set both before opening it.
Alert& ZsVipNoblePage::GetAlert() {
  if (!alert_) {
    alert_ = std::make_unique<Alert>();
    alert_->SetShowCheckBox(true);
  }
  return *alert_;
}

// Pages count from 1 here while the grid's index counts from 0, hence the matching minus one
// wherever a page is handed back to the grid.
int ZsVipNoblePage::CurrentPage() const { return ui_->grid.GetCurPageIndex() + 1; }

void ZsVipNoblePage::LoadCallBack() {
  // Keeps at least one cell even if the config holds no grades.
  const int grades = std::max(1, ZsVipData::MaxLevel());
  ui_->grid.Create(Ph("ph_gift_grid"), {.cell = Ph("ph_page").record, .cell_count = grades});
  ui_->grid.SetDataList(Config(SVipConfig).SVipGrade);
  // The page with something to claim counts from 1, so page 3 jumps to index 2. No such page, or
  // 0, leaves the grid where it starts.
  if (const int first = ZsVipData::Instance().GetCanLingquPage().value_or(0); first > 0) {
    ui_->grid.JumpToPage(first - 1);
  }
  ui_->grid.SetPageChangeCallBack([this](int, int) { FlushArrows(); });
  OnClick("btn_left", [this] { Turn(-1); });
  OnClick("btn_right", [this] { Turn(1); });
  for (const OBJ_ATTR attr : {OBJ_ATTR::ACTOR_CUTTING_LEVEL, OBJ_ATTR::ACTOR_MAX_EXP_L, OBJ_ATTR::ACTOR_MAX_EXP_H,
                              OBJ_ATTR::ACTOR_ZS_VIP_L, OBJ_ATTR::ACTOR_ZS_VIP_H}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr));
  }
  // Changes that arrive while the page is closed or not loaded are ignored. Otherwise the grid
  // moves one page on, or stays if it is on the last one, before the refresh.
  AddEvent(ZsVipData::Instance(), ZsVipData::INFO_CHANGE, [this] {
    if (!IsOpen() || !IsLoaded()) return;
    Turn(1);
    Flush();
  });
  FlushArrows();
}

// A step past either end leaves the page as it is: from page 1, a step of -1 gives 0 and is
// refused. The arrows are refreshed in both cases.
void ZsVipNoblePage::Turn(int step) {
  const int page = CurrentPage() + step;
  if (page >= 1 && page <= ui_->grid.GetPageCount()) ui_->grid.ChangeToPage(page - 1);
  FlushArrows();
}

// The rows are plain config. What has been claimed or bought is not part of them; the render reads
// that from ZsVipData when it flushes.
void ZsVipNoblePage::OnFlush(const FlushParams&) {
  ui_->grid.SetDataList(Config(SVipConfig).SVipGrade);
  FlushArrows();
}

void ZsVipNoblePage::FlushArrows() {
  const int page = CurrentPage();
  SetShown("btn_left", page > 1);
  SetShown("btn_right", page < ui_->grid.GetPageCount());
  const auto* cell = ui_->grid.GetCell(page - 1);
  // The reminders go by the grade in the cell's row, not by the page number; a missing cell or row
  // counts as grade 1. On grade 4 the left one asks from grade 3 and the right one from grade 5.
  const int v = cell && cell->GetData() ? cell->GetData()->vip : 1;
  const ZsVipData& data = ZsVipData::Instance();
  SetShown("img_remind_l", data.GetCanLingquLeft(v - 1));
  SetShown("img_remind_r", data.GetCanLingquRight(v + 1));
}

}  // namespace tavo
