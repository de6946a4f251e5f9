// What a character carries: hit points and their bar, buffs, effects and the texts over its head.
#include "base/clock.h"
#include "base/log.h"
#include "base/lookup.h"
#include "core/game_map_helper.h"
#include "game/role/role_data.h"
#include "game/scene/character.h"
#include "game/scene/character_texts.h"
#include "game/scene/draw_obj.h"
#include "game/scene/fight_text.h"
#include "gameui/board/hp_mp_board.h"

namespace tavo {
namespace {

// SetHpBoardVisible and SetHeight both add this to GetFixedHeight(), so the bar keeps the same gap
// when the height changes.
constexpr float kHpBoardLift = 5;
// The aura of the protective-body buff.
constexpr int kHutiEffect = 8;

// Full when there is no maximum.
double Fraction(int64_t value, int64_t maximum) {
  // 50 of 200 gives 0.25. Nothing is clamped, so a value above its maximum gives more than 1.
  return maximum > 0 ? static_cast<double>(value) / static_cast<double>(maximum) : 1;
}

// Type and group together are the key of a buff. Both are captured by value, so the predicate does
// not depend on the caller's variables.
auto SameBuff(GAME_ATTRIBUTE_TYPE type, int group) {
  return [=](const BuffInfo& buff) { return buff.buff_type == type && buff.buff_group == group; };
}

// Goes through int64_t because converting a negative double straight to an unsigned type is
// undefined. This way -1 becomes 0xFFFFFFFF.
uint32_t Word(double value) { return static_cast<uint32_t>(static_cast<int64_t>(value)); }

}  // namespace

// --- Attributes

void Character::SetAttr(OBJ_ATTR index, double value) {
  using enum OBJ_ATTR;
  // A half is only parked here and the record is left alone, so nobody can read a new low word
  // joined to an old high one.
  if (index == CREATURE_HP_L || index == CREATURE_HP_H) {
    (index == CREATURE_HP_L ? new_hp_low_ : new_hp_high_) = Word(value);
    // The high half is widened before the shift, as a 32-bit value cannot be shifted by 32. High 1
    // and low 5 make 4294967301.
    if (new_hp_low_ && new_hp_high_) SetHp(static_cast<int64_t>(uint64_t{*new_hp_high_} << 32 | *new_hp_low_));
    return;
  }

  if (index == ACTOR_INNER) return SetInner(value);
  if (index == ACTOR_MAX_INNER) return SetMaxInner(value);
  SceneObj::SetAttr(index, value);
  switch (index) {
    case CREATURE_MAX_HP_L:
    case CREATURE_MAX_HP_H: return UpdateHpBoardPercent();
    case CREATURE_COLOR: return SetModelColor(Word(value));
    case CREATURE_MOVE_SPEED: return SetMoveSpeed(value);
    default: return;
  }
}

// Also refreshes hp_, which IsRealDead reads. If the record is changed in some way other than
// SetHp, IsRealDead sees it only after a call of this.
int64_t Character::GetHp() const { return hp_ = RoleData::GetHp(GetVo().attr); }

int64_t Character::GetMaxHp() const { return RoleData::GetMaxHp(GetVo().attr); }

void Character::SetHp(int64_t hp) {
  hp = std::max<int64_t>(hp, 0);
  // Read before the record is overwritten, since the heal text and the event both need the old
  // value.
  const int64_t old_hp = GetHp();
  // A loss is shown by the message of the hit.
  if (hp > old_hp) {
    // The amount is old minus new, so a heal is negative: 30 to 80 gives -50. An old value below
    // zero counts as 0, which keeps it from swelling the number.
    FightTextMgr::OnChangeHp(GetRealPos() + Vec2(0, height_), std::max<int64_t>(old_hp, 0) - hp, FightText::kHeal,
                             IsMainRole());
  }
  GetVo().attr.SetWide(OBJ_ATTR::CREATURE_HP_L, hp);
  hp_ = hp;
  // Both halves are dropped so that the next pair starts afresh. A leftover half would join with
  // the first half of a later change.
  new_hp_low_ = new_hp_high_ = std::nullopt;
  UpdateHpBoardPercent();

  // Listeners are told last, when the record, hp_ and the bar already agree on the new value.
  if (!IsMainRole()) return;
  RoleData::Instance().DispatchEvent(RoleData::ATTR_CHANGE(OBJ_ATTR::CREATURE_HP_L),
                                     {.key = OBJ_ATTR::CREATURE_HP_L, .value = hp, .old_value = old_hp});
}

void Character::SetMaxHp(int64_t) { UpdateHpBoardPercent(); }

void Character::SetInner(double inner) {
  // Calls the base version by name. Character::SetAttr sends this attribute back to SetInner, so
  // calling that would never end.
  SceneObj::SetAttr(OBJ_ATTR::ACTOR_INNER, inner);
  UpdateInnerBoardPercent();
}

void Character::SetMaxInner(double max_inner) {
  SceneObj::SetAttr(OBJ_ATTR::ACTOR_MAX_INNER, max_inner);
  UpdateInnerBoardPercent();
}

void Character::SetNameColor(uint32_t color, int /*state*/) { GetVo().name_color = color; }

// --- The bar

void Character::SetHpBoardVisible(bool visible) {
  // The bar is made when first shown; hiding one that never was makes nothing. It must exist
  // before the two updates, which do nothing without it.
  if (visible && !hpmp_board_) {
    hpmp_board_ = std::make_unique<HpMpBoard>();
    UpdateHpBoardPercent();
    UpdateInnerBoardPercent();
    GetModel().AttachNode(hpmp_board_->GetRootNode(), Vec2(0, GetFixedHeight() + kHpBoardLift), GRQ_SCENE_OBJ_HP,
                          InnerLayerType::HpBoard);
  }
  if (hpmp_board_) hpmp_board_->SetVisible(visible);
}

// Changes that come before there is a bar are not lost, because SetHpBoardVisible fills it from
// the record when it makes it.
void Character::UpdateHpBoardPercent() {
  if (hpmp_board_) hpmp_board_->SetHpPercent(Fraction(GetHp(), GetMaxHp()));
}

void Character::UpdateInnerBoardPercent() {
  if (hpmp_board_) hpmp_board_->SetInnerPercent(Fraction(GetInner(), GetMaxInner()));
}

void Character::SetHeight(float height) {
  SceneObj::SetHeight(height);
  if (hpmp_board_) hpmp_board_->SetHeight(GetFixedHeight() + kHpBoardLift);
}

// --- Fights and taps

void Character::EnterFight() {
  // 0 means not in a fight. Further hits only push the end time back, and the bar is refreshed
  // again only after LeaveFightState has put the 0 back.
  const bool is_first = fight_state_end_time_ == 0;
  fight_state_end_time_ = NOW_TIME + COMMON_CONSTS::FIGHT_STATE_TIME;
  if (is_first) UpdateHpBoardVisible();
}

void Character::LeaveFightState() {
  // Cleared before the refresh, so that an override of UpdateHpBoardVisible that asks IsFightState
  // gets the new answer.
  fight_state_end_time_ = 0;
  UpdateHpBoardVisible();
}

bool Character::IsFightState() const { return fight_state_end_time_ > NOW_TIME; }

void Character::OnClick() {
  is_select_ = true;
  UpdateHpBoardVisible();
}

void Character::CancelSelect() {
  SceneObj::CancelSelect();
  is_select_ = false;
  UpdateHpBoardVisible();
}

// --- Buffs and zones

void Character::AddBuff(const BuffInfo& buff) {
  auto& buffs = GetVo().buff_list;
  if (const auto old = std::ranges::find_if(buffs, SameBuff(buff.buff_type, buff.buff_group)); old != buffs.end()) {
    *old = buff;
    // No shadow check is needed: the type and group are those of the old buff, so HasBuffByGroup
    // answers as before.
    return;
  }
  buffs.push_back(buff);
  CheckShadow();
}

// A buff that is not in the list is ignored, not added.
void Character::UpdateBuff(const BuffInfo& buff) {
  auto& buffs = GetVo().buff_list;
  const auto old = std::ranges::find_if(buffs, SameBuff(buff.buff_type, buff.buff_group));
  if (old != buffs.end()) old->buff_time = buff.buff_time;
}

void Character::DelBuff(GAME_ATTRIBUTE_TYPE type, int group) {
  std::erase_if(GetVo().buff_list, SameBuff(type, group));
  CheckShadow();
}

// Takes the buffs of this type in every group, where DelBuff takes a single pair.
void Character::DelBuffByType(GAME_ATTRIBUTE_TYPE type) {
  std::erase_if(GetVo().buff_list, [type](const BuffInfo& buff) { return buff.buff_type == type; });
  CheckShadow();
}

bool Character::HasBuffByGroup(int group) const {
  return FindBy(GetVo().buff_list, &BuffInfo::buff_group, group) != nullptr;
}

void Character::CheckShadow() {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  if (!map || !IsNeedCheckShadow()) return;
  // Zone and hiding buff are weighed together, so losing the buff inside a shadow zone keeps the
  // shadow. A tile without zone information counts as zone 0.
  ShadowChange(map->getZoneInfo(GetLogicPos()).value_or(0) >= ZoneType::ShadowBegin ||
               HasBuffByGroup(BUFF_GROUP::HIDE));
}

bool Character::IsInSafeArea() const {
  const GameMap* map = HandleGameMapHandler().GetGameMap();
  return map && map->getZones().isSafe(GetLogicPos());
}

// --- Effects

Character::FacedEffect Character::GetFacedEffect(int effect_id) const {
  // From DirEffectBegin on, an effect has one drawing for each direction, numbered upwards from
  // its id: direction 3 uses effect_id + 3. Lower ids look the same from all sides.
  if (effect_id < ResPath::DirEffectBegin) return {effect_id, false};
  const auto [dir, flip] = GetResDirNumAndFlipFlag();
  return {effect_id + dir, flip};
}

void Character::AddEffect(int effect_id, int effect_type, uint32_t remain_time) {
  if (effect_id == 0) return Log("AddEffect error");
  // The old sprite has to leave the model before its map entry is overwritten, or it would stay
  // attached with no way to find it. DropEffect leaves the record's list alone, which RemoveEffect
  // would not.
  DropEffect(effect_id, effect_type);

  const bool is_underfoot = effect_type == EffectType::FootContinue;
  // A continuing type with no time left also plays once, and then removes itself through on_stop.
  const bool loops = IsContinuingEffect(effect_type) && remain_time > 0;
  std::function<void()> on_stop;
  if (!loops) on_stop = [=, this] { RemoveEffect(effect_id, effect_type); };

  const FacedEffect effect = GetFacedEffect(effect_id);
  auto sprite = RenderUnit::CreateAnimSprite(ResPath::GetEffectAnimPath(effect.id), FrameTime::Effect,
                                             loops ? COMMON_CONSTS::MAX_LOOPS : 1, effect.flip, std::move(on_stop));
  GetModel().AttachNode(sprite, {}, GRQ_SCENE_OBJ,
                        is_underfoot ? InnerLayerType::BuffEffectDown : InnerLayerType::BuffEffectUp);
  // The key is the id that was asked for, not the faced one, so that RemoveEffect finds it
  // whichever way the character has turned since.
  effect_list_[{effect_id, effect_type}] = std::move(sprite);
  UpdateHutiBuffLayerId();
}

void Character::RemoveEffect(int effect_id, int effect_type) {
  DropEffect(effect_id, effect_type);
  // Before the first update it may still be waiting in the record, and the main role's stays there.
  std::erase_if(GetVo().effect_list, [&](const EffectInfo& effect) {
    return effect.effect_id == effect_id && effect.effect_type == effect_type;
  });
}

void Character::DropEffect(int effect_id, int effect_type) {
  // The extracted entry keeps the sprite alive until it has left its parent. A pair that is not
  // there gives an empty entry, and nothing happens.
  if (const auto entry = effect_list_.extract({effect_id, effect_type})) entry.mapped()->removeFromParent();
}

std::shared_ptr<AnimateSprite> Character::GetEffectNodeByIdAndType(int effect_id, int effect_type) const {
  const auto found = effect_list_.find({effect_id, effect_type});
  return found == effect_list_.end() ? nullptr : found->second;
}

void Character::UpdateHutiBuffLayerId() {
  // Does nothing unless the aura is on. Its layer depends on the facing, so it has to be set again
  // after a turn as well as after AddEffect.
  if (const auto aura = GetEffectNodeByIdAndType(kHutiEffect, EffectType::Continue))
    aura->setLocalZOrder(GetDirNumber() == GameMath::DirUp ? InnerLayerType::HuTiBuff : InnerLayerType::BuffEffectUp);
}

// --- Texts

void Character::CreateTalkData(std::string content) {
  // The height is taken once, when the first line is spoken.
  if (!talk_) talk_ = std::make_unique<TalkBubble>(GetModel(), GetFixedHeight());
  talk_->Say(std::move(content));
}

void Character::FloatingAttrTxt(int attr_type) {
  // Hit types without an entry, or with an empty word, show nothing and do not create the stack.
  const FightText::Info* info = FindIn(FightText::TXT_INFO, attr_type);
  if (!info || info->word.empty()) return;
  if (!float_attr_texts_) float_attr_texts_ = std::make_unique<FloatingAttrTexts>(GetModel());
  float_attr_texts_->Add(info->word);
}

}  // namespace tavo
