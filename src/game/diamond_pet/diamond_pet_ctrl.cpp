/*
 * Joins the diamond pets' server messages, scene hooks and HUD icon to their views, and sends
 * their requests. The scene hands in corpses, each of which gets a view kept by object id; a tap
 * on the icon picks the nearest shown one as the target, and OnExcavate then digs that target.
 * Completing the dig, deleting the corpse or clearing the scene resets the target and the digging
 * state. Server data is stored first, and then the views, HUD lines and award shows are brought up
 * to date from it.
 */
#include "game/diamond_pet/diamond_pet_ctrl.h"

#include "base/format.h"
#include "base/random.h"
#include "base/timer_quest.h"
#include "core/render_unit.h"
#include "engine/action.h"
#include "engine/widgets/x_text.h"
#include "game/common/auto_play.h"
#include "game/common/color.h"
#include "game/common/events/object_event_type.h"
#include "game/common/hud_icons.h"
#include "game/common/hud_panels.h"
#include "game/common/res_path.h"
#include "game/common/view_manager.h"
#include "game/diamond_pet/diamond_pet_strings.h"
#include "game/diamond_pet/diamond_pet_views.h"
#include "game/diamond_pet/excavate_boss_view.h"
#include "game/explore/explore_ctrl.h"
#include "game/item/item_data.h"
#include "game/scene/main_role.h"
#include "game/scene/monster.h"
#include "game/scene/scene.h"
#include "game/scene/scene_hub.h"
#include "game/shop/shop_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/protocol.h"

namespace tavo {
namespace {

constexpr int kScenePlace = 10;
constexpr int kFlyingDiamonds = 10;
// The tenth icon starts 0.9 seconds after the first and hops for 0.8, so the common flight to the
// HUD icon begins about 1.7 seconds after the first launch.
constexpr double kLaunchInterval = 0.1;
constexpr double kHopSeconds = 0.8;
constexpr double kFlySeconds = 0.8;
constexpr float kHopHeight = 100;
// Icons start up to this far to either side of the stage's middle, and up to kSpreadY above or
// below it.
constexpr int kSpreadX = 125;
constexpr int kSpreadY = 62;
constexpr Vec2 kFlyTargetOffset{55, 30};

constexpr Vec2 kDiamondLineOffset{45, -3};
constexpr Vec2 kLuckLineOffset{45, -21};
constexpr Size kDiamondLineSize{150, 30};
constexpr Size kLuckLineSize{300, 30};
constexpr int kHudLineFontSize = 18;
constexpr int kHudLineZOrder = 999;

// The count of diamonds found pops up over the bottom bar, right of its middle.
constexpr Vec2 kPopupOffset{229, 230};
constexpr Size kPopupSize{217, 114};
constexpr int kHudPlace = 10;
constexpr char kExcavateIcon[] = "excavate_boss_icon";

// The item show's frame for an award of the pet, and for a luck drop of type n: 2 + n.
constexpr int kAwardShowType = 1;
constexpr int kLuckShowBase = 2;

// The icon itself, wherever its row stands.
NodePtr HudIcon() { return ViewManager::Instance().GetUiNode("MainUi", "DiamondPet").node; }

}  // namespace

DiamondPetCtrl::DiamondPetCtrl()
    : view_(std::make_unique<DiamondPetView>()), open_box_view_(std::make_unique<DiamondPetOpenBoxView>()) {
  RegisterProtocol(*this, &DiamondPetCtrl::OnDiamondPetData);
  RegisterProtocol(*this, &DiamondPetCtrl::OnLegendPetData);
  Bind(ObjectEventType::OBJ_DELETE, [this](SceneObj& obj) { OnObjDelete(obj); });
  // What is passed to Own is held by this controller, so the registrations below last as long as
  // it does.
  Own(RegisterTipActions());
  Own(SceneHub::CorpseDrawers().Add(kScenePlace, &InitExcavateBoss));
  Own(SceneHub::ClearListeners().Add(kScenePlace, &ReleaseExcavateBoss));
  Own(SceneHub::PetSteps().Add(kScenePlace, &SendDiamondPetMoveReq));
  Own(SceneHub::PetPickUps().Add(kScenePlace, &SendDiamondPetPickUpItemReq));
  Own(HudIcons::Taps().Add(kHudPlace, [](const std::string& button) {
    // False reports that the tap was meant for some other button.
    if (button != kExcavateIcon) return false;
    GoExcavateNearest();
    return true;
  }));
  AddEvent(data_, DiamondPetData::OBTAIN_DIAMOND, [this](int64_t count) { PopUpDiamonds(count); });
}

DiamondPetCtrl::~DiamondPetCtrl() {
  view_.reset();
  open_box_view_.reset();
  excavate_boss_.clear();
  // These nodes hang under the stage and the HUD icon, not under this controller, so they must be
  // taken off by hand. The launch action of a flying icon also calls back into this object.
  for (const NodePtr& icon : flying_) icon->removeFromParent();
  for (const auto& line : {diamond_line_, luck_line_}) {
    if (line) line->removeFromParent();
  }
}

// --- Excavation

void DiamondPetCtrl::InitExcavateBoss(Monster& corpse) {
  DiamondPetCtrl* self = Find();
  if (!self) return;
  const ObjId obj_id = corpse.GetObjId();
  // Indexing creates an empty entry for a new corpse, which the next line fills. A corpse drawn
  // again keeps its view, which is merely flushed.
  auto& view = self->excavate_boss_[obj_id];
  if (!view) view = std::make_unique<ExcavateBossView>(obj_id);
  view->Flush();
}

void DiamondPetCtrl::ReleaseExcavateBoss() {
  DiamondPetCtrl* self = Find();
  if (!self) return;
  // Views that are deleted announce their corpses gone and may ask this controller back: move them out first.
  auto views = std::move(self->excavate_boss_);
  // A moved-from map has no guaranteed content, so it is emptied explicitly before the views die.
  self->excavate_boss_.clear();
  // The views are destroyed here, while the member map is already empty, so a lookup made from
  // their destructors finds nothing.
  views.clear();
  self->excavated_.clear();
  self->ClearTarget();
}

bool DiamondPetCtrl::HasExcavateView(ObjId corpse) {
  // A view may exist without being shown, and such a corpse does not count.
  const ExcavateBossView* view = GetExcavateBossView(corpse);
  return view && view->IsShown();
}

// Null when there is no controller or no view for the corpse. The map owns the view, so the
// pointer ends with the corpse's deletion or the clearing of the scene.
const ExcavateBossView* DiamondPetCtrl::GetExcavateBossView(ObjId corpse) {
  if (!Find()) return nullptr;
  const auto found = Find()->excavate_boss_.find(corpse);
  return found == Find()->excavate_boss_.end() ? nullptr : found->second.get();
}

void DiamondPetCtrl::GoExcavateNearest() {
  // A dig under way keeps its target; the player gets a message instead of a new one.
  if (IsExcavating()) return SysMsgCtrl::FloatingTopRightText(Language::DiamondPet::ExcavatingWait);
  DiamondPetCtrl* self = Find();
  if (!self || !Scene::Find()) return;
  Scene& scene = Scene::Instance();
  const Tile me = scene.GetMainRole().GetLogicPos();
  SceneObj* nearest = nullptr;
  int nearest_distance = 0;
  for (const auto& [obj_id, view] : self->excavate_boss_) {
    // Skips corpses whose view is hidden and those the scene no longer knows.
    SceneObj* corpse = view->IsShown() ? scene.GetObjectByObjId(obj_id) : nullptr;
    if (!corpse) continue;
    const Tile at = corpse->GetLogicPos();
    // The larger of the two axis distances, so a diagonal tile counts as one step: an offset of 3
    // and -5 is 5 away. On a tie the corpse met first stays chosen.
    const int distance = std::max(std::abs(at.x - me.x), std::abs(at.y - me.y));
    if (!nearest || distance < nearest_distance) {
      nearest = corpse;
      nearest_distance = distance;
    }
  }
  if (!nearest) return;
  // First, because a role that already stands there digs at once.
  SetObjId(nearest->GetObjId());
  AutoPlay::Excavate(*nearest);
}

void DiamondPetCtrl::SetObjId(ObjId corpse) {
  if (Find()) Find()->obj_id_ = corpse;
}

void DiamondPetCtrl::OnExcavate() {
  DiamondPetCtrl* self = Find();
  if (!self) return;
  // Digs the target set earlier through SetObjId. With no target, or one whose view is gone,
  // nothing happens.
  const auto found = self->excavate_boss_.find(self->obj_id_);
  if (found != self->excavate_boss_.end()) found->second->Excavate();
}

void DiamondPetCtrl::SetExcavatState(bool excavating) {
  if (Find()) Find()->is_excavating_ = excavating;
}

void DiamondPetCtrl::CompleteExcavate() {
  DiamondPetCtrl* self = Find();
  if (!self) return;
  // The id must be noted before ClearTarget sets it to 0. An id of 0 means no target and is not
  // recorded.
  if (self->obj_id_ != 0) self->excavated_.insert(self->obj_id_);
  self->ClearTarget();
}

void DiamondPetCtrl::ClearTarget() {
  is_excavating_ = false;
  obj_id_ = 0;
}

void DiamondPetCtrl::OnObjDelete(SceneObj& obj) {
  const ObjId obj_id = obj.GetObjId();
  excavated_.erase(obj_id);
  if (const auto found = excavate_boss_.find(obj_id); found != excavate_boss_.end()) {
    // The view is moved out and its entry erased first. It then dies at the end of this block,
    // when a lookup for the corpse already finds nothing.
    const std::unique_ptr<ExcavateBossView> view = std::move(found->second);
    excavate_boss_.erase(found);
  }
  // Without this the digging state would stay set for a corpse that is gone, and GoExcavateNearest
  // would refuse to start another.
  if (obj_id == obj_id_) ClearTarget();
}

// --- Messages

void DiamondPetCtrl::OnDiamondPetData(const SCDiamondPetInfo& message) {
  // Stored before anything else, because the role, the corpse views, the HUD lines and the award
  // show that follow work from the new data.
  data_.SetDiamondPetData(message);
  if (Scene::Find()) Scene::Instance().GetMainRole().RefreshAnimation();
  for (const auto& [obj_id, view] : excavate_boss_) view->Flush();
  WriteHudLines();
  ShowAwards(message);
}

void DiamondPetCtrl::WriteHudLines() {
  const NodePtr icon = HudIcon();
  // The lines are made once, on the first message that finds the icon; later messages just rewrite
  // them.
  if (icon && !diamond_line_) {
    const auto make = [&](Vec2 offset, Size size) {
      auto line = XUI::CreateText(offset, size, TextHAlignment::Center, "", kHudLineFontSize);
      line->setAnchorPoint({0.5f, 0.5f});
      line->enableOutline();
      icon->addChild(line, kHudLineZOrder);
      return line;
    };
    diamond_line_ = make(kDiamondLineOffset, kDiamondLineSize);
    diamond_line_->setName("lbl_diamond_line");
    luck_line_ = make(kLuckLineOffset, kLuckLineSize);
    luck_line_->setName("lbl_luck_line");
  }
  const DiamondPetRecord& pet = DiamondPetData::GetDiamondPetData();
  if (diamond_line_ && DiamondPetData::CurrentLevel()) {
    const int64_t cap = DiamondPetData::GetDiamondCap();
    diamond_line_->setString(Format("%d/%d", pet.today_diamond, cap));
    // Green while diamonds can still be gained today, red once the cap is reached: 30/100 is
    // green, 100/100 red.
    diamond_line_->setColor(pet.today_diamond < cap ? COLOR3B::GREEN : COLOR3B::RED);
  }
  if (!luck_line_) return;
  const auto table = FindConfig(DiamondsPetsConfig);
  int total = 0;
  std::optional<size_t> shown;
  for (size_t k = 0; k < pet.luck_extimes_list.size(); ++k) {
    // Index k means the same luck type in both lists, and its two counts are added. Lists of 0, 2
    // and 1, 0 give a total of 3.
    const int counts = pet.luck_extimes_list[k] + pet.luck_item_times_list[k];
    total += counts;
    // Keeps the first type that has a count, so the line carries that type's name beside the total
    // of all types.
    if (!shown && (pet.luck_extimes_list[k] != 0 || pet.luck_item_times_list[k] != 0)) shown = k;
  }
  std::string name;
  if (table && shown && *shown < table->luckDrop.size()) name = table->luckDrop[*shown].name;
  luck_line_->setString(Format("%s×%d", name.empty() ? Language::DiamondPet::LuckDrop : name, total));
  luck_line_->setColor(total > 0 ? COLOR3B::GREEN : COLOR3B::RED);
}

NodePtr DiamondPetCtrl::DiamondPopup() {
  // The layer owns the popup and this class holds a weak pointer. If the layer was destroyed, the
  // lock fails and a new popup is built on the present one.
  if (NodePtr popup = diamond_popup_.lock()) return popup;
  const NodePtr layer = HudPanels::LayerOf(HudPanels::Place::BottomCenter);
  if (!layer) return nullptr;
  const NodePtr popup = layer->addChild(
      XUI::CreateLayout({layer->getContentSize().width / 2 + kPopupOffset.x, kPopupOffset.y}, kPopupSize));
  popup->setAnchorPoint(XUI::CENTER_BOTTOM);
  popup->setName("diamond_popup");
  popup->setVisible(false);
  popup->addChild(XUI::CreateImageView({131, 60}, ResPath::GetMainui("bg_12")), 1);
  diamond_number_.Create({100, 0}, {150, 60}, ResPath::GetMainui("num_17_"));
  diamond_number_.SetSpace(-3);
  diamond_number_.SetGravity(NumberBarGravity::Center);
  popup->addChild(diamond_number_.GetView(), 2);
  diamond_popup_ = popup;
  return popup;
}

void DiamondPetCtrl::PopUpDiamonds(int64_t count) {
  const NodePtr popup = DiamondPopup();
  if (!popup) return;
  // A count that arrives while the last one is still shown restarts the animation; otherwise the
  // old sequence would hide the new number early.
  popup->stopAllActions();
  popup->setVisible(true);
  popup->setScale(0);
  diamond_number_.SetNumber(count);
  // The instant fade to 255 undoes the fade-out of the previous run, which left the popup
  // transparent. One run takes 1.6 seconds.
  popup->runAction(Sequence(FadeTo(0, 255), ScaleTo(0.3, 1), Delay(1), FadeOut(0.3), HideSelf()));
}

// The award just won, and the luck drop just won, go to the item show.
void DiamondPetCtrl::ShowAwards(const SCDiamondPetInfo& message) {
  const DiamondPetsTable::Level* level = DiamondPetData::CurrentLevel();
  // The index counts from 1, so 0 or a value past the list shows no award.
  if (level && message.award_index >= 1 && message.award_index <= std::ssize(level->rateAwards)) {
    const auto& award = level->rateAwards[message.award_index - 1];
    // Awards not marked with tip 1 are won without a show.
    if (award.tip == 1) {
      if (const auto item = ItemData::InitItemDataByCfg(award.award))
        ExploreCtrl::OpenItemShow(*item, kAwardShowType, false);
    }
  }
  if (message.luck_type <= 0 || message.luck_index <= 0) return;
  // Stands in when the config has no matching grade, so the show is still opened, with item id 0.
  Award drop{.type = tagAwardType(0), .id = 0, .count = 0, .bind = 1};
  if (const auto table = FindConfig(DiamondsPetsConfig); table && message.luck_type <= std::ssize(table->luckDrop)) {
    // Both numbers count from 1: type 2 with index 3 reads luckDrop[1].grade[2], takes its first
    // award and opens the show with frame 4.
    const auto& grades = table->luckDrop[message.luck_type - 1].grade;
    if (message.luck_index <= std::ssize(grades) && !grades[message.luck_index - 1].awards.empty())
      drop = grades[message.luck_index - 1].awards.front();
  }
  ItemDataWrapper item = ItemData::InitItemDataByCfg(drop).value_or(ItemDataWrapper{.item_id = drop.id, .is_bind = 1});
  ExploreCtrl::OpenItemShow(item, kLuckShowBase + message.luck_type, false);
}

void DiamondPetCtrl::OnLegendPetData(const SCLegendPetData& message) {
  data_.SetLegendPetData(message);
  if (!DiamondPetData::IsLegendPet()) {
    // Dropping the handle ends the listening, so without a legend pet the role's steps send no
    // request.
    main_role_pos_change_ = {};
    return;
  }
  // Messages come repeatedly; a second binding would replace a working one for nothing.
  if (main_role_pos_change_) return;
  main_role_pos_change_ = GlobalEventSystem().Bind(ObjectEventType::MAIN_ROLE_POS_CHANGE, [] {
    // While the pet has no object in the scene, a step of the main role asks the server to bring
    // it.
    if (Scene::Find() && !Scene::Instance().GetDiamondPetObj()) SendDiamondPetFlyReq();
  });
}

// --- Flying diamonds

void DiamondPetCtrl::StartFlyDiamond() {
  DiamondPetCtrl* self = Find();
  // A launch still running absorbs further calls, so two batches do not start together.
  if (!self || self->fly_timer_) return;
  std::erase_if(self->flying_, [](const NodePtr& icon) {
    // Icons still hopping or flying are left to finish; those standing idle from an earlier batch
    // are removed.
    if (icon->getNumberOfRunningActions() > 0) return false;
    icon->removeFromParent();
    return true;
  });
  // The count is shared with the timer's callback, as it must outlast this function and grow from
  // run to run.
  auto launched = std::make_shared<int>(0);
  self->fly_timer_ = GlobalTimerQuest().AddRunQuest(
      [self, launched] {
        self->LaunchDiamond(++*launched);
        // Releasing the handle stops the timer after the tenth icon. It comes last because it may
        // destroy the very callback that is running.
        if (*launched >= kFlyingDiamonds) self->fly_timer_ = {};
      },
      kLaunchInterval);
}

void DiamondPetCtrl::LaunchDiamond(int number) {
  RenderUnit& stage = HandleRenderUnit();
  const Vec2 at{stage.GetWidth() / 2 + static_cast<float>(Random::Int(-kSpreadX, kSpreadX)),
                stage.GetHeight() / 2 + static_cast<float>(Random::Int(-kSpreadY, kSpreadY))};
  const auto icon = XUI::CreateImageView(at, ShopData::GetMoneyTypeIcon(MoneyType::BindYuanbao));
  icon->setName("fly_diamond");
  icon->setScale(0);
  stage.AddUi(icon, COMMON_CONSTS::ZORDER_SYSTEM_EFFECT);
  flying_.push_back(icon);
  // Numbers start at 1, so the tenth icon is the last and its landing sends off the whole batch.
  const bool last = number == kFlyingDiamonds;
  icon->runAction(Sequence(Spawn(ScaleTo(kHopSeconds, 1), JumpBy(kHopSeconds, {}, kHopHeight)), Call([this, last] {
                             if (!last) return;
                             const NodePtr target = HudIcon();
                             // The list is emptied while the icons are sent off, so the next batch
                             // does not mix with this one; from here on the icons remove
                             // themselves on arrival.
                             for (const NodePtr& flying : std::exchange(flying_, {})) {
                               // Without the HUD icon there is nowhere to fly to, so the icons
                               // vanish where they are.
                               if (!target) {
                                 flying->removeFromParent();
                                 continue;
                               }
                               flying->runAction(
                                   Sequence(MoveToNode(kFlySeconds, target, kFlyTargetOffset), RemoveSelf()));
                             }
                           })));
}

// --- Requests

void DiamondPetCtrl::SendActivationDiamondPetReq() { Send(CSActivationDiamondPetReq{}); }

void DiamondPetCtrl::SendExcavateMonsterCorpseReq(ObjId corpse) { Send(CSExcavateMonsterCorpseReq{.obj_id = corpse}); }

void DiamondPetCtrl::SendDeleteBoxReq(ItemSeries series) { Send(CSDeleteBox{.series = series}); }

void DiamondPetCtrl::SendLegendPetReq(int event_id, int pet_index) {
  // A claim or a recall names no pet: it carries the pet of the last raise or summon, as the server expects.
  DiamondPetCtrl* self = Find();
  // Events 1 and 2 record their pet; others reuse it. After raising pet 3, a claim sent as (3, 0)
  // goes out with pet 3. Without a controller the given index is sent unchanged.
  if (self && (event_id == 1 || event_id == 2)) self->legend_pet_index_ = pet_index;
  Send(CSLegendPetReq{.event_id = event_id, .pet_index = self ? self->legend_pet_index_ : pet_index});
}

void DiamondPetCtrl::SendDiamondPetMoveReq(int x, int y, int dir) {
  Send(CSDiamondPetMoveReq{.pos_x = x, .pos_y = y, .dir = dir});
}

void DiamondPetCtrl::SendDiamondPetPickUpItemReq(ObjId drop) { Send(CSDiamondPetPickUpItemReq{.obj_id = drop}); }

void DiamondPetCtrl::SendDiamondPetFlyReq() { Send(CSDiamondPetFlyReq{}); }

void DiamondPetCtrl::OpenBox(const ItemDataWrapper& box) {
  DiamondPetCtrl* self = Find();
  if (!self) return;
  // The box is handed over before the window opens, so that the window has its data from the
  // start.
  self->open_box_view_->SetData(box);
  ViewDef("DiamondPetOpenBox").Open();
}

}  // namespace tavo
