// The book page of the skill window.
#include "base/direction.h"
#include "base/timer_quest.h"
#include "core/frame_time.h"
#include "engine/animate_sprite.h"
#include "game/bag/bag_ctrl.h"
#include "game/common/common_consts.h"
#include "game/common/res_path.h"
#include "game/role/role_data.h"
#include "game/skill/skill_data.h"
#include "game/skill/skill_strings.h"
#include "game/skill/skill_views.h"
#include "gameui/widgets/grid_scroll.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

using GameMath::DirRight;

// Shows a strip of skills with details, a short demonstration and a button that uses a skill book.
// Picking a cell leads to Select, which stores the skill and its index in Ui, resets the
// demonstration and fills in the texts and costs. The play button starts a run of casts on a
// timer, and the sprites' stop events switch between poses and bring the resting pictures back.
// The other button goes to UseBook, which reads the costs of the stored skill again before it
// sends anything.
class SecretSkillItem : public Render<std::shared_ptr<const SkillConfig>> {
  void OnFlush(const Row& config) override {
    SetImage("skill_icon", SkillData::GetSkillIconPath(config->id));
    // GetSkill gives null for a skill that the role has not learned, and its icon is then grey.
    Get("skill_icon")->setGrey(!SkillData::GetSkill(config->id));
    SetText("skill_name", SkillData::GetSkillName(config->id));
    XUI::UpdateReimd(GetView(), BagData::CheckConsumesCount(SkillData::GetConsumes(config->id)));
  }

  // The children must exist before the plate can be looked up, hence CreateChild first. The frame
  // takes the plate's position and a z-order of 99, to lie over the cell's contents.
  NodePtr CreateSelectEffect() override {
    CreateChild();
    const NodePtr plate = Get("skill_icon_bg");
    return GetView()->addChild(
        XUI::CreateImageView(plate->getPosition(), ResPath::GetSkillIcon("secret_cell_select_bg")), 99);
  }
};

// The role's figure casts the skill a few times. At rest two paintings and the play button stand in for it.
class Demonstration {
 public:
  // centre_ must be set before the first add, which places nodes relative to it. With a centre of
  // (200, 150), a node's position is (200, 120). Nodes added later are drawn over earlier ones of
  // the same z-order, so the effect lies under the role.
  void Create(const NodePtr& stage, NodePtr play_button) {
    play_button_ = std::move(play_button);
    centre_ = stage->getContentCenter();
    stage->setClippingEnabled(true);
    const auto add = [&](auto node, float scale) {
      stage->addChild(node)->setPosition(centre_ + kFeet);
      node->setScale(scale);
      return node;
    };
    // The paintings load in the background.
    const auto scenery = add(XUI::CreateImageViewLater({}, ResPath::GetBigPainting("foot_print_scene", true)), 1.3f);
    // This replaces the position that add gave: the scenery starts at the left edge, at half
    // height. Its z-order of -1 keeps it behind the figures.
    XUI::Align(scenery, XUI::LEFT_CENTER, Vec2(0, centre_.y));
    scenery->setLocalZOrder(-1);
    skill_painting_ = add(XUI::CreateImageViewLater({}, ResPath::GetBigPainting("skill_show_1")), 0.6f);
    role_painting_ = add(XUI::CreateImageViewLater({}, ResPath::GetBigPainting("skill_role_atk")), 0.75f);
    effect_ = add(AnimateSprite::create(), 0.6f);
    role_ = add(AnimateSprite::create(), 0.75f);

    // The attack pose runs for one loop. When it has run out and casts are still due, the role
    // waits in a looping pose until the next one.
    role_->addEventListener([this](AnimateSprite&, AnimateEventType event, int ran_out) {
      if (event == AnimateEventType::Stop && ran_out && casts_left_ > 0)
        Pose("wait", COMMON_CONSTS::MAX_LOOPS, FrameTime::Atk);
    });
    // The end of an effect brings the paintings and the button back once no cast is due. The test
    // includes values below 0, since a cast made with the count at 0 leaves it at -1.
    effect_->addEventListener([this](AnimateSprite&, AnimateEventType event, int ran_out) {
      if (event == AnimateEventType::Stop && ran_out && casts_left_ <= 0) ShowPlaying(false);
    });
  }

  // The count is cleared before Stop, so a stop event cannot put the role back into the waiting
  // pose. Cancelling the timer keeps the casts of the previous skill from going on under the new
  // one.
  void Reset(int skill_id) {
    skill_id_ = skill_id;
    casts_left_ = 0;
    timer_.Cancel();
    Stop();
    XUI::AsyncLoadTexture(skill_painting_.get(), ResPath::GetBigPainting(Format("skill_show_%d", skill_id)));
    ShowPlaying(false);
  }

  // Does nothing until Reset has named a skill. The first cast comes at once and takes the count
  // from 6 to 5, and the timer brings the later ones. The button is hidden meanwhile, so a run is
  // not started twice from it.
  void Play() {
    if (skill_id_ == 0) return;
    ShowPlaying(true);
    casts_left_ = kCasts;
    Cast();
    timer_ = GlobalTimerQuest().AddTimesTimer([this] { Cast(); }, 1, kCasts);
  }

 private:
  static constexpr int kCasts = 6;
  static constexpr Vec2 kFeet = {0, -30};

  // Rows with DirRight pick the effect for the direction that Pose gives the role, so the two must
  // change together. A skill without a row gets 0.
  static int EffectOf(int skill_id) {
    constexpr std::pair<int, int> kEffects[] = {{3, 10010 + DirRight},
                                                {4, 10020 + DirRight},
                                                {5, 10060 + DirRight},
                                                {6, 10030 + DirRight},
                                                {7, 10040 + DirRight},
                                                {8, 10050 + DirRight},
                                                {10, 10132},
                                                {18, 8},
                                                {122, 108},
                                                {123, 109}};
    return ValueOf(kEffects, skill_id).value_or(0);
  }

  void Cast() {
    constexpr std::pair<int, Vec2> kOffsets[] = {{5, {0, 0}}, {123, {60, 30}}};
    // Skills 5 and 123 have offsets of their own, and the rest use kFeet. For skill 5 the effect
    // sits exactly at the centre, 30 above the usual place.
    effect_->setPosition(centre_ + ValueOf(kOffsets, skill_id_).value_or(kFeet));
    Pose("atk1", 1, FrameTime::Run);
    const ResPath::Anim anim = ResPath::GetEffectAnimPath(EffectOf(skill_id_));
    effect_->setAnimate(anim.path, anim.name, 1, FrameTime::Effect);
    if (--casts_left_ == 0) Stop();
  }

  void Pose(const char* action, int loops, float frame_seconds) {
    // The model is read for each pose, so a change of the role's looks shows from the next pose
    // on.
    const int model = static_cast<int>(RoleData::Instance().GetAttr(OBJ_ATTR::ENTITY_MODEL_ID));
    const ResPath::Anim anim = ResPath::GetRoleAnimPath(model, action, DirRight);
    role_->setAnimate(anim.path, anim.name, loops, frame_seconds);
  }

  void Stop() {
    role_->setStop();
    effect_->setStop();
  }

  void ShowPlaying(bool playing) {
    play_button_->setVisible(!playing);
    skill_painting_->setVisible(!playing);
    role_painting_->setVisible(!playing);
    role_->setVisible(playing);
    effect_->setVisible(playing);
  }

  NodeRef<> play_button_;
  NodeRef<XImage> skill_painting_;
  NodeRef<XImage> role_painting_;
  OwnedNode<AnimateSprite> role_;
  OwnedNode<AnimateSprite> effect_;
  Vec2 centre_;
  int skill_id_ = 0;
  int casts_left_ = 0;
  Handle timer_;
};

}  // namespace

struct SecretSkillView::Ui {
  GridScroll2<SecretSkillItem> list;
  Demonstration demonstration;
  // Kept between flushes, so that a refilled list selects the same place again; 0 selects the
  // first cell.
  int select_index = 0;
  int skill_id = 0;
};

SecretSkillView::SecretSkillView() : SubView(ViewDef("Skill#SecretSkill")) {
  config_tab_ = {{"skill_ui_cfg", 4}};
  texture_path_list_ = {"res/xui/skill.png"};
}

void SecretSkillView::LoadCallBack() {
  const Placeholder& item = Ph("ph_item");
  ui_->list.Create(Ph("ph_list"), {.row = item.record, .line_dis = item.w + 4, .direction = ScrollDir::Horizontal});
  ui_->list.SetSelectCallBack([this](const auto& config, int index) { Select(config->id, index); });
  ui_->demonstration.Create(Get("layout_play"), Get("btn_play"));
  OnClick("btn_play", [this] { ui_->demonstration.Play(); });
  OnClick("btn_up", [this] { UseBook(); });
  // The learned skills decide the grey icons and the button's label, and the bag decides the
  // cells' marks and the cost lines, so the page listens to both.
  AddEvent(SkillData::Instance(), SkillData::SKILL_DATA_CHANGE);
  AddEvent(BagData::Instance(), BagData::BAG_ITEM_CHANGE);
}

void SecretSkillView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(SkillData::GetShowSkillList().ordinary);
  ui_->list.SelectItemByIndex(ui_->select_index);
}

// Ends a demonstration that is still running, even if the same skill is selected again. The id
// must be stored before FlushConsumes, which takes it from Ui.
void SecretSkillView::Select(int skill_id, int index) {
  ui_->skill_id = skill_id;
  ui_->select_index = index;
  ui_->demonstration.Reset(skill_id);

  const auto level = SkillData::GetCurrentLvCfg(skill_id);
  // A missing level row and a row without a description both lead to the maximum-level text.
  const std::string desc = level && level->desc ? *level->desc : Language::Skill::SKillMaxLevel;
  SetRichText("rich_arrt_text", Language::Skill::SkillInstruct + desc);
  SetText("btn_up", SkillData::GetSkill(skill_id) ? "进  阶" : "学  习");
  FlushConsumes();
}

// An empty cost list stands for the maximum level: its text is shown and the button is disabled.
// Otherwise the first item line is followed by the first currency line, and further lines are left
// out. The button stays enabled when the bag cannot cover the costs, as UseBook checks that.
void SecretSkillView::FlushConsumes() {
  const std::vector<Consume> consumes = SkillData::GetConsumes(ui_->skill_id);
  std::string text = consumes.empty() ? Language::Skill::SKillMaxLevel : "";
  const ConsumeLines lines = BagData::GetConsumeRichText(consumes);
  if (!lines.items.empty()) text += lines.items.front();
  if (!lines.currencies.empty()) text += lines.currencies.front();
  SetRichText("rich_conmuse", text);
  Get<XButton>("btn_up")->setEnabled(!consumes.empty());
}

// The first cost must be the book itself, as its id is the one looked up in the bag. front() needs
// a list that is not empty, which is why FlushConsumes disables the button for an empty one.
// Nothing is sent if the costs are not covered or no such book is found.
void SecretSkillView::UseBook() {
  const std::vector<Consume> consumes = SkillData::GetConsumes(ui_->skill_id);
  if (!BagData::CheckConsumesCount2(consumes, true)) return;
  if (const auto book = BagData::Instance().GetItemSeriesInBagById(consumes.front().id))
    BagCtrl::Instance().SendUseItem(*book);
}

}  // namespace tavo
