/*
 * Shows what the violent state costs and gives, and lets the player activate it. Loading writes
 * the texts, builds the role's figure and binds the buttons; Refresh then sets what depends on the
 * role, on opening and on each attribute change while the window is open. A click only sends the
 * request: the window changes once the role's social mask shows the state.
 */
#include "game/violent/violent_view.h"

#include "base/format.h"
#include "config/violent_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_button.h"
#include "game/chongzhi/chongzhi_data.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/item/item_data.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/scene/role_display.h"
#include "game/violent/violent_ctrl.h"
#include "game/violent/violent_strings.h"
#include "game/widgets/cost_line.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr float kEffectAbove = 120;
constexpr int kMoneyUnit = 6;  // "次": the state is bought once

// When the config is absent, callers get an empty table and need no null check.
const ViolentConfigTable& Cfg() {
  static const ViolentConfigTable kEmpty;
  const auto table = FindConfig(ViolentConfig);
  return table ? *table : kEmpty;
}

}  // namespace

struct ViolentView::Ui {
  std::unique_ptr<RoleDisplay> model;
  std::shared_ptr<AnimateSprite> effect;
};

ViolentView::ViolentView() : BaseView(ViewDef("Violent")) {
  config_tab_ = {{"violent_ui_cfg", 1}};
  SetModal(true);
}

ViolentView::~ViolentView() = default;

// Answers false as long as there is no role data.
bool ViolentView::HasState() {
  const RoleData* role = RoleData::Find();
  return role && role->IsSocialMask(SOCIAL_MASK_DEF::VIOLENT_STATE);
}

void ViolentView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ViolentView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void ViolentView::LoadCallBack() {
  BuildTexts();
  const Placeholder& spot = Ph("ph_1");
  ui_->model = std::make_unique<RoleDisplay>(spot.parent.get(), 5);
  ui_->model->SetPosition(spot.Position());
  // Binds btn_1, btn_2 and so on up to the first missing number; a button after a gap would stay
  // unbound.
  for (int number = 1; FindNode("btn_" + std::to_string(number)); ++number) {
    OnClick("btn_" + std::to_string(number), [] { ViolentCtrl::SendViolentReq(); });
  }
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange&) {
    // Refresh touches nodes and the figure, which exist only after loading.
    if (IsOpen() && IsLoaded()) Refresh();
  });
}

void ViolentView::BuildTexts() {
  const auto& texts = Language::Violent::Texts;
  const ViolentConfigTable::Activate& activate = Cfg().activate;
  const double rate = ChongzhiData::GetRechargeRate();
  // The recharge sum turned into money, with fractions cut off: a payCount of 1005 at rate 10
  // shows 100. A rate of 0 or less shows 0 instead of dividing by it.
  const int64_t money = rate > 0 ? static_cast<int64_t>(static_cast<double>(activate.payCount) / rate) : 0;
  SetRichText("rich_1", Format(texts[0], money, Language::Common::UnitName[kMoneyUnit]), 20);
  SetRichText("rich_2", texts[1], 20);
  // Only the first consume is shown; with none, the count is 0.
  const Consume cost = activate.consumes.empty() ? Consume{} : activate.consumes.front();
  const int64_t count = cost.count.value_or(0);
  const ItemConfig& item = ItemData::GetItemConfig(cost.id);
  // No cost counts as affordable, and testing that first keeps the empty Consume away from
  // CheckCost.
  const char* color = activate.consumes.empty() || CheckCost(cost).Enough() ? COLORSTR::GREEN : COLORSTR::RED;
  SetRichText("rich_3",
              Format("{color;ffff00;%s}{image;%s;30,25;0.35}{color;%s;%s}", texts[2], ResPath::GetItem(item.icon),
                     color, count),
              20);
  SetRichText("rich_4", texts[3], 20);
  std::string attrs;
  for (const AttrRow& row : RoleData::FormatRoleAttrStr(activate.attrs)) {
    // Each row ends its own line, so the closing text below starts on a new one.
    attrs += Format("{color;1eff00;%s：%s}\n", row.type_str, row.value_str);
  }
  SetRichText("rich_5", attrs + texts[4], 20);
  SetRichText("rich_6", Format(texts[5], count, item.name), 18);
}

// Sets the button, the figure and the effect from the role's present data; needs a loaded window.
void ViolentView::Refresh() {
  const ViolentConfigTable& cfg = Cfg();
  const bool has_state = HasState();
  const OtherData* other = OtherData::Find();
  const int64_t charged = other ? other->GetChargeGoldSum() : 0;
  const auto button = Get<XButton>("btn_1");
  // Enabled once the charged sum reaches payCount, equality included. Without OtherData the sum
  // counts as 0.
  button->setEnabled(cfg.activate.payCount <= charged);
  button->setVisible(!has_state);
  ui_->model->SetRoleVo(RoleData::Instance().GetRoleVo());
  // Refresh runs on every attribute change, so the effect is created only when there is none;
  // otherwise copies would pile up.
  if (has_state && !ui_->effect) {
    const Placeholder& spot = Ph("ph_1");
    ui_->effect = RenderUnit::CreateEffect(cfg.effect_id, spot.parent.get(),
                                           {.position = Vec2{spot.x, spot.y + kEffectAbove}, .zorder = 10});
    AddName("effect_violent", ui_->effect);
  }
}

}  // namespace tavo
