// The HUD's short shows over the world: the level-up picture, the gains of attributes, the legendary-item banner,
// the task-finish picture and the casts of the special skills.

#include "base/saturate.h"
#include "base/timer_quest.h"
#include "config/client_global_cfg.h"
#include "config/item_config.h"
#include "config/mainui_cfg.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "game/bag/bag_data.h"
#include "game/common/color.h"
#include "game/common/events/object_event_type.h"
#include "game/common/hud_icons.h"
#include "game/common/res_path.h"
#include "game/common/view_def.h"
#include "game/common/view_manager.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/mainui/mainui_iconbar.h"
#include "game/mainui/mainui_strings.h"
#include "game/mainui/mainui_view.h"
#include "game/role/role_data.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int64_t kExpShownFrom = 1000000;
constexpr int kBannerOrder = 998;
constexpr char kChargeGift[] = "ChargeGift";
constexpr char kOutOfPrint[] = "OutOfPrint";

}  // namespace

// What the shows keep between two calls. The banners and the level picture are built on first use
// and reused, so a null member there means not built yet. ReleaseShows drops it all, hence the
// checks of shows_ in the call-out methods.
struct MainuiView::Shows {
  NodeRef<XLayout> level_up;
  std::unique_ptr<NumberBar> level_number;
  NodeRef<XImage> attr_banner;
  NodeRef<XRichText> attr_text;
  NodeRef<XImage> best_banner;
  std::unique_ptr<BaseCell> best_cell;
  NodeRef<XRichText> best_text;
  Handle best_timer;
  std::shared_ptr<XLayout> charge_call;
  std::shared_ptr<XLayout> rush_call;
};

MainuiView::~MainuiView() = default;

void MainuiView::ReleaseShows() { shows_.reset(); }

// Runs last in LoadCallBack, so the parts and layouts that the handlers use are there. The gift's
// mark starts at 0 again, so a rebuilt HUD can point the gift out once more.
void MainuiView::BindShows() {
  shows_ = std::make_shared<Shows>();
  change_level_ = 0;
  charge_gift_num_ = 0;
  AddEvent(RoleData::Instance(), RoleData::ROLE_ATTR_CHANGE,
           [this](const AttrChange& change) { RoleDataChangeCallback(change); });
  AddEvent(BagData::Instance(), BagData::BAG_ADD_CHANGE, [this](const ItemRef& item) { BagDataChangeCallback(item); });
  Bind(ObjectEventType::MAIN_ROLE_USE_SKILL, [this](int skill_id) { OnMainRoleUseSkill(skill_id); });
}

// Only a level change takes the branch, yet each change, the level included, then goes on to
// RoleAttrUpRffect, which shows a gain if the config has a style for its key.
void MainuiView::RoleDataChangeCallback(const AttrChange& change) {
  if (change.key == OBJ_ATTR::CREATURE_LEVEL) {
    // The difference is clamped on its way to int: 80 to 83 gives 3, the number that the picture
    // shows.
    change_level_ = SatCast<int>(SatSub(change.value, change.old_value));
    ShowPicture();
    // Only a rise that lands on the level points the gift out, once a run.
    if (change_level_ > 0 && charge_gift_num_ == 0 && change.value == Config(ClientTipXiaoMianBan).ChargeGiftLevel) {
      charge_gift_num_ = 1;
      // The bar changes its state before the call-out looks up the icon, which is the node that it
      // will hang on.
      if (auto* icon_bar = FindPart<MainUiIconbar>()) icon_bar->ChangeShowState(true);
      SetChargeGfitShow();
    }
  }
  RoleAttrUpRffect(change);
}

void MainuiView::ShowPicture() {
  if (change_level_ <= 0) return;
  const auto& times = Config(ClientUplevelTipTime);
  const Size screen = mt_layout_root_.getContentSize();
  if (!shows_->level_up) {
    // Hung on the root and not on one of the nine layouts, so LayoutPartsScale does not touch it.
    shows_->level_up = mt_layout_root_.TextureLayout()->addChild(XUI::CreateLayout(screen.Center() + Vec2(0, 150)));
    shows_->level_up->setName("level_up_show");
    shows_->level_up->addChild(XUI::CreateImageView({0, 40}, ResPath::GetMainUiImg("up_level")));
    shows_->level_number = std::make_unique<NumberBar>();
    shows_->level_number->Create({-200, -60}, {400, 80}, ResPath::GetMainUiImg("num_111_"));
    shows_->level_number->SetGravity(NumberBarGravity::Center);
    shows_->level_number->SetSpace(-108);
    shows_->level_up->addChild(shows_->level_number->GetView());
  }
  const auto holder = shows_->level_up.get();
  // A second rise during the show starts it over; the old sequence would otherwise go on scaling
  // and hide the picture early.
  holder->stopAllActions();
  holder->setVisible(true);
  holder->setScale(0.3f);
  shows_->level_number->SetNumber(0);
  // The number stands at 0 while the picture grows and jumps to the gain once it has its size. The
  // gain is captured by value, so a later change of change_level_ does not reach a running
  // sequence.
  holder->runAction(Sequence(ScaleTo(times.scale_time, 1.2f),
                             Call([this, levels = change_level_] { shows_->level_number->SetNumber(levels); }),
                             Delay(times.delay_time), HideSelf()));
}

void MainuiView::RoleAttrUpRffect(const AttrChange& change) {
  const auto& styles = Config(CLIENT_GAME_GLOBAL_CFG).role_attr_up;
  const auto style = styles.find(change.key);
  const int64_t gain = change.value - change.old_value;
  if (gain <= 0 || style == styles.end()) return;
  if (!shows_->attr_banner) {
    shows_->attr_banner =
        HandleRenderUnit().AddUi(XUI::CreateImageView({}, ResPath::GetRoleInfoShow("bg")), kBannerOrder);
    shows_->attr_banner->setPosition(mt_layout_root_.getContentSize().Center() + Vec2(0, 60));
    shows_->attr_banner->setName("attr_up_show");
    const Size size = shows_->attr_banner->getContentSize();
    // One line, from the banner's left.
    shows_->attr_text = shows_->attr_banner->addChild(XUI::CreateRichText(size.Center(), size));
    XUI::RichTextSetLeft(shows_->attr_text.get());
    shows_->attr_banner->setVisible(false);
  }
  const auto banner = shows_->attr_banner.get();
  if (change.key == OBJ_ATTR::ACTOR_EXP_L && gain < kExpShownFrom) {
    banner->stopAllActions();
    banner->setVisible(false);
    return;
  }
  const auto text = shows_->attr_text.get();
  text->removeAllElements();
  text->pushBackImage(ResPath::GetRoleInfoShow("img_attr_" + std::to_string(static_cast<int>(change.key))));
  // Each digit is an image of its own, named by the style and the digit: a gain of 250 with a
  // style "a_" adds num_a_2, num_a_5 and num_a_0.
  for (const char digit : std::to_string(gain)) {
    text->pushBackImage(ResPath::GetRoleInfoShow("num_" + style->second + digit));
  }
  text->refreshView();
  banner->stopAllActions();
  banner->setVisible(true);
  banner->setScale(0.1f);
  banner->setOpacity(1);
  banner->runAction(Spawn(Sequence(ScaleTo(1, 1), HideSelf()), FadeIn(0.8)));
}

void MainuiView::BagDataChangeCallback(const ItemRef& item) {
  if (!item || ItemData::GetItemConfig(item->item_id).Thebest != 1) return;
  if (!shows_->best_banner) {
    shows_->best_banner =
        HandleRenderUnit().AddUi(XUI::CreateImageView({}, ResPath::GetRoleInfoShow("img_best_bg")), kBannerOrder);
    shows_->best_banner->setPosition(mt_layout_root_.getContentSize().Center() + Vec2(0, 120));
    shows_->best_banner->setName("best_item_show");
    const Size size = shows_->best_banner->getContentSize();
    shows_->best_cell = std::make_unique<BaseCell>();
    shows_->best_cell->SetAnchorPoint(XUI::CENTER);
    shows_->best_cell->SetPosition({size.width / 2 - 150, size.height / 2});
    shows_->best_banner->addChild(shows_->best_cell->GetView());
    shows_->best_text = shows_->best_banner->addChild(XUI::CreateRichText(size.Center() + Vec2(30, 0), {260, 60}));
    XUI::RichTextSetCenter(shows_->best_text.get());
  }
  // Replaces the cell and the text each time, also while the banner is up: with items at 0 and 0.6
  // seconds, the second is seen for 0.4 seconds.
  shows_->best_cell->SetData(item);
  const auto text = shows_->best_text.get();
  text->removeAllElements();
  RichTextUtil::AddText(text, Language::Mainui::BestItem, 20, COLOR3B::YELLOW);
  RichTextUtil::AddText(text, "\n" + ItemData::GetItemName(item->item_id), 20, ItemData::GetItemColor(item->item_id));
  text->refreshView();
  shows_->best_banner->setVisible(true);
  // A later one shares the banner, which goes a second after the first.
  if (shows_->best_timer) return;
  shows_->best_timer = TimerQuest::Instance().AddDelayTimer(
      [this] {
        // Clears the handle, which the check before the timer's start reads as still running; left
        // set, it would keep the next item from starting a timer, and that banner would stay.
        shows_->best_timer.Cancel();
        shows_->best_banner->setVisible(false);
      },
      1);
}

void MainuiView::ShowTip(int number) {
  const auto& times = Config(ClientTextShowTime);
  // Each call makes a holder of its own that removes itself at the end, so nothing is kept in
  // shows_ and two tips may overlap.
  auto holder = XUI::CreateLayout(mt_layout_root_.getContentSize().Center() - Vec2(0, 170));
  holder->setName("task_finish_show");
  holder->addChild(XUI::CreateImageView({}, ResPath::GetTaskPath("task_finish" + std::to_string(number))));
  mt_layout_root_.TextureLayout()->addChild(holder);
  holder->setScale(0);
  holder->runAction(Sequence(ScaleTo(times.scale_time, 1), Delay(times.delay_time), RemoveSelf()));
}

// --- The call-outs at the icons

void MainuiView::ShowCallOut(std::shared_ptr<XLayout> Shows::*slot, std::string_view link, const std::string& painting,
                             int effect) {
  // The lookup goes through the view manager to OnGetUiNode, with the prefix that names the icon
  // bar. Without an icon nothing changes, and a call-out shown earlier stays in its slot.
  const UiNodeAnswer target = ViewManager::Instance().GetUiNode("MainUi", "iconbar#" + std::string(link));
  if (!target.node || !shows_) return;
  std::shared_ptr<XLayout>& holder = shows_.get()->*slot;
  if (holder) holder->removeFromParent();
  const Size icon = target.node->getContentSize();
  holder = target.node->addChild(XUI::CreateLayout({icon.width / 2, -150}), 999);
  holder->setName(std::string(link) + "_call_out");
  const auto picture = holder->addChild(XUI::CreateImageView({}, ResPath::GetBigPainting(painting)));
  // The picture is centred on the holder, so its upper edge lies at half its height; the arrow
  // sits 20 above that, at 120 for a picture 200 high.
  const float top = picture->getContentSize().height / 2;
  holder->addChild(XUI::CreateImageView({0, top + 20}, ResPath::GetTaskUIPath("mianui_jiantou")), 1);
  if (const auto played = RenderUnit::CreateEffect(effect, holder, {.position = Vec2{}, .zorder = 2}))
    played->setScale(0.8f);
  // The listener holds a pointer to member and a copy of the link, as the characters behind the
  // view may not outlive this call. Opening the window may itself empty the slot or release the
  // shows, so both are looked up again after it.
  XUI::AddClickEventListener(
      picture,
      [this, slot, link = std::string(link)] {
        ViewDef(link).Open();
        if (!shows_) return;
        if (const auto shown = std::exchange(shows_.get()->*slot, nullptr)) shown->removeFromParent();
      },
      true);
}

void MainuiView::SetChargeGfitShow() {
  const auto look = HudIcons::CallOutOf(kChargeGift);
  if (shows_ && look) ShowCallOut(&Shows::charge_call, kChargeGift, look->painting, look->effect);
}

void MainuiView::SetQiangGouShow() {
  if (shows_) ShowCallOut(&Shows::rush_call, kOutOfPrint, "guide_bg_2", 1164);
}

void MainuiView::SetRemoveCharge(std::string_view view_def) {
  // Other windows are ignored. The slot is emptied as well as the node removed, so a second tap
  // finds nothing to do.
  if (view_def != kChargeGift || !shows_ || !shows_->charge_call) return;
  shows_->charge_call->removeFromParent();
  shows_->charge_call = nullptr;
}

void MainuiView::OnMainRoleUseSkill(int skill_id) {
  int effect = 0;
  if (skill_id == 122) effect = 1188;
  if (skill_id == 123 || skill_id == 124) effect = 1189;
  // Zero stands for a skill without a show, which is each one but 122, 123 and 124.
  if (effect == 0) return;
  RenderUnit::PlayEffectOnce(effect, mt_layout_root_.TextureLayout(),
                             {.position = mt_layout_root_.getContentSize().Center() + Vec2(0, 100)});
}

}  // namespace tavo
