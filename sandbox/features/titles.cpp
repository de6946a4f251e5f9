// The titles: ids 1 to 64 are bits of two role attributes, 97 and up bits of the flag words; the worn pair is
// ACTOR_CURRENT_HEAD_TITLE, one byte a slot, and only an owned title may be worn. A title rises a level for its
// row's cost, and the role gets the attributes of its owned titles.
#include "base/log.h"
#include "base/lookup.h"
#include "config/title_cfg.h"
#include "protocolcommon/protocol/protocol_0_feature.h"
#include "protocolcommon/protocol/protocol_208_fashion.h"
#include "sandbox/game_server.h"
#include "sandbox/inventory.h"
#include "sandbox/role.h"
#include "sandbox/role_attrs.h"

namespace tavo::sandbox {
namespace {

// Ids 65 to 96 lie between the two stores: Owns answers false for them, and Give only logs them.
constexpr int kFlagIds = 64;
constexpr int kSignBase = 96;
constexpr int kWords = 2;

struct Titles {
  std::array<uint32_t, kWords> signs{};
  // Title id to the number of upgrades paid for.
  std::map<int, int> levels;
};

Titles& Of(Role& role) { return role.State<Titles>(); }

// The range tests come before the shifts, so an id from a request may be zero, negative or too
// large and simply counts as not owned. Title 130 gives position 33, which is bit 1 of signs[1].
bool Owns(Role& role, int title_id) {
  if (title_id >= 1 && title_id <= 32)
    return (static_cast<uint32_t>(role.Get(OBJ_ATTR::ACTOR_CURTITLE)) >> (title_id - 1)) & 1;
  if (title_id >= 33 && title_id <= kFlagIds) {
    return (static_cast<uint32_t>(role.Get(OBJ_ATTR::ACTOR_HEAD_TITLE)) >> (title_id - 33)) & 1;
  }
  const int position = title_id - kSignBase - 1;
  if (position < 0 || position >= kWords * 32) return false;
  return (Of(role).signs[position / 32] >> (position % 32)) & 1;
}

// Words up to the last one with a flag set: a role with none gets none.
void SendSigns(Role& role) {
  // Only trailing zero words are dropped, because a word's place in the list tells which ids it
  // covers: {5, 0} goes out as one word, {0, 5} as both.
  SCTitleFlags message{.sign_list = {Of(role).signs.begin(), Of(role).signs.end()}};
  while (!message.sign_list.empty() && message.sign_list.back() == 0) message.sign_list.pop_back();
  role.Send(message);
}

void SendLevels(Role& role) {
  SCTitleLevelData message;
  for (const auto& [title, level] : Of(role).levels) message.title_level_list.push_back({title, level});
  role.Send(message);
}

// Sets or clears the title's bit in whichever store holds its id. The bit changes before
// RefreshAttrs runs, since the source added in InstallTitles finds the titles through Owns.
void Give(GameServer& server, Role& role, int title_id, bool owned) {
  if (title_id >= 1 && title_id <= kFlagIds) {
    const OBJ_ATTR attr = title_id <= 32 ? OBJ_ATTR::ACTOR_CURTITLE : OBJ_ATTR::ACTOR_HEAD_TITLE;
    const int bit = title_id <= 32 ? title_id - 1 : title_id - 33;
    auto value = static_cast<uint32_t>(role.Get(attr));
    value = owned ? value | (1u << bit) : value & ~(1u << bit);
    role.Set(attr, value);
  } else if (title_id > kSignBase && title_id <= kSignBase + kWords * 32) {
    const int position = title_id - kSignBase - 1;
    uint32_t& word = Of(role).signs[position / 32];
    word = owned ? word | (1u << (position % 32)) : word & ~(1u << (position % 32));
    SendSigns(role);
  } else {
    return Log("[sandbox] no title {}", title_id);
  }
  owned ? role.Send(SCAchieveAddTitle{.title_id = title_id}) : role.Send(SCAchieveLoseTitle{.title_id = title_id});
  RefreshAttrs(server, role);
}

}  // namespace

void InstallTitles(GameServer& server) {
  // Counts every owned title, worn or not; one without a table row adds nothing.
  AddAttrSource(server, [&server](Role& role) {
    std::vector<TypedAttr> attrs;
    for (int title = 1; title <= kSignBase + kWords * 32; ++title) {
      if (!Owns(role, title)) continue;
      if (const auto row = server.Tables().GetIfAny(kHeadTitleTable, title)) {
        attrs.insert(attrs.end(), row->staitcAttrs.begin(), row->staitcAttrs.end());
      }
    }
    return attrs;
  });
  server.OnRoleEntered([](Role& role) {
    SendSigns(role);
    SendLevels(role);
  });
  server.On<CSTitleReq>([](Role& role, const CSTitleReq& request) {
    // Zero stands for an empty slot and needs no ownership. One unowned title refuses the whole
    // request, leaving the worn pair as it was.
    for (const int title : {request.title1, request.title2}) {
      if (title != 0 && !Owns(role, title)) return role.Hint("未获得该称号");
    }
    const int second = request.title2 == request.title1 ? 0 : request.title2;
    // The first title takes the low byte, the second the next: 5 and 130 make 5 + 130 * 256 =
    // 33285. Owned ids end at 160, so each fits its byte.
    role.Set(OBJ_ATTR::ACTOR_CURRENT_HEAD_TITLE, request.title1 | (second << 8));
  });
  server.On<CSUpgradeTitleReq>([&server](Role& role, const CSUpgradeTitleReq& request) {
    const auto& rows = server.Tables().Keep(TitleUpgradeConfig);
    const auto row = std::ranges::find(rows, request.title_id, &TitleUpgradeRow::titleId);
    int& level = Of(role).levels[request.title_id];
    // The current level indexes the row of the next upgrade: level 0 pays levels[0], and a level
    // equal to the list's size is the highest.
    if (!Owns(role, request.title_id) || row == rows.end() || level >= std::ssize(row->levels)) {
      return role.Hint("该称号无法升级");
    }
    if (!TakeConsumes(role, row->levels[level].consumes)) return role.Hint("材料不足");
    ++level;
    SendLevels(role);
    RefreshAttrs(server, role);
  });
  // Without the second argument the title is given; 0 takes it away.
  server.Gm("title ID [0|1]", [&server](Role& role, const GmArgs& args) {
    Give(server, role, static_cast<int>(args.Int(0)), args.Int(1, 1) != 0);
  });
}

}  // namespace tavo::sandbox
