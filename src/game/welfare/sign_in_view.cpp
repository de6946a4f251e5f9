// The daily sign-in page of the welfare window, and the tip of an accumulated-days chest.
#include <cmath>

#include "base/format.h"
#include "base/lookup.h"
#include "engine/widgets/x_loading_bar.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/item/base_cell.h"
#include "game/welfare/welfare_strings.h"
#include "game/welfare/welfare_views.h"
#include "gameui/view/alert.h"
#include "gameui/view/desc_tip.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

constexpr char kUi[] = "welfare_ui_cfg";
// Both the grid's layout and the row arithmetic of ScrollToDay use this, so the two stay in step.
constexpr int kColumns = 7;
constexpr float kRowGap = 5;
constexpr float kCellScale = 0.88f;
constexpr int kTipCells = 4;
const Color3B kTakenTint{100, 100, 100};

// Lets a tint of the node reach everything below it.
void CascadeColor(const NodePtr& node) {
  // The flag passes a colour down one level only, so each node on the way needs it set.
  node->setCascadeColorEnabled(true);
  for (const NodePtr& child : node->getChildren()) CascadeColor(child);
}

// One day of the cycle. Its click and its cell's go to the page.
class SignInRender : public Render<SignInCell> {
 public:
  explicit SignInRender(std::function<void(const SignInCell&)> on_tap) : on_tap_(std::move(on_tap)) {}

 private:
  void CreateChildCallBack() override {
    cell_.PlaceAt(Ph("ph_cell"));
    // A little under full size, so that the day's caption stands inside the plate above the cell.
    cell_.GetView()->setScale(kCellScale);
    // The cell's own tip is off because the page decides in OnCell whether a tap signs in, asks to
    // pay or shows the item.
    cell_.SetIsShowTips(false);
    // The cell takes touches itself, so it needs its own handler beside the one on the whole
    // plate; both end in Tap.
    cell_.SetClickCallBack([this] { Tap(); });
    cell_.GetView()->setTouchEnabled(true);
    AddClickEventListener([this] { Tap(); });
  }

  void OnFlush(const SignInCell& day) override {
    // The switch shows at most one of the two images, so whatever an earlier flush left visible is
    // hidden first.
    SetShown("img_already_receive", false);
    SetShown("img_receive_stamp", false);
    std::string stamp;
    switch (day.status) {
      case SIGN_IN_STATUS::SIGN_IN: stamp = "stamp_receive"; break;
      case SIGN_IN_STATUS::AGAIN: stamp = "stamp_receive_again"; break;
      case SIGN_IN_STATUS::BACK: stamp = "stamp_findback"; break;
      case SIGN_IN_STATUS::ALREADYGET: SetShown("img_already_receive", true); break;
      default: break;
    }
    if (!stamp.empty()) {
      SetImage("img_receive_stamp", ResPath::GetWelfare(stamp));
      SetShown("img_receive_stamp", true);
    }
    // A taken day has no stamp name either, so it can still carry the mark. The image number is
    // one above the stored value: mult 1 picks zsvip_mult_2.
    const bool marked = stamp.empty() && day.mult > 0 && day.sviplv > 0;
    SetShown("layout_mark", marked);
    if (marked) {
      SetImage("img_vip_mark", ResPath::GetWelfare(Format("zsvip_mark_%d", day.sviplv)));
      SetImage("img_mult", ResPath::GetWelfare(Format("zsvip_mult_%d", day.mult + 1)));
    }
    SetText("lbl_day", Format(Language::Welfare::DayCaption, day.day));
    cell_.SetData(day.itemvo);
    const Color3B tint = day.status == SIGN_IN_STATUS::ALREADYGET ? kTakenTint : COLOR3B::WHITE;
    // Done after SetData so that nodes the cell may have added take the tint too. White restores a
    // plate that was dimmed before.
    CascadeColor(GetView());
    GetView()->setColor(tint);
  }

  void Tap() {
    // There is no data before the first one is set, and a tap then does nothing.
    if (GetData()) on_tap_(*GetData());
  }

  std::function<void(const SignInCell&)> on_tap_;
  ActBaseCell cell_;
};

}  // namespace

// --- The page

struct SignInPage::Ui {
  GridScroll<SignInRender> grid;
  std::vector<NodePtr> stamps;  // by chest, made on first need
  std::vector<NodePtr> dots;
  float row_height = 0;
};

SignInPage::SignInPage() : SubView(ViewDef("Welfare#DailyRignIn")) {
  config_tab_ = {{kUi, 3}};
  texture_path_list_ = {ResPath::GetWelfare.Atlas()};
}

SignInPage::~SignInPage() = default;

void SignInPage::LoadCallBack() {
  // Arms one jump to the current row; ScrollToDay disarms it, so later data changes leave the
  // player's scroll position alone.
  can_jump_ = true;
  for (int chest = 1; chest <= SIGN_IN_ADD_REWARD_MAX_INDEX; ++chest) {
    // A chest that the layout does not have is skipped. The number is captured by value, so each
    // handler keeps its own.
    if (FindNode(Format("layout_chest_%d", chest)))
      OnClick(Format("layout_chest_%d", chest), [this, chest] { OnChest(chest); });
  }
  const Placeholder& item = Ph("ph_sign_in_item");
  // Kept without the gap; ScrollToDay adds kRowGap again to get the same row distance as the grid.
  ui_->row_height = item.h;
  ui_->grid.Create(Ph("ph_sign_in_list"), {.row = item.record, .line_count = kColumns, .line_dis = item.h + kRowGap},
                   [this] { return std::make_unique<SignInRender>([this](const SignInCell& day) { OnCell(day); }); });
  ui_->grid.SetIsUseStepCalc(false);
  OnClick("btn_sign_tips", [] { DescTip::Instance().SetContent(Language::Welfare::DailySignTips); });
  AddEvent(WelfareData::Instance(), WelfareData::DAILY_SIGN_IN_DATA_CHANGE,
           [this](const std::vector<SignInCell>&, int) {
             // The event's own arguments are ignored: both calls read the model again.
             BuildGrid();
             FlushChests();
           });
  BuildGrid();
  FlushChests();
}

// OnCell makes the alert again when it is next needed.
void SignInPage::ReleaseCallBack() { find_back_alert_.reset(); }

void SignInPage::BuildGrid() {
  const SignInState& state = WelfareData::Instance().GetSignInData();
  ui_->grid.SetDataList(state.day_datas);
  // The fallback when no day waits to be signed; otherwise the first waiting day replaces it.
  // ScrollToDay and the automatic sign-in both use the result, so the grid must be built before
  // them.
  first_can_get_ = state.cur_day;
  for (const SignInCell& day : state.day_datas) {
    if (day.status == SIGN_IN_STATUS::SIGN_IN) {
      first_can_get_ = day.day;
      break;
    }
  }
  ScrollToDay(true);
}

// Brings the row of the day to sign into view: from the grid build only while the jump is armed.
void SignInPage::ScrollToDay(bool only_when_armed) {
  // When the page is not open yet, the jump stays armed for a later build.
  if (only_when_armed && (!IsOpen() || !can_jump_)) return;
  if (first_can_get_ <= 0) return;
  const auto view = ui_->grid.GetView();
  const float content = view->getInnerContainerSize().height;
  const float shown = view->getContentSize().height;
  // Content that fits needs no move, and skipping it also avoids dividing by zero below.
  if (content > shown) {
    // Whole rows above the day: day 7 gives 6 / 7, which is 0, and day 17 gives 16 / 7, which is
    // 2. With rows 95 high and the gap of 5, day 17 lies 200 down.
    const float offset = (ui_->row_height + kRowGap) * static_cast<float>((first_can_get_ - 1) / kColumns);
    // Held at 100 so that a day in the last rows does not scroll past the end.
    const float percent = std::min(100.f, offset / (content - shown) * 100);
    // The position runs from shown - content at the top to 0 at the bottom. With content 500,
    // shown 300 and an offset of 100, the percent is 50 and y is -200 + 100, so -100.
    view->jumpToPosition({0, shown - content + (content - shown) * percent / 100});
  }
  if (only_when_armed) can_jump_ = false;
}

void SignInPage::ShowIndexCallBack(int) {
  // The model is brought up to date first, because the grid and the choice of day are taken from
  // it.
  WelfareData::Instance().UpdateSignInData();
  BuildGrid();
  ScrollToDay(false);
  for (const SignInCell& day : WelfareData::Instance().GetSignInData().day_datas) {
    // Showing the page signs the day in without a tap. The status is checked again because
    // first_can_get_ may be only the fallback day, which must not be sent.
    if (day.day == first_can_get_ && day.status == SIGN_IN_STATUS::SIGN_IN) WelfareCtrl::EveryDaySignReq(day.day);
  }
}

void SignInPage::OnCell(const SignInCell& cell) {
  switch (cell.status) {
    case SIGN_IN_STATUS::SIGN_IN:
    case SIGN_IN_STATUS::AGAIN: return WelfareCtrl::EveryDaySignReq(cell.day);
    case SIGN_IN_STATUS::BACK:
    case SIGN_IN_STATUS::V1_BACK:
    case SIGN_IN_STATUS::V2_BACK:
    case SIGN_IN_STATUS::V3_BACK: {
      // One alert serves every day, so the text with its cost and the confirm action are set again
      // on each tap.
      if (!find_back_alert_) {
        find_back_alert_ = std::make_unique<Alert>("", nullptr, nullptr, nullptr, true);
        find_back_alert_->SetOkString(Language::Common::Confirm);
        find_back_alert_->SetCancelString(Language::Common::Cancel);
      }
      find_back_alert_->SetLableString(Format(Language::Welfare::GoldFindBack, WelfareData::GetSignInFindCost()));
      // Copied out because the cell is only a reference, and the confirm may come after the grid's
      // data has changed.
      const int day = cell.day;
      find_back_alert_->SetOkFunc([day] { WelfareCtrl::EveryDaySignReq(day); });
      return find_back_alert_->Open();
    }
    default:
      // The remaining statuses send no request; the tap shows the day's item if there is one.
      if (cell.itemvo) Tips::OpenItem(*cell.itemvo);
  }
}

void SignInPage::FlushChests() {
  const SignInState& state = WelfareData::Instance().GetSignInData();
  const auto chests = WelfareData::GetAccumulatedDaysAward();
  // Entries made by an earlier call survive the resize, so each stamp and dot is created once. The
  // size is fixed before the loop takes references into the vectors.
  ui_->stamps.resize(SIGN_IN_ADD_REWARD_MAX_INDEX);
  ui_->dots.resize(SIGN_IN_ADD_REWARD_MAX_INDEX);
  int reached = 0;
  for (int chest = 1; chest <= SIGN_IN_ADD_REWARD_MAX_INDEX; ++chest) {
    const auto node = FindNode(Format("layout_chest_%d", chest));
    const SignInChest* row = FindAt(chests, chest - 1);
    // Counted before the node check, so the bar includes chests that the layout does not show.
    if (row && row->days <= state.sign_in_times) ++reached;
    if (!node || !row) continue;
    NodePtr& stamp = ui_->stamps[static_cast<size_t>(chest - 1)];
    NodePtr& dot = ui_->dots[static_cast<size_t>(chest - 1)];
    const Size size = node->getContentSize();
    const bool taken = WelfareData::Instance().IsAddSignReward(chest);
    // Made when the chest is first seen as taken; after that only its visibility changes.
    if (taken && !stamp)
      stamp =
          node->addChild(XUI::CreateImageView({size.width / 2, size.height / 2}, ResPath::GetCommon("stamp_24")), 10);
    if (stamp) stamp->setVisible(taken);
    if (!dot)
      dot = node->addChild(XUI::CreateImageView({size.width - 10, size.height - 10}, ResPath::GetMainui("remind_flag")),
                           11);
    // The dot marks a chest that is reached but not taken, so it and the stamp are not visible
    // together.
    dot->setVisible(!taken && state.sign_in_times >= row->days);
    XUI::SetLayoutImgsGrey(node, taken, true);
  }
  // Each chest is an equal step of the bar, however many days lie between them: 2 reached out of 5
  // gives 40.
  const double percent = chests.empty() ? 0 : 100.0 * reached / static_cast<double>(chests.size());
  Get<XLoadingBar>("prog9_sign_in")->setPercent(percent);
  SetText("lbl_num", Language::Welfare::MonthSignTimes + std::to_string(state.sign_in_times));
}

void SignInPage::OnChest(int chest) {
  const auto chests = WelfareData::GetAccumulatedDaysAward();
  const SignInChest* row = FindAt(chests, chest - 1);
  // A taken chest does not open the tip. One not yet reached does, but the tip then hides its take
  // button.
  if (!row || WelfareData::Instance().IsAddSignReward(chest)) return;
  WelfareCtrl::Instance().SetDataWefare(
      {.desc = Format(Language::Welfare::ChestTips, row->days), .item_data = row->reward, .item_index = chest});
}

// --- The chest tip

struct AddSignRewardTipsView::Ui {
  std::vector<std::unique_ptr<BaseCell>> cells;
};

AddSignRewardTipsView::AddSignRewardTipsView() : BaseView(ViewDef("AddSignRewardTips")) {
  config_tab_ = {{kUi, 10}};
  texture_path_list_ = {ResPath::GetWelfare.Atlas()};
  SetModal(true);
  SetIsAnyClickClose(true);
}

AddSignRewardTipsView::~AddSignRewardTipsView() = default;

void AddSignRewardTipsView::SetViewData(const SignChestTip& data) {
  // Stored before opening, since the flush draws from it. The flush afterwards redraws a tip that
  // is already open with another chest.
  data_ = data;
  GetViewDef()->Open();
  Flush();
}

void AddSignRewardTipsView::LoadCallBack() {
  for (int k = 1; k <= kTipCells; ++k) {
    const Placeholder* spot = FindPh(Format("ph_cell_%d", k));
    // A missing spot adds no cell, so the awards fill the cells that exist in order, without gaps.
    if (!spot) continue;
    auto cell = std::make_unique<ActBaseCell>();
    cell->PlaceAt(*spot);
    ui_->cells.push_back(std::move(cell));
  }
  OnClick("btn_get_award", [this] {
    // Reads the chest at click time, so the one handler serves whichever chest was handed over
    // last.
    WelfareCtrl::GetAddDaysReward(data_.item_index);
    CloseHelper();
  });
}

void AddSignRewardTipsView::OnFlush(const FlushParams&) {
  SetRichText("rich_dec", data_.desc, 22, COLOR3B::OLIVE);
  for (size_t k = 0; k < ui_->cells.size(); ++k) {
    BaseCell& cell = *ui_->cells[k];
    // Cells beyond the chest's awards are hidden, since the tip may have shown a longer list
    // before.
    const bool has = k < data_.item_data.size();
    cell.SetVisible(has);
    if (has) cell.SetItem(data_.item_data[k].id, data_.item_data[k].count);
  }
  const auto chests = WelfareData::GetAccumulatedDaysAward();
  const SignInChest* row = FindAt(chests, data_.item_index - 1);
  // The same rule as the red dot in FlushChests; an unknown chest has no row and so no button.
  const bool can_take = row && WelfareData::Instance().GetSignInData().sign_in_times >= row->days &&
                        !WelfareData::Instance().IsAddSignReward(data_.item_index);
  SetShown("btn_get_award", can_take);
}

}  // namespace tavo
