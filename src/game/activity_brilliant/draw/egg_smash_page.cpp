/*
 * Shows twelve eggs, smashed or whole as the server's list says, and asks for a smash when a whole
 * one is clicked. RefreshView redraws everything from that list and the configuration and stores
 * the smashes left in all_draw_num_, which OnClickEgg reads later to decide whether the hammer
 * swings. Positions count from 1 throughout, in node names, requests and configuration, and become
 * array indexes by taking 1 off. PrizeOf serves both the open eggs' cells and the item tip of a
 * click on one.
 */
#include "game/activity_brilliant/draw/egg_smash_page.h"

#include "base/format.h"
#include "base/time_util.h"
#include "engine/action.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_rich_text.h"
#include "game/activity_brilliant/act_query_kit.h"
#include "game/activity_brilliant/activity_brilliant_ctrl.h"
#include "game/activity_brilliant/activity_brilliant_data.h"
#include "game/activity_brilliant/charge/activity_charge_queries.h"
#include "game/activity_brilliant/draw/board_page_kit.h"
#include "game/activity_brilliant/draw/board_pages_strings.h"
#include "game/common/color.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/time/time_ctrl.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"
#include "protocolcommon/obj_attr.h"

namespace tavo {
namespace {

using ActQuery::At;
using ActQuery::ConfigOf;
using ActQuery::EntriesOf;

constexpr ResPath::Folder kActImages = ResPath::GetActivityBrilliant;

const Value& EggConfig() { return ConfigOf(ActNum(ACT_ID::EGG)); }

std::string EggName(int position) { return "img_egg_" + std::to_string(position); }
std::string SpotName(int position) { return "ph_egg_cel_" + std::to_string(position); }

class ShowCell : public Render<ItemDataWrapper> {
 public:
  ShowCell() { SetContentSize({BaseCell::SIZE, BaseCell::SIZE}); }

 private:
  // The cell is made at the first item and then reused, so a row that is given another item
  // changes its data and adds no second cell.
  void OnFlush(const ItemDataWrapper& item) override {
    if (!cell_) {
      cell_ = std::make_unique<ActBaseCell>();
      cell_->GetView()->setPosition({0, 0});
      GetView()->addChild(cell_->GetView());
    }
    cell_->SetData(item);
  }
  std::unique_ptr<ActBaseCell> cell_;
};

}  // namespace

struct Act_34_View::Ui {
  ListView<ShowCell> show_list;
  std::array<std::unique_ptr<ActBaseCell>, kEggs> cells;
};

Act_34_View::Act_34_View(ActivityBrilliantView& window, NodePtr panel, int act_id)
    : ActBaseView(window, std::move(panel), act_id), ui_(std::make_unique<Ui>()) {
  LoadView();
}

Act_34_View::~Act_34_View() = default;

// Super eggs look up their list by position, ordinary ones by the award_idx the row carries.
// Position 11 reads entry 2 of supereggaward, and row.idx then picks the prize in it; position 4
// with award_idx 3 reads the award list of egg_award entry 3. A prize that is no table or has no
// positive id counts as missing.
std::optional<Value> Act_34_View::PrizeOf(int position, const EggRow& row) {
  const Value& config = EggConfig();
  const Value& list = position >= kFirstSuper ? At(config["supereggaward"], position - kFirstSuper + 1)
                                              : At(config["egg_award"], row.award_idx)["award"];
  const Value& prize = At(list, row.idx);
  if (!prize.IsTable() || prize["id"].AsInt() <= 0) return std::nullopt;
  return prize;
}

// With thresholds of 100, 300 and 500, a charge of 300 reaches two; one smashed egg leaves 1. Both
// loops add or subtract the comparison itself, which counts as 1 when it holds. A threshold is
// reached at equality. Without OtherData the charge counts as 0.
int Act_34_View::SmashesLeft() {
  const double charged = OtherData::Find() ? static_cast<double>(OtherData::Find()->GetDayChargeGoldNum()) : 0;
  int left = 0;
  for (const Value* row : EntriesOf(EggConfig()["egg_award"])) left += (*row)["money"].AsDouble() <= charged;
  for (const EggRow& row : ActDrawQueries::GetDestorList()) left -= row.sign == 1;
  return std::max(left, 0);
}

std::vector<std::string> Act_34_View::GoldPictures(int64_t money) {
  std::vector<std::string> pictures{ResPath::GetCommon("num_30_hand")};
  // A negative sum is shown as 0, so at least one digit always stands between the opening and
  // closing pictures.
  for (const char digit : std::to_string(std::max<int64_t>(money, 0))) {
    pictures.push_back(ResPath::GetCommon(std::string("num_30_") + digit));
  }
  pictures.push_back(ResPath::GetCommon("num_30_end"));
  return pictures;
}

void Act_34_View::InitView() {
  if (auto rich = FindNode<XRichText>("rich_cegg_spare_time")) XUI::RichTextSetCenter(rich);
  if (auto rich = FindNode<XRichText>("rich_gold_count")) XUI::RichTextSetCenter(rich);
  all_draw_num_ = 0;
  for (int p = 1; p <= kEggs; ++p)
    OnClick(
        EggName(p), [this, p] { OnClickEgg(p); }, false);
  if (RoleData* role = RoleData::Find()) {
    // A change of the role's gold redraws the page. RefreshView does not look at its parameter, so
    // an empty value is enough here.
    AddEvent(*role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GOLD), [this] { RefreshView(Value()); });
  }
}

void Act_34_View::RefreshView(const Value&) {
  // Created on the first refresh that finds the placeholder and kept from then on; later refreshes
  // replace just its data.
  if (!ui_->show_list.IsCreated()) {
    if (const Placeholder* spot = FindPh("ph_show_list")) {
      ui_->show_list.Create(*spot, {.interval = 10, .zorder = 10});
    }
  }
  if (ui_->show_list.IsCreated()) {
    std::vector<ItemDataWrapper> shown;
    for (const Award& award : ActAwards(EggConfig()["show_list"])) {
      // An award from which no item can be built is left out of the showcase, and the rest move
      // up.
      if (auto item = ItemData::InitItemDataByCfg(award)) shown.push_back(std::move(*item));
    }
    ui_->show_list.SetDataList(std::move(shown));
    ui_->show_list.JumpToTop();
  }
  if (auto rich = FindNode<XRichText>("rich_gold_count")) {
    XUI::RichTextFlushImage(rich, GoldPictures(ActDrawQueries::GetEggGold()));
    XUI::RichTextSetCenter(rich);
  }
  const std::vector<EggRow> eggs = ActDrawQueries::GetDestorList();
  // The loop is held to the shorter of the twelve places and the server's list, so an empty list
  // touches no egg.
  for (int p = 1; p <= kEggs && p <= std::ssize(eggs); ++p) {
    const EggRow& row = eggs[static_cast<size_t>(p - 1)];
    const bool super = p >= kFirstSuper;
    // A reference to the stored pointer, not a copy: the cell that ShowAward puts there is kept
    // for the next refresh, and the calls after ShowAward use it unchecked.
    std::unique_ptr<ActBaseCell>& cell = ui_->cells[static_cast<size_t>(p - 1)];
    if (row.sign != 1) {
      SetImage(EggName(p), kActImages(super ? "act_34_2" : "act_34_1"));
      BoardPageKit::Hide(cell);
      continue;
    }
    SetImage(EggName(p), kActImages(super ? "act_34_2_open" : "act_34_1_open"));
    const std::optional<Value> prize = PrizeOf(p, row);
    const Placeholder* spot = FindPh(SpotName(p));
    const NodePtr root = FindNode("layout_act_34_draw");
    // The egg keeps its open picture even when its prize, placeholder or parent is missing; it
    // then shows no cell.
    if (!prize || !spot || !root) {
      BoardPageKit::Hide(cell);
      continue;
    }
    BoardPageKit::ShowAward(cell, root, {spot->x, spot->y - 10}, 300, *prize);
    cell->SetCellBgVis(false);
    cell->GetView()->setScale(super ? 1.0f : 0.9f);
    cell->SetRightBottomText(std::to_string((*prize)["count"].AsInt64()), COLOR3B::GREEN);
  }
  all_draw_num_ = SmashesLeft();
  SetText("lbl_cegg_num", std::to_string(all_draw_num_));
}

void Act_34_View::OnClickEgg(int position) {
  const std::vector<EggRow> eggs = ActDrawQueries::GetDestorList();
  // The click handlers exist for twelve eggs whatever the server has sent, so the position is
  // checked against the list as it is now.
  if (position < 1 || position > std::ssize(eggs)) return;
  const EggRow& row = eggs[static_cast<size_t>(position - 1)];
  if (row.sign == 1) {
    if (const std::optional<Value> prize = PrizeOf(position, row)) {
      TipCtrl::OpenItem({.item_id = (*prize)["id"].AsInt(), .num = (*prize)["count"].AsInt64(), .is_bind = 0});
    }
    return;
  }
  if (const NodePtr egg = FindNode(EggName(position))) {
    // The egg tilts to 5 degrees, to -5 and back in 0.09 seconds, and the request goes out after
    // that. The callback holds the position alone and needs nothing of the page.
    egg->runAction(Sequence(RotateTo(0.03, 5), RotateTo(0.03, -5), RotateTo(0.03, 0),
                            Call([position] { ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::EGG, position); })));
  } else {
    ActivityBrilliantCtrl::ActivityReq(4, ACT_ID::EGG, position);
  }
  // The request above is sent whatever the count says; all_draw_num_, as of the last refresh,
  // decides only about the hammer.
  if (all_draw_num_ > 0) {
    const Placeholder* spot = FindPh(SpotName(position));
    PayHammer(spot ? spot->x : 0, spot ? spot->y : 0);
  }
}

void Act_34_View::PayHammer(float x, float y) {
  // One hammer is made at the first swing and used for the later ones. Without the parent node
  // nothing is made, and the next call tries again.
  if (!hammer_) {
    const NodePtr root = FindNode("layout_act_34_draw");
    if (!root) return;
    hammer_ = XUI::CreateImageView({x, y}, kActImages("act_34_3"));
    hammer_->setRotation(30);
    root->addChild(hammer_, 20);
  }
  hammer_->stopAllActions();
  hammer_->setVisible(true);
  hammer_->setPosition({x + 80, y + 25});
  hammer_->setAnchorPoint({0.7f, 0.3f});
  // A full swing goes from 30 to -45 degrees, then hides the hammer and sets it back to 30 for the
  // next one. The callback takes a plain pointer because the action runs on the hammer itself; a
  // shared one would make the node keep itself alive.
  hammer_->runAction(Sequence(RotateBy(0.2, -75), Call([hammer = hammer_.get()] {
                                hammer->setVisible(false);
                                hammer->setRotation(30);
                              })));
}

bool Act_34_View::UpdateSpareTime(int64_t end_time) {
  SetRichText("rich_cegg_spare_time",
              Format(Language::ActivityBrilliant::EggSpareTime,
                     TimeUtil::FormatSecond2Str(static_cast<double>(end_time) - TimeCtrl::GetServerTime())),
              20, COLOR3B::WHITE);
  return true;
}

}  // namespace tavo
