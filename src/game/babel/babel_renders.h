// A row of the tower's ranking, on the page and in the ranking window alike.
#pragma once

#include "gameui/widgets/base_render.h"
#include "protocolcommon/protocol/protocol_224_babel.h"

namespace tavo {

class BabelRankingListItem : public Render<BabelRankRow> {
 protected:
  void OnFlush(const BabelRankRow& row) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace tavo
