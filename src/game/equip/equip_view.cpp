// The role's model among the equipment of one system, below the role info page.
#include "game/equip/equip_view.h"

#include "engine/animate_sprite.h"
#include "engine/widgets/x_text.h"
#include "game/common/game_vo_manager.h"
#include "game/common/res_path.h"
#include "game/common/role_pages.h"
#include "game/common/view_manager.h"
#include "game/widgets/role_info_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// The panel is a little larger than the page leaves it: smaller, and lower, its cells stay within the page's panel,
// below the name and the suit button, and above the bottom row.
constexpr float kPanelScale = 0.84f;
constexpr float kPanelDrop = 44;

struct ShowRow {
  std::string_view key;
  RoleShowType type;
  const char* suit_image;  // null: no suit button
  int suit_type;
};

// Each key must equal the key of its view definition, since RowOf finds the row by it. Rows
// without a button image have suit type 0, which the button's click ignores.
constexpr ShowRow kRows[] = {
    {"Intro", RoleShowType::BaseEquip, nullptr, 0},  {"Chuanshi", RoleShowType::Chuanshi, "btn_suit_1", 2},
    {"Rexue", RoleShowType::Rexue, "btn_suit_2", 4}, {"Shashen", RoleShowType::Shashen, nullptr, 0},
    {"Soaring", RoleShowType::Soaring, nullptr, 0},
};

const ShowRow* RowOf(const ViewNode* def) {
  if (!def) return nullptr;
  for (const ShowRow& row : kRows) {
    if (row.key == def->Key()) return &row;
  }
  return nullptr;
}

}  // namespace

struct EquipIntroView::Ui {
  std::unique_ptr<MainRoleInfoView> role;
  int suit_type = 0;
};

// One page object serves all five tabs: it is built on Intro, and the loop adds the definitions of
// the others.
EquipIntroView::EquipIntroView() : SubView2(ViewDef("Role#RoleInfoList#Intro")) {
  config_tab_ = {{"role1_ui_cfg", 2}};
  texture_path_list_ = {"res/xui/role.png", "res/xui/equipbg.png"};
  for (const ShowRow& row : kRows) {
    if (row.key != "Intro") AddViewDef(ViewDef("Role#RoleInfoList#" + std::string(row.key)));
  }
}

ViewNode* EquipIntroView::CurrentDef() const {
  for (ViewNode* def : view_def_list_) {
    if (def->IsOpen()) return def;
  }
  return nullptr;
}

void EquipIntroView::LoadCallBack() {
  ui_->role = std::make_unique<MainRoleInfoView>();
  ui_->role->SetRoleDisplayOffsetPos({0, 30});
  ui_->role->SetShowType(RoleShowType::None);
  const auto layout = Get("layout_role_equip");
  const Size size = layout->getContentSize();
  const auto panel = layout->addChild(ui_->role->CreateView(), 2);
  // The drop is subtracted from the middle: in a layout 600 high the panel is placed at 300 - 44 =
  // 256.
  panel->setPosition({size.width / 2, size.height / 2 - kPanelDrop});
  panel->setScale(kPanelScale);
  const MainRoleVo& vo = GameVoManager::Instance().GetMainRoleVo();
  SetText("lbl_role_name", vo.name);
  ui_->role->SetRoleVo(vo);
  OnClick("btn_suit", [this] {
    // The suit type is read at the click and not when the handler is set, because it changes with
    // the tab.
    if (ui_->suit_type > 0) RolePages::OpenSuit(ui_->suit_type);
  });
  SetShown("btn_skill", false);
  Bind(OtherEventType::COMMON_VIEW_CHANGE, [this](CommonViewChange) {
    if (!IsOpen() || !IsLoaded()) return;
    const WindowFrame* frame = ViewManager::Instance().frame();
    // The weapon stays visible only while the role window is the top view; with no frame or no top
    // view it is hidden.
    ShowWeapon(frame && frame->GetTopView() && frame->GetTopView() == ViewDef("Role").view_obj);
  });
}

void EquipIntroView::ShowIndexCallBack(int) {
  // The panel is switched only when the tab's type differs from the last one shown. The reminder
  // and the flush below run either way.
  if (const ShowRow* row = RowOf(CurrentDef()); row && static_cast<int>(row->type) != show_type_) {
    show_type_ = static_cast<int>(row->type);
    ui_->role->ChangeShowType(row->type);
    SetShown("btn_suit", row->suit_image != nullptr);
    if (row->suit_image) SetImage("btn_suit", ResPath::GetRole(row->suit_image));
    ui_->suit_type = row->suit_type;
  }
  ui_->role->FlushEquipRemind();
  Flush();
}

void EquipIntroView::OnFlush(const FlushParams&) {
  ui_->role->CheckWuqiSgin();
  ShowWeapon(true);
}

void EquipIntroView::CloseCallBack() {
  // Forgets the last tab, so the next opening compares its type with 0 and not with the one shown
  // before closing.
  show_type_ = 0;
  ShowWeapon(false);
}

void EquipIntroView::ShowWeapon(bool shown) const {
  // The panel exists only after LoadCallBack, so a call before that does nothing. The sprite is
  // held weakly and may be gone as well, hence the lock.
  if (!ui_->role) return;
  if (const auto sprite = ui_->role->GetWuqiSprite().lock()) sprite->setVisible(shown);
}

}  // namespace tavo
