/*
 * Runs a wheel of prizes paid for with tickets, together with its draw rewards, its records and a
 * small ticket shop. FlushConsumeCount sets can_play_ from the bag; OnPlay then either opens the
 * shop or starts a hold and asks for a draw. The answer comes to RefreshView, which lands the
 * pointer or goes straight to Finish, where the hold ends and the records are refreshed.
 * play_type_ and the skip tick together decide need_play_actions_, and play_type_ also sets the
 * tickets needed, so a change of type has to recompute both. Play, purchase and claim requests
 * carry 1, 2 and 3, and RefreshView tells results apart by the same numbers.
 */
#include "game/activity_brilliant/draw/gold_rotary_table_view.h"

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "engine/widgets/x_rich_text.h"
#include "engine/widgets/x_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_views.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/draw_hold.h"
#include "game/widgets/record_list.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
using ActQuery::At;
using ActQuery::EntriesOf;

const Value& GoldConfig() { return ActQuery::ConfigOf(ActNum(ACT_ID::GOLDZP)); }
// True for slots 1, 4, 7 and 10 of twelve. These are the slots whose rich_num_ texts InitView
// centres and CreateWheel fills; the others get item cells.
bool IsShareSlot(int slot) { return slot % 3 == 1; }
// Over the layout's panels, which its record lists first.
constexpr int kListZ = 10;

// ActAwards reads a list, so the single award is wrapped in an array of one. An award that it does
// not accept gives no item.
std::optional<ItemDataWrapper> AwardItem(const Value& award) {
  const std::vector<Award> one = ActAwards(Value::Array({award}));
  if (one.empty()) return std::nullopt;
  return ItemData::InitItemDataByCfg(one.front());
}

}  // namespace

// --- The rows

struct GoldRotaryTableView::FeedbackItem::Cells {
  ListView<ActBaseCell> list;
};

void GoldRotaryTableView::FeedbackItem::CreateChildCallBack() {
  cells_ = std::make_shared<Cells>();
  if (const Placeholder* spot = FindPh("ph_awrad_list")) {
    // A copy of the placeholder is resized, leaving the layout's record as it was. The list is
    // laid out at full cell height, and its view is then scaled to three quarters.
    Placeholder box = *spot;
    box.w = 200;
    box.h = BaseCell::SIZE;
    cells_->list.Create(box, {.direction = ScrollDir::Horizontal, .interval = 10});
    cells_->list.GetView()->setScale(0.75f);
  }
  if (auto rich = FindNode<XRichText>("rich_times")) XUI::RichTextSetLeft(rich);
  if (const NodePtr get = FindNode("btn_get")) get->setScale(0.9f);
  OnClick("btn_get", [this] {
    // The row's data is read at the click, so the claim names the reward the row shows at that
    // moment.
    if (GetData()) ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::GOLDZP, 3, GetData()->index);
  });
}

// The count shown stops at the goal: with a goal of 50, 70 draws read as 50 in green, while 30
// draws read as 30 in red. A sign of 0 shows the button, enabled once the goal is reached; a sign
// of 1 hides the button and shows the stamp.
void GoldRotaryTableView::FeedbackItem::OnFlush(const ActCountRow& row) {
  const int64_t need = row.cfg["count"].AsInt64();
  const bool reached = need <= row.draw_num;
  SetRichText(
      "rich_times",
      Format(Text::GoldDrawTimes, need, reached ? COLORSTR::GREEN : COLORSTR::RED, reached ? need : row.draw_num, need),
      18, Str2C3b("dfd697"));
  if (cells_ && cells_->list.IsCreated()) {
    std::vector<ItemDataWrapper> items;
    for (const Award& award : ActAwards(row.cfg["awards"])) {
      if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
    }
    cells_->list.SetDataList(std::move(items));
    cells_->list.GetView()->jumpToLeft();
  }
  if (auto get = FindNode<XButton>("btn_get")) {
    get->setEnabled(reached);
    get->setVisible(row.sign != 1);
  }
  SetShown("img_stamp", row.sign != 0);
}

// The record's fields are text: 0 is the name, 1 the slot, 2 the award within that slot and 3 the
// amount printed for a share. An award of a type other than qatEquipment is a share and gets the
// wording with a percentage, where a percent of 0.5 is printed as 50. An award that yields no item
// goes on with item id 0.
std::string GoldRotaryTableView::RecordItem::LineOf(const ActRecord& row) {
  const Value& slot = At(GoldConfig()["award_pool"], std::atoi(row.Field(1).c_str()));
  const Value& award = At(slot["awards"], std::atoi(row.Field(2).c_str()));
  const std::optional<ItemDataWrapper> item = AwardItem(award);
  const int item_id = item ? item->item_id : 0;
  const std::string name = RichTextUtil::Plain(row.Field(0));
  const std::string& item_name = ItemData::GetItemName(item_id);
  const bool share = award.IsTable() && award["type"].AsInt() != static_cast<int>(tagAwardType::qatEquipment);
  if (share) {
    const char* r = COLORSTR::RED;
    return Format(Text::Text37, r, r, name, r, r, award["percent"].AsDouble() * 100, item_name, r,
                  std::atoll(row.Field(3).c_str()), item_name);
  }
  // The own-name test uses the raw field, not the name prepared for markup.
  const char* n = RecordList::IsOwnName(row.Field(0)) ? "CCCCCC" : "FFFF00";
  const std::string c = BoardPageKit::ItemColor(item_id);
  return Format(Text::Txt, n, n, name, n, Text::XunBaoPrefix, c, item_name, item_id, c, award["count"].AsInt64());
}

void GoldRotaryTableView::RecordItem::OnFlush(const ActRecord& row) {
  const Value& slot = At(GoldConfig()["award_pool"], std::atoi(row.Field(1).c_str()));
  const Value& award = At(slot["awards"], std::atoi(row.Field(2).c_str()));
  const bool share = award.IsTable() && award["type"].AsInt() != static_cast<int>(tagAwardType::qatEquipment);
  const auto rich = FindNode<XRichText>("rich_record");
  if (!rich) return;
  // The text is set before it is measured, because the row's height follows from how the line
  // wraps.
  RichTextUtil::ParseRichText(rich, LineOf(row), 18, share ? COLOR3B::RED : Str2C3b("dcd7c4"));
  const Size size = GetView()->getContentSize();
  // A row is at least 20 high and grows with its text. The size is set only when the height
  // differs, and the text is then placed at the row's new top.
  const float height = std::max(rich->getContentSize().height, 20.0f);
  if (height != size.height) SetContentSize({size.width, height});
  rich->setPosition({10, height});
}

void GoldRotaryTableView::BuyItem::OnFlush(const Value& row) {
  const Value& sold = At(row["awards"], 1);
  const Value& price = At(row["consumes"], 1);
  // The cell is built once and takes new data at every later flush.
  if (const Placeholder* spot = FindPh("ph_cell"); spot && !cell_) {
    cell_ = std::make_unique<ActBaseCell>(*spot, 1);
    cell_->SetIsShowTips(false);
    // The row is lower than a cell: the cell takes its placeholder's size.
    if (spot->w > 0) cell_->GetView()->setScale(spot->w / BaseCell::SIZE);
  }
  if (cell_) cell_->SetData(AwardItem(sold));
  SetText("lbl_item_name", ItemData::GetItemName(sold["id"].AsInt()),
          Str2C3b(BoardPageKit::ItemColor(sold["id"].AsInt())));
  SetText("lbl_money_count", std::to_string(price["count"].AsInt64()));
  if (auto icon = FindNode<XImage>("img_money_icon")) {
    // The price names a kind of money, not an item, so its icon is found through the matching
    // virtual item. A kind without one leaves the icon's picture unchanged.
    if (const auto money = ItemData::GetVirtualItemId(static_cast<tagAwardType>(price["type"].AsInt()))) {
      icon->loadTexture(ItemData::GetItemIconPath(*money));
    }
    icon->setScale(0.4f);
  }
  if (const NodePtr buy = FindNode("btn_buy")) buy->setScale(0.8f);
  // The shop's entries count from 1, so row 0 asks for entry 1. The number is captured by value
  // and registered again at each flush, which keeps it right when the row is given another entry.
  OnClick("btn_buy", [index = GetIndex() + 1] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::GOLDZP, 2, index); });
}

// --- The page

struct GoldRotaryTableView::Ui {
  ListView<FeedbackItem> feedback;
  ListView<RecordItem> records;
  std::vector<std::unique_ptr<ActBaseCell>> cells;
  bool wheel_built = false;
  TurnWheel pointer;
  DrawHold hold;
  std::unique_ptr<ActBaseCell> ticket_cell;
  ListView<BuyItem> shop;
};

GoldRotaryTableView::GoldRotaryTableView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
  need_play_actions_ = true;
  play_type_ = 1;
}

GoldRotaryTableView::~GoldRotaryTableView() = default;

std::vector<std::string> GoldRotaryTableView::SharePictures(double percent) {
  std::vector<std::string> pictures;
  // Each character of the formatted number picks a picture by its name, so a decimal point in the
  // text asks for a picture of its own. A closing picture follows the number.
  for (const char c : Format("%s", percent * 100)) pictures.push_back(ResPath::GetCommon(std::string("num_121_") + c));
  pictures.push_back(ResPath::GetCommon("num_121_n"));
  return pictures;
}

bool GoldRotaryTableView::BuyTipShown() const {
  const NodePtr tip = FindNode("layout_buy_tip");
  return tip && tip->isVisible();
}

double GoldRotaryTableView::PointerRotation() const { return ui_->pointer.Rotation(); }
bool GoldRotaryTableView::PointerTurning() const { return ui_->pointer.IsSpinning(); }
int GoldRotaryTableView::WheelCellCount() const { return static_cast<int>(ui_->cells.size()); }

// Sets the fixed parts of the page once: anchors, ticks, lists and click handlers. What needs the
// configuration is left to CreateWheel, which is called here and again from RefreshView.
void GoldRotaryTableView::InitView() {
  consume_id_ = At(GoldConfig()["draw_consume"]["consumes"], 1)["id"].AsInt();
  for (const char* name :
       {"rich_1", "rich_2", "rich_num_1", "rich_num_4", "rich_num_7", "rich_num_10", "rich_consume_count"}) {
    if (auto rich = FindNode<XRichText>(name)) XUI::RichTextSetCenter(rich);
  }
  if (auto rich = FindNode<XRichText>("rich_time")) XUI::RichTextSetLeft(rich);
  if (const NodePtr pointer = FindNode("img_pointer")) {
    // The pointer turns about its own middle.
    pointer->setAnchorPoint({0.5f, 0.5f});
    ui_->pointer.SetPointer(pointer);
  }
  if (const NodePtr play = FindNode("btn_play")) play->setAnchorPoint({0.5f, 0.5f});
  for (const char* name : {"img_tick", "img_tick_10", "img_tick_50"}) SetShown(name, false);
  if (const auto tip = FindNode<XLayout>("layout_buy_tip")) {
    tip->setLocalZOrder(1000);
    tip->setBackGroundColor(COLOR3B::BLACK);
    tip->setBackGroundColorOpacity(180);
    tip->setVisible(false);
  }
  if (const Placeholder* spot = FindPh("ph_feedback_list"); spot && FindPh("ph_feedback_item")) {
    ui_->feedback.Create(
        *spot,
        {.row = FindPh("ph_feedback_item")->record, .interval = 10, .jump = JumpDirection::Top, .zorder = kListZ});
  }
  if (const Placeholder* spot = FindPh("ph_record_list"); spot && FindPh("ph_record_item")) {
    ui_->records.Create(
        *spot, {.row = FindPh("ph_record_item")->record, .interval = 5, .jump = JumpDirection::Top, .zorder = kListZ});
    ui_->records.SetEmptyText(Language::Widgets::NoRecord);
  }
  CreateWheel();
  OnClick("btn_play", [this] { OnPlay(); });
  OnClick("layout_10_play", [this] { SetPlayType(2); });
  OnClick("layout_50_play", [this] { SetPlayType(3); });
  OnClick("layout_skip", [this] { OnSkip(); });
  OnClick("layout_buy_tip", [this] { SetShown("layout_buy_tip", false); });
  OnClick("btn_close_buy_tip", [this] { SetShown("layout_buy_tip", false); });
  OnTipClick("btn_tip", [this] { Window().OnClickActTipHandler(); });
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice& notice) {
    const ViewNode& window =
        ViewDef("ActivityBrilliant" + std::to_string(ActivityBrilliantData::GetOperActViewIndex(ActId())));
    // Bag changes count only while this act's window is open and the ticket may be among them.
    // consume_id_ is read when the notice comes, so an id that CreateWheel set after this
    // registration is the one used.
    if (window.IsOpen() && notice.MayAffect(consume_id_)) FlushConsumeCount();
  });
  // This gives the button back when the hold ends without passing through Finish, as after a
  // refused draw.
  ui_->hold.SetReleaseCallBack([this] {
    if (auto play = FindNode<XButton>("btn_play")) play->setEnabled(true);
  });
}

// Built from the configuration, on the first refresh that has it when set-up had none.
void GoldRotaryTableView::CreateWheel() {
  // Every check comes before wheel_built is set, so a try without configuration or nodes changes
  // nothing and can be repeated, and a built wheel does not get its cells twice.
  if (ui_->wheel_built || !GetActCfg()) return;
  const NodePtr layer = FindNode("layout_gold_rotary_table");
  const NodePtr play = FindNode("btn_play");
  const std::vector<const Value*> slots = EntriesOf(GoldConfig()["award_pool"]);
  if (!layer || !play || slots.empty()) return;
  ui_->wheel_built = true;
  // Read again, since the configuration may have been missing when InitView read it.
  consume_id_ = At(GoldConfig()["draw_consume"]["consumes"], 1)["id"].AsInt();
  const int n = static_cast<int>(slots.size());
  for (int p = 1; p <= n; ++p) {
    const Value& awards = (*slots[static_cast<size_t>(p - 1)])["awards"];
    // A share slot already has its text node in the layout: it is filled with pictures and gets no
    // cell.
    if (IsShareSlot(p)) {
      if (auto rich = FindNode<XRichText>("rich_num_" + std::to_string(p))) {
        XUI::RichTextFlushImage(rich, SharePictures(At(awards, 1)["percent"].AsDouble()));
        XUI::RichTextSetCenter(rich);
      }
      continue;
    }
    auto cell = std::make_unique<ActBaseCell>();
    cell->GetView()->setAnchorPoint({0.5f, 0.5f});
    // The angle grows by 360 / n from 0 at slot 1: with twelve slots, slot 2 is at 30 degrees and
    // slot 12 at 330.
    cell->GetView()->setPosition(WheelCellPosition(play->getPosition(), kRadius, (p - 1) * 360.0 / n));
    cell->GetView()->setScale(0.85f);
    cell->SetIsShowTips(false);
    cell->SetData(AwardItem(At(awards, 1)));
    // The cell shows the slot's first award, and a click opens the slot's whole list. The callback
    // keeps its own copy of the list, as it outlives this method.
    const std::vector<Award> pool = ActAwards(awards);
    cell->SetClickCallBack([pool] { TipCtrl::OpenPrizePool(pool); });
    layer->addChild(cell->GetView(), 1);
    ui_->cells.push_back(std::move(cell));
  }
  // The ticket and its count per draw came with the configuration.
  const Value& count = At(GoldConfig()["draw_consume"]["counts"], play_type_);
  // A type without a count in the configuration costs one ticket.
  need_consume_count_ = count.IsNull() ? 1 : count.AsInt64();
  FlushConsumeCount();
}

// Sets can_play_, on which OnPlay depends, so it has to run after each change of the ticket, the
// count needed or the bag. Needing 10 with 7 held shows a red 7 and blocks the draw; exactly 10 is
// enough. Without bag data nothing is held.
void GoldRotaryTableView::FlushConsumeCount() {
  const double held = BagData::Find() ? BagData::Find()->GetItemNumInBagById(consume_id_) : 0;
  can_play_ = static_cast<double>(need_consume_count_) <= held;
  SetRichText("rich_consume_count",
              Format("{image;%s;30,25;0.5}{color;%s;%s}", ItemData::GetItemIconPath(consume_id_),
                     can_play_ ? COLORSTR::GREEN : COLORSTR::RED, static_cast<int64_t>(held)),
              20, COLOR3B::WHITE);
  if (auto rich = FindNode<XRichText>("rich_consume_count")) XUI::RichTextSetCenter(rich);
}

void GoldRotaryTableView::SetPlayType(int type) {
  // Choosing the type already chosen goes back to single draws: a second click on type 2 gives 1.
  play_type_ = play_type_ != type ? type : 1;
  SetShown("img_tick_10", play_type_ == 2);
  SetShown("img_tick_50", play_type_ == 3);
  const NodePtr tick = FindNode("img_tick");
  // The pointer turns only for a single draw with the skip tick off. OnSkip applies the same rule,
  // so the two lines have to change together.
  need_play_actions_ = !(tick && tick->isVisible()) && play_type_ == 1;
  const Value& count = At(GoldConfig()["draw_consume"]["counts"], play_type_);
  need_consume_count_ = count.IsNull() ? 1 : count.AsInt64();
  // Comes last, because it compares the tickets held with the count set just above.
  FlushConsumeCount();
}

void GoldRotaryTableView::OnSkip() {
  const NodePtr tick = FindNode("img_tick");
  // The tick's visibility is the stored state of the choice, so without the node there is nothing
  // to switch.
  if (!tick) return;
  tick->setVisible(!tick->isVisible());
  need_play_actions_ = !tick->isVisible() && play_type_ == 1;
}

void GoldRotaryTableView::OnPlay() {
  // Too few tickets open the shop instead; no hold begins and nothing is sent.
  if (!can_play_) return OpenBuyTip();
  // The hold ends the draw however it goes: its landing, an answer without a slot, a refusal after 5 s, the tab
  // shown again or the window closed.
  ui_->hold.Begin();
  if (auto play = FindNode<XButton>("btn_play")) play->setEnabled(false);
  ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::GOLDZP, 1, play_type_);
}

// The end of a draw that got its result, whether the pointer turned or not. The button is enabled
// here as well, which covers a hold that ended before the pointer came to rest.
void GoldRotaryTableView::Finish() {
  ui_->hold.End();
  if (auto play = FindNode<XButton>("btn_play")) play->setEnabled(true);
  FlushRecords();
}

// Called at the end of a draw and not from the general part of RefreshView, so a refresh during a
// spin does not give the prize away.
void GoldRotaryTableView::FlushRecords() {
  if (!ui_->records.IsCreated()) return;
  ui_->records.SetDataList(ActDrawQueries::GetTurntableList());
  ui_->records.JumpToTop();
}

void GoldRotaryTableView::RefreshView(const Value& params) {
  CreateWheel();
  const Value& data = GetActData();
  // From here to the check of act_id the page is redrawn on every refresh; below that check only
  // answers meant for this act are handled.
  if (auto rich = FindNode<XRichText>("rich_1")) {
    std::vector<std::string> pictures{ResPath::GetCommon("num_31_txt")};
    for (const char d : std::to_string(data["jackpot"].AsInt64())) {
      pictures.push_back(ResPath::GetCommon(std::string("num_31_") + d));
    }
    XUI::RichTextFlushImage(rich, pictures);
    XUI::RichTextSetCenter(rich);
  }
  if (auto rich = FindNode<XRichText>("rich_2")) {
    std::vector<std::string> pictures{ResPath::GetCommon("num_32_txt")};
    for (const char d : std::to_string(GoldConfig()["addYb"].AsInt64())) {
      pictures.push_back(ResPath::GetCommon(std::string("num_32_") + d));
    }
    pictures.push_back(ResPath::GetCommon("num_32_zs"));
    XUI::RichTextFlushImage(rich, pictures);
    XUI::RichTextSetCenter(rich);
  }
  if (ui_->feedback.IsCreated()) {
    ui_->feedback.SetDataList(ActDrawQueries::GetTurntableRewardList().value_or(std::vector<ActCountRow>{}));
    ui_->feedback.JumpToTop();
  }
  if (params["act_id"].AsInt() != ActId()) return;
  // A refused draw, purchase or claim brings no result: a draw still waiting for its answer ends now; a spin that
  // has its result goes on.
  if (params["refused"].AsInt() != 0) {
    if (ui_->hold.IsDrawing() && !ui_->hold.HasResult()) {
      Log("[GoldRotaryTableView] the draw was refused");
      ui_->hold.End();
    }
    return;
  }
  if (!params.Has("result")) return;
  const int result = params["result"].AsInt();
  if (result == 1) {
    // Marks the draw as answered before the pointer starts, so a purchase or claim refused during
    // the spin does not end it.
    ui_->hold.OnResult();
    // The landing uses the first award alone, which is enough because the pointer turns only for
    // single draws.
    const Value& first = At(params["award_list"], 1);
    const int slot = first["grid_index"].AsInt();
    // A slot outside the wheel, 0 among them, ends the draw at once rather than leaving the button dead.
    if (need_play_actions_ && first.IsTable() && slot >= 1 && slot <= 12) {
      ui_->pointer.Land(SlotRest(slot), [this] { Finish(); });
    } else {
      if (first.IsTable() && (slot < 1 || slot > 12)) Log("[GoldRotaryTableView] a draw answered slot {}", slot);
      Finish();
    }
  } else if (result == 2 || result == 3) {
    // A purchase or claim has nothing to animate, so the records are refreshed at once and the
    // hold is not touched.
    FlushRecords();
  }
}

void GoldRotaryTableView::OpenBuyTip() {
  SetShown("layout_buy_tip", true);
  // The ticket cell marks the shop as filled: later openings only show the panel again.
  if (ui_->ticket_cell) return;
  if (const Placeholder* spot = FindPh("ph_buy_cell")) {
    ui_->ticket_cell = std::make_unique<ActBaseCell>(*spot, 20);
    ui_->ticket_cell->SetData(ItemDataWrapper{.item_id = consume_id_, .num = 1});
  }
  SetText("lbl_buy_name", ItemData::GetItemName(consume_id_), Str2C3b(BoardPageKit::ItemColor(consume_id_)));
  const Placeholder* list = FindPh("ph_buy_list");
  const Placeholder* row = FindPh("ph_buy_item");
  if (!list || !row) return;
  ui_->shop.Create(*list, {.row = row->record, .interval = 5, .zorder = 20});
  std::vector<Value> rows;
  // EntriesOf gives pointers into the configuration; the list receives copies of the entries.
  for (const Value* entry : EntriesOf(GoldConfig()["buy_key"])) rows.push_back(*entry);
  ui_->shop.SetDataList(std::move(rows));
}

// Showing the tab returns the page to single draws with animation and a closed shop, ending any
// draw still held.
void GoldRotaryTableView::ShowIndexView() {
  ui_->hold.End();
  need_play_actions_ = true;
  // The tick is hidden before SetPlayType runs, because that method reads its visibility to work
  // out need_play_actions_.
  SetShown("img_tick", false);
  if (auto play = FindNode<XButton>("btn_play")) play->setEnabled(true);
  FlushRecords();
  SetShown("layout_buy_tip", false);
  play_type_ = 0;
  // Goes through SetPlayType so that both type ticks, the tickets needed and can_play_ are brought
  // in line with single draws.
  SetPlayType(1);
}

bool GoldRotaryTableView::UpdateSpareTime(int64_t end_time) {
  SetRichText(
      "rich_time",
      Format(Text::GoldTimeLeft, TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime())),
      20, COLOR3B::WHITE);
  return true;
}

// Ending the hold runs its release callback, so the button is not left disabled for the next
// opening.
void GoldRotaryTableView::CloseCallBack() { ui_->hold.End(); }

}  // namespace tavo
