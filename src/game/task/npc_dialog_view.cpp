/*
 * A page travels from SetViewData through Flush to OnFlush, which parses the markup, clears what
 * the last page left and then lays out rewards and buttons. Buttons are built anew for each page,
 * while reward cells, highlight, arrow and ring are created once, hidden and moved. A press either
 * closes the window or sends the button's function to the server with the id of the NPC. The first
 * button that does more than close also counts down and sends its function by itself at zero, so
 * the countdown has to be cancelled whenever the buttons go.
 */
#include "game/task/npc_dialog_view.h"

#include "game/task/npc_reward_render.h"

#include <charconv>

#include "base/format.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "config/item_config.h"
#include "core/frame_time.h"
#include "engine/action.h"
#include "engine/animate_sprite.h"
#include "game/common/color.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/scene/scene.h"
#include "game/scene/scene_obj.h"
#include "game/task/task_ctrl.h"
#include "game/task/task_strings.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/base_render.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"
#include "manager/config_manager.h"
#include "platform/platform.h"

namespace tavo {
namespace {

constexpr int kHighlightEffect = 2149;
constexpr int kGuideZOrder = 200;
constexpr int kRingZOrder = 999;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

Color3B TextColor() { return IS_AUDIT_VERSION ? COLOR3B::PINK : Color3B{255, 255, 255}; }

// Reads the number that follows the first comma of a reward tag; 0 when there is none.
int TaskIdOf(std::string_view tag) {
  const size_t comma = tag.find(',');
  if (comma == std::string_view::npos) return 0;
  std::string_view digits = tag.substr(comma + 1);
  if (digits.ends_with('>')) digits.remove_suffix(1);  // the last tag of a cut-off page has no end
  int id = 0;
  // The result stays 0 when the text does not start with a number or the number overflows, and
  // anything after the digits is ignored: "<@QuestAwardDesc,120>" gives 120.
  std::from_chars(digits.data(), digits.data() + digits.size(), id);
  return id;
}

}  // namespace

// Defined here because the header only declares BaseCell, and unique_ptr needs the full type to
// delete it.
NpcRewardRender::~NpcRewardRender() = default;

NpcRewardRender::NpcRewardRender(float size, bool with_label) : size_(size), with_label_(with_label) {
  SetContentSize({size, size});
}

void NpcRewardRender::CreateChildCallBack() {
  cell_ = std::make_unique<BaseCell>();
  // With a label the cell moves up by 12 to make room: at size 110 its centre is (55, 67), above
  // the label at height 8.
  cell_->SetPosition({size_ / 2, size_ / 2 + (with_label_ ? 12 : 0)});
  cell_->SetAnchorPoint(XUI::CENTER);
  GetView()->addChild(cell_->GetView());
  label_ = GetView()->addChild(XUI::CreateText({size_ / 2, 8}, {size_, 24}, TextHAlignment::Center, "", 20,
                                               COLOR3B::GREEN, TextVAlignment::Center));
  // The label exists even when it is not wanted, so that OnFlush can set its text without a check.
  label_->setVisible(with_label_);
}

void NpcRewardRender::OnFlush(const NpcReward& reward) {
  // The cell and the label have to exist before they are filled below.
  CreateChild();
  const auto type = static_cast<tagAwardType>(reward.reward_type);
  std::string label = "x" + std::to_string(reward.count);
  if (reward.is_show_lv) {
    // An item without an order gets an empty label, not the count.
    const std::optional<int> order = ItemData::GetItemConfig(reward.id).orderType;
    label = order ? std::to_string(*order) + Language::Task::OrderSuffix : "";
  }
  label_->setString(label);
  if (type == tagAwardType::qatEquipment) {
    // The cell gets a count of 0 because the count goes into the label.
    cell_->SetData(ItemDataWrapper{.item_id = reward.id, .num = 0, .is_bind = reward.is_bind.value_or(1)});
  } else if (const std::optional<int> virtual_item = ItemData::GetVirtualItemId(type)) {
    cell_->SetData(ItemDataWrapper{.item_id = *virtual_item, .num = 0});
  } else {
    cell_->SetData(std::nullopt);  // a reused cell must not go on showing the previous reward
  }
}

// Without a tag the whole text is the body. Otherwise the body is what lies between the first
// space and the first tag, and it stays empty when there is no space. "Bob Hello
// there<#BNTake/@get>" gives the body "Hello there" and a button labelled "Take" with the function
// "get". Text between later tags is dropped.
NpcDialogMarkup NpcDialogMarkup::Parse(std::string_view text) {
  NpcDialogMarkup page;
  const size_t first_tag = text.find('<');
  if (first_tag == std::string_view::npos) {
    page.body = text;
    return page;
  }
  const std::string_view head = text.substr(0, first_tag);
  const auto space = std::ranges::find_if(head, IsSpace);
  if (space != head.end()) page.body = head.substr(space - head.begin() + 1);

  size_t at = first_tag;
  // Tags of an unknown kind are skipped but still count towards kMaxTags.
  for (int tags = 0; tags < kMaxTags && at != std::string_view::npos; ++tags) {
    const size_t end = text.find('>', at);
    // A tag with no end runs to the end of the text; it is still read, and the loop then stops.
    const std::string_view tag = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at + 1);
    if (tag.find("<@QuestAwardDesc") != std::string_view::npos) {
      page.reward_tasks.push_back(TaskIdOf(tag));
    } else if (const size_t mark = tag.find("<#BN"); mark != std::string_view::npos) {
      const std::string_view rest = tag.substr(mark + 4);
      const size_t slash = rest.find('/');
      const size_t func = tag.find('@');
      // The closing bracket is kept out of the function name; a cut-off tag has none to leave out.
      const size_t close = tag.ends_with('>') ? tag.size() - 1 : tag.size();
      page.buttons.push_back({.label = std::string(slash == std::string_view::npos ? "" : rest.substr(0, slash)),
                              .func = std::string(func == std::string_view::npos
                                                      ? ""
                                                      : tag.substr(func + 1, close > func ? close - func - 1 : 0))});
    }
    if (end == std::string_view::npos) break;
    at = text.find('<', end);
  }
  return page;
}

struct NpcDialogView::Ui {
  struct Button {
    std::shared_ptr<XButton> node;
    std::string label;
    std::string func;
  };
  std::vector<Button> buttons;
  std::vector<std::unique_ptr<NpcRewardRender>> rewards;
  std::shared_ptr<AnimateSprite> highlight;
  std::shared_ptr<XImage> arrow;
  std::shared_ptr<XImage> ring;
  Handle count_down;
  int count = 0;
};

NpcDialogView::NpcDialogView() : BaseView(ViewDef("NpcDialog")) {
  texture_path_list_ = {"res/xui/npc_dialog.png"};
  config_tab_ = {{"npc_dialog_ui_cfg", 1}};
  SetIsAnyClickClose(true);
}

NpcDialogView::~NpcDialogView() = default;

void NpcDialogView::SetViewData(NpcDialogPage page) {
  view_data_ = std::move(page);
  Flush();
}

void NpcDialogView::OpenCallBack() {
  if (open_hook_) open_hook_(*this);
}

void NpcDialogView::OnClickView() {
  // With no button or with several the click has no clear target and does nothing.
  if (ui_->buttons.size() == 1) Press(ui_->buttons.front().func, false);
}

void NpcDialogView::LoadCallBack() {
  XUI::SetRichTextVerticalSpace(Get<XRichText>("rich_content"), 10);
  const auto panel = Get<XLayout>("layout_npc_dialog");
  panel->setTouchEnabled(true);
  XUI::AddClickEventListener(panel, [this] { OnClickView(); });
}

void NpcDialogView::CloseCallBack() { ui_->count_down.Cancel(); }

void NpcDialogView::ReleaseCallBack() { npc_obj_id_ = 0; }

void NpcDialogView::OnFlush(const FlushParams&) {
  // Showing the window also flushes it, which can happen before a page has been set.
  if (!view_data_) return;
  npc_obj_id_ = view_data_->obj_id;
  if (const SceneObj* npc = Scene::Instance().GetObjectByObjId(npc_obj_id_)) SetText("text_title", npc->GetName());

  const NpcDialogMarkup page = NpcDialogMarkup::Parse(view_data_->talk_str);
  RichTextUtil::ParseRichText(Get<XRichText>("rich_content"), page.body, 20, TextColor());
  // This has to come before the rewards and buttons are laid out, since it hides the cells and
  // empties the list that they go into.
  ClearPage();
  SetShown("layout_task", !page.reward_tasks.empty());
  for (const int task_id : page.reward_tasks) ShowRewards(task_id);
  for (size_t index = 0; index < page.buttons.size(); ++index) AddButton(page.buttons[index], static_cast<int>(index));
}

// The countdown holds an index into the button list, so it must not outlive that list. Cancelling
// it also frees the handle that AddButton tests before it starts a new one.
void NpcDialogView::ClearPage() {
  for (const auto& button : ui_->buttons) button.node->removeFromParent();
  ui_->buttons.clear();
  for (const auto& reward : ui_->rewards) reward->SetVisible(false);
  if (ui_->highlight) ui_->highlight->setVisible(false);
  if (ui_->arrow) ui_->arrow->setVisible(false);
  if (ui_->ring) ui_->ring->setVisible(false);
  ui_->count_down.Cancel();
}

void NpcDialogView::ShowRewards(int task_id) {
  const TaskInfo* task = TaskData::Instance().GetTaskInfo(task_id);
  if (!task || task->reward_list.empty()) return;
  const auto area = Get<XLayout>("layout_task");
  const int count = static_cast<int>(task->reward_list.size());
  for (int index = 1; index <= count; ++index) {
    // Cells are added only when a task has more rewards than any before it; the others are reused.
    if (index > std::ssize(ui_->rewards)) {
      auto& render = ui_->rewards.emplace_back(std::make_unique<NpcRewardRender>());
      render->SetAnchorPoint(XUI::CENTER);
      render->GetView()->setName("reward_" + std::to_string(index));
      area->addChild(render->GetView());
    }
    NpcRewardRender& render = *ui_->rewards[index - 1];
    // The row is centred on x = 120 for any count: one reward stands at 120, two at 65 and 175,
    // three at 10, 120 and 230.
    render.SetPosition({110.0f * index - (100 + 55.0f * (count - 3)), -120});
    render.SetVisible(true);
    const TaskReward& reward = task->reward_list[index - 1];
    render.SetData(NpcReward{.reward_type = reward.reward_type, .id = reward.id, .count = reward.count});
  }
}

void NpcDialogView::AddButton(const NpcDialogMarkup::Button& button, int index) {
  const auto panel = Get<XLayout>("layout_npc_dialog");
  // Buttons stack upwards from the first, at heights 60, 120, 180 and so on; being 52 high, they
  // leave a gap of 8.
  const Vec2 at{240, 60 + 60.0f * index};
  auto node = panel->addChild(XUI::CreateButton(at, ResPath::GetCommon("btn_103"), {}, {}, Size{180, 52}), 10);
  node->setName("btn_func_" + std::to_string(index + 1));
  node->setTitleText(button.label);
  node->setTitleFontSize(22);
  node->setTitleColor(TextColor());
  // The function name is copied into the listener because the parsed page is gone once OnFlush
  // returns.
  XUI::AddClickEventListener(node, [this, func = button.func] { Press(func, true); });
  ui_->buttons.push_back({node, button.label, button.func});
  AddName(node->getName(), node);

  // A button that only closes gets neither highlight nor countdown. There is one highlight, which
  // moves on with each further button and ends on the last that qualifies, while the countdown
  // stays with the first.
  if (button.func != kCloseFunc) {
    if (!ui_->highlight) {
      ui_->highlight = panel->addChild(AnimateSprite::create(), kGuideZOrder);
      const ResPath::Anim anim = ResPath::GetEffectUiAnimPath(kHighlightEffect);
      ui_->highlight->setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
    }
    ui_->highlight->setVisible(true);
    ui_->highlight->setPosition({230, at.y + 8});
    if (!ui_->count_down) StartCountDown(index);
  }
  // Arrow and ring are single nodes too, so on a page with several buttons they end up at the last
  // one, whatever its function.
  if (RoleData::Instance().GetAttr(OBJ_ATTR::CREATURE_LEVEL) <= GuideLevel) {
    FlushArrow(index);
    ShowRemindImg(index, true);
  }
}

void NpcDialogView::Press(const std::string& func, bool with_sound) {
  if (with_sound) AudioManager::Instance().PlayEffect(static_cast<int>(AudioEffect::NPCBtn));
  // Closing is settled here and the server hears nothing of it; every other function goes out with
  // the id of the NPC being shown.
  if (func == kCloseFunc) return Close();
  TaskCtrl::SendNpcTalkReq(npc_obj_id_, func);
}

// With 5 seconds configured the title shows 5 at once, the ticks bring it to 4, 3, 2, 1 and 0, and
// the fifth tick sends the function. A setting of 0 sends at the first tick.
void NpcDialogView::StartCountDown(int button) {
  const int seconds = Config(CLIENT_GAME_GLOBAL_CFG).atuo_complete_task;
  ui_->count = seconds;
  const auto show = [this, button] {
    const auto& shown = ui_->buttons.at(button);
    // The title is rebuilt from the stored label each time; adding to the current title would pile
    // up the numbers.
    shown.node->setTitleText(shown.label + Format(Language::Task::CountDown, ui_->count));
  };
  show();
  ui_->count_down = GlobalTimerQuest().AddTimesTimer(
      [this, button, show] {
        // A tick that comes after the window closed or the button went does nothing.
        if (!IsOpen() || button >= std::ssize(ui_->buttons)) return;
        ui_->count = std::max(ui_->count - 1, 0);
        show();
        if (ui_->count > 0) return;
        // The timer is given two ticks more than it needs, and the count stays at 0, so without
        // this each spare tick would send the function again.
        ui_->count_down.Cancel();
        TaskCtrl::SendNpcTalkReq(npc_obj_id_, ui_->buttons[button].func);
      },
      1, seconds + 2);
}

void NpcDialogView::FlushArrow(int button) {
  const auto panel = Get<XLayout>("layout_npc_dialog");
  if (!ui_->arrow) {
    ui_->arrow = panel->addChild(XUI::CreateImageView({}, ResPath::GetGuide("arrow_frame")), kGuideZOrder);
    ui_->arrow->setTouchEnabled(false);
    const Size frame = ui_->arrow->getContentSize();
    const auto text = ui_->arrow->addChild(
        XUI::CreateText({frame.width / 2, frame.height / 2}, frame, TextHAlignment::Center, Language::Task::GuideText,
                        25, IS_AUDIT_VERSION ? COLOR3B::PINK : COLOR3B::G_Y, TextVAlignment::Center));
    text->enableOutline({0, 0, 0, 255}, 1);
    // The tip, turned to point back at the button, leads the frame.
    const auto tip =
        ui_->arrow->addChild(XUI::CreateImageView({-16, frame.height / 2}, ResPath::GetGuide("arrow_point")));
    tip->setRotation(180);
    // Anchored at its left middle, the frame grows away from the button whatever its width.
    ui_->arrow->setAnchorPoint({0, 0.5f});
  }
  const auto& node = ui_->buttons.at(button).node;
  ui_->arrow->setVisible(true);
  // The swing is made of relative moves, so an old one left running would add to the new one and
  // shift the arrow from its place.
  ui_->arrow->stopAllActions();
  // Beside the button's upper half, clear of the buttons above and below.
  const Size size = node->getContentSize();
  // For a button of 180 by 52 at (240, 60) the arrow goes to (366, 73).
  ui_->arrow->setPosition(node->getPosition() + Vec2{size.width / 2 + 36, size.height / 4});
  ui_->arrow->runAction(RepeatForever(Sequence(MoveBy(0.5, {10, 0}), MoveBy(0.5, {-10, 0}))));
}

void NpcDialogView::ShowRemindImg(int button, bool visible) {
  if (!IsOpen()) return;
  const auto panel = Get<XLayout>("layout_npc_dialog");
  if (!ui_->ring) {
    ui_->ring = panel->addChild(XUI::CreateImageView({}, ResPath::GetCommon("common_exterior_effect")), kRingZOrder);
    ui_->ring->setTouchEnabled(false);
    // One pulse takes 0.7 seconds: shrinking for 0.4 while fading out in the first 0.3, then a
    // pause of 0.3. The call at the start restores size and opacity, without which the ring would
    // stay invisible after the first pulse. It holds the ring weakly because the ring owns the
    // action, and a strong pointer would keep both alive forever.
    ui_->ring->runAction(RepeatForever(Sequence(Call([ring = std::weak_ptr(ui_->ring)] {
                                                  if (const auto shown = ring.lock()) {
                                                    shown->setScale(1);
                                                    shown->setOpacity(255);
                                                  }
                                                }),
                                                Spawn(ScaleTo(0.4, 0.5f), FadeOut(0.3)), Delay(0.3))));
  }
  // Moving the ring leaves its pulse running, so the action is set up only once.
  ui_->ring->setPosition(ui_->buttons.at(button).node->getPosition());
  ui_->ring->setVisible(visible);
}

}  // namespace tavo
