/*
 * Builds the settings window's frame and assist tab, and the controls that its tabs share. Opening
 * copies the stored options into `pending_`; sliders and choices write to these copies by
 * reference, and closing sends the groups that differ. Check boxes bypass the copies and store
 * each tap at once. Every control registers a refresh function, and a flush runs them all, so that
 * the window shows the current values after any change.
 */
#include "game/setting/setting_view.h"

#include <list>

#include "base/clock.h"
#include "base/format.h"
#include "base/lookup.h"
#include "core/render_unit.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/game_vo.h"
#include "game/common/session_keys.h"
#include "game/cross_server/cross_server_ctrl.h"
#include "game/other/other_data.h"
#include "game/role/role_data.h"
#include "game/setting/setting_ctrl.h"
#include "game/setting/setting_strings.h"
#include "game/tip/tip_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/tabbar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "platform/agent_adapter.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr char kLayout[] = "setting_ui_cfg";
constexpr int kTabCount = std::ssize(Language::Setting::TabGroup);

// The options hold whole percentages and the audio manager gets a fraction: 60 becomes 0.6.
// Dividing by 100.0 rather than 100 keeps the result from being cut to 0.
void ApplyMusicVolume(const SoundOptions& sound) {
  AudioManager::Instance().SetMusicVolume(sound.music_percent / 100.0);
}

void ApplyEffectsVolume(const SoundOptions& sound) {
  AudioManager::Instance().SetEffectsVolume(sound.voice_percent / 100.0);
}

}  // namespace

struct SettingView::Ui {
  Tabbar tabbar;
  // The callbacks of a box keep a reference to it, so the boxes must not move. A list leaves its
  // elements in place as it grows, which a vector would not.
  std::list<BaseRender> check_boxes;
  std::vector<std::function<void()>> refreshes;
};

SettingView::SettingView() : BaseView(ViewDef("Setting")) {
  UseCommonFrame(ResPath::GetWord("word_setting"));
  texture_path_list_ = {"res/xui/setting.png"};
  def_index_ = TabIndex::setting_assist;
  config_tab_.push_back({kLayout, 1});
  // Record 1 of the layout belongs to no single tab. The tabs follow from record 2, so tab 1 uses
  // record 2 and tab 4 record 5.
  for (int tab = 1; tab <= kTabCount; ++tab) config_tab_.push_back({kLayout, tab + 1, {tab}});
}

void SettingView::TakeFreshCopies() {
  // The assignment replaces the values inside `pending_` and leaves the fields where they are, so
  // the references held by the controls stay valid. The flush then makes the controls show the new
  // values.
  pending_ = {SettingData::GetSupplyData(), SettingData::GetSoundData(), SettingData::GetSelectOptionData(),
              SettingData::GetGuajiSkillData()};
  Flush();
}

void SettingView::OpenCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  TakeFreshCopies();
}

void SettingView::CloseCallBack() {
  AudioManager::Instance().PlayOpenCloseUiEffect();
  SettingCtrl& ctrl = SettingCtrl::Instance();
  // Each group is compared with the stored one, so closing an untouched window changes nothing.
  // The event is fired after the changes, and the two windows that can be opened from here are
  // closed with this one.
  if (pending_.supply != SettingData::GetSupplyData()) ctrl.ChangeSupplySetting(pending_.supply);
  if (pending_.sound != SettingData::GetSoundData()) ctrl.ChangeSoundSetting(pending_.sound);
  if (pending_.select != SettingData::GetSelectOptionData()) ctrl.ChangeSelectOptionSetting(pending_.select);
  if (pending_.skills != SettingData::GetGuajiSkillData()) ctrl.ChangeGuajiSkillSetting(pending_.skills);
  Fire(SettingEventType::SETTING_VIEW_CLOSE);
  ViewDef("PuckupFilter").Close();
  select_setting_view_.Close();
}

// --- The frame

void SettingView::LoadCallBack() {
  const auto& captions = Language::Setting::TabGroup;
  ui_->tabbar.CreateWithNameList(Ph("ph_tabbar"), {captions.begin(), captions.end()},
                                 [this](int position) { ChangeToIndex(position + 1); },
                                 {.is_vertical = true, .path = ResPath::GetCommon("toggle_110"), .font_size = 25});
  OnClick("btn_role_select", &OnClickSelectRole);
  OnClick("btn_back_loading", &OnClickToLogin);
  OnClick("btn_default", [this] { OnClickDefault(); });

  const auto add_link = [this](const char* spot, const char* text, ViewNode& page) {
    const auto link = Ph(spot).Add(RichTextUtil::CreateLinkText(text, 22, COLOR3B::GREEN));
    link->setAnchorPoint(XUI::LEFT_CENTER);
    XUI::AddClickEventListener(link, [&page] { page.Open(); });
  };
  add_link("ph_agreement", "用户协议", ViewDef("UserAgreement"));
  add_link("ph_privacy", "隐私保护政策", ViewDef("PrivacyPolicy"));

  // As a refresh, this runs again at every flush, so a changed name or merge time appears without
  // reopening the window.
  AddRefresh([this] {
    const MainRoleVo& role = RoleData::Instance().GetRoleVo();
    SetText("lable_role_name", Language::Setting::RoleName + role.name);
    SetText("lable_role_id", Language::Setting::RoleID + std::to_string(role.role_id));
    ShowServerTimes();
  });
}

void SettingView::ShowServerTimes() {
  const auto date = [](int64_t time) { return FormatDate("%Y-%m-%d  %H:%M:%S", time); };
  const OtherData& server = OtherData::Instance();
  // A server that was never merged has no merge time: the zero that stands for it is no date.
  std::string times = "开:" + date(server.GetOpenServerTime());
  if (server.IsCombindServer()) times += "  合:" + date(server.GetCombindTime());
  SetText("lbl_server_times", times);
  // The times are shown to a role with a GM level of 1 or more, and to everybody on Windows.
  // Otherwise the label is filled but hidden.
  SetShown("lbl_server_times",
           RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GM_LEVEL) >= 1 || PLATFORM == Platform::Windows);
}

void SettingView::LoadIndexCallBack(int index) {
  switch (index) {
    case TabIndex::setting_assist: return AssistInit();
    case TabIndex::setting_protect: return ProtectInit();
    case TabIndex::setting_fighting: return FightingInit();
    case TabIndex::setting_pick_up: return PickUpInit();
  }
}

void SettingView::ShowIndexCallBack(int index) {
  ui_->tabbar.ChangeToIndex(index - 1);
  Flush();
}

void SettingView::OnFlush(const FlushParams&) {
  for (const auto& refresh : ui_->refreshes) refresh();
}

void SettingView::OnClickToLogin() {
  TipCtrl::OpenAlert(Language::Setting::BackToLogin, [] { AgentAdapter::Instance().OnClickRestartGame(); });
}

void SettingView::OnClickSelectRole() {
  if (CrossServerCtrl::CrossServerPingbi()) return;
  TipCtrl::OpenAlert(Language::Setting::BackToSelectRole, [] {
    // Both flags are set before the restart, so that they already hold when it begins.
    SessionKey::IS_RECONNECT_ING.SetFlag(true);
    SessionKey::IS_RESELECTROLE.SetFlag(true);
    ReStart();
  });
}

void SettingView::OnClickDefault() {
  // The defaults must have reached `pending_` before the volumes are applied from it. In the
  // opposite order the old volumes would go on playing.
  SettingCtrl::Instance().CheckDefaultSetting(true);
  ApplyMusicVolume(pending_.sound);
  ApplyEffectsVolume(pending_.sound);
}

// --- The assist tab

void SettingView::AssistInit() {
  StackBlocks("scroll_index1", {"layout_nor_top", "layout_nor_center"}, 18);
  SoundOptions& sound = pending_.sound;
  // The volume follows the slider while it moves, but the new value is stored only when the window
  // closes.
  AddSlider("ph_music", "lbl_music_per", "%d%%", sound.music_percent, [&sound] { ApplyMusicVolume(sound); });
  AddSlider("ph_voice", "lbl_voice_per", "%d%%", sound.voice_percent, [&sound] { ApplyEffectsVolume(sound); });

  for (int flag = 1; flag <= std::ssize(Language::Setting::OptionNames); ++flag) {
    AddCheckBox(
        Format("layout_setting_option%d", flag), Language::Setting::OptionNames[flag - 1],
        [flag] { return SettingData::GetOneSysSetting(flag); },
        [flag](bool on) {
          SettingCtrl::Instance().ChangeSetting({{flag, on}});
        });
  }
}

// --- The controls

void SettingView::AddRefresh(std::function<void()> refresh) {
  // Running it at once fills the control without waiting for a flush. Whatever the function
  // touches must therefore be built before it is added.
  refresh();
  ui_->refreshes.push_back(std::move(refresh));
}

void SettingView::AddCheckBox(const std::string& name, const std::string& label, std::function<bool()> is_on,
                              std::function<void(bool)> set) {
  const Placeholder* spot = FindPh(name);
  if (!spot) return;
  BaseRender& box = ui_->check_boxes.emplace_back();
  box.SetUiConfig(Ph("ph_option").record, true);
  // The spot's width is what takes the tap, so that a short label can have a slider beside it.
  if (spot->w > 0) box.SetContentSize({spot->w, box.GetView()->getContentSize().height});
  box.PlaceAt(*spot);
  box.SetText("lbl_set_name", label);
  // The tap turns the mark over at once; the refresh that a stored flag brings shows what was kept.
  box.AddClickEventListener([&box, set = std::move(set)] {
    const NodePtr mark = box.Get("img_setting_hook1");
    // The box keeps no state of its own: the mark's visibility is the state, and after the turn it
    // is what `set` receives.
    mark->setVisible(!mark->isVisible());
    set(mark->isVisible());
  });
  AddRefresh([&box, is_on] { box.SetShown("img_setting_hook1", is_on()); });
}

void SettingView::AddSlider(const char* name, const char* label, const char* pattern, int& percent,
                            std::function<void()> on_move) {
  const auto slider = Ph(name).Add(XUI::CreateSlider(
      {}, ResPath::GetCommon("prog_ball"), ResPath::GetSetting("prog_129_progress"), ResPath::GetSetting("prog_129")));
  const auto show = [this, label, pattern, &percent] { SetRichText(label, Format(pattern, percent)); };
  // The right end of the track stands for 99. A stored 100 is still shown as 100 in the label,
  // which reads the option and not the slider, and it stays until the player moves the slider.
  slider->setMaxPercent(99);
  // Showing a value is no edit, not even of one that lies beyond the track.
  const auto edit = [&percent, show, on_move = std::move(on_move)](XSlider&, double value) {
    // The fraction is cut off, so 45.9 is kept as 45.
    percent = static_cast<int>(value);
    show();
    notify(on_move);
  };
  AddRefresh([slider, &percent, show, edit] {
    // The listener is off while the position is set. Otherwise setting it could call `edit`, which
    // would write the slider's value over the option.
    slider->addSliderEventListener(nullptr);
    slider->setPercent(percent);
    slider->addSliderEventListener(edit);
    show();
  });
}

void SettingView::AddChoice(const char* button, std::vector<std::string> names, int& chosen,
                            std::function<bool(int)> refuses, bool beside_button) {
  AddRefresh([this, button, names, &chosen] {
    // A saved position beyond the names leaves the button without text instead of reading past the
    // end.
    const std::string* name = FindAt(names, chosen);
    SetText(button, name ? *name : "");
  });
  OnClick(button, [this, button, names, &chosen, refuses, beside_button] {
    // The button's left edge, measured from the middle of the screen: at 900 on a screen 1280 wide
    // it is 260, and the list is then offset by 60.
    const float left = Get(button)->getWorldBoundingBox().x - HandleRenderUnit().GetWidth() / 2;
    select_setting_view_.SetRootNodeOffPos(beside_button ? Vec2(left - 200, -20) : Vec2());
    select_setting_view_.SetDataAndOpen(names, [this, &chosen, refuses](int position) {
      // A refused entry leaves the choice as it was. An accepted one changes only the copy in
      // `pending_` until the window closes.
      if (!refuses(position)) chosen = position;
      Flush();
    });
  });
}

void SettingView::StackBlocks(const char* scroll_view, const std::vector<std::string>& blocks, float spare) {
  const auto view = Get<XScrollView>(scroll_view);
  // `spare` has to cover the 5 units that are taken below for each block. Blocks of 200 and 300
  // with a spare of 18 make 518; their bottoms lie at 313 and 8, which leaves 8 free.
  float height = spare;
  for (const std::string& block : blocks) height += Get(block)->getContentSize().height;
  view->setInnerContainerSize({view->getContentSize().width, height});

  // The height is read back because a scroll view does not let its container be smaller than
  // itself. Starting from the real height keeps short content at the top.
  float y = view->getInnerContainerSize().height;
  for (const std::string& name : blocks) {
    const NodePtr block = view->addChild(Get(name));
    y -= block->getContentSize().height + 5;
    XUI::Align(block, XUI::LEFT_BOTTOM, Vec2(0, y));
    block->setVisible(true);
  }
  view->jumpToTop();
}

}  // namespace tavo
