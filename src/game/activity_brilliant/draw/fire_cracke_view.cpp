/*
 * Shows small and big firecracker slots from two server lists and asks for breaks, the big prizes
 * and the reset. A slot's key is 0 while it is unbroken; otherwise it names the prize's entry in
 * the configuration. RefreshView rebuilds the board from the lists and leaves can_reset_ behind,
 * which gives the shared button its label and later tells OnClickBigGift which request to send. A
 * small break passes through a dialog with its cost, and a timer of its own keeps the time left up
 * to date.
 */
#include "game/activity_brilliant/draw/fire_cracke_view.h"

#include "base/format.h"
#include "base/time_util.h"
#include "base/timer_quest.h"
#include "engine/widgets/x_button.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/activity_draw_queries.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/dialogs/item_alerts.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/time/time_ctrl.h"
#include "gameui/widgets/base_grid.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

namespace Text = Language::ActivityBrilliant;
using ActQuery::At;
using ActQuery::ConfigOf;

const Value& FireConfig() { return ConfigOf(ActNum(ACT_ID::HDBP)); }
std::string CrackerName(int i) { return "img_friecrackes_" + std::to_string(i); }

}  // namespace

// Both maps are keyed by slot number from 1 and fill as the lists arrive, so the number of slots
// needs no fixed bound. The timer's handle is kept here along with the widgets.
struct FireCrackeView::Ui {
  std::map<int, std::unique_ptr<ActBaseCell>> big_cells;
  std::map<int, std::unique_ptr<ActBaseCell>> small_cells;
  BaseGrid<BaseCell> show;
  Handle timer;
};

FireCrackeView::FireCrackeView(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

FireCrackeView::~FireCrackeView() = default;

// Slot 1 stands alone on top, the others below in two columns, even numbers left and odd ones
// right, with 80 between rows: 2 and 3 share y 207, 4 and 5 share y 127.
Vec2 FireCrackeView::BigSlotPosition(int j) {
  if (j == 1) return {590, 287};
  if (j % 2 == 0) return {540, static_cast<float>(207 - (j - 2) * 40)};
  return {640, static_cast<float>(207 - (j - 3) * 40)};
}

// The cost table counts from 1, so after 0 breaks entry 1 applies. If that entry asks for 3 items
// and one is worth 10 gold, the result is {3, 30}.
std::pair<int64_t, int64_t> FireCrackeView::BreakCost(int opened) {
  const int64_t need = At(FireConfig()["consume"], opened + 1).AsInt64();
  return {need, FireConfig()["reel"]["yb"].AsInt64() * need};
}

void FireCrackeView::InitView() {
  ui_->timer = GlobalTimerQuest().AddRunQuest([this] { UpdateSpareFFTime(); }, 1);
  GiftShowList();
  // The number of small firecrackers is read at each tap, so that a page built before its record works once it comes.
  for (int i = 1; FindNode(CrackerName(i)); ++i) {
    OnClick(
        CrackerName(i),
        [this, i] {
          if (i <= ActDrawQueries::GetWardList().count) OnClickShowWardBtn(i);
        },
        false);
  }
  // The big prizes follow the small crackers in one numbering: with 9 small ones the button asks
  // for 10. The count is read at the click, not at set-up.
  OnClick(
      "btn_firecrackes_reward", [this] { OnClickBigGift(ActDrawQueries::GetWardList().count + 1); }, false);
  if (auto rich = FindNode<XRichText>("rich_recount")) XUI::RichTextSetCenter(rich);
}

void FireCrackeView::GiftShowList() {
  const Placeholder* spot = FindPh("ph_test_bg");
  if (!spot) return;
  std::vector<ItemDataWrapper> shown;
  for (const Award& award : ActAwards(FireConfig()["show"])) shown.push_back(ItemData::FormatItemData(award));
  if (shown.empty()) return;
  // The size is taken here, before the list is moved into the grid on the next line.
  ui_->show.Create(*spot, {.cell_count = static_cast<int>(shown.size()), .col = 6, .row = 1, .zorder = 100});
  ui_->show.SetDataList(std::move(shown));
}

void FireCrackeView::RefreshView(const Value&) {
  // The page starts from the state of an unfinished board, count shown and button hidden; the end
  // of this method swaps the two once every small cracker is broken.
  SetShown("rich_recount", true);
  SetShown("btn_firecrackes_reward", false);
  const NodePtr root = FindNode("layout_act_firecrackes");
  if (!root) return;
  const Value& config = FireConfig();
  const FirecrackerSlots big = ActDrawQueries::GetBigWardList();
  can_reset_ = false;
  for (int j = 1; j <= big.count; ++j) {
    // Cleared again for each slot, so after the loop the flag tells whether the last big slot
    // holds a prize.
    can_reset_ = false;
    // The key list may be shorter than the count; a slot without a key is treated as unbroken.
    const int key = j <= std::ssize(big.keys) ? big.keys[static_cast<size_t>(j - 1)] : 0;
    std::unique_ptr<ActBaseCell>& cell = ui_->big_cells[j];
    if (key == 0) {
      BoardPageKit::Hide(cell);
      continue;
    }
    BoardPageKit::ShowAward(cell, root, BigSlotPosition(j), 300, At(config["big"], key)["award"]);
    // A slot that holds a prize decides, even one whose prize the configuration does not list.
    can_reset_ = true;
  }
  SetText("btn_firecrackes_reward", can_reset_ ? Language::Common::Reset : Language::Common::LingQu);
  const FirecrackerSlots small = ActDrawQueries::GetWardList();
  int broken = 0;
  for (int i = 1; i <= small.count; ++i) {
    const int key = i <= std::ssize(small.keys) ? small.keys[static_cast<size_t>(i - 1)] : 0;
    std::unique_ptr<ActBaseCell>& cell = ui_->small_cells[i];
    if (key == 0) {
      BoardPageKit::Hide(cell);
      continue;
    }
    ++broken;
    const NodePtr cracker = FindNode(CrackerName(i));
    BoardPageKit::ShowAward(cell, root, cracker ? cracker->getPosition() : Vec2{}, 300,
                            At(config["small"], key)["award"]);
  }
  // With 9 small crackers and 4 broken, 5 are left.
  SetRichText("rich_recount", Format(Text::FirecrackerLeft, small.count - broken));
  if (auto rich = FindNode<XRichText>("rich_recount")) XUI::RichTextSetCenter(rich);
  if (broken == small.count) {
    SetShown("rich_recount", false);
    SetShown("btn_firecrackes_reward", true);
  }
}

void FireCrackeView::OnClickShowWardBtn(int i) {
  const Value& reel = FireConfig()["reel"];
  const auto [need, gold] = BreakCost(ActDrawQueries::GetWardList().open_count);
  if (!alert_) alert_ = std::make_unique<AlertConsumTip>();
  // The two buttons change roles: the OK button reads as cancel and does nothing, while the cancel
  // button carries the text for breaking and sends the request.
  alert_->SetOkString(Language::Common::Cancel);
  alert_->SetOkFunc({});
  alert_->SetCancelString(Text::FirecrackerSilence);
  // The dialog is reused, so its callback and texts are set anew for each cracker. The break is
  // asked before the second request, which names no cracker.
  alert_->SetCancelFunc([i] {
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::HDBP, i);
    ActivityBrilliantCtrl::ActivityReq(3, ACT_ID::HDBP);
  });
  const int item_id = reel["id"].AsInt();
  alert_->SetLableString5(
      Format(Text::FirecrackerCost, BoardPageKit::ItemColor(item_id), ItemData::GetItemName(item_id), gold));
  alert_->SetLableString6(Format(Text::Consume_Show, ResPath::GetCommon("gold"), gold));
  alert_->SetConsume(item_id, need);
  alert_->Open();
}

void FireCrackeView::OnClickBigGift(int big_index) {
  const Value& config = FireConfig();
  if (can_reset_) {
    // The reset is the number after both groups: a cannonCount of 9 and a bigCount of 5 give 15.
    // The index passed in is not used then.
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::HDBP, config["cannonCount"].AsInt() + config["bigCount"].AsInt() + 1);
  } else {
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::HDBP, big_index);
  }
}

void FireCrackeView::UpdateSpareFFTime() {
  const ActivityBrilliantCfg* cfg = GetActCfg();
  // Without a configuration for the act the label keeps its last text.
  if (!cfg) return;
  SetText("lbl_friecrackes_time",
          TimeUtil::FormatSecond2Str(static_cast<double>(cfg->end_time) - TimeCtrl::GetServerTime()));
}

}  // namespace tavo
