// The small parts' corner buttons: auto-fight, aim, pick-up, bag, trial, activity and auto-task, and the transfer
// stone with its choice of stone.
#include <cstdlib>

#include "config/client_global_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/bag/bag_ctrl.h"
#include "game/bag/bag_data.h"
#include "game/common/auto_play.h"
#include "game/common/events/login_event_type.h"
#include "game/common/events/main_ui_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/game_cond_mgr.h"
#include "game/common/hud_icons.h"
#include "game/common/remind_manager.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/mainui/mainui_near.h"
#include "game/mainui/mainui_small_parts.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "game/scene/fall_item.h"
#include "game/scene/main_role.h"
#include "game/scene/scene.h"
#include "game/scene/scene_search.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "host/host_adapter.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

// The host's store of the program's run, which a restart of the client keeps; a key never set reads "".
constexpr char kAutoTaskStoppedKey[] = "mainui_auto_task_stopped";

// The mark stored is for stopped, the inverse of the argument: turning auto-task off writes "1",
// turning it on clears it. A run in which nobody touched the button therefore counts as on, as
// IsAutoTask reads it.
void SetAutoTask(bool on) { HostAdapter::getInstance().setRunValue(kAutoTaskStoppedKey, on ? "" : "1"); }

constexpr int kAutoFightEffect = 1175;
constexpr char kTrialCond[] = "CondId140";
constexpr char kTaskCond[] = "CondId160";
constexpr char kActivityCond[] = "CondId79";
constexpr char kActivityGroup[] = "ActivityView";
constexpr char kGmShopCond[] = "CondId35";
constexpr int kExcavateEffect = 123;
constexpr int kExcavateArrowScene = 111;

}  // namespace

// Makes each node first and flushes it afterwards, because the flush methods look the nodes up by
// name. The events are bound last. They report only changes, so the state at the start has to be
// read by the direct flush calls above them.
void MainuiSmallParts::InitCornerButtons() {
  const MainuiMultiLayout& right_top = view_.GetPartLayout(LAYOUT_PART::RIGHT_TOP);
  const float w = right_top.getContentSize().width;
  const float h = right_top.getContentSize().height;
  const auto texture = right_top.TextureLayout();
  // The name given here is the handle by which Get, SetImage and SetShown reach the button later,
  // so renaming one means changing those calls too. The captures by reference are sound because
  // the helper is used only inside this method.
  const auto button = [&](const char* name, Vec2 at, const char* picture, std::function<void()> tap,
                          const NodePtr& parent, int zorder = 1) {
    auto image = XUI::CreateImageView(at, ResPath::GetMainui(picture));
    AddName(name, parent->addChild(image, zorder));
    XUI::AddClickEventListener(image, std::move(tap), true);
    return image;
  };

  button(
      "btn_auto_fight", {w - 51, 420}, "auto_fight",
      [] {
        // Read before the role is stopped, so the choice rests on the mode at the moment of the
        // tap. A tap outside auto mode turns it on. A tap in auto mode sets no mode here, and the
        // event goes out in both cases.
        const bool was_auto = AutoPlay::Mode() == GuajiType::Auto;
        Scene::Instance().GetMainRole().StopMove();
        if (!was_auto) AutoPlay::SetMode(GuajiType::Auto);
        GlobalEventSystem().Fire(MainUIEventType::AUTO_FIGHT_BY_HAND);
      },
      texture);
  // The glow shares the button's spot but lies in the effect layout, not under the button, so it
  // does not follow the button's visibility. OnGuajiTypeChange and RightMenuChange have to switch
  // it themselves.
  auto_fight_eff_ =
      RenderUnit::CreateEffect(kAutoFightEffect, right_top.EffectLayout(), {.position = Vec2{w - 51, 420}, .zorder = 2});
  auto_fight_eff_->setVisible(false);
  button(
      "btn_aim", {w - 130, 420}, "img_tag", [this] { view_.OpenNearTarget(); }, texture);
  const MainuiMultiLayout& bottom_right = view_.GetPartLayout(LAYOUT_PART::BOTTOM_RIGHT);
  button(
      "btn_pick", {bottom_right.getContentSize().width - 32, 32}, "img_pick",
      [] {
        // The return leaves the handler once a drop was handed to AutoPlay, so the message below
        // appears only when the search found nothing within the radius.
        if (FallItem* drop = SceneSearch::SelectMinRemindFallItem(SceneSearch::kDefaultRadius, true)) {
          return AutoPlay::Select(drop, SelectSource::Scene);
        }
        SysMsgCtrl::FloatingTopRightText(Language::Mainui::NoFallItemPick);
      },
      // Over the skill wheel, whose attack cell takes touches in a square beyond its picture.
      bottom_right.TextureLayout(), 99);
  auto bag = button(
      "btn_bag", {w - 130, 500}, "img_bag", [] { ViewDef("MainBagView").Open(); }, texture);
  // Decided once, while the HUD is built. FlushCondButtons does not touch the bag button.
  bag->setVisible(IsViewWritten("MainBagView"));
  AddName("bag_point", bag->addChild(XUI::CreateImageView({60, 60}, ResPath::GetMainui("remind_flag")), 100));
  FlushBagPoint();
  button(
      "btn_gmshop", {w - 260, 530}, "icon_62_img", [] { ViewDef("GmShopView").Open(); }, texture);
  FlushGmShopButton();
  button(
      "btn_exc", {w - 141, h - 128}, "icon_exc", [] { ViewDef("Experiment").Open(); }, texture);
  // Shown until the tower first says how it stands.
  AddName("img_shilian_red",
          Get("btn_exc")->addChild(XUI::CreateImageView({65, 65}, ResPath::GetMainui("remind_flag"))));
  button(
      "btn_act", {w - 51, h - 128}, "icon_act", [] { ViewDef("Activity").Open(); }, texture);
  AddName("img_act_red",
          Get("btn_act")->addChild(XUI::CreateImageView({65, 65}, ResPath::GetMainui("remind_flag")), 1));
  // With auto-task on the button wears "icon_unauto_task", with it off "icon_auto_task". The same
  // pairing stands in the tap handler and in OnStopAutoTask, and the three must agree.
  button(
      "btn_task_auto", {w - 205, 499}, IsAutoTask() ? "icon_unauto_task" : "icon_auto_task",
      [this] {
        const bool on = !IsAutoTask();
        SetAutoTask(on);
        SetImage("btn_task_auto", ResPath::GetMainui(on ? "icon_unauto_task" : "icon_auto_task"));
        // The event carries whether the task is stopped, the opposite of the new flag: a tap that
        // turns auto-task on fires false, one that turns it off fires true.
        GlobalEventSystem().Fire(MainUIEventType::STOP_AUTO_TASK, !on);
      },
      texture);
  // The flag lasts the whole run, the guide's stop only one login: a run stopped before the game was entered again
  // stays stopped, as the button shows.
  if (!IsAutoTask()) GlobalEventSystem().Fire(MainUIEventType::STOP_AUTO_TASK, true);
  FlushCondButtons();
  SetShown("img_act_red", RemindManager::Instance().GetRemindGroup(kActivityGroup) > 0);

  Bind(OtherEventType::GUAJI_TYPE_CHANGE, [this](GuajiType type) { OnGuajiTypeChange(type); });
  Bind(OtherEventType::GAME_COND_CHANGE, [this](const std::string&, bool) { FlushCondButtons(); });
  Bind(OtherEventType::REMINDGROUP_CAHANGE, [this](const std::string& group, int count) {
    if (group == kActivityGroup) SetShown("img_act_red", count > 0);
  });
  Bind(HudIcons::DOTS_CHANGE, [this] { FlushTrialRemind(); });
  // The shop button depends on several sources, so each of these events simply has it worked out
  // anew. Changes of the game conditions reach it through FlushCondButtons.
  Bind(MainUIEventType::UPDATE_BRILLIANT_ICON, [this] { FlushGmShopButton(); });
  Bind(OtherEventType::REMIND_CAHANGE, [this](const std::string&, int) { FlushGmShopButton(); });
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE, [this](const AttrChange&) { FlushGmShopButton(); });
}

bool MainuiSmallParts::IsAutoTask() { return HostAdapter::getInstance().getRunValue(kAutoTaskStoppedKey).empty(); }

// The same string names the picture here and the dot in HudIcons, so both sides must change
// together.
void MainuiSmallParts::FlushTrialRemind() { SetShown("img_shilian_red", HudIcons::DotOf("img_shilian_red")); }

// The store shows while its activity offers it and its condition holds.
void MainuiSmallParts::FlushGmShopButton() {
  // The third test keeps the button hidden when the window it would open is not there, even if the
  // offer and the condition both hold.
  SetShown("btn_gmshop", HudIcons::Offered("btn_gmshop") && GameCondMgr::Instance().GetValue(kGmShopCond) &&
                             IsViewWritten("GmShopView"));
}

// Works out every button that hangs on a condition, whichever condition changed, so the handler
// can ignore the event's arguments. The auto-task button opens no window and so needs only its
// condition.
void MainuiSmallParts::FlushCondButtons() {
  GameCondMgr& conditions = GameCondMgr::Instance();
  SetShown("btn_exc", conditions.GetValue(kTrialCond) && IsViewWritten("Experiment"));
  SetShown("btn_act", conditions.GetValue(kActivityCond) && IsViewWritten("Activity"));
  SetShown("btn_task_auto", conditions.GetValue(kTaskCond));
  FlushGmShopButton();
}

void MainuiSmallParts::OnGuajiTypeChange(GuajiType type) {
  const bool on = type == GuajiType::Auto;
  SetImage("btn_auto_fight", ResPath::GetMainui(on ? "auto_fight_cancel" : "auto_fight"));
  // The mode can change while the right menu has hidden the button, and the glow must not then
  // burn over an empty spot. RightMenuChange looks at the mode again when the button comes back.
  auto_fight_eff_->setVisible(on && Get("btn_auto_fight")->isVisible());
}

void MainuiSmallParts::OnStopAutoTask() {
  // Without the condition the player has no auto-task button, so neither the flag nor the event is
  // touched. Past this test the steps are those of a tap that turns auto-task off, and they run
  // even if it was off already.
  if (!GameCondMgr::Instance().GetValue(kTaskCond)) return;
  SetAutoTask(false);
  SetImage("btn_task_auto", ResPath::GetMainui("icon_auto_task"));
  GlobalEventSystem().Fire(MainUIEventType::STOP_AUTO_TASK, true);
}

// Needs InitCornerButtons and InitStoneButton to have run, since the glow and the arrow are used
// without a test for null.
void MainuiSmallParts::RightMenuChange(bool show) {
  right_menu_closed_ = show;
  for (const char* name : {"btn_pick", "btn_auto_fight", "btn_aim"}) SetShown(name, show);
  auto_fight_eff_->setVisible(show && AutoPlay::Mode() == GuajiType::Auto);
  common_cell_.SetVisible(show);
  arrow_img_->setVisible(show);
  // The two choices are icons of their own and would stay on screen after the stone is hidden.
  // Showing the menu again leaves them folded.
  if (!show) SetStoneChoiceSpread(false);
}

// --- The excavation of corpses

void MainuiSmallParts::InitExcavateIcon() {
  const MainuiMultiLayout& right_top = view_.GetPartLayout(LAYOUT_PART::RIGHT_TOP);
  const float w = right_top.getContentSize().width;
  excavate_boss_icon_ =
      MainUiIcon::CreateMainuiIcon1(right_top, ResPath::GetMainui("icon_excavate_boss"), {w - 325, 405});
  excavate_boss_icon_.SetIconName("excavate_boss_icon");
  RenderUnit::CreateEffect(kExcavateEffect, excavate_boss_icon_.GetView().EffectLayout(),
                           {.position = Vec2{47, 46}, .zorder = 999, .frame_time = FrameTime::Stand});
  excavate_boss_icon_.SetVisible(false);
  excavate_boss_icon_.AddClickEventListener([] { HudIcons::Tapped("excavate_boss_icon"); });
  // The icon stays while at least one body is listed: after "add" 7, "add" 9 and "delete" 7 it
  // still shows, and "delete" 9 hides it. Any other word leaves the list alone and only refreshes.
  Bind(OtherEventType::EXCAVATE_BOSS, [this](ObjId obj_id, const std::string& change) {
    if (change == "add") {
      excavate_boss_list_.insert(obj_id);
    } else if (change == "delete") {
      excavate_boss_list_.erase(obj_id);
    }
    excavate_boss_icon_.SetVisible(!excavate_boss_list_.empty());
    // Must come after SetVisible, because the arrow's test reads the icon's visibility.
    FlushExcavateArrow();
  });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { FlushExcavateArrow(); });
}

// In the scene where excavation is first met, an arrow points at the icon.
void MainuiSmallParts::FlushExcavateArrow() {
  const bool wanted = excavate_boss_icon_.IsVisible() && Scene::Instance().GetSceneId() == kExcavateArrowScene;
  if (!wanted) {
    if (arrow_root2_) arrow_root2_->removeFromParent();
    // An empty reference means that no arrow stands, which is what lets a later call build a new
    // one.
    arrow_root2_ = {};
    return;
  }
  // Calls repeat with every body and scene change. An arrow already standing is kept, so it is
  // neither doubled nor its movement restarted.
  if (arrow_root2_) return;
  arrow_root2_ = excavate_boss_icon_.GetView().TextLayout()->addChild(Node::create());
  arrow_root2_->setName("excavate_arrow");
  arrow_root2_->setPosition({0, 45});
  auto label = XUI::CreateButton({-35, 0}, ResPath::GetGuide("arrow_frame"));
  // A button is used just for its framed title, so it must not take touches.
  label->setTouchEnabled(false);
  label->setAnchorPoint(XUI::RIGHT_CENTER);
  label->setTitleText("挖掘怪物");
  label->setTitleFontSize(25);
  label->setTitleColor(COLOR3B::G_Y);
  label->getTitleLabel()->enableOutline({0, 0, 0, 100}, 2);
  auto point = XUI::CreateImageView({}, ResPath::GetGuide("arrow_point"));
  point->setAnchorPoint(XUI::RIGHT_CENTER);
  // Frame and point hang on one node and so move as one, while the root keeps its place at the
  // icon. The node slides 10 to the left and back, half a second each way, until the root is
  // removed.
  const NodePtr pair = arrow_root2_->addChild(Node::create());
  pair->addChild(label);
  pair->addChild(point);
  pair->runAction(RepeatForever(Sequence(MoveTo(0.5, {-10, 0}), MoveTo(0.5, {0, 0}))));
}

// --- The transfer stone

void MainuiSmallParts::InitStoneButton() {
  const MainuiMultiLayout& right_top = view_.GetPartLayout(LAYOUT_PART::RIGHT_TOP);
  const float w = right_top.getContentSize().width;
  common_cell_ = MainUiIcon(right_top);
  common_cell_.SetPosition({w - 206, 420});
  common_cell_.SetIconName("btn_stone");
  common_cell_.AddClickEventListener([this] { OnClickUseStone(); });
  arrow_img_ =
      right_top.TextureLayout()->addChild(XUI::CreateImageView({w - 256, 420}, ResPath::GetMainui("img_arrow2")), 99);
  arrow_img_->setName("stone_arrow");
  XUI::AddClickEventListener(
      arrow_img_.get(), [this] { SetStoneChoiceSpread(!is_extend_); }, true);
  // Each choice sets the index before FlushShowNum, which reads it. The index is captured by value
  // because the handler outlives this call.
  const auto choice = [&](MainUiIcon& icon, float x, const char* picture, int index) {
    icon = MainUiIcon::CreateMainuiIcon1(right_top, ResPath::GetMainui(picture), {w - x, 420});
    icon.SetIconName(picture);
    icon.AddClickEventListener([this, index] {
      cur_index_ = index;
      SetStoneChoiceSpread(false);
      FlushShowNum();
    });
  };
  choice(select_cell1_, 276, "icon_random", 2);
  choice(select_cell2_, 346, "icon_back_city", 1);
  // Comes after both choices and the arrow exist, since it moves or hides all three.
  SetStoneChoiceSpread(false);
  FlushShowNum();
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE, [this](const BagNotice&) {
    FlushShowNum();
    // Away from home, and before reminders show at all, the dot keeps what it showed.
    if (!IS_ON_CROSSSERVER && RoleData::Instance().GetLevel() > RemindLimitAll) FlushBagPoint();
  });
  Bind(LoginEventType::RECV_MAIN_ROLE_INFO, [this] { FlushBagPoint(); });
  // One listener for each attribute. Unlike the bag's handler above, these refresh the dot without
  // asking for level or server.
  for (OBJ_ATTR attr : {OBJ_ATTR::ACTOR_COIN, OBJ_ATTR::CREATURE_LEVEL, OBJ_ATTR::ACTOR_CIRCLE}) {
    AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(attr), [this] { FlushBagPoint(); });
  }
}

// The bag has a stack to use, or something that it can compose.
void MainuiSmallParts::FlushBagPoint() {
  SetShown("bag_point", BagData::Instance().GetBagRemind() || BagData::GetAllPoint());
}

void MainuiSmallParts::SetStoneChoiceSpread(bool spread) {
  is_extend_ = spread;
  select_cell1_.SetVisible(spread);
  select_cell2_.SetVisible(spread);
  const float w = view_.GetPartLayout(LAYOUT_PART::RIGHT_TOP).getContentSize().width;
  // Folded, the arrow stands at w - 256. Spread, it moves 140 further left to w - 396, past the
  // choices at w - 276 and w - 346, and its picture is mirrored between the two states.
  arrow_img_->setPositionX(w - (spread ? 396 : 256));
  arrow_img_->setScaleX(spread ? 1 : -1);
}

void MainuiSmallParts::FlushShowNum() {
  // The index counts from 1 and the table from 0: choice 2, the random stone, reads
  // mainui_stone[1], and choice 1, back to the city, reads mainui_stone[0]. An index below 1 would
  // read outside the table.
  const int stone = Config(CLIENT_GAME_GLOBAL_CFG).mainui_stone[cur_index_ - 1];
  const double count = BagData::Instance().GetItemNumInBagById(stone);
  common_cell_.SetIconPath(ResPath::GetMainui(cur_index_ == 2 ? "icon_random" : "icon_back_city"));
  common_cell_.SetGrey(count <= 0);
  common_cell_.SetRingthContent(NumberText(count), count > 0 ? COLOR3B::GREEN : COLOR3B::RED);
}

void MainuiSmallParts::OnClickUseStone() {
  const int stone = Config(CLIENT_GAME_GLOBAL_CFG).mainui_stone[cur_index_ - 1];
  // Uses one piece of the stack found, named to the server by its series. With no such stone in
  // the bag the tap opens the quick purchase for that stone instead.
  if (const ItemRef item = BagData::Instance().GetOneItem(stone))
    return BagCtrl::Instance().SendUseItem(item->series, 1);
  ViewNode& quick_buy = ViewDef("QuickBuy");
  quick_buy.Open();
  quick_buy.Flush(0, "param", Value::Array({stone, Value()}));
}

}  // namespace tavo
