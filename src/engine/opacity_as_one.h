// A node's mark that it fades as one.
#pragma once

namespace tavo {

// Below full opacity a node with this attachment is drawn whole and then laid over what lies behind it, with its
// colours at its opacity, as if it rose out of the dark: nothing behind shows through it, neither through its plate nor
// through the texts on the plate, while it fades in. Made with `node->attachment<OpacityAsOne>()`.
struct OpacityAsOne {};

}  // namespace tavo
