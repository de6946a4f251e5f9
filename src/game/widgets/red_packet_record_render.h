// A line of red-packet records, in the grab's tip and on the red-packet page: who sent a packet, or robbed how much.
// The row takes the height of its text, so that a long line wraps into a taller row.
#pragma once

#include "game/common/red_packets.h"
#include "gameui/widgets/base_render.h"

namespace tavo {

class RedPacketRecordRender : public Render<RedPacketRecord> {
 public:
  // The markup of the line; the player's name is shown as it stands.
  static std::string LineOf(const RedPacketRecord& record);

 protected:
  void OnFlush(const RedPacketRecord& record) override;
  NodePtr CreateSelectEffect() override { return nullptr; }
};

}  // namespace tavo
