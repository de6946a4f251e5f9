#include "game/zhanjiang/zhanjiang_data.h"

#include "game/common/tip_hub.h"
#include "game/common/tip_lines.h"

// What the war pet shows in an item's tip: the signet on the piece.
namespace tavo {
namespace Language::Zhanjiang {
inline constexpr char TipSignet[] = "印记属性";
}  // namespace Language::Zhanjiang

namespace {

constexpr int kSignetPlace = 40;

AttrList Parse_ATTR_ZHANGJIAN_SIGNET(TipLines& lines, const TipItem& item) {
  const auto& signet = item.data.zhangjian_signet;
  if (!signet || signet->level <= 0) return {};
  const SignetRow* row = ZhanjiangData::GetSignetCfg(signet->slot, signet->level);
  const AttrList attrs = row ? row->attrs : AttrList();
  lines.Section(Language::Zhanjiang::TipSignet);
  lines.Rows(item.Rows(attrs));
  return attrs;
}

}  // namespace

ZhanjiangData::ZhanjiangData() { Own(TipHub::Sections().Add(kSignetPlace, Parse_ATTR_ZHANGJIAN_SIGNET)); }

}  // namespace tavo
