// The crest skills: five slots side by side, each with its level, its attributes now and at the next level, the
// contribution that the next level costs, and the upgrade.
#include "base/format.h"
#include "engine/widgets/x_button.h"
#include "game/bag/bag_consumes.h"
#include "game/common/color.h"
#include "game/common/common_strings.h"
#include "game/common/res_path.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/guild/guild_views.h"
#include "game/role/role_data.h"
#include "game/sysmsg/sys_msg_ctrl.h"
#include "gameui/widgets/list_view.h"
#include "gameui/xui.h"

namespace tavo {
namespace {

// Shows the crest slots as a row of items whose data is just a level, the slot being the item's
// position plus one. GuildSkillView::OnFlush hands over the level list, and each SkillItem looks
// up the attributes and the cost for its level and the one above. Upgrade only sends a request;
// the page redraws when the skill data or the contribution read here reports a change.
int64_t Gongxian() { return RoleData::Instance().GetAttr(OBJ_ATTR::ACTOR_GUILD_GONXIAN); }

// The first attribute of a slot at a level, as "name:value"; none past the top. A level whose entries for the role's
// profession are all of a kind that it has no use for still shows them, rather than reading as the top.
std::optional<std::string> FirstAttr(int slot, int level) {
  const std::vector<TypedAttr> attrs = GuildData::GetGuildSkillAttr(slot, level);
  std::vector<AttrRow> rows = RoleData::FormatRoleAttrStr(attrs);
  if (rows.empty()) rows = RoleData::FormatRoleAttrStr(attrs, true, 0);
  if (rows.empty()) return std::nullopt;
  return Format("%s:%s", rows.front().type_str, rows.front().value_str);
}

class SkillItem : public Render<int> {
  void CreateChildCallBack() override {
    XUI::AddRemingTip(Get("btn_upgrade"));
    OnClick("btn_upgrade", [this] { Upgrade(); });
  }
  int Slot() const { return GetIndex() + 1; }
  void OnFlush(const int& level) override {
    const int slot = Slot();
    SetRichText("rich_skill_name", Format("{image;%s}", ResPath::GetGuild("guild_skill_name_" + std::to_string(slot))),
                20);
    SetImage("skill_icon", ResPath::GetGuild("guild_skill_ico_" + std::to_string(slot)));
    std::string digits = Format("{image;%s;}", ResPath::GetCommon("num_27_lv"));
    // One picture for each digit: level 12 gives num_27_lv, num_27_1 and num_27_2.
    for (const char digit : std::to_string(level)) {
      digits += Format("{image;%s;}", ResPath::GetCommon(std::string("num_27_") + digit));
    }
    SetRichText("rich_skill_lv", digits, 20);
    SetRichText("rich_skill_cur", FirstAttr(slot, level).value_or(Language::Guild::Nothing), 20, COLOR3B::GREEN);
    SetRichText("rich_skill_next", FirstAttr(slot, level + 1).value_or(Language::Guild::SKillMaxLevel), 20,
                Rgb(0xccaf8d));
    // A cost is stored under the level it leads to, so a slot at level 3 asks for level 4. No
    // entry means that the slot is at the top.
    const std::optional<Consume> cost = GuildData::GetGuildSkillConsume(slot, level + 1);
    // Also false at the top level, which keeps the button disabled there. A cost without a count
    // is taken as 0 and so is always affordable with a contribution of 0 or more.
    const bool enough = cost && cost->count.value_or(0) <= Gongxian();
    SetRichText("rich_consumes",
                cost ? Format("{color;%s;%s}{color;%s;%s}", COLORSTR::WHITE, Language::Guild::CrestCost,
                              enough ? COLORSTR::GREEN : COLORSTR::RED, cost->count.value_or(0))
                     : std::string(Language::Common::MaxLv),
                20);
    for (const char* name : {"rich_skill_name", "rich_skill_lv", "rich_skill_cur", "rich_skill_next", "rich_consumes"})
      XUI::RichTextSetCenter(Get<XRichText>(name));
    Get<XButton>("btn_upgrade")->setEnabled(enough);
    // The test of cost must stay on the left, because the span on the right refers to the value
    // inside the optional.
    XUI::UpdateReimd(Get("btn_upgrade"), cost && BagConsumes::CheckConsumesCount(std::span(&*cost, 1)));
  }
  void Upgrade() {
    const int slot = Slot();
    const std::vector<int> levels = GuildData::Instance().GetSkillList();
    // The level is read again from GuildData at the tap rather than taken from the row. A slot
    // that the list does not reach counts as level 1, so its cost is looked up for level 2.
    const int level = slot <= std::ssize(levels) ? levels[slot - 1] : 1;
    const std::optional<Consume> cost = GuildData::GetGuildSkillConsume(slot, level + 1);
    if (!cost) return;
    if (cost->count.value_or(0) > Gongxian()) return SysMsgCtrl::FloatingTopRightText(Language::Guild::CrestShort);
    GuildCtrl::SendUpCrestSlotReq(slot);
  }
};

}  // namespace

struct GuildSkillView::Ui {
  ListView<SkillItem> list;
};

GuildSkillView::GuildSkillView() : SubView(ViewDef("Guild#GuildSkillView")) {
  config_tab_ = {{"guild_ui_cfg", 23}};
  texture_path_list_ = {"res/xui/guild.png"};
}

GuildSkillView::~GuildSkillView() = default;

void GuildSkillView::LoadCallBack() {
  ui_->list.Create(Ph("ph_list"), {.row = Ph("ph_item").record, .direction = ScrollDir::Horizontal});
  // Changes are skipped while the page is closed, since ShowIndexCallBack flushes it when it is
  // shown. The contribution is watched too, because it decides the cost's colour and whether the
  // button is enabled.
  const auto refresh = [this] {
    if (IsOpen()) Flush();
  };
  AddEvent(GuildData::Instance(), GuildData::GuildSkill, refresh);
  AddEvent(RoleData::Instance(), RoleData::ATTR_CHANGE(OBJ_ATTR::ACTOR_GUILD_GONXIAN), refresh);
}

void GuildSkillView::ShowIndexCallBack(int) { Flush(); }

void GuildSkillView::OnFlush(const FlushParams&) {
  ui_->list.SetDataList(GuildData::Instance().GetSkillList());
  ui_->list.SetCenter();
  SetRichText("contribution", Format("{color;%s;%s}%s", "ccaf8d", Language::Guild::MyGongxian, Gongxian()), 20);
  XUI::RichTextSetCenter(Get<XRichText>("contribution"));
}

}  // namespace tavo
