// The limited preferential window: the supreme gifts of the daily gift bags and the baby gifts of the out-of-print
// packs, each a page behind a tab of the window's own column.
#include <algorithm>

#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_scroll_view.h"
#include "game/charge_gift/charge_gift_ctrl.h"
#include "game/charge_gift/charge_gift_data.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/out_of_print/out_of_print_ctrl.h"
#include "game/out_of_print/out_of_print_strings.h"
#include "game/out_of_print/out_of_print_views.h"
#include "game/widgets/cell_list.h"
#include "game/widgets/side_tabs.h"
#include "game/zhanjiang/zhanjiang_ctrl.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

namespace OP = Language::OutOfPrint;

constexpr char kUi[] = "limit_preferential_ui_cfg";

// The selection mark of a tab: the atlas's frame, a little off the tab's centre.
NodePtr TabSelectMark(const BaseRender& render, Vec2 shift) {
  // The mark is placed from the tab's own size, so one function serves both kinds of tab: on a tab
  // of 100 by 40, a shift of {4, 0} puts it at {54, 20}.
  const Size size = render.GetView()->getContentSize();
  return XUI::CreateImageView({size.width / 2 + shift.x, size.height / 2 + shift.y},
                              ResPath::GetOutOfPrint("tab_index_select"));
}

// A gift of the supreme gift page.
class SupremeGiftTab : public Render<SupremeGiftRow> {
  void OnFlush(const SupremeGiftRow& row) override {
    SetText("lbl_name", "");
    SetImage("img_name", ResPath::GetOutOfPrint(Format("limit_tab_%d", row.index)));
    // The flag marks a reward waiting to be taken; it goes once the reward is finished, even if
    // is_can_rew is still set.
    SetShown("img_flag", row.is_can_rew && !row.is_rew_end);
  }
  NodePtr CreateSelectEffect() override { return TabSelectMark(*this, {-4, -4}); }
};

// A gift type of the baby gift page.
class BabyGiftRender : public Render<BabyGiftGroup> {
  void OnFlush(const BabyGiftGroup& group) override {
    SetText("lbl_gift_name", group.name);
    // A higher order keeps the name in front of siblings with a lower one, whatever order they
    // were added in.
    if (const auto name = FindNode("lbl_gift_name")) name->setLocalZOrder(10);
    SetShown("img_flag", false);
  }
  NodePtr CreateSelectEffect() override { return TabSelectMark(*this, {4, 0}); }
};

void CentreRich(UiNodes& nodes, std::string_view name) { XUI::RichTextSetCenter(nodes.Get<XRichText>(name)); }

}  // namespace

// --- The window

struct LimitPreferentialView::Ui {
  SideTabs tabs;
};

LimitPreferentialView::LimitPreferentialView() : BaseView(ViewDef("LimitPreferential")) {
  config_tab_ = {{kUi, 1}};
  texture_path_list_ = {ResPath::GetOutOfPrint.Atlas()};
  SetModal(true);
  SetBackRenderTexture(true);
  // The tabs and ShowIndexCallBack both work from this list, so a new page needs its entry here as
  // well as its object in pages_.
  btn_info_ = {&ViewDef("LimitPreferential#SupremeGift"), &ViewDef("LimitPreferential#BabyGift")};
  pages_.push_back(std::make_unique<SupremeGiftPage>());
  pages_.push_back(std::make_unique<BabyGiftPage>());
}

LimitPreferentialView::~LimitPreferentialView() = default;

void LimitPreferentialView::LoadCallBack() {
  ui_->tabs.Create(Get<XScrollView>("btn_info"), btn_info_, {.offset = {5, -5}, .interval = 8, .font_size = 22});
}

void LimitPreferentialView::ShowIndexCallBack(int) {
  std::optional<std::string_view> asked;
  // There is no break, so the last open page of the list wins; with none open, Select gets an
  // empty choice.
  for (ViewNode* page : btn_info_) {
    if (page->IsOpen()) asked = page->Key();
  }
  ui_->tabs.Select(asked);
}

// --- The supreme gifts

struct SupremeGiftPage::Ui {
  ListView<SupremeGiftTab> tabs;
  AwardList awards;
  std::optional<SupremeGiftRow> selected;
  bool had_rows = false;
};

SupremeGiftPage::SupremeGiftPage() : SubView(ViewDef("LimitPreferential#SupremeGift")) {
  config_tab_ = {{kUi, 2}};
  texture_path_list_ = {ResPath::GetOutOfPrint.Atlas()};
}

SupremeGiftPage::~SupremeGiftPage() = default;

void SupremeGiftPage::LoadCallBack() {
  ui_->tabs.Create(Ph("ph_gift_list"), {.row = Ph("ph_gift_item").record});
  ui_->tabs.SetSelectCallBack([this](SupremeGiftTab& tab) {
    // Rows count from 0 and position_ from 1, hence the + 1 here and the - 1 where OnFlush
    // addresses the list.
    position_ = tab.GetIndex() + 1;
    Flush();
  });
  ui_->awards.Create(Ph("ph_cell_list"), {.center = true});
  CentreRich(*this, "rich_gain");
  CentreRich(*this, "rich_price");
  OnClick("btn_gift_buy", [this] { Buy(); });
  AddEvent(ChargeGiftData::Instance(), ChargeGiftData::DAILY_GIFT_BAG_DATA_CHANGE, [this] {
    // A closed page can skip the refresh, since ShowIndexCallBack sets the position and flushes
    // when the page is shown.
    if (!IsOpen()) return;
    position_ = 1;
    Flush();
  });
}

// Opened from the war pet's skill tip, the page starts on the gift of that skill.
void SupremeGiftPage::ShowIndexCallBack(int) {
  const ZhanjiangCtrl* pets = ZhanjiangCtrl::Find();
  const auto skill = pets ? ZhanjiangCtrl::Instance().GetSkillIndex() : std::nullopt;
  // The skills' gifts start at the second place: skill index 0 gives position 2, index 1 gives 3,
  // and no skill gives 1.
  position_ = skill ? *skill + 2 : 1;
  ui_->tabs.JumpToTop();
  Flush();
}

void SupremeGiftPage::OnFlush(const FlushParams&) {
  std::vector<SupremeGiftRow> rows = ChargeGiftData::SetSupremeGiftData();
  // Without rows the page and `selected` stay as the last flush left them.
  if (rows.empty()) return;
  // The list jumps to the top only with its first rows. A selection by the player also ends up
  // here, and jumping then would throw the scroll position away.
  const bool first = !ui_->had_rows;
  ui_->had_rows = true;
  ui_->tabs.SetDataList(rows);
  ui_->tabs.ChangeToIndex(position_ - 1);
  if (first) ui_->tabs.JumpToTop();
  // A position past the last row empties `selected`, so that Buy does nothing, and the page is
  // drawn from a default row.
  const SupremeGiftRow* row = FindAt(rows, position_ - 1);
  ui_->selected = row ? std::optional(*row) : std::nullopt;
  const SupremeGiftRow shown = row ? *row : SupremeGiftRow{};
  std::string price;
  // The price line has three forms, tested in this order: finished, ready to take, and for sale.
  // The price is drawn with one image per digit, so 98 becomes num_3_9, num_3_8 and then
  // limit_img_buy.
  if (shown.is_rew_end) {
    price = Format("{image;%s}", ResPath::GetOutOfPrint("limit_img_end"));
  } else if (shown.is_can_rew) {
    price = Format("{image;%s}", ResPath::GetOutOfPrint("limit_img_can"));
  } else {
    for (const char digit : Format("%s", shown.buy_peice)) {
      price += Format("{image;%s}", ResPath::GetOutOfPrint("num_3_" + std::string(1, digit)));
    }
    price += Format("{image;%s}", ResPath::GetOutOfPrint("limit_img_buy"));
  }
  SetRichText("rich_price", price, 18);
  SetShown("img_desc", shown.gift_type > 0);
  if (shown.gift_type > 0) SetImage("img_desc", ResPath::GetOutOfPrint(Format("img_zz_%d", shown.gift_type)));
  ui_->awards.SetDataList(shown.award);
  const auto gold = static_cast<int64_t>(shown.payAwards[0]["count"].AsDouble());
  SetRichText("rich_gain", Format(OP::GainGold, gold), 20, COLOR3B::GREEN);
}

void SupremeGiftPage::Buy() {
  if (!ui_->selected) return;
  const SupremeGiftRow& row = *ui_->selected;
  // With a limit of 1, a buy_num of 0 starts the purchase, and a buy_num of 1 sends the request
  // for that grade instead.
  if (row.buy_num < row.buylimit) return ChongzhiCtrl::BuySupremeGift(row.buy_peice, row.grade);
  ChargeGiftCtrl::RequestChargeGiftReq(row.grade);
}

// --- The baby gifts

struct BabyGiftPage::Ui {
  ListView<BabyGiftRender> gifts;
  AwardList awards;
};

BabyGiftPage::BabyGiftPage() : SubView(ViewDef("LimitPreferential#BabyGift")) {
  config_tab_ = {{kUi, 3}};
  texture_path_list_ = {ResPath::GetOutOfPrint.Atlas()};
}

BabyGiftPage::~BabyGiftPage() = default;

void BabyGiftPage::ReleaseCallBack() {
  // The page object lives on after a release, so the choice is put back to the first type and the
  // alert is dropped by hand.
  item_index_ = 1;
  alert_.reset();
}

void BabyGiftPage::LoadCallBack() {
  ui_->gifts.Create(Ph("ph_gift_list"), {.row = Ph("ph_gift_item").record});
  ui_->gifts.SetSelectCallBack([this](BabyGiftRender& row) {
    item_index_ = row.GetIndex() + 1;
    Flush();
  });
  ui_->awards.Create(Ph("ph_cell_list"), {.center = true});
  CentreRich(*this, "rich_conditions");
  OnClick(
      "btn_gift_buy", [this] { Buy(); }, true);
  AddEvent(OutOfPrintData::Instance(), OutOfPrintData::INFO_CHANGE, [this](const std::vector<int>&) { Flush(); });
}

void BabyGiftPage::OnFlush(const FlushParams& params) {
  // Here "gear" is a position in the list of gift types, not a pack number; a value below 1, or
  // none at all, gives the first type.
  if (params.Has("gear")) item_index_ = std::max(1, params["gear"]["gear"].AsInt(1));
  const std::vector<BabyGiftGroup> groups = OutOfPrintData::Instance().SetBabyGiftData();
  ui_->gifts.SetDataList(groups);
  ui_->gifts.ChangeToIndex(item_index_ - 1);
  // Types whose packs are all bought stay in the list, so it is empty only when no packs are
  // configured. Then the whole window closes, not just this page.
  if (groups.empty()) return ViewDef("LimitPreferential").Close();
  const BabyGiftGroup* group = FindAt(groups, item_index_ - 1);
  // The page offers the type's first unbought pack, so the packs of a type are offered in order.
  // When none is left, sign must be set to 1, because a default pack has sign 0, which reads as on
  // offer.
  item_data_ = group && !group->packs.empty() ? group->packs.front() : BabyGiftPack{.sign = 1};
  const int type = group ? group->gift_type : 0;
  SetImage("img_desc", ResPath::GetOutOfPrint(Format("img_bb_%d", type)));
  const bool offered = item_data_.sign == 0;
  SetText("lbl_buy_txt", offered ? Format("%s%s", item_data_.Price(), OP::BuyWithGold) : std::string(OP::Bought));
  SetShown("btn_gift_buy", offered);
  ui_->awards.SetDataList(item_data_.award);
  ShowNeed(*this, "rich_conditions", item_data_.need_diamond_lv, 20);
  std::string figure;
  const std::string digits = std::to_string(item_data_.per);
  const auto image = [](const std::string& name) { return Format("{image;%s}", ResPath::GetOutOfPrint(name)); };
  // Each of the two types has its own digit images. A `per` of 50 gives num_1_puls, num_1_5,
  // num_1_0 and num_1_per for type 1; type 2 has no leading sign, and other types show no figure.
  if (type == 1) {
    figure = image("num_1_puls");
    for (const char digit : digits) figure += image("num_1_" + std::string(1, digit));
    figure += image("num_1_per");
  } else if (type == 2) {
    for (const char digit : digits) figure += image("num_2_" + std::string(1, digit));
    figure += image("num_2_per");
  }
  const auto rich = Get("rich_1");
  rich->setPositionX(type == 2 ? 800.f : 696.f);
  SetRichText("rich_1", figure, 20);
}

void BabyGiftPage::Buy() {
  // Pack numbers start at 1, so index 0 means that there is no real pack to buy.
  if (item_data_.sign != 0 || item_data_.index == 0) return;
  AskOutOfPrint(alert_, item_data_.index, item_data_.Price(), item_data_.need_diamond_lv);
}

}  // namespace tavo
