/*
 * Runs the dungeon window, its material page and the window of a sweep's awards. Opening the
 * window asks the server for the records; a flush of the page then fills the list and selects a
 * dungeon, whose row is copied to row_ and drawn in four steps that share row_ and tier_. The
 * page's button either sends a sweep once a short progress bar has run or, when awards are
 * waiting, hands them to the result window. The collect request goes out from that window's own
 * button, for the dungeon matched by scene.
 */
#include "base/format.h"
#include "base/lookup.h"
#include "base/timer_quest.h"
#include "game/bag/bag_consumes.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/other_event_type.h"
#include "game/common/game_math.h"
#include "game/common/res_path.h"
#include "game/common/tip_openers.h"
#include "game/dungeon/dungeon_ctrl.h"
#include "game/dungeon/dungeon_strings.h"
#include "game/dungeon/dungeon_views.h"
#include "game/fuben/fuben_ctrl.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "gameui/widgets/base_render.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr ResPath::Folder kFubenCl{"fuben_cl"};
// Used for both the bar and the delay of the request, so that the two end together.
constexpr double kSweepSeconds = 0.6;
// The most of one item that a result cell holds.
constexpr int kStack = 10;

int RoleCircle() { return static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_CIRCLE)); }

// An equipment cost is a particular item and takes its icon by id; other costs are told apart by
// type alone.
std::string IconOf(const Consume& cost) {
  return cost.type == tagAwardType::qatEquipment ? ItemData::GetItemIconPath(cost.id)
                                                 : BagConsumes::GetIconByType(cost.type);
}

class DungeonItemRender : public Render<FubenZongGuanTable::Row> {
 protected:
  void OnFlush(const FubenZongGuanTable::Row& row) override {
    SetText("fuben_name", row.fbname);
    // Paints the background along with the name, so that the toggle is right even before the
    // selection first changes.
    OnSelectChange(IsSelect());
  }
  void OnSelectChange(bool selected) override {
    SetImage("img_bg", ResPath::GetCommon(selected ? "toggle_129_select" : "toggle_129_normal"));
  }
  // The changed background already marks the selected row.
  NodePtr CreateSelectEffect() override { return nullptr; }
};

class CellItemRender : public Render<ItemDataWrapper> {
 protected:
  // The cell is placed once, when the render is built; a flush only changes its data.
  void CreateChildCallBack() override { cell_.PlaceAt(Ph("ph_cell")); }
  void OnFlush(const ItemDataWrapper& item) override { cell_.SetData(item); }
  NodePtr CreateSelectEffect() override { return nullptr; }

 private:
  ActBaseCell cell_;
};

}  // namespace

// --- The window

DungeonView::DungeonView()
    : BaseView(ViewDef("Dungeon")),
      material_(std::make_unique<DungeonClView>()),
      purgatory_(std::make_unique<LianYuView>()),
      experience_(std::make_unique<DungeonJyView>()) {
  SetBackRenderTexture(true);
  UseCommonFrame(ResPath::GetWord("word_fuben"), {"Material", "LianYu", "Experience"});
}

// Defined here because the window's class sees the pages only as forward declarations, and
// unique_ptr needs their full types to delete them.
DungeonView::~DungeonView() = default;

void DungeonView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  DungeonCtrl::EnterFubenReq(DungeonCtrl::AskInfo);
}

void DungeonView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// --- The material page

struct DungeonClView::Ui {
  ListView<DungeonItemRender> list;
  ListView<CellItemRender> awards;
  ProgressBar bar;
};

DungeonClView::DungeonClView() : SubView(ViewDef("Dungeon#Material")) {
  texture_path_list_ = {kFubenCl.Atlas()};
  config_tab_ = {{"fuben_cl_and_jy_ui_cfg", 1}};
}

DungeonClView::~DungeonClView() = default;

void DungeonClView::LoadCallBack() {
  if (!Config(FubenZongGuanCfg).fubens.empty()) {
    ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_fuben_cell").record, .interval = 2, .jump = JumpDirection::Top});
    ui_->list.SetIsUseStepCalc(false);
    // The index is the row's place in GetFubenCLList, counted from 0, which is what OnSelect
    // expects.
    ui_->list.SetSelectCallBack([this](DungeonItemRender& item) { OnSelect(item.GetIndex()); });
  }
  ui_->awards.Create(Ph("ph_cell_list"), {.row = Ph("ph_cell_item").record, .direction = ScrollDir::Horizontal});
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
  XUI::RichTextSetCenter(Get<XRichText>("rich_level"));
  // btn_go2 serves for both sweeping and collecting, so btn_go stays hidden.
  SetShown("btn_go", false);
  OnClick("btn_go2", [this] { SweepOrCollect(); });
  OnClick("btn_right", [this] { MoveTier(1); });
  OnClick("btn_left", [this] { MoveTier(-1); });
  ui_->bar.SetView(Get<XLoadingBar>("prog9_120"));
  // Holds until the first sweep, which sets kSweepSeconds instead.
  ui_->bar.SetTotalTime(3);
  SetShown("layout_prog", false);
  Bind(OtherEventType::CAILIAO_INFO_CHANGE);
}

void DungeonClView::OnFlush(const FlushParams& params) {
  // The parameter counts from 1: 3 selects index 2, and 0 is held at index 0.
  if (params.Has("select_index")) select_index_ = std::max(params["select_index"]["select_index"].AsInt() - 1, 0);
  const std::vector<FubenZongGuanTable::Row> rows = DungeonData::GetFubenCLList();
  // Come for an item: the dungeon that pays it first of its awards, as its name says, or else the first that pays it
  // at all.
  if (params.Has("way_item")) {
    const int item_id = params["way_item"]["item_id"].AsInt();
    // The returned test outlives this call, so it captures item_id and first by value; a reference
    // to first would dangle.
    const auto pays = [item_id](bool first) {
      return [item_id, first](const FubenZongGuanTable::Row& row) {
        return std::ranges::any_of(row.awardlist, [&](const FubenZongGuanTable::Tier& tier) {
          const auto is_it = [&](const Award& award) {
            return award.type == tagAwardType::qatEquipment && award.id == item_id;
          };
          return first ? !tier.awards.empty() && is_it(tier.awards.front()) : std::ranges::any_of(tier.awards, is_it);
        });
      };
    };
    auto found = std::ranges::find_if(rows, pays(true));
    // The wider search runs only when no dungeon has the item as a tier's first award. If this
    // finds nothing either, the selection stays as it was.
    if (found == rows.end()) found = std::ranges::find_if(rows, pays(false));
    if (found != rows.end()) select_index_ = static_cast<int>(found - rows.begin());
  }
  ui_->list.SetDataList(rows);
  ui_->list.SelectIndex(select_index_);
  // Called directly so that the page is redrawn whether or not the list reports the selection.
  OnSelect(select_index_);
}

void DungeonClView::CloseCallBack() { sweep_countdown_ = {}; }

// Besides dropping the countdown, returns the page to the first dungeon and tier 1 for its next
// load.
void DungeonClView::ReleaseCallBack() {
  sweep_countdown_ = {};
  select_index_ = 0;
  tier_ = 1;
}

// The four flush steps dereference row_ and its static_id, so they run only after both are known
// to be there.
void DungeonClView::OnSelect(int index) {
  const std::vector<FubenZongGuanTable::Row> rows = DungeonData::GetFubenCLList();
  // An index outside the current list leaves the earlier selection standing.
  if (index < 0 || index >= std::ssize(rows)) return;
  select_index_ = index;
  row_ = rows[static_cast<size_t>(index)];
  if (!row_->static_id) {
    sweep_countdown_ = {};
    return;
  }
  // Must come first: it sets tier_ from the role's circle, and the awards and the limit are then
  // drawn for that tier.
  FlushCounts();
  FlushAwards();
  FlushLimit();
  FlushCost();
}

void DungeonClView::FlushCounts() {
  // The id goes into the image's name: 3 gives fuben_text_03.
  SetImage("img_fuben_name", kFubenCl(Format("fuben_text_0%d", *row_->static_id)));
  const std::optional<CailiaoFubenRecord> record = DungeonData::GetFubenInfo(*row_->static_id);
  if (!record) return;
  SetShown("layout_prog", false);
  const int total = DungeonData::TotalEntries(*row_, *record);
  // With a total of 7 and 5 used, 2 are left and shown in green; at 0 or below the text turns red.
  const int left = total - record->challge_count;
  SetRichText("rich_time", Format(Language::Dungeon::DescNum, left <= 0 ? "ff0000" : "55ff00", left, total), 18,
              COLOR3B::OLIVE);
  XUI::RichTextSetCenter(Get<XRichText>("rich_time"));
  // Moves to the tier of the role's circle, replacing one picked with the arrows; when no tier
  // holds the circle, the current one stays.
  tier_ = DungeonData::TierOfCircle(*row_, RoleCircle()).value_or(tier_);
  SetText("lbl_index", Format(Language::Dungeon::Tier, tier_));
  SetShown("btn_go2", true);
  const auto button = Get<XButton>("btn_go2");
  button->setEnabled(left > 0);
  // is_lingqu at 1 means that a sweep's awards wait; SweepOrCollect makes the same test, so the
  // label and the action agree.
  button->setTitleText(record->is_lingqu == 1 ? Language::Dungeon::Collect : Language::Dungeon::Sweep);
}

void DungeonClView::FlushAwards() {
  // tier_ counts from 1 and the table from 0; a tier the row lacks shows an empty list.
  const FubenZongGuanTable::Tier* tier = FindAt(row_->awardlist, tier_ - 1);
  ui_->awards.SetDataList(tier ? ItemData::InitItemListByCfg(tier->awards) : std::vector<ItemDataWrapper>());
  ui_->awards.SetCenter();
}

void DungeonClView::FlushLimit() {
  const FubenZongGuanTable::Tier* tier = FindAt(row_->awardlist, tier_ - 1);
  const bool holds = tier && tier->Holds(RoleCircle());
  SetRichText("rich_level",
              Format(Language::Dungeon::EnterLevel, holds ? "55ff00" : "ff0000", tier ? tier->cirlce[0] : 0), 18,
              COLOR3B::OLIVE);
  XUI::RichTextSetCenter(Get<XRichText>("rich_level"));
}

void DungeonClView::FlushCost() {
  const std::optional<CailiaoFubenRecord> record = DungeonData::GetFubenInfo(*row_->static_id);
  std::string text;
  if (!record) {
    text = Language::Dungeon::Consume;
  } else if (row_->free_count.value_or(0) <= record->challge_count) {
    text = Language::Dungeon::Consume;
    for (const Consume& cost : row_->consumes) {
      // Passes over costs whose type is not above qatEquipment; the first of the rest is shown,
      // and the break ends the search there.
      if (cost.type <= tagAwardType::qatEquipment) continue;
      const int64_t count = cost.count.value_or(0);
      const bool enough = count <= BagConsumes::GetConsumesCount(cost);
      text += Format(Language::Dungeon::ConsumeItem, IconOf(cost), enough ? COLORSTR::GREEN : COLORSTR::RED,
                     GameMath::GetStringShowMoneynum(count));
      break;
    }
  }
  SetRichText("rich_consume", text, 20, COLOR3B::WHITE);
  XUI::RichTextSetCenter(Get<XRichText>("rich_consume"));
}

// Redraws just what depends on the tier. FlushCounts must not run here, since it would set tier_
// back to the one of the role's circle.
void DungeonClView::MoveTier(int step) {
  if (!row_) return;
  // At tier 1 a step back stays at 1; a step past the last tier finds no row below and changes
  // nothing.
  const int tier = std::max(tier_ + step, 1);
  if (!FindAt(row_->awardlist, tier - 1)) return;
  tier_ = tier;
  SetText("lbl_index", Format(Language::Dungeon::Tier, tier_));
  FlushAwards();
  FlushLimit();
}

// Stops without a request if no dungeon is selected, the bag check fails or the dungeon has no
// record yet.
void DungeonClView::SweepOrCollect() {
  if (!row_ || !row_->static_id) return;
  if (!FubenCtrl::EnsureBagRoom()) return;
  const std::optional<CailiaoFubenRecord> record = DungeonData::GetFubenInfo(*row_->static_id);
  if (!record) return;
  if (record->is_lingqu == 1) {
    // The awards of the tier that was swept, as the records' own message shows them.
    DungeonData::TierAwards swept = DungeonData::GetAwardsByStaticId(*row_->static_id, record->old_index);
    return DungeonCtrl::Instance().SweepResultOpen(std::move(swept.tier.awards), swept.senceid);
  }
  const bool free = row_->free_count.value_or(0) > record->challge_count;
  // Costs are checked only when no free challenge is left, so a free sweep goes ahead whatever the
  // role holds.
  if (!free && !BagConsumes::CheckConsumesCount2(row_->consumes, true)) return;
  // The bar goes back to 0 and gets its duration before it is sent to 100, so that each sweep
  // fills it from the start.
  ui_->bar.SetPercent(0, false);
  SetShown("layout_prog", true);
  ui_->bar.SetTotalTime(kSweepSeconds);
  ui_->bar.SetPercent(100);
  // Copied now, because another dungeon or tier may be selected before the delay ends; the request
  // is for the one that was clicked.
  const int static_id = *row_->static_id;
  const int tier = tier_;
  sweep_countdown_ = GlobalTimerQuest().AddDelayTimer(
      [this, static_id, tier] {
        sweep_countdown_ = {};
        SetShown("layout_prog", false);
        DungeonCtrl::EnterFubenReq(DungeonCtrl::Sweep, static_id, tier);
      },
      kSweepSeconds);
}

// --- The sweep result

struct SweepResultView::Ui {
  GridScroll2<ActBaseCell> grid;
};

SweepResultView::SweepResultView() : BaseView(ViewDef("SweepResult")) {
  SetModal(true);
  SetLocalZOrder(GetLocalZOrder() + 2);
  texture_path_list_ = {kFubenCl.Atlas()};
  config_tab_ = {{"practice_result_ui_cfg", 1}};
}

SweepResultView::~SweepResultView() = default;

// Call this before the window is flushed, as a flush without awards draws nothing. If several rows
// share the scene, the last one's id is taken.
void SweepResultView::SetData(std::vector<Award> awards, std::optional<int> scene_id) {
  awards_ = std::move(awards);
  std::optional<int> found;
  for (const auto& row : Config(FubenZongGuanCfg).fubens) {
    if (scene_id && row.senceid == *scene_id) found = row.static_id;
  }
  // A scene that no dungeon has must not collect for the dungeon shown before.
  static_id_ = found.value_or(0);
}

// 23 of an item become stacks of 10, 10 and 3, while 23 of a currency stay one entry. A currency
// count of 0 or less is dropped, and an item count of 0 yields no stack.
std::vector<Award> SweepResultView::PraseAward(const std::vector<Award>& awards) {
  std::vector<Award> stacks;
  for (const Award& row : awards) {
    if (!row.IsItem()) {
      if (row.count > 0) stacks.push_back(row);
      continue;
    }
    Award stack = row;
    // The comma sets the count first and then pushes a copy of the stack, so later changes don't
    // reach the stacks already pushed.
    for (int64_t n = row.count / kStack; n > 0; --n) stacks.push_back((stack.count = kStack, stack));
    if (row.count % kStack > 0) stacks.push_back((stack.count = row.count % kStack, stack));
  }
  return stacks;
}

void SweepResultView::LoadCallBack() {
  ui_->grid.Create(Ph("ph_practice_win_grid"), {.row = BaseCell::Layout(), .line_count = 4, .line_dis = 84});
  OnClick("btn_get_one", [this] {
    // An id of 0 marks awards whose scene matched no dungeon; the window then closes without a
    // request.
    if (static_id_ > 0) DungeonCtrl::EnterFubenReq(DungeonCtrl::Collect, static_id_, 0, 0);
    ViewDef("SweepResult").Close();
  });
}

void SweepResultView::OnFlush(const FlushParams&) {
  if (!awards_) return;
  // The stacks replace the awards, and flushing again is harmless: a stack of 10 or fewer splits
  // into just itself.
  awards_ = PraseAward(*awards_);
  ui_->grid.SetDataList(ItemData::InitItemListByCfg(*awards_));
  ui_->grid.GetView()->jumpToTop();
}

}  // namespace tavo
