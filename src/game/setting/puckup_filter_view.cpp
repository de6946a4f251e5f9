/*
 * Shows one tab for each pick-up group and, for the chosen tab, a grid whose rows carry a pick-up
 * hook and a name hook. A click goes from the row item to the window, which changes the live lists
 * at once. For an ordinary row the flag itself waits in a pending set until OnTabbar() or the
 * close, so many clicks can share one message. A money row is written and sent straight away,
 * since one click can move its whole ladder. Hooks are drawn from the stored flags combined with
 * the pending set.
 */
#include "game/setting/puckup_filter_view.h"

#include "config/client_global_cfg.h"
#include "game/common/common_consts.h"
#include "game/other/other_data.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/widgets/tabbar.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr FilterColumn kColumns[] = {FilterColumn::Pickup, FilterColumn::Name};

const std::vector<PickupGroup>& Groups() { return Config(CLIENT_GAME_GLOBAL_CFG).item_pickup_show; }

// The bound is inclusive: an open day of 3 counts as come once the server's day count is 3.
bool HasCome(int open_day) { return open_day <= OtherData::GetOpenServerDays(); }

}  // namespace

class PuckupFilterView::PuckupFilterItem : public Render<PickupGroup::Row> {
 public:
  explicit PuckupFilterItem(PuckupFilterView& owner) : owner_(owner) {}

 private:
  void CreateChildCallBack() override {
    for (const FilterColumn column : kColumns) {
      // The number in the widget name is the enum's value, so layout_1 is Pickup and layout_2 is
      // Name. GetIndex() is read when the click comes, so the handler is not tied to one row.
      OnClick(Format("layout_%d", static_cast<int>(column)),
              [this, column] { owner_.OnColumnClick(GetIndex(), column); });
    }
  }

  void OnFlush(const Row& row) override {
    SetText("lbl_item_name", row.name);
    for (const FilterColumn column : kColumns) {
      SetShown(Format("img_hook_%d", static_cast<int>(column)), owner_.IsChecked(FilterFlag(row.index, column)));
    }
  }

  NodePtr CreateSelectEffect() override { return nullptr; }

  PuckupFilterView& owner_;
};

struct PuckupFilterView::Ui {
  ScrollTabbar tabbar;
  GridScroll<PuckupFilterItem> select_list;
  // Points into the configuration. Null until OnTabbar() first sets it, which happens before the
  // grid gets rows to click.
  const PickupGroup* group = nullptr;
};

PuckupFilterView::PuckupFilterView() : BaseView(ViewDef("PuckupFilter")) {
  is_modal_ = is_any_click_close_ = true;
  config_tab_ = {{"setting_ui_cfg", 6}};
  texture_path_list_ = {"res/xui/guild.png"};
}

void PuckupFilterView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void PuckupFilterView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  SendChangeSetting();
}

void PuckupFilterView::LoadCallBack() {
  std::vector<std::string> names;
  // Groups whose day has not come get a tab too, so that a tab's position is also the group's
  // index. OnFlush() hides the early ones.
  for (const PickupGroup& group : Groups()) names.push_back(group.name);
  ui_->tabbar.CreateWithNameList(Get<XScrollView>("scroll_tabbar"), {5, -5}, names,
                                 [this](int position) { OnTabbar(position); },
                                 {.is_vertical = true, .path = ResPath::GetCommon("toggle_122"), .space_interval = 10});
  ui_->select_list.Create(Ph("ph_list"), {.row = Ph("ph_item").record},
                          [this] { return std::make_unique<PuckupFilterItem>(*this); });
}

void PuckupFilterView::OnFlush(const FlushParams&) {
  const auto& groups = Groups();
  for (int i = 0; i < std::ssize(groups); ++i) ui_->tabbar.SetToggleVisible(i, HasCome(groups[i].open_day));
  const auto first = std::ranges::find_if(groups, HasCome, &PickupGroup::open_day);
  if (first == groups.end()) return;
  ui_->tabbar.ChangeToIndex(first - groups.begin());
  OnTabbar(first - groups.begin());
}

void PuckupFilterView::OnTabbar(int position) {
  SendChangeSetting();
  ui_->group = &Groups()[position];
  std::vector<PickupGroup::Row> rows = ui_->group->list;
  // After this a grid position can differ from the position in the configuration, so flags are
  // built from row.index.
  std::erase_if(rows, [](const auto& row) { return !HasCome(row.open_day); });
  ui_->select_list.SetDataList(std::move(rows));
  ui_->select_list.JumpToTop();
}

void PuckupFilterView::OnColumnClick(int position, FilterColumn column) {
  const PickupGroup::Row& row = ui_->select_list.GetDataList().at(position);
  if (row.virtual_value) {
    ClimbLadder(position, column);
  } else {
    const int flag = FilterFlag(row.index, column);
    // A second click on the same hook takes the flag out again, and the slot is never touched. The
    // pick-up flag of row 3 is 2 * 3 - 2 + 1 = 5.
    if (!pending_filter_flags_.erase(flag)) pending_filter_flags_.insert(flag);
    SettingData::Instance().ChangeSettingList(*ui_->group, row.item_id, column);
  }
  for (PuckupFilterItem* item : ui_->select_list.GetAllItems()) item->Flush();
}

// The rows of one money type rise in amount. The clicked one toggles, those after it are selected and those before it
// are not; the first that is selected gives the minimum.
void PuckupFilterView::ClimbLadder(int clicked, FilterColumn column) {
  SettingData& data = SettingData::Instance();
  const auto& rows = ui_->select_list.GetDataList();
  const MoneyType money_type = rows[clicked].virtual_value->money_type;
  // With amounts 10, 50 and 100 all selected, a click on 50 leaves 100 alone and the minimum is
  // 100. Another click on 50 selects it again and the minimum falls to 50.
  std::optional<int64_t> minimum;
  for (int position = 0; position < std::ssize(rows); ++position) {
    const PickupGroup::Row& row = rows[position];
    if (!row.virtual_value || row.virtual_value->money_type != money_type) continue;
    const int flag = FilterFlag(row.index, column);
    const bool was_selected = SettingData::GetPuckupFilterSign(flag);
    const bool selected = position == clicked ? !was_selected : position > clicked;
    // Taken before unchanged rows are skipped, because the lowest selected row may have been
    // selected already.
    if (selected && !minimum) minimum = row.virtual_value->amount;
    // Both calls below flip what they find, so making them for an unchanged row would invert it.
    if (selected == was_selected) continue;
    data.ChangeSetting(flag);
    data.ChangeSettingList(*ui_->group, row.item_id, column);
  }
  data.ChangeVirtualSettingList(*ui_->group, static_cast<int>(money_type), minimum.value_or(COMMON_CONSTS::MAX_LOOPS),
                                column);
  // The qualified name bypasses this class's own SendChangeSetting(), so clicks on ordinary rows
  // stay pending.
  SettingData::SendChangeSetting();
}

void PuckupFilterView::SendChangeSetting() {
  for (const int flag : std::exchange(pending_filter_flags_, {})) SettingData::Instance().ChangeSetting(flag);
  SettingData::SendChangeSetting();
}

}  // namespace tavo
