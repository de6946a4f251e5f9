// A role's fighting attributes and fight power: what its level gives, plus what each feature adds.
//
//   AddAttrSource(server, [&](Role& role) { return LanternRow(server, role).attrs; });  // once
//   RefreshAttrs(server, role);                                                         // after each change
#pragma once

#include <functional>
#include <vector>

#include "protocolcommon/attr_set.h"
#include "protocolcommon/attribute_type.h"

namespace tavo::sandbox {

class GameServer;
class Role;

using AttrSource = std::function<std::vector<TypedAttr>(Role&)>;

void AddAttrSource(GameServer& server, AttrSource source);
// Asks every source again and applies the difference, so a value that was set by hand keeps its lead.
void RefreshAttrs(GameServer& server, Role& role);
// Replaces what the sources add to.
void SetBaseAttrs(GameServer& server, Role& role, const AttrSet& base);

}  // namespace tavo::sandbox
