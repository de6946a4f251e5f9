// The buff panel under the player's own head: the main role's buffs by group, and made-up ones for states that are
// no buff of the server's. A finger that slides over the grid shows the tip of the cell beneath it.
#include <cmath>

#include "base/log.h"
#include "config/tip_cfg.h"
#include "core/render_unit.h"
#include "engine/widgets/x_image.h"
#include "engine/widgets/x_layout.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/made_up_buffs.h"
#include "game/common/res_path.h"
#include "game/mainui/mainui_buff_render.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

// Stands in wherever no icon can be found: in a new cell, for an empty group, for a buff without a
// config row and for a row whose icon is 0.
constexpr int kNoIcon = 99;

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance().GetAttr(key); }

// The made-up buffs, in their order, and when each shows.
struct FakeBuff {
  int buff_id;
  bool (*shown)() = nullptr;  // Null for a buff of a feature's state, which that feature shows (MadeUpBuffs).
};

// The order here is the order of the made-up cells, which follow the server's groups in the panel.
constexpr FakeBuff kFakeBuffs[] = {
    {64, [] { return Attr(OBJ_ATTR::ACTOR_GUILD_ID) > 0; }},
    {63},
    {50, [] { return RoleData::Instance().IsEntityState(EntityState::StateShield); }},
    {56},
    {57},
    {58},
    {62},
    {81},
    {82},
    {83},
    {201},
    {202},
};

}  // namespace

// --- The cell

MainuiBuffRender::MainuiBuffRender() {
  const auto view = GetView();
  view->setContentSize({Size, Size});
  // Anchored by its middle, so a position given to a cell is its centre; OnFlushBuffBar adds half
  // a cell for that.
  view->setAnchorPoint({0.5f, 0.5f});
  icon_ = XUI::CreateImageView({Size / 2, Size / 2}, ResPath::GetBuff(kNoIcon));
  view->addChild(icon_);
}

void MainuiBuffRender::SetData(std::vector<BuffInfo> group) {
  // The whole group is kept because the tip lists all of it, while the icon comes from the first
  // buff alone.
  data_ = std::move(group);
  const StdBuffRow* config = data_.empty() ? nullptr : MainuiHeadBar::GetBuffCfg(data_.front().buff_id);
  icon_->loadTexture(ResPath::GetBuff(config && config->icon != 0 ? config->icon : kNoIcon));
}

// --- The panel

const StdBuffRow* MainuiHeadBar::GetBuffCfg(int buff_id) {
  const auto table = FindConfig(StdBuff);
  // Null covers both a missing table and an unknown id, so callers need a single check. The row
  // returned still belongs to the table.
  if (!table) return nullptr;
  for (const StdBuffRow& row : *table) {
    if (row.id == buff_id) return &row;
  }
  return nullptr;
}

std::optional<BuffInfo> MainuiHeadBar::GetFakeBuffDataById(int buff_id) {
  const StdBuffRow* config = GetBuffCfg(buff_id);
  if (!config) {
    Log("unknown buff_id: {}!", buff_id);
    return std::nullopt;
  }
  // The group is not set, so made-up buffs can't be told apart by it; OnFlushBuffBar therefore
  // gives each a cell of its own instead of matching groups.
  BuffInfo buff{.buff_id = buff_id, .buff_icon = config->icon, .name = config->name};
  buff.buff_time = MadeUpBuffs::EndOf(buff_id);
  return buff;
}

std::vector<BuffInfo> MainuiHeadBar::GetFakeBuffList() {
  std::vector<BuffInfo> list;
  for (const FakeBuff& fake : kFakeBuffs) {
    if (!(fake.shown ? fake.shown() : MadeUpBuffs::IsShown(fake.buff_id))) continue;
    // A buff without a config row is logged and left out, and the rest of the list still comes
    // through.
    if (std::optional<BuffInfo> buff = GetFakeBuffDataById(fake.buff_id)) list.push_back(std::move(*buff));
  }
  return list;
}

// The first press builds the panel, which is then visible; later presses switch it on and off. The
// flush at the end does nothing when the press has just hidden it.
void MainuiHeadBar::OnClickBuff() {
  if (!layout_buff_) {
    const Vec2 icon = Get("layout_buff")->getPosition() + Get("img_buff")->getPosition();
    layout_buff_ = XUI::CreateLayout({}, {MainuiBuffRender::Size * MainuiBuffRender::ColCount, MainuiBuffRender::Size});
    layout_buff_->setAnchorPoint(XUI::LEFT_TOP);
    layout_buff_->setPosition(icon + Vec2(-40, -20));
    layout_buff_->setName("layout_buff_panel");
    mt_layout_mainrole_.EffectLayout()->addChild(layout_buff_.get());
    buff_close_layer_ = XUI::CreateLayout({}, HandleRenderUnit().GetSize());
    buff_close_layer_->setAnchorPoint({});
    buff_close_layer_->setName("buff_close_layer");
    XUI::AddClickEventListener(buff_close_layer_.get(), [this] { layout_buff_->setVisible(false); });
    // Below the background and the cells, so that it catches the touches beside the grid. As a
    // child of the panel it is hidden along with it.
    layout_buff_->addChild(buff_close_layer_.get(), -1);
    img_buff_bg_ = XUI::CreateImageViewScale9(layout_buff_->getContentSize().Center(), layout_buff_->getContentSize(),
                                              ResPath::GetCommon("common_bg"));
    // The background takes the touches for the whole grid, which lets one finger slide from cell
    // to cell; OnTouchBuffLayout works out the cell from the location.
    img_buff_bg_->setTouchEnabled(true);
    img_buff_bg_->addTouchEventListener([this](Widget&, XuiTouchEventType phase, const Touch& touch) {
      OnTouchBuffLayout(phase, touch.getLocation());
    });
    img_buff_bg_->setName("img_buff_bg");
    layout_buff_->addChild(img_buff_bg_.get());
  } else {
    layout_buff_->setVisible(!layout_buff_->isVisible());
  }
  OnFlushBuffLayout();
}

void MainuiHeadBar::OnObjBuffChange(SceneObj& obj) {
  const Scene* scene = Scene::Find();
  // Buff changes of other objects are passed over by comparing addresses, and the role is asked
  // for only once it has been created.
  if (scene && scene->IsCreateMainRole() && &obj == &scene->GetMainRole()) OnFlushBuffLayout();
}

void MainuiHeadBar::OnFlushBuffLayout() {
  // A hidden panel is left stale on purpose of cost only until OnClickBuff shows it again, which
  // flushes it.
  if (layout_buff_ && layout_buff_->isVisible()) OnFlushBuffBar();
}

void MainuiHeadBar::OnFlushBuffBar() {
  const Scene* scene = Scene::Find();
  if (!scene || !scene->IsCreateMainRole()) return;
  // Cells are reused and never destroyed here, so cur_buff_item_ stays valid when the list
  // shrinks, and also when the vector grows, as it holds pointers.
  for (const auto& cell : buff_item_list_) cell->SetVisible(false);
  // Buffs of one group share a cell, in the order their groups first appear.
  std::vector<std::vector<BuffInfo>> groups;
  for (const BuffInfo& buff : scene->GetMainRole().GetVo().buff_list) {
    const auto same = std::ranges::find_if(
        groups, [&](const std::vector<BuffInfo>& group) { return group.front().buff_group == buff.buff_group; });
    same != groups.end() ? same->push_back(buff) : groups.push_back({buff});
  }
  for (BuffInfo& fake : GetFakeBuffList()) groups.push_back({std::move(fake)});

  constexpr float cell = MainuiBuffRender::Size;
  constexpr int columns = MainuiBuffRender::ColCount;
  // Rounded up: 5 groups in 4 columns give (5 + 3) / 4 = 2 rows and a panel of 176 by 88. Without
  // groups the rows are 0, and the height is held at one cell.
  const int rows = static_cast<int>((groups.size() + columns - 1) / columns);
  const Size size = {cell * columns, std::max(rows * cell, cell)};
  const Vec2 top_left = layout_buff_->getPosition();
  layout_buff_->setContentSize(size);
  // The panel is anchored at its top left, so with the same position it grows downwards from the
  // button.
  layout_buff_->setPosition(top_left);
  img_buff_bg_->setContentSize(size);
  img_buff_bg_->setPosition(size.Center());
  // Over the whole screen, wherever the panel stands, also when the list changes while the HUD drops into its place.
  buff_close_layer_->setPosition(layout_buff_->convertToNodeSpace(MainuiCtrl::GetView().StillToDrop()));
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i >= buff_item_list_.size()) {
      buff_item_list_.push_back(std::make_unique<MainuiBuffRender>());
      buff_item_list_.back()->GetView()->setName("buff_cell_" + std::to_string(i + 1));
      layout_buff_->addChild(buff_item_list_.back()->GetView(), 1);
    }
    MainuiBuffRender& render = *buff_item_list_[i];
    render.SetVisible(true);
    render.SetData(std::move(groups[i]));
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    // Rows count from the top but y runs upwards. With two rows the fifth group (i = 4) has column
    // 0 and row 1, so its centre is at 22, 88 - 44 - 22 = 22.
    render.SetPosition({cell * col + cell / 2, size.height - cell * row - cell / 2});
  }
  // With a finger still on the grid, the cell under it may now hold another group or be hidden.
  // The tip is sent again with the new data, or cleared by an empty list.
  if (!cur_buff_item_) return;
  if (!cur_buff_item_->GetView()->isVisible()) {
    cur_buff_item_ = nullptr;
    Fire(MainUIEventType::BUFF_TIP, {});
  } else {
    Fire(MainUIEventType::BUFF_TIP, cur_buff_item_->GetData());
  }
}

void MainuiHeadBar::OnTouchBuffLayout(TouchPhase phase, Vec2 location) {
  if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
    cur_buff_item_ = nullptr;
    return Fire(MainUIEventType::BUFF_TIP, {});
  }
  // The cells are children of the panel, so their boxes are compared in its space.
  const Vec2 local = layout_buff_->convertToNodeSpace(location);
  for (const auto& cell : buff_item_list_) {
    const auto view = cell->GetView();
    // Hidden cells keep their old place and data and would otherwise still answer.
    if (!view->isVisible() || !view->getBoundingBox().Contains(local)) continue;
    // No second event while the finger moves within one cell. Between or beside the cells nothing
    // is sent either, so the last tip stays until the finger lifts.
    if (cell.get() == cur_buff_item_) return;
    cur_buff_item_ = cell.get();
    return Fire(MainUIEventType::BUFF_TIP, cell->GetData());
  }
}

}  // namespace tavo
