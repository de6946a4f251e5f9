#include "game/indicator/indicator_data.h"

#include <algorithm>

#include "config/system_open_cfg.h"
#include "core/render_unit.h"
#include "game/common/events/login_event_type.h"
#include "game/common/xui_base_view.h"
#include "game/role/role_data.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"

namespace tavo {

// The window that presents a function.
class IndicatorView : public XuiBaseView {
 public:
  IndicatorView() {
    is_modal_ = true;
    texture_path_list_ = {"res/xui/indicator.png", "res/xui/npc_dialog.png"};
    config_tab_ = {{"indicator_ui_cfg", 1}};
  }

  void Show(const SystemOpenRow& row) {
    row_ = row;
    Open();
    Flush();
  }

 private:
  void OpenCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }
  void CloseCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }

  void LoadCallBack() override {
    OnClick("btn_continue", [this] { Close(); });
    RenderUnit::CreateEffect(909, Get("btn_continue"), {Vec2(Get("btn_continue")->getContentCenter().x, 90)});
    AddName("effect", RenderUnit::CreateEffect(std::nullopt, GetRootNode(), {Vec2(145, 270)}));
  }

  void OnFlush(const FlushParams&) override {
    SetImage("img_title", ResPath::GetIndicator(row_.title));
    SetImage("img_desc", ResPath::GetIndicator(row_.desc));
    SetImage("img_content", ResPath::GetIndicator(row_.content));
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(row_.effect);
    Get<AnimateSprite>("effect")->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }

  SystemOpenRow row_;
};

// The bar at the screen's right edge.
class IndicatorBar : public XuiBaseView {
 public:
  explicit IndicatorBar(IndicatorView& window) : window_(window) {
    zorder_ = -1;
    can_penetrate_ = true;
    texture_path_list_ = {"res/xui/indicator.png"};
    config_tab_ = {{"indicator_ui_cfg", 2}};
    // At the right edge, in the gap between the HUD's trial and activity buttons and its bag row, clear of both.
    root_node_off_pos_ = {HandleRenderUnit().GetWidth() / 2 - 112, 184};
  }

  void Show(const SystemOpenRow& row, int missing_levels) {
    row_ = row;
    missing_levels_ = missing_levels;
    Open();
    Flush();
  }

 private:
  void LoadCallBack() override {
    OnClick("indicator_bar", [this] { window_.Show(row_); });
    levels_->Create(Ph("ph_levels"), ResPath::GetCommon("num_116_"), NumberBarGravity::Center);
    levels_->SetSpace(-5);
    RenderUnit::CreateEffect(1222, GetView(), {Get("img_icon")->getPosition()});
  }

  void OnFlush(const FlushParams&) override {
    SetImage("img_icon", row_.icon.empty() ? "" : ResPath::GetIndicator(row_.icon));
    levels_->SetNumber(missing_levels_);
  }

  IndicatorView& window_;
  SystemOpenRow row_;
  int missing_levels_ = 0;
  Built<NumberBar> levels_{this};
};

IndicatorData::IndicatorData()
    : view_(std::make_unique<IndicatorView>()), bar_(std::make_unique<IndicatorBar>(*view_)) {
  constexpr OBJ_ATTR kLevel = OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL;
  const auto check = [this] { CheckShowIndicatorBar(RoleData::Instance().GetAttr(kLevel)); };
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, check);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(kLevel), check);
}

IndicatorData::~IndicatorData() = default;

void IndicatorData::CheckShowIndicatorBar(int level) {
  const std::vector<SystemOpenRow>& rows = Config(SystemOpenCfg).openList;
  const auto next =
      std::ranges::find_if(rows, [level](auto& row) { return row.showLevel <= level && level < row.openLevel; });
  next != rows.end() ? bar_->Show(*next, next->openLevel - level) : bar_->Close();
}

}  // namespace tavo
