// The skill window and its first page.
#include "game/common/res_path.h"
#include "game/setting/setting_ctrl.h"
#include "game/skill/skill_ctrl.h"
#include "game/skill/skill_strings.h"
#include "game/skill/skill_views.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/tools/rich_text_util.h"
#include "gameui/widgets/list_view.h"
#include "gameui/widgets/progress_bar.h"
#include "gameui/xui.h"
#include "manager/audio_manager.h"

namespace tavo {
namespace {

// Marks a flush that concerns proficiency alone. OnFlush looks for "all" and, not finding it,
// updates just the trained rows instead of setting the list again.
constexpr char kExpKey[] = "skill_exp";

// One row of the skill list. Its data is the table row alone; level, proficiency and the auto-cast
// flag are read afresh at each flush, so a row can be redrawn without new data.
class SkillListRender : public Render<std::shared_ptr<const SkillConfig>> {
  void CreateChildCallBack() override {
    bar_.SetView(Get<XLoadingBar>("prog_pro"));
    bar_.SetEffectOffsetX(-20);
    bar_.SetPercent(0, false);
    OnClick("layout_auto", [this] {
      const int flag = AutoFlag();
      // A skill without a flag has number 0, and the click does nothing. The row is not redrawn
      // here: that follows from the SKILL_DATA_CHANGE that the model sends for auto-cast settings.
      if (flag > 0) SettingCtrl::Instance().ChangeAutoSkillSetting({{flag, !SettingCtrl::GetAutoSkillSetting(flag)}});
    });
  }

  void OnFlush(const Row& config) override {
    const int id = config->id;
    const SkillInfo* skill = SkillData::GetSkill(id);
    SetImage("img_cur_skill", SkillData::GetSkillIconPath(id));
    Get("img_cur_skill")->setGrey(!skill);

    const bool is_auto = SettingCtrl::GetAutoSkillSetting(AutoFlag());
    SetShown("layout_auto", skill && SettingData::ShowSkillAutoSetting(id));
    for (const char* name : {"img_open", "auto_open"}) SetShown(name, is_auto);
    for (const char* name : {"img_close", "auto_close"}) SetShown(name, !is_auto);

    std::string name =
        Format("{color;e8bf62;%s} Lv.%d", SkillData::GetSkillName(id), skill ? skill->skill_sub_level : 0);
    // Shows the bonus of worn equipment beside the trained level instead of adding it in: level 3
    // with 2 refined levels reads Lv.3 (+2).
    if (const int bonus = skill ? SkillData::GetRefineSkillLevel(id) : 0; bonus > 0) {
      name += Format(" {color;00ff00;(+%d)}", bonus);
    }
    SetRichText("rich_skill_name", name);

    const int need = SkillData::GetProficiencyNeed(id);
    // A need above 0 implies a learned skill, so the pointer is valid in that branch.
    const int exp = need > 0 ? skill->skill_exp : 0;
    SetText("lbl_shuliandu", Format(Language::Skill::ShuLianDu, exp, need));
    // An experience of 50 out of 200 fills 25 percent, and a surplus stops at 100. With no need, a
    // learned skill is at its last vice level and shows a full bar, while one not learned shows an
    // empty bar.
    bar_.SetPercent(need > 0 ? std::min(100.0 * exp / need, 100.0) : skill ? 100 : 0);
    XUI::UpdateReimd(GetView(), SkillData::CanRaiseViceLevel(id));
  }

  NodePtr CreateSelectEffect() override {
    const auto& view = GetView();
    return view->addChild(
        XUI::CreateImageViewScale9(view->getContentCenter(), view->getContentSize(), ResPath::GetCommon("img9_285")),
        99);
  }

  int AutoFlag() const { return GetData() ? SkillData::GetSkillClientIndex((*GetData())->id) : 0; }

  ProgressBar bar_;
};

// A cooldown line over a description, which scroll together.
class DescriptionArea {
 public:
  void Create(const Placeholder& spot, Size cooldown_box, float width) {
    list_ = spot.Add(XUI::CreateListView({}, spot.Extent()));
    cooldown_ = XUI::CreateRichText({}, cooldown_box);
    // The height starts at 0 because it depends on the text; Show sets it once the markup is
    // parsed.
    description_ = XUI::CreateRichText({}, {width, 0});
    list_->pushBackItem(cooldown_.get());
    list_->pushBackItem(description_.get());
  }

  void Show(int cooldown_ms, const std::string& markup) {
    RichTextUtil::ParseRichText(cooldown_.get(), Format("{color;b0741f;技能CD: %ss}", cooldown_ms / 1000.0));
    RichTextUtil::ParseRichText(description_.get(), markup);
    // The real height is known only after parsing, and the list must be refreshed after it changes
    // to lay out and scroll the new text. Jumping to the top drops the scroll position left from
    // the previous skill.
    description_->setContentWH(description_->getContentSize().width, description_->getInnerContainerSize().height);
    list_->refreshView();
    list_->jumpToTop();
  }

 private:
  NodeRef<XListView> list_;
  NodeRef<XRichText> cooldown_;
  NodeRef<XRichText> description_;
};

}  // namespace

SkillMainView::SkillMainView() : BaseView(ViewDef("Skill")) {
  UseCommonFrame(ResPath::GetWord("word_skill"), {"SkillShow", "SecretSkill", "SelectSkill"});
}

void SkillMainView::OpenCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

void SkillMainView::CloseCallBack() { AudioManager::Instance().PlayOpenCloseUiEffect(); }

// Lives in this file because its members use types from the unnamed namespace above.
struct SkillView::Ui {
  ListView<SkillListRender> list;
  DescriptionArea current;
  DescriptionArea next;
  int select_index = 0;
  std::set<int> trained;                       // The skills whose rows wait for their new proficiency.
  std::optional<std::pair<int, int>> raising;  // The skill asked to rise, and its vice level when it was asked.
};

SkillView::SkillView() : SubView(ViewDef("Skill#SkillShow")) { config_tab_ = {{"skill_ui_cfg", 1}}; }

void SkillView::LoadCallBack() {
  // Both areas are built from the same two size placeholders, so the current and the next level
  // wrap their text alike.
  ui_->current.Create(Ph("scroll_1"), Ph("skill_suit_cd").Extent(), Ph("skill_suit").w);
  ui_->next.Create(Ph("scroll_2"), Ph("skill_suit_cd").Extent(), Ph("skill_suit").w);
  ui_->list.Create(Ph("ph_skill_list"), {.row = Ph("ph_skill_item").record, .interval = 4, .margin = 2});
  ui_->list.SetSelectCallBack([this](SkillListRender& row) {
    // The index is kept so that OnFlush can select the same row again after it has replaced the
    // list.
    ui_->select_index = row.GetIndex();
    FlushSkillInfo();
  });
  OnClick("btn_rexue_skill_upgrade", [this] { RaiseSelected(); });

  AddEvent(SkillData::Instance(), SkillData::SKILL_DATA_CHANGE, [this] {
    // Compares the model with the request directly, so it does not depend on the rows having been
    // redrawn.
    TellRaised();
    Flush();
  });
  AddEvent(SkillData::Instance(), SkillData::SKILL_EXP_CHANGE, [this](int skill_id) {
    // Collects ids, so several changes before one flush are all redrawn by it.
    ui_->trained.insert(skill_id);
    Flush(0, kExpKey);
  });
}

void SkillView::OnFlush(const FlushParams& params) {
  // Emptied before the branches, because a full flush redraws the trained rows as well and must
  // not leave them waiting.
  const std::set<int> trained = std::exchange(ui_->trained, {});
  if (params.Has("all")) {
    ui_->list.SetDataList(SkillData::GetShowSkillList().ordinary);
    return ui_->list.SelectIndex(ui_->select_index);
  }
  for (SkillListRender* row : ui_->list.GetAllItems()) {
    if (row->GetData() && trained.contains((*row->GetData())->id)) row->Flush();
  }
  // The description and the button belong to the selected skill, so training another one leaves
  // them untouched.
  if (trained.contains(SelectedSkill())) FlushSkillInfo();
}

int SkillView::SelectedSkill() const {
  // Gives 0 while the list is empty or the index is beyond its end, and the callers then find no
  // skill to work with.
  const auto* config = FindAt(ui_->list.GetDataList(), ui_->select_index);
  return config ? (*config)->id : 0;
}

void SkillView::FlushSkillInfo() {
  const int id = SelectedSkill();
  const auto config = SkillData::GetSkillCfg(id);
  const auto level = SkillData::GetCurrentLvCfg(id);
  // Set before the early return, so the button is also disabled when there is nothing to describe.
  Get<XButton>("btn_rexue_skill_upgrade")->setEnabled(SkillData::CanRaiseViceLevel(id));
  if (!config || !level) return;

  const SkillInfo* skill = SkillData::GetSkill(id);
  const int top = static_cast<int>(config->skillViceLevel.size());
  // Equipment can lift the level past the table, so it is capped at the number of entries: 3
  // trained plus 2 refined with 4 entries gives 4. A skill that is not learned counts as 0.
  const int vice_level = skill ? std::min(skill->skill_sub_level + SkillData::GetRefineSkillLevel(id), top) : 0;
  const auto show = [&](const char* heading, DescriptionArea& area, int shown_level, const char* without) {
    SetRichText(heading, Format("{color;e8bf62;%s}   {color;eee7c2; Lv.%d}", level->name, shown_level));
    // Vice levels count from 1 and entries from 0. Level 0 has no entry and shows the hint about
    // learning; one above the last has none either and shows that the maximum is reached.
    const auto* entry = FindAt(config->skillViceLevel, shown_level - 1);
    area.Show(level->cooldownTime,
              entry ? Language::Skill::SkillInstruct + level->desc.value_or("") + entry->Desc : without);
  };
  show("skill_name_1", ui_->current, vice_level, Language::Skill::LearnOwnerSKill);
  show("skill_name_2", ui_->next, vice_level + 1, Language::Skill::SKillMaxLevel);
}

void SkillView::RaiseSelected() {
  const int id = SelectedSkill();
  const SkillInfo* skill = SkillData::GetSkill(id);
  if (!skill) return;
  // The level is noted before the request goes out, because TellRaised needs the old value to
  // recognise a rise. A further press replaces the note.
  ui_->raising = {id, skill->skill_sub_level};
  SkillCtrl::SendUpSkillReq(id);
}

// The new list tells whether the vice level asked for came.
void SkillView::TellRaised() {
  if (!ui_->raising) return;
  const auto [id, from] = *ui_->raising;
  const SkillInfo* skill = SkillData::GetSkill(id);
  // SKILL_DATA_CHANGE also comes for other reasons, such as an auto-cast setting, so the request
  // stays open until the level is above the noted one.
  if (!skill || skill->skill_sub_level <= from) return;
  // Closes the request, so later changes do not announce the same rise again.
  ui_->raising.reset();
  SysMsgCtrl::FloatingTopRightText(
      Format(Language::Skill::ViceLevelRaised, SkillData::GetSkillName(id), skill->skill_sub_level));
}

}  // namespace tavo
