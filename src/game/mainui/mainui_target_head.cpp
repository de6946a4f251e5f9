// The head bar's second piece: the head of the selected role or boss beside the player's own.
#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "config/client_global_cfg.h"
#include "config/cross_boss_cfg.h"
#include "config/fuben_cfg.h"
#include "config/mainui_cfg.h"
#include "engine/widgets/x_rich_text.h"
#include "game/common/auto_play.h"
#include "game/common/common_data_manager.h"
#include "game/common/common_strings.h"
#include "game/common/events/object_event_type.h"
#include "game/common/events/other_event_type.h"
#include "game/common/events/scene_event_type.h"
#include "game/common/hud_heads.h"
#include "game/common/res_path.h"
#include "game/item/base_cell.h"
#include "game/item/item_data.h"
#include "game/mainui/mainui_ctrl.h"
#include "game/mainui/mainui_data.h"
#include "game/mainui/mainui_head_bar.h"
#include "game/mainui/mainui_strings.h"
#include "game/role/role_data.h"
#include "game/scene/monster.h"
#include "game/scene/role.h"
#include "game/scene/scene.h"
#include "game/widgets/role_head_cell.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/number_bar.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"
#include "protocolcommon/scene_enums.h"

namespace tavo {
namespace {

// Both heads and the shield layer over the boss head share this size, so their children use the
// same coordinates.
constexpr Size kTargetSize = {300, 120};
constexpr Vec2 kOtherRoleAt = {100, -5};
constexpr Size kBarSize = {230, 16};
constexpr int kRewardCells = 6;
constexpr float kRewardCellScale = 0.42f;
// The boss's name and owner: from the portrait's right to the frame's edge.
constexpr float kOwnerLeft = 75;
constexpr float kOwnerWidth = 220;
constexpr float kOwnerLayoutWidth = 600;

// Takes the number of whole layers left beneath the one being drained and gives the picture's
// number. Picture 1 is kept for the last layer, and the layers above it cycle through 2 to 5: 1
// gives 2, 3 gives 4, 4 gives 5, and 5 gives 2 again.
int HpColour(int64_t layer) {
  if (layer <= 0) return 1;
  const int64_t rest = layer % 4;
  return rest == 0 ? 5 : static_cast<int>(rest) + 1;
}

std::shared_ptr<XLoadingBar> Bar(const std::string& picture, Vec2 at) {
  auto bar = XUI::CreateLoadingBar(at, ResPath::GetMainui(picture), {}, kBarSize);
  bar->setPercent(100);
  return bar;
}

std::shared_ptr<XText> Label(Vec2 at, Size box, int size, Color3B color, TextHAlignment align = TextHAlignment::Left) {
  auto text = XUI::CreateText(at, box, align, "", size, color, TextVAlignment::Center);
  text->enableOutline();
  return text;
}

}  // namespace

// Builds the head once, hidden. ShowOtherRoleHead fills it later through the names given here, so
// a name changed here must change there and in the HP and MP setters too.
void MainuiHeadBar::InitOtherRoleHead() {
  mt_layout_otherrole_ =
      MainuiMultiLayout::CreateMultiLayout(kOtherRoleAt, XUI::LEFT_BOTTOM, kTargetSize, mt_layout_target_);
  mt_layout_otherrole_.setVisible(false);
  const auto texture = mt_layout_otherrole_.TextureLayout();
  const auto text = mt_layout_otherrole_.TextLayout();
  mt_layout_otherrole_.BgLayout()->addChild(XUI::CreateImageView({150, 60}, ResPath::GetMainui("otherrole_head_bg")));
  auto close = XUI::CreateButton({285, 100}, ResPath::GetMainui("btn_close"));
  AddName("btn_close_target", close);
  XUI::AddClickEventListener(close, [this] {
    // BE_SELECT passes its object by reference, so an empty selection can't come through it. The
    // button therefore clears the head itself before it clears the selection of AutoPlay.
    OnSelectObj(nullptr);
    AutoPlay::Select(nullptr, SelectSource::Select);
  });
  texture->addChild(close);
  otherrole_head_ = std::make_unique<RoleHeadCell>();
  // As on the boss head, the portrait stands high enough that the level below it keeps off the frame's bottom edge.
  otherrole_head_->SetPosition({40, 64});
  otherrole_head_->SetScale(1.5f);
  texture->addChild(otherrole_head_->GetView());
  AddName("otherrole_hpbar", texture->addChild(Bar("loading_hp", {190, 62})));
  AddName("otherrole_mpbar", texture->addChild(Bar("loading_mp", {190, 40})));
  AddName("otherrole_text_hp", text->addChild(Label({190, 62}, {230, 20}, 20, COLOR3B::WHITE, TextHAlignment::Center)));
  AddName("otherrole_text_mp", text->addChild(Label({190, 40}, {230, 20}, 20, COLOR3B::WHITE, TextHAlignment::Center)));
  AddName("text_otherrole_level",
          text->addChild(Label({40, 18}, {60, 22}, 20, COLOR3B::YELLOW, TextHAlignment::Center)));
  AddName("text_otherrole_name", text->addChild(Label({190, 90}, {230, 28}, 24, COLOR3B::WHITE)));
}

// Builds the boss head, hidden, and then binds the events that drive both heads. ShowMonsterHead,
// SetMonsterHP and SetMonsterShield find the nodes by the names given here.
void MainuiHeadBar::InitMonsterHead() {
  mt_layout_monster_ =
      MainuiMultiLayout::CreateMultiLayout({100, -10}, XUI::LEFT_BOTTOM, kTargetSize, mt_layout_target_);
  mt_layout_monster_.setVisible(false);
  const auto texture = mt_layout_monster_.TextureLayout();
  const auto text = mt_layout_monster_.TextLayout();
  mt_layout_monster_.BgLayout()->addChild(XUI::CreateImageView({150, 60}, ResPath::GetMainui("monster_hp_bg")));
  // Two bars lie on the same spot: this one, at order 1, shows the colour of the next layer where
  // the front bar, at order 2, has drained.
  AddName("monster_hp_per_bg", texture->addChild(Bar("monster_hp_bar_1", {190, 62}), 1));
  AddName("monster_hpbar", texture->addChild(Bar("monster_hp_bar_1", {190, 62}), 2));
  AddName("monster_hpbar_count", text->addChild(XUI::CreateRichText({250, 82}, {60, 20})));
  // The portrait stands high enough that the level below it keeps clear of the frame's bottom edge.
  texture->addChild(XUI::CreateImageView({40, 64}, ResPath::GetMainui("monster_head")));
  // At the frame's right edge, clear of the sixth reward cell.
  auto reward = XUI::CreateButton({312, 30}, ResPath::GetMainui("btn_boss_reward"));
  AddName("btn_monster_reward", reward);
  reward->setScale(1.2f);
  XUI::AddClickEventListener(reward, [this] { OnClickMonsterReward(); });
  texture->addChild(reward);
  AddName("text_monster_level", text->addChild(Label({40, 18}, {60, 22}, 20, COLOR3B::YELLOW, TextHAlignment::Center)));
  SetText("text_monster_level", "99");
  // One line from the portrait's right to the frame's edge: laid out wide, and shrunk to fit when a long owner would
  // wrap it into the bar below.
  auto owner = XUI::CreateRichText({}, {kOwnerLayoutWidth, 24});
  AddName("text_monster_owner", owner);
  // Anchored at its left edge, so that when SetOwnerLine scales the line down it shrinks towards
  // the portrait and its start stays in place.
  owner->setAnchorPoint({0, 0.5f});
  owner->setPosition({kOwnerLeft, 98});
  text->addChild(owner);
  // Under the portrait, as the player's own tokens stand under the own head.
  auto card = XUI::CreateImageView({30, -16}, ResPath::GetMainui("tumo"));
  AddName("tumo_card", card);
  card->setVisible(false);
  texture->addChild(card);
  // The number is a child of the card, so showing or hiding the card takes the number with it.
  auto tumo_num = Label({20, 0}, {60, 22}, 20, COLOR3B::YELLOW);
  tumo_num->setAnchorPoint({0, 0.5f});
  tumo_num->setPosition({card->getContentSize().width, card->getContentSize().height / 2});
  AddName("tumo_num", card->addChild(tumo_num));
  // The shield lies inside the boss head's layout and hides with it. Its own visibility only tells
  // whether this boss has a shield.
  mt_layout_monster_shield_ =
      MainuiMultiLayout::CreateMultiLayout({}, XUI::LEFT_BOTTOM, kTargetSize, mt_layout_monster_, 50);
  mt_layout_monster_shield_.setVisible(false);
  AddName("shield_progress", mt_layout_monster_shield_.TextureLayout()->addChild(
                                 XUI::CreateLoadingBar({190, 44}, ResPath::GetMainui("prog_mainui_01"),
                                                       ResPath::GetMainui("prog_bg_mainui_01"), Size{230, 10})));
  // The row's top stands 2 px under the HP bar's foot, so that the bar covers no cell.
  const float bar_foot = 62 - kBarSize.height / 2;
  // The cells start at x 95 and step by 35, so the sixth stands at 270. With the bar's foot at 62
  // - 8 = 54, their tops come to 52 whatever the cell's own height is.
  for (int i = 0; i < kRewardCells; ++i) {
    auto& cell = monster_rewwad_t_.emplace_back(std::make_unique<BaseCell>());
    cell->SetScale(kRewardCellScale);
    const float cell_height = cell->GetView()->getContentSize().height * kRewardCellScale;
    cell->SetPosition({95.f + 35 * i, bar_foot - 2 - cell_height});
    cell->SetVisible(false);
    AddName("monster_reward_" + std::to_string(i + 1), texture->addChild(cell->GetView()));
  }

  // Both heads follow the selection, and the boss's owner.
  Bind(ObjectEventType::BE_SELECT, [this](SceneObj& obj, SelectSource) { OnSelectObj(&obj); });
  // Only the object on show clears the head. A boss that dies and is then deleted clears it once,
  // as the first event has already set the stored id to 0.
  const auto forget = [this](SceneObj& obj) {
    if (obj.GetObjId() == target_obj_id_) OnSelectObj(nullptr);
  };
  Bind(ObjectEventType::OBJ_DEAD, forget);
  Bind(ObjectEventType::OBJ_DELETE, forget);
  // The event's value is dropped: the handler reads the attributes from the object again, because
  // a bar needs both the current and the maximum value.
  Bind(ObjectEventType::OBJ_ATTR_CHANGE, [this](SceneObj& obj, OBJ_ATTR key, double) { OnObjAttrChange(obj, key); });
  Bind(ObjectEventType::OBJ_ASCRIPTION_CHANGE,
       [this](SceneObj& obj, int64_t role_id) { OnAscriptionChange(obj, role_id); });
  Bind(SceneEventType::SCENE_CHANGE_COMPLETE, [this](int, int) { OnHeadbarSceneChangeComplete(); });
}

// Only the id is kept, never a pointer, so the object is looked up afresh at each call and a
// target that has left the scene is not held on to. Callers must expect null.
SceneObj* MainuiHeadBar::GetTargetObj() const {
  return target_obj_id_ ? Scene::Instance().GetObjectByObjId(target_obj_id_) : nullptr;
}

void MainuiHeadBar::HideTargetHeads() {
  mt_layout_otherrole_.setVisible(false);
  mt_layout_monster_.setVisible(false);
}

// The one place that switches between the two heads. A role gets the role head and a boss the boss
// head; null and every other object, an ordinary monster included, hide both.
void MainuiHeadBar::OnSelectObj(SceneObj* obj) {
  const ObjId id = obj ? obj->GetObjId() : 0;
  // Selecting the shown target again changes nothing, which also keeps the owner that
  // ShowMonsterHead would reset. Null with id 0 still goes on while target_shown_ is true:
  // clearing a target in a dungeon leaves that flag set and fires no event, so the null selection
  // after the role has left must get through to fire it.
  if (id == target_obj_id_ && (obj || !target_shown_)) return;
  const auto* monster = dynamic_cast<Monster*>(obj);
  if (obj && obj->IsRole()) {
    mt_layout_monster_.setVisible(false);
    target_obj_id_ = id;
    ShowOtherRoleHead(*obj);
  } else if (monster && monster->IsBoss()) {
    mt_layout_otherrole_.setVisible(false);
    target_obj_id_ = id;
    ShowMonsterHead(*obj);
  } else {
    HideTargetHeads();
    // A head that went inside a dungeon is forgotten too, so that selecting it again shows it. The rows of icons stay
    // folded there, and unfold when the role leaves.
    target_obj_id_ = 0;
    if (Scene::Instance().GetFuBenId() != 0) return;
    target_shown_ = false;
    Fire(OtherEventType::TARGET_HEAD_CHANGE, false, std::nullopt);
    return;
  }
  // Fired for each new target, also when one head replaces another, so listeners can get true
  // several times before a false.
  target_shown_ = true;
  Fire(OtherEventType::TARGET_HEAD_CHANGE, true, std::nullopt);
}

// Clears the target of the old scene first. This is also the call that sends the delayed
// TARGET_HEAD_CHANGE once the role stands outside a dungeon.
void MainuiHeadBar::OnHeadbarSceneChangeComplete() {
  OnSelectObj(nullptr);
  const int scene_id = Scene::Instance().GetSceneId();
  const bool arena = scene_id == JingjiChangSceneId || scene_id == BinghuoSceneId;
  // In the two arena scenes the role head moves down to y 120 - 200 = -80. Every other scene puts
  // it back, so the place never carries over.
  mt_layout_otherrole_.setPosition(arena ? Vec2{110, kTargetSize.height - 200} : kOtherRoleAt);
  // The team dungeon plays in the team mode, which its scenes force without a request.
  const int fuben_id = Scene::Instance().GetFuBenId();
  if (fuben_id == 0) return;
  const auto dungeons = FindConfig(ZuDuiFuBenCfg);
  // Mode 1 is the team mode in AttackModeText.
  if (dungeons && fuben_id == dungeons->team.fubenId) SetAttackMode(1);
}

void MainuiHeadBar::ShowOtherRoleHead(SceneObj& obj) {
  mt_layout_otherrole_.setVisible(true);
  const auto* role = dynamic_cast<const Role*>(&obj);
  SetText("text_otherrole_name", obj.GetName());
  SetText("text_otherrole_level", std::to_string(obj.GetAttr(OBJ_ATTR::CREATURE_LEVEL)));
  // An object that IsRole accepts but that is no Role still gets a portrait, with role id 0 and no
  // guild name.
  otherrole_head_->SetRoleInfo({.role_id = role ? role->GetVo().role_id : 0,
                                .role_name = obj.GetName(),
                                .role_profession = static_cast<int>(obj.GetAttr(OBJ_ATTR::ACTOR_PROF)),
                                .is_online = true,
                                .sex = static_cast<int>(obj.GetAttr(OBJ_ATTR::ACTOR_SEX)),
                                .society_name = role ? std::optional(role->GetVo().guild_name) : std::nullopt});
  const auto* character = dynamic_cast<const Character*>(&obj);
  if (!character) return;
  SetOtherRoleHP(character->GetHp(), character->GetMaxHp());
  SetOtherRoleMp(obj.GetAttr(OBJ_ATTR::CREATURE_MP), obj.GetAttr(OBJ_ATTR::CREATURE_MAX_MP));
}

// A maximum of zero or less can't be divided by, so the bar and the text keep what they show.
void MainuiHeadBar::SetOtherRoleHP(int64_t hp, int64_t max) {
  if (max <= 0) return;
  Get<XLoadingBar>("otherrole_hpbar")->setPercent(100.0 * static_cast<double>(hp) / static_cast<double>(max));
  SetText("otherrole_text_hp", std::to_string(hp) + "/" + std::to_string(max));
}

void MainuiHeadBar::SetOtherRoleMp(int64_t mp, int64_t max) {
  if (max <= 0) return;
  Get<XLoadingBar>("otherrole_mpbar")->setPercent(100.0 * static_cast<double>(mp) / static_cast<double>(max));
  SetText("otherrole_text_mp", std::to_string(mp) + "/" + std::to_string(max));
}

// The caller must have checked that the object is a Monster, as OnSelectObj does, because the cast
// here is unchecked.
void MainuiHeadBar::ShowMonsterHead(SceneObj& obj) {
  auto& monster = static_cast<Monster&>(obj);
  mt_layout_monster_.setVisible(true);
  // The owner comes with the boss's next change of owner; until then a newly shown boss has none.
  asc_role_id_ = 0;
  asc_role_name_.clear();
  SetOwnerLine(RichTextUtil::Plain(obj.GetName()));
  SetText("text_monster_level", std::to_string(obj.GetAttr(OBJ_ATTR::CREATURE_LEVEL)));
  SetMonsterHP(monster.GetHp(), monster.GetMaxHp());
  SetMonsterShield(obj);
  // The devil tokens that a kill of a cross-server boss takes.
  std::optional<int64_t> tokens;
  // Only the first cost of the row is read. A monster without a row or without costs hides the
  // card, while a cost with no count shows as 0.
  if (const auto costs = FindConfig(MonDieConsumes)) {
    const auto found = costs->find(monster.GetMonsterId());
    if (found != costs->end() && !found->second.consumes.empty())
      tokens = found->second.consumes.front().count.value_or(0);
  }
  SetShown("tumo_card", tokens.has_value());
  if (tokens) SetText("tumo_num", " ×" + std::to_string(*tokens));
  const AdvanceMonsterRow* awards = MainuiData::GetMonsterRewardCfg(monster.GetMonsterId());
  // The rewards are listed by profession, and the player's own one picks the list, not the
  // owner's.
  const auto prof = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_PROF));
  const std::vector<Award>* list = nullptr;
  if (awards) {
    if (const auto found = awards->awards.find(prof); found != awards->awards.end()) list = &found->second;
  }
  // Runs over the cells, not the list: cells past the list's end are hidden, which clears those of
  // the boss shown before, and rewards past the sixth are left out.
  for (size_t i = 0; i < monster_rewwad_t_.size(); ++i) {
    const bool shown = list && i < list->size();
    monster_rewwad_t_[i]->SetVisible(shown);
    if (shown) monster_rewwad_t_[i]->SetAward((*list)[i]);
  }
  SetShown("btn_monster_reward", HudHeads::AwardPreviewOf(monster.GetMonsterId()).has_value());
}

// The rewards of the boss that is shown, with its owner.
void MainuiHeadBar::OnClickMonsterReward() {
  const auto* monster = dynamic_cast<Monster*>(GetTargetObj());
  if (!monster) return;
  // The preview is asked for again at the tap and given the owner known at that moment: id 0 and
  // an empty name until an owner change has come.
  if (const std::optional<HudHeads::Preview> preview = HudHeads::AwardPreviewOf(monster->GetMonsterId()))
    (*preview)(asc_role_id_, asc_role_name_);
}

// Draws a large HP as stacked layers. With layers of 5000000, a maximum of 12000000 and 7000000
// left, one whole layer lies beneath, so the front bar shows 2000000 / 5000000 = 40% and the count
// 2. At 0 HP nothing is redrawn; the death event hides the head.
void MainuiHeadBar::SetMonsterHP(int64_t hp, int64_t max) {
  if (max <= 0 || hp == 0) return;
  int64_t layer = Config(CLIENT_GAME_GLOBAL_CFG).monster_one_hp_max;
  if (layer <= 0) layer = 5000000;
  const int64_t full = max / layer;
  const int64_t cur = hp / layer;
  // The topmost layer may be a partial one and is measured against its own size: at 11000000 of
  // 12000000 the bar shows 1000000 / 2000000 = 50%, not 20%.
  const int64_t top = full == cur ? max % layer : layer;
  const auto bar = Get<XLoadingBar>("monster_hpbar");
  bar->loadTexture(ResPath::GetMainui("monster_hp_bar_" + std::to_string(HpColour(cur))));
  // At full HP, a maximum that is an exact multiple of the layer leaves a top of 0; the bar then
  // shows full instead of dividing by zero.
  bar->setPercent(top > 0 ? 100.0 * static_cast<double>(hp % layer) / static_cast<double>(top) : 100);
  CommonDataManager::SetUiLabelAtlasImage(
      std::to_string(cur + 1), *Get<XRichText>("monster_hpbar_count"),
      {.prefix = "num_11_", .folder = "mainui", .lead = ResPath::GetMainui("num_11_10")});
  const auto back = Get<XLoadingBar>("monster_hp_per_bg");
  // Colour 1 means the last layer, with nothing beneath it to show, so the back bar goes.
  back->setVisible(HpColour(cur) > 1);
  if (HpColour(cur) > 1) back->loadTexture(ResPath::GetMainui("monster_hp_bar_" + std::to_string(HpColour(cur - 1))));
}

// A value of -1 means that the boss has no shield, and hides the bar. A value of 0 keeps the bar
// on show, empty.
void MainuiHeadBar::SetMonsterShield(SceneObj& obj) {
  const auto* monster = dynamic_cast<const Monster*>(&obj);
  if (!monster) return;
  const int64_t value = monster->GetShieldVal();
  mt_layout_monster_shield_.setVisible(value != -1);
  if (value == -1) return;
  const int64_t max = monster->GetMaxShieldVal();
  Get<XLoadingBar>("shield_progress")
      ->setPercent(max > 0 ? 100.0 * static_cast<double>(value) / static_cast<double>(max) : 0);
}

void MainuiHeadBar::OnObjAttrChange(SceneObj& obj, OBJ_ATTR key) {
  if (obj.GetObjId() != target_obj_id_) return;
  const auto* character = dynamic_cast<const Character*>(&obj);
  switch (key) {
    // HP and its maximum each come as two halves with their own keys. A change of either half
    // redraws the bar from the whole numbers.
    case OBJ_ATTR::CREATURE_HP_L:
    case OBJ_ATTR::CREATURE_HP_H:
    case OBJ_ATTR::CREATURE_MAX_HP_L:
    case OBJ_ATTR::CREATURE_MAX_HP_H:
      if (!character) return;
      if (obj.IsRole()) return SetOtherRoleHP(character->GetHp(), character->GetMaxHp());
      return SetMonsterHP(character->GetHp(), character->GetMaxHp());
    case OBJ_ATTR::CREATURE_MP:
    case OBJ_ATTR::CREATURE_MAX_MP:
      if (obj.IsRole()) SetOtherRoleMp(obj.GetAttr(OBJ_ATTR::CREATURE_MP), obj.GetAttr(OBJ_ATTR::CREATURE_MAX_MP));
      return;
    // A change of this attribute redraws the shield from the monster's own getters. For a role it
    // does nothing, as SetMonsterShield leaves when its cast fails.
    case OBJ_ATTR::ACTOR_EQUIP_WEIGHT: return SetMonsterShield(obj);
    default: return;
  }
}

void MainuiHeadBar::SetOwnerLine(const std::string& markup) {
  const auto owner = FindNode<XRichText>("text_monster_owner");
  if (!owner) return;
  // The width must go back to the wide layout before the text is set: the last call narrowed it to
  // its own text, and a longer line would wrap there and be measured wrongly.
  owner->setContentWH(kOwnerLayoutWidth, 24);
  SetRichText("text_monster_owner", markup, 20, COLOR3B::ORANGE);
  const float width = std::max(owner->getInnerContainerSize().width, 1.f);
  owner->setContentWH(width, 24);
  owner->setScale(width > kOwnerWidth ? kOwnerWidth / width : 1.f);
}

// Keeps the owner's id and name for OnClickMonsterReward as well as drawing them. An empty name
// means no owner, and the line falls back to the boss's name alone.
void MainuiHeadBar::OnAscriptionChange(SceneObj& obj, int64_t role_id) {
  auto* monster = dynamic_cast<Monster*>(&obj);
  if (!monster || obj.GetObjId() != target_obj_id_) return;
  const std::string& owner = monster->GetVo().ascription;
  const std::string boss = RichTextUtil::Plain(obj.GetName());
  // SetOwnerLine reads its text as markup, so both names go through Plain before they join the
  // coloured pattern.
  SetOwnerLine(owner.empty() ? boss : Format(Language::Mainui::HeadBossName, boss, RichTextUtil::Plain(owner)));
  asc_role_id_ = static_cast<uint32_t>(role_id);
  asc_role_name_ = owner;
}

std::string MainuiHeadBar::FormatMonsterVal(int64_t value) { return CommonDataManager::FormatMonsterVal(value); }

}  // namespace tavo
