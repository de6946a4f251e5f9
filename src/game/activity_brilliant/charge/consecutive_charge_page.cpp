/*
 * Fills the three lists of act 32 from one RefreshView: today's tiers, the cumulative tiers with
 * their day counts, and the day-count columns, each of which nests a list of boxes. Data runs one
 * way, from ActChargeQueries and the act's `mine_list` into row values and on to the cells'
 * OnFlush. The cells hold no pointer to the page, so the act id and the positions that a claim
 * needs travel in the row structs or through a cell's constructor. Claims leave through
 * ActivityReq, whose third argument tells a tier of today (1) from a box (2).
 */
#include "game/activity_brilliant/charge/consecutive_charge_page.h"

#include "base/format.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/activity_brilliant_strings.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/charge/charge_page_kit.h"
#include "game/activity_brilliant/charge/charge_pages_strings.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/item/item_data.h"
#include "game/tip/tip_ctrl.h"
#include "game/widgets/cell_list.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr float kCellScale = 0.8f;
constexpr float kIconScale = 0.75f;
const CommonDataManager::DigitImages kDayDigits{.prefix = "num_34_", .trail = "yuan"};
const CommonDataManager::DigitImages kMoneyDigits{.prefix = "num_35_", .trail = "yuan"};

// A reward of today's tier, small, showing no tip and taking no touch.
class ChageAwardItem : public ActBaseCell {
 protected:
  void CreateChildCallBack() override {
    ActBaseCell::CreateChildCallBack();
    SetScale(kCellScale);
    SetIsShowTips(false);
    SetEventEnabled(false);
  }
};

// One tier of today. A `sign` of 1 means the reward can be claimed and an `lq_sign` of 1 that it
// has been; with neither, the button leads to the recharge page.
class ChageDayItem : public Render<ChargeDayTier> {
 public:
  explicit ChageDayItem(int act_id) : act_id_(act_id) {}

 private:
  void CreateChildCallBack() override {
    awards_.Create(ChargePageKit::SpotOr(*this, "ph_award_list", 1),
                   {.row = BaseCell::Layout(),
                    .direction = ScrollDir::Horizontal,
                    .interval = 2,
                    .gravity = ListViewGravity::CenterVertical},
                   [] { return std::make_unique<ChageAwardItem>(); });
    OnClick("btn_go", [this] { OnPress(); });
  }

  void OnFlush(const ChargeDayTier& tier) override {
    std::vector<ItemDataWrapper> items;
    for (const Award& award : tier.awards) {
      // An award that yields no item is left out, so the list can be shorter than the tier's
      // awards.
      if (auto item = ItemData::InitItemDataByCfg(award)) items.push_back(std::move(*item));
    }
    awards_.SetDataList(std::move(items));
    SetRichText("rich_money", ChargePageKit::MoneyMarks(tier.paycount, kDayDigits));
    const bool claimed = tier.lq_sign == 1;
    SetShown("img_sign", claimed);
    SetShown("btn_go", !claimed);
    SetText("btn_go",
            tier.sign == 1 ? Language::ActivityBrilliant::LingQuOneSpace : Language::ActivityBrilliant::GoRecharge);
    SetRedDot("btn_go", tier.sign == 1);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // The tier is read at the press, not captured when the button is wired, so the claim names the
  // tier flushed last.
  void OnPress() {
    const auto& tier = GetData();
    if (!tier) return;
    if (tier->sign == 1) return ActivityBrilliantCtrl::ActivityReq(4, act_id_, 1, tier->index, 0);
    // Closing comes first: in the other order the recharge page would be among the views being
    // closed.
    ViewManager::Instance().CloseAllView();
    ChargePageKit::OpenRecharge();
  }

  int act_id_;
  ListView<ChageAwardItem> awards_;
};

// A cumulative tier: its money and the days on which it was reached.
struct MoneyRow {
  ChargeMoneyTier tier;
  // Counted from 1, because CompleteDays compares it with the `index` of the `mine_list` entries.
  int position = 0;
  int act_id = 0;
};

class ChageMoneyItem : public Render<MoneyRow> {
  void CreateChildCallBack() override {
    if (auto rich = FindNode<XRichText>("rich_money")) rich->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  }
  void OnFlush(const MoneyRow& row) override {
    SetRichText("rich_money", ChargePageKit::MoneyMarks(row.tier.paycount, kMoneyDigits));
    SetText("text_complete_day",
            Format(Language::ActivityBrilliant::CompleteDay, Act_32_View::CompleteDays(row.act_id, row.position)));
  }
  NodePtr CreateSelectEffect() override { return nullptr; }
};

// A box of a column: one tier's reward for the column's day count.
struct BoxRow {
  ChargeAwardBox box;
  int tier = 0;         // its position in the column, sent with the claim
  int award_index = 0;  // the column's position
  bool is_last = false;
  int act_id = 0;
};

class AwardItem : public Render<BoxRow> {
  void CreateChildCallBack() override {
    if (auto box = FindNode<Widget>("img_box")) {
      XUI::AddClickEventListener(
          box, [this] { OnPress(); }, true);
    }
  }

  void OnFlush(const BoxRow& row) override {
    // Boxes of the last column show the icon of their first award. The image is created at the
    // first flush that needs it, placed where the box stands, and kept; later flushes just load
    // another texture into it.
    if (row.is_last && !row.box.award.empty()) {
      if (!icon_) {
        icon_ = XImage::create();
        icon_->setScale(kIconScale);
        if (auto box = FindNode("img_box")) {
          icon_->setPosition(box->getPosition());
          GetView()->addChild(icon_, 5);
        }
      }
      icon_->loadTexture(ResPath::GetItem(ItemData::GetItemConfig(row.box.award.front().id).icon));
    }
    // A row that is handed a box of another column has to hide the icon left by an earlier flush.
    if (icon_) icon_->setVisible(row.is_last);
    SetShown("img_sign", row.box.sign == 1);
    // The dot marks a reward still to be collected: the days are reached and `sign` is not yet 1.
    SetRedDot("img_box", row.box.can_lq && row.box.sign != 1);
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  // A reached box sends its claim even when it is claimed: the server answers for it.
  void OnPress() {
    const auto& row = GetData();
    if (!row) return;
    if (row->box.can_lq) return ActivityBrilliantCtrl::ActivityReq(4, row->act_id, 2, row->tier, row->award_index);
    // While the days are not reached, a press shows what the box holds instead.
    TipCtrl::OpenPrizePool(row->box.award);
  }

  std::shared_ptr<XImage> icon_;
};

struct ColumnRow {
  ChargeAwardColumn column;
  int act_id = 0;
};

class ChargeAwardItem2 : public Render<ColumnRow> {
  void CreateChildCallBack() override {
    const Placeholder* box = FindPh("ph_award_item");
    boxes_.Create(ChargePageKit::SpotOr(*this, "ph_award_list", 1),
                  {.row = box ? box->record : nullptr, .interval = 2});
  }

  void OnFlush(const ColumnRow& row) override {
    const auto& boxes = row.column.boxes;
    // The boxes of a column share one day count, so the first of them supplies the heading; a
    // column without boxes shows 0.
    const int day = boxes.empty() ? 0 : boxes.begin()->second.day;
    SetText("text_day", Format(Language::ActivityBrilliant::TotalDays, day));
    std::vector<BoxRow> rows;
    // Walks the tiers from 1 and stops at the first one missing, so the rows stand in tier order.
    // Keys 1, 2 and 3 give three rows, while 1, 2 and 4 would give two.
    for (int tier = 1; boxes.contains(tier); ++tier) {
      rows.push_back({.box = boxes.at(tier),
                      .tier = tier,
                      .award_index = row.column.index,
                      .is_last = row.column.is_last,
                      .act_id = row.act_id});
    }
    boxes_.SetDataList(std::move(rows));
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  ListView<AwardItem> boxes_;
};

}  // namespace

struct Act_32_View::Ui {
  ListView<ChageDayItem> days;
  ListView<ChageMoneyItem> money;
  ListView<ChargeAwardItem2> columns;
};

// `ui_` is allocated in the initializer list, ahead of LoadView, so an override reached from that
// call finds it set. The call belongs in this constructor: during the base's, virtual calls would
// not yet reach this class.
Act_32_View::Act_32_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

// Defaulted here because destroying `ui_` needs the complete Ui, which the header only declares.
Act_32_View::~Act_32_View() = default;

// Scans in order and the first match wins. With entries {index 1, day_num 3} and {index 2, day_num
// 1}, position 2 gives 1 and position 3 gives 0.
int Act_32_View::CompleteDays(int act_id, int position) {
  for (const Value* entry : ActQuery::EntriesOf(ActivityBrilliantData::GetActData(act_id)["mine_list"])) {
    if ((*entry)["index"].AsInt() == position) return (*entry)["day_num"].AsInt();
  }
  return 0;
}

void Act_32_View::RefreshView(const Value&) {
  // A page whose act id is 0 works with the number of LXCZ2 instead.
  const int act = ActId() != 0 ? ActId() : ActNum(ACT_ID::LXCZ2);
  const auto row_of = [this](std::string_view name) {
    const Placeholder* spot = FindPh(name);
    return spot ? spot->record : nullptr;
  };
  // The lists are made at the first refresh and then kept. Testing `days` is enough since all
  // three are created together. The day rows hold on to the `act` of that moment for their claims.
  if (!ui_->days.IsCreated()) {
    ui_->days.Create(ChargePageKit::SpotOr(*this, "ph_1_list", 1), {.row = row_of("ph_1_item"), .interval = 3},
                     [act] { return std::make_unique<ChageDayItem>(act); });
    ui_->money.Create(ChargePageKit::SpotOr(*this, "ph_money_list", 1),
                      {.row = row_of("ph_money_item"), .interval = 2});
    ui_->columns.Create(ChargePageKit::SpotOr(*this, "ph_2_list", 1),
                        {.row = row_of("ph_2_item"), .direction = ScrollDir::Horizontal, .interval = 2});
  }
  ui_->days.SetDataList(ActChargeQueries::GetChargeList(act));
  // The day list returns to its top on every refresh; the other two are not moved here.
  ui_->days.JumpToTop();

  std::vector<MoneyRow> money;
  for (const ChargeMoneyTier& tier : ActChargeQueries::GetChargeMoneyList(act)) {
    // The size is read before the row is added, so the positions run 1, 2, 3 in the order of the
    // query.
    money.push_back({tier, static_cast<int>(money.size()) + 1, act});
  }
  ui_->money.SetDataList(std::move(money));

  std::vector<ColumnRow> columns;
  for (ChargeAwardColumn& column : ActChargeQueries::GetChargeAwardList(act)) columns.push_back({column, act});
  ui_->columns.SetDataList(std::move(columns));
}

}  // namespace tavo
