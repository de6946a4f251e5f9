/*
 * Runs a wheel of gifts whose pointer is moved by a timer, and a shop list beside it. A draw
 * starts the spin without a stop when the button is pressed; the answer reaches RefreshView, which
 * starts it again with the won slot, and the tick that ends the lap ends the draw. Purchases and
 * shop refreshes use the same request and come back through the same RefreshView, told apart by
 * their result code. The spin timer and may_spin in Ui guard against a second spin, while a
 * separate timer counts down to the next shop refresh.
 */
#include "game/activity_brilliant/draw/lucky_gift_wheel_page.h"

#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "base/log.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/wheel_pages_strings.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/turn_wheel.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Words = Language::ActivityBrilliant::Wheels;
// These codes go out as the operation of request 4; RefreshView also compares the answer's result
// with kDraw to tell a draw from the shop's answers.
constexpr int kDraw = 2;
constexpr int kBuy = 1;
constexpr int kShopFlush = 0;

class ShopRender : public Render<LuckyShopRow> {
  void CreateChildCallBack() override {
    const Placeholder* spot = FindPh("ph_cell");
    // Made once for each row widget; OnFlush uses it without a check and only changes its data.
    cell_ = std::make_unique<BaseCell>();
    const NodePtr view = cell_->GetView();
    view->setAnchorPoint(0.5f, 0.5f);
    view->setPosition(spot ? spot->Position() : Vec2{});
    GetView()->addChild(view, 30);
    if (const auto button = FindNode<XButton>("btn_buy")) button->setScale(0.8f);
    OnClick("btn_buy", [this] { OnClickBuyBtn(); });
    // The discount and its background get orders above the cell's 30, so that the cell does not
    // cover them.
    if (const NodePtr bg = FindNode("zhe_bg")) bg->setLocalZOrder(31);
    if (const NodePtr number = FindNode("zhe_num")) number->setLocalZOrder(32);
  }
  void OnFlush(const LuckyShopRow& row) override {
    // An empty slot still takes a row in the list but shows nothing; returning here also leaves
    // the old texts untouched behind the hidden view.
    const bool empty = !row.item.IsObject();
    GetView()->setVisible(!empty);
    if (empty) return;
    const std::vector<Award> awards = ActAwards(row.item["award"]);
    cell_->SetData(awards.empty() ? std::nullopt : ItemData::InitItemDataByCfg(awards.front()));
    const std::string icon =
        ActivityBrilliantData::GetMoneyTypeIcon(static_cast<MoneyType>(row.item["money_type"].AsInt()));
    SetRichText("rich_gold_num",
                Format(Words::NowPrice, COLORSTR::GREEN, icon, COLORSTR::YELLOW, row.item["money"].AsInt64()));
    SetRichText("rich_old_gold_num",
                Format(Words::OldPrice, COLORSTR::WHITE, icon, COLORSTR::YELLOW, row.item["original_price"].AsInt64()));
    if (auto rich = FindNode<XRichText>("rich_old_gold_num")) XUI::RichAddDelLine(rich);
    // The format drops trailing zeros: a discount of 85 shows as 8.5 and one of 80 as 8.
    SetText("zhe_num", Format("%.14g", row.item["discount"].AsDouble() / 10));
    const bool bought = row.sign.value_or(0) != 0;
    SetShown("btn_buy", !bought);
    SetShown("img_charge_reward_state", bought);
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
  void OnClickBuyBtn() {
    const auto& row = GetData();
    // Sends the slot's number as the server dealt it, not the row's place on the page, which the
    // sorting changes. Rows of empty slots have no such number and send nothing.
    if (!row || !row->server_index) return;
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::LKGIFT, kBuy, *row->server_index);
  }

  std::unique_ptr<BaseCell> cell_;
};

}  // namespace

struct Act_25_View::Ui {
  std::vector<std::unique_ptr<ActBaseCell>> gifts;
  ListView<ShopRender> shop;
  bool shop_made = false;
  Handle spin_timer;
  Handle flush_timer;
  // Whether a draw may start a new spin: false from the press until the spin is deleted or the
  // draw ends.
  bool may_spin = true;
};

Act_25_View::Act_25_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActTurnbleBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  SetDrawControl("btn_draw");
  LoadView();
}

Act_25_View::~Act_25_View() = default;

LapSpin& Act_25_View::Spin() {
  static LapSpin spin;
  return spin;
}

bool Act_25_View::IsSpinning() const { return static_cast<bool>(ui_->spin_timer); }

int Act_25_View::ShopRowCount() const { return static_cast<int>(ui_->shop.GetDataList().size()); }

int64_t Act_25_View::DrawsLeft() const { return GetActData()["draw_num"].AsInt64(); }

// Works on its arguments alone. With slots 5, 0, 7 and flags 1, 0, 0 the rows come out as the
// empty slot, item 7, item 5; item 7 is then second on the page but keeps server_index 3.
std::vector<LuckyShopRow> Act_25_View::ShopRows(const Value& config, const Value& data) {
  std::vector<LuckyShopRow> rows;
  const Value& most = ActQuery::At(config["params"], 2);
  const std::vector<const Value*> slots = ActQuery::EntriesOf(data["shop_index"]);
  for (size_t i = 0; i < slots.size(); ++i) {
    // Empty slots count towards the limit too, and without a configured limit no row is dealt.
    if (most.IsNull() || static_cast<int64_t>(rows.size()) >= most.AsInt64()) break;
    const int index = slots[i]->AsInt();
    LuckyShopRow row{.item = ActQuery::At(config["items"], index)};
    // Only a filled slot gets its flag and numbers; the slot number is i + 1 because the server
    // counts from 1.
    if (index > 0) {
      row.sign = ActQuery::At(data["shop_sign"], static_cast<int>(i) + 1).AsInt();
      row.items_index = index;
      row.server_index = static_cast<int>(i) + 1;
    }
    rows.push_back(std::move(row));
  }
  // Unbought before bought; a row without a flag keeps its place among the unbought.
  std::ranges::stable_sort(rows, [](const LuckyShopRow& a, const LuckyShopRow& b) {
    // Equal rows must compare as false both ways; the stable sort then keeps the server's order
    // within each group.
    return (a.sign.value_or(0) != 0) < (b.sign.value_or(0) != 0);
  });
  return rows;
}

void Act_25_View::InitView() {
  const Value& gifts = ActQuery::ConfigOf(ActId())["gifts"];
  const NodePtr layer = FindNode("layout_act_25_gift");
  for (int i = 1; i <= kGifts && layer; ++i) {
    const Placeholder* spot = FindPh("ph_lc_" + std::to_string(i));
    if (!spot) continue;
    auto cell = std::make_unique<ActBaseCell>();
    cell->SetIndex(i);
    // The cell's own tip is off because a tap opens the whole prize pool of the gift instead,
    // while the cell shows just its first award.
    cell->SetIsShowTips(false);
    const NodePtr view = cell->GetView();
    view->setAnchorPoint(0.5f, 0.5f);
    view->setPosition(spot->Position());
    layer->addChild(view, 300);
    const std::vector<Award> awards = ActAwards(ActQuery::At(gifts, i)["awards"]);
    cell->SetData(awards.empty() ? std::nullopt : ItemData::InitItemDataByCfg(awards.front()));
    cell->SetClickCallBack([this, i] {
      // Looks the gift up at the tap, so the pool follows a configuration that changed after the
      // page was built.
      TipCtrl::OpenPrizePool(ActAwards(ActQuery::At(ActQuery::ConfigOf(ActId())["gifts"], i)["awards"]));
    });
    ui_->gifts.push_back(std::move(cell));
  }
  ui_->flush_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateNextLuckyFlushTime(); }, kFlushPeriod);
  OnClick("btn_draw", [this] { OnClickTurntableHandler(); });
  OnClick("btn_lucky_flush", [this] { OnClickLuckyHandler(kShopFlush); });
  SetShown("layout_check_auto_draw", false);
  if (auto rich = FindNode<XRichText>("rich_flush_time")) XUI::RichTextSetCenter(rich);
  if (auto rich = FindNode<XRichText>("rich_draw_num")) XUI::RichTextSetCenter(rich);
  if (auto rich = FindNode<XRichText>("rich_buy_num")) XUI::RichTextSetRight(rich);
}

void Act_25_View::RefreshView(const Value& params) {
  const Value& config = ActQuery::ConfigOf(ActId());
  const Value& data = GetActData();
  // Gifts that a configuration brings after the page was built.
  for (size_t i = 0; i < ui_->gifts.size(); ++i) {
    // A cell that already has its item is left alone, so later refreshes do not set it again.
    if (ui_->gifts[i]->GetData()) continue;
    const std::vector<Award> awards = ActAwards(ActQuery::At(config["gifts"], static_cast<int>(i) + 1)["awards"]);
    if (!awards.empty()) ui_->gifts[i]->SetData(ItemData::InitItemDataByCfg(awards.front()));
  }
  // The list is created once, on the first refresh that finds its placeholder; later refreshes
  // only replace the rows.
  if (!ui_->shop_made) {
    const Placeholder* spot = FindPh("ph_shop_list");
    const Placeholder* row = FindPh("ph_shop_item");
    if (spot) {
      ui_->shop.Create(*spot, {.row = row ? row->record : nullptr, .zorder = 50});
      ui_->shop_made = true;
    }
  }
  ui_->shop.SetDataList(ShopRows(config, data));
  ui_->shop.JumpToTop(true);

  SetRichText("rich_draw_num", Format(Words::DrawNum, COLORSTR::GREEN, data["draw_num"].AsInt64()));
  if (auto rich = FindNode<XRichText>("rich_draw_num")) XUI::RichTextSetCenter(rich);
  SetRichText("rich_buy_num", Format(Words::BuyNum, COLORSTR::GREEN, data["buy_num"].AsInt64()));
  if (auto rich = FindNode<XRichText>("rich_buy_num")) XUI::RichTextSetRight(rich);
  SetRichText("rich_flush_gold", Format(Words::FlushGold, ResPath::GetCommon("gold"), COLORSTR::GREEN,
                                        ActQuery::At(config["params"], 3).AsInt64()));
  if (auto rich = FindNode<XRichText>("rich_flush_gold")) XUI::RichTextSetCenter(rich);

  if (params["act_id"].AsInt() != ActId()) return;
  if (IsRefusal(params)) return EndDraw();
  if (!params.Has("result")) return;
  // Here result is the operation answered, not the won slot; the slot comes in prize_index1.
  const bool draw = params["result"].AsInt() == kDraw;
  if (draw && GetIsIgnoreAction()) return EndDraw();
  if (!draw || !params.Has("prize_index2")) {
    // A shop answer, or a draw answered without both prizes: nothing spins on for it.
    if (draw) {
      Log("[Act_25_View] a draw answered without both prizes");
      EndDraw();
    }
    return;
  }
  // DrawResultSlot reads the slot from result, so the answer is repacked: result 2 with
  // prize_index1 5 becomes result 5, checked against the eight gifts.
  Value slot_params = Value::Object({{"act_id", ActId()}, {"result", params["prize_index1"]}});
  if (const std::optional<int> slot = DrawResultSlot(slot_params, kGifts)) CreateLuckyGiftMoveTimer(*slot);
}

void Act_25_View::UpdateNextLuckyFlushTime() {
  const Value& config = ActQuery::ConfigOf(ActId());
  if (!GetActCfg()) return;
  // The time of the last refresh plus the period, less the server's time, in whole seconds: 1000 +
  // 600 − 1590.4 gives 9.
  const double left = std::floor(GetActData()["flush_time"].AsDouble() + ActQuery::At(config["params"], 1).AsDouble() -
                                 TimeCtrl::GetServerTime());
  // Asks for the activity's data again on each tick until a newer flush_time arrives; the text
  // stays at zero meanwhile.
  if (left <= 0) ActivityBrilliantCtrl::ActivityReq(3, ActId());
  SetRichText("rich_flush_time",
              Format(Words::FlushTime, COLORSTR::GREEN, TimeUtil::FormatSecond2Str(std::max(left, 0.0))));
  if (auto rich = FindNode<XRichText>("rich_flush_time")) XUI::RichTextSetCenter(rich);
}

void Act_25_View::OnClickTurntableHandler() {
  const bool allowed = DrawsLeft() > 0;
  // Told on every press, also when no draws are left, so it comes before the early return.
  UpdateAutoDrawTimer(kWait, allowed);
  if (!allowed) return SysMsgCtrl::FloatingTopRightText(Words::DrawsShort);
  // When this returns true, the draw ends here and no spin is started.
  if (TryDrawIgnoreAction(kDraw)) return EndDraw();
  OnClickLuckyHandler(kDraw);
}

void Act_25_View::OnClickLuckyHandler(int index) {
  // A shop refresh passes by this block and only sends its request. A draw starts spinning before
  // the answer, with no slot to stop on yet.
  if (index == kDraw && ui_->may_spin) {
    BeginDraw();
    CreateLuckyGiftMoveTimer(std::nullopt);
    ui_->may_spin = false;
  }
  ActivityBrilliantCtrl::ActivityReq(4, ActId(), index);
}

void Act_25_View::CreateLuckyGiftMoveTimer(std::optional<int> stop_slot) {
  // Called twice in a draw, at the press and at the answer: the old timer is dropped first, so
  // that two never tick the shared spin together.
  ui_->spin_timer = {};
  // While draws are left the button stays dead through the spin.
  SetDrawControlEnabled(DrawsLeft() <= 0);
  Spin().Start(stop_slot);
  ui_->spin_timer = GlobalTimerQuest().AddRunQuest([this] { UpdateLuckyGiftTimer(); }, LapSpin::kTick);
}

void Act_25_View::UpdateLuckyGiftTimer() {
  const bool going = Spin().Tick();
  // The angle is set before the check, so the last tick also brings the pointer to its final
  // place.
  if (const NodePtr pointer = FindNode("pointer")) pointer->setRotation(static_cast<float>(Spin().Angle()));
  if (going) return;
  // The timer goes before EndDraw, so IsSpinning is already false for whatever runs at the end of
  // the draw.
  DeleteLuckyGiftMoveTimer();
  EndDraw();
}

void Act_25_View::DeleteLuckyGiftMoveTimer() {
  ui_->spin_timer = {};
  ui_->may_spin = true;
  SetDrawControlEnabled(true);
}

void Act_25_View::StopDrawAnimation() {
  // Without a running spin the button and may_spin are left as they are.
  if (IsSpinning()) DeleteLuckyGiftMoveTimer();
}

void Act_25_View::OnDrawEnded() {
  // Repeats the release for draws that end without a finished spin, such as a skipped or refused
  // one; after a finished spin it changes nothing.
  ui_->may_spin = true;
  SetDrawControlEnabled(true);
}

}  // namespace tavo
