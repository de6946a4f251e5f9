/*
 * Shows a list of gifts that are bought singly or, while all of them can be bought, as one set.
 * Gifts turns the server's record into sorted rows with absolute refresh moments, and both the
 * list and the set purchase read it. Each row draws its awards and price, runs its own countdown
 * and asks for a new record when that ends. A gift's state decides its button: 1 starts a charge,
 * 2 claims the gift, and other values leave it disabled. Charges, single or for the set, carry the
 * type text built by ChargeType.
 */
#include "game/activity_brilliant/shop/act_zghd_view.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/event/activity_event_queries.h"
#include "game/activity_brilliant/shop/act_store_page_strings.h"
#include "game/chongzhi/chongzhi_ctrl.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;

const ActivityBrilliantCfg* Cfg() { return ActivityBrilliantData::GetActCfgByIndex(ACT_ID::ZGHD); }
// The grades are keyed by text, so the number is converted before the lookup.
const Value& Grade(int key) { return ActQuery::ConfigOf(ActNum(ACT_ID::ZGHD))["grade"][std::to_string(key)]; }

std::string ImageMarks(const std::vector<std::string>& paths) {
  std::string marks;
  for (const std::string& path : paths) marks += Format("{image;%s;}", path);
  return marks;
}

}  // namespace

struct ActZGHDView::Ui {
  GridScroll2<GearRender> list;
};

ActZGHDView::ActZGHDView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  // Comes after ui_ is made, so the overrides reached from here find it.
  LoadView();
}

ActZGHDView::~ActZGHDView() = default;

// The record's left_time is relative, while the field of the same name in Gift holds a moment. A
// record that came at 1000 with 60 left gives 1060, so a redraw at 1020 shows 40 and does not
// start again from 60. Gifts are ordered by key, and equal keys keep the record's order.
std::vector<ActZGHDView::Gift> ActZGHDView::Gifts() {
  std::vector<Gift> gifts;
  // The record counts each refresh in seconds from its coming: a redraw of the same record keeps its moment.
  const double came = ActivityBrilliantData::GetActDataTime(ActNum(ACT_ID::ZGHD));
  for (const Value* entry : ActQuery::EntriesOf(ActEventQueries::GetJingJiRankingList(ActNum(ACT_ID::ZGHD)))) {
    gifts.push_back({.key = (*entry)["key"].AsInt(),
                     .state = (*entry)["state"].AsInt(),
                     .sign = (*entry)["sign"].AsInt64(),
                     .left_time = came + (*entry)["left_time"].AsDouble()});
  }
  std::ranges::stable_sort(gifts, {}, &Gift::key);
  return gifts;
}

// Joins the two ids, so act_id 7 and cmd_id 3 give "7|3". Empty when there is no configuration or
// an id is not positive; both purchase paths then stop without charging.
std::string ActZGHDView::ChargeType() {
  const ActivityBrilliantCfg* cfg = Cfg();
  if (!cfg || cfg->act_id <= 0 || cfg->cmd_id <= 0) return "";
  return Format("%d|%d", cfg->act_id, cfg->cmd_id);
}

// One picture per decimal digit, then the tail picture: 68 gives the prefix with 6, the prefix
// with 8, and the tail. A negative price is drawn as a single 0.
std::vector<std::string> ActZGHDView::PricePictures(int64_t price, const std::string& prefix, const std::string& tail) {
  std::vector<std::string> paths;
  for (const char digit : std::to_string(std::max<int64_t>(price, 0))) {
    paths.push_back(ResPath::GetCommon(prefix + digit));
  }
  paths.push_back(tail);
  return paths;
}

void ActZGHDView::InitView() {
  const Placeholder* spot = FindPh("ph_list");
  if (!spot) return;
  const Placeholder* row = FindPh("ph_item");
  // A missing row placeholder still creates the list, with no row layout and a spacing of 3; a
  // missing list placeholder leaves it uncreated.
  ui_->list.Create(*spot, {.row = row ? row->record : nullptr, .line_dis = (row ? row->h : 1) + 2, .zorder = 3});
}

void ActZGHDView::AddActCommonClickEventListener() {
  OnClick(
      "layout_1", [this] { OnGroupPurchase(); }, true);
}

void ActZGHDView::RefreshView(const Value&) {
  const int64_t group_price = ActQuery::ConfigOf(ActNum(ACT_ID::ZGHD))["group_buy_rmb"].AsInt64();
  SetRichText("rich_1", ImageMarks(PricePictures(group_price, "num_27_", ResPath::GetActivityBrilliant("act_102_1"))),
              20, COLOR3B::WHITE);
  if (ui_->list.IsCreated()) {
    // Read before the new data is set. The list jumps to the top only on its first filling, so a
    // refresh caused by a gift's countdown does not move a list the player has scrolled.
    const bool was_empty = ui_->list.GetDataList().empty();
    ui_->list.SetDataList(Gifts());
    if (was_empty) ui_->list.JumpToTop();
  }
  const ActivityBrilliantCfg* cfg = Cfg();
  SetRichText("rich_2", cfg ? cfg->act_desc : "", 20, COLOR3B::YELLOW);
}

// The end time is measured against the server's clock, while the gifts' countdowns compare with
// Status::NowTime.
bool ActZGHDView::UpdateSpareTime(int64_t end_time) {
  SetText("lbl_left_time", std::string(Language::Common::RemainTime) + "：" +
                               TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime()));
  return true;
}

// Stops the countdowns of the rows with the page; the last tick of a running one would otherwise
// still send a request.
void ActZGHDView::CloseCallBack() {
  if (!ui_->list.IsCreated()) return;
  for (GearRender* row : ui_->list.GetAllItems()) row->StopTimer();
}

// The set is sold only while every gift is freshly buyable.
void ActZGHDView::OnGroupPurchase() {
  const std::vector<Gift> gifts = Gifts();
  // The test for an empty list is needed because all_of is true for no elements. The gifts are
  // read anew at the press, so the answer follows the current record and not what was last drawn.
  const bool allowed = !gifts.empty() && std::ranges::all_of(gifts, [](const Gift& gift) { return gift.state == 1; });
  if (!allowed) return SysMsgCtrl::FloatingTopRightText(Text::GroupNotFresh);
  const int64_t price = ActQuery::ConfigOf(ActNum(ACT_ID::ZGHD))["group_buy_rmb"].AsInt64();
  const std::string type = ChargeType();
  if (type.empty() || price <= 0) return;
  ChongzhiCtrl::ActivityCharge(static_cast<double>(price), type);
}

// --- A gift

ActZGHDView::GearRender::~GearRender() = default;

// The gift's sign packs one pick per award pool, eight bits each, with the first pool in the
// lowest byte. A sign of 0x0302 picks 2 from the first pool and 3 from the second.
std::vector<Award> ActZGHDView::GearRender::PickedAwards(const Gift& gift) {
  std::vector<Award> picked;
  int pool_number = 0;
  for (const Value* pool : ActQuery::EntriesOf(Grade(gift.key)["award_pool"])) {
    // The pool number advances before any skip, so a pool whose pick finds nothing does not shift
    // the bytes of the pools after it.
    const int shift = 8 * pool_number++;
    // Shifting a 64-bit value by 64 or more is undefined, so at most eight pools are read.
    if (shift >= 64) break;
    // The mask also drops the sign bits that a right shift of a negative value brings in.
    const int pick = static_cast<int>((gift.sign >> shift) & 0xff);
    const Value& entry = ActQuery::At(*pool, pick);
    if (!entry.IsObject()) continue;
    // The picked entry is wrapped in an array of one because ActAwards reads a list.
    std::vector<Award> one = ActAwards(Value::Array({entry}));
    picked.insert(picked.end(), one.begin(), one.end());
  }
  return picked;
}

void ActZGHDView::GearRender::CreateChildCallBack() {
  if (const Placeholder* spot = FindPh("ph_award_list")) awards_.Create(*spot, {.interval = 4});
  OnClick("btn_1", [this] { OnPress(); });
}

void ActZGHDView::GearRender::OnFlush(const Gift& gift) {
  awards_.SetAwards(PickedAwards(gift));
  SetText("lbl_1", Text::MemberExp + std::to_string(Grade(gift.key)["svipexp"].AsInt64()));
  if (auto button = FindNode<XButton>("btn_1")) {
    button->setTitleText(gift.state == 1   ? Language::Common::CanPurchase
                         : gift.state == 2 ? Language::Common::LingQu
                                           : Language::Common::YiLingQu);
    button->setEnabled(gift.state == 1 || gift.state == 2);
  }
  SetRedDot("btn_1", gift.state == 2);
  // The gift's key is also its price: it is drawn here and charged in OnPress.
  SetRichText("rich_1", ImageMarks(PricePictures(gift.key, "num_28_", ResPath::GetCommon("num_28_yuan"))), 20,
              COLOR3B::WHITE);
  // The row may now show another gift, so the earlier countdown must end first, also when no new
  // one follows.
  timer_.Cancel();
  const double left = gift.left_time - Status::NowTime;
  // A gift waiting to be claimed shows no countdown. The first Tick draws the text at once.
  // Rounding up makes the last call fall on or after the refresh moment: 59.4 seconds give 60
  // calls, and the sixtieth finds no time left and asks for the new record.
  if (left > 0 && gift.state != 2) {
    Tick();
    timer_ = GlobalTimerQuest().AddTimesTimer([this] { Tick(); }, 1, static_cast<int>(std::ceil(left)));
  } else {
    SetText("lbl_left_time", "");
  }
}

void ActZGHDView::GearRender::Tick() {
  const auto& gift = GetData();
  if (!gift) return timer_.Cancel();
  const double left = gift->left_time - Status::NowTime;
  if (left > 0) return SetText("lbl_left_time", TimeUtil::FormatSecond(left) + Text::RefreshAfter);
  SetText("lbl_left_time", "");
  // The timer is cancelled before the request, so a finished countdown asks once and does not
  // repeat each second as the shelf pages do.
  timer_.Cancel();
  ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::ZGHD);
}

void ActZGHDView::GearRender::OnPress() {
  const auto& gift = GetData();
  if (!gift) return;
  if (gift->state == 2) return ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::ZGHD, gift->key);
  if (gift->state != 1) return;
  const std::string type = ChargeType();
  // The key serves as the amount to charge, so it must be positive, and an empty type stops the
  // purchase.
  if (type.empty() || gift->key <= 0) return;
  ChongzhiCtrl::ActivityCharge(gift->key, type);
}

}  // namespace tavo
