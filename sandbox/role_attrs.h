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
// The cross server's copy of a visiting role: it takes the home role's attributes as they stand, and from then on its
// sources are asked about the home role, whose equipment and growth are the copy's too. Without this the copy would
// count what home had added on top of a kit of its own.
void MirrorAttrs(GameServer& server, Role& copy, Role& home);

}  // namespace tavo::sandbox
