// The magic treasure's level and books. The game server fixes these pairs of system 7.
#pragma once

#include "protocolcommon/protocol.h"

namespace tavo {

struct FabaoBookLevel {
  int type = 0;  // The book, 1 to 4.
  int level = 0;
  void Fields(auto& wire) { wire(U8(type), U16(level)); }
  bool operator==(const FabaoBookLevel&) const = default;
};

struct SCFabaoInfo : Protocol<SCFabaoInfo, 7, 44> {
  int level = 0;
  std::vector<FabaoBookLevel> book_list;
  void Fields(auto& wire) { wire(U16(level), Counted<uint8_t>(book_list)); }
};

// The level after an upgrade.
struct SCFabaoUpgradeResult : Protocol<SCFabaoUpgradeResult, 7, 45> {
  int level = 0;
  void Fields(auto& wire) { wire(U16(level)); }
};

struct SCFabaoBookUpResult : Protocol<SCFabaoBookUpResult, 7, 46> {
  int type = 0;
  int level = 0;
  void Fields(auto& wire) { wire(U8(type), U16(level)); }
};

struct CSFabaoUpgradeReq : Protocol<CSFabaoUpgradeReq, 7, 47> {};

struct CSFabaoBookUpgradeReq : Protocol<CSFabaoBookUpgradeReq, 7, 48> {
  int type = 0;  // The book.
  void Fields(auto& wire) { wire(U8(type)); }
};

}  // namespace tavo
