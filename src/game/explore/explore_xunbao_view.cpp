// The draw page of the hunt window, and the record row that both hunt pages show.
#include <algorithm>

#include "base/format.h"
#include "base/timer_quest.h"
#include "config/chongzhi_cfg.h"
#include "engine/action.h"
#include "engine/widgets/x_rich_text.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/game_math.h"
#include "game/common/privilege_cards.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/explore/explore_ctrl.h"
#include "game/explore/explore_hunt_parts.h"
#include "game/explore/explore_strings.h"
#include "game/explore/explore_views.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/item/item_link.h"
#include "game/role/role_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/record_list.h"
#include "game/widgets/widgets_strings.h"
#include "game/zs_vip/zs_vip_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

// Draws the page where maps are spent on hunts, and the record rows beside it. Changes in the hunt
// data, the bag and the role's currency each lead to their own flush method, which does its work
// only while the page is open and loaded. A tap on a hunt button ends either in a request to the
// server or, when maps are short, in a tip for getting the rest. The showcase drives itself: each
// change sets the timer for the next, and is_changing_show_ keeps a new flip from starting over a
// running one.
constexpr char kUi[] = "explore_ui_cfg";
constexpr float kCellSize = 80;
constexpr int kRecordFont = 18;
constexpr float kRecordMinHeight = 24;
// Cells 1 to 16 run clockwise round the rectangle from its top-left corner; 17 and 18 stand inside.
constexpr Vec2 kRing[ExploreXunbaoView::kCells] = {
    {0, 1},       {0.2f, 1},    {0.4f, 1},    {0.6f, 1},    {0.8f, 1},        {1, 1},
    {1, 2 / 3.f}, {1, 1 / 3.f}, {1, 0},       {0.8f, 0},    {0.6f, 0},        {0.4f, 0},
    {0.2f, 0},    {0, 0},       {0, 1 / 3.f}, {0, 2 / 3.f}, {0.272f, 0.485f}, {0.725f, 0.485f}};

// May be null, and the users below fall back to zeros or empty texts. Holding the returned pointer
// keeps the table alive while tier rows point into it.
std::shared_ptr<const DmkjTable> HuntTable() { return FindConfig(NewDmkjCfg); }

using ExploreHunt::CurrencyAttr;
using ExploreHunt::MapsInBag;

}  // namespace

// --- The record row

std::string WorldRecordRender::Line(const HuntRecord& record) {
  // The role's own draws stand out in yellow, those of others are blue.
  const bool own = RecordList::IsOwnName(record.role_name);
  return Format(Language::Explore::Txt, own ? COLORSTR::YELLOW : COLORSTR::BLUE, RichTextUtil::Plain(record.role_name),
                Language::Explore::Prefix, RichTextUtil::CreateItemStr(record.item_data));
}

void WorldRecordRender::OnFlush(const HuntRecord& record) {
  auto rich = FindNode<XRichText>("rich_explore_attr");
  if (!rich) return;
  SetRichText("rich_explore_attr", Line(record), kRecordFont);
  // The text has to be laid out now, because its height is read just below.
  rich->refreshView();
  // The text's own height, not the box of the layout: a long line wraps and the row grows with it.
  const Size size = GetView()->getContentSize();
  const float height = std::max(rich->getInnerContainerSize().height, kRecordMinHeight);
  rich->setContentSize({rich->getContentSize().width, height});
  // Anchored at its top-left corner and placed at the row's height, the text hangs from the top
  // edge: a text 40 high makes a row of 40 with its top at 40, while one of 20 still gets 24.
  rich->setAnchorPoint({0, 1});
  rich->setPosition({10, height});
  // Resized only when the height differs, so an unchanged row does not disturb the list.
  if (height != size.height) SetContentSize({size.width, height});
}

// --- The draw page

struct ExploreXunbaoView::Ui {
  std::vector<std::unique_ptr<BaseCell>> cells;
  ListView<WorldRecordRender> world_record_list;
  ListView<WorldRecordRender> my_record_list;
};

ExploreXunbaoView::ExploreXunbaoView() : SubView(ViewDef("Explore#Xunbao")) {
  config_tab_ = {{kUi, 2}};
  texture_path_list_ = {ResPath::GetExplore.Atlas()};
}

ExploreXunbaoView::~ExploreXunbaoView() = default;

void ExploreXunbaoView::LoadCallBack() {
  // The link to the privilege cards, right of the day's count.
  if (NodePtr count = Get("rich_1")) {
    auto link = RichTextUtil::CreateLinkText(Language::Explore::RaiseCap, 20, COLOR3B::GREEN);
    const Size size = count->getContentSize();
    link->setAnchorPoint({0, 0.5f});
    // Measured from the count's position: with a box 200 wide the link stands 175 to the right,
    // and half the box's height down.
    link->setPosition(count->getPosition() + Vec2(size.width / 2 + 75, -size.height / 2));
    count->getParent()->addChild(link, 99);
    AddName("lbl_raise_cap", link);
    // The handler captures nothing, so it does not depend on this page after CloseAllView has run.
    XUI::AddClickEventListener(link, [] {
      ViewManager::Instance().CloseAllView();
      ViewDef("ZsVip#Privilege").Open();
    });
  }
  const Placeholder& ring = Ph("ph_cell_list");
  const NodePtr area = Get("layout_xunbao");
  // The placeholder's x and y are its centre, so half its size is taken off to reach the lower
  // left corner.
  const float left = ring.x - ring.w / 2, bottom = ring.y - ring.h / 2;
  for (int k = 0; k < kCells; ++k) {
    auto cell = std::make_unique<BaseCell>();
    const Vec2 at = kRing[k];
    cell->SetAnchorPoint({0.5f, 0.5f});
    // The fractions of kRing span the box less one cell, which keeps the outer cells inside it. In
    // a box 480 wide, fraction 1 gives (480 - 80) * 1 + 40 = 440, so the cell's right edge falls
    // on 480.
    cell->SetPosition(
        {left + (ring.w - kCellSize) * at.x + kCellSize / 2, bottom + (ring.h - kCellSize) * at.y + kCellSize / 2});
    // The 16 cells of the rim and the two inside have different backs.
    cell->SetCellBg(k < 16 ? ResPath::GetCommon("cell_108") : ResPath::GetExplore("img_xb_37"));
    area->addChild(cell->GetView(), 103);
    AddName(Format("cell_%d", k + 1), cell->GetView());
    ui_->cells.push_back(std::move(cell));
  }
  for (auto [list, spot, row] : {std::tuple{&ui_->world_record_list, "ph_world_records_list", "ph_wordrecord_item"},
                                 std::tuple{&ui_->my_record_list, "ph_my_records_list", "ph_myrecord_item"}}) {
    list->Create(Ph(spot), {.row = Ph(row).record, .jump = JumpDirection::Top, .zorder = 10});
    list->SetEmptyText(Language::Widgets::NoRecord);
    list->SetIsUseStepCalc(false);
  }
  for (const char* name : {"rich_xb_1", "rich_xb_2", "rich_xb_3", "rich_zdlv"}) {
    if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }
  SetShown("img_nohint_hook", is_nolonger_tips_);
  const auto table = HuntTable();
  // Without a table or a currency the check box text shows a price of 0 with no name, and the
  // currency label stays empty.
  const std::optional<Award> moneys = table ? table->moneys : std::nullopt;
  const std::optional<ItemDataWrapper> currency = moneys ? ItemData::InitItemDataByCfg(*moneys) : std::nullopt;
  const std::string currency_name = currency ? ItemData::GetItemName(currency->item_id) : std::string();
  SetText("label_no_longer", Format(Language::Explore::Text_11, moneys ? moneys->count : 0, currency_name));
  SetText("lbl_money_name", currency_name.empty() ? "" : currency_name + "：");
  OnClick("layout_checkbox", [this] { OnClickCheckBox(); });
  for (int type = 1; type <= 3; ++type) {
    OnClick(Format("btn_xunbao_%d", type), [this, type] { OnClickXunBaoHandler(type); });
  }
  OnClick("btn_open_charge", [] { ViewDef("ZsVip#VipChild").Open(); });
  OnClick("btn_1", [] {
    ViewManager::Instance().CloseAllView();
    ViewDef("ZsVip#Recharge").Open();
  });
  ExploreData& data = ExploreData::Instance();
  AddEvent(data, ExploreData::NEW_XUNBAO_TIMES, [this] { FlushXunBaoTimes(); });
  AddEvent(data, ExploreData::EXPLORE_SCORE_CHANGE, [this] { FlushXunBaoTimes(); });
  AddEvent(data, ExploreData::EXPLORE_RECORD_CHANGE, [this] { FlushWorldRecord(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this] { OnBagItemChange(); });
  // The attribute to watch comes from the table, so without one there is nothing to listen to and
  // FlushMoneyShow shows 0.
  if (const std::optional<OBJ_ATTR> attr = CurrencyAttr(table.get())) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(*attr), [this] { FlushMoneyShow(); });
  }
}

void ExploreXunbaoView::ShowIndexCallBack(int) {
  // Read before Flush, because the showcase change at the end of it draws from these groups.
  show_cfg_ = ExploreData::InitNewXunbao();
  Flush();
}

void ExploreXunbaoView::OnFlush(const FlushParams&) {
  FlushBtnPromptText();
  FlushMoneyShow();
  FlushXunBaoTimes();
  // A flush thus also moves the showcase on by a group, unless a flip is still running, and starts
  // the 10 s anew.
  ChangeXunbaoShowItems();
}

// Giving up the timer ends the showcase's cycle; the flush at the next showing starts it again.
void ExploreXunbaoView::CloseCallBack() { next_change_show_timer_ = {}; }

void ExploreXunbaoView::ReleaseCallBack() {
  treasure_map_num_.reset();
  is_nolonger_tips_ = false;
  // If the page is released in the middle of a flip, its last callback may not come. A flag left
  // at true would block every later change.
  is_changing_show_ = false;
  next_change_show_timer_ = {};
}

// The name is taken from tier 1 for every tier; only the need is the tier's own. With 3 maps for a
// need of 10, the 3 is red before "/10"; with 10 it is plain. A tier without a row or count shows
// MAX_LOOPS as its need.
std::string ExploreXunbaoView::PromptText(int tier, int64_t maps, const DmkjTable& table) {
  const HuntTier* first = table.Tier(1);
  const HuntTier* row = table.Tier(tier);
  const int64_t need = row && row->count ? *row->count : COMMON_CONSTS::MAX_LOOPS;
  const std::string held = maps < need ? Format("{color;%s;%s}", COLORSTR::RED, maps) : std::to_string(maps);
  return Format(Language::Explore::MapPrompt, ItemData::GetItemName(first ? first->item.id : 0), "", held, need);
}

void ExploreXunbaoView::FlushBtnPromptText() { ExploreHunt::FlushPrompts(*this, HuntTable().get(), treasure_map_num_); }

void ExploreXunbaoView::OnBagItemChange() {
  // The check stands here because FlushBtnPromptText itself has none.
  if (IsOpen() && IsLoaded()) FlushBtnPromptText();
}

void ExploreXunbaoView::FlushMoneyShow() {
  if (!IsOpen() || !IsLoaded()) return;
  const std::optional<OBJ_ATTR> attr = CurrencyAttr(HuntTable().get());
  SetText("lbl_zshi", GameMath::GetStringShowMoneynum(attr ? RoleData::Instance().GetAttr(*attr) : 0));
  // The VIP lock is renewed along with the currency, so it follows each flush and each change of
  // that attribute.
  XunBaoBtnShow();
}

void ExploreXunbaoView::XunBaoBtnShow() {
  const auto table = HuntTable();
  const int need = table ? table->szlvLimitDm : 0;
  const int level = ZsVipData::GetZsVipLv();
  // Exactly one of the two layouts shows. Reaching the level is enough: with a need of 3, level 2
  // sees the lock and level 3 the buttons. Without a table the need is 0.
  SetShown("layout_open", level < need);
  SetShown("layout_xb_btn", level >= need);
  SetRichText("rich_zdlv", Format(Language::Explore::Text_10, level >= need ? COLORSTR::GREEN : COLORSTR::RED, need),
              20);
}

int64_t ExploreXunbaoView::DayCap() {
  const auto table = HuntTable();
  int64_t cap = table ? table->dayMaxDmTms : 0;
  const auto cards = FindConfig(PrivilegeCardCfg);
  for (int card = 1; card <= 3; ++card) {
    // Cards count from 1 and Pros from 0. A card that is not held, or that the table has no entry
    // for, adds nothing: a cap of 100 with two held cards worth 20 and 30 gives 150.
    if (!cards || !PrivilegeCards::Holds(card) || card > std::ssize(cards->Pros)) continue;
    cap += cards->Pros[static_cast<size_t>(card - 1)].addDmkjTms;
  }
  return cap;
}

void ExploreXunbaoView::FlushXunBaoTimes() {
  if (!IsOpen() || !IsLoaded()) return;
  const int64_t cap = DayCap();
  // Counts as 0 until the number of draws is known. Reaching the cap already turns it red, as in
  // 50 of 50.
  const int used = ExploreData::Instance().GetNewXunBaoTimes().value_or(0);
  SetRichText("rich_1", Format(Language::Explore::Text_1, used >= cap ? COLORSTR::RED : COLORSTR::GREEN, used, cap), 20,
              COLOR3B::WHITE);
  // The record lists have no flush of their own in OnFlush; they are filled through this call.
  FlushWorldRecord();
}

void ExploreXunbaoView::FlushWorldRecord() {
  if (!IsOpen() || !IsLoaded()) return;
  ExploreHunt::FillRecords(ui_->world_record_list, ui_->my_record_list);
}

void ExploreXunbaoView::OnClickXunBaoHandler(int type) {
  // With the box ticked the bag is not checked, and the request goes out at once with its flag
  // set.
  if (is_nolonger_tips_) return ExploreCtrl::SendNewXunbaoReq(type, true);
  const auto table = HuntTable();
  const HuntTier* row = table ? table->Tier(type) : nullptr;
  // Without a row the need is 0, so the branch below, which reads row->item, is not entered as
  // long as MapsInBag gives no negative count.
  const int64_t need = row ? row->count.value_or(0) : 0;
  const int64_t maps = MapsInBag(table.get());
  if (maps < need) {
    // The clamp keeps the index inside kSteps for any type. If tier 2 needs 10 maps and 4 are
    // held, the tip opens for the missing 6 with a step of 10.
    const int step = kSteps[std::clamp(type, 1, 3) - 1];
    TipCtrl::OpenQuickTipItem(false, row->item.id, MoneyType::Yuanbao, need - maps, step);
    return;
  }
  ExploreCtrl::SendNewXunbaoReq(type, false);
}

void ExploreXunbaoView::OnClickCheckBox() {
  is_nolonger_tips_ = !is_nolonger_tips_;
  SetShown("img_nohint_hook", is_nolonger_tips_);
}

void ExploreXunbaoView::ChangeXunbaoShowItems() {
  // Drops the pending timer first, so that a change caused by a flush replaces the scheduled one
  // and does not start a second cycle.
  next_change_show_timer_ = {};
  if (ui_->cells.empty() || !IsOpen()) return;
  // Set before the test below: if a flip is still running, this turn is skipped but the cycle goes
  // on.
  next_change_show_timer_ = GlobalTimerQuest().AddDelayTimer([this] { ChangeXunbaoShowItems(); }, kShowSeconds);
  if (is_changing_show_) return;
  int groups = 0;
  while (show_cfg_.contains(groups + 1)) ++groups;
  // Groups count from 1 without gaps, so ids 1, 2 and 4 make two groups, and after group 2 comes
  // group 1 again. With no groups the result is 1, and the lookup below creates it empty.
  last_show_group_id_ = last_show_group_id_ + 1 > groups ? 1 : last_show_group_id_ + 1;
  is_changing_show_ = true;
  std::vector<Award>& rows = show_cfg_[last_show_group_id_];
  for (int k = 0; k < kCells; ++k) {
    // A short group is filled up with blank awards so that each cell has a row. As k grows by one,
    // a single push is enough. The rows stay in show_cfg_ until it is next read.
    if (k >= std::ssize(rows)) rows.push_back(Award{.id = 0, .count = 0, .bind = 0});
    const std::optional<ItemDataWrapper> item =
        rows[static_cast<size_t>(k)].id > 0 ? ItemData::InitItemDataByCfg(rows[static_cast<size_t>(k)]) : std::nullopt;
    const bool last = k == kCells - 1;
    // Only the last cell's callback ends the change. The cells are flipped in one loop, so it
    // stands for them all.
    ExploreHunt::FlipCell(*ui_->cells[static_cast<size_t>(k)], item, [this, last] {
      if (last) is_changing_show_ = false;
    });
  }
}

}  // namespace tavo
