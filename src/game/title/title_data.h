// The titles that the role has and wears.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/singleton.h"
#include "config/title_cfg.h"
#include "game/common/base_data.h"
#include "game/common/common_data_manager.h"

namespace tavo {

// TODO(game/title): the rest of a title's client record.
struct TitleConfig {
  std::string name;
};

class TitleData : public BaseData, public Singleton<TitleData> {
 public:
  // Shows the made-up buffs of the worn titles and what they give.
  TitleData();

  // TODO(game/title): the record of a title, for the `title` mark; null for an unknown id.
  static const TitleConfig* GetTitleConfig(int /*title_id*/) { return nullptr; }
  // The head title's record, from its own file; null when there is none for that id.
  static std::shared_ptr<const HeadTitleConfig> GetHeadTitleConfig(int title_id);
  // What a head title's buff gives, from the title's own file; empty when it has none.
  static AttrList GetHeadTitleBuff(int title_id);
  // TODO(game/title): whether the role's title of that id is active (not 0); none is yet.
  static int GetTitleActive(int /*title_id*/) { return 0; }
  // TODO(game/title): the effect of that role's customised title, or else of the title's record.
  static int GetTitleEffId(int title_id, std::optional<uint32_t> /*role_id*/ = {}) {
    return title_id > 0 ? 400 + title_id : 0;
  }
};

}  // namespace tavo
