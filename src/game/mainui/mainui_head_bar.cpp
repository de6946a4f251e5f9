/*
 * Shows the player's own head block, the cross-server token row and the attack-mode selector, and
 * keeps them in step with the role's attributes. The constructor builds the nodes before it binds
 * events, because the setters write straight to their label or image without testing for it. From
 * then on a change in RoleData runs a handler bound in BindRoleEvents, which passes it to one
 * setter; RECV_MAIN_ROLE_INFO runs those setters together. The attack mode makes a round trip: a
 * choice fires CHOOSE_ATTACK_MODE, and the icon follows only when ACTOR_PK_MODE changes.
 */
#include "game/mainui/mainui_head_bar.h"

#include <algorithm>
#include <cmath>

#include "base/time_util.h"
#include "base/timer_quest.h"
#include "config/fuben_cfg.h"
#include "config/level_cfg.h"
#include "core/render_unit.h"
#include "engine/director.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/events/app_event_type.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/object_event_type.h"
#include "game/common/hud_heads.h"
#include "game/common/node_name.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/mainui/mainui_buff_render.h"
#include "game/mainui/mainui_layouts.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_text.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "game/time/time_ctrl.h"
#include "game/widgets/role_head_cell.h"
#include "gameui/layout_generator.h"
#include "gameui/view/alert.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/avatar_manager.h"
#include "manager/config_manager.h"
#include "platform/platform.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

constexpr Vec2 kPortraitAt = {62, 66};
constexpr int kCapabilityEffect = 133;
constexpr int kPrivilegeEffect = 392;
constexpr int kVipRemindEffect = 2147;
constexpr int kAttackModeCount = 5;
constexpr int kNoviceBuffType = 93;  // Novice protection.
constexpr Size kAttackModeRow = {280, 40};
constexpr int kTeamDungeonMode = 1;
// The two group names are the keys of remind_flag_list_, and the reminder event reports groups by
// the same names.
constexpr char kRoleViewGroup[] = "RoleView";
constexpr char kVipViewGroup[] = "ZsVipView";
constexpr char kVipWelfareRemind[] = "VipWelfare";

int64_t Attr(OBJ_ATTR key) { return RoleData::Instance().GetAttr(key); }

}  // namespace

MainuiHeadBar::MainuiHeadBar(MainuiView& view) {
  const MainuiMultiLayout& part = view.GetPartLayout(LAYOUT_PART::LEFT_TOP);
  BuildMainRoleHead(part);
  mt_layout_target_ =
      MainuiMultiLayout::CreateMultiLayout({400, part.getContentSize().height}, XUI::LEFT_TOP, {300, 120}, part);
  InitOtherRoleHead();
  InitMonsterHead();
  // The reminder event tells only of later changes, so both flags take their current state here.
  for (const char* group : {kRoleViewGroup, kVipViewGroup}) FlushReminds(group);
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { OnRecvMainRoleInfo(); });
  Bind(OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& group, int) { FlushReminds(group); });
  // A bar that is built after the game has started would wait for an event that is already past,
  // so it binds at once; an earlier one waits for the start.
  if (GAME_START_COMPLETE) {
    BindRoleEvents();
  } else {
    Bind(AppEventType::GAME_START_COMPLETE, [this] { BindRoleEvents(); });
  }
}

// The avatar manager works on the portrait through a plain reference, so an update under way is
// cancelled before the image goes.
MainuiHeadBar::~MainuiHeadBar() { CancelMainRoleAvatar(); }

void MainuiHeadBar::BuildMainRoleHead(const MainuiMultiLayout& part) {
  const Size size = part.getContentSize();
  mt_layout_mainrole_ = MainuiMultiLayout::CreateMultiLayout({0, size.height}, XUI::LEFT_TOP, MAIN_ROLE_SIZE, part);
  // The record has to be generated first: Get and OnClick below look up its nodes by name, such as
  // img_head_bg, img_remind and btn_vip.
  if (const LayoutPtr record = FindMainuiLayout("layout_role_head")) {
    XUI::GeneratorUI(record, mt_layout_mainrole_.TextureLayout(), 999, *this);
  }
  const auto texture = mt_layout_mainrole_.TextureLayout();
  const auto text = mt_layout_mainrole_.TextLayout();

  // A box without a picture, centred on the portrait like the image itself. It is what OnGetUiNode
  // hands to the guide for this bar.
  guide_head_layout_ = texture->addChild(XUI::CreateLayout(kPortraitAt, {100, 100}));
  guide_head_layout_->setName(NodeName::MainuiRoleBar);
  OnClick(
      "img_head_bg", [] { ViewDef("Role").Open(); }, false);
  img_mainrole_head_ = texture->addChild(XUI::CreateImageView(kPortraitAt), 1000);
  img_mainrole_head_->setScale(0.8f);
  // The level sits on a plate of its own over the foot of the portrait's ring.
  texture->addChild(XUI::CreateImageView({62, 14}, ResPath::GetMainui("level_plate")), 1001);
  label_mainrole_level_ = text->addChild(
      XUI::CreateText({62, 14}, {60, 22}, TextHAlignment::Center, "", 20, COLOR3B::WHITE, TextVAlignment::Center));
  label_mainrole_level_->enableOutline();
  label_mainrole_level_->setName("label_mainrole_level");
  label_role_zhuan_ = text->addChild(
      XUI::CreateText({150, 70}, {50, 22}, TextHAlignment::Left, "", 18, COLOR3B::YELLOW, TextVAlignment::Center));
  label_role_zhuan_->enableOutline();

  remind_flag_list_[kRoleViewGroup] = Get("img_remind");
  remind_flag_list_[kRoleViewGroup]->setVisible(false);
  // This group's flag is an effect placed over the VIP button instead of a dot. It is not hidden
  // here; the FlushReminds calls in the constructor settle whether it shows.
  const auto vip = Get("btn_vip");
  remind_flag_list_[kVipViewGroup] = RenderUnit::CreateEffect(kVipRemindEffect, mt_layout_mainrole_.EffectLayout(),
                                                              {.position = vip->getPosition() + Vec2(1, 3)});

  RenderUnit::CreateEffect(kCapabilityEffect, mt_layout_mainrole_.EffectLayout(), {.position = Vec2(215, 40)});
  texture->addChild(XUI::CreateImageView({150, 40}, ResPath::GetMainui("word_zhanli")), 1000);
  number_zhanli_ = std::make_unique<NumberBar>();
  number_zhanli_->Create({178, 30}, {100, 20}, ResPath::GetMainui("num_10_"));
  number_zhanli_->SetSpace(-1);
  number_zhanli_->GetView()->setName(MainUiNodeName::HeadbarCap);
  text->addChild(number_zhanli_->GetView());

  OnClick("layout_state", [this] { OnClickAttackMode(); });
  OnClick("layout_buff", [this] { OnClickBuff(); });
  Bind(ObjectEventType::OBJ_BUFF_CHANGE, [this](SceneObj& obj) { OnObjBuffChange(obj); });
  OnClick("btn_vip", [] { ViewDef("ZsVip#Vip").Open(); });
  // The effect is a child of the clickable box, so the two move and hide together.
  auto privilege = XUI::CreateLayout({62, -30}, {100, 70});
  privilege->setName("layout_privilege");
  texture->addChild(privilege);
  XUI::AddClickEventListener(
      privilege, [] { ViewDef("ZsVip#Privilege").Open(); }, true);
  RenderUnit::CreateEffect(kPrivilegeEffect, privilege);
  // The VIP grade and the circle are filled from whatever RoleData holds now. The level and the
  // fight power stay blank until their first event.
  SetViplv();
  SetZhuan();
}

void MainuiHeadBar::BindRoleEvents() {
  RoleData& role = RoleData::Instance();
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_PK_MODE),
           [this](const AttrChange& change) { SetAttackMode(static_cast<int>(change.value)); });
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_LEVEL), [this] { UpdateMainRoleLevel(); });
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_BATTLE_POWER),
           [this](const AttrChange& change) { SetMainRoleCapability(change.value); });
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CIRCLE), [this] { SetZhuan(); });
  AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_VIP_GRADE), [this] {
    SetViplv();
    RemindManager::Instance().DoRemind(kVipWelfareRemind);
  });
  // The flag is read once, at binding. Off a cross server neither the token handlers nor the token
  // row come into being.
  if (IS_ON_CROSSSERVER) {
    AddEvent(role, RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN),
             [this] { OnCrossKillDevilTokenChange(); });
    Bind(HudHeads::TOKEN_REFILL_CHANGE, [this] { OnCrossKillDevilTokenChange(); });
    // Draws the row straight away; otherwise it would appear only with the first change of the
    // count or of the refill time.
    OnCrossKillDevilTokenChange();
  }
}

// Redraws the count and restarts the countdown from scratch, so it can be called at any time and
// in any order by the attribute change, the refill change and the countdown's own end.
void MainuiHeadBar::OnCrossKillDevilTokenChange() {
  if (!IS_ON_CROSSSERVER) return;
  // The three nodes are made on the first call and reused by the later ones.
  if (!tumo_card_left_) {
    const auto texture = mt_layout_mainrole_.TextureLayout();
    const auto text = mt_layout_mainrole_.TextLayout();
    // Under the head, right of the charge and rage buttons that stand below the portrait: the token's tag, then its
    // count and the refill's countdown, each after what comes before it.
    constexpr float kLeft = 268;
    // The width is known only once the picture is loaded, so the tag is made at its left edge and
    // then moved to its centre. A tag 40 wide spans 268 to 308 and is centred at 288.
    tumo_card_left_ = texture->addChild(XUI::CreateImageView({kLeft, -18}, ResPath::GetMainui("tumo")));
    const float card_right = kLeft + tumo_card_left_->getContentSize().width;
    tumo_card_left_->setPositionX((kLeft + card_right) / 2);
    // Positions are centres, so half the box's width is added to its left edge. After a tag that
    // ends at 308, a gap of 6 puts the count's box at 314 to 384 with its centre at 349, and the
    // countdown's box follows at 384 to 504 with its centre at 444.
    tumo_num_left_ = text->addChild(XUI::CreateText({card_right + 6 + 35, -18}, {70, 22}, TextHAlignment::Left, "", 20,
                                                    COLOR3B::YELLOW, TextVAlignment::Center));
    tumo_num_left_->enableOutline();
    tumo_num_left_->setName("tumo_num_left");
    tumo_num_timer_ = text->addChild(XUI::CreateText({card_right + 6 + 70 + 60, -18}, {120, 22}, TextHAlignment::Left,
                                                     "", 20, COLOR3B::GREEN, TextVAlignment::Center));
    tumo_num_timer_->enableOutline();
    tumo_num_timer_->setName("tumo_num_timer");
  }
  const auto global = FindConfig(GlobalConfig);
  // Without the config table the base counts as 0, so the text reads like "3/0" and
  // TickTumoCountdown adds no token.
  const int base = global ? global->nInitDevilToken : 0;
  tumo_num_left_->setString(std::to_string(Attr(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN)) + "/" + std::to_string(base));
  // Cancelled before the early return below, so an old countdown cannot go on writing when no
  // refill is due.
  tumo_timer_.Cancel();
  const double remaining = static_cast<double>(HudHeads::NextTokenRefill()) - TimeCtrl::GetServerTime();
  if (remaining <= 0) return tumo_num_timer_->setString("");
  // The timer's first call comes a second later, so the text is written once by hand now.
  TickTumoCountdown();
  // Rounded up so that the last tick falls on or after the due time. With 12.3 seconds left there
  // are 13 ticks; 12 would stop with 0.3 seconds to go, and the token would not be counted.
  tumo_timer_ =
      TimerQuest::Instance().AddTimesTimer([this] { TickTumoCountdown(); }, 1, static_cast<int>(std::ceil(remaining)));
}

// When the time runs out, the token that it brings is counted here, until the server's next word.
void MainuiHeadBar::TickTumoCountdown() {
  // The time left is worked out from the server's clock on each tick, so a late or missed tick
  // does not make the countdown drift.
  const int64_t due = HudHeads::NextTokenRefill();
  const double now = TimeCtrl::GetServerTime();
  if (static_cast<double>(due) - now > 0) {
    return tumo_num_timer_->setString("(" + TimeUtil::FormatSecond(static_cast<double>(due) - now, 3) + "+1)");
  }
  // The ticking ends before the token is added, so a further tick of this timer cannot count the
  // same refill twice.
  tumo_timer_.Cancel();
  const auto global = FindConfig(GlobalConfig);
  const int base = global ? global->nInitDevilToken : 0;
  const int64_t tokens = Attr(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN);
  // A stock at or above the base gains nothing from the refill; the countdown is just cleared.
  if (tokens >= base) return tumo_num_timer_->setString("");
  RoleData::Instance().SetAttr(OBJ_ATTR::ACTOR_CROSS_KILL_DEVIL_TOKEN, static_cast<double>(tokens + 1));
  // The event carries the refill time that has run out. The redraw comes after it because it reads
  // NextTokenRefill again and starts the next countdown from that.
  Fire(HudHeads::TOKEN_REFILLED, due);
  OnCrossKillDevilTokenChange();
}

// The portrait is loaded here and not while building, as it needs the role's id, profession and
// sex.
void MainuiHeadBar::OnRecvMainRoleInfo() {
  UpdateMainRoleAvatar();
  UpdateMainRoleLevel();
  SetZhuan();
  SetViplv();
  SetMainRoleCapability(Attr(OBJ_ATTR::ACTOR_BATTLE_POWER));
  SetAttackMode(static_cast<int>(Attr(OBJ_ATTR::ACTOR_PK_MODE)));
}

// The bar answers for its own names first. Any other name goes to HudHeads::GuideNodes, and if
// nothing there answers, the result is an empty answer.
UiNodeAnswer MainuiHeadBar::OnGetUiNode(std::string_view name) {
  if (name == MainUiNodeName::HeadbarCap) return {number_zhanli_->GetView()};
  if (name == NodeName::MainuiRoleBar) return {GetGuideHeadLayout()};
  if (name == "pk_state") return {GetBtnState()};
  if (name == "pk_state_shan_e") return {GetBtnStateShanE()};
  if (name == "btn_vip") return {FindNode("btn_vip")};
  return HudHeads::GuideNodes().FirstAnswer(name).value_or(UiNodeAnswer());
}

void MainuiHeadBar::UpdateMainRoleAvatar() {
  const RoleData& role = RoleData::Instance();
  AvatarManager::Instance().UpdateAvatarImg(*img_mainrole_head_.get(), role.GetRoleVo().role_id, role.GetProf(), true,
                                            false, role.GetSex());
}

void MainuiHeadBar::CancelMainRoleAvatar() {
  if (img_mainrole_head_) AvatarManager::CancelUpdateAvatar(*img_mainrole_head_.get());
}

void MainuiHeadBar::UpdateMainRoleLevel() {
  label_mainrole_level_->setString(std::to_string(Attr(OBJ_ATTR::CREATURE_LEVEL)));
}

void MainuiHeadBar::SetZhuan() {
  label_role_zhuan_->setString(std::to_string(Attr(OBJ_ATTR::ACTOR_CIRCLE)) + Language::Common::Zhuan);
}

// Grades above 15 start a second series with its own lead picture: grade 15 shows as 15 after
// num_11_vip, and grade 17 shows as 2 after num_11_svip.
void MainuiHeadBar::SetViplv() {
  constexpr int kVipGrades = 15;
  const int64_t grade = Attr(OBJ_ATTR::ACTOR_VIP_GRADE);
  const bool super = grade > kVipGrades;
  const std::string shown = std::to_string(super ? grade - kVipGrades : grade);
  const auto rich = Get<XRichText>("rich_vip");
  CommonDataManager::SetUiLabelAtlasImage(
      shown, *rich,
      {.prefix = "num_11_", .folder = "mainui", .lead = ResPath::GetMainui(super ? "num_11_svip" : "num_11_vip")});
}

// The number changes at once, while the effect is held back so that a burst of changes plays one
// effect with the last value. A negative old_role_capability means that there is no baseline yet.
// The first value then only sets it: with 1000 now and 1200 a moment later, the baseline becomes
// 1200 after two seconds and no effect plays.
void MainuiHeadBar::SetMainRoleCapability(int64_t value) {
  number_zhanli_->SetNumber(value);
  last_capability_ = value;
  // A pending timer is left running instead of being restarted, so a steady stream of changes
  // cannot put the effect off for good. It picks up the new value through last_capability_.
  if (capability_timer_) return;
  SceneText& texts = SceneText::Instance();
  if (texts.old_role_capability < 0) {
    capability_timer_ = TimerQuest::Instance().AddDelayTimer(
        [this] {
          // The handle has to be emptied once the timer has fired, or the test above would take it
          // for pending and block each later effect.
          capability_timer_.Cancel();
          // Only where nothing has set the baseline meanwhile.
          int64_t& baseline = SceneText::Instance().old_role_capability;
          if (baseline < 0) baseline = last_capability_;
        },
        CAPABILITY_FIRST_DELAY);
    return;
  }
  capability_timer_ = TimerQuest::Instance().AddDelayTimer(
      [this] {
        // Frees the handle for the next burst, as in the first delay.
        capability_timer_.Cancel();
        SceneText::Instance().PlayCapabilityChangeEffect(last_capability_);
      },
      CAPABILITY_DELAY);
}

// Groups without a flag on this bar are ignored, since the event reports other groups too. On a
// cross server the flags stay hidden whatever the count.
void MainuiHeadBar::FlushReminds(const std::string& group) {
  const auto found = remind_flag_list_.find(group);
  if (found == remind_flag_list_.end() || !found->second) return;
  found->second->setVisible(RemindManager::Instance().GetRemindGroup(group) > 0 && !IS_ON_CROSSSERVER);
}

// --- The attack mode

void MainuiHeadBar::OnClickAttackMode() {
  const int scene_id = Scene::Instance().GetSceneId();
  // The team dungeon's first two scenes force the team mode, and the arenas keep theirs.
  if (const auto dungeons = FindConfig(ZuDuiFuBenCfg)) {
    // Only the first two entries of sceneInfo are compared; in later scenes of the team dungeon
    // the player may choose. The tap still fires the team mode there, after telling the player why
    // no choice is offered.
    const auto& floors = dungeons->team.sceneInfo;
    for (size_t i = 0; i < floors.size() && i < 2; ++i) {
      if (floors[i].sceneId != scene_id) continue;
      SysMsgCtrl::FloatingTopRightText(Language::Mainui::TeamModeOnly);
      return Fire(MainUIEventType::CHOOSE_ATTACK_MODE, kTeamDungeonMode);
    }
  }
  // In these two scenes the tap does nothing at all.
  if (scene_id == JingjiChangSceneId || scene_id == BinghuoSceneId) return;
  // The selector is built on the first tap and is visible from the start, so this returns instead
  // of falling through to the toggle, which would hide it again.
  if (!layout_atk_mode_) return BuildAttackModeSelector();
  layout_atk_mode_->setVisible(!layout_atk_mode_->isVisible());
}

void MainuiHeadBar::BuildAttackModeSelector() {
  const Size panel = {kAttackModeRow.width, kAttackModeRow.height * kAttackModeCount};
  // The icon's position is relative to layout_state, so the two are added to get a point in the
  // head's box.
  const Vec2 icon = Get("layout_state")->getPosition() + Get("img_atk_mode")->getPosition();
  layout_atk_mode_ = XUI::CreateLayout({}, panel);
  // Anchored at its top-left corner, the panel hangs down from a point 40 left of the icon's
  // position and 20 below it.
  layout_atk_mode_->setAnchorPoint(XUI::LEFT_TOP);
  layout_atk_mode_->setPosition(icon + Vec2(-40, -20));
  layout_atk_mode_->setName("layout_atk_mode");
  mt_layout_mainrole_.EffectLayout()->addChild(layout_atk_mode_.get());
  // Closing only hides the panel. It is kept, so the next tap shows it again without a rebuild.
  XUI::AddModelAndAnyClose(layout_atk_mode_.get(), false, [this] { layout_atk_mode_->setVisible(false); });
  layout_atk_mode_->addChild(XUI::CreateImageViewScale9(panel.Center(), panel, ResPath::GetCommon("common_bg")));
  for (int mode = 0; mode < kAttackModeCount; ++mode) {
    // Rows are stacked from the top: in the panel 200 high, mode 0 starts at y 160 and mode 4 at y
    // 0. The empty anchor makes that y the row's lower edge.
    auto row = XUI::CreateLayout({0, panel.height - kAttackModeRow.height * (mode + 1)}, kAttackModeRow);
    row->setAnchorPoint({});
    row->setName("atk_mode_" + std::to_string(mode));
    const float middle = kAttackModeRow.height / 2;
    row->addChild(XUI::CreateImageView({42, middle}, ResPath::GetCommon("btn_11")));
    row->addChild(XUI::CreateImageView({42, middle}, ResPath::GetMainui("atk_mode_" + std::to_string(mode))));
    row->addChild(XUI::CreateImageView({kAttackModeRow.width / 2, 0}, ResPath::GetCommon("task_line")));
    // The text's box is 190 wide and starts at 84, so its centre lies 95 further on.
    row->addChild(XUI::CreateText({84 + 95, middle}, {190, 30}, TextHAlignment::Left,
                                  Language::Mainui::AttackModeText[mode], 20, COLOR3B::OLIVE, TextVAlignment::Center));
    XUI::AddClickEventListener(row, [this, mode] { OnSelectAttackMode(mode); });
    layout_atk_mode_->addChild(row);
    // The good-and-evil mode, which the guide points at.
    if (mode == GameEnum::ATTACK_MODE_NAMECOLOR) btn_shan_e_ = row;
  }
}

void MainuiHeadBar::OnSelectAttackMode(int mode) {
  // Mode is captured by value because the alert may run this long after the tap has returned. The
  // icon is not touched here; SetAttackMode does that when the attribute changes.
  const auto choose = [this, mode] {
    Fire(MainUIEventType::CHOOSE_ATTACK_MODE, mode);
    layout_atk_mode_->setVisible(false);
  };
  const auto& buffs = Scene::Instance().GetMainRole().GetVo().buff_list;
  const bool protected_novice = std::ranges::any_of(
      buffs, [](const BuffInfo& buff) { return buff.buff_type == static_cast<GAME_ATTRIBUTE_TYPE>(kNoviceBuffType); });
  // Under novice protection every mode but peace has to be confirmed first. Until the player
  // agrees, nothing is fired and the mode stays as it was.
  if (!protected_novice || mode == GameEnum::ATTACK_MODE_PEACE) return choose();
  // One alert is made and reused, with its callback replaced for each choice.
  if (!mode_alert_) mode_alert_ = std::make_unique<Alert>();
  mode_alert_->SetLableString(Language::Common::XinshouModeChangeTips);
  mode_alert_->SetOkFunc(choose);
  mode_alert_->Open();
}

void MainuiHeadBar::SetAttackMode(int mode) {
  // atk_mode_ starts at 0, so a first report of mode 0 loads nothing and the picture from the
  // layout stays.
  if (mode == atk_mode_) return;
  atk_mode_ = mode;
  Get<XImage>("img_atk_mode")->loadTexture(ResPath::GetMainui("atk_mode_" + std::to_string(mode)));
}

}  // namespace tavo
