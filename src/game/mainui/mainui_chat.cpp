/*
 * Puts the bottom bar together once in the constructor and then lets events and timers change it.
 * The frames nest, the root holding the chat frame and the chat frame the horn, so they are built
 * in that order; the orb, the skill button and the experience bar hang on bottom_layout_, which
 * stays null without its layout record. Role events trigger a fresh read from RoleData instead of
 * carrying the values themselves. The orb and the skill button are filled by fractions from 0 to
 * 1, the experience bar by percent. The horn and the chat point both obey window_shown_, so
 * neither appears over the open chat window.
 */
#include "game/mainui/mainui_chat.h"

#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/count_down.h"
#include "base/format.h"
#include "base/text.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/text/text_layout.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/setting_event_type.h"
#include "game/common/hud_chat.h"
#include "game/common/hud_skills.h"
#include "game/common/node_name.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_layouts.h"
#include "game/mainui/mainui_skill_bar.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/layout_generator.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/view/alert.h"
#include "gameui/xui.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr Size kExpBarSize = {670, 9};
constexpr Vec2 kExpBarAt = {371, 6};
// A touch that moves this far or farther along either axis is a scroll and not a tap.
constexpr float kTapSlop = 10;
constexpr double kHornCheck = 0.12;
constexpr float kHornWidth = 425;
constexpr float kHornMinHeight = 50;
constexpr int kHornFontSize = 22;
constexpr float kHornLineSpacing = 1;
constexpr float kHornMaxLines = 3;
constexpr float kHornTextWidth = 400;
constexpr float kHornTop = 610;
// The task tracker's right edge in the left-top part (its layout record), and the room that the horn leaves beside it.
constexpr float kTrackerRight = 267;
constexpr float kHornClearance = 8;
constexpr double kSkillTick = 0.05;
constexpr double kDoubleTapSeconds = 0.5;
constexpr Rect kStencilInsets = {5, 5, 10, 10};
// The orb's radius and that of the half-circles of its dividing line.
constexpr float kOrbRadius = 46.5f;
// Two half-circles of 23.25, one above the other, make up the orb's full height of 93.
constexpr float kLineRadius = kOrbRadius / 2;

std::shared_ptr<AnimateSprite> Effect(int id, const NodePtr& parent, Vec2 at, int zorder) {
  return RenderUnit::CreateEffect(id, parent, {.position = at, .zorder = zorder});
}

}  // namespace

MainuiChat::MainuiChat(MainuiView& view) {
  const MainuiMultiLayout& part = view.GetPartLayout(LAYOUT_PART::BOTTOM_CENTER);
  const Size size = part.getContentSize();
  mt_layout_root_ = MainuiMultiLayout::CreateMultiLayout({size.width / 2, 0}, XUI::CENTER_BOTTOM, size, part, 2);
  if (const LayoutPtr record = FindMainuiLayout("layout_bottom")) {
    // Comes before the builders below, as several of them do nothing without bottom_layout_.
    bottom_layout_ = XUI::GeneratorUI(record, mt_layout_root_.TextLayout(), 999, *this);
    if (bottom_layout_) {
      bottom_layout_->setAnchorPoint(XUI::CENTER_BOTTOM);
      bottom_layout_->setPosition({size.width / 2, 0});
    }
  }
  mt_layout_chat_ = MainuiMultiLayout::CreateMultiLayout({size.width / 2, 20}, XUI::CENTER_BOTTOM, {width, height},
                                                         mt_layout_root_, 2);
  BuildChatStrip();
  for (const char* name : {"layout_record_1_icon", "layout_record_2_icon", "layout_record_3_icon", "img_mike_arrow"}) {
    SetShown(name, false);
  }
  exp_bar_.SetView(XUI::CreateLoadingBar(kExpBarAt, ResPath::GetMainui("exp_loading"), {}, kExpBarSize));
  exp_bar_.GetView()->setName(NodeName::MainuiRoleExp);
  if (bottom_layout_) bottom_layout_->addChild(exp_bar_.GetView(), 3);
  exp_bar_.SetTotalTime(1);
  Get<XRichText>("rich_txt")->setHorizontalAlignment(RichHAlignment::HA_CENTER);
  // Needs both frames: the horn is put into the chat frame, and HornX reads the width of the root.
  BuildHorn();
  BuildOrb();
  BuildSpecialSkill();
  BuildDigPanel();
  BuildFeatureIcons();
  BuildMergeBossTip();

  Bind(MainUIEventType::CHAT_REMIND_CHANGE, [this](int tab, bool flag) { OnChatRemindChange(tab, flag); });
  // The bar's plate, strip, experience and orb, and the loudspeaker line, which the window's own strip holds. The chat
  // point above the bar goes with them, as the window's tabs show their own dots, and comes back with the bar while
  // a tab still has one.
  Bind(HudChat::WINDOW_SHOWN, [this](bool shown) {
    window_shown_ = shown;
    if (bottom_layout_) bottom_layout_->setVisible(!shown);
    if (shown) mt_layout_horn_.setVisible(false);
    ShowChatPoint();
  });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [this](int skill_id) {
    // With no skill on the button the optional is empty and equals no id, so other skills leave
    // the button alone.
    if (ButtonSkill() == skill_id) FlushSkillCd();
  });
  Bind(SettingEventType::SKILL_BAR_CHANGE, [this] { OnSkillBarChange(); });
  // When the bar is built after the start of the game has completed, waiting for that event could
  // mean waiting in vain, so the role is listened to at once.
  if (GAME_START_COMPLETE) {
    BindRoleEvents();
  } else {
    Bind(AppEventType::GAME_START_COMPLETE, [this] { BindRoleEvents(); });
  }
}

MainuiChat::~MainuiChat() {
  dig_timer_.Cancel();
  // The tip is held here by a weak reference only, so it is taken out of the node tree by hand.
  DeleteMergeBossRefreshTip();
}

void MainuiChat::BindRoleEvents() {
  RoleData& role = RoleData::Instance();
  // Experience is spread over four attributes, and a change of one of them reads both values anew.
  // HP below works the same way.
  for (const OBJ_ATTR key :
       {OBJ_ATTR::ACTOR_EXP_L, OBJ_ATTR::ACTOR_EXP_H, OBJ_ATTR::ACTOR_MAX_EXP_L, OBJ_ATTR::ACTOR_MAX_EXP_H}) {
    AddEvent(role, RoleData::ATTR_CHANGE(key), [this] { OnRoleExpChange(); });
  }
  for (const OBJ_ATTR key :
       {OBJ_ATTR::CREATURE_HP_L, OBJ_ATTR::CREATURE_HP_H, OBJ_ATTR::CREATURE_MAX_HP_L, OBJ_ATTR::CREATURE_MAX_HP_H}) {
    AddEvent(role, RoleData::ATTR_CHANGE(key), [this] { OnRoleHpChange(); });
  }
  for (const OBJ_ATTR key : {OBJ_ATTR::CREATURE_MP, OBJ_ATTR::CREATURE_MAX_MP}) {
    AddEvent(role, RoleData::ATTR_CHANGE(key), [this] { OnRoleMpChange(); });
  }
  // A new level can meet the condition that opens the red envelopes.
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL), [this] { SetRedIconVis(); });
  Bind(HudSkills::SKILLS_CHANGE, [this] {
    OnSkillBarChange();
    OnSkillDataChange();
  });
}

void MainuiChat::OnRecvMainRoleInfo() {
  OnRoleExpChange();
  OnRoleHpChange();
  OnRoleMpChange();
}

UiNodeAnswer MainuiChat::OnGetUiNode(std::string_view name) {
  if (name == NodeName::MainuiRoleExp) return {exp_bar_.GetView()};
  if (name == "red_icon") return {red_icon_.GetNode()};
  return {};
}

// --- The chat strip

void MainuiChat::BuildChatStrip() {
  const Placeholder* spot = FindPh("ph_chat_view");
  // Without the placeholder there is no strip, no chat point and no listener for new lines, which
  // is why UpdateChat and ShowChatPoint check for null.
  if (!spot) return;
  // The chat's own list of lines; none while there is no chat.
  if ((chat_strip_ = HudChat::CreateStrip(spot->Extent()))) {
    const auto view = spot->Add(chat_strip_->GetView(), 100);
    view->setName("chat_strip");
    view->addTouchEventListener([this](Widget&, TouchPhase phase, const Touch& touch) {
      if (phase == TouchPhase::Began) chat_touch_began_ = touch.getLocation();
      if (phase != TouchPhase::Ended) return;
      const Vec2 moved = touch.getLocation() - chat_touch_began_;
      // A move of (6, 9) is still a tap, one of (6, 10) is not. The strip is asked first, and the
      // chat window opens only when it doesn't take the tap for itself.
      const bool tap = std::abs(moved.x) < kTapSlop && std::abs(moved.y) < kTapSlop;
      if (tap && !chat_strip_->TakesTap(touch.getLocation())) ViewDef("Chat").Open();
    });
  }
  img_chat_remind_ = mt_layout_chat_.TextureLayout()->addChild(
      XUI::CreateImageView({width - 30, height + 5}, ResPath::GetMainui("img_chat_remind")), 200);
  img_chat_remind_->setName("img_chat_remind");
  img_chat_remind_->setVisible(false);
  // The blinking runs on all the time, also while the point is hidden; ShowChatPoint only switches
  // its visibility.
  img_chat_remind_->runAction(RepeatForever(Sequence(FadeIn(0.3), FadeOut(0.7))));
  Bind(MainUIEventType::CHAT_CHANGE, [this](CHANNEL_TYPE, int) { UpdateChat(); });
  UpdateChat();
}

// The newest line comes into view, unless the player holds the strip or has scrolled back to older lines.
void MainuiChat::UpdateChat() {
  if (chat_strip_) chat_strip_->Refresh();
}

void MainuiChat::OnChatRemindChange(int tab, bool flag) {
  if (flag) {
    // A set, so a tab that reports twice still needs a single false to be cleared, and the point
    // goes out with the last tab.
    chat_remind_t_.insert(tab);
  } else {
    chat_remind_t_.erase(tab);
  }
  ShowChatPoint();
}

void MainuiChat::ShowChatPoint() {
  if (img_chat_remind_) img_chat_remind_->setVisible(!window_shown_ && !chat_remind_t_.empty());
}

// --- The loudspeaker

void MainuiChat::BuildHorn() {
  // Anchored at its top left, so a taller message makes the panel grow downwards from kHornTop.
  mt_layout_horn_ = MainuiMultiLayout::CreateMultiLayout({HornX(), kHornTop}, XUI::LEFT_TOP,
                                                         {kHornWidth, kHornMinHeight}, mt_layout_chat_);
  horn_bg_ = mt_layout_horn_.BgLayout()->addChild(
      XUI::CreateImageViewScale9({}, {kHornWidth, kHornMinHeight}, ResPath::GetMainui("chat_bg")));
  horn_bg_->setAnchorPoint(XUI::LEFT_BOTTOM);
  horn_bg_->setName("horn_bg");
  horn_text_ = mt_layout_horn_.TextLayout()->addChild(XUI::CreateRichText({30, 64}, {kHornTextWidth, 44}));
  horn_text_->setAnchorPoint(XUI::LEFT_TOP);
  horn_text_->setName("horn_text");
  horn_text_->setVerticalSpace(kHornLineSpacing);
  horn_text_->setClippingEnabled(true);
  mt_layout_horn_.setVisible(false);
}

// The horn's left edge in the chat frame: half the part's width less 825, moved right just enough that it stays clear
// of the task tracker, which it would cover at 4:3. The bar scales about the screen's bottom centre and the tracker
// about the top-left corner, so the room between them depends on the width and the HUD scale.
float MainuiChat::HornX() const {
  const float half = mt_layout_root_.getContentSize().width / 2;
  const auto scale = static_cast<float>(MainuiData::GetMainuiScale());
  // The chat frame begins half / scale - width / 2 from the screen's left, which is taken off the
  // 275 that the tracker needs. At scale 1 and a width of 1380 this gives 275 + 212.5 - 690 =
  // -202.5, and 690 - 825 = -135 wins; at 1024 it gives -24.5, which beats -313.
  return std::max(half - 825, kTrackerRight + kHornClearance + width / 2 - half / scale);
}

void MainuiChat::OpenHorn(const HornMessage& message) {
  // Worked out for each message, as the width or the scale may have changed since the last one.
  mt_layout_horn_.setPosition({HornX(), kHornTop});
  // One timer serves all messages: a new one that comes while another is up only moves the start
  // time, and so gets its full time. Once the timer has cancelled itself, the next message starts
  // another.
  if (!horn_check_) {
    horn_check_ = TimerQuest::Instance().AddRunQuest(
        [this] {
          if (NOW_TIME - transmit_start_time_ < HORN_SECONDS) return;
          horn_check_.Cancel();
          mt_layout_horn_.setVisible(false);
        },
        kHornCheck);
  }
  transmit_start_time_ = NOW_TIME;
  const std::string markup = "{wordcolor;00ff00;" + RichTextUtil::Plain(message.name) + ":}" + message.content;
  RichTextUtil::ParseRichText(horn_text_.get(), markup, kHornFontSize, COLOR3B::YELLOW);
  // Brings the text's layout up to date, because its inner height is read just below.
  horn_text_->refreshView();
  // Three lines at most: the box is cut there, and what runs on below is clipped away.
  const float line = tavo::TextLayout("国", TextStyle{.size = kHornFontSize}).size().height;
  const float text_height = std::min(horn_text_->getInnerContainerSize().height,
                                     kHornMaxLines * line + (kHornMaxLines - 1) * kHornLineSpacing);
  // Leaves 6 above and below the text: 80 makes a panel of 92, while a single line of 26 would
  // need 38 and gets the minimum of 50.
  const float panel_height = std::max(text_height + 12, kHornMinHeight);
  mt_layout_horn_.setContentSize({kHornWidth, panel_height});
  horn_bg_->setContentSize({kHornWidth, panel_height});
  horn_text_->setContentSize({kHornTextWidth, text_height});
  horn_text_->setPosition({30, panel_height - 6});
  // A message that arrives while the chat window is open stays hidden, though its time runs all
  // the same.
  mt_layout_horn_.setVisible(!window_shown_);
}

// --- The experience bar

void MainuiChat::OnRoleExpChange() {
  const RoleData& role = RoleData::Instance();
  SetExpProgValue(role.GetExp(), role.GetMaxExp());
}

void MainuiChat::SetExpProgValue(int64_t exp, int64_t max_exp) {
  if (max_exp <= 0) return;
  const double percent = std::min(100.0, 100.0 * static_cast<double>(exp) / static_cast<double>(max_exp));
  // Taken only after the check above, so a call without a valid maximum doesn't use up the first
  // setting.
  const bool first = std::exchange(is_first_set_exp_, false);
  // A change of a point or less shows at once; after a level-up the bar runs round the end.
  const bool tween = std::abs(percent - exp_bar_.GetCurPercent()) > 1 || (!first && percent < exp_bar_.GetCurPercent());
  // From 40 to 40.4 the bar jumps, from 40 to 42 it glides, and a fall from 98 to 3 after a
  // level-up is animated as well.
  exp_bar_.SetPercent(percent, tween, first);
  // Rounded down to two places, so that 99.999 shows as 99.99 and never as a full 100 before the
  // level is complete.
  const std::string shown = NumberText(std::floor(percent * 100) / 100);
  SetRichText("rich_txt",
              Format("EXP: %s/%s  {wordcolor;1eff00;(%s%%)}", std::to_string(exp), std::to_string(max_exp), shown), 18);
}

// --- The HP and MP orb

void MainuiChat::BuildOrb() {
  const Placeholder* spot = FindPh("ph_hp_pro");
  if (!spot || !bottom_layout_) return;
  orb_at_ = spot->Position();
  const Size size = spot->Extent();
  const Vec2 fill_at = orb_at_ + Vec2(4, 4);
  const auto make = [&](MaskProgressBar& bar, int effect, bool is_hp) {
    auto content = XUI::CreateLayout({}, size);
    Effect(effect, content, size.Center(), 0);
    auto stencil = XUI::CreateImageViewScale9({}, size, ResPath::GetCommon("img9_160"), kStencilInsets);
    // The mask bar reports its fill height through on_change, so the surface effect rides along
    // with the fill instead of being set by the HP and MP handlers.
    bar.Create(bottom_layout_,
               {.content = content, .stencil = stencil, .size = size, .on_change = [this, is_hp](float h) {
                  PlaceSurface(h, is_hp);
                }});
    bar.GetView()->setPosition(fill_at - size.Center());
    bar.GetView()->setName(is_hp ? "orb_hp" : "orb_mp");
  };
  make(hp_bar_, 124, true);
  make(mp_bar_, 129, false);
  Effect(126, bottom_layout_, orb_at_ + Vec2(-37, 19), 998);
  hp_surface_ = Effect(125, bottom_layout_, orb_at_, 1);
  hp_surface_->setScale(0.8f);
  mp_surface_ = Effect(130, bottom_layout_, orb_at_, 1);
  mp_surface_->setScale(0.8f);
  // Both wait for a fill height; PlaceSurface then decides whether there is enough width to show
  // them.
  hp_surface_->setVisible(false);
  mp_surface_->setVisible(false);
  OnClick("layout_click", [] { ViewDef("Role").Open(); });
}

void MainuiChat::OnRoleHpChange() {
  const RoleData& role = RoleData::Instance();
  // A maximum of at least 1 keeps the division valid while the role has no data yet; 0 of 0 then
  // gives an empty orb. MP does the same.
  hp_bar_.setProgressPercent(static_cast<double>(role.GetHp()) /
                             static_cast<double>(std::max<int64_t>(role.GetMaxHp(), 1)));
}

void MainuiChat::OnRoleMpChange() {
  const RoleData& role = RoleData::Instance();
  const int64_t max_mp = std::max<int64_t>(role.GetAttr(OBJ_ATTR::CREATURE_MAX_MP), 1);
  mp_bar_.setProgressPercent(static_cast<double>(role.GetAttr(OBJ_ATTR::CREATURE_MP)) / static_cast<double>(max_mp));
}

// Each surface spans its fill line, from the orb's edge to the S-shaped line between the halves.
void MainuiChat::PlaceSurface(float h, bool is_hp) {
  // Half the orb's width at height h: 46.5 in the middle, 0 at the bottom and the top. The clamp
  // keeps rounding, or a height outside the orb, from giving the root of a negative number.
  const float chord = std::sqrt(std::max(0.f, kOrbRadius * kOrbRadius - (kOrbRadius - h) * (kOrbRadius - h)));
  float w = 0;
  // Distance of the dividing line from the middle, flattened by 1.5. The line bulges right in the
  // lower half and left in the upper, hence the sign. At h = 23.25, d is 0 and w is 15.5; at 69.75
  // it is -15.5.
  if (h > kOrbRadius) {
    const float d = kLineRadius - h + kOrbRadius;
    w = -std::sqrt(std::max(0.f, kLineRadius * kLineRadius - d * d)) / 1.5f;
  } else {
    const float d = kLineRadius - h;
    w = std::sqrt(std::max(0.f, kLineRadius * kLineRadius - d * d)) / 1.5f;
  }
  const auto& surface = is_hp ? hp_surface_ : mp_surface_;
  // What HP gains at a height MP loses there. At 23.25 the half width is about 40.3, so HP spans
  // 55.8 and MP 24.8, for scales of about 0.80 and 0.35.
  const float offset = is_hp ? w : -w;
  const float scale_x = (chord + offset) / 70;
  surface->setScaleX(scale_x);
  // Below a span of 4.2 (0.06 * 70) the surface is hidden, which covers an empty and a full orb.
  surface->setVisible(scale_x >= 0.06f);
  if (is_hp) {
    // The middle between the orb's left edge at -chord and the line at offset, plus a small shift.
    // MP mirrors this with the right edge.
    surface->setPosition({orb_at_.x - chord / 2 + offset / 2 + 3, h + orb_at_.y / 2 + 1});
  } else {
    surface->setPosition({orb_at_.x + chord / 2 - offset / 2 + 3, h + orb_at_.y / 2 + 6});
  }
}

// --- The special-skill button

void MainuiChat::BuildSpecialSkill() {
  const Placeholder* spot = FindPh("ph_vip_pro");
  if (!spot || !bottom_layout_) return;
  const Vec2 at = spot->Position();
  const Size size = spot->Extent();
  auto content = XUI::CreateLayout({}, size);
  Effect(127, content, {-21, 55}, 0);
  auto stencil = XUI::CreateImageViewScale9({}, size, ResPath::GetCommon("img9_160"), kStencilInsets);
  skill_fill_.Create(bottom_layout_, {.content = content, .stencil = stencil, .size = size});
  skill_fill_.GetView()->setPosition(at + Vec2(-2, 0) - size.Center());
  skill_fill_.GetView()->setLocalZOrder(99);
  skill_fill_.setProgressPercent(1);
  skill_ready_ = Effect(128, bottom_layout_, at + Vec2(-22, 53), 999);
  skill_ready_->setVisible(false);
  skill_icon_ =
      bottom_layout_->addChild(XUI::CreateImageView(at + Vec2(-34, 5), ResPath::GetSkillIcon("double_setting")), 999);
  skill_icon_->setScale(0.7f);
  skill_icon_->setName("special_skill");
  XUI::AddClickEventListener(
      skill_icon_.get(), [this] { OnSkillIcon(); }, true, 0);
  FlushSkillCd();
}

std::optional<int> MainuiChat::ButtonSkill() const {
  const auto entry = HudSkills::OnButton(0);
  // An item or an id of 0 counts as no skill, and the button then offers to choose one.
  if (!entry || entry->IsItem() || entry->id == 0) return {};
  return entry->id;
}

void MainuiChat::OnSkillBarChange() {
  const auto skill_id = ButtonSkill();
  skill_icon_->loadTexture(skill_id ? HudSkills::Icon(*skill_id) : ResPath::GetSkillIcon("double_setting"));
  if (skill_id) {
    skill_icon_->setGrey(!HudSkills::Has(*skill_id));
    return FlushSkillCd();
  }
  // Without this a countdown still running for the removed skill would go on changing the fill.
  cd_key_.Cancel();
  skill_fill_.setProgressPercent(1);
  skill_ready_->setVisible(false);
  skill_icon_->setGrey(false);
}

void MainuiChat::OnSkillDataChange() {
  const auto skill_id = ButtonSkill();
  // Without a skill the button is never grey, as it can still be tapped to choose one.
  skill_icon_->setGrey(skill_id && !HudSkills::Has(*skill_id));
}

void MainuiChat::FlushSkillCd() {
  const auto skill_id = ButtonSkill();
  // The cool-down is handed on as the time at which it ends, on the clock of NOW_TIME, and not as
  // a duration.
  if (skill_id && HudSkills::Has(*skill_id)) return SetCDTime(HudSkills::CoolDown(*skill_id));
  skill_ready_->setVisible(false);
}

void MainuiChat::SetCDTime(double end_time) {
  // The old countdown goes first; otherwise two of them would write to the same fill.
  cd_key_.Cancel();
  if (NOW_TIME >= end_time) {
    skill_fill_.setProgressPercent(1);
    skill_ready_->setVisible(true);
    return;
  }
  skill_ready_->setVisible(false);
  cd_key_ = CountDown::Instance().AddCountDown(end_time - NOW_TIME, kSkillTick, [this](double elapsed, double total) {
    // The fill grows with the share of time gone: 3 of 4 seconds give 0.75. The last tick sets it
    // to exactly full and lights the ready effect.
    if (elapsed < total) return skill_fill_.setProgressPercent(elapsed / total);
    skill_fill_.setProgressPercent(1);
    skill_ready_->setVisible(true);
    cd_key_.Cancel();
  });
}

void MainuiChat::OnSkillIcon() {
  if (const auto skill_id = ButtonSkill()) {
    // A single tap is enough here, so a first tap left over from the empty button is forgotten.
    on_skill_icon_time_.reset();
    // Grey marks a skill that the role doesn't have, as OnSkillBarChange and OnSkillDataChange set
    // it.
    if (skill_icon_->isGrey()) return SysMsgCtrl::FloatingTopRightText(Language::Mainui::Skill_Tip_1);
    if (MainuiSkillBar::OnUseSkill(*skill_id)) return Fire(MainUIEventType::SKILL_CAST_BY_HAND);
    SysMsgCtrl::FloatingTopRightText(Language::Mainui::SkillInCd);
    return;
  }
  // Taps at 10.0 and 10.4 open the choice of skills. With the second at 10.7 nothing opens, and it
  // counts as the first tap of a new pair.
  if (on_skill_icon_time_ && NOW_TIME - *on_skill_icon_time_ <= kDoubleTapSeconds) {
    // Cleared so that a quick third tap doesn't open the window again.
    on_skill_icon_time_.reset();
    ViewDef("Skill#SelectSkill").Open();
    return;
  }
  on_skill_icon_time_ = NOW_TIME;
}

}  // namespace tavo
