/*
 * Drives two display windows. The skill window asks TipHub for the rows of a suit and the tier
 * reached, works out which skill and level to show, fills the texts and the icon, and then starts
 * a looping demonstration on sprites created at load. The equipment window looks up the model
 * entry of its item and plays that animation, or stays empty. The skill window's setter just
 * stores its arguments, so a flush has to follow it, while the equipment window's setter flushes
 * by itself.
 */
#include "game/tip/special_tips.h"

#include <array>

#include "base/direction.h"
#include "base/format.h"
#include "base/lookup.h"
#include "config/skill_cfg.h"
#include "config/tip_cfg.h"
#include "core/figure_types.h"
#include "core/frame_time.h"
#include "core/render_unit.h"
#include "engine/animate_sprite.h"
#include "engine/widgets/x_image.h"
#include "game/common/common_consts.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/common/tip_hub.h"
#include "game/item/item_data.h"
#include "game/role/role_data.h"
#include "game/role/role_strings.h"
#include "game/tip/tip_model.h"
#include "gameui/xui.h"
#include "manager/config_manager.h"

namespace tavo {
namespace {

constexpr int kRings = 10;
// Four places at the bottom, two at the sides and four at the top, which leaves the middle free
// for the role. The order matters for drawing, see LoadCallBack.
constexpr std::array<Vec2, kRings> kRingPlaces = {{{147, 124},
                                                   {200, 124},
                                                   {253, 124},
                                                   {307, 124},
                                                   {147, 184},
                                                   {307, 184},
                                                   {147, 244},
                                                   {200, 244},
                                                   {253, 244},
                                                   {307, 244}}};
constexpr int kStandSkill = 122;
constexpr int kRingSkill = 123;
constexpr int kStandEffect = 108;
constexpr int kRingEffect = 109;
constexpr int kDemoUiEffect = 20;
constexpr char kAttack1[] = "atk1";

std::shared_ptr<XImage> Painting(const std::string& path, Vec2 at, float scale) {
  const auto image = XUI::CreateImageViewLater(at, path);
  image->setScale(scale);
  return image;
}

}  // namespace

// --- SkillSpecialTip

struct SkillSpecialTip::Ui {
  std::shared_ptr<XImage> skill_image;
  std::shared_ptr<XImage> role_image;
  std::shared_ptr<AnimateSprite> demo_role;
  std::shared_ptr<AnimateSprite> demo_effect;
  std::array<std::shared_ptr<AnimateSprite>, kRings> rings;
  // Created by FlushIcon for the first item that has a virtual skill, then reused.
  std::shared_ptr<XImage> icon;
};

SkillSpecialTip::SkillSpecialTip() : BaseView(ViewDef("SkillSpecialTip")) {
  config_tab_ = {{"rexue_chuanshi_ui_cfg", 7}};
  is_modal_ = true;
  is_any_click_close_ = true;
}

SkillSpecialTip::~SkillSpecialTip() = default;

void SkillSpecialTip::SetData(int suit_type, int equip_slot) {
  suit_type_ = suit_type;
  equip_slot_ = equip_slot;
}

void SkillSpecialTip::LoadCallBack() {
  const auto stage = Get("layout_play");
  // Cuts off whatever reaches past the stage, such as the enlarged ground.
  stage->setClippingEnabled(true);
  const Size size = stage->getContentSize();
  const Vec2 centre = {size.width / 2, size.height / 2 - 30};
  const auto ground = Painting(ResPath::GetPainting("foot_print_scene", true), {0, size.height / 2}, 1.5f);
  ground->setAnchorPoint({0, 0.5f});
  ground->setName("img_stage_bg");
  stage->addChild(ground, 0);
  ui_->skill_image = stage->addChild(Painting(ResPath::GetPainting("skill_show_1"), centre, 0.6f), 1);
  ui_->role_image = stage->addChild(Painting(ResPath::GetPainting("skill_role_atk"), centre, 0.75f), 100);
  ui_->demo_role = stage->addChild(RenderUnit::CreateEffect(std::nullopt), 9);
  ui_->demo_role->setPosition(centre);
  ui_->demo_role->setScale(0.75f);
  ui_->demo_role->setName("demo_role");
  ui_->demo_effect = stage->addChild(RenderUnit::CreateEffect(std::nullopt), 8);
  ui_->demo_effect->setPosition(centre);
  ui_->demo_effect->setScale(0.6f);
  ui_->demo_effect->setName("demo_effect");
  for (int ring = 0; ring < kRings; ++ring) {
    // The draw order falls from 11 for the first ring to 2 for the tenth, so a ring in a lower row
    // covers those of the rows above it.
    auto& sprite = ui_->rings[ring] = stage->addChild(RenderUnit::CreateEffect(std::nullopt), 12 - (ring + 1));
    sprite->setPosition(kRingPlaces[ring]);
    sprite->setScale(0.5f);
    sprite->setName(Format("ring_%d", ring + 1));
  }
}

void SkillSpecialTip::OnFlush(const FlushParams&) {
  const TipHub::TipSuitSkill suit = TipHub::SuitSkillOf(suit_type_, equip_slot_);
  const int reached = suit.reached;
  // Tiers count from 1 and rows from 0: tier 2 is rows[1]. With 0 reached, or a tier beyond the
  // rows, there is no current row.
  const SuitRow* current = reached >= 1 && reached <= std::ssize(suit.rows) ? &suit.rows[reached - 1] : nullptr;
  // Without a current row the first row's skill is shown as a preview, at level 0, which the code
  // below treats as not active. A suit without rows gives 0, and the flush ends with the window
  // unchanged.
  const int skill_id = current ? current->skillid : (suit.rows.empty() ? 0 : suit.rows.front().skillid);
  if (skill_id == 0) return;
  select_skill_id_ = skill_id;
  select_skill_lv_ = current ? current->skillLv : 0;

  SetImage("img_sign", ResPath::GetSkillIcon(select_skill_lv_ > 0 ? "img_had" : "sign_had"));
  const auto skill = FindSkill(ConfigManager::Instance(), skill_id);
  // A skill not yet active has level 0; its cooldown and description are then read from level 1,
  // while the title still says 0.
  const auto level = FindSkillLevel(ConfigManager::Instance(), skill_id, std::max(select_skill_lv_, 1));
  // The record counts in milliseconds. The floating divisor keeps fractions: 1500 becomes 1.5,
  // where whole numbers would give 1.
  const std::string cooldown =
      Format("%s%s", (level ? level->cooldownTime : 0) / 1000.0, Language::Common::TimeList::s);
  SetRichText("rich_1",
              Format("{color;%s;%s  Lv.%s}\n%s：{color;%s;%s}", "ffff00", skill ? skill->name : "", select_skill_lv_,
                     Language::Common::CDTime, "1eff00", cooldown),
              20);
  const bool active = select_skill_lv_ > 0;
  SetRichText("rich_2", Format("{color;%s;当前效果：}{color;%s;%s}", "ff7f00", active ? "1eff00" : "ff2828",
                               active ? Language::Role::HadActive : Language::Role::NotActive));
  const bool has_desc = level && level->desc;
  SetShown("rich_3", has_desc);
  if (has_desc) SetRichText("rich_3", *level->desc);

  // The index needs no + 1, because rows count from 0: at tier 2 of 3 this is rows[2], the third
  // tier. At the last tier there is no next row and its texts stay hidden.
  const SuitRow* next = reached < std::ssize(suit.rows) ? &suit.rows[reached] : nullptr;
  SetShown("rich_4", next != nullptr);
  // Hidden first, so that a description from an earlier flush does not remain when the next tier
  // has none.
  SetShown("rich_5", false);
  if (next) {
    // Counts the pieces that already meet the next tier: with tier 2 reached, gears of 3, 2 and 4
    // give 2. The text sets this against the number the next row asks for.
    const int count =
        static_cast<int>(std::ranges::count_if(suit.gears, [reached](int gear) { return gear >= reached + 1; }));
    SetRichText("rich_4", Format("{color;%s;下级效果：}{color;%s;传世神装%s阶(%s/%s)}", "ff7f00", "ff2828",
                                 next->suitId, count, next->count));
    const auto next_level = FindSkillLevel(ConfigManager::Instance(), next->skillid, std::max(next->skillLv, 1));
    if (next_level && next_level->desc) {
      SetShown("rich_5", true);
      SetRichText("rich_5", *next_level->desc);
    }
  }
  // These two come last because they read the skill id and level stored above.
  FlushIcon(suit.piece);
  PlayDemo();
}

void SkillSpecialTip::FlushIcon(int item_id) {
  const VirtualSkill* virtual_skill = FindIn(Config(VirtualSkillCfg), item_id);
  SetShown("layout_1", virtual_skill != nullptr);
  if (!virtual_skill) return;
  const auto frame = Get("layout_1");
  const std::string path = ResPath::GetSkillIcon(virtual_skill->icon);
  // The image is created once, in the middle of the frame; later items just change its texture.
  // The frame itself is hidden for an item without a virtual skill.
  if (!ui_->icon) {
    const Size size = frame->getContentSize();
    ui_->icon = frame->addChild(XUI::CreateImageView({size.width / 2, size.height / 2}, path), 3);
    ui_->icon->setName("img_skill_icon");
  } else {
    ui_->icon->loadTexture(path);
  }
  // Set on each pass that shows an icon, since the reused image would otherwise keep the grey
  // state of the skill before.
  ui_->icon->setGrey(select_skill_lv_ <= 0);
}

void SkillSpecialTip::PlayDemo() {
  // Everything is hidden or stopped before the new demonstration starts, because a flush can
  // change the skill. Rings left looping would otherwise play on over a skill that has none.
  ui_->skill_image->setVisible(false);
  ui_->role_image->setVisible(false);
  ui_->demo_effect->setVisible(false);
  ui_->demo_role->setVisible(true);
  ui_->demo_role->setStop();
  for (const auto& ring : ui_->rings) ring->setStop();

  const int model = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID));
  const auto play = [](AnimateSprite& sprite, const ResPath::Anim& anim, float frame_time) {
    sprite.setAnimate(anim.path, anim.name, COMMON_CONSTS::MAX_LOOPS, frame_time);
  };
  // Three demonstrations follow from the skill id. The stand skill shows a standing role with its
  // own effect, the ring skill an attack inside the ten rings without the central effect, and any
  // other skill an attack with the general effect.
  const bool stands = select_skill_id_ == kStandSkill;
  play(*ui_->demo_role, ResPath::GetRoleAnimPath(model, stands ? SceneObjState::Stand : kAttack1, GameMath::DirRight),
       stands ? FrameTime::Stand : FrameTime::Atk);
  if (select_skill_id_ == kRingSkill) {
    for (const auto& ring : ui_->rings) play(*ring, ResPath::GetEffectAnimPath(kRingEffect), FrameTime::Effect);
    return;
  }
  ui_->demo_effect->setVisible(true);
  play(*ui_->demo_effect,
       stands ? ResPath::GetEffectAnimPath(kStandEffect) : ResPath::GetEffectUiAnimPath(kDemoUiEffect),
       FrameTime::Effect);
}

// --- SpecialEquipTip

struct SpecialEquipTip::Ui {
  std::shared_ptr<AnimateSprite> model;
};

SpecialEquipTip::SpecialEquipTip() : BaseView(ViewDef("SpecialEquipTipShow")) {
  config_tab_ = {{"itemtip_ui_cfg", 18}};
  is_any_click_close_ = true;
  can_penetrate_ = true;  // the panel takes no touches: a tap on it closes it too
  // One below the item tips, so this window stays behind the tip it accompanies.
  zorder_ = COMMON_CONSTS::ZORDER_ITEM_TIPS - 1;
  root_node_off_pos_ = {-250, 0};
}

SpecialEquipTip::~SpecialEquipTip() = default;

void SpecialEquipTip::SetTipData(const ItemDataWrapper& data) {
  data_ = data;
  Flush();
}

void SpecialEquipTip::LoadCallBack() {
  const Placeholder& spot = Ph("ph_effect_tip");
  ui_->model = Get("layout_effect_tip")->addChild(RenderUnit::CreateEffect(std::nullopt), 999);
  ui_->model->setPosition({spot.x, spot.y + 5});
  ui_->model->setName("special_model");
}

void SpecialEquipTip::OnFlush(const FlushParams&) {
  // Cleared before the checks below, so that no item, an item without an entry or an unlisted
  // model type leaves nothing of the previous model on show.
  ui_->model->setStop();
  ui_->model->setVisible(false);
  if (!data_) return;
  const SpecialTip* model = FindSpecialTip(data_->item_id);
  if (!model) return;
  std::optional<ResPath::Anim> anim;
  float offset = 0;
  // The type decides both where the animation comes from and how far the model stands from the
  // placeholder by default: to the right for type 1, to the left for 2 and 3.
  switch (model->modleType) {
    case 1:
      anim = ResPath::GetWuqiBigAnimPath(model->modleId, SceneObjState::Stand, GameMath::DirDown);
      offset = 100;
      break;
    case 2:
      anim = ResPath::GetRoleBigAnimPath(model->modleId, SceneObjState::Stand, GameMath::DirDown);
      offset = -150;
      break;
    case 3:
      anim = ResPath::GetEffectUiAnimPath(model->modleId);
      offset = -200;
      break;
    default: return;
  }
  const Placeholder& spot = Ph("ph_effect_tip");
  // An offset in the entry replaces the default for its own axis alone. A type 1 entry with no x
  // and a y of 20 stands 100 to the right of the placeholder and 20 above it; an x of 0 counts as
  // given.
  ui_->model->setPosition({spot.x + model->offestX.value_or(offset), spot.y + model->offestY.value_or(5)});
  ui_->model->setScale(model->scale);
  ui_->model->setVisible(true);
  // The dereference holds because each case that gets here has set anim; the default case has
  // returned.
  ui_->model->setAnimate(anim->path, anim->name, COMMON_CONSTS::MAX_LOOPS, FrameTime::Effect);
}

void SpecialEquipTip::ReleaseCallBack() {
  // The sprite exists only once LoadCallBack has run, hence the check.
  if (ui_->model) ui_->model->setStop();
}

}  // namespace tavo
