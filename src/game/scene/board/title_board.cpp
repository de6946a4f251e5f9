/*
 * Stacks title slots upwards under one root node. The role board unpacks its ids from the record's
 * attributes and puts them in order, while the sprite board passes on a single id; both hand the
 * list to Fill, which makes the slots and gives each its id. PlaceSlots then sets the heights, and
 * needs the slots to exist already.
 */
#include "game/scene/board/title_board.h"

#include "config/title_cfg.h"
#include "game/common/common_consts.h"
#include "game/common/game_vo.h"
#include "game/scene/board/title.h"
#include "game/scene/logic/base_scene_logic.h"
#include "game/scene/scene.h"
#include "game/scene/scene_hub.h"
#include "manager/config_manager.h"
#include "protocolcommon/role_enums.h"

namespace tavo {
namespace {

constexpr size_t kRoleSlots = 3;
constexpr size_t kSpriteSlots = 4;
constexpr float kBaseHeight = 50;
constexpr int kViolentTitle = 201;
constexpr int kLeadingTitle = 28;  // It comes first, and is never hidden.

// False when either has no configuration, which leaves the two in their order.
bool ComesBefore(int title_id, int other_id) {
  const auto title = FindConfig(kHeadTitleTable, title_id), other = FindConfig(kHeadTitleTable, other_id);
  // False sorts before true, so title 28 comes ahead of all others, and the rest go by rising id:
  // 28 before 5, and 5 before 9.
  const auto rank = [](int id) { return std::pair(id != kLeadingTitle, id); };
  return title && other && rank(title->titleId) < rank(other->titleId);
}

}  // namespace

TitleBoard::TitleBoard() : root_node_(Node::create()) {}

// Deleting a Title leaves its view in its parent, so taking the root away is what clears the slots
// from the screen.
TitleBoard::~TitleBoard() { root_node_->removeFromParent(); }

void TitleBoard::RemoveTitleList() {
  for (Title& slot : slots_) slot.RemoveAll();
}

std::vector<int> TitleBoard::GetTitleIds() const {
  std::vector<int> ids;
  for (const Title& slot : slots_) ids.push_back(slot.GetTitleId());
  return ids;
}

void TitleBoard::Fill(size_t slot_count, float scale, std::span<const int> title_ids, std::optional<uint32_t> role_id) {
  while (slots_.size() < slot_count) root_node_->addChild(slots_.emplace_back().GetView())->setScale(scale);
  // Slots beyond the end of the list get 0, which clears what they showed before; ids beyond the
  // last slot are dropped.
  for (size_t i = 0; i < slot_count; ++i) slots_[i].SetTitleId(i < title_ids.size() ? title_ids[i] : 0, role_id);
}

void TitleBoard::PlaceSlots(float base, float first, float step) {
  const float scale = root_node_->getScale();
  // The root's scale is divided out of the owner's pixels: with a base of 10 and a scale of 0.5,
  // (25 + 10) / 0.5 gives 70 before `first` is added. A scale of 0 counts as 1, to avoid dividing
  // by it.
  const float y = (kBaseHeight / 2 + base) / (scale > 0 ? scale : 1) + first;
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].SetPosition(Vec2(0, y + i * step));
}

void RoleTitleBoard::CreateTitleEffect(const RoleVo& vo) {
  role_vo_ = &vo;
  Show(vo, vo.role_id);
}

void RoleTitleBoard::CreateTitleEffect(const BaseVo& vo) {
  // Forgetting the role keeps SetTitleListOffsetY from measuring the name board of one shown
  // earlier.
  role_vo_ = nullptr;
  Show(vo, std::nullopt);
}

void RoleTitleBoard::Show(const BaseVo& vo, std::optional<uint32_t> role_id) {
  std::vector<int> ids = FilterTitle(vo.attr.Get(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE));
  // FilterTitle returns two ids at most, so a single swap is a full sort.
  if (ids.size() == 2 && ComesBefore(ids[1], ids[0])) std::swap(ids[0], ids[1]);
  // The shift binds tighter than the mask, so this tests one bit. The violent title goes in after
  // the sorting and so stands first, even before title 28.
  if (vo.attr.Get(OBJ_ATTR::ACTOR_SOCIAL_MASK) >> static_cast<int>(SOCIAL_MASK_DEF::VIOLENT_STATE) & 1) {
    ids.insert(ids.begin(), kViolentTitle);
  }
  Fill(kRoleSlots, 0.6f, ids, role_id);
}

void RoleTitleBoard::SetTitleListOffsetY(float base) {
  const Scene* scene = Scene::Find();
  const int name_lines = scene && role_vo_ ? scene->GetSceneLogic().GetObjNameBoardHeight(*role_vo_) : 0;
  PlaceSlots(base, name_lines + 40.f, 50);
}

void RoleTitleBoard::SetTitleVisible(bool visible) {
  for (Title& slot : slots_) {
    if (slot.GetTitleId() != kLeadingTitle) slot.SetVisible(visible);
  }
}

std::vector<int> RoleTitleBoard::FilterTitle(int64_t head_titles) {
  // The lowest byte is the first id and the next byte the second: 0x051C gives 28 and 5, and
  // 0x0500 gives only 5.
  std::vector<int> ids{static_cast<int>(head_titles & 0xff), static_cast<int>(head_titles >> 8 & 0xff)};
  std::erase(ids, 0);
  return ids;
}

void RoleTitleBoard::EvilTitleFilter(std::vector<int>& title_ids, int evil_level) {
  using namespace COMMON_CONSTS;
  if (evil_level != 2 && evil_level != 3) return;
  // A list that already fills the three slots loses its first title, so that it still has three
  // after the insertion.
  const bool is_full = std::ranges::count_if(title_ids, [](int id) { return id > 0; }) >= std::ptrdiff_t{kRoleSlots};
  if (!title_ids.empty() && (is_full || title_ids[0] == EVIL_TITLE_1 || title_ids[0] == EVIL_TITLE_2)) {
    title_ids.erase(title_ids.begin());
  }
  title_ids.insert(title_ids.begin(), evil_level == 2 ? EVIL_TITLE_2 : EVIL_TITLE_3);
}

void SpriteTitleBoard::CreateTitleEffect(std::optional<int> use_jingling_titleid) {
  // Only the first slot can get a title; no value means 0, which empties all four.
  Fill(kSpriteSlots, 1, std::array{use_jingling_titleid.value_or(0)}, std::nullopt);
}

std::vector<int> SpriteTitleBoard::FilterTitle(std::span<const int> title_ids) {
  std::vector<int> ids;
  std::ranges::copy_if(title_ids, std::back_inserter(ids), SceneHub::IsSpriteTitle);
  return ids;
}

void SpriteTitleBoard::SetTitleListOffsetY(float base) { PlaceSlots(base + 30, 10, 60); }

void SpriteTitleBoard::SetTitleVisible(bool visible) {
  for (Title& slot : slots_) slot.SetVisible(visible);
}

}  // namespace tavo
