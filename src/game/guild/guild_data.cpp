#include "game/guild/guild_data.h"

#include "base/format.h"
#include "game/common/dungeon_bar.h"
#include "game/common/made_up_buffs.h"
#include "game/common/tip_openers.h"
#include "game/dialogs/menu_actions.h"
#include "game/dialogs/ui_instance_mgr.h"
#include "game/guild/guild_ctrl.h"
#include "game/guild/guild_strings.h"
#include "game/scene/scene_hub.h"
#include "gameui/tools/rich_text_util.h"

namespace tavo {
namespace {

// The made-up buff that the role shows while it is in a guild.
constexpr int kGuildBuff = 64;

void OpenPostMenu(const MenuTarget& target) {
  using enum MenuIndex;
  std::vector<MenuItem> posts{PostAssistant, PostFirstHall, PostThirdHall, PostSecondHall, PostFourthHall, PostMember};
  if (GuildData::GetSelfGuildPosition() == SOCIAL_MASK_DEF::GUILD_LEADER) posts.insert(posts.begin(), YieldLeadership);
  UiInstanceMgr::Instance().OpenCustomMenu(posts, target);
}

// The guild's entries of the role menu.
bool PerformMenu(MenuIndex index, const MenuTarget& target) {
  using enum MenuIndex;
  using enum SOCIAL_MASK_DEF;
  const uint32_t id = target.role_id;
  const auto post = [id](SOCIAL_MASK_DEF to) { GuildCtrl::GuildPositionChange(id, to); };
  switch (index) {
    case InviteToGuild: GuildCtrl::InviteJoinGuildReq(target.name); return true;
    case ExpelFromGuild:
      Tips::OpenAlert(Format(Language::Guild::ExpelMemberAlert, RichTextUtil::Plain(target.name)),
                      [id] { GuildCtrl::GuildExpelMember(id); });
      return true;
    case GuildPosts: OpenPostMenu(target); return true;
    case YieldLeadership: GuildCtrl::GuildLeaderYield(id); return true;
    case PostAssistant: post(GUILD_ASSIST_LEADER); return true;
    case PostFirstHall: post(GUILD_TANGZHU_FIR); return true;
    case PostSecondHall: post(GUILD_TANGZHU_SRC); return true;
    case PostThirdHall: post(GUILD_TANGZHU_THI); return true;
    case PostFourthHall: post(GUILD_TANGZHU_FOU); return true;
    case PostMember: post(GUILD_COMMON); return true;
    default: return false;
  }
}

}  // namespace

GuildData::GuildData() {
  Own(MenuActions::Performers().Add(60, PerformMenu));
  // Where guilds fight, the scene spares the allies of the role's guild.
  Own(SceneHub::GuildAllies().Add(0, [](const std::string& guild_name) {
    return HasEnemyGuild() && GetGuildRelationship(guild_name) == GUILD_RELATIONSHIP::UNION;
  }));
  Own(MadeUpBuffs::Gifts().Add(20, [](int buff_id) -> std::optional<AttrList> {
    if (buff_id != kGuildBuff) return std::nullopt;
    const int level = GetGuildLevel();
    return level > 0 ? GetGuildLevelWelfare(level) : AttrList();
  }));
  Own(DungeonBar::Stands().Add(50, [](int scene_id, int fuben_id, const DungeonBar::Room&) -> std::optional<Vec2> {
    if (!IsGuildBossFuben(scene_id, fuben_id)) return std::nullopt;
    return Vec2(300, 320);
  }));
}

}  // namespace tavo
