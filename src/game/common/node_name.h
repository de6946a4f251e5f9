// The names by which guides and effects ask the HUD for its parts.
#pragma once

namespace tavo::NodeName {

inline constexpr char MainuiRoleExp[] = "MainuiRoleExp";
inline constexpr char MainuiRoleBar[] = "MainuiRoleBar";
inline constexpr char MainuiTaskBar[] = "MainuiTaskBar";
// The button of the door over a god-furnace slot that is not activated.
inline constexpr char GodFurnaceActBtn[] = "GodFurnaceActBtn";

}  // namespace tavo::NodeName

// Where the sparkles of a gain fly to.
namespace tavo::MainUiNodeName {

inline constexpr char HeadbarBtn[] = "HeadbarBtn";
inline constexpr char HeadbarCap[] = "HeadbarCap";
inline constexpr char RoleExp[] = "RoleExp";
// The experience gauge of the god furnace's advance page.
inline constexpr char GodExpBar[] = "GodExpBar";

}  // namespace tavo::MainUiNodeName
