/*
 * Builds what is seen of a drop and answers whether it may be picked up. Loading works out the
 * automatic pick-up flag, then the animation step draws the icon, hangs a glow on it and lets a
 * new drop fall. The name board comes later, on the first call that wants the name visible. The
 * ids that the pet skips sit in one set shared by all drops, so each change to it goes through
 * SetPetIgnore.
 */
#include "game/scene/fall_item.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/random.h"
#include "config/item_display_cfg.h"
#include "engine/sprite.h"
#include "game/common/game_vo_manager.h"
#include "game/common/sys_settings.h"
#include "game/scene/draw_obj.h"
#include "game/time/time_ctrl.h"
#include "gameui/board/name_board.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kFirstVirtualId = 65535;
constexpr double kPickInterval = 0.5;
constexpr double kFreshSeconds = 2;  // A drop that fell less long ago is seen falling.
constexpr float kIconScale = 0.5f;
constexpr float kNameLift = 30;
constexpr float kClickReach = 30;

// Every drop leaves it as it leaves the scene.
std::set<ObjId> pet_ignore_list;

// The icon starts 80 above its resting point at a tenth of its size, then hops to the point while
// it grows to the scale of a drop at rest.
void Drop(Node& icon) {
  icon.setScale(0.1f);
  icon.setPosition(0, 80);
  icon.runAction(EaseSineIn(Spawn(JumpTo(0.6, {}, static_cast<float>(Random::Int(30, 70))), ScaleTo(0.3, kIconScale))));
}

}  // namespace

void FallItem::LoadInfoFromVo() {
  SceneObj::LoadInfoFromVo();
  SetAtuoPick();
}

void FallItem::InitAnimation() {
  const FallItemVo& vo = GetVo();
  const auto icon = Sprite::create(ResPath::GetItem(vo.icon_id));
  if (!icon->getSpriteFrame()) return Log("FallItem create sprite error item_id:{} icon_id:{}", vo.item_id, vo.icon_id);
  AddGlow(icon);
  icon->setScale(kIconScale);
  GetModel().AttachNode(icon, Vec2(), GRQ_SCENE_OBJ, InnerLayerType::Main);

  // A fall time of 0 means no fall is shown. With a fall time of 100, server time 101.5 plays the
  // fall and 103 finds the drop at rest.
  const double age = TimeCtrl::GetServerTime() - vo.fall_time;
  if (vo.fall_time > 0 && age > 0 && age < kFreshSeconds) Drop(*icon);
}

// Coins have id 0, so they count as virtual too.
bool FallItem::IsVirtualItem() const { return GetItemID() <= 0 || GetItemID() >= kFirstVirtualId; }

void FallItem::AddGlow(const NodePtr& icon) {
  // An entry for the item decides alone; only without one do virtual items go without a glow.
  const bool* listed = FindIn(SysSettings::NameFilter().by_item_id, GetItemID());
  if (listed ? !*listed : IsVirtualItem()) return;
  if (SysSettings::IsSet(SETTING_TYPE::SHIELD_FALL_NAME)) return;
  const DropEffectCfg& effects = Config(kDropEffectCfg);
  const int* effect_id = FindIn(effects.CleintItemEffectCfg, GetItemID());
  if (!effect_id) return;

  const Vec2* position = FindIn(effects.CleintItemEffectPosCfg, *effect_id);
  glow_ = RenderUnit::CreateEffect(*effect_id, icon,
                                   {.position = position ? *position : icon->getContentCenter(), .zorder = -10});
  glow_->setScale(1.5f);
}

void FallItem::SetNameLayerVisible(bool visible) {
  FallItemVo& vo = GetVo();
  const ItemFilter& filter = SysSettings::NameFilter();
  if (const bool* listed = FindIn(filter.by_item_id, vo.item_id)) {
    visible = visible && *listed;
  } else if (IsVirtualItem()) {
    // A type without a minimum shows at any amount. With a minimum of 1000, a heap of 999 stays
    // nameless.
    const int64_t* minimum = FindIn(filter.min_count_by_type, vo.item_type);
    visible = visible && (!minimum || vo.item_num >= *minimum);
    vo.color = 0x1eff00;
  }

  // The board takes its name and colour here once; later calls only show or hide it. The colour
  // must therefore be set before this point.
  if (visible && !GetNameBoard()) {
    auto board = std::make_unique<NameBoard>();
    board->SetName(vo.name, UInt2C3b(vo.color));
    SetNameBoard(std::move(board));
  }
  if (GetNameBoard()) GetNameBoard()->SetVisible(visible);
  if (glow_) glow_->setVisible(visible);
}

// The name is in the icon's group, so that the two fly to the role together.
void FallItem::SetNameBoard(std::unique_ptr<NameBoard> board) {
  name_board_ = std::move(board);
  if (!name_board_) return;
  GetModel().AttachNode(name_board_->GetRootNode(), Vec2(0, height_ + kNameLift), GRQ_SCENE_OBJ, InnerLayerType::Name);
}

void FallItem::SetHeight(float height) {
  height_ = height;
  if (name_board_) name_board_->SetHeight(height + kNameLift);
}

bool FallItem::IsClick(Vec2 world_point) const {
  // The square is centred on the drop and ignores its height: a point 25 right and 25 up hits, one
  // 31 to the right misses.
  return Rect(-kClickReach, -kClickReach, 2 * kClickReach, 2 * kClickReach).Contains(world_point - GetRealPos());
}

// A drop's `dir` is the role who threw it away.
void FallItem::SetAtuoPick() {
  // The answer is kept, so changed settings count only after another call.
  auto_pick_ = SysSettings::PicksUp(GetVo()) &&
               static_cast<uint32_t>(GetVo().dir) != GameVoManager::Instance().GetMainRoleVo().role_id;
}

bool FallItem::CanPick(bool force) const {
  // A forced pick-up skips the flag and the delay, but still waits for the lock and the interval.
  // The lock runs on server time, the rest on NOW_TIME. After a try at 10.0, 10.5 is still refused
  // because the comparison is strict.
  return (force || (auto_pick_ && NOW_TIME >= put_off_until_)) && GetVo().lock_time <= TimeCtrl::GetServerTime() &&
         last_pick_time_ + kPickInterval < NOW_TIME;
}

void FallItem::ResetPickTime() { last_pick_time_ = NOW_TIME; }

void FallItem::PutOff(double seconds) { put_off_until_ = NOW_TIME + seconds; }

void FallItem::SetPetIgnore(bool ignore) {
  // A removed drop cannot enter the set again, where its id would stay behind.
  pet_ignore_ = ignore && !IsRemoved();
  if (pet_ignore_) {
    pet_ignore_list.insert(GetObjId());
  } else {
    pet_ignore_list.erase(GetObjId());
  }
}

const std::set<ObjId>& FallItem::GetPetIgnoreList() { return pet_ignore_list; }

}  // namespace tavo
