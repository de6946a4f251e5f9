#include "game/title/title_data.h"

#include "manager/config_manager.h"

namespace tavo {

std::shared_ptr<const HeadTitleConfig> TitleData::GetHeadTitleConfig(int title_id) {
  return FindConfig(kHeadTitleTable, title_id);
}

}  // namespace tavo
