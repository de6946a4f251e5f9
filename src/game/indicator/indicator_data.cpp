/*
 * Announces the next function to open, through a bar with the missing levels and a window that
 * presents the function. Login data and each change of the highest level reached lead to
 * CheckShowIndicatorBar, which looks up the row for that level and shows or closes the bar. A
 * click on the bar opens the window with the id of the row last shown. The window looks that id up
 * again when it flushes, while the bar keeps copies of what it draws.
 */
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

  // The id is stored before Open and Flush, because OnFlush picks the row by it.
  void Show(std::optional<int> id) {
    id_ = id;
    Open();
    Flush();
  }

 private:
  void OpenCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }
  void CloseCallBack() override { AudioManager::Instance().PlayOpenCloseUiEffect(); }

  void LoadCallBack() override {
    OnClick("btn_continue", [this] { Close(); });
    RenderUnit::CreateEffect(909, Get("btn_continue"), {Vec2(Get("btn_continue")->getContentCenter().x, 90)});
    // Created without an effect id, as a named placeholder. OnFlush finds it by this name and
    // gives it the animation of the row.
    AddName("effect", RenderUnit::CreateEffect(std::nullopt, GetRootNode(), {Vec2(145, 270)}));
  }

  // Without a row of its id the window keeps what it shows.
  void OnFlush(const FlushParams&) override {
    const SystemOpenRow* row = id_ ? IndicatorData::GetOpenCfgById(*id_) : nullptr;
    if (!row) return;
    SetImage("img_title", ResPath::GetIndicator(row->title));
    SetImage("img_desc", ResPath::GetIndicator(row->desc));
    SetImage("img_content", ResPath::GetIndicator(row->content));
    const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(row->effect);
    Get<AnimateSprite>("effect")->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
  }

  std::optional<int> id_;
};

// The bar at the screen's right edge.
class IndicatorBar : public XuiBaseView {
 public:
  // The bar keeps a reference to the window, so the window must outlive it.
  explicit IndicatorBar(IndicatorView& window) : window_(window) {
    zorder_ = -1;
    can_penetrate_ = true;
    texture_path_list_ = {"res/xui/indicator.png"};
    config_tab_ = {{"indicator_ui_cfg", 2}};
    // At the right edge, in the gap between the HUD's trial and activity buttons and its bag row, clear of both.
    root_node_off_pos_ = {HandleRenderUnit().GetWidth() / 2 - 112, 184};
  }

  void Show(const SystemOpenRow& row, int missing_levels) {
    id_ = row.id;
    icon_ = row.icon;
    missing_levels_ = missing_levels;
    Open();
    Flush();
  }

 private:
  void LoadCallBack() override {
    // The id is read at the click, not when the handler is set, so the window presents the row of
    // the latest Show.
    OnClick("indicator_bar", [this] { window_.Show(id_); });
    levels_->Create(Ph("ph_levels"), ResPath::GetCommon("num_116_"), NumberBarGravity::Center);
    levels_->SetSpace(-5);
    RenderUnit::CreateEffect(1222, GetView(), {Get("img_icon")->getPosition()});
  }

  void OnFlush(const FlushParams&) override {
    SetImage("img_icon", icon_.empty() ? "" : ResPath::GetIndicator(icon_));
    levels_->SetNumber(missing_levels_);
  }

  IndicatorView& window_;
  std::optional<int> id_;
  std::string icon_;
  int missing_levels_ = 0;
  Built<NumberBar> levels_{this};
};

// The bar's constructor needs the finished window. The header declares view_ before bar_, which
// builds the window first and destroys it last; swapping the two members would break both.
IndicatorData::IndicatorData()
    : view_(std::make_unique<IndicatorView>()), bar_(std::make_unique<IndicatorBar>(*view_)) {
  constexpr OBJ_ATTR kLevel = OBJ_ATTR::PROP_ACTOR_ONCE_MAX_LEVEL;
  const auto check = [this] { CheckShowIndicatorBar(RoleData::Instance().GetAttr(kLevel)); };
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, check);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(kLevel), check);
}

IndicatorData::~IndicatorData() = default;

// A row matches from showLevel up to, but not including, openLevel: with 10 and 15 it is found at
// levels 10 to 14. Where ranges overlap, the first row in table order wins, even if another opens
// sooner.
const SystemOpenRow* IndicatorData::GetOpenCfgByLevel(int level) {
  const std::vector<SystemOpenRow>& rows = Config(SystemOpenCfg).openList;
  const auto next =
      std::ranges::find_if(rows, [level](auto& row) { return row.showLevel <= level && level < row.openLevel; });
  return next != rows.end() ? &*next : nullptr;
}

// With openLevel 15, level 12 gives 3. A result is at least 1, since a matching row is not yet
// open.
std::optional<int> IndicatorData::CanShowIndicatorBar(int level) {
  const SystemOpenRow* row = GetOpenCfgByLevel(level);
  return row ? std::optional(row->openLevel - level) : std::nullopt;
}

const SystemOpenRow* IndicatorData::GetOpenCfgById(int id) {
  const std::vector<SystemOpenRow>& rows = Config(SystemOpenCfg).openList;
  const auto found = std::ranges::find(rows, id, &SystemOpenRow::id);
  return found != rows.end() ? &*found : nullptr;
}

void IndicatorData::CheckShowIndicatorBar(int level) {
  const SystemOpenRow* row = GetOpenCfgByLevel(level);
  // The count can be dereferenced here because CanShowIndicatorBar finds the same row for the same
  // level.
  row ? bar_->Show(*row, *CanShowIndicatorBar(level)) : bar_->Close();
}

}  // namespace tavo
